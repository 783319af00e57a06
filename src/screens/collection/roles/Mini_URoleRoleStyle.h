#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace Kestrova {

class SkillKeyStyle;

/// A role's tile in the role list panel: its picture and tags, whether the player owns it, holds it in the group,
/// has it selected, and has not seen it yet.
class Mini_URoleRoleStyle final : public engine::Behaviour {
 public:
  struct Data {
    bool isUnLock = false;
    bool isEquip = false;
    bool isNew = false;
    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
    /// The one rarity object that is on.
    int rarity = 0;
    /// The tag icons, one per icon slot.
    std::vector<std::shared_ptr<engine::Sprite>> entrySprite;
  };

  static void Describe(engine::Type<Mini_URoleRoleStyle>& type);

  /// Fills the tile and activates it; a role held in the group shows as selected.
  void Show(const Data& data);
  void SetEquipEffect(bool value);
  void SetRedPoint_New(bool value);
  void SetUnLockEffect(bool value);
  /// Raises exactly one selection event: a locked role has its own look, and an unselected tile none.
  void SetSelectEffect(bool select, bool equip, bool unlocked);
  /// Changes the active state only when it differs.
  void SetActive(bool value);
  /// A tap then runs only this action and clears the new red point.
  void SetEvent_Self(std::function<void()> action);
  /// The change button then runs only this action.
  void SetEvent_Change(std::function<void()> action);

  engine::Handle<engine::ui::Image> img_icon_;
  /// The tag icon slots.
  std::vector<engine::Handle<SkillKeyStyle>> entryIcon_;
  engine::Handle<engine::ui::Button> btn_self_, btn_change_;
  /// One per rarity.
  std::vector<engine::Handle<engine::SceneObject>> go_rarity_;

  engine::Event<> CanShowUnLock, CanShowLock;
  engine::Event<> CanShowEquipEffect, CanNotShowEquipEffect;
  engine::Event<> CanShowSelectEffect_Equip, CanShowSelectEffect_NotEquip, CanShowSelectEffect_Lock,
      CanNotShowSelectEffect;
  engine::Event<> CanShowRedPoint_New, CanNotShowRedPoint_New;
};

}  // namespace Kestrova
