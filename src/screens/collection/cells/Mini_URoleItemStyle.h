#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Pointer.h"
#include "framework/Events.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kestrova {

class SkillKeyStyle;

/// Switches every mark off, then on the one for a 1-based slot; a slot of 0 or less, or one without a mark, shows none.
void SetSlotAttribute(const std::vector<engine::Handle<engine::SceneObject>>& marks, int slotId);

/// Whether the menu's unlock-role tutorial runs; without a menu registry or its guide it does not.
bool IsUnLockRoleGuideRunning();

/// The accessory cell of the role screen: its slots and inventory, the reward list tip and the smithy. It shows what
/// it is given through its widgets and bindable events, and keeps nothing else.
class Mini_URoleItemStyle : public engine::Behaviour {
 public:
  struct Data {
    /// Lights the new-item red point.
    bool isNewGet = false;
    /// The upgrade red point.
    bool isShowRedPoint = false;
    bool isShowRedPoint_UpStage = false;
    bool isHideLevel = false;
    /// Shows `count`, where the cell has a count text.
    bool isShowCount = false;
    bool isEquipmentState = false;
    std::string name;
    int count = 0;
    int level = 0;
    /// The one stage object that is on.
    int stage = 0;
    /// The 1-based slot attribute mark; 0 or less shows none.
    int slotId = 0;
    std::shared_ptr<engine::Sprite> sprite;
    /// The tag icons, one per icon slot.
    std::vector<std::shared_ptr<engine::Sprite>> entrySprite;
  };

  static void Describe(engine::Type<Mini_URoleItemStyle>& type);

  /// Fills the cell and activates it.
  void Show(const Data& data);

  void SetGuide_UpGrade(bool value);
  void SetGuide_UpStage(bool value);
  void ShowRedPoint_NewGet(bool value);
  void ShowEquipmentState(bool value);
  void ShowMask(bool value);
  /// Points the unlock-role tutorial at this cell when it runs and the name is one it points at.
  void SetGuide_FirstUnLockRole(const std::string& name);
  void SetAttribute(int value);
  /// Changes the active state only when it differs.
  void SetActive(bool value);
  /// Replays the appearance effect of the activator on the cell's object, if it has one.
  void SetActive_Effect();

  /// Returns the cell to its empty look.
  void SetInitState();
  /// True when the name text is empty, as `SetInitState` leaves it.
  bool GetStateIsEmpty() const;
  /// The click then clears the new-item red point and runs only this action.
  void SetEvent_Self(std::function<void()> action);
  /// Clicks the cell from code.
  void SetEventInvoke_Self();

  engine::Handle<engine::ui::Button> btn_self_;
  engine::Handle<engine::ui::Image> img_icon_;
  /// The tag icon slots.
  std::vector<engine::Handle<SkillKeyStyle>> entryIcon_;
  engine::Handle<engine::ui::Text> txt_name_, txt_level_;
  /// May be empty.
  engine::Handle<engine::ui::Text> txt_count_;
  /// Hold the texts and the picture.
  engine::Handle<engine::SceneObject> go_valueGroup_, go_spriteGroup_;
  /// One per accessory stage.
  std::vector<engine::Handle<engine::SceneObject>> stage_;
  /// One mark per slot.
  std::vector<engine::Handle<engine::SceneObject>> attribute_;
  /// The names that the unlock-role tutorial points at.
  std::vector<std::string> firstUnLockRoleName_;

  engine::Event<> CanShowRedPoint_Upgrade, CanNotShowRedPoint_UpGrade;
  engine::Event<> CanShowRedPoint_UpStage, CanNotShowRedPoint_UpStage;
  engine::Event<> CanShowRedPoint_NewGet, CanNotShowRedPoint_NewGet;
  engine::Event<> CanShowMask, CanNotShowMask;
  engine::Event<> CanShowEquipmentState, CanNotShowEquipmentState;
  engine::Event<> FirstUnLockRole, UnFirstUnLockRole;
};

/// The item cell of the role screen's inventory. It hands its title and detail to a hover tip while the pointer is
/// on it.
class Mini_URoleItemStyle_Item : public engine::Behaviour, public engine::ui::HoverHandler {
 public:
  struct Data {
    std::string name;
    std::string detail;
    /// The 1-based slot attribute mark; 0 or less shows none.
    int slotId = 0;
    int count = 0;
    std::shared_ptr<engine::Sprite> sprite;
  };

  static void Describe(engine::Type<Mini_URoleItemStyle_Item>& type);

  /// Fills the cell and activates it.
  void Show(const Data& data);

  const std::string& title() const { return title_; }
  /// Also raises `onTitle` when `isPresentation` is set.
  void set_title(std::string value);
  const std::string& detail() const { return detail_; }
  /// Also raises `onDetail` when `isPresentation` is set.
  void set_detail(std::string value);

  /// Pushes the stored title and detail.
  void OnShow();
  void OnPointerEnter(const engine::ui::Pointer& pointer) override;
  void OnPointerExit(const engine::ui::Pointer& pointer) override;
  /// Closes the hover tip, once per time the pointer entered.
  void OnPointerExit();

  void SetAttribute(int value);
  /// Changes the active state only when it differs.
  void SetActive(bool value);

  engine::Handle<engine::ui::Image> img_icon_;
  engine::Handle<engine::ui::Text> txt_count_;
  /// One mark per slot.
  std::vector<engine::Handle<engine::SceneObject>> go_attribute_;
  Nerq::UI::StringEvent onTitle, onDetail;
  /// Carries the cell's screen position; may be empty.
  Nerq::UI::PointerEvent onPointerEnter;
  engine::Event<> onPointerExit;
  /// Whether setting the title or detail also pushes it.
  bool isPresentation = true;
  bool isPointerEnter_ = false;

 private:
  void OnDisable() override { OnPointerExit(); }

  std::string title_, detail_;
};

}  // namespace Kestrova
