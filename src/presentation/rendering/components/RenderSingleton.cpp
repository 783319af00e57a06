/*
 * Gathers a world's shared values into lists, and maps shared data and constant types to their
 * positions. Update reads a list again only when its version has moved, and Replace renumbers only
 * when the values differ, so indices survive spawns that bring nothing new.
 */
#include "presentation/rendering/components/RenderSingleton.h"

#include "engine/core/Math.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/World.h"
#include "presentation/rendering/components/RenderConstantBuffer.h"

namespace Nerq {
namespace {

template <class T>
bool HasChanged(const ecs::World& world, std::uint32_t& seenVersion) {
  const std::uint32_t version = world.OrderVersion<T>();
  // Also stores the new version, so a change is reported once.
  return std::exchange(seenVersion, version) != version;
}

/// Versions move with every spawn, but the values seldom do.
template <class T>
void Replace(std::vector<T>& list, RenderSingleton::Indices<T>& indices, std::vector<T> values) {
  if (values == list) return;
  list = std::move(values);
  indices.clear();
  for (int i = 0; i < std::ssize(list); ++i) indices.emplace(list[i], i);
}

std::vector<RenderConstantType> KnownConstantTypes(const ecs::World& world,
                                                   std::vector<const ecs::ComponentType*>& components) {
  std::vector<RenderConstantType> types = world.SharedValues<RenderConstantType>();
  components.clear();
  while (components.size() < types.size()) {
    const auto* component = engine::Get<ecs::ComponentRegistry>().FindType(types[components.size()].stableTypeHash);
    if (component && RenderConstantBuffer::CanHold(*component)) {
      components.push_back(component);
    } else {
      // The last type moves into this slot and is checked next, which keeps types and components
      // in step: of A, X, B with X unregistered, A and B remain.
      ecs::RemoveAtSwapBack(types, components.size());
    }
  }
  return types;
}

}  // namespace

void RenderSingleton::Update(const ecs::World& world) {
  if (HasChanged<RenderQueue>(world, queueVersion)) queues = world.SharedValues<RenderQueue>();
  if (HasChanged<RenderSharedData>(world, sharedDataVersion)) {
    std::vector<RenderSharedData> values = world.SharedValues<RenderSharedData>();
    // Sorted before Replace compares, so that the same set in another order keeps its numbers.
    std::ranges::sort(values, [](const auto& a, const auto& b) { return a.CompareTo(b) < 0; });
    Replace(sharedDatas, sharedDataIndices, std::move(values));
  }
  if (HasChanged<RenderConstantType>(world, constantTypeVersion)) {
    Replace(constantTypes, constantTypeIndices, KnownConstantTypes(world, constantComponents));
  }
}

// With 2 queues, 10 shared values and 1 constant type this is 3 * 10 * 2 = 60.
int RenderSingleton::MostBatches() const {
  // Having no queue, or no constants, is one more value of each.
  return engine::SaturateToInt((queues.size() + 1) * sharedDatas.size() * (constantTypes.size() + 1));
}

}  // namespace Nerq
