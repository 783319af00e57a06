#pragma once

#include <compare>
#include <cstdint>
#include <memory>

#include "engine/core/FixedString.h"
#include "engine/ecs/Component.h"

namespace engine {
class Material;
class Mesh;
class Shader;
}  // namespace engine

namespace Nerq {

/// What an instanced entity draws.
struct RenderSharedData {
  /// A mesh has one sub-mesh; any other index draws nothing.
  int subMeshIndex = 0;
  std::shared_ptr<const engine::Mesh> mesh;
  std::shared_ptr<const engine::Material> material;
  /// Only orders the draws.
  std::shared_ptr<const engine::Shader> shader;

  static constexpr auto kKind = ecs::kShared;

  bool operator==(const RenderSharedData& other) const {
    return subMeshIndex == other.subMeshIndex && mesh == other.mesh && material == other.material;
  }
  /// Groups by shader, then material, then mesh.
  std::strong_ordering CompareTo(const RenderSharedData& other) const;
  std::size_t GetHashCode() const;
};

/// When an instanced entity draws: batches go by ascending value, and one without this counts as 0.
struct RenderQueue {
  /// The queue's number in the upper half, and the order within the queue in the lower.
  std::int64_t value = 0;

  static constexpr auto kKind = ecs::kShared;

  static constexpr RenderQueue Of(int queue, std::uint32_t order = 0) { return {std::int64_t{queue} << 32 | order}; }
  auto operator<=>(const RenderQueue&) const = default;
};

/// Hands the bytes of one of each instance's own components to the shader, in the uniform block of that name.
struct RenderConstantType {
  engine::FixedString128 bufferName;
  std::uint64_t stableTypeHash = 0;

  static constexpr auto kKind = ecs::kShared;

  bool operator==(const RenderConstantType&) const = default;
  std::size_t GetHashCode() const { return std::hash<engine::FixedString128>()(bufferName) ^ stableTypeHash; }
};

}  // namespace Nerq
