/*
 * Turns a role's data into the look of its tile, mostly by raising one event out of a pair, so the
 * visible change belongs to whatever listens to those events. Show runs the setters in one pass
 * and activates the tile last, and a caller can also use a setter alone to change one aspect. The
 * two click actions are installed apart from Show, so filling the tile again leaves them in place.
 */
#include "screens/collection/roles/Mini_URoleRoleStyle.h"

#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/roles/RoleHelpers.h"

namespace Kestrova {
using roles::Raise;
using roles::ReplaceClick;

void Mini_URoleRoleStyle::Describe(engine::Type<Mini_URoleRoleStyle>& type) {
  // The registered names are separate strings, without the trailing underscore of the widget
  // members, so renaming a member does not rename its entry.
  type.Field("img_icon", &Mini_URoleRoleStyle::img_icon_)
      .Field("entryIcon", &Mini_URoleRoleStyle::entryIcon_)
      .Field("btn_self", &Mini_URoleRoleStyle::btn_self_)
      .Field("btn_change", &Mini_URoleRoleStyle::btn_change_)
      .Field("go_rarity", &Mini_URoleRoleStyle::go_rarity_)
      .Field("CanShowUnLock", &Mini_URoleRoleStyle::CanShowUnLock)
      .Field("CanShowLock", &Mini_URoleRoleStyle::CanShowLock)
      .Field("CanShowEquipEffect", &Mini_URoleRoleStyle::CanShowEquipEffect)
      .Field("CanNotShowEquipEffect", &Mini_URoleRoleStyle::CanNotShowEquipEffect)
      .Field("CanShowSelectEffect_Equip", &Mini_URoleRoleStyle::CanShowSelectEffect_Equip)
      .Field("CanShowSelectEffect_NotEquip", &Mini_URoleRoleStyle::CanShowSelectEffect_NotEquip)
      .Field("CanShowSelectEffect_Lock", &Mini_URoleRoleStyle::CanShowSelectEffect_Lock)
      .Field("CanNotShowSelectEffect", &Mini_URoleRoleStyle::CanNotShowSelectEffect)
      .Field("CanShowRedPoint_New", &Mini_URoleRoleStyle::CanShowRedPoint_New)
      .Field("CanNotShowRedPoint_New", &Mini_URoleRoleStyle::CanNotShowRedPoint_New)
      .Method("SetEquipEffect", &Mini_URoleRoleStyle::SetEquipEffect)
      .Method("SetRedPoint_New", &Mini_URoleRoleStyle::SetRedPoint_New)
      .Method("SetUnLockEffect", &Mini_URoleRoleStyle::SetUnLockEffect)
      .Method("SetActive", &Mini_URoleRoleStyle::SetActive);
}

void Mini_URoleRoleStyle::Show(const Data& data) {
  SkillKeyStyle::ShowAll(entryIcon_, data.entrySprite);
  if (img_icon_) img_icon_->set_sprite(data.sprite);
  SkillStyle::SetActive(go_rarity_, data.rarity);
  SetEquipEffect(data.isEquip);
  // isEquip serves as both select and equip: a tile not held in the group raises
  // CanNotShowSelectEffect, a held and owned one CanShowSelectEffect_Equip.
  SetSelectEffect(data.isEquip, data.isEquip, data.isUnLock);
  SetRedPoint_New(data.isNew);
  SetUnLockEffect(data.isUnLock);
  SetActive(true);
}

void Mini_URoleRoleStyle::SetEquipEffect(bool value) { Raise(value, CanShowEquipEffect, CanNotShowEquipEffect); }

void Mini_URoleRoleStyle::SetRedPoint_New(bool value) { Raise(value, CanShowRedPoint_New, CanNotShowRedPoint_New); }

void Mini_URoleRoleStyle::SetUnLockEffect(bool value) { Raise(value, CanShowUnLock, CanShowLock); }

void Mini_URoleRoleStyle::SetSelectEffect(bool select, bool equip, bool unlocked) {
  // Select is tested before the lock, and the lock before equip: (true, true, false) raises only
  // CanShowSelectEffect_Lock, and (false, true, true) only CanNotShowSelectEffect.
  if (!select) return CanNotShowSelectEffect.Invoke();
  if (!unlocked) return CanShowSelectEffect_Lock.Invoke();
  Raise(equip, CanShowSelectEffect_Equip, CanShowSelectEffect_NotEquip);
}

void Mini_URoleRoleStyle::SetActive(bool value) {
  if (object().activeSelf() != value) object().SetActive(value);
}

void Mini_URoleRoleStyle::SetEvent_Self(std::function<void()> action) {
  ReplaceClick(btn_self_, this, [this, action = std::move(action)] {
    if (action) action();
    // Comes after the action and also without one, so a red point that the action raises on this
    // tile is cleared again.
    CanNotShowRedPoint_New.Invoke();
  });
}

void Mini_URoleRoleStyle::SetEvent_Change(std::function<void()> action) {
  ReplaceClick(btn_change_, this, [action = std::move(action)] {
    // Calling an empty std::function throws, so the click checks it first.
    if (action) action();
  });
}

}  // namespace Kestrova
