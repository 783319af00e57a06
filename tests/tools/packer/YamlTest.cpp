/*
 * Checks that the YAML parser refuses unclosed quotes and raw NUL bytes with an error that names
 * the place, and that it still reads the closed and escaped forms.
 */
#include "tools/packer/Yaml.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"

namespace packer {
namespace {

using namespace std::literals;
using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Yaml, RefusesAQuotedTextThatIsNeverClosedWhereItStarts) {
  // `at` is a part of the message. Where it ends after the file name, the test leaves the reported
  // line open.
  const struct {
    std::string text;
    const char* at;
  } cases[] = {
      {"a: 1\nb: \"open\nc: 2\n", "f.yaml:2: "},
      {"a: 1\nb: \"open\nc: 2", "f.yaml:"},
      {"a: 'it''s\nc: 2\n", "f.yaml:1: "},
      {"a: \"ends in \\\"\nc: 2\n", "f.yaml:1: "},
      // A tag or an anchor stands between the key and the quote.
      {"a: !!str \"open\nc: 2\n", "f.yaml:1: "},
      {"a: &name 'open\nc: 2\n", "f.yaml:1: "},
      {"a: !!str\n  \"open\nc: 2\n", "f.yaml:"},
  };
  for (const auto& c : cases) {
    EXPECT_THAT([&] { ParseYaml(c.text, "f.yaml"); }, ThrowsMessage<engine::ContentError>(HasSubstr(c.at))) << c.text;
  }
  const engine::Node closed =
      ParseYaml("a: 'it''s'\nb: \"say \\\"hi\\\"\"\nc: \"two\n  lines\"\nd: !!str \"x\"\n", "f.yaml");
  EXPECT_EQ(closed.Find("a")->text(), "it's");
  EXPECT_EQ(closed.Find("b")->text(), "say \"hi\"");
  // The line break inside the quotes and the indent after it fold into one space.
  EXPECT_EQ(closed.Find("c")->text(), "two lines");
  EXPECT_EQ(closed.Find("d")->text(), "x");
}

TEST(Yaml, RefusesANulByteOnItsLineAndKeepsAnEscapedOne) {
  // The `s` suffix keeps the text after the NUL; a plain literal turned into a string would end
  // there.
  for (const std::string& text : {"a: 1\nb: x\0tz\n"s, "a: |\n  x\0 z\n"s, "a: 1\nb: 'x\0y'\n"s}) {
    EXPECT_THAT([&] { ParseYaml(text, "f.yaml"); }, ThrowsMessage<engine::ContentError>(HasSubstr("f.yaml:2: a NUL")));
  }
  // Here the file holds a backslash and a 0, which the parser turns into the NUL.
  EXPECT_EQ(ParseYaml("a: \"x\\0tz\"", "f.yaml").Find("a")->text(), "x\0tz"s);
}

}  // namespace
}  // namespace packer
