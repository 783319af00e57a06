#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "playerdata/records/UserReward.h"

namespace Kestrova {

enum class UserCurrencyType { Gold, Diamond, Ad, Free };

/// An entry of today's shop.
struct UserProduct {
  /// A `Normal` product can be bought again; a `Day` product once a day.
  enum class Type { Normal, Day };
  enum class Flag { Collected = 1 };

  std::string name;
  /// Its position in today's list, from 1.
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
  Type productType{};
  UserCurrencyType currencyType{};
  int price = 0;
  std::vector<UserRewardData> rewards;
};

/// A pool from which cards are drawn.
struct UserPurchasePool {
  std::string name;
  std::uint32_t id = 0;
  /// The price of a draw without a key.
  int diamond = 0;
  /// What every draw gives beside its cards.
  int gold = 0;
};

/// A reward of a paid offer that unlocks by progress. With no flag it can be collected.
struct UserPurchaseToken {
  enum class Flag { Locked = 1, Collected = 2 };

  std::string name;
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
  int exp = 0;
  std::vector<UserRewardData> rewards;
};

}  // namespace Kestrova
