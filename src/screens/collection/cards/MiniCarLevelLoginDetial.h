#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "level/hud/SkillStyle.h"
#include "screens/collection/cards/MiniCarLevelLoginData.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace Nerq {
class ScrollRectComponentEx;
}

namespace Nerq::UI {
class MixProgressbar;
class VideoPlayer;
}  // namespace Nerq::UI

namespace Kestrova {

class MiniCarLevelLoginDetial;
class MiniCarLevelLoginManager;
class MiniCarLevelLoginStyle;

/// One property row of the card detail.
class MiniCarLevelDetialPropertyStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniCarLevelDetialPropertyStyle>& type);

  void SetPropertyData(const MiniCarLevelLoginData::CardDetialPropertyData& row, MiniCarLevelLoginDetial* panel);

  engine::Handle<engine::ui::Image> propertyIcon;
  engine::Handle<engine::ui::Text> title, text;
  engine::Handle<MiniCarLevelLoginDetial> detialManager;
  engine::Event<> activeEvent, unActiveEvent;
};

/// A coloured skill image of the card detail, with the skill names of its levels.
class MiniCarLevelStateDetialStyle final : public SkillStyle {
 public:
  static void Describe(engine::Type<MiniCarLevelStateDetialStyle>& type);

  void SetSkillLevelName(std::vector<std::string> names) { skillLevelName = std::move(names); }
  const std::vector<std::string>& GetSkillLevelName() const { return skillLevelName; }

  std::vector<std::string> skillLevelName;
};

/// The card detail panel: the card's picture, skills, tags, film and properties, and in the level-up view what the
/// next level costs, with the level-up, equip and unequip buttons.
class MiniCarLevelLoginDetial final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniCarLevelLoginDetial>& type);

  /// Shows a card; without a tile, or without `isUpLevel`, as the plain view.
  void SetLoginDetialData(MiniCarLevelLoginData record, MiniCarLevelLoginStyle* tile, bool isUpLevel);
  /// The level-up button: levels the card up when its copies and the gold suffice.
  void UpdateLevleCard();
  void DetialEquiteCard();
  void DetialDisEquitCard();
  /// Recounts the fighting value when the shown card is equipped.
  void CheckUpLevelCardIsEquit();
  /// Lists the level skills of a skill image.
  void OpenLevelCardDetial(MiniCarLevelStateDetialStyle* image);
  void CloseAnylizeDetial();
  void CloseUpLevel();
  MiniCarLevelLoginStyle* GetDetialStyle() const { return cardStyle.get(); }
  void VideoPrepareComplete(Nerq::UI::VideoPlayer* player);

  engine::Handle<MiniCarLevelLoginManager> manager;
  engine::Handle<Nerq::UI::VideoPlayer> videoPlayer;
  engine::Handle<engine::ui::Text> detialName;
  engine::Handle<engine::ui::Image> detialImage;
  /// Tag tier cells, one per tag the card may carry.
  std::vector<engine::Handle<engine::SceneObject>> tagSchoolStyle;
  /// One rarity frame per `styleIndex`.
  std::vector<engine::Handle<engine::SceneObject>> bgSprite;
  engine::Handle<MiniCarLevelDetialPropertyStyle> propertyDetialShowStyle;
  std::vector<engine::Handle<MiniCarLevelDetialPropertyStyle>> propertyActiveList, propertyUnActiveList;
  engine::Handle<MiniCarLevelStateDetialStyle> levelDetialShowText;
  std::vector<engine::Handle<MiniCarLevelStateDetialStyle>> levelActiveList, levelunActiveList;
  engine::Handle<Nerq::UI::MixProgressbar> mixPro;
  engine::Handle<engine::ui::Text> cardCountShowText, nextCardCountShowText, needGoldCountText, ownGoldCountText,
      currentLevelText, nextLevelText;
  engine::Handle<engine::SceneObject> equipButton, disChangeButton;
  /// The tile the panel was opened from; absent in the plain view.
  engine::Handle<MiniCarLevelLoginStyle> cardStyle;
  engine::Handle<MiniCarLevelStateDetialStyle> greenImage, leftPurpleImage, rightPurpleImage, leftGoldImage,
      rightGoldImage;
  engine::Handle<Nerq::ScrollRectComponentEx> scrollRectEx;
  engine::Event<> isMaxLevelEvent, disMaxLevelEvent, isUpLevelEvent, disUpLevelEvnet, canUpLevelEvnet, UnUpLevelEvnet,
      isMaxLevelEvnet, goldUnEnoughEvent, CardCountUnEnoughEvent, UpLevelEvent, EquitFullEvent, EquitUnFullEvnet;
  engine::Handle<engine::ui::Image> unPrepareSprite, upLevelImage;
  /// Tag icons of the level-up view.
  std::vector<engine::Handle<SkillKeyStyle>> skillKeyStyle;
  std::vector<engine::Handle<engine::SceneObject>> upLevelGgSprite;
  engine::Handle<engine::ui::Text> levelInUpLevelText, levelInUpLastLevelText;
  engine::Handle<MiniCarLevelDetialPropertyStyle> upLevelExplandTextStyle;
  std::vector<engine::Handle<MiniCarLevelDetialPropertyStyle>> upLevelExplandTextStyleList;
  int currentNeedNextLevelCardCount = 0, needNextLevelGoldCount = 0, currentLevel = 0;
  std::vector<std::string> detialLevelDataName;
  std::string cardTargetName;
  /// Skill names taken by the green, each purple and each gold image.
  int OneLevelCount = 2, TwoLevelCount = 3, ThreeLevelCount = 1;
  std::vector<int> tagIndexArray;

 private:
  void OnDisable() override;

  engine::Task LevelUpTask(engine::Handle<MiniCarLevelLoginStyle> tile);
  void ApplyLevelUp(MiniCarLevelLoginStyle& tile);
  void ShowSkillImages();
  void ShowTags(bool isUpLevel);
  void ShowVideo(MiniCarLevelLoginData& record);
  void ShowProperties(const std::vector<MiniCarLevelLoginData::CardDetialPropertyData>& rows);
  void ShowLevelUpResult(const std::vector<MiniCarLevelLoginData::CardDetialPropertyData>& rows);

  /// The shown card's style prices its next level; at the last level it does not.
  bool isPriced_ = false;
};

/// A small reward item that opens the card detail, or the accessory or role tip, by name.
class MIniLittleItemToShowDetialStyle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MIniLittleItemToShowDetialStyle>& type);

  void ShowCardDetial();
  void ShowSupWeapDetial();
  void ShowRoleDetial();

  /// A card `targetName`, or an accessory or role name.
  std::string targetName;
  engine::Handle<MiniCarLevelLoginDetial> targetDetial;
  MiniCarLevelLoginData cardData;
  bool isCard = false;
  std::vector<engine::Handle<SkillKeyStyle>> littleStyleArray;

 private:
  void OnEnable() override;
  /// Finds the shop's detail panel and the card's record.
  void FindCard();
};

}  // namespace Kestrova
