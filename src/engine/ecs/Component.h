#pragma once

#include <array>
#include <utility>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/ecs/Entity.h"

namespace engine::ecs {

/// Any record can be a component, and an empty one is a tag. Three optional members tell the world more:
///
///     static constexpr auto kKind = ecs::kBuffer | ecs::kToggle;
///     static constexpr std::array kEntityFields{&FollowTarget::entity};
///     using WriteGroup = ecs::LocalTransform;
///
/// `kEntityFields` lists the fields that content may set or that may hold a placeholder, so that they follow a copied
/// group. `WriteGroup` claims the writing of another component; see Unclaimed.
enum class Kind { Toggle = 1, Buffer = 2, Shared = 4, PerChunk = 8, Cleanup = 16 };

/// Can be switched off, from any thread. Queries then pass it over, but its data stays within reach.
inline constexpr Flags<Kind> kToggle = Kind::Toggle;
/// The record is an element: the entity holds a Buffer of them.
inline constexpr Flags<Kind> kBuffer = Kind::Buffer;
/// Entities are grouped into chunks by its value, which needs `==` and is changed only by Add or Set.
inline constexpr Flags<Kind> kShared = Kind::Shared;
/// Stored once for each chunk, and default-constructed in a new chunk.
inline constexpr Flags<Kind> kPerChunk = Kind::PerChunk;
/// Outlives the entity's destruction until it is removed, and is never copied to instances.
inline constexpr Flags<Kind> kCleanup = Kind::Cleanup;

template <class Element>
using Buffer = std::vector<Element>;

/// Removes an element by moving the last one into its place.
template <class Element, class Allocator>
void RemoveAtSwapBack(std::vector<Element, Allocator>& buffer, std::size_t index) {
  if (index + 1 != buffer.size()) buffer[index] = std::move(buffer.back());
  buffer.pop_back();
}

/// Hides an entity from queries that do not name this tag. Lookups still reach it.
struct Disabled {};

/// Marks an entity that exists to be instantiated. It is hidden as a disabled one is; instances lose the tag.
struct IsTemplate {};

/// On the root of a group that is instantiated, enabled and destroyed as one: every member, the root first.
struct LinkedEntity {
  Entity entity;

  static constexpr auto kKind = kBuffer;
  static constexpr std::array kEntityFields{&LinkedEntity::entity};
};

}  // namespace engine::ecs
