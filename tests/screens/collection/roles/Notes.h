/*
 * Collects the lines that content sends to `Note` in one list shared through `engine::Global`, so
 * a test can read them without finding the object that wrote them.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Writes down, in order, what content wires to it.
class Notes final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Notes>& type) { type.Method("Note", &Notes::Note); }
  // Empties the list as it answers, so the next call sees newer lines only.
  static std::vector<std::string> Take() { return std::exchange(lines(), {}); }
  static std::vector<std::string>& lines() { return engine::Global<std::vector<std::string>>(); }
  void Note(std::string line) { lines().push_back(std::move(line)); }
};

}  // namespace Kestrova
