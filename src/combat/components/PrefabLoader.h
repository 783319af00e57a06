#pragma once

#include <algorithm>

#include "engine/ecs/Entity.h"
#include "engine/ecs/ParallelQueue.h"
#include "engine/ecs/TemplateRef.h"

namespace Kestrova {

/// The module from which systems and jobs get entity templates. It loads them on first use and keeps them for as long
/// as they are asked for.
class PrefabLoader {
 public:
  /// The root to instantiate. Null means "ask again later": the template is then there in a few frames. Safe in jobs.
  ecs::Entity TryGetOrLoadPrefabRoot(ecs::TemplateRef reference);

 private:
  friend class PrefabLoaderSystem;

  enum class Status { None, Loaded, InProgressLoad };
  /// How one request was answered.
  struct Result {
    Status status;
    ecs::TemplateRef entityPrefabReference;
  };

  ecs::ParallelQueue<Result> results_;
};

/// Held in `engine::Global`.
class PrefabLoaderSettings {
 public:
  static constexpr float SAVED_TIME_MIN = 10;

  /// How many seconds a template stays loaded after it was last asked for.
  float savedTime() const { return std::max(savedTime_, SAVED_TIME_MIN); }
  void set_savedTime(float seconds) { savedTime_ = seconds; }

 private:
  float savedTime_ = 0;
};

}  // namespace Kestrova
