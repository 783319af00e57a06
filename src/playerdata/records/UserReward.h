#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace Kestrova {

enum class UserRewardType {
  PurchasePoolKey,
  CardsCapacity,
  Card,
  Role,
  Accessory,
  Item,
  Diamond,
  Gold,
  Energy,
  EnergyMax,
  Active,
};

/// A reward as designed.
struct UserRewardData {
  static void Describe(engine::Type<UserRewardData>& type);

  /// The row of its type's table; currencies and counters ignore it.
  std::string name;
  UserRewardType type{};
  /// For an accessory, its stage.
  int count = 0;

  bool operator==(const UserRewardData&) const = default;
};

/// A reward as granted.
struct UserReward {
  std::string name;
  /// The granted row's id, a new accessory's id, or 1 for currencies and counters.
  std::uint32_t id = 0;
  UserRewardType type{};
  int count = 0;

  bool operator==(const UserReward&) const = default;
};

/// What a command granted. Absent is a refusal; a success is present, even when it granted nothing.
using UserRewards = std::optional<std::vector<UserReward>>;

/// So many of one item, or of one drawn card.
struct UserItem {
  std::string name;
  std::uint32_t id = 0;
  int count = 0;

  bool operator==(const UserItem&) const = default;
};

}  // namespace Kestrova
