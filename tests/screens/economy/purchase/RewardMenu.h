#pragma once

#include <string>
#include <vector>

#include "playerdata/records/UserReward.h"
#include "screens/services/popup/Mini_UnLockSkill.h"
#include "tests/screens/economy/StandIns.h"
#include "tests/support/Notes.h"
#include "tests/support/TestEngine.h"

namespace Kestrova {

using Texts = std::vector<std::string>;

/// Paid items and tokens whose rewards have item templates, for the service's tables.
inline constexpr char kNamedPaidItems[] =
    "_purchaseItems: ["
    "{type: FirstCharge, rewards: [{name: Gems, type: Diamond, count: 60}]},"
    "{type: FirstCharge, level: 1, rewards: [{name: Gems, type: Diamond, count: 120}]},"
    "{type: MonthlyCard, rewards: [{name: Gems, type: Diamond, count: 300}]},"
    "{type: GoldBank, exp: 1000, capacity: 900, rewards: [{name: Coins, type: Gold, count: 500}]}],"
    "_purchaseTokens: ["
    "{name: Welcome, type: FirstCharge, exp: 0, rewards: [{name: Coins, type: Gold, count: 11}]},"
    "{name: Return, type: FirstCharge, exp: 1, rewards: [{name: Coins, type: Gold, count: 12}]},"
    "{name: Second, type: FirstCharge, level: 1, exp: 0, rewards: [{name: Coins, type: Gold, count: 21}]},"
    "{name: Wage, type: MonthlyCard, rewards: [{name: Gems, type: Diamond, count: 30}]}]";

/// A menu with the lobby, the real player-data service on a fresh store, the role cache, the card collection and
/// the two reward popups. Reward names with item templates: Coins, Purse (gold), Gems, Silver, Bolt (energy), Cap
/// (weapon style), Fire and Storm (cards), Scroll. The paid items are `Paid`, with the gold bank's card `Paid/Bank`
/// and the first first-charge card `Paid/FirstCharge`.
class RewardMenu : public testing::Test {
 protected:
  /// `children` go below the menu's canvas; `tables` replace entries of the service's design tables.
  explicit RewardMenu(const std::string& children = "", const std::string& tables = "");

  /// Adds the lobby, lets it log in and the screens take their first answers.
  void LogIn();
  void Settle(int frames = 6) { engine.Step(frames); }
  /// Grants through the service as a reward screen would, and answers the grant.
  static std::vector<UserReward> Grant(UserRewardType type, int count, const std::string& name);

  Mini_UnLockSkill& outer() const;
  Mini_UnLockSkill& inner() const;
  /// Deactivates the popup, as its close control does.
  void Close(Mini_UnLockSkill& popup);
  /// The shown cells of a popup, as "template:item count", with "-" for a hidden count.
  Texts Cells(const Mini_UnLockSkill& popup) const;
  int Gold() const;
  int Energy() const;
  bool IsLoading() const;
  engine::SceneObject& At(std::string_view path) const;

  /// The device's clock, in seconds since 1970, UTC; the local zone is UTC too.
  std::int64_t now = 1'930'305'600;
  test::TestEngine engine;
  engine::SceneObject* menu = nullptr;
  NotingShop* shop = nullptr;
};

}  // namespace Kestrova
