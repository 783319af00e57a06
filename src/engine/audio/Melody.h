#pragma once

#include <cmath>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The factor by which a frequency grows over an interval.
inline float PitchRatio(float semitones) { return std::exp2(semitones / 12); }

/// Notes on a grid of equal steps.
struct Melody {
  struct Note {
    int step = 0;
    int steps = 1;
    /// Above the A of 440 Hz.
    int semitones = 0;
  };

  /// Reads steps separated by blanks: a note (`C4`, `F#3`, `Bb5`), a chord (`C4+E4+G4`), `x` for a drum beat, `-` to
  /// hold the step before and `.` to rest. A `|` is a bar line for the reader. Any other word gives none.
  static std::optional<Melody> Parse(std::string_view text);

  std::vector<Note> notes;
  int steps = 0;
};

}  // namespace engine
