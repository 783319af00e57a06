#pragma once

#include <string_view>

#include "engine/scene/Behaviour.h"

namespace engine {
class TimelinePlayer;
}

namespace Kestrova {

/// Lets an event that carries text move its object's timeline player.
class PlayableDirectorController final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<PlayableDirectorController>& type);

  /// Throws, and changes nothing, when the text is no number.
  void set_time(std::string_view seconds);

 private:
  engine::TimelinePlayer& playableDirector();

  engine::Handle<engine::TimelinePlayer> playableDirector_;
};

}  // namespace Kestrova
