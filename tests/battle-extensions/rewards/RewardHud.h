#pragma once

#include <string>
#include <vector>

#include "battle-extensions/Register.h"
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/arena/Arena.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {

using Notes = std::vector<std::string>;

/// Writes down what the events wired to it say, in one list for all of them.
class Witness final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Witness>& type) { type.Method("Note", &Witness::Note); }

  static Notes Take() { return std::exchange(engine::Global<Notes>(), {}); }

  void Note(std::string text) { engine::Global<Notes>().push_back(std::move(text)); }
};

/// The battle with the edition's HUD widgets, on a screen of 400 x 800 pixels.
class RewardHud : public testing::Test, public test::Arena {
 protected:
  RewardHud() : Arena(packer::RegisterImporters) {
    Install(RegisterBattleExtensions);
    types().Add<Witness>();
    engine::Get<engine::Screen>().set_size({400, 800});
  }

  engine::SceneObject& At(engine::SceneObject& root, std::string_view path) const {
    engine::SceneObject* found = root.Find(path);
    if (!found) throw engine::Error("nothing is at {}", path);
    return *found;
  }
};

}  // namespace Kestrova
