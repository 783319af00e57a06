#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "level/hud/SkillStyle.h"

namespace Kestrova {

/// The slot machine of the battle HUD. It shows each spin as three reels, flies a won skill's icon into the hero's
/// skill bar, and keeps the requests that the scene raises until the slot machine's system takes them.
class MiniUISlotsInstance final : public engine::Behaviour {
 public:
  enum class MiniUISlotsParmentType { UpLevel, Gold, Sevent };
  /// What a spin shows.
  enum class MiniUISlotsResultType {
    Sup,
    TwoLevelOneGold,
    TwoLevel,
    OneLevelTwoGold,
    OneLevelOneGold,
    OneLevel,
    ThreeGold,
    TwoGold,
    OneGold,
    ThreeSevent
  };

  struct MiniUISlotsTypeSprite {
    static void Describe(engine::Type<MiniUISlotsTypeSprite>& type);

    MiniUISlotsParmentType type = MiniUISlotsParmentType::UpLevel;
    std::shared_ptr<engine::Sprite> sprite;
  };

  /// The symbols of the first, second and third reels.
  struct MiniUiSlotsResultSort {
    static void Describe(engine::Type<MiniUiSlotsResultSort>& type);

    MiniUISlotsParmentType itemOne = MiniUISlotsParmentType::UpLevel;
    MiniUISlotsParmentType itemTwo = MiniUISlotsParmentType::UpLevel;
    MiniUISlotsParmentType itemThree = MiniUISlotsParmentType::UpLevel;
  };

  /// The arrangements of which a spin with that result shows one.
  struct MiniUiSlotsResults {
    static void Describe(engine::Type<MiniUiSlotsResults>& type);

    MiniUISlotsResultType result = MiniUISlotsResultType::Sup;
    std::vector<MiniUiSlotsResultSort> resultSort;
  };

  static void Describe(engine::Type<MiniUISlotsInstance>& type);
  static engine::Handle<MiniUISlotsInstance>& instance();

  MiniUISlotsInstance();

  /// True queues a spin; false drops the oldest, as the system does once it has taken one.
  void SetSkillActive(bool active);
  void SetFinishLastCha(bool value) { hasFinishLastCha = value; }
  void SetStartFlySkill(bool value) { startFlySkill = value; }
  void SetGoldActive(bool value) { getGold = value; }
  /// Asks for the final form of a skill on that stage.
  void FinalSkillActiveStageName(std::string stageName);

  /// Whether a spin may be taken now: one is queued and the last has finished. It answers true once for each.
  bool GetSkillActive();
  /// Whether the icon of a won upgrade has started its flight.
  bool GetStartFlySkill();
  /// Whether the scene has claimed the shown gold, and the shown result carries gold.
  bool GetStytemGoldActive();

  void SetSystemGoldActive(bool value) { sytsemActiveGetGold = value; }
  void SetFlyLittileFinishType(bool value) { flyLittleIconFinish = value; }
  bool GetFlyLittileFinishType() const { return flyLittleIconFinish; }
  void SetCanChangeLittleIcon(bool value) { canSetLittleIconChange = value; }
  bool CanChangeLittleIcon() const { return canSetLittleIconChange; }
  void SetFinalSkillActive(bool value) { finalSkillAssetActive = value; }
  bool GetFinalSkillActive() const { return finalSkillAssetActive; }
  const std::string& GetFinalSkillActiveStageName() const { return finalStageName; }
  int GetGoldCount() const { return goldCount; }
  float GetDestoryTimeDwon() const { return destoryTimeDown; }
  float GetDestoryTimeleft() const { return destoryTimeLeft; }
  const std::string& GetSkillName() const { return skillName; }

  /// Where the icon flies to; the origin without a target.
  glm::vec3 GetTargetPosition() const;
  void CloseNewLittleIcon();
  /// Puts the slot's own icon back in place of the old one, once the final form's icon has arrived.
  void FlyInRightPosition();

  /// Shows a spin. `target` is where the won skill's icon flies, if anywhere.
  void SetSlotsInstanceData(MiniUISlotsResultType resultType, bool isTrue, std::string name, int gold,
                            engine::SceneObject* target);
  /// Shows a final form flying in over the skill that it replaces, whose slot is `target`.
  void SetNewFinalCardInstanceData(std::string name, std::string originName, engine::SceneObject* target);
  /// Shows a final form beside the skill that it replaces.
  void SetFinalCardInstanceData(std::string name, std::string originName);
  /// Fills `results` with the game's arrangements.
  void Init();

  bool getGold = false;
  int goldCount = 0;
  engine::Handle<ui::Image> firstImage, secondImage, thirdImage;
  std::vector<MiniUISlotsTypeSprite> typeSprites;
  std::vector<MiniUiSlotsResults> results;
  engine::Event<> firstImageActive, firstImageUnActive, secondImageActive, secondImageUnActive, thirdImageActive,
      thirdImageUnActive;
  engine::Event<> OneUpLevel, TwoUpLevel, ThreeUpLevel;
  engine::Event<> OneGetGold, TwoGetGold, ThreeGetGold;
  engine::Event<> ThreeSevent, SlotsFall;
  /// A spin has been taken.
  engine::Event<> upLevelEvent;
  /// Seconds of the flying icon's moves down and then left.
  float destoryTimeDown = 0;
  float destoryTimeLeft = 0;
  int upLevelTypeCount = 0;
  int goldTypeCount = 0;
  int seventTypeCount = 0;
  std::string skillName;
  bool sytsemActiveGetGold = false;
  bool hasFinishLastCha = true;
  bool startFlySkill = false;
  /// Queued spins, oldest first.
  std::deque<bool> levelUpCha;
  /// The won skill, the skill it replaces, and the template of the flying final form.
  engine::Handle<SkillStyle> activeSkillStyle, activeOrginalSkillStyle, newFlyFinalSkillStyle;
  engine::Handle<engine::SceneObject> newLittleIconObj, oldLittleIconObj, targetSkillObj;
  bool upSkillActive = false;
  bool finalSkillAssetActive = false;
  std::string finalStageName;
  bool canSetLittleIconChange = false;
  bool flyLittleIconFinish = false;

 private:
  struct Reel {
    const engine::Handle<ui::Image>& image;
    const engine::Event<>& onActive;
    const engine::Event<>& onUnActive;
    MiniUISlotsParmentType symbol;
  };

  void OnCreate() override;
  void OnDestroy() override;

  /// False, with an error, for a result that has no arrangement.
  bool ShowReels(MiniUISlotsResultType resultType, bool isTrue);
  /// A copy of a card beside it, filled with a skill and shown. Nothing without the card or the skill.
  static void ShowCopy(const engine::Handle<SkillStyle>& card, const std::string& name);
};

/// The icon of a final form, which flies down and then left into the slot of the skill that it replaces.
class MiniUISlotsStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUISlotsStyle>& type);

  float destoryTimeDown = 0;
  float destoryTimeLeft = 0;
  bool startMoeve = false;
  bool startMoveLeft = false;
  /// On the game clock.
  double startTime = 0;
  glm::vec3 startPosition{}, screenPosition{}, screenPositionTwo{};
  engine::Handle<engine::SceneObject> rectTransform;
  /// Under the same parent as the icon, so that it turns the target's position into the icon's space.
  engine::Handle<engine::SceneObject> sameParentStyle;
  bool canChangeLittleIcon = false;

 private:
  void OnEnable() override;
  void OnUpdate() override;
  void MoveDown();
  void MoveLeft();
  /// The share of a move done since `startTime`: 1 once it is over, and at once for a move that takes no time.
  float Progress(float duration) const;
};

/// A part of the HUD that goes for good when it is hidden after being shown.
class MiniUISlotsActive final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniUISlotsActive>& type);

  bool hasActive = false;

 private:
  void OnEnable() override { hasActive = true; }
  void OnDisable() override;
};

}  // namespace Kestrova
