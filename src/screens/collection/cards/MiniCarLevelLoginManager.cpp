/*
 * Keeps the card screen in step with the player's stored cards, turning answers from the user data
 * service into card records, loadout positions and collection tiles. A full load starts from the
 * login event or QuerCards, runs as a task and ends in ApplyCards, which rebuilds the tiles and
 * then raises the marker and collection events. Loadout positions sit in exStyle by index, while
 * unequipped cards use tiles drawn from a pool and found by name through downCarStyleDic.
 * Equipping and unequipping ask the service first and move tiles once it accepts. OnCreate
 * restores the saved group, so it has to run before the first answer.
 */
#include "screens/collection/cards/MiniCarLevelLoginManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "framework/StyleUtility.h"
#include "level/hud/SkillStyle.h"
#include "presentation/activators/TimeActivator.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/cards/MiniCardLevelDatabase.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

constexpr char kGroupKey[] = "MiniCardGroup";

engine::Preferences& Store() { return engine::Get<engine::Preferences>(); }

// A card counts as seen as soon as its key exists; the value stored under the key is not read.
bool IsSeen(const std::string& cardName) { return Store().HasKey(MiniCarLevelLoginManager::NewCardKey(cardName)); }

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

/// The card's place in that group at a position, or absent.
std::optional<int> PositionIn(const UserCard& card, std::uint32_t groupID) {
  if (!card.groups) return std::nullopt;
  // A negative position means the card belongs to the group without holding a place, so it is
  // passed over. With places {group 2, position -1} and {group 3, position 4}, asking for 2 gives
  // nothing and asking for 3 gives 4.
  for (const UserCard::Group& place : *card.groups)
    if (place.groupID == groupID && place.position >= 0) return place.position;
  return std::nullopt;
}

/// Tiles are recycled, so each fill says whether its card is new: a seen card must not keep the tag of the last one.
void ShowNewTag(MiniCarLevelLoginStyle& tile, bool isNew) {
  if (isNew) {
    tile.newTagOpen.Invoke();
  } else {
    tile.newTagClose.Invoke();
  }
}

}  // namespace

void MiniCarLevelLoginManager::CardEvent::Describe(engine::Type<CardEvent>& type) {
  type.Field("type", &CardEvent::type)
      .Field("times", &CardEvent::times)
      .Field("targetName", &CardEvent::targetName)
      .Field("nextEventType", &CardEvent::nextEventType)
      .Field("event", &CardEvent::event);
}

// Each string is bound to its member by hand. Renaming a member in C++ leaves its string as it
// was, so anything that looks the member up by name depends on the string and not on the
// identifier.
void MiniCarLevelLoginManager::Describe(engine::Type<MiniCarLevelLoginManager>& type) {
  type.Field("maxCardNumEquit", &MiniCarLevelLoginManager::maxCardNumEquit)
      .Field("styleObj", &MiniCarLevelLoginManager::styleObj)
      .Field("exStyle", &MiniCarLevelLoginManager::exStyle)
      .Field("firstActiveCarLevelEvent", &MiniCarLevelLoginManager::firstActiveCarLevelEvent)
      .Field("unFirstActiveEvent", &MiniCarLevelLoginManager::unFirstActiveEvent)
      .Field("equitCardHasFullEvent", &MiniCarLevelLoginManager::equitCardHasFullEvent)
      .Field("showActiveGroupObjList", &MiniCarLevelLoginManager::showActiveGroupObjList)
      .Field("groupNameList", &MiniCarLevelLoginManager::groupNameList)
      .Field("db", &MiniCarLevelLoginManager::db)
      .Field("loadingObj", &MiniCarLevelLoginManager::loadingObj)
      .Field("detialShow", &MiniCarLevelLoginManager::detialShow)
      .Field("rePointActive", &MiniCarLevelLoginManager::rePointActive)
      .Field("rePointUnActive", &MiniCarLevelLoginManager::rePointUnActive)
      .Field("leftRePointActive", &MiniCarLevelLoginManager::leftRePointActive)
      .Field("leftRePointUnActive", &MiniCarLevelLoginManager::leftRePointUnActive)
      .Field("newCardActive", &MiniCarLevelLoginManager::newCardActive)
      .Field("newCardUnActive", &MiniCarLevelLoginManager::newCardUnActive)
      .Field("unLockCardPosOuSideEvnent", &MiniCarLevelLoginManager::unLockCardPosOuSideEvnent)
      .Field("unLockCardPosInSideEvent", &MiniCarLevelLoginManager::unLockCardPosInSideEvent)
      .Field("hasDisEquiteCardEvent", &MiniCarLevelLoginManager::hasDisEquiteCardEvent)
      .Field("noHasDisEquiteCardEvent", &MiniCarLevelLoginManager::noHasDisEquiteCardEvent)
      .Field("cardEvent", &MiniCarLevelLoginManager::cardEvent)
      .Field("checkOpenCardManager", &MiniCarLevelLoginManager::checkOpenCardManager)
      .Field("targetTimes", &MiniCarLevelLoginManager::targetTimes)
      .Field("unHasAnyActionEvent", &MiniCarLevelLoginManager::unHasAnyActionEvent)
      .Field("unHasAnyActionHasInBattleEvent", &MiniCarLevelLoginManager::unHasAnyActionHasInBattleEvent)
      .Field("hasTouchAnyActionInBuattle", &MiniCarLevelLoginManager::hasTouchAnyActionInBuattle)
      .Field("hasActionEquitTeachEvent", &MiniCarLevelLoginManager::hasActionEquitTeachEvent)
      .Field("hasActionUpLevelTeachEvent", &MiniCarLevelLoginManager::hasActionUpLevelTeachEvent)
      .Field("noEquitFullCardEvent", &MiniCarLevelLoginManager::noEquitFullCardEvent)
      .Field("hasEquisFullCardEvent", &MiniCarLevelLoginManager::hasEquisFullCardEvent)
      .Field("firstEquitCardEvent", &MiniCarLevelLoginManager::firstEquitCardEvent)
      .Field("teachUpLevelCardEvent", &MiniCarLevelLoginManager::teachUpLevelCardEvent)
      .Field("styleReplaceFinishEvent", &MiniCarLevelLoginManager::styleReplaceFinishEvent)
      .Field("cardReplaceTeachEvent", &MiniCarLevelLoginManager::cardReplaceTeachEvent)
      .Field("waitTiimeToBattleActive", &MiniCarLevelLoginManager::waitTiimeToBattleActive)
      .Field("waitTimeToBattle", &MiniCarLevelLoginManager::waitTimeToBattle)
      .Field("hasInBattleView", &MiniCarLevelLoginManager::hasInBattleView)
      .Field("checkOnEnableObj", &MiniCarLevelLoginManager::checkOnEnableObj)
      .Method("QuerCards", &MiniCarLevelLoginManager::QuerCards)
      .Method("SetGroupIndex", &MiniCarLevelLoginManager::SetGroupIndex)
      .Method("SetCardGroup", &MiniCarLevelLoginManager::SetCardGroup)
      .Method("SortWithStyleId", &MiniCarLevelLoginManager::SortWithStyleId)
      .Method("RePlaceCard", &MiniCarLevelLoginManager::RePlaceCard)
      .Method("ReplaceButton", &MiniCarLevelLoginManager::ReplaceButton)
      .Method("AnalyticsCard", &MiniCarLevelLoginManager::AnalyticsCard)
      .Method("SetPageShown", &MiniCarLevelLoginManager::SetPageShown)
      .Method("SetGroupActiveUI", &MiniCarLevelLoginManager::SetGroupActiveUI)
      .Method("CheckCardAction", &MiniCarLevelLoginManager::CheckCardAction)
      .Method("ChooseCardSelfEventAction", &MiniCarLevelLoginManager::ChooseCardSelfEventAction)
      .Method("ChooseCardToUpLevel", &MiniCarLevelLoginManager::ChooseCardToUpLevel)
      .Method("CheckGetChaTalendCardEvent", &MiniCarLevelLoginManager::CheckGetChaTalendCardEvent)
      .Method("SetCheckCardEvenType", &MiniCarLevelLoginManager::SetCheckCardEvenType)
      .Method("SetOpentTargetTimes", &MiniCarLevelLoginManager::SetOpentTargetTimes)
      .Method("SetOpenTimes", &MiniCarLevelLoginManager::SetOpenTimes)
      .Method("SetGetChaTalentTeach", &MiniCarLevelLoginManager::SetGetChaTalentTeach)
      .Method("SetChooseCardTeachEventIndex", &MiniCarLevelLoginManager::SetChooseCardTeachEventIndex)
      .Method("SetTeachTargetName", &MiniCarLevelLoginManager::SetTeachTargetName)
      .Method("SetWaitTimeToBattleActive", &MiniCarLevelLoginManager::SetWaitTimeToBattleActive)
      .Method("SetHasInBattleValue", &MiniCarLevelLoginManager::SetHasInBattleValue)
      .Method("SetBattleEventAction", &MiniCarLevelLoginManager::SetBattleEventAction)
      .Method("ReSetWaitBattleTime", &MiniCarLevelLoginManager::ReSetWaitBattleTime);
}

// The seen test builds its lookup here, so code that marks a card as seen has to use the same key.
// A card named "Fox" gives "MiniNewCardFox".
std::string MiniCarLevelLoginManager::NewCardKey(std::string_view cardName) {
  return "MiniNewCard" + std::string(cardName);
}

void MiniCarLevelLoginManager::OnCreate() {
  // A missing key means no group was ever chosen on this device. Zero is written at once, so the
  // next start takes the other branch even if no answer arrived in this session; ApplyCards has a
  // fallback for that case.
  if (Store().HasKey(kGroupKey)) {
    currentCarGroupId = Store().GetInt(kGroupKey);
    isFirstGroupId = false;
  } else {
    currentCarGroupId = 0;
    Store().SetInt(kGroupKey, 0);
    isFirstGroupId = true;
  }
  // The records must exist before an answer comes in, because ApplyCards skips a card that has no
  // record in dataDic.
  if (db) dataDic = db->BuildCardRecords();
  awakeToken_ =
      LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData> rewards) { QueryCards(rewards); });
}

// The handler registered in OnCreate captures this, so it must be removed before the object goes
// away or a later login event would call into a dead manager.
void MiniCarLevelLoginManager::OnDestroy() { LoginManager::onAwake().Remove(awakeToken_); }

// Adapts the login event's signature. The rewards are ignored; the event serves as the signal to
// load the cards again.
void MiniCarLevelLoginManager::QueryCards(std::span<const UserRewardData>) { QuerCards(); }

void MiniCarLevelLoginManager::QuerCards() { StartTask(QueryCardsTask()); }

engine::Task MiniCarLevelLoginManager::QueryCardsTask() {
  return CallUserData([this](IUserData& service, std::uint32_t user) {
    hasAnyActiveTag = false;
    return service.QueryCards(user, [this](const IUserData::Cards& answer) { ApplyCards(answer); });
  });
}

// Rebuilds the whole screen from one answer. The order matters: the group is settled first because
// placement compares against currentCarGroupId, and the styles are stored before the cards because
// both the upgrade test and FillTile look them up.
void MiniCarLevelLoginManager::ApplyCards(const IUserData::Cards& answer) {
  ApplyCardFlags(answer.flag);
  canStateRewardCheck = true;
  capacity = answer.capacity;

  // With no saved choice the first group in the answer is adopted and saved. If the answer holds
  // no groups the flag stays set, so a later answer gets another try.
  if (isFirstGroupId) {
    if (!answer.groups.empty()) {
      currentGroup = answer.groups.front();
      currentCarGroupId = static_cast<int>(currentGroup.id);
      Store().SetInt(kGroupKey, currentCarGroupId);
      isFirstGroupId = false;
    }
  } else {
    // Ids are compared as int because that is how the preference stores them. If the saved group
    // is not in the answer but a group with a nonzero id is already held, that group is kept.
    const auto matching = std::ranges::find_if(
        answer.groups, [&](const UserGroup& group) { return static_cast<int>(group.id) == currentCarGroupId; });
    if (matching != answer.groups.end()) {
      currentGroup = *matching;
    } else if (currentGroup.id == 0 && !answer.groups.empty()) {
      // Reached when the saved id matches nothing and no group is held. For instance, an earlier
      // session saved 0 and ended before any answer: with groups 3 and 5 in this one, 0 is not
      // found and group 3 is taken and saved.
      currentGroup = answer.groups.front();
      currentCarGroupId = static_cast<int>(currentGroup.id);
      Store().SetInt(kGroupKey, currentCarGroupId);
    }
    if (const auto tab = std::ranges::find(groupNameList, currentGroup.name); tab != groupNameList.end())
      currentCarGroupIndex = static_cast<int>(tab - groupNameList.begin());
  }

  // The list is swapped out before the loop because PoolTile erases from activeCarLoginStyleList,
  // which would invalidate the iterators of a loop running over that list itself.
  for (const auto& tile : std::exchange(activeCarLoginStyleList, {})) PoolTile(tile.get());
  canUpLevelCardList.clear();
  // Positions at or past the capacity are locked. With eight positions and a capacity of 5,
  // indices 5, 6 and 7 show the lock. An empty entry is skipped but keeps its index, since a
  // card's position refers to that index.
  for (int i = 0; i < static_cast<int>(exStyle.size()); ++i) {
    if (!exStyle[i]) continue;
    exStyle[i]->SetExActiveObj(false);
    exStyle[i]->SetExLockObj(i >= capacity);
  }

  cardStyleDic.clear();
  for (const UserCardStyle& style : answer.cardStyles) cardStyleDic[style.id] = style;
  downCarStyleDic.clear();
  newTagCardList.clear();

  bool anyNew = false;
  for (const UserCard& card : answer.cards) {
    MiniCarLevelLoginData* record = dataDic.Find(card.name);
    if (!record) continue;
    record->SetCardData(card);
    const bool isNew = !IsSeen(card.name);
    if (isNew) {
      // Set before the upgrade test below, because that test ends in SetRepointActive, which reads
      // newTagActive to choose between the new-card events.
      newTagActive = true;
      anyNew = true;
      newTagCardList.push_back(card.name);
    }
    CheckCardCanUpLevel(card);

    bool isPlaced = false;
    if (card.groups) {
      for (const UserCard::Group& place : *card.groups) {
        if (static_cast<int>(place.groupID) != currentCarGroupId || place.position < 0) continue;
        // A place beyond the list, or one whose entry is empty, does not count as placed. With
        // eight positions, a card stored at position 9 therefore falls through to a collection
        // tile and stays visible.
        if (place.position >= static_cast<int>(exStyle.size()) || !exStyle[place.position]) continue;
        MiniCarLevelLoginStyle& position = *exStyle[place.position];
        FillTile(position, *record);
        position.SetExActiveObj(true);
        position.SetEquiteType(true);
        ShowNewTag(position, isNew);
        isPlaced = true;
      }
    }
    if (isPlaced) continue;

    // Without a tile template this card gets no tile, but its record and markers are already
    // updated and the remaining cards are still handled.
    MiniCarLevelLoginStyle* tile = TakeTile();
    if (!tile) continue;
    FillTile(*tile, *record);
    tile->SetExActiveObj(false);
    tile->SetEquiteType(false);
    ShowNewTag(*tile, isNew);
    downCarStyleDic[card.name] = tile;
  }

  SetGroupActiveUI(currentCarGroupIndex);
  // The upgrade test raised marker events card by card while the list was still filling; this call
  // settles them from the finished list.
  RaiseMarkers(anyNew);
  RaiseCollectionEvents();
}

// An available upgrade outranks a new card: its marker goes on and the new-card marker goes off.
// With one upgradable card and three new ones, the first branch runs and newTagActive keeps its
// value, so the new cards can be announced once the upgrades are gone.
void MiniCarLevelLoginManager::RaiseMarkers(bool anyNew) {
  if (!canUpLevelCardList.empty()) {
    rePointActive.Invoke();
    newCardUnActive.Invoke();
    return;
  }
  rePointUnActive.Invoke();
  newTagActive = anyNew;
  if (anyNew) {
    newCardActive.Invoke();
  } else {
    newCardUnActive.Invoke();
  }
}

// Works from downCarStyleDic and the equip state of the positions, so callers must finish updating
// both before calling it.
void MiniCarLevelLoginManager::RaiseCollectionEvents() {
  if (!downCarStyleDic.empty()) {
    hasDisEquiteCardEvent.Invoke();
  } else {
    noHasDisEquiteCardEvent.Invoke();
  }
  if (HasFullEquit()) {
    noEquitFullCardEvent.Invoke();
  } else {
    hasEquisFullCardEvent.Invoke();
  }
}

// Full means as many equipped positions as the capacity allows, not as many as exStyle holds. With
// a capacity of 5 and eight positions, five equipped cards give true and four give false. A
// capacity of 0 with nothing equipped also gives true.
bool MiniCarLevelLoginManager::HasFullEquit() const {
  const auto equipped = std::ranges::count_if(exStyle, [](const auto& tile) { return tile && tile->GetEquitType(); });
  return equipped == capacity;
}

// Reuses the tile that has waited longest in the pool, dropping entries that have become null, and
// instantiates the template when none is left. The tile comes back switched on and already in the
// active list, but a reused one still shows its last card, so the caller has to fill it.
MiniCarLevelLoginStyle* MiniCarLevelLoginManager::TakeTile() {
  MiniCarLevelLoginStyle* tile = nullptr;
  while (!tile && !unActiveCarLoginStyleList.empty()) {
    tile = unActiveCarLoginStyleList.front().get();
    unActiveCarLoginStyleList.erase(unActiveCarLoginStyleList.begin());
  }
  if (!tile) {
    if (!styleObj) {
      engine::LogError("MiniCarLevelLoginManager: {} has no tile template", name());
      return nullptr;
    }
    tile = Nerq::StyleUtility::Instantiate(styleObj).get();
  }
  activeCarLoginStyleList.emplace_back(tile);
  tile->object().SetActive(true);
  return tile;
}

// Takes the tile out of the active list and adds it to the pool at most once. A tile pooled twice
// could be handed out for two different cards, and the second fill would overwrite the first.
void MiniCarLevelLoginManager::PoolTile(MiniCarLevelLoginStyle* tile) {
  if (!tile) return;
  tile->object().SetActive(false);
  std::erase_if(activeCarLoginStyleList, [&](const auto& shown) { return shown.get() == tile; });
  if (std::ranges::none_of(unActiveCarLoginStyleList, [&](const auto& pooled) { return pooled.get() == tile; }))
    unActiveCarLoginStyleList.emplace_back(tile);
}

// An unknown style id leaves the style the tile already had, so on a recycled tile that is the
// previous card's. The background and card data are set in either case.
void MiniCarLevelLoginManager::FillTile(MiniCarLevelLoginStyle& tile, const MiniCarLevelLoginData& record) {
  if (const auto style = cardStyleDic.find(record.cardData.styleID); style != cardStyleDic.end())
    tile.SetUserCarStyle(style->second);
  tile.SeExBackgroundSprite(record.styleIndex);
  tile.SetUserCarData(record, this);
}

void MiniCarLevelLoginManager::RefreshFightingValue() {
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->UpdateAlwFightingValue(false);
}

// Tests whether the next level can be paid for in both gold and card count, and keeps
// canUpLevelCardList in line with the result. The current level is the index of the price: with
// prices {100 gold, 2 cards} and {200 gold, 4 cards}, a level 1 card needs 200 gold and 4 cards,
// and a level 2 card can't be upgraded.
bool MiniCarLevelLoginManager::CheckCardCanUpLevel(const UserCard& card) {
  const auto style = cardStyleDic.find(card.styleID);
  // An unknown style has no prices, so the answer is false and the list is left untouched, while
  // the markers are still raised.
  if (style == cardStyleDic.end()) {
    SetRepointActive();
    return false;
  }
  const std::vector<UserCardStyle::Level>& levels = style->second.levels;
  // A card past its style's last price has nothing left to pay for.
  const bool isPriced = card.level >= 0 && card.level < static_cast<int>(levels.size());
  const bool can = isPriced && LobbyGold() >= levels[card.level].gold && card.count >= levels[card.level].count;
  // The name is added once however often the card is tested, which lets the retest paths call this
  // freely.
  if (can && !Contains(canUpLevelCardList, card.name)) canUpLevelCardList.push_back(card.name);
  if (!can) std::erase(canUpLevelCardList, card.name);
  SetRepointActive();
  return can;
}

// Drives two markers. The left one follows the upgradable cards alone, while the other also lights
// up for the talents. The new-card marker gets its turn when neither has anything to show. Without
// a talents neighbour, the talents count as having nothing.
void MiniCarLevelLoginManager::SetRepointActive() {
  const ICardTalents* talents = FindNeighbour<ICardTalents>();
  const bool isTalentRed = talents && talents->GetTalentRepoint();
  if (canUpLevelCardList.empty()) {
    leftRePointUnActive.Invoke();
    if (!isTalentRed) {
      rePointUnActive.Invoke();
      if (newTagActive) {
        newCardActive.Invoke();
      } else {
        newCardUnActive.Invoke();
      }
      return;
    }
  }
  // The list is tested again because a talent marker also leads here with an empty list. In that
  // case the left marker has just been switched off and must stay off, while the shared one goes
  // on.
  if (!canUpLevelCardList.empty()) leftRePointActive.Invoke();
  rePointActive.Invoke();
  newCardUnActive.Invoke();
}

// Tests the shown cards again against the current gold, using the card data already held by the
// tiles and asking the service for nothing. Unequipped positions are left out, as they show no
// card.
void MiniCarLevelLoginManager::UpdateAllCardCanUpLevel() {
  auto retest = [this](MiniCarLevelLoginStyle* tile) {
    if (!tile) return;
    tile->canUpLevel = CheckCardCanUpLevel(tile->miniCarLevelLoginData.cardData);
    tile->SetRePointActive(tile->canUpLevel);
  };
  for (const auto& position : exStyle)
    if (position && position->GetEquitType()) retest(position.get());
  // Each test raises events, so the loop runs over a copy: its iterators stay valid even if a
  // handler changes the active list.
  for (const auto& tile : std::vector(activeCarLoginStyleList)) retest(tile.get());
}

void MiniCarLevelLoginManager::ManagerClearNewTag(const std::string& targetName) {
  // A name that is not listed returns before any event is raised, so clearing the same card twice
  // is harmless. The seen key is not written here.
  if (!Contains(newTagCardList, targetName)) return;
  std::erase(newTagCardList, targetName);
  newTagActive = !newTagCardList.empty();
  const ICardTalents* talents = FindNeighbour<ICardTalents>();
  // The same ranking as in SetRepointActive: upgrades and talents hide the new-card marker, even
  // while other new cards remain.
  if (!canUpLevelCardList.empty() || (talents && talents->GetTalentRepoint())) {
    rePointActive.Invoke();
    newCardUnActive.Invoke();
    return;
  }
  rePointUnActive.Invoke();
  if (!newTagCardList.empty()) {
    newCardActive.Invoke();
  } else {
    newCardUnActive.Invoke();
  }
}

void MiniCarLevelLoginManager::SetCardPosUnLock() {
  unLockCardPosOuSideEvnent.Invoke();
  checkUnLockCardPosOpen = true;
}

void MiniCarLevelLoginManager::ManagerEquiteCard(MiniCarLevelLoginStyle* tile, bool isReplace) {
  if (tile) StartTask(EquipTask(tile, isReplace));
}

// Puts the tile's card into the lowest free position of the current group. The service is asked
// first, and the screen changes after it accepts, so a refusal leaves both the tile and the
// position as they were.
engine::Task MiniCarLevelLoginManager::EquipTask(engine::Handle<MiniCarLevelLoginStyle> tile, bool isReplace) {
  co_await WaitForUserData();
  // The tile can disappear while the task is suspended, so the handle is tested again after the
  // wait.
  if (!tile) co_return;
  int target = -1;
  // The loop does not stop at the first free position, because during a replace the tag icons of
  // the remaining positions still have to be set back to normal.
  for (int i = 0; i < static_cast<int>(exStyle.size()); ++i) {
    if (!exStyle[i]) continue;
    if (isReplace)
      for (const auto& icon : exStyle[i]->tagSchoolPrefabs)
        if (icon) icon->normalEvent.Invoke();
    if (target < 0 && !exStyle[i]->GetEquitType()) target = i;
  }
  // Locked positions can be free too, hence the second test. With a capacity of 5 and positions 0
  // to 4 taken, the first free one is 5 and the card is turned away. The target stays -1 when no
  // position is free at all.
  if (target < 0 || target >= capacity) {
    equitCardHasFullEvent.Invoke();
    co_return;
  }

  // A copy of its own, because the tile goes back to the pool further down while the record is
  // still being read.
  const MiniCarLevelLoginData record = tile->GetUserCardData();
  bool isAccepted = false;
  ShowLoading();
  // The callback writes to a local by reference. That local lives in the coroutine frame, which is
  // kept while the task waits below.
  engine::Task set = CallUserData([&](IUserData& service, std::uint32_t user) {
    return service.SetCard(user, record.cardData.id, currentGroup.id, target, [&isAccepted](bool accepted) {
      HideLoading();
      isAccepted = accepted;
    });
  });
  co_await std::move(set);
  if (!isAccepted) {
    engine::LogError("MiniEquitCardFall");
    co_return;
  }

  const std::string& cardName = record.cardData.name;
  const bool isNew = !IsSeen(cardName);
  if (isNew) newTagActive = true;
  MiniCarLevelLoginStyle& position = *exStyle[target];
  if (const auto style = cardStyleDic.find(record.cardData.styleID); style != cardStyleDic.end())
    position.SetUserCarStyle(style->second);
  position.SeExBackgroundSprite(record.styleIndex);
  position.SetEquiteType(true);
  position.SetExActiveObj(true);
  // The copied record predates the move and still holds the card's old places, so the card is
  // fetched again and the answer fills the position. During a replace the fighting value is left
  // to ReplaceTask, and the answer is reported through finishChangeExStyleData instead.
  FindDicCard(record, &position, !isReplace, isReplace);
  position.cardEquitInUpEvent.Invoke();
  ShowNewTag(position, isNew);

  // The entry goes before the tile is pooled, so the dictionary never points at a tile that may be
  // handed to another card. The record's targetName must equal the card name used as the key for
  // this to find it.
  downCarStyleDic.erase(record.targetName);
  if (tile) PoolTile(tile.get());
  CheckEquitCardEvent(record.targetName);
  // ReplaceTask polls this flag and goes on once it is set.
  hasEquitFinishCard = true;
  PageAction("EquitCard " + record.targetName);
  RaiseCollectionEvents();
}

void MiniCarLevelLoginManager::ManagerDisEquiteCard(MiniCarLevelLoginStyle* tile, bool isReplace) {
  if (tile) StartTask(UnequipTask(tile, isReplace));
}

// Takes a card out of its position in the current group and gives it a collection tile. It stops
// early when the position is empty or the card lists no groups.
engine::Task MiniCarLevelLoginManager::UnequipTask(engine::Handle<MiniCarLevelLoginStyle> position, bool isReplace) {
  co_await WaitForUserData();
  if (!position || !position->GetEquitType()) co_return;
  const MiniCarLevelLoginData record = position->GetUserCardData();
  const UserCard& card = record.cardData;
  if (!card.groups) co_return;

  bool isFound = false;
  for (const UserCard::Group& place : *card.groups) {
    if (place.groupID != currentGroup.id) continue;
    // A position of -1 marks a card that is in the group but not placed. It is the same value this
    // task sends below to take a card out, so such a card has nothing left to remove.
    if (place.position == -1) {
      engine::LogError("MiniCard UnEquit,so it can not be disEqiut");
      co_return;
    }
    isFound = true;
    break;
  }

  bool isAccepted = false;
  ShowLoading();
  engine::Task set = CallUserData([&](IUserData& service, std::uint32_t user) {
    return service.SetCard(user, card.id, currentGroup.id, -1, [&isAccepted](bool accepted) {
      HideLoading();
      isAccepted = accepted;
    });
  });
  co_await std::move(set);
  if (!isAccepted || !isFound) {
    engine::LogError("MiniDisEquitCardFall");
    co_return;
  }
  // Tested a second time because the position may have gone while the service was answering.
  if (!position) co_return;

  position->SetEquiteType(false);
  position->SetExActiveObj(false);
  const bool isNew = !IsSeen(card.name);
  if (isNew) newTagActive = true;
  MiniCarLevelLoginStyle* tile = TakeTile();
  if (!tile) co_return;
  FillTile(*tile, record);
  // The last argument stays false even during a replace, as the replace is complete when the newly
  // equipped card's data arrives, not the removed one's.
  FindDicCard(record, tile, !isReplace, false);
  tile->SetExActiveObj(false);
  tile->SetEquiteType(false);
  if (tile->heierComponent) tile->heierComponent->onActive.Invoke(true);
  ShowNewTag(*tile, isNew);

  downCarStyleDic[record.targetName] = tile;
  // Releases ReplaceTask, which starts equipping the new card after seeing this flag.
  hasDisEquitCard = true;
  position->SetRePointActive(false);
  PageAction("DisEquitCard " + record.targetName);
  RaiseCollectionEvents();
}

void MiniCarLevelLoginManager::ReplaceButton() {
  const std::vector<int> shownTags = detialShow ? detialShow->tagIndexArray : std::vector<int>();
  // Tells whether one tag entry of a position also appears on the card in the detail view. With
  // {1, 4} shown and a position tagged {4, 7}, entry 0 matches and entry 1 does not. An entry past
  // the end of the tags gives false, which covers a tile with more icons than tags.
  auto sharesTag = [&](const MiniCarLevelLoginStyle& position, int entry) {
    const std::vector<int>& tags = position.miniCarLevelLoginData.tagSchoolTargetIndexs;
    return entry < static_cast<int>(tags.size()) && std::ranges::find(shownTags, tags[entry]) != shownTags.end();
  };
  for (const auto& position : exStyle) {
    if (!position || !position->GetEquitType()) continue;
    position->cardReplaceShowEvent.Invoke();
    for (int i = 0; i < static_cast<int>(position->tagSchoolPrefabs.size()); ++i)
      if (position->tagSchoolPrefabs[i] && sharesTag(*position, i)) position->tagSchoolPrefabs[i]->jumpEvent.Invoke();
  }
  ShowReplaceSteps();
  // The second pass comes after the replace steps and picks out the equipped positions that share
  // no tag with the shown card. Without a detail view there are no shown tags, so this applies to
  // all equipped positions.
  for (const auto& position : exStyle) {
    if (!position || !position->GetEquitType()) continue;
    const int tags = static_cast<int>(position->miniCarLevelLoginData.tagSchoolTargetIndexs.size());
    bool isShared = false;
    for (int i = 0; i < tags; ++i) isShared = isShared || sharesTag(*position, i);
    if (!isShared) position->replaceTeachNoSameTagEvent.Invoke();
  }
}

void MiniCarLevelLoginManager::RePlaceCard(MiniCarLevelLoginStyle* tile) {
  if (tile) StartTask(ReplaceTask(tile));
}

// Swaps by unequipping the chosen card and then equipping the one in the detail view, each in its
// own task that reports back through a flag. The order matters because EquipTask looks for a free
// position: with 0 to 2 taken and 1 chosen, 1 is freed first and then found as the lowest free
// one.
engine::Task MiniCarLevelLoginManager::ReplaceTask(engine::Handle<MiniCarLevelLoginStyle> chosen) {
  // Both flags may still be true from an earlier equip or unequip, and the waits below would then
  // pass at once, so they are cleared before either task starts.
  hasDisEquitCard = false;
  hasEquitFinishCard = false;
  ManagerDisEquiteCard(chosen.get(), true);
  while (!hasDisEquitCard) co_await engine::NextFrame();
  // Cleared before the equip starts, since the RecordTask that sets it is launched from there.
  finishChangeExStyleData = false;
  ManagerEquiteCard(detialShow ? detialShow->GetDetialStyle() : nullptr, true);
  while (!hasEquitFinishCard) co_await engine::NextFrame();
  styleReplaceFinishEvent.Invoke();
  RaiseSteps(CardEvent::CardEventType::ReplaceFinish, [](const CardEvent&) { return true; });
  while (!finishChangeExStyleData) co_await engine::NextFrame();
  // Both halves skipped this refresh because they ran as a replace. It is done once here, after
  // the new card's data has reached its position.
  RefreshFightingValue();
}

// Choosing the open tab again does nothing. The new index is stored before the task starts because
// GroupTask reads it after the answer. The loading object shown here is hidden by StoreGroupTask
// when the service accepts the group.
void MiniCarLevelLoginManager::SetGroupIndex(int index) {
  if (index == currentCarGroupIndex) return;
  currentCarGroupIndex = index;
  if (loadingObj) loadingObj->SetActive(true);
  const std::string groupName =
      index >= 0 && index < static_cast<int>(groupNameList.size()) ? groupNameList[index] : std::string();
  StartTask(GroupTask(groupName));
}

// The name is taken by value because the caller's string is gone once SetGroupIndex returns, while
// this task is still waiting. The lambdas copy it for the same reason.
engine::Task MiniCarLevelLoginManager::GroupTask(std::string groupName) {
  engine::Task query = CallUserData([this, groupName](IUserData& service, std::uint32_t user) {
    return service.QueryCards(user,
                              [this, groupName](const IUserData::Cards& answer) { ApplyGroup(answer, groupName); });
  });
  co_await std::move(query);
  SetGroupActiveUI(currentCarGroupIndex);
}

// Shows another group, matched by name because the tabs hold names and not ids. A name missing
// from the answer keeps the current group. The card styles are not read from this answer; FillTile
// uses those stored by the last ApplyCards.
void MiniCarLevelLoginManager::ApplyGroup(const IUserData::Cards& answer, const std::string& groupName) {
  capacity = answer.capacity;
  if (const auto group = std::ranges::find(answer.groups, groupName, &UserGroup::name); group != answer.groups.end()) {
    currentGroup = *group;
    currentCarGroupId = static_cast<int>(currentGroup.id);
    Store().SetInt(kGroupKey, currentCarGroupId);
  }
  for (const auto& position : exStyle) {
    if (!position) continue;
    position->SetEquiteType(false);
    position->SetExActiveObj(false);
    position->SetRePointActive(false);
  }
  // Both lists are emptied as their tiles are destroyed, so TakeTile can't hand out a destroyed
  // tile and builds new ones from the template.
  for (auto* list : {&activeCarLoginStyleList, &unActiveCarLoginStyleList})
    for (const auto& tile : std::exchange(*list, {}))
      if (tile) tile->object().Destroy();
  downCarStyleDic.clear();

  bool anyNew = false;
  for (const UserCard& card : answer.cards) {
    if (const MiniCarLevelLoginData* stored = dataDic.Find(card.name)) {
      // Filled in a copy, so the record in dataDic keeps the card data it had before the group
      // change.
      MiniCarLevelLoginData record = *stored;
      record.SetCardData(card);
      const bool isNew = !IsSeen(card.name);
      if (isNew) {
        newTagActive = true;
        anyNew = true;
      }
      bool isPlaced = false;
      if (card.groups) {
        for (const UserCard::Group& place : *card.groups) {
          if (place.groupID != currentGroup.id || place.position < 0) continue;
          if (place.position >= static_cast<int>(exStyle.size()) || !exStyle[place.position]) continue;
          MiniCarLevelLoginStyle& position = *exStyle[place.position];
          FillTile(position, record);
          position.SetExActiveObj(true);
          position.SetEquiteType(true);
          ShowNewTag(position, isNew);
          isPlaced = true;
          if (const auto* held = downCarStyleDic.Find(card.name)) {
            // The tile is read out before the erase, because held points into the dictionary entry
            // that the erase removes.
            MiniCarLevelLoginStyle* tile = held->get();
            downCarStyleDic.erase(card.name);
            PoolTile(tile);
          }
        }
      }
      if (!isPlaced) {
        if (MiniCarLevelLoginStyle* tile = TakeTile()) {
          FillTile(*tile, record);
          tile->SetExActiveObj(false);
          tile->SetEquiteType(false);
          ShowNewTag(*tile, isNew);
          downCarStyleDic[card.name] = tile;
        }
      }
    }
    RaiseMarkers(anyNew);
  }

  RaiseCollectionEvents();
  RefreshFightingValue();
  PageAction("CardGroup" + std::to_string(currentCarGroupId));
  StartTask(StoreGroupTask());
}

void MiniCarLevelLoginManager::SetCardGroup() { StartTask(StoreGroupTask()); }

engine::Task MiniCarLevelLoginManager::StoreGroupTask() {
  return CallUserData([this](IUserData& service, std::uint32_t user) {
    return service.SetCardGroup(user, static_cast<std::uint32_t>(currentCarGroupId), [this](bool accepted) {
      if (accepted && loadingObj) loadingObj->SetActive(false);
    });
  });
}

void MiniCarLevelLoginManager::SetGroupActiveUI(int index) { SkillStyle::SetActive(showActiveGroupObjList, index); }

void MiniCarLevelLoginManager::GetCardEvent(std::uint32_t cardID) {
  // The first card granted while the button is locked unlocks it and leaves a note in
  // firstActiveCardUpdate; later cards skip straight to the query.
  if (!cardButtonUnLock) {
    firstActiveCardUpdate = true;
    cardButtonUnLock = true;
  }
  StartTask(GrantedCardTask(cardID));
}

engine::Task MiniCarLevelLoginManager::GrantedCardTask(std::uint32_t cardID) {
  return CallUserData([this, cardID](IUserData& service, std::uint32_t user) {
    return service.QueryCard(user, cardID, [this](const UserCard& card) { ApplyGrantedCard(card); });
  });
}

// Merges a single card into the screen without rebuilding it, so the other tiles keep their state.
void MiniCarLevelLoginManager::ApplyGrantedCard(const UserCard& card) {
  MiniCarLevelLoginData* record = dataDic.Find(card.name);
  if (!record) return;
  record->SetCardData(card);
  // A new card stays unseen until its key is written, so the list is checked as well. A second
  // copy granted before then is not listed twice.
  const bool isKnown = IsSeen(card.name) || Contains(newTagCardList, card.name);
  if (!isKnown) {
    newTagActive = true;
    newTagCardList.push_back(card.name);
  }
  CheckCardCanUpLevel(card);

  // The card goes into its position if it has a usable one in the current group. No place, an
  // index past the list or an empty entry all lead to a collection tile instead.
  if (const std::optional<int> at = PositionIn(card, currentGroup.id);
      at && *at < static_cast<int>(exStyle.size()) && exStyle[*at]) {
    MiniCarLevelLoginStyle& position = *exStyle[*at];
    FillTile(position, *record);
    position.SetExActiveObj(true);
    position.SetEquiteType(true);
  } else {
    // A card already in the collection keeps its one tile, whether or not it has been seen.
    MiniCarLevelLoginStyle* tile = nullptr;
    for (const auto& shown : activeCarLoginStyleList)
      if (shown && shown->miniCarLevelLoginData.cardData.name == card.name) tile = shown.get();
    if (!tile) tile = TakeTile();
    if (tile) {
      tile->object().SetActive(true);
      FillTile(*tile, *record);
      tile->SetExActiveObj(false);
      tile->SetEquiteType(false);
      ShowNewTag(*tile, !IsSeen(card.name));
      if (!downCarStyleDic.contains(card.name)) downCarStyleDic[card.name] = tile;
      hasDisEquiteCardEvent.Invoke();
    }
  }

  // Style indices 0, 1 and 2 each advance their own quest counter, and other values advance none.
  // The count goes up with each grant, including further copies of an owned card.
  switch (record->styleIndex) {
    case 0:
      CountQuest(UserQuest::Type::Cards1);
      break;
    case 1:
      CountQuest(UserQuest::Type::Cards2);
      break;
    case 2:
      CountQuest(UserQuest::Type::Cards3);
      break;
    default:
      break;
  }
}

void MiniCarLevelLoginManager::FindDicCard(MiniCarLevelLoginData record, MiniCarLevelLoginStyle* tile, bool updateTag,
                                           bool checkFinishUpdateExStyleData) {
  // A card the player does not own, as a run may carry one beside the loadout, has no id to be asked for by.
  if (record.cardData.id == 0) return;
  StartTask(RecordTask(std::move(record), tile, updateTag, checkFinishUpdateExStyleData));
}

// Fetches the card again and writes the fresh data to the tile. The record is held by value and
// the tile by handle, since the caller may have finished, and the tile may have gone, by the time
// the answer arrives.
engine::Task MiniCarLevelLoginManager::RecordTask(MiniCarLevelLoginData record,
                                                  engine::Handle<MiniCarLevelLoginStyle> tile, bool updateTag,
                                                  bool checkFinishUpdateExStyleData) {
  std::optional<UserCard> answered;
  engine::Task query = CallUserData([&](IUserData& service, std::uint32_t user) {
    return service.QueryCard(user, record.cardData.id, [&answered](const UserCard& card) { answered = card; });
  });
  co_await std::move(query);
  // No answer, or one for a different card, ends the task before the tile or the finish flag is
  // touched.
  if (!answered || answered->name != record.cardData.name) co_return;
  record.SetCardData(*answered);
  if (tile) tile->SetUserCarData(record, this);
  if (checkFinishUpdateExStyleData) finishChangeExStyleData = true;
  if (updateTag) RefreshFightingValue();
}

void MiniCarLevelLoginManager::SortWithStyleId() {
  std::vector<MiniCarLevelLoginStyle*> tiles;
  for (const auto& [name, tile] : downCarStyleDic)
    if (tile) tiles.push_back(tile.get());
  // A stable sort keeps cards that compare equal in their dictionary order.
  std::ranges::stable_sort(tiles, MiniCardStructComparer());
  for (MiniCarLevelLoginStyle* tile : tiles) {
    engine::SceneObject& object = tile->object();
    // Moving each tile to the end in sorted order leaves them all in that order. For children A,
    // B, C and a sorted order of C, A, B, the steps give A B C, then B C A, then C A B. Siblings
    // that are not in the dictionary end up in front.
    if (engine::SceneObject* parent = object.parent()) object.set_siblingIndex(parent->childCount() - 1);
  }
}

// Acts when the page is hidden: new tags are closed on the equipped positions and on the active
// tiles. The tiles are walked through a copy, so the loop holds even if closing a tag changes the
// list.
void MiniCarLevelLoginManager::SetPageShown(bool isShown) {
  if (isShown) return;
  for (const auto& position : exStyle)
    if (position && position->GetEquitType()) position->CloseNewTag();
  for (const auto& tile : std::vector(activeCarLoginStyleList))
    if (tile) tile->CloseNewTag();
}

// The flag keeps the page calls in pairs: a repeated true does not begin the page twice, and a
// false without an open page ends nothing.
void MiniCarLevelLoginManager::AnalyticsCard(bool active) {
  if (active && !cardLoginOpen) {
    cardLoginOpen = true;
    BeginPage("Card");
  } else if (!active && cardLoginOpen) {
    cardLoginOpen = false;
    EndPage("Card");
  }
}

}  // namespace Kestrova
