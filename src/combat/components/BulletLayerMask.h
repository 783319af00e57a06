#pragma once

#include "engine/core/FixedList.h"
#include "engine/core/FixedString.h"
#include "engine/core/Object.h"

namespace Kestrova {

/// Whether a filter lets these layers pass: it shares a bit with them, or is 0 and so asks for nothing.
constexpr bool LayersMatch(std::uint32_t filter, std::uint32_t layers) { return filter == 0 || (filter & layers) != 0; }

/// Which bullets, damage and loot apply to whom. Definitions hold a required mask, and entities their actual one.
struct BulletLayerMask {
  using Tags = engine::FixedList<engine::FixedString32, 15>;

  static void Describe(engine::Type<BulletLayerMask>& type);

  int value = 0;
  Tags tags;

  static const BulletLayerMask AllLayers;

  bool isEmpty() const { return value == 0 && tags.empty(); }
  /// Whether the actual mask matches this one's layers and has all of its tags.
  bool BelongsTo(const BulletLayerMask& actual) const;
};

}  // namespace Kestrova
