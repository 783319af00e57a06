#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Hosts the tasks of screens that may close before their player-data answers arrive.
class Mini_Coroutine final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_Coroutine>& type);

  /// Steps the task once a frame while this object is active, whatever happens to the screen that started it.
  engine::TaskHandle Run(engine::Task task) { return StartTask(std::move(task)); }
};

}  // namespace Kestrova
