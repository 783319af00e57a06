#pragma once

#include "engine/core/Object.h"

namespace engine {
class Node;
class Reader;
}  // namespace engine

namespace Kestrova {

/// A set of spawner groups, which works as its bits. Content writes a name from the asset "levels/groups", a list of
/// them, "All", or the bits as a number.
struct SpawnerGroups {
  static void Describe(engine::Type<SpawnerGroups>& type);

  constexpr SpawnerGroups(int bits = 0) : bits(bits) {}
  constexpr operator int() const { return bits; }

  constexpr bool AreAllIn(int mask) const { return (bits & mask) == bits; }
  constexpr bool AreAnyIn(int mask) const { return (bits & mask) != 0; }

  int bits;

 private:
  void Read(const engine::Node& node, engine::Reader& reader);
};

}  // namespace Kestrova
