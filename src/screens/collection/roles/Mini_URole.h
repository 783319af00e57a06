#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/roles/Mini_URole_TipDetail.h"
#include "screens/collection/roles/RoleNeighbours.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Kestrova {

class Mini_URoleItemStyle;
class Mini_URoleItemStyle_Item;
class Mini_URoleRoleStyle;
class Mini_URoleSmithy;
class Mini_URole_TipRoleDetail;
class Mini_URole_TipUpGrade;

/// The role screen: one loadout group at a time, with its role, its six accessory slots, the accessories and items
/// the player owns, and the role list panel. It keeps no player data: it reads the role cache and changes it through
/// the cache's commands.
class Mini_URole final : public engine::Behaviour, public ICardRoleTips, public IRoleGuides {
 public:
  /// The six slots. The member names are the player's slot names, by which the screen finds each slot.
  enum class RoleAccessoryType { 头饰槽, 腰带槽, 鞋子槽, 背包槽, 超级武器槽1, 超级武器槽2 };

  /// One slot of the screen.
  struct SAccessory {
    static void Describe(engine::Type<SAccessory>& type);

    /// The player's slot id, filled when the screen shows; 0 when the player has no such slot.
    std::uint32_t slotId = 0;
    /// The slot's upgrade material.
    std::string itemName;
    RoleAccessoryType type = RoleAccessoryType::头饰槽;
    engine::Handle<Mini_URoleItemStyle> style;
  };

  /// The widgets of the role list panel.
  struct SRole {
    static void Describe(engine::Type<SRole>& type);

    /// The role tile template, cloned under `ts_roleGroup_`.
    engine::Handle<Mini_URoleRoleStyle> style_;
    engine::Handle<engine::SceneObject> ts_roleGroup_;
    engine::Handle<engine::ui::Text> name_;
    engine::Handle<engine::ui::Button> btn_role_;
    /// The shown role's first skill.
    engine::Handle<engine::ui::Image> img_skillIcon_;
    engine::Handle<engine::ui::Text> txt_skillDetail_;
  };

  static void Describe(engine::Type<Mini_URole>& type);

  /// Fills in the slot ids and the group buttons, and clicks the cache's current group.
  void Show();
  void ShowRole(std::uint32_t groupId);
  /// Switches on that role's model, creating it the first time.
  void ShowRoleGameObject(const std::string& roleName);
  void ShowRoleAccessory(std::uint32_t groupId);
  void ShowAccessory(std::uint32_t groupId);
  void ShowItem();
  /// Starts the group's sort at mode 0 and makes the sort button step through the modes.
  void Sort(std::uint32_t groupId);
  void SetSortEffect(int index);
  void SetBtnGroupEffect(int index);

  /// The role list panel for a group, showing the named role or, without one, the group's.
  void ShowRole_Panel(std::uint32_t groupId, std::optional<std::string> roleName = std::nullopt);

  /// The red points and the unlock-role tutorial pointer, which the role cache drives.
  void SetGuide_UnLockRole(bool isOn) override;
  void SetGuide_GetNew(bool isOn) override;
  void SetGuide_UpGrade(bool isOn) override;
  /// Also passes the flag to the smithy's own red point.
  void SetGuide_UpStage(bool isOn) override;

  /// Read-only tips for other screens; the smithy previews an accessory at its next stage through the second form.
  void ShowRoleDetailTip(const std::string& name) override;
  void ShowAccessoryDetailTip(const std::string& name) override;
  void ShowAccessoryDetailTip(const std::string& name, int stage);

  SRole role_;
  std::vector<SAccessory> accessory;
  /// Button i is group i + 1.
  std::vector<engine::Handle<engine::ui::Button>> btn_group_;
  std::vector<engine::Handle<engine::SceneObject>> go_btnGroupEffect_;
  /// Attack, defence and hp.
  std::vector<engine::Handle<engine::ui::Text>> txt_effectValue_;
  engine::Handle<engine::ui::Button> btn_icon_;
  /// The parent of the role models.
  engine::Handle<engine::SceneObject> ts_roleGroup_;
  engine::Handle<Mini_URoleItemStyle> style_;
  engine::Handle<engine::SceneObject> ts_accessoryGroup_;
  engine::Handle<Mini_URoleItemStyle_Item> itemStyle_;
  engine::Handle<engine::SceneObject> ts_itemGroup_;
  engine::Handle<engine::ui::Button> btn_sort_;
  /// One per sort mode.
  std::vector<engine::Handle<engine::SceneObject>> go_sortEffect_;
  engine::Handle<engine::ui::Button> btn_equipment_, btn_smithy_;
  engine::Handle<Mini_URoleSmithy> smithy_;
  engine::Handle<Mini_URole_TipDetail> tip_accessoryDetail_;
  engine::Handle<Mini_URole_TipUpGrade> tip_upgrade_;
  engine::Handle<Mini_URole_TipRoleDetail> tip_roleDetail_;

  engine::Event<> MainPanel_FirstUnLockRole, MainPanel_UnFirstUnLockRole;
  engine::Event<> MainPanel_CanShowRedPoint_NewGet, MainPanel_CanNotShowRedPoint_NewGet;
  engine::Event<> MainPanel_CanShowRedPoint_UpGrade, MainPanel_CanNotShowRedPoint_UpGrade;
  engine::Event<> MainPanel_CanShowRedPoint_UpStage, MainPanel_CanNotShowRedPoint_UpStage;
  engine::Event<> CanShowTip_Item, CanNotShowTip_Item;
  engine::Event<> CanShowTip_Accessory, CanNotShowTip_Accessory;
  engine::Event<> CanShowSetRoleSuccess, CanShowSetRoleFail;

 private:
  void OnEnable() override;
  void OnDisable() override;

  Mini_RoleManager* Roles();
  void ClickGroup(int index);
  /// The four refreshes after a command.
  void Refresh(std::uint32_t groupId);
  void OpenSlotTip(const Mini_RoleManager::SAccessory& record, std::uint32_t groupId);
  void OpenInventoryTip(const Mini_RoleManager::SAccessory& record, std::uint32_t groupId);
  void UpGradeAnswer(bool isDone, const Mini_RoleManager::SAccessory& record, std::uint32_t groupId);
  void ShowUpGradeResult(const Mini_RoleManager::SAccessory& record);
  /// Opens the role detail tip for a role from the screen or the panel; the screen's button also begins a page.
  void OpenRoleDetail(const Mini_RoleManager::SRole& record, bool isScreen);
  void SelectRole(int index, std::vector<Mini_RoleManager::SRole> list);
  void ChangeRole(std::uint32_t groupId, const Mini_RoleManager::SRole& entry);
  Mini_URoleItemStyle* SlotCell(std::uint32_t slotId) const;

  engine::Handle<Mini_RoleManager> roleManager_;
  std::vector<engine::Handle<Mini_URoleItemStyle>> pool_accessory_;
  std::vector<engine::Handle<Mini_URoleItemStyle_Item>> pool_item_;
  std::vector<engine::Handle<Mini_URoleRoleStyle>> pool_role_;
  std::vector<engine::Handle<engine::SceneObject>> rolePool_;
};

}  // namespace Kestrova
