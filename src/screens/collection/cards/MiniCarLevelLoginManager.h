#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/OrderedMap.h"
#include "engine/scene/Behaviour.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/MiniCarLevelLoginData.h"
#include "screens/collection/roles/RoleNeighbours.h"

namespace Kestrova {

class MiniCardLevelDatabase;
class MiniCarLevelLoginDetial;
class MiniCarLevelLoginStyle;

/// The card screen: the player's cards as tiles, the equip positions of the current card group, the groups, the
/// red points and new tags, and the cards' first-time tutorial with an idle prompt. Service answers arrive frames
/// later; tiles are kept in a pool and refilled.
class MiniCarLevelLoginManager final : public engine::Behaviour, public IRoleCards {
 public:
  using MiniCarLevelLoginData = Kestrova::MiniCarLevelLoginData;

  /// One scripted tutorial step.
  struct CardEvent {
    enum class CardEventType {
      OpenCardManager,
      ChooseCardItem,
      EquitCardItem,
      UpLevelCard,
      ChooseTalentButton,
      CloseUpLevel,
      ReplaceShowEvent,
      ReplaceFinish,
    };

    static void Describe(engine::Type<CardEvent>& type);

    CardEventType type = CardEventType::OpenCardManager;
    /// For an opening step, the opening number it belongs to.
    int times = 0;
    std::string targetName;
    /// For a choose step, the step meant to follow.
    CardEventType nextEventType = CardEventType::OpenCardManager;
    engine::Event<> event;
  };

  static void Describe(engine::Type<MiniCarLevelLoginManager>& type);

  /// The preference key that marks a card as seen.
  static std::string NewCardKey(std::string_view cardName);

  /// A card was granted: re-reads it by id, and counts it for the quests by its rarity.
  void GetCardEvent(std::uint32_t cardID);
  /// An equip position was unlocked elsewhere.
  void SetCardPosUnLock();
  /// Re-reads one card into a copy of the record and the tile, if there is one; the stored record stays. A record of a
  /// card not owned is left as it is.
  void FindDicCard(MiniCarLevelLoginData record, MiniCarLevelLoginStyle* tile, bool updateTag,
                   bool checkFinishUpdateExStyleData);
  /// Re-tests every tile's red point, after the gold changed.
  void UpdateAllCardCanUpLevel();
  void ManagerClearNewTag(const std::string& targetName);
  /// Told when the card page opens (true) and closes (false). What the page showed as new has been seen once it
  /// closes, so the next visit shows it without the tag.
  void SetPageShown(bool isShown);
  void ManagerEquiteCard(MiniCarLevelLoginStyle* tile, bool isReplace);
  void ManagerDisEquiteCard(MiniCarLevelLoginStyle* tile, bool isReplace);
  /// Every usable position holds a card.
  bool HasFullEquit() const;
  /// Adds or removes the card in the can-level-up list and refreshes the screen's red points.
  bool CheckCardCanUpLevel(const UserCard& card);
  void SetRepointActive();

  /// Controls.
  void QuerCards();
  void SetGroupIndex(int index);
  void SetCardGroup();
  void SortWithStyleId();
  void RePlaceCard(MiniCarLevelLoginStyle* tile);
  void ReplaceButton();
  void AnalyticsCard(bool active);
  void SetGroupActiveUI(int index);

  int GetCurrentGroupIndex() const { return currentCarGroupId; }
  engine::OrderedMap<std::string, MiniCarLevelLoginData>& GetDicData() { return dataDic; }
  const std::vector<engine::Handle<MiniCarLevelLoginStyle>>& GetExStyleList() const { return exStyle; }
  engine::OrderedMap<std::string, engine::Handle<MiniCarLevelLoginStyle>>& GetDownDic() { return downCarStyleDic; }
  bool GetHasAnyTag() const { return hasAnyActiveTag; }
  bool GetCardCanCheck() const override { return canStateRewardCheck; }

  // The tutorial and the idle prompt.
  /// Takes the first-time steps that a card answer reports as pending.
  void ApplyCardFlags(engine::Flags<IUserData::Cards::Flag> flag);
  void CheckCardAction();
  void ChosseCardAction(const std::string& cardName);
  void ChooseCardSelfEventAction(const std::string& cardName);
  void ChooseCardToUpLevel(const std::string& cardName);
  void CheckGetChaTalendCardEvent();
  void CheckEquitCardEvent(const std::string& cardName);
  void CheckUpLevelCardEvent(const std::string& cardName);
  void CloseUpLevelEvent(const std::string& cardName);
  /// The first-time events that waited for the shop, card and talent screens to be ready.
  void FirstActiveCardUpdateEvent() override;
  void SetDirectActionUpLevel(bool value);
  void SetCheckCardEvenType(bool value) { checkOpenCardManager = value; }
  void SetOpentTargetTimes(int value) { targetTimes = value; }
  void SetOpenTimes(int value);
  void SetGetChaTalentTeach(bool value) { getChaTalentCardTeachOpen = value; }
  void SetChooseCardTeachEventIndex(int value) { cardTeachEventIndex = value; }
  void SetTeachTargetName(std::string value) { teachTargetNameCard = std::move(value); }
  void SetWaitTimeToBattleActive(bool value) { waitTiimeToBattleActive = value; }
  void SetHasInBattleValue(bool value) { hasInBattleView = value; }
  void SetBattleEventAction(bool value) { battleEventHasAction = value; }
  void ReSetWaitBattleTime() { currentTimeToBattle = 0; }

  /// Not read.
  int maxCardNumEquit = 0;
  UserGroup currentGroup;
  /// The template of collection tiles.
  engine::Handle<MiniCarLevelLoginStyle> styleObj;
  /// The equip positions of the current group, in position order.
  std::vector<engine::Handle<MiniCarLevelLoginStyle>> exStyle;
  engine::Event<> firstActiveCarLevelEvent, unFirstActiveEvent, equitCardHasFullEvent;
  /// One marker per group tab.
  std::vector<engine::Handle<engine::SceneObject>> showActiveGroupObjList;
  /// The card group names in tab order.
  std::vector<std::string> groupNameList;
  /// Usable equip positions.
  int capacity = 0;
  bool cardLoginOpen = false;
  engine::Handle<MiniCardLevelDatabase> db;
  int currentCarGroupId = 0;
  int currentCarGroupIndex = 0;
  bool isFirstGroupId = false;
  /// Shown while a group switch runs.
  engine::Handle<engine::SceneObject> loadingObj;
  engine::Handle<MiniCarLevelLoginDetial> detialShow;
  engine::Event<> rePointActive, rePointUnActive, leftRePointActive, leftRePointUnActive, newCardActive,
      newCardUnActive, unLockCardPosOuSideEvnent, unLockCardPosInSideEvent, hasDisEquiteCardEvent,
      noHasDisEquiteCardEvent;
  std::vector<CardEvent> cardEvent;
  bool checkOpenCardManager = false;
  bool checkUnLockCardPosOpen = false;
  std::unordered_map<std::uint32_t, UserCardStyle> cardStyleDic;
  engine::OrderedMap<std::string, MiniCarLevelLoginData> dataDic;
  engine::OrderedMap<std::string, engine::Handle<MiniCarLevelLoginStyle>> downCarStyleDic;
  std::vector<engine::Handle<MiniCarLevelLoginStyle>> activeCarLoginStyleList, unActiveCarLoginStyleList;
  std::vector<std::string> canUpLevelCardList;
  std::vector<std::string> newTagCardList;
  bool newTagActive = false;
  /// 1 the equip tutorial, 2 the level-up tutorial, 3 the talent card tutorial, 99 the equip tutorial done.
  int openTimes = 0;
  bool firstActiveCardUpdate = false;
  bool hasAnyActiveTag = false;
  bool directActionUpLevel = false;
  bool cardReplaceTeach = false;
  bool directActionTeach = false;
  bool firstEquitCard = false;
  /// The first card answer has arrived.
  bool canStateRewardCheck = false;
  int targetTimes = 0;
  engine::Event<> unHasAnyActionEvent, unHasAnyActionHasInBattleEvent, hasTouchAnyActionInBuattle,
      hasActionEquitTeachEvent, hasActionUpLevelTeachEvent, noEquitFullCardEvent, hasEquisFullCardEvent,
      firstEquitCardEvent, teachUpLevelCardEvent, styleReplaceFinishEvent, cardReplaceTeachEvent;
  bool waitTiimeToBattleActive = false;
  bool waitActive = true;
  /// Seconds without input before the idle prompt.
  float waitTimeToBattle = 30;
  float currentTimeToBattle = 0;
  bool hasInBattleView = true;
  /// While one of these is active at the deadline, no prompt is raised.
  std::vector<engine::Handle<engine::SceneObject>> checkOnEnableObj;
  bool battleEventHasAction = false;
  bool hasDisEquitCard = false;
  bool hasEquitFinishCard = false;
  bool hasFinishEquitTeach = false;
  bool getChaTalentCardTeachOpen = false;
  bool cardButtonUnLock = false;
  std::string teachTargetNameCard;
  bool hasMoreHeightOpenTimesUse = false;
  int cardTeachEventIndex = 0;
  bool finishChangeExStyleData = false;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnUpdate() override;

  void QueryCards(std::span<const UserRewardData> rewards);
  engine::Task QueryCardsTask();
  void ApplyCards(const IUserData::Cards& answer);
  engine::Task EquipTask(engine::Handle<MiniCarLevelLoginStyle> tile, bool isReplace);
  engine::Task UnequipTask(engine::Handle<MiniCarLevelLoginStyle> tile, bool isReplace);
  engine::Task ReplaceTask(engine::Handle<MiniCarLevelLoginStyle> chosen);
  engine::Task GroupTask(std::string groupName);
  void ApplyGroup(const IUserData::Cards& answer, const std::string& groupName);
  engine::Task StoreGroupTask();
  engine::Task GrantedCardTask(std::uint32_t cardID);
  void ApplyGrantedCard(const UserCard& card);
  engine::Task RecordTask(MiniCarLevelLoginData record, engine::Handle<MiniCarLevelLoginStyle> tile, bool updateTag,
                          bool checkFinishUpdateExStyleData);

  /// A collection tile from the pool, else a clone of the template; it is appended to the shown list and shown.
  MiniCarLevelLoginStyle* TakeTile();
  void PoolTile(MiniCarLevelLoginStyle* tile);
  /// Gives a tile the card's style (when known), the record's frame and the record.
  void FillTile(MiniCarLevelLoginStyle& tile, const MiniCarLevelLoginData& record);
  void RaiseMarkers(bool anyNew);
  void RaiseCollectionEvents();
  void RefreshFightingValue();
  /// Raises the steps of that type that pass the test, while the tutorial is on.
  void RaiseSteps(CardEvent::CardEventType type, const std::function<bool(const CardEvent&)>& passes);
  bool CanLevelUpNow(const std::string& cardName) const;
  bool CanEquipNow() const;
  void IdleUpdate();
  void ShowReplaceSteps();

  engine::ListenerToken awakeToken_{};
};

}  // namespace Kestrova
