/*
 * Measures every letter once in the constructor, then breaks lines greedily: BreakLines calls
 * NextLine repeatedly, each line starting where the last one ended. The stored advances depend on
 * no width, so one layout can be broken again for another.
 */
#include "engine/ui/text/TextLayout.h"

namespace engine::ui {
namespace {

/// A text laid out in exactly its preferred width must not wrap over a rounding error.
constexpr float kWidthTolerance = 1e-3f;

bool IsIdeograph(char32_t code) { return (code >= 0x2e80 && code <= 0x9fff) || (code >= 0xff00 && code <= 0xffef); }

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverFirst = U" ,.!?:;%)，。、！？：；％）》」』】”";
  constexpr std::u32string_view kNeverLast = U"(（《「『【“";
  if (kNeverFirst.find(after) != kNeverFirst.npos || kNeverLast.find(before) != kNeverLast.npos) return false;
  return before == ' ' || IsIdeograph(before) || IsIdeograph(after);
}

}  // namespace

TextLayout::TextLayout(std::vector<Letter> letters, FunctionRef<float(char32_t)> advanceOf)
    : letters_(std::move(letters)) {
  advances_.reserve(letters_.size());
  for (const Letter& letter : letters_) {
    if (letter.kind == Letter::Kind::Plain) {
      advances_.push_back(advanceOf(letter.code));
    } else {
      advances_.push_back(letter.kind == Letter::Kind::Quad ? 1 : 0);
    }
  }
}

std::vector<TextLayout::Line> TextLayout::BreakLines(float width) const {
  std::vector<Line> lines;
  for (int begin = 0; begin < std::ssize(letters_); begin = lines.back().end) lines.push_back(NextLine(begin, width));
  return lines;
}

TextLayout::Line TextLayout::NextLine(int begin, float width) const {
  Line line{begin, begin};
  std::optional<Line> upToLastBreak;
  char32_t previous = 0;
  for (float pen = 0; line.end < std::ssize(letters_); pen += advances_[line.end++]) {
    const Letter& letter = letters_[line.end];
    if (letter.kind == Letter::Kind::Hidden) continue;
    // The new line character belongs to the line it ends, so one at the very end opens no further
    // line.
    if (letter.code == '\n') return {begin, line.end + 1, line.width};
    // An overflow falls back to here. At width 2 with advances of 1, "ab cd" saves end 3 and width
    // 2 before 'c', whose right edge at 4 then overflows.
    if (line.width > 0 && CanBreakBetween(previous, letter.code)) upToLastBreak = line;
    previous = letter.code;
    if (letter.code == ' ') continue;

    const float right = pen + advances_[line.end];
    // The first letter with a width is taken however wide it is; otherwise a line could end where
    // it began and BreakLines would not finish.
    if (line.width > 0 && right > width + kWidthTolerance) return upToLastBreak.value_or(line);
    line.width = right;
  }
  return line;
}

}  // namespace engine::ui
