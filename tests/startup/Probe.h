#pragma once

#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scenes.h"
#include "startup/Register.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// Writes down what content wires to it, or keeps the last text that it was given.
class Probe final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Probe>& type) { type.Method("Note", &Probe::Note).Method("Show", &Probe::Show); }

  static void Register(engine::Engine& engine) {
    engine.Install(RegisterStartup);
    engine.types().Add<Probe>();
  }

  /// All that any probe has noted since the last call.
  static Texts Take() { return std::exchange(notes(), {}); }
  static Texts& notes() { return engine::Global<Texts>(); }

  void Note(std::string note) { notes().push_back(std::move(note)); }
  void Show(std::string shown) { text = std::move(shown); }

  std::string text;
};

/// The first behaviour of a type in the running game, active or not.
template <class T>
T& The() {
  return *engine::Get<engine::Scenes>().FindAll<T>(engine::Inactive::Include).at(0);
}

}  // namespace Kestrova
