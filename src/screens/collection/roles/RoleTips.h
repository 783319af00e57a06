#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/Sprite.h"
#include "playerdata/records/UserAccessory.h"
#include "playerdata/records/UserRole.h"

namespace Kestrova {

// What the role screen asks of the accessory tips and the smithy. Each of those implements its interface as a
// behaviour on the object that the role screen's scene field names, and the screen finds it there, so that neither
// needs the other's headers. An object without the interface is skipped.

/// Tag names and, index for index, how many pieces of the loadout carry each.
using TagEntry = std::pair<std::vector<std::string>, std::vector<int>>;

/// An effect line of the tips (`Mini_URole_TipDetail_DamageStyle`).
class IRoleEffectLine {
 public:
  struct Data {
    std::shared_ptr<engine::Sprite> sprite;
    std::string name, detail;
  };

  /// Fills the line and activates it.
  virtual void Show(const Data& data) = 0;

 protected:
  ~IRoleEffectLine() = default;
};

/// The accessory tip (`Mini_URole_TipDetail`).
class IRoleAccessoryTip {
 public:
  /// Which buttons the tip offers: opened from an equipped slot, from the inventory, or read-only.
  enum class EquipType { Equip, Remove, OnlyData };

  struct Data {
    EquipType isEquip = EquipType::OnlyData;
    std::string name;
    std::shared_ptr<engine::Sprite> sprite;
    /// The slot's shown level (1-based) and the number of slot levels.
    int level = 0, maxLevel = 0;
    std::shared_ptr<engine::Sprite> needItemSprite;
    TagEntry entry;
    int needItemCount = 0, hasItemCount = 0;
    int stage = 0;
    /// The name of the entry at `stage` names the content row.
    std::vector<UserAccessory::Stage> stages;
    UserAttributeType attributeType{};
    float attributeValue = 0;
  };

  /// Fills and opens the tip.
  virtual void Show(const Data& data) = 0;
  /// Each button then runs only the given action.
  virtual void SetEvent_Upgrade(std::function<void()> action) = 0;
  virtual void SetEvent_UpGradeFull(std::function<void()> action) = 0;
  virtual void SetEvent_Equip(std::function<void()> action) = 0;
  /// Raise the tip's upgrade outcome.
  virtual void SetEvent_UpGradeSuccess() = 0;
  virtual void SetEvent_UpGradeFail() = 0;

 protected:
  ~IRoleAccessoryTip() = default;
};

/// The upgrade result tip (`Mini_URole_TipUpGrade`).
class IRoleUpGradeTip {
 public:
  struct Data {
    std::shared_ptr<engine::Sprite> sprite;
    std::string name;
    /// The accessory's stage.
    int rarity = 0;
    std::vector<IRoleEffectLine::Data> styleData;
    std::vector<std::shared_ptr<engine::Sprite>> entrySprite;
  };

  /// Fills and opens the tip.
  virtual void Show(const Data& data) = 0;

 protected:
  ~IRoleUpGradeTip() = default;
};

/// The smithy panel (`Mini_URole_Smithy`).
class IRoleSmithy {
 public:
  /// Leaving the panel then runs only this action.
  virtual void SetEvent_OnExit(std::function<void()> action) = 0;
  /// The smithy's own up-stage red point.
  virtual void SetGuide_UpStage(bool isOn) = 0;

 protected:
  ~IRoleSmithy() = default;
};

/// The role screen's accessory tip at a chosen stage (registered as "Mini_URole"), for the smithy's preview of an
/// accessory's next stage.
class IRoleStageTip {
 public:
  virtual void ShowAccessoryDetailTip(const std::string& name, int stage) = 0;

 protected:
  ~IRoleStageTip() = default;
};

}  // namespace Kestrova
