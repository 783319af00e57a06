/*
 * Runs the choice screen around two separate positions: the chosen cell, which the description,
 * video and buttons follow, and the selected cell, whose weapon the player-data service stores.
 * Open fills and locks the cells, asks for the owned weapons and passes them to ApplyWeapons,
 * which unlocks their cells and sets both positions. Afterwards SetChooseItem moves only the
 * choice, while SelectItem moves the selection to it at once and lets Confirm store it, with
 * Unselect putting the old one back on a refusal. Cells report back when a new tag goes, so that
 * the red point can be worked out again.
 */
#include "screens/economy/weapons/MiniUISupWeapManager.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/StyleUtility.h"
#include "framework/ui/VideoPlayer.h"
#include "playerdata/IUserData.h"
#include "screens/economy/stage/MiniUIStateRewardManager.h"
#include "screens/economy/weapons/MiniUISupWeapChooseItem.h"
#include "screens/services/MenuCalls.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

void Show(const engine::Handle<engine::SceneObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

void ShowText(const engine::Handle<engine::ui::Text>& text, bool isShown) {
  if (text) text->object().SetActive(isShown);
}

}  // namespace

void MiniUISupWeapData::Describe(engine::Type<MiniUISupWeapData>& type) {
  type.Field("keyName", &MiniUISupWeapData::keyName)
      .Field("name", &MiniUISupWeapData::name)
      .Field("introduction", &MiniUISupWeapData::introduction)
      .Field("unlockParTip", &MiniUISupWeapData::unlockParTip)
      .Field("weapSkillName", &MiniUISupWeapData::weapSkillName)
      .Field("weapIcon", &MiniUISupWeapData::weapIcon)
      .Field("activeWeapParIcon", &MiniUISupWeapData::activeWeapParIcon)
      .Field("veido", &MiniUISupWeapData::veido)
      .Field("index", &MiniUISupWeapData::index);
}

void MiniUISupWeapActiveWeapItem::Describe(engine::Type<MiniUISupWeapActiveWeapItem>& type) {
  type.Field("icon", &MiniUISupWeapActiveWeapItem::icon);
}

void MiniUISupWeapManager::Describe(engine::Type<MiniUISupWeapManager>& type) {
  type.Field("spWeapItem", &MiniUISupWeapManager::spWeapItem)
      .Field("activeWeapParItem", &MiniUISupWeapManager::activeWeapParItem)
      .Field("spWeapItemArray", &MiniUISupWeapManager::spWeapItemArray)
      .Field("activeWeapParArray", &MiniUISupWeapManager::activeWeapParArray)
      .Field("selectButton", &MiniUISupWeapManager::selectButton)
      .Field("targetWeapIndex", &MiniUISupWeapManager::targetWeapIndex)
      .Field("selected", &MiniUISupWeapManager::selected)
      .Field("unLockText", &MiniUISupWeapManager::unLockText)
      .Field("activeWeapDesc", &MiniUISupWeapManager::activeWeapDesc)
      .Field("videoPlayer", &MiniUISupWeapManager::videoPlayer)
      .Field("returnButton", &MiniUISupWeapManager::returnButton)
      .Field("firstActiveWeapInverTime", &MiniUISupWeapManager::firstActiveWeapInverTime)
      .Field("stateRewardManager", &MiniUISupWeapManager::stateRewardManager)
      .Field("firstGetUltraWeapTechObj", &MiniUISupWeapManager::firstGetUltraWeapTechObj)
      .Field("needCreate", &MiniUISupWeapManager::needCreate)
      .Field("inverTimeAction", &MiniUISupWeapManager::inverTimeAction)
      .Field("weapData", &MiniUISupWeapManager::weapData)
      .Field("activeWeapName", &MiniUISupWeapManager::activeWeapName)
      .Field("str", &MiniUISupWeapManager::str)
      .Method("InitAction", &MiniUISupWeapManager::InitAction)
      .Method("SelectItem", &MiniUISupWeapManager::SelectItem)
      .Method("StartFirstGetUltraWeap", &MiniUISupWeapManager::StartFirstGetUltraWeap)
      .Method("CheckNewTagToCloseRedPoint", &MiniUISupWeapManager::CheckNewTagToCloseRedPoint);
}

void MiniUISupWeapManager::OnCreate() {
  // The value is the `index` written in the data, while Open fills cells by list position, so the
  // two must agree. When a keyName is repeated, try_emplace keeps the first entry.
  for (std::size_t i = 0; i < weapData.size(); ++i) weapDic.try_emplace(weapData[i].keyName, weapData[i].index);
}

void MiniUISupWeapManager::OnEnable() { StartTask(Open()); }

void MiniUISupWeapManager::InitAction() { StartTask(Open()); }

engine::Task MiniUISupWeapManager::Open() {
  co_await WaitForUserData();

  // Cells are cloned only while the array is empty, so a later opening reuses them, and an array
  // given by the scene keeps its own length.
  if (spWeapItemArray.empty() && spWeapItem) {
    for (std::size_t i = 0; i < weapData.size(); ++i) {
      MiniUISupWeapChooseItem& cell = *Nerq::StyleUtility::Instantiate(spWeapItem);
      cell.object().SetActive(true);
      spWeapItemArray.emplace_back(&cell);
    }
  }
  for (std::size_t i = 0; i < weapData.size(); ++i) {
    if (MiniUISupWeapChooseItem* cell = Cell(static_cast<int>(i))) {
      cell->SetChooseDataItem(weapData[i], static_cast<int>(i));
      // Everything is locked before the query; ApplyWeapons unlocks what the answer contains, so a
      // weapon missing from it ends up locked.
      cell->SetIsLock(true);
    }
  }

  std::vector<UserWeapon> owned;
  // The callback writes into a local of this coroutine, so the query has to be awaited before
  // `owned` is read. If it ends without an answer, the empty list is applied as owning nothing.
  engine::Task query = IUserData::instance()->QueryWeapons(
      *LoginManager::userID(), [&owned](std::vector<UserWeapon> answer) { owned = std::move(answer); });
  co_await std::move(query);
  ApplyWeapons(owned);
}

void MiniUISupWeapManager::ApplyWeapons(const std::vector<UserWeapon>& owned) {
  if (stateRewardManager) stateRewardManager->SetFirstGetWeapPar(owned.empty());
  const engine::Preferences& store = engine::Get<engine::Preferences>();
  int selectedIndex = -1;
  for (const UserWeapon& weapon : owned) {
    // A weapon the scene does not list opens the first cell.
    const auto entry = weapDic.find(weapon.name);
    const int index = entry == weapDic.end() ? 0 : entry->second;
    MiniUISupWeapChooseItem* cell = Cell(index);
    if (!cell) continue;
    cell->SetIsLock(false);
    cell->SetWeapId(weapon.id);
    if (weapon.flag.Has(UserWeapon::Flag::Selected)) {
      cell->SetChoose(true);
      cell->Select(true);
      selectedIndex = index;
    }
    // A cell can exist without an entry in weapData when the scene supplies more cells than
    // weapons, hence the second bound besides the one in Cell.
    if (index < static_cast<int>(weapData.size()) &&
        !store.HasKey(MiniUISupWeapChooseItem::kSeenKey + weapData[index].name))
      SetRedPoint(true);
  }

  currentChooseIndex = lastChooseIndex = currentSelectIndex = lastSelectIndex = selectedIndex;
  ShowText(unLockText, false);
  if (selectedIndex == -1) {
    Show(selected, false);
    Show(selectButton, true);
    // With nothing selected the first cell is only chosen: the choice pair moves to 0 while the
    // selection pair stays at -1.
    currentChooseIndex = lastChooseIndex = 0;
    if (MiniUISupWeapChooseItem* first = Cell(0)) {
      first->SetChoose(true);
      first->Select(false);
    }
  } else {
    Show(selected, true);
    Show(selectButton, false);
  }

  ShowWeapon(currentChooseIndex, true);
  // Cells keep their state between openings, so the others are cleared here of a choice or effect
  // left from the last visit, or from an earlier weapon in the answer that also carried the
  // Selected flag; the last such weapon wins.
  for (int i = 0; i < static_cast<int>(spWeapItemArray.size()); ++i) {
    MiniUISupWeapChooseItem* cell = Cell(i);
    if (!cell || i == currentChooseIndex) continue;
    cell->SetChoose(false);
    cell->Select(false);
  }
}

void MiniUISupWeapManager::SetChooseItem(int index) {
  MiniUISupWeapChooseItem* tapped = Cell(index);
  // Returning on the same index also keeps the step below from unchoosing the cell just chosen.
  // Going from 0 to 2 chooses cell 2, releases cell 0 and leaves the selection indices alone.
  if (index == lastChooseIndex || !tapped) return;
  const bool wasLocked = tapped->GetIsLock();
  tapped->SetChoose(true);
  currentChooseIndex = index;
  if (MiniUISupWeapChooseItem* before = Cell(lastChooseIndex)) before->SetChoose(false);
  lastChooseIndex = index;

  ShowChosenState(*tapped, wasLocked);
  ShowWeapon(index, false);
}

void MiniUISupWeapManager::ShowChosenState(const MiniUISupWeapChooseItem& chosen, bool isLocked) {
  if (isLocked) {
    Show(selected, false);
    Show(selectButton, false);
    if (unLockText) {
      unLockText->set_text(chosen.unLockParValue);
      ShowText(unLockText, true);
    }
  } else {
    // With cell 1 selected, choosing cell 1 shows the marker and choosing cell 2 shows the button
    // instead.
    const bool isSelected = currentChooseIndex == lastSelectIndex && currentSelectIndex != -1;
    Show(selected, isSelected);
    Show(selectButton, !isSelected);
    ShowText(unLockText, false);
  }
}

// The screen changes before the service has answered. The old index is saved first because
// lastSelectIndex is overwritten below: going from 1 to 3 sets both selection indices to 3, and
// only `previous` still holds the 1 that a refusal must restore.
void MiniUISupWeapManager::SelectItem() {
  const int previous = lastSelectIndex;
  if (lastSelectIndex != -1 && lastSelectIndex != currentChooseIndex) {
    if (MiniUISupWeapChooseItem* before = Cell(lastSelectIndex)) before->Select(false);
  }
  currentSelectIndex = currentChooseIndex;
  MiniUISupWeapChooseItem* chosen = Cell(currentChooseIndex);
  if (chosen) chosen->Select(true);
  Show(selected, true);
  Show(selectButton, false);
  ShowText(unLockText, false);
  lastSelectIndex = currentChooseIndex;
  Show(returnButton, false);
  StartTask(Confirm(chosen ? chosen->GetWeapId() : 0, previous));
}

engine::Task MiniUISupWeapManager::Confirm(std::uint32_t weaponID, int previous) {
  // The player may leave only once the selection is stored.
  return CallUserData([this, weaponID, previous](IUserData& service, std::uint32_t user) {
    // The return button comes back on either answer, so a refusal does not hold the player on the
    // screen.
    return service.SelectWeapon(user, weaponID, [this, previous](bool isStored) {
      if (!isStored) Unselect(previous);
      Show(returnButton, true);
    });
  });
}

void MiniUISupWeapManager::Unselect(int previous) {
  // The service keeps the weapon it had: so does the screen, and the chosen cell can be selected again.
  if (MiniUISupWeapChooseItem* refused = Cell(currentSelectIndex); refused && currentSelectIndex != previous)
    refused->Select(false);
  // A previous index of -1 yields no cell here, which leaves the screen with nothing selected, as
  // it was before.
  if (MiniUISupWeapChooseItem* kept = Cell(previous)) kept->Select(true);
  currentSelectIndex = lastSelectIndex = previous;
  // Cells can still be tapped while the answer is pending, so the buttons are redrawn for the cell
  // chosen now, which need not be the refused one.
  if (const MiniUISupWeapChooseItem* chosen = Cell(currentChooseIndex)) ShowChosenState(*chosen, chosen->GetIsLock());
}

void MiniUISupWeapManager::StartFirstGetUltraWeap() { StartTask(WaitForHint()); }

engine::Task MiniUISupWeapManager::WaitForHint() {
  if (needCreate && firstGetUltraWeapTechObj) {
    // A copy is shown and placed last among its siblings; the object it is cloned from stays as it
    // was.
    engine::SceneObject& hint = firstGetUltraWeapTechObj->Clone(firstGetUltraWeapTechObj->parent());
    hint.set_siblingIndex(hint.parent() ? hint.parent()->childCount() - 1 : 0);
    hint.SetActive(true);
  }
  float waited = 0;
  while (true) {
    // The current frame's delta counts before the first test, so a delay of 0 raises the event
    // without waiting a frame. With a delay of 1 and frames of 0.4 the sum runs 0.4, 0.8, 1.2 and
    // ends on the third pass.
    waited += engine::Time::delta();
    if (waited >= firstActiveWeapInverTime) break;
    co_await engine::NextFrame();
  }
  inverTimeAction.Invoke();
}

// Goes by the tags on the cells and not by the preference store, so a tag must already be hidden
// when its cell calls this.
void MiniUISupWeapManager::CheckNewTagToCloseRedPoint() {
  const bool anyNew = std::ranges::any_of(spWeapItemArray, [](const engine::Handle<MiniUISupWeapChooseItem>& cell) {
    return cell && cell->newTag && cell->newTag->activeSelf();
  });
  SetRedPoint(anyNew);
}

void MiniUISupWeapManager::ShowWeapon(int index, bool showParts) {
  // An index outside the list leaves the previous description and video in place.
  if (index < 0 || index >= static_cast<int>(weapData.size())) return;
  const MiniUISupWeapData& weapon = weapData[index];
  if (activeWeapDesc) activeWeapDesc->set_text(weapon.introduction);
  if (videoPlayer) videoPlayer->clip = weapon.veido;
  // Part pictures beyond this weapon's keep what they showed.
  for (std::size_t k = 0; k < weapon.activeWeapParIcon.size(); ++k) {
    // The array grows by one whenever k reaches its end: with 2 pictures and 4 icons, k = 2 and k
    // = 3 add one each. Without a template the remaining icons are not shown.
    if (k == activeWeapParArray.size()) {
      if (!activeWeapParItem) return;
      activeWeapParArray.push_back(Nerq::StyleUtility::Instantiate(activeWeapParItem));
    }
    MiniUISupWeapActiveWeapItem* part = activeWeapParArray[k].get();
    if (!part) continue;
    if (part->icon) part->icon->set_sprite(weapon.activeWeapParIcon[k]);
    if (showParts) part->object().SetActive(true);
  }
}

// Gives null for -1, the mark for no cell, for an index past the end and for an empty handle, so
// callers test the pointer instead of repeating the bounds.
MiniUISupWeapChooseItem* MiniUISupWeapManager::Cell(int index) const {
  if (index < 0 || index >= static_cast<int>(spWeapItemArray.size())) return nullptr;
  return spWeapItemArray[index].get();
}

void MiniUISupWeapManager::SetRedPoint(bool isShown) const {
  if (stateRewardManager && stateRewardManager->ultraWeaponBtnRedPoint)
    stateRewardManager->ultraWeaponBtnRedPoint->SetActive(isShown);
}

}  // namespace Kestrova
