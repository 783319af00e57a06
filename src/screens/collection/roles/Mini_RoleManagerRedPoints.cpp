/*
 * Works out whether the selected gear can be upgraded or merged, and passes the resulting red
 * points and page marks on to the guide service and the role screen. The two checks read the
 * manager's cached accessories, slots and items, then end in a setter that looks up its receivers
 * afresh and skips those it does not find.
 */
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/Mini_Guide.h"

namespace Kestrova {

// One affordable step is enough for true, and a single item entry must cover the price alone. With
// ten rows, a slot at level 8 is still priced by row 8, while one at level 9 is skipped.
bool Mini_RoleManager::CheckUpGrade(std::uint32_t groupId) {
  std::vector<SUpgrade> costs;
  for (const std::uint32_t accessoryId : GetGroupData(groupId).accessoryIds) {
    const UserAccessory* accessory = FindAccessory(accessoryId);
    const UserAccessorySlot* slot = accessory ? FirstSlotOfStyle(accessory->styleID) : nullptr;
    const UserAccessoryStyle* style = slot ? FindStyle(slot->styleID) : nullptr;
    // The last entry prices one more step, which the service takes; the red point leaves it out.
    if (!style || slot->level < 0 || std::size_t(slot->level) + 1 >= style->levels.size()) continue;
    const UserAccessoryStyle::Level& level = style->levels[slot->level];
    costs.push_back({accessoryId, level.itemName, level.itemCount});
  }
  const bool canUpGrade = std::ranges::any_of(costs, [&](const SUpgrade& cost) {
    return std::ranges::any_of(
        items_, [&](const UserItem& item) { return item.name == cost.itemName && item.count >= cost.count; });
  });
  SetGuide_CanUpGrade(canUpGrade);
  return canUpGrade;
}

// The tally includes the accessory itself, hence the strict comparison: a count of 2 needs three
// accessories with the same stage name. The tally must be complete before the second loop
// compares.
bool Mini_RoleManager::CheckUpStage() {
  std::map<std::string, int, std::less<>> perStage;
  std::vector<SUpStage> checks;
  for (const UserAccessory& accessory : accessorys_) {
    ++perStage[accessory.stageDesc.name];
    checks.push_back({accessory.id, accessory.stageDesc.name, accessory.stageDesc.count});
  }
  bool canUpStage = false;
  for (SUpStage& check : checks) {
    check.isTrue = check.count > 0 && perStage[check.name] > check.count;
    canUpStage = canUpStage || check.isTrue;
  }
  SetGuide_CanUpStage(canUpStage);
  return canUpStage;
}

// The service hears only the switch-off from here, while the screen hears both states.
void Mini_RoleManager::SetGuide_CanUpGrade(bool isOn) {
  if (Mini_Guide* guide = Registered<Mini_Guide>(); guide && !isOn) guide->SetGuide_CanUpGrade(false);
  if (IRoleGuides* screen = FindNeighbour<IRoleGuides>()) screen->SetGuide_UpGrade(isOn);
}

void Mini_RoleManager::SetGuide_CanUpStage(bool isOn) {
  if (Mini_Guide* guide = Registered<Mini_Guide>(); guide && !isOn) guide->SetGuide_CanUpStage(false);
  if (IRoleGuides* screen = FindNeighbour<IRoleGuides>()) screen->SetGuide_UpStage(isOn);
}

void Mini_RoleManager::SetGuide_GetNew() {
  if (IRoleGuides* screen = FindNeighbour<IRoleGuides>()) screen->SetGuide_GetNew(true);
}

// UnlockFirst outranks Unlock when both are set. With neither flag, the screen is left alone, but
// isCanShowRole still opens GetSlotData.
void Mini_RoleManager::SetGuide_UnlockRole(engine::Flags<IUserData::Roles::Flag> flag) {
  IRoleGuides* screen = FindNeighbour<IRoleGuides>();
  if (flag.Has(IUserData::Roles::Flag::UnlockFirst)) {
    if (screen) screen->SetGuide_UnLockRole(true);
  } else if (flag.Has(IUserData::Roles::Flag::Unlock)) {
    if (screen) screen->SetGuide_UnLockRole(false);
  }
  isCanShowRole = true;
}

void Mini_RoleManager::SetCheckPoint_Show(const std::string& name) { BeginPage(name); }

void Mini_RoleManager::SetCheckPoint_Hide(const std::string& name) { EndPage(name); }

void Mini_RoleManager::SetCheckPoint_Change(const std::string& name) { PageAction(name); }

}  // namespace Kestrova
