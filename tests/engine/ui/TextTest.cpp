/*
 * Checks how text with markup is split into lines and turned into quads. The first test runs the
 * line breaker alone with made-up advances; the others put a Text in a scene and read its mesh, in
 * which each character of the source owns four vertices, tags included. That fixed relation lets a
 * test find the box or colour of a character by its index.
 */
#include "engine/ui/Text.h"

#include "engine/ui/text/Font.h"
#include "tests/support/ui/UiTest.h"

namespace engine::ui {
namespace {

using test::IsNear;
using test::UiTest;

using testing::ElementsAreArray;

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  // With an advance of 1 each, a line holds five characters. Spaces at its end don't count, so
  // "abcde   " is one line, and a word longer than a line is cut. A full stop may not begin a
  // line, so 五 moves down with it. Tags take no width, a quad takes that of one character, and
  // what isn't a complete known tag is plain text, as in "a<b><".
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"ab cd ef", {"ab cd ", "ef"}},
      {"abcde   f", {"abcde   ", "f"}},
      {"a abcdefg", {"a ", "abcde", "fg"}},
      {"a\n\nb", {"a\n", "\n", "b"}},
      {"一二三四五六", {"一二三四五", "六"}},
      {"一二三四五。", {"一二三四", "五。"}},
      {"<color=#ff0000>abcde</color>", {"<color=#ff0000>abcde</color>"}},
      {"abcd<quad name=x/>e", {"abcd<quad name=x/>", "e"}},
      {"a<b><color", {"a<b><", "color"}},
  };
  for (const auto& c : cases) {
    const TextLayout layout(ReadMarkup(c.text, {}), [](char32_t) { return 1.f; });
    std::vector<std::string> lines;
    for (const auto& line : layout.BreakLines(5)) {
      // Lines are ranges of characters in the source, tags included, so the text is decoded before
      // it is cut; byte offsets would split the Chinese ones.
      lines.push_back(EncodeUtf8(DecodeUtf8(c.text).substr(line.begin, line.end - line.begin)));
    }
    EXPECT_THAT(lines, ElementsAreArray(c.lines)) << c.text;
  }
}

class Texts : public UiTest {
 protected:
  // The text is set in code, not written into the scene, so that line breaks, tags and broken
  // bytes reach it unchanged. Each call enters a new scene, so a Text from an earlier call must
  // not be used afterwards.
  Text& Make(const std::string& text, const std::string& settings = "") {
    Show("\n- {name: A, rect: {size: [200, 100]}, Text: {font: ui/fonts/main, fontSize: 40, " + settings + "}}");
    At<Text>("A").set_text(text);
    return At<Text>("A");
  }

  // Of the four vertices of a character, the last is its lower left corner and the second its
  // upper right. A character without a quad makes the checked access throw.
  static Rect BoxOf(Text& text, int character) {
    const auto& vertices = text.mesh().vertices;
    return {vertices.at(4 * character + 3).position, vertices.at(4 * character + 1).position};
  }
};

TEST_F(Texts, EveryCharacterHasItsQuadAndTagsColourWhatTheyEnclose) {
  Text& text = Make("金<color=#ff0000>a <style=gold>b</style>c</color>d<color=#00ff00>e");
  const auto& vertices = text.mesh().vertices;
  const std::u32string characters = DecodeUtf8(text.text());
  // Must hold before the unchecked indexing below.
  ASSERT_EQ(vertices.size(), 4 * characters.size());

  // Gives the colour of the character right after the first occurrence of lead.
  const auto colorAfter = [&](std::u32string_view lead) {
    return vertices[4 * (characters.find(lead) + lead.size())].color;
  };
  EXPECT_EQ(vertices[0].color, 0xffffffff);
  // Colours are packed with red in the lowest byte and alpha in the highest, so #ff0000 reads
  // 0xff0000ff.
  EXPECT_EQ(colorAfter(U"ff0000>"), 0xff0000ff);
  EXPECT_EQ(colorAfter(U"gold>"), 0xff2ecbff);
  // Closing the style returns to the enclosing red, not to the default white.
  EXPECT_EQ(colorAfter(U"</style>"), 0xff0000ff);
  EXPECT_EQ(colorAfter(U"</color>"), 0xffffffff);
  EXPECT_EQ(colorAfter(U"00ff00>"), 0xff00ff00);
  EXPECT_FALSE(BoxOf(text, 0).empty());
  // Character 1 is the "<" of a tag, which has vertices but covers nothing.
  EXPECT_TRUE(BoxOf(text, 1).empty());
}

TEST_F(Texts, AlignmentPutsTheLineAgainstItsSides) {
  for (const Enumerator& alignment : Enumerators<Alignment>()) {
    Text& text = Make("<quad name=x/>", fmt::format("alignment: {}", alignment.name));
    // The square is 40 wide on a line 50 high, in a rectangle of 200 x 100.
    const glm::vec2 expected = (PivotOf(text.alignment()) - 0.5f) * glm::vec2(160, 50);
    // Positions are measured from the centre of the rectangle. Pivots run from 0 to 1, so the
    // square ends up to 80 sideways and 25 up or down from it.
    EXPECT_THAT(BoxOf(text, 0).center(), IsNear(expected.x, expected.y)) << alignment.name;
  }
}

TEST_F(Texts, WhatDoesNotFitIsTruncatedOrShrunk) {
  const std::string lines = "a\nb\nc\nd";
  EXPECT_EQ(Make(lines).preferredHeight(), 200);
  // Two lines of 50 fit into the height of 100. They hold "a", "b" and their line breaks, and the
  // rest gets no vertices.
  EXPECT_EQ(Make(lines, "truncate: true").mesh().vertices.size(), 4 * 4u);

  Text& shrunk = Make(lines, "truncate: true, minFontSize: 10");
  // The rectangle spans -50 to 50 in y. Characters 0 and 6 are the "a" of the first line and the
  // "d" of the last, so all four lines must have shrunk into it instead of being cut.
  EXPECT_LT(BoxOf(shrunk, 0).center().y, 50);
  EXPECT_GT(BoxOf(shrunk, 6).center().y, -50);
}

TEST_F(Texts, ThePreferredWidthHoldsTheTextOnOneLine) {
  Text& text = Make("Wave 12 of 30, 第三章");
  text.rectTransform().set_size({text.preferredWidth(), 0});
  EXPECT_EQ(text.preferredHeight(), 50);
  // One unit less forces a second line, so the preferred width is tight and not merely sufficient.
  // It doesn't depend on the width set just before.
  text.rectTransform().set_size({text.preferredWidth() - 1, 0});
  EXPECT_EQ(text.preferredHeight(), 100);
}

TEST_F(Texts, BadInputIsShownAsBoxesAndReadsBackUnchanged) {
  // A code point with no ordinary glyph, a byte that can't occur in UTF-8, a sequence cut off
  // before its last byte and a tag that never ends.
  const std::string bad = "\U0010ffee\xff\xe4\xb8<color=";
  Text& text = Make(bad);
  // A rectangle without any room must not keep the layout from finishing.
  text.rectTransform().set_size({0, 0});
  engine.Step();
  EXPECT_EQ(text.text(), bad);
  EXPECT_FALSE(BoxOf(text, 0).empty());
  EXPECT_FALSE(BoxOf(text, 1).empty());
}

TEST_F(Texts, TextOnShowSurvivesTheAtlasStartingOver) {
  Text& text = Make("a");
  engine.Step();
  auto& atlas = Global<GlyphAtlas>();
  // Large enough that a few of them use up the atlas, which raises its generation when it starts
  // over.
  const Bitmap filler{{500, 500}, std::vector<uint8_t>(500 * 500)};
  while (atlas.generation() == 0) atlas.Add(filler);
  // Copied, because the next step should rebuild the mesh with the glyph's new place.
  const glm::vec2 oldPlace = text.mesh().vertices[0].uv;
  engine.Step();
  EXPECT_NE(glm::vec2(text.mesh().vertices[0].uv), oldPlace);
}

}  // namespace
}  // namespace engine::ui
