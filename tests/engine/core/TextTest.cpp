/*
 * Covers reading, splitting, encoding, formatting and matching of text, mostly through tables of
 * input and expected output. Several limits and positions count bytes and not characters, which
 * the Chinese samples bring out.
 */
#include "engine/core/Text.h"

#include <gmock/gmock.h>

#include "engine/core/Error.h"
#include "engine/core/FixedString.h"
#include "engine/core/Pattern.h"

namespace engine {
namespace {

using testing::ElementsAre;

TEST(Text, ParsesOnlyWholeNumbersInRange) {
  // Space around the number and one leading plus are accepted; anything else left over is refused.
  EXPECT_EQ(TryParse<int>(" +42\r\n"), 42);
  EXPECT_EQ(TryParse<float>("-1.5e2"), -150);
  for (const char* text : {"", " ", "1x", "1.5", "+-1", "2147483648"}) EXPECT_FALSE(TryParse<int>(text)) << text;
  EXPECT_THROW(Parse<std::uint32_t>("-1"), Error);
}

TEST(Text, SplitKeepsEmptyParts) {
  EXPECT_THAT(Split(",a,,b,", ','), ElementsAre("", "a", "", "b", ""));
  EXPECT_THAT(Split("", ','), ElementsAre(""));
}

TEST(Text, Utf8RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(DecodeUtf8("aé金😀"), U"aé金😀");
  EXPECT_EQ(EncodeUtf8(U"aé金😀"), "aé金😀");
  // A stray continuation byte, a cut sequence, an overlong slash, a surrogate and a byte that
  // UTF-8 does not use. The z shows that reading resumes after the damage.
  for (const char* text : {"\x80z", "\xe9\x87z", "\xc0\xafz", "\xed\xa0\x80z", "\xffz"}) {
    EXPECT_THAT(EncodeUtf8(DecodeUtf8(text)), testing::MatchesRegex("(\uFFFD)+z"));
  }
}

TEST(Text, FillsCompositeFormats) {
  // D counts digits without the sign, so -5 becomes -005. Doubled braces stand for one, and a
  // negative width pads on the right.
  const std::pair<const char*, const char*> cases[] = {{"{0:D2}:{1:D3}", "07:-005"},
                                                       {"{2}/{2:F2}", "0.1/0.10"},
                                                       {"{3:C2}M {3:N0}", "-123,456.75M -123,457"},
                                                       {"{2:P0}", "10%"},
                                                       {"{{{4}}}", "{gold}"},
                                                       {"[{0,3}][{4,-5}]", "[  7][gold ]"}};
  for (const auto& [format, expected] : cases) {
    EXPECT_EQ(FormatComposite(format, {7, -5, 0.1f, -123456.75, "gold"}), expected);
  }
  // Besides broken braces this has an index past the one argument, an unknown format, digits asked
  // of a fraction, and too great a precision.
  for (const char* format : {"{", "}", "{}", "{1}", "{0:Q}", "{0:D2}", "{0:F999}"}) {
    EXPECT_THROW(FormatComposite(format, {1.5}), Error) << format;
  }
}

TEST(FixedString, CutsLongTextAtACharacter) {
  const FixedString32 name = "一二三四五六七八九十";
  // There is room for 29 bytes. Nine characters of three bytes take 27, and a tenth would be cut
  // in two.
  EXPECT_EQ(name, "一二三四五六七八九");
  EXPECT_EQ(FixedString128(name), name);
  EXPECT_EQ(fmt::format("{}", FixedString32(std::string(40, 'x'))), std::string(29, 'x'));
}

TEST(Pattern, FindsEveryMatchWithItsGroups) {
  const auto matches = Pattern(R"((\w+)=(\d+)?)").FindAll("金 a=12 b=");
  ASSERT_EQ(matches.size(), 2u);
  // Counted in bytes: three for the first character and one for the space.
  EXPECT_EQ(matches[0].position, 4u);
  EXPECT_THAT(matches[0].groups, ElementsAre("a=12", "a", "12"));
  // A group that took no part stays in the list as empty text, so later groups keep their numbers.
  EXPECT_THAT(matches[1].groups, ElementsAre("b=", "b", ""));
  // Empty matches count, before a, before b and at the end, and the search must still move on.
  EXPECT_EQ(Pattern("x*").FindAll("ab").size(), 3u);
  EXPECT_THROW(Pattern("("), Error);
}

}  // namespace
}  // namespace engine
