/*
 * Keeps one cell's lock, choice and new-tag pictures in step with what the manager reports. The
 * manager calls SetChooseDataItem first, because SetIsLock looks up the seen record by the name
 * stored there, and settles the lock before SetChoose, which picks the backgrounds by it. A tap
 * goes the other way: ChooseApply hands the cell's index to the manager, which calls SetChoose
 * back.
 */
#include "screens/economy/weapons/MiniUISupWeapChooseItem.h"

#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/economy/weapons/MiniUISupWeapManager.h"

namespace Kestrova {
namespace {

void Show(const engine::Handle<engine::SceneObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

bool IsShown(const engine::Handle<engine::SceneObject>& object) { return object && object->activeSelf(); }

}  // namespace

void MiniUISupWeapChooseItem::Describe(engine::Type<MiniUISupWeapChooseItem>& type) {
  type.Field("manager", &MiniUISupWeapChooseItem::manager)
      .Field("normalBg", &MiniUISupWeapChooseItem::normalBg)
      .Field("selectBg", &MiniUISupWeapChooseItem::selectBg)
      .Field("icon", &MiniUISupWeapChooseItem::icon)
      .Field("textName", &MiniUISupWeapChooseItem::textName)
      .Field("setectEffect", &MiniUISupWeapChooseItem::setectEffect)
      .Field("LockNorBg", &MiniUISupWeapChooseItem::LockNorBg)
      .Field("lockSelBg", &MiniUISupWeapChooseItem::lockSelBg)
      .Field("lockImage", &MiniUISupWeapChooseItem::lockImage)
      .Field("newTag", &MiniUISupWeapChooseItem::newTag)
      .Method("Select", &MiniUISupWeapChooseItem::Select)
      .Method("ChooseApply", &MiniUISupWeapChooseItem::ChooseApply);
}

void MiniUISupWeapChooseItem::SetChooseDataItem(const MiniUISupWeapData& data, int cellIndex) {
  if (icon) icon->set_sprite(data.weapIcon);
  if (textName) textName->set_text(data.name);
  dataName = data.name;
  index = cellIndex;
  unLockParValue = data.unlockParTip;
  supWeapSkillName = data.weapSkillName;
}

// Unlocking also clears both locked backgrounds, since SetChoose touches those only while the cell
// is locked.
void MiniUISupWeapChooseItem::SetIsLock(bool value) {
  isLock = value;
  if (isLock) {
    Show(lockImage, true);
    Show(newTag, false);
    return;
  }
  Show(lockImage, false);
  Show(LockNorBg, false);
  Show(lockSelBg, false);
  Show(newTag, !engine::Get<engine::Preferences>().HasKey(kSeenKey + dataName));
}

void MiniUISupWeapChooseItem::SetChoose(bool value) {
  if (value == isSelect) {
    SetFalseNewTag();
    return;
  }
  isSelect = value;
  Show(selectBg, value);
  Show(normalBg, !value);
  if (isLock) {
    Show(LockNorBg, !value);
    Show(lockSelBg, value);
  } else if (value) {
    SetFalseNewTag();
  }
}

void MiniUISupWeapChooseItem::SetFalseNewTag() {
  // The tag itself is the gate: a locked cell, whose tag SetIsLock hid, writes no record, so its
  // weapon still counts as new once unlocked.
  if (!IsShown(newTag)) return;
  // The record goes by the name on the cell, which is the weapon's display name.
  engine::Get<engine::Preferences>().SetInt(kSeenKey + (textName ? textName->text() : dataName), 1);
  // Hidden before the manager is told, because its check scans the cells' tags and would still
  // count this one.
  Show(newTag, false);
  if (manager) manager->CheckNewTagToCloseRedPoint();
}

void MiniUISupWeapChooseItem::Select(bool value) { Show(setectEffect, value); }

void MiniUISupWeapChooseItem::ChooseApply() {
  if (manager) manager->SetChooseItem(index);
}

}  // namespace Kestrova
