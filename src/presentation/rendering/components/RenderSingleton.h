#pragma once

#include <unordered_map>
#include <vector>

#include "engine/ecs/ComponentType.h"
#include "presentation/rendering/components/RenderSharedData.h"

namespace engine::ecs {
class World;
}

namespace Nerq {

/// Numbers the shared values in use, so that jobs carry small integers. An index holds until its version changes.
struct RenderSingleton {
  struct Hash {
    std::size_t operator()(const auto& value) const { return value.GetHashCode(); }
  };
  template <class Value>
  using Indices = std::unordered_map<Value, int, Hash>;

  void Update(const ecs::World& world);
  /// No camera has more batches than this.
  int MostBatches() const;

  std::uint32_t sharedDataVersion = 0;
  std::uint32_t constantTypeVersion = 0;
  std::uint32_t queueVersion = 0;

  std::vector<RenderQueue> queues;
  /// In drawing order.
  std::vector<RenderSharedData> sharedDatas;
  /// Only those that name a registered component whose bytes can be copied.
  std::vector<RenderConstantType> constantTypes;
  /// The component that each of `constantTypes` names. Its size is the stride of the constants.
  std::vector<const ecs::ComponentType*> constantComponents;
  Indices<RenderConstantType> constantTypeIndices;
  Indices<RenderSharedData> sharedDataIndices;
};

}  // namespace Nerq
