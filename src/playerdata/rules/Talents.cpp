/*
 * Sells talents for gold and reports them, with ownership kept as a saved flag under each talent's
 * name. A talent without a role name is general and counts for every role. The general and the
 * role talents share one table and one id range, and both are bought through the same bare
 * purchase.
 */
#include "playerdata/rules/Talents.h"

#include "playerdata/rules/Currency.h"
#include "playerdata/rules/QuestCounters.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {
namespace {

bool IsBought(const design::Talent& talent) {
  return saved::TalentFlag(talent.name).value().Has(UserTalent::Flag::Collected);
}

}  // namespace

TalentBonus Talents::CollectRoleAttributes(std::string_view roleName) const {
  TalentBonus bonus;
  for (const design::Talent& talent : catalog_.talents) {
    if ((talent.roleName.empty() || talent.roleName == roleName) && IsBought(talent)) {
      // Group damage adds up to one number, while attributes are listed one per talent, so the
      // same type can occur more than once.
      bonus.skillGroupDamage += talent.skillGroupDamage;
      bonus.attributes.push_back(talent.attribute);
    }
  }
  return bonus;
}

IUserData::Talents Talents::QueryTalents() const {
  const MenuFlags menu = saved::Menu().value();
  // Talents are introduced last, when no other feature waits to be shown.
  const bool isWaitingItsTurn =
      menu.Has(MenuFlag::TalentsUnlockFirst) && (menu & MenuFlag::UnlockFirst) != MenuFlag::TalentsUnlockFirst;
  if (!menu.HasAny(MenuFlag::TalentsUnlock) || isWaitingItsTurn) return {};

  std::vector<UserTalent> talents;
  for (const design::Talent& talent : catalog_.talents) {
    // A role's talent leaves a blank record, so that each entry keeps its position in the table.
    talents.push_back(talent.roleName.empty() ? RecordOf(talent) : UserTalent());
  }
  return {UnlockState<IUserData::Talents::Flag>(menu, MenuFlag::TalentsUnlock), std::move(talents)};
}

bool Talents::CollectTalent(std::uint32_t talentID) const {
  if (!UpgradeRoleTalent(talentID)) return false;
  saved::Menu().Clear(MenuFlag::TalentsUnlockFirst);
  AppendQuest(UserQuest::Type::Talents);
  return true;
}

std::vector<UserTalent> Talents::QueryRoleTalents(std::uint32_t roleID) const {
  const design::Role* role = catalog_.roles.Find(roleID);
  if (!role) return {};
  std::vector<UserTalent> talents;
  for (const design::Talent& talent : catalog_.talents) {
    if (talent.roleName == role->name) talents.push_back(RecordOf(talent));
  }
  return talents;
}

bool Talents::UpgradeRoleTalent(std::uint32_t talentID) const {
  const design::Talent* talent = catalog_.talents.Find(talentID);
  // The order matters: spending is tried last, so an unknown or already bought talent costs
  // nothing.
  if (!talent || IsBought(*talent) || !Currency::Gold().TrySpend(talent->gold)) return false;
  saved::TalentFlag(talent->name).Set(UserTalent::Flag::Collected);
  return true;
}

UserTalent Talents::RecordOf(const design::Talent& talent) const {
  return {.name = talent.name,
          .id = catalog_.talents.IDOf(talent),
          .flag = saved::TalentFlag(talent.name).value(),
          .gold = talent.gold,
          .skillGroupDamage = talent.skillGroupDamage,
          .attribute = talent.attribute};
}

}  // namespace Kestrova
