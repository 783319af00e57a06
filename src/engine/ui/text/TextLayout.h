#pragma once

#include <span>
#include <vector>

#include "engine/core/FunctionRef.h"
#include "engine/core/Math.h"
#include "engine/ui/text/Markup.h"

namespace engine::ui {

/// Breaks letters into lines. All lengths are in ems, so one layout serves any font size.
class TextLayout {
 public:
  /// A run of letters, from `begin` up to `end`. The width leaves out trailing spaces.
  struct Line {
    int begin = 0;
    int end = 0;
    float width = 0;
  };

  TextLayout() = default;
  /// `advanceOf` tells how far a character moves the pen.
  TextLayout(std::vector<Letter> letters, FunctionRef<float(char32_t)> advanceOf);

  std::span<const Letter> letters() const { return letters_; }
  float advance(int letter) const { return advances_[letter]; }

  /// Breaks at new lines, after spaces and around Chinese characters, and inside a word only when it is wider than
  /// `width` by itself. Every letter is on one line; an empty text has none.
  std::vector<Line> BreakLines(float width) const;

 private:
  Line NextLine(int begin, float width) const;

  std::vector<Letter> letters_;
  std::vector<float> advances_;
};

}  // namespace engine::ui
