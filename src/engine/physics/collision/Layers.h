#pragma once

#include <cstdint>

#include "engine/core/Object.h"

namespace engine {

class Node;
class Reader;

namespace physics {

/// A set of collision layers, which works as its bits. Content writes a name from the asset "physics/layers", a list
/// of them, "All", or the bits as a number.
struct Layers {
  static void Describe(Type<Layers>& type);

  constexpr Layers(std::uint32_t bits = 0) : bits(bits) {}
  constexpr operator std::uint32_t() const { return bits; }

  std::uint32_t bits;

 private:
  void Read(const Node& node, Reader& reader);
};

inline constexpr Layers kAllLayers = ~0u;

}  // namespace physics
}  // namespace engine

namespace physics = engine::physics;
