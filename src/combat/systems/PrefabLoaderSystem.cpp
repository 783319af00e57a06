/*
 * Keeps one request entity per template reference and destroys it once its hold time has passed.
 * Each drained result renews a held template or, with status None, creates a new request.
 */
#include "combat/systems/PrefabLoaderSystem.h"

#include "combat/components/PrefabLoader.h"
#include "engine/core/Engine.h"
#include "engine/ecs/World.h"

namespace Kestrova {

void PrefabLoaderSystem::OnUpdate(ecs::Context& context) {
  const auto results = engine::Get<PrefabLoader>().results_.Drain();
  if (results.empty()) return;

  const double releaseTime = context.elapsedTime + engine::Global<PrefabLoaderSettings>().savedTime();
  for (const auto& [status, reference] : results) {
    const auto held = std::ranges::find(instances_, reference, &Instance::entityPrefabReference);
    if (held != instances_.end()) {
      // Renewal comes before ReleaseExpired, so a template that is asked for again in the update
      // in which it would expire keeps its entity.
      held->time = releaseTime;
    } else if (status == PrefabLoader::Status::None) {
      instances_.push_back({reference, releaseTime, context.world.Create(ecs::TemplateRequest{reference})});
    }
  }
  ReleaseExpired(context);
}

void PrefabLoaderSystem::ReleaseExpired(ecs::Context& context) {
  std::erase_if(instances_, [&](const Instance& instance) {
    const bool hasExpired = instance.time < context.elapsedTime;
    if (hasExpired) context.world.Destroy(instance.entity);
    return hasExpired;
  });
}

}  // namespace Kestrova
