#pragma once

#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/core/Object.h"
#include "level/components/SpawnerAttribute.h"
#include "playerdata/IPurchaseData.h"
#include "playerdata/records/UserAccessory.h"
#include "playerdata/records/UserLevel.h"
#include "playerdata/records/UserProduct.h"
#include "playerdata/records/UserQuest.h"
#include "playerdata/records/UserReward.h"
#include "playerdata/records/UserRole.h"

/// The meta-game as designers write it; docs/content/player-data.md explains the fields.
namespace Kestrova::design {

using Names = std::vector<std::string>;
using RewardList = std::vector<UserRewardData>;

/// A row that is nothing but its name: a loadout group, an item, a card style or a super weapon.
struct Named {
  static void Describe(engine::Type<Named>& type);

  std::string name;
};

/// So many of an item or a card, given to a new player.
struct Default {
  static void Describe(engine::Type<Default>& type);

  std::string name;
  int count = 0;
};

/// A run of stages, in play order.
struct Level {
  static void Describe(engine::Type<Level>& type);

  std::string name;
  int energy = 0;
  Names stageNames;
};

/// A reward for a result in a stage.
struct StageReward {
  static void Describe(engine::Type<StageReward>& type);

  std::string name;
  UserStageReward::Condition condition{};
  int conditionValue = 0;
  RewardList values;
};

/// How much stronger than their definitions a stage's enemies are.
struct SpawnerScale : SpawnerAttribute::Scale {
  static void Describe(engine::Type<SpawnerScale>& type);
};

/// One stretch of a level, which can also be started on its own.
struct Stage {
  enum class Flag { DontCache = 1 };

  static void Describe(engine::Type<Stage>& type);

  std::string name;
  engine::Flags<Flag> flag;
  int energy = 0;
  SpawnerScale spawnerAttribute;
  RewardList directRewards;
  std::vector<StageReward> indirectRewards;
};

/// Something that fills by one every `uintTime` seconds: the energy, or the gold box.
struct Refill {
  static void Describe(engine::Type<Refill>& type);

  int max = 0;
  float uintTime = 0;
};

/// The energy shop.
struct Energies {
  static void Describe(engine::Type<Energies>& type);

  int energyPerTime = 0;
  int diamondPerTime = 0;
  int buyTimesByDiamond = 0;
  int buyTimesByAd = 0;
};

/// A chest.
struct Active {
  static void Describe(engine::Type<Active>& type);

  std::string name;
  int exp = 0;
  RewardList rewards;
};

/// A task or an achievement.
struct Quest {
  static void Describe(engine::Type<Quest>& type);

  std::string name;
  UserQuest::Type type{};
  int capacity = 0;
  RewardList rewards;
};

/// The chests and quests of a day or a week.
struct Actives {
  static void Describe(engine::Type<Actives>& type);

  Names activeNames;
  Names questNames;
};

/// A candidate for the day's shop.
struct Product {
  static void Describe(engine::Type<Product>& type);

  std::string name;
  UserProduct::Type productType{};
  UserCurrencyType currencyType{};
  int price = 0;
  float chance = 0;
  RewardList rewards;
};

/// A pool from which cards are drawn.
struct PurchasePool {
  static void Describe(engine::Type<PurchasePool>& type);

  std::string name;
  int diamond = 0;
  int gold = 0;
};

/// A card that a pool can give.
struct PurchasePoolOption {
  static void Describe(engine::Type<PurchasePoolOption>& type);

  std::string name;
  std::string poolName;
  float chance = 0;
  int minTimes = 0;
  int maxTimes = 0;
  int minLevel = 0;
  int maxLevel = 0;
  int minCount = 0;
  int maxCount = 0;
};

/// What one unit of a paid offer gives.
struct PurchaseItem {
  static void Describe(engine::Type<PurchaseItem>& type);

  PurchaseType type{};
  int level = 0;
  int capacity = 0;
  int exp = 0;
  RewardList rewards;
};

/// What a paid offer gives later, by progress or by the day.
struct PurchaseToken {
  static void Describe(engine::Type<PurchaseToken>& type);

  std::string name;
  PurchaseType type{};
  int level = 0;
  int exp = 0;
  RewardList rewards;
};

/// The travel.
struct Tip {
  /// Something that the travel can find.
  struct Reward {
    static void Describe(engine::Type<Reward>& type);

    std::string name;
    UserRewardType type{};
    int minCount = 0;
    int maxCount = 0;
    int minLevel = 0;
    int maxLevel = 0;
    int maxUnits = 0;
    float unitTime = 0;
    float chance = 0;
  };

  static void Describe(engine::Type<Tip>& type);

  int timesPerDayFromAd = 0;
  int timesPerDayFromEnergy = 0;
  int energiesPerTime = 0;
  float sweepCardMultiplier = 0;
  double intervalPerTime = 0;
  double maxTime = 0;
  std::vector<Reward> rewards;
};

/// Puts a skill into a group.
struct Skill {
  static void Describe(engine::Type<Skill>& type);

  std::string name;
  std::string group;
};

/// A playable hero.
struct Role {
  static void Describe(engine::Type<Role>& type);

  std::string name;
  std::string instanceName;
  Names skillNames;
};

/// A bonus for one role, or without a `roleName` for all.
struct Talent {
  static void Describe(engine::Type<Talent>& type);

  std::string name;
  std::string roleName;
  int gold = 0;
  float skillGroupDamage = 0;
  UserAttributeData attribute;
};

/// A kind of accessory.
struct Accessory {
  static void Describe(engine::Type<Accessory>& type);

  std::string name;
  std::string styleName;
  std::string skillName;
  int spawnerLayerMask = 0;
  float attributeValue = 0;
  UserAccessory::Property property;
};

/// An accessory that a new player wears.
struct AccessoryDefault {
  static void Describe(engine::Type<AccessoryDefault>& type);

  std::string name;
  int stage = 0;
};

/// A place for accessories of one style.
struct AccessorySlot {
  static void Describe(engine::Type<AccessorySlot>& type);

  std::string name;
  std::string styleName;
};

/// A kind of equipment, and the attribute that it raises.
struct AccessoryStyle {
  static void Describe(engine::Type<AccessoryStyle>& type);

  std::string name;
  UserAttributeType attributeType{};
};

/// A step up for the slots of a style.
struct AccessoryLevel {
  static void Describe(engine::Type<AccessoryLevel>& type);

  std::string name;
  std::string styleName;
  std::string itemName;
  int itemCount = 0;
  float attributeValue = 0;
  float skillDamage = 0;
};

/// A step up for the accessories of a kind.
struct AccessoryStage {
  static void Describe(engine::Type<AccessoryStage>& type);

  std::string name;
  std::string accessoryName;
  int count = 0;
  UserAccessory::Property property;
};

/// A collectable skill card.
struct Card {
  static void Describe(engine::Type<Card>& type);

  std::string name;
  std::string styleName;
  std::string skillName;
  float skillGroupDamage = 0;
};

/// A step up for the cards of a style.
struct CardLevel {
  static void Describe(engine::Type<CardLevel>& type);

  std::string name;
  std::string styleName;
  int count = 0;
  int gold = 0;
  float skillGroupDamage = 0;
};

/// All design tables. They never change at run time.
struct Tables {
  static void Describe(engine::Type<Tables>& type);

  std::vector<Level> _levels;
  std::vector<Stage> _stages;
  std::vector<UserStage::RewardPool> _rewardPools;
  Refill _energy;
  Energies _energies;

  std::vector<Active> _actives;
  std::vector<Quest> _quests;
  Actives _activesForDay;
  Actives _activesForWeek;
  Names _signInActiveNames;
  Names _achievementQuestNames;

  std::vector<Product> _products;
  std::vector<PurchasePool> _purchasePools;
  std::vector<PurchasePoolOption> _purchasePoolOptions;
  std::vector<PurchaseItem> _purchaseItems;
  std::vector<PurchaseToken> _purchaseTokens;
  Tip _tip;
  Refill _tip_v0;

  std::vector<Skill> _skills;
  std::vector<Role> _roles;
  std::vector<Named> _roleGroups;
  Names _roleDefaults;
  std::vector<Named> _items;
  std::vector<Default> _itemDefaults;
  std::vector<Talent> _talents;

  std::vector<Accessory> _accessories;
  std::vector<AccessoryDefault> _accessoryDefaults;
  std::vector<AccessorySlot> _accessorySlots;
  std::vector<AccessoryStyle> _accessoryStyles;
  std::vector<AccessoryLevel> _accessoryLevels;
  std::vector<AccessoryStage> _accessoryStages;

  std::vector<Card> _cards;
  std::vector<Default> _cardDefaults;
  std::vector<Named> _cardGroups;
  std::vector<Named> _cardStyles;
  std::vector<CardLevel> _cardLevels;

  std::vector<Named> _weapons;
};

/// Whether `value` lies in [min, max); a window whose `max` is not above its `min` has no end.
constexpr bool InWindow(int value, int min, int max) { return value >= min && (min >= max || value < max); }

}  // namespace Kestrova::design
