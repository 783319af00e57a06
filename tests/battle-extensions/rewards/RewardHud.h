#pragma once

#include <string>
#include <vector>

#include "battle-extensions/Register.h"
#include "engine/core/Type.h"
#include "engine/host/Screen.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/Notes.h"
#include "tests/support/arena/Arena.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {

using Notes = std::vector<std::string>;

/// The battle with the edition's HUD widgets, on a screen of 400 x 800 pixels.
class RewardHud : public testing::Test, public test::Arena {
 protected:
  RewardHud() : Arena(packer::RegisterImporters) {
    Install(RegisterBattleExtensions);
    types().Add<test::Notes>();
    engine::Get<engine::Screen>().set_size({400, 800});
  }
};

}  // namespace Kestrova
