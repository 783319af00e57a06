/*
 * Tests the loaded design tables against each other, so that a bad name or number is reported as
 * an error instead of surfacing during play. Check runs one function per area; each walks its
 * rows, makes a RowCheck for the row and chains tests on it. The first test that fails throws,
 * which ends the whole run, so one run reports one fault. The functions only read the catalog and
 * share no state, so their order decides nothing but which of several faults is reported first.
 */
#include "playerdata/design/Check.h"

#include <algorithm>
#include <initializer_list>

#include "playerdata/design/Catalog.h"

namespace Kestrova::design {
namespace {

/// Checks one row, and names it in what it throws.
class RowCheck {
 public:
  // Without a row name the message starts with the table alone, as for single objects like
  // _energy; with one it starts like _stages "Forest". The catalog is held by reference and must
  // outlive the check.
  RowCheck(const Catalog& catalog, std::string_view table, std::string_view row = {})
      : catalog_(catalog), where_(row.empty() ? std::string(table) : fmt::format("{} \"{}\"", table, row)) {}

  // All other tests end up here. The fault text is an argument, so it is built even when the test
  // holds. Returning the check itself is what lets calls be chained, and they run from left to
  // right.
  const RowCheck& That(bool holds, std::string_view fault) const {
    if (!holds) throw engine::Error("{}: {}", where_, fault);
    return *this;
  }

  // Folds over all arguments, which may mix int, float and double. Zero passes; a NaN fails, since
  // it is not >= 0.
  const RowCheck& NotNegative(auto... numbers) const {
    return That(((numbers >= 0) && ...), "a price, count, time or chance is negative");
  }

  // A minimum of at least 0 that is not above the maximum also proves the maximum non-negative, so
  // only minCount needs the sign test. Equal values pass: 2 and 2 is a fixed count, 3 and 2
  // throws.
  const RowCheck& Range(int minCount, int maxCount) const {
    return NotNegative(minCount).That(minCount <= maxCount, "minCount is above maxCount");
  }

  // Uses the lookup by name, which returns null without logging, and not operator[], which would
  // throw an error that lacks the row holding the bad name.
  template <class Row>
  const RowCheck& In(const Table<Row>& table, std::string_view name) const {
    return That(table.Find(name), fmt::format("{} has no row named \"{}\"", table.title(), name));
  }

  // An empty list passes; a caller that needs at least one name must test that itself, as
  // CheckRoad does for stages.
  template <class Row>
  const RowCheck& AllIn(const Table<Row>& table, const Names& names) const {
    for (const std::string& name : names) In(table, name);
    return *this;
  }

  // The type decides which table the name must be found in. Other types are tested for their count
  // only, and their name is not looked up. Several callers build a temporary reward just to get
  // the lookup and the count test in one call.
  const RowCheck& Reward(const UserRewardData& reward) const {
    NotNegative(reward.count);
    switch (reward.type) {
      case UserRewardType::PurchasePoolKey:
        return In(catalog_.purchasePools, reward.name);
      case UserRewardType::Card:
        return In(catalog_.cards, reward.name);
      case UserRewardType::Role:
        return In(catalog_.roles, reward.name);
      case UserRewardType::Accessory:
        return In(catalog_.accessories, reward.name);
      case UserRewardType::Item:
        return In(catalog_.items, reward.name);
      default:
        return *this;
    }
  }

  const RowCheck& Rewards(const RewardList& rewards) const {
    for (const UserRewardData& reward : rewards) Reward(reward);
    return *this;
  }

  /// Another family of keys continues the same prefix with one of these words.
  const RowCheck& KeyAvoids(std::string_view name, std::initializer_list<std::string_view> words) const {
    for (const std::string_view word : words) {
      // Compares the beginning only and minds the case: with the word "Day", both "Day" and
      // "DayOne" throw, while "Monday" passes.
      That(!name.starts_with(word), fmt::format("a name starting with \"{}\" would clash with other saved keys", word));
    }
    return *this;
  }

 private:
  const Catalog& catalog_;
  std::string where_;
};

void CheckRoad(const Catalog& catalog) {
  for (const Level& level : catalog.levels) {
    RowCheck(catalog, "_levels", level.name)
        .NotNegative(level.energy)
        .AllIn(catalog.stages, level.stageNames)
        .That(!level.stageNames.empty(), "it has no stages");
  }
  for (const Stage& stage : catalog.stages) {
    const RowCheck check(catalog, "_stages", stage.name);
    check.NotNegative(stage.energy).Rewards(stage.directRewards);
    // find_first_not_of gives npos when no other character occurs, so "12" throws and "1-2"
    // passes.
    check.That(stage.name.find_first_not_of("0123456789") != std::string::npos,
               "a name of digits only would clash with the saved key of a stage id");
    const std::string title = fmt::format("indirectRewards of \"{}\"", stage.name);
    // The Table is built for the tests in its constructor: it throws on an empty name, a comma or
    // a name used twice within this stage. Two stages may use the same reward name. Table keeps
    // only a view of its title, so the string must be a variable that outlives the loop.
    for (const StageReward& reward : Table(title, stage.indirectRewards)) check.Rewards(reward.values);
  }
  for (const UserStage::RewardPool& pool : catalog.rewardPools) {
    for (const UserStage::RewardPoolOption& option : pool.options) {
      RowCheck(catalog, "_rewardPools", pool.name).NotNegative(option.chance).Reward(option.value);
    }
  }
}

void CheckEnergy(const Catalog& catalog) {
  const Refill& energy = catalog.tables._energy;
  const Energies& shop = catalog.tables._energies;
  RowCheck(catalog, "_energy").NotNegative(energy.max, energy.uintTime);
  RowCheck(catalog, "_energies")
      .NotNegative(shop.energyPerTime, shop.diamondPerTime, shop.buyTimesByDiamond, shop.buyTimesByAd);
}

void CheckTravel(const Catalog& catalog) {
  constexpr int kMostRolls = 1'000'000;
  const Tip& tip = catalog.tables._tip;
  const Refill& goldBox = catalog.tables._tip_v0;
  RowCheck(catalog, "_tip_v0").NotNegative(goldBox.max, goldBox.uintTime);
  RowCheck(catalog, "_tip")
      .NotNegative(tip.timesPerDayFromAd, tip.timesPerDayFromEnergy, tip.energiesPerTime, tip.sweepCardMultiplier,
                   tip.intervalPerTime, tip.maxTime);
  for (const Tip::Reward& reward : tip.rewards) {
    // A reward needs one of two limits: maxUnits from 1 to a million, or a unitTime so long that
    // fewer than a million units fit into maxTime. With a maxTime of 28800, a unitTime of 0.03
    // gives 30000 and passes, while 0.02 gives 20000 and needs maxUnits. The floor of 1.0 keeps
    // the demand on unitTime when maxTime is tiny or 0.
    const bool isBounded = (reward.maxUnits > 0 && reward.maxUnits <= kMostRolls) ||
                           reward.unitTime * kMostRolls > std::max(tip.maxTime, 1.0);
    // No count is handed to Reward because Range covers both counts. The bound comes last, so a
    // negative unitTime is reported as negative and not as unbounded.
    RowCheck(catalog, "_tip", reward.name)
        .Reward({reward.name, reward.type})
        .Range(reward.minCount, reward.maxCount)
        .NotNegative(reward.unitTime, reward.chance)
        .That(isBounded, "neither unitTime nor maxUnits bounds the reward");
  }
}

void CheckQuests(const Catalog& catalog) {
  const Tables& tables = catalog.tables;
  for (const Active& chest : catalog.actives) {
    RowCheck(catalog, "_actives", chest.name).NotNegative(chest.exp).Rewards(chest.rewards);
  }
  for (const Quest& quest : catalog.quests) {
    RowCheck(catalog, "_quests", quest.name).NotNegative(quest.capacity).Rewards(quest.rewards);
  }
  RowCheck(catalog, "_activesForDay")
      .AllIn(catalog.actives, tables._activesForDay.activeNames)
      .AllIn(catalog.quests, tables._activesForDay.questNames);
  RowCheck(catalog, "_activesForWeek")
      .AllIn(catalog.actives, tables._activesForWeek.activeNames)
      .AllIn(catalog.quests, tables._activesForWeek.questNames);
  RowCheck(catalog, "_signInActiveNames").AllIn(catalog.actives, tables._signInActiveNames);
  // Here the list entry itself serves as the row name in the message.
  for (const std::string& name : tables._achievementQuestNames) {
    RowCheck(catalog, "_achievementQuestNames", name).In(catalog.quests, name).KeyAvoids(name, {"Day", "Week"});
  }
}

void CheckShop(const Catalog& catalog) {
  for (const Product& product : catalog.products) {
    RowCheck(catalog, "_products", product.name).NotNegative(product.price, product.chance).Rewards(product.rewards);
  }
  for (const PurchasePool& pool : catalog.purchasePools) {
    RowCheck(catalog, "_purchasePools", pool.name).NotNegative(pool.diamond, pool.gold);
  }
  // An option's name is the card that it gives, so it is looked up in the cards. The same card may
  // appear in several options, as nothing here asks for unique names.
  for (const PurchasePoolOption& option : catalog.tables._purchasePoolOptions) {
    RowCheck(catalog, "_purchasePoolOptions", option.name)
        .In(catalog.cards, option.name)
        .In(catalog.purchasePools, option.poolName)
        .NotNegative(option.chance)
        .Range(option.minCount, option.maxCount);
  }
  for (const PurchaseItem& item : catalog.tables._purchaseItems) {
    RowCheck(catalog, "_purchaseItems").NotNegative(item.capacity, item.exp).Rewards(item.rewards);
  }
  for (const PurchaseToken& token : catalog.purchaseTokens) {
    RowCheck(catalog, "_purchaseTokens", token.name)
        .NotNegative(token.exp)
        .Rewards(token.rewards)
        .KeyAvoids(token.name, {"Seconds", "Times"});
  }
}

void CheckRoles(const Catalog& catalog) {
  RowCheck(catalog, "_roleDefaults").AllIn(catalog.roles, catalog.tables._roleDefaults);
  for (const Default& item : catalog.tables._itemDefaults) {
    RowCheck(catalog, "_itemDefaults").Reward({item.name, UserRewardType::Item, item.count});
  }
  for (const Talent& talent : catalog.talents) {
    const RowCheck check(catalog, "_talents", talent.name);
    check.NotNegative(talent.gold);
    // An empty roleName stands for all roles and must skip the lookup, which would otherwise
    // throw.
    if (!talent.roleName.empty()) check.In(catalog.roles, talent.roleName);
  }
}

void CheckAccessories(const Catalog& catalog) {
  const Tables& tables = catalog.tables;
  for (const Accessory& kind : catalog.accessories) {
    RowCheck(catalog, "_accessories", kind.name).In(catalog.accessoryStyles, kind.styleName);
  }
  for (const AccessoryDefault& kind : tables._accessoryDefaults) {
    // The stage travels in the count field of the reward, which gives it the test against negative
    // values; stage 0 passes.
    RowCheck(catalog, "_accessoryDefaults").Reward({kind.name, UserRewardType::Accessory, kind.stage});
  }
  for (const AccessorySlot& slot : catalog.accessorySlots) {
    RowCheck(catalog, "_accessorySlots", slot.name).In(catalog.accessoryStyles, slot.styleName);
  }
  for (const AccessoryLevel& level : tables._accessoryLevels) {
    // The item is looked up even when itemCount is 0, so each level has to name an existing item.
    RowCheck(catalog, "_accessoryLevels", level.name)
        .In(catalog.accessoryStyles, level.styleName)
        .Reward({level.itemName, UserRewardType::Item, level.itemCount});
  }
  for (const AccessoryStage& stage : tables._accessoryStages) {
    RowCheck(catalog, "_accessoryStages", stage.name)
        .In(catalog.accessories, stage.accessoryName)
        .NotNegative(stage.count);
  }
}

void CheckCards(const Catalog& catalog) {
  for (const Card& card : catalog.cards) {
    // The skill is tested through its group: an empty group name counts as a fault.
    RowCheck(catalog, "_cards", card.name)
        .In(catalog.cardStyles, card.styleName)
        .That(!catalog.GetSkillGroupName(card.skillName).empty(), "its skill belongs to no group of _skills");
  }
  for (const Default& card : catalog.tables._cardDefaults) {
    // Stricter than the default items, where a count of 0 passes: a card must come with at least
    // one copy.
    RowCheck(catalog, "_cardDefaults", card.name).In(catalog.cards, card.name).That(card.count > 0, "it gives no copy");
  }
  for (const CardLevel& level : catalog.tables._cardLevels) {
    RowCheck(catalog, "_cardLevels", level.name)
        .In(catalog.cardStyles, level.styleName)
        .NotNegative(level.count, level.gold);
  }
}

}  // namespace

void Check(const Catalog& catalog) {
  CheckRoad(catalog);
  CheckEnergy(catalog);
  CheckTravel(catalog);
  CheckQuests(catalog);
  CheckShop(catalog);
  CheckRoles(catalog);
  CheckAccessories(catalog);
  CheckCards(catalog);
}

}  // namespace Kestrova::design
