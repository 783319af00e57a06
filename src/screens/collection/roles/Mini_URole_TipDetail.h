#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserRole.h"
#include "screens/collection/roles/Mini_RoleManager.h"

namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace Nerq {
class ScrollRectComponentEx;
}

namespace Nerq::UI {
class VideoPlayer;
}

namespace Kestrova {

/// Tag names and, index for index, how many pieces of the loadout carry each.
using TagEntry = std::pair<std::vector<std::string>, std::vector<int>>;

/// The names and current counts of tags by their index, as the tag schools know them; a tag they do not know has an
/// empty name and a count of 0.
TagEntry TagEntries(const std::vector<int>& tagIndices);

/// One effect line of the accessory tips. A line is unlocked when its text carries the "<style" markup with which
/// the content tables mark what the current level or stage has reached.
class Mini_URole_TipDetail_DamageStyle final : public engine::Behaviour {
 public:
  struct Data {
    std::shared_ptr<engine::Sprite> sprite;
    std::string name, detail;
  };

  static void Describe(engine::Type<Mini_URole_TipDetail_DamageStyle>& type);

  /// Fills the line, raises its lock event and activates it.
  void Show(const Data& data);
  void SetEvent_UnLock() { UnLockStage.Invoke(); }
  void SetEvent_Lock() { LockStage.Invoke(); }

  engine::Handle<engine::ui::Image> img_icon_;
  engine::Handle<engine::ui::Text> txt_name_, txt_detail_;
  engine::Event<> UnLockStage, LockStage;
  bool isHas_ = false;

 private:
  void OnEnable() override;
};

/// The accessory tip: an accessory's picture or film, name, tag tiers, the effect lines of its level, the upgrade
/// material and the buttons to upgrade, upgrade fully and equip or remove. Other screens open it read-only.
class Mini_URole_TipDetail final : public engine::Behaviour {
 public:
  /// The button set: opened from an equipped slot, from the inventory, or read-only from another screen.
  enum class EquipType { Equip, Remove, OnlyData };

  struct Data {
    EquipType isEquip = EquipType::OnlyData;
    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
    /// The slot's shown level (1-based) and its number of levels.
    int level = 0, maxLevel = 0;
    std::shared_ptr<engine::Sprite> needItemSprite;
    /// The tag names and their current counts.
    TagEntry entry;
    int needItemCount = 0, hasItemCount = 0;
    /// What the slot's next level makes of her figure on the page, as "Health 105 → 110"; empty hides the line.
    std::string gain;
    int stage = 0;
    /// The `name` of the entry at `stage` names the content row.
    std::vector<UserAccessory::Stage> stages;
    /// Carried along, not shown.
    UserAttributeType attributeType{};
    float attributeValue = 0;
  };

  /// An event raised when the tip opens with that button set.
  struct SType {
    static void Describe(engine::Type<SType>& type);

    EquipType type = EquipType::Equip;
    engine::Event<> action;
  };

  static void Describe(engine::Type<Mini_URole_TipDetail>& type);

  /// The read-only data of an accessory record of the role cache, at the accessory's stage or at `stage`.
  static Data OnlyData(const Mini_RoleManager::SAccessory& record, std::optional<int> stage = std::nullopt);

  /// Fills and opens the tip.
  void Show(const Data& data);
  /// The upgrade button, the upgrade-full button and the main button then run only the given action; the main
  /// button first runs the unlock-role tutorial's attack step.
  void SetEvent_Upgrade(std::function<void()> action);
  void SetEvent_UpGradeFull(std::function<void()> action);
  void SetEvent_Equip(std::function<void()> action);
  void SetEvent_UpGradeSuccess() { IsUpGradeSuccess.Invoke(); }
  void SetEvent_UpGradeFail() { IsUpGradeFail.Invoke(); }
  /// Scrolls the list back to its first cell.
  void SetScroolReset();
  /// Raises one event: upgradeable, short of material, or at the top level. Missing material wins.
  void SetUpGradeEffect(int level, int maxLevel, int needCount, int hasCount);
  /// Shows the main button with its remove look, or with its equip look.
  void SetEquipEffect(bool isRemoveLook);
  void SetInitState();
  void SetGuide_FirstUnLockRole();
  /// Changes the active state only when it differs.
  void SetActive(bool value);

  engine::Handle<engine::ui::Image> img_icon_;
  engine::Handle<engine::ui::Text> txt_name_;
  /// Tag tier cells.
  std::vector<engine::Handle<engine::SceneObject>> entryIcon_;
  /// Either may be empty.
  engine::Handle<Nerq::UI::VideoPlayer> video_icon_;
  engine::Handle<engine::ui::Image> img_waitVideoIcon_;
  /// May be empty.
  engine::Handle<engine::ui::Text> detail_;
  engine::Handle<Mini_URole_TipDetail_DamageStyle> damageStyle_;
  engine::Handle<engine::ui::Button> btn_upgrade_, btn_gradeFull_, btn_equip_;
  engine::Handle<engine::SceneObject> go_equip_, go_remove_, go_replace_;
  engine::Handle<engine::ui::Image> img_upgradeItemIcon_;
  engine::Handle<engine::ui::Text> txt_needCount_, txt_hasCount_, txt_gain_;
  /// May be empty.
  engine::Handle<Nerq::ScrollRectComponentEx> scrollRectComponentEx_;
  std::vector<SType> CanShow4Type;
  engine::Event<> IsCanUpGrade, IsCanNotUpGrade_MaxLevel, IsCanNotUpGrade_InsufficientItems, IsUpGradeSuccess,
      IsUpGradeFail, FirstUnLockRole, UnFirstUnLockRole, FirstUnLockRole_Attack, UnFirstUnLockRole_Attack,
      ShowSkillDetail, UnShowSkillDetail;

  std::vector<engine::Handle<Mini_URole_TipDetail_DamageStyle>> damagePool_;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void VideoPrepareComplete(Nerq::UI::VideoPlayer* player);
  void ShowRow(const Data& data);
  void RunAttackStep();

  /// The page begun when the tip opened; a refill while open does not rename it.
  std::string page_;
};

/// Shows effect lines on a pool cloned from a template under the template's parent; the lines left over are hidden.
void ShowEffectLines(const std::vector<Mini_URole_TipDetail_DamageStyle::Data>& lines,
                     const engine::Handle<Mini_URole_TipDetail_DamageStyle>& style,
                     std::vector<engine::Handle<Mini_URole_TipDetail_DamageStyle>>& pool);

}  // namespace Kestrova
