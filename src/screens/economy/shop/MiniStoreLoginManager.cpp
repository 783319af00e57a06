/*
 * Shows the draw pools with their keys and the diamond balance, and runs draws through the
 * player-data service. OnCreate indexes the configured pools and listens for the lobby's awake
 * event; that event queries the service, and ApplyStore clones a panel for each pool it can match.
 * A draw goes from GetCha through the service to ApplyDraw, which fills the result cells and takes
 * the cost off the local copies, while QueryKeys replaces a panel's key count with the service's
 * own. Answers arrive later than the calls, so panels are held through handles and tested again
 * before use.
 */
#include "screens/economy/shop/MiniStoreLoginManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/StyleUtility.h"
#include "screens/collection/cards/MiniCarLevelLoginDetial.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/economy/purchase/MiniStoreCostBuyStyle.h"
#include "screens/economy/purchase/MiniStoreItemStyle.h"
#include "screens/economy/shop/MiniStoreLoginDetialParentStyle.h"
#include "screens/economy/shop/MiniStoreLoginStyle.h"
#include "screens/economy/shop/MiniStoreLoginUserItemStyle.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

// The page is reported under this name, although it is the shop's.
constexpr char kAnalyticsPage[] = "StateReward";

int KeysOf(const IUserData::Purchases& answer, std::uint32_t poolID) {
  const auto found = std::ranges::find(answer.poolKeys, poolID, &IUserData::Purchases::PoolKey::poolID);
  return found == answer.poolKeys.end() ? 0 : found->count;
}

}  // namespace

void MiniStorePoolItemData::Describe(engine::Type<MiniStorePoolItemData>& type) {
  type.Field("name", &MiniStorePoolItemData::name)
      .Field("deitalParentName", &MiniStorePoolItemData::deitalParentName)
      .Field("chanceShow", &MiniStorePoolItemData::chanceShow);
}

void MiniStoreLoginPoolData::Describe(engine::Type<MiniStoreLoginPoolData>& type) {
  type.Field("name", &MiniStoreLoginPoolData::name)
      .Field("styleIndex", &MiniStoreLoginPoolData::styleIndex)
      .Field("keySprtie", &MiniStoreLoginPoolData::keySprtie)
      .Field("poolSprite", &MiniStoreLoginPoolData::poolSprite)
      .Field("prefab", &MiniStoreLoginPoolData::prefab)
      .Field("deitalTitle", &MiniStoreLoginPoolData::deitalTitle)
      .Field("outSideTitle", &MiniStoreLoginPoolData::outSideTitle)
      .Field("itemDetialParentName", &MiniStoreLoginPoolData::itemDetialParentName)
      .Field("styleItemDetialDataList", &MiniStoreLoginPoolData::styleItemDetialDataList);
}

void MiniStoreLoginManager::MiniStoreItemDetialParentData::Describe(engine::Type<MiniStoreItemDetialParentData>& type) {
  type.Field("name", &MiniStoreItemDetialParentData::name)
      .Field("parentIndex", &MiniStoreItemDetialParentData::parentIndex)
      .Field("showValue", &MiniStoreItemDetialParentData::showValue)
      .Field("parentStyle", &MiniStoreItemDetialParentData::parentStyle);
}

// The registered names are separate from the member names: actionPopup_ and detial_ are registered
// without their underscore, and renaming a member does not rename its string. Run-time state such
// as diamondNum_, tenGetChaList and rePointOpenList is not registered.
void MiniStoreLoginManager::Describe(engine::Type<MiniStoreLoginManager>& type) {
  type.Field("cardManager", &MiniStoreLoginManager::cardManager)
      .Field("storeStyleList", &MiniStoreLoginManager::storeStyleList)
      .Field("storeLoginData", &MiniStoreLoginManager::storeLoginData)
      .Field("diamondText", &MiniStoreLoginManager::diamondText)
      .Field("bigPrefabSuffix", &MiniStoreLoginManager::bigPrefabSuffix)
      .Field("firstActiveEvent", &MiniStoreLoginManager::firstActiveEvent)
      .Field("unFirstActiveEvent", &MiniStoreLoginManager::unFirstActiveEvent)
      .Field("InputActiveEvent", &MiniStoreLoginManager::InputActiveEvent)
      .Field("rePointOpen", &MiniStoreLoginManager::rePointOpen)
      .Field("rePointClose", &MiniStoreLoginManager::rePointClose)
      .Field("OneGetChaEndCardEvent", &MiniStoreLoginManager::OneGetChaEndCardEvent)
      .Field("TenGetChaEndCardEvent", &MiniStoreLoginManager::TenGetChaEndCardEvent)
      .Field("finalTenGetChaEvent", &MiniStoreLoginManager::finalTenGetChaEvent)
      .Field("drawGoldEvent", &MiniStoreLoginManager::drawGoldEvent)
      .Field("nextGetChaHasEnghtOneKeyOrDiamdEvent", &MiniStoreLoginManager::nextGetChaHasEnghtOneKeyOrDiamdEvent)
      .Field("nextGetChaNoEnghtOneKeyOrDiamdEvent", &MiniStoreLoginManager::nextGetChaNoEnghtOneKeyOrDiamdEvent)
      .Field("nextGetChaHasEnghtTenKeyOrDiamdEvent", &MiniStoreLoginManager::nextGetChaHasEnghtTenKeyOrDiamdEvent)
      .Field("nextGetChaNoEnghtTenKeyOrDiamdEvent", &MiniStoreLoginManager::nextGetChaNoEnghtTenKeyOrDiamdEvent)
      .Field("loading", &MiniStoreLoginManager::loading)
      .Field("checkTeachStart", &MiniStoreLoginManager::checkTeachStart)
      .Field("useAds", &MiniStoreLoginManager::useAds)
      .Field("actionPopup", &MiniStoreLoginManager::actionPopup_)
      .Field("poolDetialTitle", &MiniStoreLoginManager::poolDetialTitle)
      .Field("itemDetialParentStyleList", &MiniStoreLoginManager::itemDetialParentStyleList)
      .Field("storeItemStyle", &MiniStoreLoginManager::storeItemStyle)
      .Field("showStoreItemDetialEvent", &MiniStoreLoginManager::showStoreItemDetialEvent)
      .Field("detial", &MiniStoreLoginManager::detial_)
      .Field("packagePrefabTargetNameList", &MiniStoreLoginManager::packagePrefabTargetNameList)
      .Field("packageStyle", &MiniStoreLoginManager::packageStyle)
      .Field("storePrivilegeCardStyles", &MiniStoreLoginManager::storePrivilegeCardStyles)
      .Field("rechargeDiamdPrefabTargetNameList", &MiniStoreLoginManager::rechargeDiamdPrefabTargetNameList)
      .Field("rechargeDiamondStyle", &MiniStoreLoginManager::rechargeDiamondStyle)
      .Field("dailyProductStyle", &MiniStoreLoginManager::dailyProductStyle)
      .Field("diamondBuyGoldStyle", &MiniStoreLoginManager::diamondBuyGoldStyle)
      .Method("CreateLevelPackage", &MiniStoreLoginManager::CreateLevelPackage)
      .Method("CreateCardPrivilege", &MiniStoreLoginManager::CreateCardPrivilege)
      .Method("CreateRechargeDiamdStylePrefab", &MiniStoreLoginManager::CreateRechargeDiamdStylePrefab)
      .Method("CheckCreateDailyProduct", &MiniStoreLoginManager::CheckCreateDailyProduct)
      .Method("GetChaAgainOne", &MiniStoreLoginManager::GetChaAgainOne)
      .Method("GetChaAgainTen", &MiniStoreLoginManager::GetChaAgainTen)
      .Method("ShowNextGetChaCard", &MiniStoreLoginManager::ShowNextGetChaCard)
      .Method("SetCheckTeachStart", &MiniStoreLoginManager::SetCheckTeachStart)
      .Method("InputEventAction", &MiniStoreLoginManager::InputEventAction)
      .Method("FindTargetNameActionEvent", &MiniStoreLoginManager::FindTargetNameActionEvent)
      .Method("AnalyticsStore", &MiniStoreLoginManager::AnalyticsStore)
      .Method("ShowItemDetial", &MiniStoreLoginManager::ShowItemDetial)
      .Method("ClearRePointTag", &MiniStoreLoginManager::ClearRePointTag)
      .Method("FirstStoreUpdateEvent", &MiniStoreLoginManager::FirstStoreUpdateEvent);
}

void MiniStoreLoginManager::OnCreate() {
  BuildDetialTables();
  Init();
  // Added after Init has filled storeDic, because ApplyStore skips a pool that is not in it; an
  // answer applied to an empty table would make no panels.
  awakeToken_ =
      LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData> rewards) { AwakeStore(rewards); });
  // Only the fact that the levels have loaded is kept; the level data itself is ignored.
  levelsToken_ = LoginManager::onLevelLoaded().Add(this, [this](const IUserData::Levels&) { SetLevelIndicesActive(); });
}

// Both listeners capture a raw `this`, so they are taken off with the tokens that OnCreate stored.
void MiniStoreLoginManager::OnDestroy() {
  LoginManager::onAwake().Remove(awakeToken_);
  LoginManager::onLevelLoaded().Remove(levelsToken_);
}

// emplace leaves an existing key alone, so of two pools with the same name the first one listed
// wins and the second is only logged. The map holds copies: a later change to storeLoginData does
// not reach it.
void MiniStoreLoginManager::Init() {
  for (const MiniStoreLoginPoolData& pool : storeLoginData) {
    if (!storeDic.emplace(pool.name, pool).second)
      engine::LogError("MiniStoreLoginManager: the pool {} is listed twice", pool.name);
  }
}

void MiniStoreLoginManager::SetLoading(bool isShown) {
  if (loading) loading->SetActive(isShown);
}

// The rewards that come with the event are not used here. The overlay stays up until ApplyStore
// hides it.
void MiniStoreLoginManager::AwakeStore(std::span<const UserRewardData>) {
  SetLoading(true);
  StartTask(CallUserData([this](IUserData& service, std::uint32_t userID) {
    return service.QueryPurchases(userID, [this](const IUserData::Purchases& answer) { ApplyStore(answer); });
  }));
}

// Joins the service's pools to the configured ones by name. A pool without a record is passed over
// silently, one with a bad template index is logged, and neither stops the rest.
void MiniStoreLoginManager::ApplyStore(const IUserData::Purchases& answer) {
  for (const UserPurchasePool& pool : answer.pools) {
    const auto record = storeDic.find(pool.name);
    if (record == storeDic.end()) continue;
    const int styleIndex = record->second.styleIndex;
    // The range is tested before the handle is read: with three templates, 0 to 2 are in range,
    // and an entry there can still be empty.
    if (styleIndex < 0 || styleIndex >= static_cast<int>(storeStyleList.size()) || !storeStyleList[styleIndex]) {
      engine::LogError("MiniStoreLoginManager: the pool {} names no panel template {}", pool.name, styleIndex);
      continue;
    }
    const MiniStoreLoginStyle& style = *storeStyleList[styleIndex];
    // The clone goes beside its template and is activated explicitly, so the template itself can
    // stay hidden.
    MiniStoreLoginStyle& panel = engine::Clone(style, style.object().parent());
    panel.object().SetActive(true);

    // UnlockFirst wins over Unlock and only sets a flag, which FirstStoreUpdateEvent acts on
    // later. Unlock raises its event at once and settles the first visit, so later key re-reads
    // leave it alone.
    if (answer.flag.Has(IUserData::Purchases::Flag::UnlockFirst)) {
      firstStoreCheckEvent = true;
    } else if (answer.flag.Has(IUserData::Purchases::Flag::Unlock)) {
      unFirstActiveEvent.Invoke();
      hasDoneFirstStore = true;
    }

    const int keys = KeysOf(answer, pool.id);
    if (record->second.prefab && panel.prefabParent) record->second.prefab->Clone(panel.prefabParent.get());
    panel.SetData(pool.id, useAds, record->second, pool, keys, this);
    // Passes false because the first-visit flags were handled just above; this read only refreshes
    // the keys and the red point.
    StartTask(QueryKeys(pool.id, &panel, false));
    currentStoreStyleList.emplace_back(&panel);
  }
  // The state has arrived even when no pool has a panel: the role cache's first-time chain waits on it, and the
  // diamond balance is the player's whatever pools there are.
  canStoreCheck = true;
  UpdataDimandText(answer.diamond);
  SetLoading(false);
}

// Queries the whole purchase state, out of which ApplyKeys picks the pool by panel.id. The handle
// is taken by value because the coroutine can outlive the caller's variable, and it is tested when
// the answer comes, since the panel may be gone by then.
engine::Task MiniStoreLoginManager::QueryKeys(std::uint32_t, engine::Handle<MiniStoreLoginStyle> panel,
                                              bool isCheckFirst) {
  engine::Task call = CallUserData([this, panel, isCheckFirst](IUserData& service, std::uint32_t userID) {
    return service.QueryPurchases(userID, [this, panel, isCheckFirst](const IUserData::Purchases& answer) {
      if (panel) ApplyKeys(answer, *panel, isCheckFirst);
    });
  });
  co_await std::move(call);
}

void MiniStoreLoginManager::ApplyKeys(const IUserData::Purchases& answer, MiniStoreLoginStyle& panel,
                                      bool isCheckFirst) {
  // The first visit is settled once: whichever flag the answer carries, or neither,
  // hasDoneFirstStore ends up true and later checks skip this block.
  if (isCheckFirst && !hasDoneFirstStore) {
    if (answer.flag.Has(IUserData::Purchases::Flag::UnlockFirst)) {
      firstStoreCheckEvent = true;
    } else if (answer.flag.Has(IUserData::Purchases::Flag::Unlock)) {
      unFirstActiveEvent.Invoke();
    }
    hasDoneFirstStore = true;
  }
  // The answer lists only the pools that hold keys: one it leaves out has none.
  const int keys = KeysOf(answer, panel.id);
  panel.SetPoolKeyNum(keys);
  // Keeps each pool in the list at most once, which ClearRePointTag relies on when it erases a
  // single entry.
  if (keys > 0 && std::ranges::find(rePointOpenList, panel.id) == rePointOpenList.end())
    rePointOpenList.push_back(panel.id);
  ShowRePoint();
}

// One red point stands for all pools, so it closes only when the list is empty. With pools 3 and 5
// listed, clearing 3 raises rePointOpen again, and clearing 5 after it raises rePointClose.
void MiniStoreLoginManager::ShowRePoint() {
  if (!rePointOpenList.empty()) {
    rePointOpen.Invoke();
  } else {
    rePointClose.Invoke();
  }
}

void MiniStoreLoginManager::ClearRePointTag(std::uint32_t poolID) {
  const auto found = std::ranges::find(rePointOpenList, poolID);
  // A pool that is not listed changes nothing, so no event is raised for it.
  if (found == rePointOpenList.end()) return;
  rePointOpenList.erase(found);
  ShowRePoint();
}

// Both overloads ask for the first-visit check, so gaining keys can be what settles it. Handles of
// panels that are gone are skipped.
void MiniStoreLoginManager::AddKeysEvent(std::uint32_t poolID) {
  for (const auto& panel : currentStoreStyleList) {
    if (panel && panel->id == poolID) StartTask(QueryKeys(poolID, panel, true));
  }
}

void MiniStoreLoginManager::AddKeysEvent(const std::string& poolName) {
  const auto panel = std::ranges::find_if(currentStoreStyleList,
                                          [&](const auto& shown) { return shown && shown->storePoolName == poolName; });
  if (panel != currentStoreStyleList.end()) StartTask(QueryKeys((*panel)->id, *panel, true));
}

// Takes the new total, not a difference: to add 50 to 200, a caller passes 250. The number is
// stored even when there is no text to show it.
void MiniStoreLoginManager::UpdataDimandText(int diamonds) {
  if (diamondText) diamondText->set_text(std::to_string(diamonds));
  diamondNum_ = diamonds;
}

// Acts on the flag that ApplyStore or ApplyKeys set, so the tutorial waits for this call, however
// long ago the answer came.
void MiniStoreLoginManager::FirstStoreUpdateEvent() {
  if (!firstStoreCheckEvent) return;
  firstActiveEvent.Invoke();
  firstStoreCheckEvent = false;
}

void MiniStoreLoginManager::GetCha(int n, std::uint32_t poolID, bool isFree, MiniStoreLoginStyle* panel) {
  if (!panel) return;
  PageAction(fmt::format("StoreCha{} {}", panel->storePoolName, n));
  SetLoading(true);
  // Set before the answer arrives; the draw-again controls and ShowNextGetChaCard work on this
  // panel.
  gechaStyle = panel;
  const engine::Handle<MiniStoreLoginStyle> drawn(panel);
  StartTask(CallUserData([=, this](IUserData& service, std::uint32_t userID) {
    return service.Purchase(userID, poolID, n, isFree, [=, this](const std::optional<std::vector<UserItem>>& items) {
      if (drawn) {
        ApplyDraw(items, n, isFree, *drawn);
      } else {
        // With the panel gone there is nowhere to show the draw, but the overlay raised above must
        // still come down.
        SetLoading(false);
      }
    });
  }));
}

// Applies a finished draw in a fixed order: free the old cells, fill new ones, pay, add the gold,
// then raise the events. The events come after the payment so that they reflect what is left.
void MiniStoreLoginManager::ApplyDraw(const std::optional<std::vector<UserItem>>& items, int n, bool isFree,
                                      MiniStoreLoginStyle& panel) {
  const int itemCount = items ? static_cast<int>(items->size()) : 0;
  engine::LogError("Card{}", itemCount);
  // No answer and an empty one are treated alike: the last draw's cells, the keys and the balance
  // all stay as they were.
  if (itemCount == 0) {
    SetLoading(false);
    return;
  }

  tenGetChaList.clear();
  auto& active = panel.getChaResultActiveStylePools;
  auto& free = panel.getChaResultUnActiveStylePools;
  // Frees every live cell of the last draw before this one takes any, so they can be reused. The
  // exchange empties the active list and leaves the loop its old contents.
  for (const auto& cell : std::exchange(active, {})) {
    if (!cell) continue;
    cell->object().SetActive(false);
    free.push_back(cell);
  }

  if (panel.poolType == MiniStoreLoginStyle::MiniStorePoolType::Cards) {
    MiniCarLevelLoginManager* cards = cardManager.get();
    for (const UserItem& item : *items) {
      const MiniCarLevelLoginData* record = cards ? cards->dataDic.Find(item.name) : nullptr;
      // An item that the card tables do not know is skipped whole: it gets no cell and no card
      // event.
      if (!record) continue;
      MiniStoreLoginUserItemStyle* cell = nullptr;
      // Empty handles are dropped on the way: from {null, A, B} this takes A and leaves B.
      while (!cell && !free.empty()) {
        cell = free.front().get();
        free.erase(free.begin());
      }
      // Clones only once the free list has run out. A draw of one followed by a draw of ten reuses
      // the first cell and makes nine more.
      if (!cell && panel.getChaResultStyle) cell = Nerq::StyleUtility::Instantiate(panel.getChaResultStyle).get();
      if (!cell) continue;
      cell->object().SetActive(true);
      active.emplace_back(cell);
      cell->SetData(*record, true, static_cast<float>(item.count), false);
      tenGetChaList.emplace_back(cell);
      cards->GetCardEvent(item.id);
    }
    CountQuest(UserQuest::Type::Cards, itemCount);
  }

  // The mirrors pay as the service did: every key there is, and diamonds for the draws the keys leave.
  if (!isFree) {
    // With 4 keys, 10 draws and a price of 100, this takes 4 keys and 6 * 100 = 600 diamonds; with
    // 15 keys it takes 10 and no diamonds. The lower bound keeps a negative key count from raising
    // the price.
    const int keys = std::clamp(panel.poolKeyNum, 0, n);
    const int diamonds = (n - keys) * panel.oneCostDiamond;
    if (keys > 0) panel.SetPoolKeyNum(panel.poolKeyNum - keys);
    if (diamonds > 0) {
      UpdataDimandText(diamondNum_ - diamonds);
      CountQuest(UserQuest::Type::DiamondsToUse, diamonds);
    }
  }
  panel.UpdateTenGetChaShowDiamndCost();
  SetLoading(false);

  // Gold goes by the number of draws, not by the cards received, and free draws earn it too: at 50
  // a draw, ten draws give 500.
  const int gold = panel.oneGetChaGetGoldCount * n;
  if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_gold(lobby->gold() + gold);
  drawGoldEvent.Invoke(std::to_string(gold));
  CountQuest(UserQuest::Type::GoldsToGet, gold);
  // Comes after set_gold, so a check that reads the lobby's gold finds the new amount.
  if (ICardTalents* talents = FindNeighbour<ICardTalents>()) talents->CheckGold();

  if (!tenGetChaList.empty() && panel.getChaStyleItem) {
    const MiniStoreLoginUserItemStyle& first = *tenGetChaList.front();
    panel.getChaStyleItem->SetData(first.itemData, true, first.countValue, true);
  }
  // The first card is already in the large display, so stepping goes on from index 1; starting at
  // 0 would show it twice.
  if (!tenGetChaList.empty()) currentGetChaIndex = 1;

  // Measured after the payment, so it is about one more draw of the same size, covered by keys
  // alone or by diamonds alone. At n = 10 and a price of 100, 10 keys are enough without diamonds,
  // while no keys and 999 diamonds are short.
  const bool isShort = panel.poolKeyNum < n && diamondNum_ < n * panel.oneCostDiamond;
  // Any size other than 1 takes the ten-draw events.
  if (n == 1) {
    panel.oneGetChaEvent.Invoke();
    (isShort ? nextGetChaNoEnghtOneKeyOrDiamdEvent : nextGetChaHasEnghtOneKeyOrDiamdEvent).Invoke();
  } else {
    panel.tenGetChaEvent.Invoke();
    (isShort ? nextGetChaNoEnghtTenKeyOrDiamdEvent : nextGetChaHasEnghtTenKeyOrDiamdEvent).Invoke();
  }
  // A completed draw settles the first visit too, so a later key re-read no longer raises its
  // event.
  hasDoneFirstStore = true;
  CountQuest(UserQuest::Type::Purchase, itemCount);
}

// Goes through the panel's own button method, and does nothing before the first draw, while
// gechaStyle is null.
void MiniStoreLoginManager::GetChaAgainOne() {
  if (gechaStyle) gechaStyle->GetChaInOneButton();
}

void MiniStoreLoginManager::GetChaAgainTen() {
  if (gechaStyle) gechaStyle->GetChaInTenButton();
}

// Steps through tenGetChaList from the index that ApplyDraw left. After ten cards, nine calls show
// cells 1 to 9, the ninth also raising finalTenGetChaEvent, and the tenth raises
// TenGetChaEndCardEvent. After a single card the index is 1 and so is the count, so the first call
// raises OneGetChaEndCardEvent and then finalTenGetChaEvent.
void MiniStoreLoginManager::ShowNextGetChaCard() {
  const int shown = static_cast<int>(tenGetChaList.size());
  if (currentGetChaIndex < shown) {
    const MiniStoreLoginUserItemStyle* cell = tenGetChaList[currentGetChaIndex].get();
    if (cell && gechaStyle && gechaStyle->getChaStyleItem)
      gechaStyle->getChaStyleItem->SetData(cell->itemData, true, cell->countValue, true);
    // Advances even when the cell or the display is gone, so an empty handle cannot stall the
    // sequence.
    ++currentGetChaIndex;
  } else if (currentGetChaIndex > 1) {
    TenGetChaEndCardEvent.Invoke();
  } else {
    OneGetChaEndCardEvent.Invoke();
  }
  if (currentGetChaIndex == shown) finalTenGetChaEvent.Invoke();
}

void MiniStoreLoginManager::InputEventAction() {
  if (checkTeachStart) InputActiveEvent.Invoke();
}

// Searches the panels made so far and goes by the first match's local key count, so it does
// nothing before ApplyStore has run.
void MiniStoreLoginManager::FindTargetNameActionEvent(const std::string& poolName) {
  const auto panel = std::ranges::find_if(
      currentStoreStyleList, [&](const auto& shown) { return shown && shown->storePoolData.name == poolName; });
  if (panel != currentStoreStyleList.end() && (*panel)->poolKeyNum > 0) (*panel)->teachEvent.Invoke();
}

void MiniStoreLoginManager::AnalyticsStore(bool isActive) {
  // Repeated calls with the same state are dropped, so page begins and ends alternate. The flag
  // starts false, so a close before the first open reports nothing.
  if (StoreLoginOpen == isActive) return;
  StoreLoginOpen = isActive;
  if (isActive) {
    BeginPage(kAnalyticsPage);
  } else {
    EndPage(kAnalyticsPage);
  }
}

}  // namespace Kestrova
