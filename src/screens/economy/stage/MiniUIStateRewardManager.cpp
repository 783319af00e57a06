/*
 * Lists a level's stages as entries and lets the player collect the reward of each. The manager
 * waits for the user data, queries the stages and matches them by name with their display data,
 * then passes state and reward to entries created from the template. An entry collects on its own
 * through the service and, on success, updates the lobby's gold or the manager's ultra-weapon
 * flags before showing itself as collected. When the count of collected entries reaches the number
 * of stages, the manager queries again. Entries use their position to ask the manager for their
 * tip.
 */
#include "screens/economy/stage/MiniUIStateRewardManager.h"

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/StyleUtility.h"
#include "playerdata/IUserData.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

/// The line stages without display data are reported under, as the game has always written it.
constexpr char kMissingData[] = "MiniUiStateManager\uFFFD\u0432\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD";

}  // namespace

void MiniUIStateRewardManager::MiniUIStateRewardData::Describe(engine::Type<MiniUIStateRewardData>& type) {
  type.Field("keyName", &MiniUIStateRewardData::keyName)
      .Field("name", &MiniUIStateRewardData::name)
      .Field("title", &MiniUIStateRewardData::title)
      .Field("tipValue", &MiniUIStateRewardData::tipValue)
      .Field("icon", &MiniUIStateRewardData::icon)
      .Field("unLockShowIcon", &MiniUIStateRewardData::unLockShowIcon);
}

// The cast on CheckAllHasCollect picks the overload without parameters; the name alone would be
// ambiguous.
void MiniUIStateRewardManager::Describe(engine::Type<MiniUIStateRewardManager>& type) {
  type.Field("rewardStateItem", &MiniUIStateRewardManager::rewardStateItem)
      .Field("rewardData", &MiniUIStateRewardManager::rewardData)
      .Field("UitraWeaponBtn", &MiniUIStateRewardManager::UitraWeaponBtn)
      .Field("ultraWeaponBtnRedPoint", &MiniUIStateRewardManager::ultraWeaponBtnRedPoint)
      .Field("firstActiveUitraWeapEvent", &MiniUIStateRewardManager::firstActiveUitraWeapEvent)
      .Method("StartContinueApply", &MiniUIStateRewardManager::StartContinueApply)
      .Method("CheckAllHasCollect",
              static_cast<void (MiniUIStateRewardManager::*)()>(&MiniUIStateRewardManager::CheckAllHasCollect))
      .Method("SetItemTipObjActive", &MiniUIStateRewardManager::SetItemTipObjActive)
      .Method("SetFirstGetWeapPar", &MiniUIStateRewardManager::SetFirstGetWeapPar)
      .Method("IsFirstActiveUitraWeap", &MiniUIStateRewardManager::IsFirstActiveUitraWeap)
      .Method("UitraWeapBtnActive", &MiniUIStateRewardManager::UitraWeapBtnActive);
}

void MiniUIStateRewardManager::OnCreate() {
  for (const MiniUIStateRewardData& data : rewardData) rewardDic.try_emplace(data.keyName, data);
  awakeToken_ =
      LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData> rewards) { OnAwakeApply(rewards); });
}

void MiniUIStateRewardManager::OnDestroy() { LoginManager::onAwake().Remove(awakeToken_); }

void MiniUIStateRewardManager::OnAwakeApply(std::span<const UserRewardData>) { StartTask(ListTask()); }

void MiniUIStateRewardManager::StartContinueApply() { StartTask(ListTask()); }

engine::Task MiniUIStateRewardManager::ListTask() {
  // The service and the user id are dereferenced right after this wait, so the query must stay
  // behind it.
  co_await WaitForUserData();
  engine::Task query = IUserData::instance()->QueryStages(
      *LoginManager::userID(), [this](const std::vector<UserStage_v0>& stages) { ApplyStages(stages); });
  co_await std::move(query);
  // The login builds the list once; later lists come from collecting or from a control.
  LoginManager::onAwake().Remove(awakeToken_);
}

void MiniUIStateRewardManager::ApplyStages(const std::vector<UserStage_v0>& stages) {
  // An empty answer changes nothing: the entries and both counters keep what the last list gave
  // them.
  if (stages.empty()) return;
  if (rewardStateItemList.empty() && rewardStateItem) {
    for (std::size_t i = 0; i < stages.size(); ++i) {
      MiniUIStateRewardItem& entry = *Nerq::StyleUtility::Instantiate(rewardStateItem);
      entry.object().SetActive(true);
      rewardStateItemList.emplace_back(&entry);
    }
  }
  targetCollectCount = static_cast<int>(stages.size());
  // Counted afresh for each list, so that reading the same list again counts nothing twice.
  currentCollectCount = 0;

  // This moves on only for a stage that has display data, so one without leaves no gap: of stages
  // A, B and C with no data for B, A fills entry 0 and C fills entry 1.
  std::size_t position = 0;
  for (const UserStage_v0& stage : stages) {
    const auto found = rewardDic.find(stage.name);
    if (found == rewardDic.end() || !found->second.icon) {
      engine::LogError("{}{}", kMissingData, stage.name);
      continue;
    }
    auto state = MiniUIStateRewardItem::State::Locked;
    // Collected is tested first, so a stage that carries both flags shows as collected, not as
    // ready. With neither flag it stays locked.
    if (stage.flag.Has(UserStage_v0::Flag::Collected)) {
      state = MiniUIStateRewardItem::State::Collected;
      ++currentCollectCount;
    } else if (stage.flag.Has(UserStage_v0::Flag::Unlock)) {
      state = MiniUIStateRewardItem::State::CanGet;
    }
    // The list is sized by its first answer.
    if (position >= rewardStateItemList.size()) continue;
    if (MiniUIStateRewardItem* entry = rewardStateItemList[position].get()) {
      entry->SetItemData(found->second, static_cast<int>(position), state, stage.rewardCount, *LoginManager::userID(),
                         stage.id, stage.rewardType, stage.rewardCount);
    }
    ++position;
  }
}

// With three stages of which one was already collected when the list was read, the first call
// makes the count 2 and the second makes it 3, which resets it and reads the list again.
void MiniUIStateRewardManager::CheckAllHasCollect() {
  ++currentCollectCount;
  if (currentCollectCount < targetCollectCount) return;
  currentCollectCount = 0;
  StartTask(ListTask());
}

void MiniUIStateRewardManager::CheckAllHasCollect(const std::shared_ptr<engine::Sprite>&, int, const std::string&) {
  CheckAllHasCollect();
}

void MiniUIStateRewardManager::SetItemTipObjActive(int entry) {
  if (entry < 0 || entry >= static_cast<int>(rewardStateItemList.size())) return;
  MiniUIStateRewardItem* chosen = rewardStateItemList[entry].get();
  if (!chosen || !chosen->tipObj) return;
  const bool isShown = !chosen->tipObj->activeSelf();
  chosen->tipObj->SetActive(isShown);
  // Only opening a tip touches the others, so closing one ends here.
  if (!isShown) return;
  for (const auto& other : rewardStateItemList)
    if (other && other.get() != chosen && other->tipObj) other->tipObj->SetActive(false);
}

// The first-time event passes through two flags. This one permits it, IsFirstActiveUitraWeap turns
// the permission into an armed flag, and UitraWeapBtnActive fires the event and disarms it. A
// second ultra-weapon reward therefore arms nothing until this is called with true again.
void MiniUIStateRewardManager::SetFirstGetWeapPar(bool isFirst) {
  if (UitraWeaponBtn) UitraWeaponBtn->SetActive(!isFirst);
  isFirstActiveUitraWeap = isFirst;
}

void MiniUIStateRewardManager::IsFirstActiveUitraWeap() {
  if (!isFirstActiveUitraWeap) return;
  isFirstActiveUitraWeap = false;
  firstGetUitraWeapAcitve = true;
}

void MiniUIStateRewardManager::UitraWeapBtnActive() {
  if (!firstGetUitraWeapAcitve) return;
  firstActiveUitraWeapEvent.Invoke();
  firstGetUitraWeapAcitve = false;
}

void MiniUIStateRewardItem::Describe(engine::Type<MiniUIStateRewardItem>& type) {
  type.Field("manager", &MiniUIStateRewardItem::manager)
      .Field("title", &MiniUIStateRewardItem::title)
      .Field("tipText", &MiniUIStateRewardItem::tipText)
      .Field("tipObj", &MiniUIStateRewardItem::tipObj)
      .Field("canGetReward", &MiniUIStateRewardItem::canGetReward)
      .Field("hasReward", &MiniUIStateRewardItem::hasReward)
      .Field("noReward", &MiniUIStateRewardItem::noReward)
      .Field("canGetRewardImage", &MiniUIStateRewardItem::canGetRewardImage)
      .Field("hasRewardImage", &MiniUIStateRewardItem::hasRewardImage)
      .Field("noRewardImage", &MiniUIStateRewardItem::noRewardImage)
      .Field("canGetRewardNumText", &MiniUIStateRewardItem::canGetRewardNumText)
      .Field("hasRewardNumText", &MiniUIStateRewardItem::hasRewardNumText)
      .Field("noRewardNumText", &MiniUIStateRewardItem::noRewardNumText)
      .Method("GetReward", &MiniUIStateRewardItem::GetReward)
      .Method("HasGetRewardStateType", &MiniUIStateRewardItem::HasGetRewardStateType)
      .Method("SetTipObj", &MiniUIStateRewardItem::SetTipObj);
}

// The count is only displayed, while the amount is what a gold reward adds to the purse;
// ApplyStages passes the stage's rewardCount for both.
void MiniUIStateRewardItem::SetItemData(const MiniUIStateRewardManager::MiniUIStateRewardData& data, int position,
                                        State state, int count, std::uint32_t user, std::uint32_t stage,
                                        UserStage_v0::RewardType type, int amount) {
  if (title) title->set_text(data.title);
  skillName = data.name;
  if (tipText) tipText->set_text(data.tipValue);
  for (const auto& image : {canGetRewardImage, hasRewardImage, noRewardImage})
    if (image) image->set_sprite(data.icon);
  unLcokShowIcon = data.unLockShowIcon;
  index = position;
  for (const auto& text : {canGetRewardNumText, hasRewardNumText, noRewardNumText}) {
    if (!text) continue;
    // A count of 0 hides the number instead of showing 0; a later non-zero count brings it back.
    text->object().SetActive(count != 0);
    if (count != 0) text->set_text(std::to_string(count));
  }
  ShowState(state);
  userId = user;
  stateId = stage;
  rewardType = type;
  rewardCount = amount;
}

void MiniUIStateRewardItem::ShowState(State state) {
  // All three are hidden before one is shown, so the entry does not keep the picture of its former
  // state. An object that serves two states still ends up visible, because the showing comes last.
  for (const auto& shown : {canGetReward, hasReward, noReward})
    if (shown) shown->SetActive(false);
  const engine::Handle<engine::SceneObject>& chosen = state == State::Collected ? hasReward
                                                      : state == State::CanGet  ? canGetReward
                                                                                : noReward;
  if (chosen) chosen->SetActive(true);
}

void MiniUIStateRewardItem::GetReward() { StartTask(CollectTask()); }

engine::Task MiniUIStateRewardItem::CollectTask() {
  if (!IUserData::instance()) co_return;
  bool isCollected = false;
  // The callback writes isCollected by reference. The variable lives in this coroutine's frame, so
  // the task has to be awaited here before the result is read.
  engine::Task collect = IUserData::instance()->CollectStage(userId, stateId, [&](bool done) { isCollected = done; });
  co_await std::move(collect);
  // The flag starts as false, so a collect that is refused or gets no answer pays nothing and
  // leaves the entry as it was.
  if (!isCollected) co_return;
  if (rewardType == UserStage_v0::RewardType::Gold) {
    // The purse is raised locally by the stored amount: 500 gold and a reward of 100 give 600. The
    // talents check their gold afterwards, so that the new sum is already in place.
    if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_gold(lobby->gold() + rewardCount);
    if (ICardTalents* talents = FindNeighbour<ICardTalents>()) talents->CheckGold();
  } else if (manager) {
    manager->IsFirstActiveUitraWeap();
    if (manager->ultraWeaponBtnRedPoint) manager->ultraWeaponBtnRedPoint->SetActive(true);
  }
  HasGetRewardStateType();
}

void MiniUIStateRewardItem::HasGetRewardStateType() { ShowState(State::Collected); }

void MiniUIStateRewardItem::SetTipObj() {
  if (manager) manager->SetItemTipObjActive(index);
}

}  // namespace Kestrova
