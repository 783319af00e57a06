/*
 * Connects systems to the engine's modules and decides whether a system may update.
 */
#include "engine/ecs/System.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ecs/CommandLog.h"

namespace engine::ecs {

Commands Context::DeferredCommands() const { return Get<CommandLog>().OpenBuffer(); }

World& System::world() { return Get<World>(); }

bool System::MeetsRequirements(const World& world) const {
  // Without requirements both tests pass, so such a system runs on each visit.
  return std::ranges::all_of(requiredTypes_, [&](auto* type) { return bool(world.SingletonEntity(*type)); }) &&
         std::ranges::none_of(requiredQueries_, &BasicQuery::IsEmpty);
}

}  // namespace engine::ecs
