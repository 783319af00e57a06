/*
 * Parses the text notation for melodies into notes with a start step, a length in steps and a
 * pitch in semitones.
 */
#include "engine/audio/Melody.h"

#include "engine/core/Text.h"

namespace engine {
namespace {

std::optional<int> ParseSemitones(std::string_view name) {
  if (name == "x") return 0;
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G' || name.back() < '0' || name.back() > '8') return {};

  // An octave begins at C.
  constexpr int kFromA[] = {0, 2, -9, -7, -5, -4, -2};
  // `C4` gives -9 + 0 = -9, three quarters of an octave below `A4`; `F#3` gives -4 - 12 + 1 = -15.
  const int natural = kFromA[name[0] - 'A'] + 12 * (name.back() - '4');
  const std::string_view accidental = name.substr(1, name.size() - 2);
  if (accidental.empty()) return natural;
  if (accidental == "#") return natural + 1;
  if (accidental == "b") return natural - 1;
  return {};
}

}  // namespace

std::optional<Melody> Melody::Parse(std::string_view text) {
  Melody melody;
  for (const std::string& word : Split(ReplaceAll(text, "\n", " "), ' ')) {
    if (word.empty() || word == "|") continue;
    if (word == "-") {
      // Lengthens by one just the notes that end where this step begins, so a whole chord is held,
      // while in `C4 . -` the rest has already ended the note.
      for (Note& note : melody.notes) note.steps += note.step + note.steps == melody.steps;
    } else if (word != ".") {
      for (const std::string& name : Split(word, '+')) {
        const std::optional<int> semitones = ParseSemitones(name);
        if (!semitones) return {};
        melody.notes.push_back({.step = melody.steps, .semitones = *semitones});
      }
    }
    ++melody.steps;
  }
  return melody;
}

}  // namespace engine
