#pragma once

#include <bit>
#include <compare>
#include <cstdint>
#include <functional>

namespace engine::ecs {

/// A weak handle of an entity. All zero is null.
struct Entity {
  /// Stands for an entity that deferred commands or baking have yet to make. No lookup finds it.
  static constexpr std::uint32_t kPlaceholderGeneration = UINT32_MAX;

  std::int32_t index = 0;
  std::uint32_t generation = 0;

  /// Whether it is not null. Only the world knows whether the entity still exists.
  explicit operator bool() const { return generation != 0; }
  bool isPlaceholder() const { return generation == kPlaceholderGeneration; }
  auto operator<=>(const Entity&) const = default;
};

}  // namespace engine::ecs

namespace ecs = engine::ecs;

template <>
struct std::hash<ecs::Entity> {
  std::size_t operator()(ecs::Entity entity) const noexcept { return std::bit_cast<std::uint64_t>(entity); }
};
