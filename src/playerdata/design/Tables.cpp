/*
 * Describes the design structs to engine::Type by pairing a field name with a member pointer,
 * field by field. Tables::Describe is the root that names the tables; the other functions describe
 * their rows and the structs nested in those. The quoted names are independent of the C++ members,
 * so renaming a member does not change the described name, and a new member stays undescribed
 * until it gets a Field call here. Values are not tested here: the limits on them are kept by
 * Check.
 */
#include "playerdata/design/Tables.h"

#include "engine/core/Type.h"

namespace Kestrova::design {

// Shared by the role groups, items, card groups, card styles and weapons. The shorthand names the
// only field, so it covers the whole row; a second field would end that.
void Named::Describe(engine::Type<Named>& type) { type.Field("name", &Named::name).Shorthand("name"); }

// Serves both _itemDefaults and _cardDefaults, but their limits differ: a count left at 0 passes
// for an item and is refused for a card.
void Default::Describe(engine::Type<Default>& type) {
  type.Field("name", &Default::name).Field("count", &Default::count);
}

// The stageNames must be rows of _stages, and a level without any is refused.
void Level::Describe(engine::Type<Level>& type) {
  type.Field("name", &Level::name).Field("energy", &Level::energy).Field("stageNames", &Level::stageNames);
}

// The name has to be unique only among the rewards of its own stage, and may not be empty or hold
// a comma.
void StageReward::Describe(engine::Type<StageReward>& type) {
  type.Field("name", &StageReward::name)
      .Field("condition", &StageReward::condition)
      .Field("conditionValue", &StageReward::conditionValue)
      .Field("values", &StageReward::values);
}

// The struct adds no data: these members are inherited from SpawnerAttribute::Scale, so a change
// to them there must be followed here.
void SpawnerScale::Describe(engine::Type<SpawnerScale>& type) {
  type.Field("speedScale", &SpawnerScale::speedScale)
      .Field("damageScale", &SpawnerScale::damageScale)
      .Field("hp", &SpawnerScale::hp)
      .Field("level", &SpawnerScale::level)
      .Field("exp", &SpawnerScale::exp)
      .Field("gold", &SpawnerScale::gold);
}

// A name made of digits only is refused, because it would clash with the saved key of a stage id.
// The nested spawnerAttribute and indirectRewards have descriptions of their own above.
void Stage::Describe(engine::Type<Stage>& type) {
  type.Field("name", &Stage::name)
      .Field("flag", &Stage::flag)
      .Field("energy", &Stage::energy)
      .Field("spawnerAttribute", &Stage::spawnerAttribute)
      .Field("directRewards", &Stage::directRewards)
      .Field("indirectRewards", &Stage::indirectRewards);
}

// Used for _energy and for _tip_v0. The described name uintTime is spelled like the member. A max
// of 30 with a uintTime of 600 takes 30 * 600 = 18000 seconds to fill from empty.
void Refill::Describe(engine::Type<Refill>& type) {
  type.Field("max", &Refill::max).Field("uintTime", &Refill::uintTime);
}

void Energies::Describe(engine::Type<Energies>& type) {
  type.Field("energyPerTime", &Energies::energyPerTime)
      .Field("diamondPerTime", &Energies::diamondPerTime)
      .Field("buyTimesByDiamond", &Energies::buyTimesByDiamond)
      .Field("buyTimesByAd", &Energies::buyTimesByAd);
}

// The names are what the day, week and sign-in lists refer to.
void Active::Describe(engine::Type<Active>& type) {
  type.Field("name", &Active::name).Field("exp", &Active::exp).Field("rewards", &Active::rewards);
}

// A quest listed in _achievementQuestNames may not have a name that starts with "Day" or "Week";
// other quests are free to.
void Quest::Describe(engine::Type<Quest>& type) {
  type.Field("name", &Quest::name)
      .Field("type", &Quest::type)
      .Field("capacity", &Quest::capacity)
      .Field("rewards", &Quest::rewards);
}

// The two lists point into different tables, activeNames into _actives and questNames into
// _quests. Either may be empty.
void Actives::Describe(engine::Type<Actives>& type) {
  type.Field("activeNames", &Actives::activeNames).Field("questNames", &Actives::questNames);
}

void Product::Describe(engine::Type<Product>& type) {
  type.Field("name", &Product::name)
      .Field("productType", &Product::productType)
      .Field("currencyType", &Product::currencyType)
      .Field("price", &Product::price)
      .Field("chance", &Product::chance)
      .Field("rewards", &Product::rewards);
}

// The name is referred to from two sides: by the poolName of an option and by rewards of the type
// PurchasePoolKey.
void PurchasePool::Describe(engine::Type<PurchasePool>& type) {
  type.Field("name", &PurchasePool::name).Field("diamond", &PurchasePool::diamond).Field("gold", &PurchasePool::gold);
}

// The name is that of a card and not of the option, so it can recur in other pools. Of the three
// min and max pairs, the counts are the one that Check holds to order.
void PurchasePoolOption::Describe(engine::Type<PurchasePoolOption>& type) {
  type.Field("name", &PurchasePoolOption::name)
      .Field("poolName", &PurchasePoolOption::poolName)
      .Field("chance", &PurchasePoolOption::chance)
      .Field("minTimes", &PurchasePoolOption::minTimes)
      .Field("maxTimes", &PurchasePoolOption::maxTimes)
      .Field("minLevel", &PurchasePoolOption::minLevel)
      .Field("maxLevel", &PurchasePoolOption::maxLevel)
      .Field("minCount", &PurchasePoolOption::minCount)
      .Field("maxCount", &PurchasePoolOption::maxCount);
}

// Without a name these rows cannot go into a Table, which reads row.name; Check walks the plain
// vector, and its message can name only the table.
void PurchaseItem::Describe(engine::Type<PurchaseItem>& type) {
  type.Field("type", &PurchaseItem::type)
      .Field("level", &PurchaseItem::level)
      .Field("capacity", &PurchaseItem::capacity)
      .Field("exp", &PurchaseItem::exp)
      .Field("rewards", &PurchaseItem::rewards);
}

// Unlike a PurchaseItem this has a name, which may not start with "Seconds" or "Times", as those
// words continue other saved keys.
void PurchaseToken::Describe(engine::Type<PurchaseToken>& type) {
  type.Field("name", &PurchaseToken::name)
      .Field("type", &PurchaseToken::type)
      .Field("level", &PurchaseToken::level)
      .Field("exp", &PurchaseToken::exp)
      .Field("rewards", &PurchaseToken::rewards);
}

// The type decides in which table the name is looked up. A row that leaves both maxUnits and
// unitTime at 0 is refused as unbounded, so at least one of them has to be given.
void Tip::Reward::Describe(engine::Type<Reward>& type) {
  type.Field("name", &Reward::name)
      .Field("type", &Reward::type)
      .Field("minCount", &Reward::minCount)
      .Field("maxCount", &Reward::maxCount)
      .Field("minLevel", &Reward::minLevel)
      .Field("maxLevel", &Reward::maxLevel)
      .Field("maxUnits", &Reward::maxUnits)
      .Field("unitTime", &Reward::unitTime)
      .Field("chance", &Reward::chance);
}

// Changing maxTime also moves the limit for rewards without a usable maxUnits: at 28800 their
// unitTime must be above 0.0288, at 86400 above 0.0864. Raising it can therefore make existing
// rewards fail the check.
void Tip::Describe(engine::Type<Tip>& type) {
  type.Field("timesPerDayFromAd", &Tip::timesPerDayFromAd)
      .Field("timesPerDayFromEnergy", &Tip::timesPerDayFromEnergy)
      .Field("energiesPerTime", &Tip::energiesPerTime)
      .Field("sweepCardMultiplier", &Tip::sweepCardMultiplier)
      .Field("intervalPerTime", &Tip::intervalPerTime)
      .Field("maxTime", &Tip::maxTime)
      .Field("rewards", &Tip::rewards);
}

// A card is refused when the group name found for its skill is empty, so skills used by cards need
// a row here with a group.
void Skill::Describe(engine::Type<Skill>& type) { type.Field("name", &Skill::name).Field("group", &Skill::group); }

// Default roles, talents with a roleName and rewards of the type Role all refer to this name.
void Role::Describe(engine::Type<Role>& type) {
  type.Field("name", &Role::name)
      .Field("instanceName", &Role::instanceName)
      .Asks("prefab")
      .Field("skillNames", &Role::skillNames);
}

// Leaving out roleName keeps it empty, which makes the talent count for all roles.
void Talent::Describe(engine::Type<Talent>& type) {
  type.Field("name", &Talent::name)
      .Field("roleName", &Talent::roleName)
      .Field("gold", &Talent::gold)
      .Field("skillGroupDamage", &Talent::skillGroupDamage)
      .Field("attribute", &Talent::attribute);
}

// The styleName is the link to the slots and levels, which name rows of _accessoryStyles too.
void Accessory::Describe(engine::Type<Accessory>& type) {
  type.Field("name", &Accessory::name)
      .Field("styleName", &Accessory::styleName)
      .Field("skillName", &Accessory::skillName)
      .Field("spawnerLayerMask", &Accessory::spawnerLayerMask)
      .Field("attributeValue", &Accessory::attributeValue)
      .Field("property", &Accessory::property);
}

// The stage may be 0, which stands for the accessory's own values, but not negative.
void AccessoryDefault::Describe(engine::Type<AccessoryDefault>& type) {
  type.Field("name", &AccessoryDefault::name).Field("stage", &AccessoryDefault::stage);
}

void AccessorySlot::Describe(engine::Type<AccessorySlot>& type) {
  type.Field("name", &AccessorySlot::name).Field("styleName", &AccessorySlot::styleName);
}

void AccessoryStyle::Describe(engine::Type<AccessoryStyle>& type) {
  type.Field("name", &AccessoryStyle::name).Field("attributeType", &AccessoryStyle::attributeType);
}

// Row order carries meaning: step n of a Ladder is the nth row of its style. If the rows belong to
// styles A, B and A, the third row is step 2 of A, so moving rows changes what a step costs and
// gives.
void AccessoryLevel::Describe(engine::Type<AccessoryLevel>& type) {
  type.Field("name", &AccessoryLevel::name)
      .Field("styleName", &AccessoryLevel::styleName)
      .Field("itemName", &AccessoryLevel::itemName)
      .Field("itemCount", &AccessoryLevel::itemCount)
      .Field("attributeValue", &AccessoryLevel::attributeValue)
      .Field("skillDamage", &AccessoryLevel::skillDamage);
}

// Ordered like the levels, but the steps are counted per accessoryName.
void AccessoryStage::Describe(engine::Type<AccessoryStage>& type) {
  type.Field("name", &AccessoryStage::name)
      .Field("accessoryName", &AccessoryStage::accessoryName)
      .Field("count", &AccessoryStage::count)
      .Field("property", &AccessoryStage::property);
}

// The styleName ties the card to the steps in _cardLevels that name the same style.
void Card::Describe(engine::Type<Card>& type) {
  type.Field("name", &Card::name)
      .Field("styleName", &Card::styleName)
      .Field("skillName", &Card::skillName)
      .Field("skillGroupDamage", &Card::skillGroupDamage);
}

// The position among the rows of the same style is the step, so a new top step belongs after the
// existing ones.
void CardLevel::Describe(engine::Type<CardLevel>& type) {
  type.Field("name", &CardLevel::name)
      .Field("styleName", &CardLevel::styleName)
      .Field("count", &CardLevel::count)
      .Field("gold", &CardLevel::gold)
      .Field("skillGroupDamage", &CardLevel::skillGroupDamage);
}

// The names, with their underscore, are also the ones that Check puts into its messages, so the
// two have to be kept alike. The energy, energy shop, day, week and two tip entries are single
// objects; the rest are lists. In a Table the id of a row is its index plus one, so the row at
// index 4 has the id 5, and a row inserted before it shifts that to 6; adding at the end leaves
// existing ids alone.
void Tables::Describe(engine::Type<Tables>& type) {
  type.Field("_levels", &Tables::_levels)
      .Field("_stages", &Tables::_stages)
      .Field("_rewardPools", &Tables::_rewardPools)
      .Field("_energy", &Tables::_energy)
      .Field("_energies", &Tables::_energies)
      .Field("_actives", &Tables::_actives)
      .Field("_quests", &Tables::_quests)
      .Field("_activesForDay", &Tables::_activesForDay)
      .Field("_activesForWeek", &Tables::_activesForWeek)
      .Field("_signInActiveNames", &Tables::_signInActiveNames)
      .Field("_achievementQuestNames", &Tables::_achievementQuestNames)
      .Field("_products", &Tables::_products)
      .Field("_purchasePools", &Tables::_purchasePools)
      .Field("_purchasePoolOptions", &Tables::_purchasePoolOptions)
      .Field("_purchaseItems", &Tables::_purchaseItems)
      .Field("_purchaseTokens", &Tables::_purchaseTokens)
      .Field("_tip", &Tables::_tip)
      .Field("_tip_v0", &Tables::_tip_v0)
      .Field("_skills", &Tables::_skills)
      .Field("_roles", &Tables::_roles)
      .Field("_roleGroups", &Tables::_roleGroups)
      .Field("_roleDefaults", &Tables::_roleDefaults)
      .Field("_items", &Tables::_items)
      .Field("_itemDefaults", &Tables::_itemDefaults)
      .Field("_talents", &Tables::_talents)
      .Field("_accessories", &Tables::_accessories)
      .Field("_accessoryDefaults", &Tables::_accessoryDefaults)
      .Field("_accessorySlots", &Tables::_accessorySlots)
      .Field("_accessoryStyles", &Tables::_accessoryStyles)
      .Field("_accessoryLevels", &Tables::_accessoryLevels)
      .Field("_accessoryStages", &Tables::_accessoryStages)
      .Field("_cards", &Tables::_cards)
      .Field("_cardDefaults", &Tables::_cardDefaults)
      .Field("_cardGroups", &Tables::_cardGroups)
      .Field("_cardStyles", &Tables::_cardStyles)
      .Field("_cardLevels", &Tables::_cardLevels)
      .Field("_weapons", &Tables::_weapons);
}

}  // namespace Kestrova::design
