#pragma once

#include <string>

#include "startup/lobby/LoginManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {

/// Adds the lobby, with these further fields of its manager, and steps until it has logged the player in. It lists
/// no levels here, so its level cell is never used.
inline void LogInTheLobby(test::TestEngine& engine, const std::string& fields = "") {
  test::Spawn(R"(
name: Lobby
LoginManager: {_style: Level)" +
              fields + R"(}
children: [{name: Level, active: false, Toggle: {}, LevelStyle: {toggle: this}}]
)");
  ASSERT_TRUE(engine.StepUntil([] { return LoginManager::userID().has_value(); }, 20));
}

}  // namespace Kestrova
