#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/render/Sprite.h"
#include "engine/render/VideoClip.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/records/UserLevel.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nerq::UI {
class VideoPlayer;
}

namespace Kestrova {

class MiniUISupWeapChooseItem;
class MiniUIStateRewardManager;

/// One super weapon as the choice screen shows it.
struct MiniUISupWeapData {
  static void Describe(engine::Type<MiniUISupWeapData>& type);

  /// The name the player data reports.
  std::string keyName;
  /// What the player reads; also names the weapon's new-tag record.
  std::string name;
  std::string introduction;
  /// Shown when the weapon is chosen while locked.
  std::string unlockParTip;
  std::string weapSkillName;
  std::shared_ptr<engine::Sprite> weapIcon;
  /// The pictures of the weapon's parts.
  std::vector<std::shared_ptr<engine::Sprite>> activeWeapParIcon;
  std::shared_ptr<engine::VideoClip> veido;
  /// Its cell, which is its place in the list.
  int index = 0;
};

/// A picture of one part of the chosen weapon.
class MiniUISupWeapActiveWeapItem final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUISupWeapActiveWeapItem>& type);

  engine::Handle<engine::ui::Image> icon;
};

/// The screen on which the player chooses the one super weapon taken into levels. The list of weapons is the
/// scene's; the player data says which are owned and which one is selected, and keeps a new selection.
class MiniUISupWeapManager final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUISupWeapManager>& type);

  /// Reads the owned weapons and the selection again.
  void InitAction();
  /// A cell was tapped.
  void SetChooseItem(int index);
  /// Selects the chosen weapon.
  void SelectItem();
  /// Shows the first-weapon hint, and raises `inverTimeAction` once its delay has passed.
  void StartFirstGetUltraWeap();
  /// Shows the stage reward list's red point while any cell has its new tag up.
  void CheckNewTagToCloseRedPoint();

  engine::Handle<MiniUISupWeapChooseItem> spWeapItem;
  engine::Handle<MiniUISupWeapActiveWeapItem> activeWeapParItem;
  /// Made at the first opening when the scene gives none.
  std::vector<engine::Handle<MiniUISupWeapChooseItem>> spWeapItemArray;
  std::vector<engine::Handle<MiniUISupWeapActiveWeapItem>> activeWeapParArray;
  engine::Handle<engine::SceneObject> selectButton;
  /// Not read.
  int targetWeapIndex = 0;
  /// The marker of a chosen weapon that is the selected one.
  engine::Handle<engine::SceneObject> selected;
  engine::Handle<engine::ui::Text> unLockText, activeWeapDesc;
  engine::Handle<Nerq::UI::VideoPlayer> videoPlayer;
  engine::Handle<engine::SceneObject> returnButton;
  /// Seconds.
  float firstActiveWeapInverTime = 0;
  /// The earlier stage reward list, whose super-weapon button and red point this screen drives.
  engine::Handle<MiniUIStateRewardManager> stateRewardManager;
  engine::Handle<engine::SceneObject> firstGetUltraWeapTechObj;
  bool needCreate = false;
  engine::Event<> inverTimeAction;
  std::vector<MiniUISupWeapData> weapData;
  /// Not used by the screen.
  std::vector<std::string> activeWeapName, str;

  /// The cell shown in the description, and the one shown before it.
  int currentChooseIndex = 0, lastChooseIndex = 0;
  /// The selected cell; -1 for none.
  int currentSelectIndex = -1, lastSelectIndex = -1;
  /// Cell index by the name the player data reports.
  std::unordered_map<std::string, int> weapDic;

 private:
  void OnCreate() override;
  void OnEnable() override;

  engine::Task Open();
  void ApplyWeapons(const std::vector<UserWeapon>& owned);
  /// Stores the selection; a refusal returns to the one selected before.
  engine::Task Confirm(std::uint32_t weaponID, int previous);
  void Unselect(int previous);
  /// The selected marker, the select button and the unlock text, for the chosen cell.
  void ShowChosenState(const MiniUISupWeapChooseItem& chosen, bool isLocked);
  engine::Task WaitForHint();
  /// Fills the description; `showParts` also shows the part pictures it fills.
  void ShowWeapon(int index, bool showParts);
  MiniUISupWeapChooseItem* Cell(int index) const;
  void SetRedPoint(bool isShown) const;
};

}  // namespace Kestrova
