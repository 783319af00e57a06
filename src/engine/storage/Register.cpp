/*
 * Adds the preferences to the engine and commits their changes whenever the commit stage runs.
 */
#include "engine/storage/Register.h"

#include "engine/core/Engine.h"
#include "engine/storage/Preferences.h"

namespace engine {

void RegisterStorage(Engine& engine) {
  Preferences& preferences = engine.Add<Preferences>();
  engine.OnStage(Stage::Commit, [&preferences] { preferences.Commit(); });
}

}  // namespace engine
