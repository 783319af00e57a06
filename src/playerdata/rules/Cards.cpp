/*
 * Answers queries about skill cards and carries out placing and upgrading them. Levels, spare
 * copies and positions are saved by the names in the design catalog, and the records are put
 * together from both at each query. The first full query also grants the default cards, and a menu
 * flag keeps that from happening again.
 */
#include "playerdata/rules/Cards.h"

#include "playerdata/rules/Currency.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

engine::Flags<IUserData::Cards::Flag> ScreenFlags(MenuFlags menu) {
  using Flag = IUserData::Cards::Flag;
  engine::Flags<Flag> flags = UnlockState<Flag>(menu, MenuFlag::CardsUnlock);
  flags.Set(Flag::CardFirst, menu.Has(MenuFlag::CardUnlockFirst));
  flags.Set(Flag::CardUpgrade, menu.Has(MenuFlag::CardUpgradeFirst));
  flags.Set(Flag::CardReplace, menu.Has(MenuFlag::CardReplaceFirst));
  return flags;
}

}  // namespace

Cards::Cards(const design::Catalog& catalog, const Rewards& rewards)
    : catalog_(catalog), rewards_(rewards), groups_(catalog.cardGroups, saved::SelectedCardGroup()) {}

float Cards::DamageOf(const design::Card& card) const {
  // When the style has no entry for the saved level, the card's own damage applies.
  const design::CardLevel* level = catalog_.CardLevels(card.styleName).At(saved::CardLevel(card.name).value());
  return level ? level->skillGroupDamage : card.skillGroupDamage;
}

IUserData::Cards Cards::QueryCards() const {
  const MenuFlags menu = saved::Menu().value();
  // Must come before the cards are gathered, so that the defaults appear in the very first answer.
  // The menu was read earlier, so the flags in this answer do not show what the grant changes.
  if (!menu.Has(MenuFlag::CardsCreated)) GrantDefaults();

  IUserData::Cards answer{.flag = ScreenFlags(menu),
                          .capacity = saved::CardsCapacity().value(),
                          .selectedGroupID = groups_.selectedID(),
                          .groups = groups_.List()};
  for (const design::Card& card : catalog_.cards) {
    if (saved::OwnsCard(card.name)) answer.cards.push_back(RecordOf(card));
  }
  for (const design::Named& style : catalog_.cardStyles) answer.cardStyles.push_back(RecordOf(style));
  return answer;
}

UserCard Cards::QueryCard(std::uint32_t cardID) const {
  const design::Card* card = catalog_.cards.Find(cardID);
  return card && saved::OwnsCard(card->name) ? RecordOf(*card) : UserCard();
}

bool Cards::SetCard(std::uint32_t cardID, std::uint32_t groupID, int position) const {
  const design::Card* card = catalog_.cards.Find(cardID);
  const design::Named* group = catalog_.cardGroups.Find(groupID);
  if (!card || !group) return false;
  // A position of kNotPlaced takes the card out of the group, since the records skip such entries.
  saved::CardPosition(group->name, card->name).set_value(position);
  saved::Menu().Clear({MenuFlag::CardsUnlockFirst, MenuFlag::CardUnlockFirst, MenuFlag::CardReplaceFirst});
  return true;
}

bool Cards::UpgradeCard(std::uint32_t cardID) const {
  const design::Card* card = catalog_.cards.Find(cardID);
  if (!card || !saved::OwnsCard(card->name)) return false;

  const StoredInt level = saved::CardLevel(card->name);
  const StoredInt spares = saved::SpareCards(card->name);
  const design::CardLevel* price = catalog_.CardLevels(card->styleName).After(level.value());
  // The gold comes last because TrySpend takes it at once. With a price of 3 spares and 100 gold,
  // a player with 2 spares is refused before any gold is touched.
  if (!price || spares.value() < price->count || !Currency::Gold().TrySpend(price->gold)) return false;

  spares.Add(-price->count);
  level.Add(1);
  saved::Menu().Clear(MenuFlag::CardUpgradeFirst);
  AppendQuest(UserQuest::Type::CardToUpgrade);
  return true;
}

void Cards::GrantDefaults() const {
  // Positions follow the order of the table from 0 and are the same in every group: the first
  // default lies at 0, the second at 1.
  for (int position = 0; const design::Default& card : catalog_.tables._cardDefaults) {
    rewards_.ApplyOneReward({card.name, UserRewardType::Card, card.count});
    for (const design::Named& group : catalog_.cardGroups) {
      saved::CardPosition(group.name, card.name).set_value(position);
    }
    ++position;
  }
  saved::Menu().Set(MenuFlag::CardsCreated);
}

UserCard Cards::RecordOf(const design::Card& card) const {
  UserCard record{.name = card.name,
                  .id = catalog_.cards.IDOf(card),
                  .styleID = catalog_.cardStyles.IDOf(card.styleName),
                  .level = saved::CardLevel(card.name).value(),
                  .count = saved::SpareCards(card.name).value(),
                  .skillGroupDamage = card.skillGroupDamage,
                  .skillNames = catalog_.GetSkillGroupSkillNames(card.skillName)};
  std::vector<UserCard::Group> places;
  for (const design::Named& group : catalog_.cardGroups) {
    const int position = saved::CardPosition(group.name, card.name).value();
    if (position != saved::kNotPlaced) places.push_back({catalog_.cardGroups.IDOf(group), position});
  }
  if (!places.empty()) record.groups = std::move(places);
  return record;
}

UserCardStyle Cards::RecordOf(const design::Named& style) const {
  UserCardStyle record{style.name, catalog_.cardStyles.IDOf(style)};
  for (const design::CardLevel& level : catalog_.CardLevels(style.name)) {
    record.levels.push_back({level.name, level.count, level.gold, level.skillGroupDamage});
  }
  // A style without levels becomes a blank record with id 0, which still takes its place in the
  // list of styles.
  return record.levels.empty() ? UserCardStyle() : record;
}

}  // namespace Kestrova
