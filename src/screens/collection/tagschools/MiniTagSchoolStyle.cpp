/*
 * Shows a tag's key at a count and remembers the rank it last showed, so that a recount can tell
 * which tags rose. The manager calls SetLevelSkillKeyData with the check on and is called back by
 * the cell on a rise; the detail panel fills its rows with the check off. ShowDetial goes the
 * other way and passes the manager's data for this tag to the panel.
 */
#include "screens/collection/tagschools/MiniTagSchoolStyle.h"

#include "engine/core/Type.h"
#include "engine/ui/Text.h"
#include "level/hud/SkillManager.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/roles/RoleHelpers.h"
#include "screens/collection/tagschools/MiniTagSchoolManager.h"

namespace Kestrova {

void MiniTagSchoolStyle::Describe(engine::Type<MiniTagSchoolStyle>& type) {
  type.Field("levelKeyStyle", &MiniTagSchoolStyle::levelKeyStyle)
      .Field("targetTagName", &MiniTagSchoolStyle::targetTagName)
      .Field("targetColorIndex", &MiniTagSchoolStyle::targetColorIndex)
      .Field("activeTagSchoolObjCreate", &MiniTagSchoolStyle::activeTagSchoolObjCreate)
      .Field("inDetialExplandShow", &MiniTagSchoolStyle::inDetialExplandShow)
      .Field("hasActive", &MiniTagSchoolStyle::hasActive)
      .Method("ShowDetial", &MiniTagSchoolStyle::ShowDetial);
}

MiniTagSchoolManager* MiniTagSchoolStyle::Manager() {
  // While no manager is registered the handle stays empty, and the next call looks again.
  if (!tagManager) tagManager = Registered<MiniTagSchoolManager>();
  return tagManager.get();
}

bool MiniTagSchoolStyle::SetLevelSkillKeyData(const std::string& name, int count, bool check) {
  targetTagName = name;
  const auto asset = SkillManager::TryGetKeyAsset(name);
  if (!asset) return false;
  if (levelKeyStyle) levelKeyStyle->SetAsset(*asset, count, true);
  if (!check) return false;
  const int rank = asset->BinarySearch(count);
  // The new rank is stored even when it fell, so a tag that drops and climbs again counts as a
  // rise: ranks 2, 1, 2 after 0 answer true, false, true.
  const int shown = std::exchange(targetColorIndex, rank);
  if (shown >= rank) return false;
  if (MiniTagSchoolManager* manager = Manager()) manager->SetHasNewTagActiveLevelAsset(*asset, count);
  return true;
}

void MiniTagSchoolStyle::SetDetailExpalnd(const std::string& text, bool reached) {
  if (inDetialExplandShow) inDetialExplandShow->set_text(text);
  if (reached) hasActive.Invoke();
}

void MiniTagSchoolStyle::ShowDetial() {
  MiniTagSchoolManager* manager = Manager();
  if (!manager) return;
  manager->showDetialEvent.Invoke();
  if (MiniTagSchoolDetial* panel = manager->detial.get()) {
    panel->SetDetialData(manager->GetTagSchoolData(targetTagName), manager->GetTargetNameCurrentCount(targetTagName),
                         activeTagSchoolObjCreate);
  }
}

}  // namespace Kestrova
