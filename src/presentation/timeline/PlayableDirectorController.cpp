/*
 * Offers content a method "time" that parses its text as a float, so "12.5" seeks the player to
 * 12.5 seconds. The player is looked up once after loading as well as on each call.
 */
#include "presentation/timeline/PlayableDirectorController.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Text.h"
#include "presentation/FindBelow.h"

namespace Kestrova {

void PlayableDirectorController::Describe(engine::Type<PlayableDirectorController>& type) {
  type.Method("time", &PlayableDirectorController::set_time).AfterLoad(&PlayableDirectorController::playableDirector);
}

void PlayableDirectorController::set_time(std::string_view seconds) {
  playableDirector().set_time(engine::Parse<float>(seconds));
}

engine::TimelinePlayer& PlayableDirectorController::playableDirector() { return FindBelow(*this, playableDirector_); }

}  // namespace Kestrova
