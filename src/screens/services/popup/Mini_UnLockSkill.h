#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserReward.h"
#include "screens/services/Mini_IconMoveEffectManager.h"

namespace Kestrova {

class IRewardItemCell;

/// One cell of the reward popup: the item's template placed under `group`, and its item style.
class Mini_UnLockSkillStyle final : public engine::Behaviour {
 public:
  struct Data {
    int count = 0;
    int stage = 0;
  };

  static void Describe(engine::Type<Mini_UnLockSkillStyle>& type);

  /// Shows the count (hidden at 0) and lights the stage's marker, and activates the item and the cell.
  void Show(const Data& data);
  /// The item placed in the cell; its style must outlive nothing but that item.
  void SetStyle(engine::SceneObject& item);
  IRewardItemCell* style() const;
  engine::SceneObject* GetGroup() const { return group_.get(); }

 private:
  engine::Handle<engine::SceneObject> group_;
  engine::Handle<engine::SceneObject> item_;
};

/// The popup in which every menu screen shows what it granted. It opens on `GetSkill`, and when the scene's close
/// control deactivates it, the gold, diamonds and energy fly to the lobby's counters, the first-time events of the
/// names shown fire once per device, and the lobby's start steps run.
class Mini_UnLockSkill final : public engine::Behaviour {
 public:
  /// One reward as shown.
  struct Skill {
    std::string name;
    /// The cell template; the popup looks it up by name.
    engine::Handle<engine::SceneObject> prefab;
    int count = 0;
    UserRewardType type = UserRewardType::PurchasePoolKey;
    /// The stage marker lit on the cell.
    int stage = 0;
    /// Carried along for the screens; the popup does not use it.
    std::shared_ptr<engine::Sprite> sprite;
  };

  /// The cell style of some reward types, with the events that say whether a show used it.
  struct StyleData {
    static void Describe(engine::Type<StyleData>& type);
    std::vector<UserRewardType> types;
    engine::Handle<Mini_UnLockSkillStyle> style;
    engine::Event<> OnHasItem, OnUnHasItem;
  };

  /// Fired the first time on this device that a reward of that name is shown.
  struct FirstGetRewardEvent {
    static void Describe(engine::Type<FirstGetRewardEvent>& type);
    std::string name;
    engine::Event<> onEvent;
  };

  /// The prefix of the preference keys that remember first-time events.
  static constexpr char NAME_SPACE[] = "Mini_UnLockSkill";

  static void Describe(engine::Type<Mini_UnLockSkill>& type);

  /// Marks the popup as past its start-up show, then shows the items.
  void Show(const std::vector<Skill>& skills);
  /// Shows the items, leaving the mark alone. Items whose name has no template are left out.
  void GetSkill(std::vector<Skill> skills);
  /// The lobby's rewards of the last run. The lobby has already credited them, so the cells show no count.
  void Show(std::span<const UserRewardData> rewards);
  /// Lets the next close start the role cache again, as the first one did.
  void SetIsShowLevelReward() { isShowLevelReward_ = false; }
  /// True shows the skill caption, false the reward caption.
  void SetSkillActive(bool isSkill);

  /// Raised when the popup closes.
  engine::Event<> OnExit;

 private:
  void OnDisable() override;

  void OnClose(const std::vector<Skill>& kept);
  void FirstGetReward(const std::string& name);
  void Fly(const Skill& merged);
  /// Starts the role cache the first time it runs.
  void LevelReward();
  std::size_t StyleGroupOf(UserRewardType type) const;

  std::vector<StyleData> styles_;
  engine::Handle<engine::SceneObject> go_txt_reward_, go_txt_skill_;
  std::vector<Mini_IconMoveEffectManager::MoveEffectData> iconMoveEffectDatas_;
  std::vector<FirstGetRewardEvent> firetGetRewardEvents_;

  /// One cell per reward name, kept with the style group it was made from.
  std::map<std::string, engine::Handle<Mini_UnLockSkillStyle>, std::less<>> pool_;
  std::set<std::size_t> styleGroupHasItem_;
  /// Every item shown since the last close, in order.
  std::vector<Skill> shown_;
  bool isShowLevelReward_ = false;
};

/// The scene's two popups: the inner one shows the lobby's start-up rewards, the outer one what the screens grant.
class Mini_LockSkill final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Mini_LockSkill>& type);

  /// Shows the screens' grants in the outer popup.
  void Show(const std::vector<Mini_UnLockSkill::Skill>& skills);

 private:
  void OnCreate() override;
  void OnDisable() override;

  engine::Handle<Mini_UnLockSkill> lockSkill_outside_, lockSkill_inside_;
  engine::ListenerToken onAwake_{};
  bool isListening_ = false;
};

}  // namespace Kestrova
