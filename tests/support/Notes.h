#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"

namespace test {

/// Writes down what content wires to it, as `Menu.Note(opened)`: every such behaviour notes in one list, in order.
class Notes final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Notes>& type) { type.Method("Note", &Notes::Note); }

  /// All that was noted since the last call.
  static std::vector<std::string> Take() { return std::exchange(notes(), {}); }
  /// Takes every note, and answers those that start with `prefix`.
  static std::vector<std::string> Take(std::string_view prefix) {
    std::vector<std::string> taken;
    for (std::string& note : Take()) {
      if (note.starts_with(prefix)) taken.push_back(std::move(note));
    }
    return taken;
  }
  static std::vector<std::string>& notes() { return engine::Global<List>().notes; }

  void Note(std::string note) { notes().push_back(std::move(note)); }

 private:
  struct List {
    std::vector<std::string> notes;
  };
};

}  // namespace test
