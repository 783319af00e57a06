/*
 * Tracks which talents the player has bought, shows them as cards and sells the next one. An awake
 * signal starts a query whose answer rebuilds cards, sums and price; a level answer waits for the
 * first talent answer and then judges the stage condition. A purchase is applied locally, without
 * a new query. The methods share nextOpenTalentIndex, which points into both the design rows and
 * the player's talents, and CheckGold turns price, stage condition and progress into the red point
 * state.
 */
#include "screens/collection/talents/MiniTalentManager.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "framework/StyleUtility.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/collection/talents/MiniTalentCardStyle.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"

namespace Kestrova {
namespace {

engine::SceneObject* PictureTemplate(const MiniCardLevelDatabase::TalentCardDataDatabase& row) {
  Mini_Database* tables = Registered<Mini_Database>();
  return tables ? tables->GetGameObject(row.prefabTargetName) : nullptr;
}

// The largest possible index stands for the end, so the number of siblings need not be known.
void MoveLast(engine::SceneObject& object) { object.set_siblingIndex(std::numeric_limits<int>::max()); }

}  // namespace

void MiniTalentManager::Describe(engine::Type<MiniTalentManager>& type) {
  type.Field("levelDatabase", &MiniTalentManager::levelDatabase)
      .Field("talentStyle", &MiniTalentManager::talentStyle)
      .Field("unActiveTalentStyle", &MiniTalentManager::unActiveTalentStyle)
      .Field("everyHorStyleCount", &MiniTalentManager::everyHorStyleCount)
      .Field("needGoldText", &MiniTalentManager::needGoldText)
      .Field("gainText", &MiniTalentManager::gainText)
      .Method("ShowGain", &MiniTalentManager::ShowGain)
      .Field("canNotGetChaExpland", &MiniTalentManager::canNotGetChaExpland)
      .Field("Loading", &MiniTalentManager::Loading)
      .Field("getTalentShowDetial", &MiniTalentManager::getTalentShowDetial)
      .Field("talentClassGetChaEvent", &MiniTalentManager::talentClassGetChaEvent)
      .Field("hasEnoughGoldEvent", &MiniTalentManager::hasEnoughGoldEvent)
      .Field("noEnoughGoldEvent", &MiniTalentManager::noEnoughGoldEvent)
      .Field("inMaxTalentEvent", &MiniTalentManager::inMaxTalentEvent)
      .Field("noMaxTalentEvent", &MiniTalentManager::noMaxTalentEvent)
      .Field("talentCardLevelIsSatisfyEnvent", &MiniTalentManager::talentCardLevelIsSatisfyEnvent)
      .Field("talentCardLevelNoSatisfyEnvent", &MiniTalentManager::talentCardLevelNoSatisfyEnvent)
      .Field("getTalentEnven", &MiniTalentManager::getTalentEnven)
      .Field("unFirstUnLockTalentEvent", &MiniTalentManager::unFirstUnLockTalentEvent)
      .Field("talentTeachEvent", &MiniTalentManager::talentTeachEvent)
      .Method("QueryTalent", &MiniTalentManager::QueryTalent)
      .Method("UpGetTalent", &MiniTalentManager::UpGetTalent)
      .Method("CheckGold", &MiniTalentManager::CheckGold)
      .Method("FistTalentTeachOpen", &MiniTalentManager::FistTalentTeachOpen)
      .Method("OpenPrefabActive", &MiniTalentManager::OpenPrefabActive);
}

void MiniTalentManager::OnCreate() {
  // RowAt and the checks for the last talent read this copy. Without a database it stays empty and
  // no talent has a design row.
  if (levelDatabase) talentCardDataDataArray = levelDatabase->_talentCardDataDataDatase;
  awakeToken_ = LoginManager::onAwake().Add(this, [this](std::span<const UserRewardData>) { QueryTalent(); });
  levelsToken_ =
      LoginManager::onLevelLoaded().Add(this, [this](const IUserData::Levels& levels) { CompareaLevelIndis(levels); });
}

// Both listeners capture this object, so they must be gone before it is.
void MiniTalentManager::OnDestroy() {
  LoginManager::onAwake().Remove(awakeToken_);
  LoginManager::onLevelLoaded().Remove(levelsToken_);
}

float MiniTalentManager::GetTalentValue(UserAttributeType type) const {
  switch (type) {
    case UserAttributeType::Hp:
      return hpValue;
    case UserAttributeType::Attack:
      return atkValue;
    case UserAttributeType::Defence:
      return defValue;
    default:
      return 0.0f;
  }
}

void MiniTalentManager::QueryTalent() { StartTask(QueryTask()); }

engine::Task MiniTalentManager::QueryTask() {
  engine::Task waiting = WaitForUserData();
  // The user data service and the user ID are dereferenced below, so the wait has to come first.
  co_await std::move(waiting);
  // Cleared before asking, so a first unlock reported by an earlier answer does not linger; just a
  // new UnlockFirst sets it again.
  hasAnyActiveTag = false;
  engine::Task query = IUserData::instance()->QueryTalents(
      *LoginManager::userID(), [this](const IUserData::Talents& answer) { ApplyTalents(answer); });
  co_await std::move(query);
}

// Rebuilds everything from the answer instead of adding to it. The old cards are hidden and pooled
// and the sums return to zero first, otherwise a second query would count each bought talent
// twice.
void MiniTalentManager::ApplyTalents(const IUserData::Talents& answer) {
  for (const auto& card : std::exchange(hasActiveTalentCardList, {})) {
    if (!card) continue;
    card->object().SetActive(false);
    noActiveTalentCardList.push_back(card);
  }
  hpValue = atkValue = defValue = 0;
  talentAlwBattleValue = 0;

  // Either flag unlocks the talents, but only a first unlock arms the tutorial. An answer with
  // neither leaves the unlocked state as it was.
  if (answer.flag.Has(IUserData::Talents::Flag::UnlockFirst)) {
    talentTeachOpen_ = true;
    talentHasAvctive = true;
    hasAnyActiveTag = true;
  } else if (answer.flag.Has(IUserData::Talents::Flag::Unlock)) {
    unFirstUnLockTalentEvent.Invoke();
    talentHasAvctive = true;
  }

  if (answer.talents) {
    // The entries of role talents come zeroed; the rows describe the general talents only.
    userTalents.clear();
    // Filtering before any index is used makes position i mean the same talent here and in the
    // design rows.
    std::ranges::copy_if(*answer.talents, std::back_inserter(userTalents),
                         [](const UserTalent& talent) { return talent.id != 0; });

    // Starts as if everything were bought; the first uncollected talent lowers it and ends the
    // loop. With two collected talents followed by an uncollected one, the index becomes 2, the
    // third talent's price is shown and two cards are made.
    nextOpenTalentIndex = static_cast<int>(userTalents.size());
    for (int i = 0; i < static_cast<int>(userTalents.size()); ++i) {
      const UserTalent& talent = userTalents[i];
      if (!talent.flag.Has(UserTalent::Flag::Collected)) {
        nextOpenTalentIndex = i;
        targetGoldCount = talent.gold;
        ShowPrice();
        break;
      }
      // The attribute comes from the player's data and counts even without a design row, while the
      // battle value needs the row.
      AddAttribute(talent.attribute);
      const TalentCardDataDatabase* row = RowAt(i);
      if (!row) continue;
      talentAlwBattleValue += row->battleValue;
      MiniTalentCardStyle* card = TakeCard(true);
      if (!card) continue;
      if (engine::SceneObject* picture = ClonePicture(*row, *card)) picture->SetActive(true);
      card->SetData(row->name, row->detials, row->introduction, PictureTemplate(*row), row->index, i);
      hasActiveTalentCardList.emplace_back(card);
    }

    if (!hasActiveTalentCardList.empty() && talentStyle) talentStyle->object().SetActive(false);

    const int shown = static_cast<int>(hasActiveTalentCardList.size());
    // At least 1, since the count is a divisor below.
    const int perRow = std::max(everyHorStyleCount, 1);
    const int inLastRow = shown % perRow;
    const int placeholders = static_cast<int>(unActiveTalentStyle.size());
    // With 5 cards a row and 7 cards shown, 2 sit in the last row, so placeholders 0 to 2 fill it
    // and closeCarIndex is 2. With 5 or 10 cards the last row is full and the placeholders are
    // hidden; with no card at all they are all shown.
    if (inLastRow > 0) {
      ShowPlaceholders(0, perRow - inLastRow - 1, true);
      closeCarIndex = perRow - inLastRow - 1;
    } else {
      ShowPlaceholders(0, placeholders - 1, shown == 0);
      closeCarIndex = -1;
    }

    // Running out of either list counts as the end, because a talent is only on offer when both
    // hold an entry for it.
    const bool isMax = nextOpenTalentIndex == static_cast<int>(userTalents.size()) ||
                       nextOpenTalentIndex == static_cast<int>(talentCardDataDataArray.size());
    (isMax ? inMaxTalentEvent : noMaxTalentEvent).Invoke();
    CheckGold();
  }
  // Set even when the answer carries no talents, because LevelGateTask waits for it in a loop.
  canCheckTalentTeach = true;
}

void MiniTalentManager::CompareaLevelIndis(const IUserData::Levels& levels) { StartTask(LevelGateTask(levels)); }

// Takes the levels by value: the task can outlast the listener call that supplied them, and a
// reference could dangle while it waits for the next frame.
engine::Task MiniTalentManager::LevelGateTask(IUserData::Levels levels) {
  while (!canCheckTalentTeach) co_await engine::NextFrame();
  // Kept so that a purchase can judge the following talent without a new level answer.
  levelCurrentData = std::move(levels);
  JudgeNextTalent();
  CheckGold();
}

void MiniTalentManager::JudgeNextTalent() {
  const TalentCardDataDatabase* row = RowAt(nextOpenTalentIndex);
  // With no next talent or no design row, the previous judgement and its texts stay untouched.
  if (!row || IsAllBought()) return;
  const std::vector<UserLevel>& levels = levelCurrentData.levels;
  const int level = row->atLeastLevelIndice;
  const int stage = row->atLeastLevelStageIndice;
  // The service lists reward flags only for open stages.
  const bool isMet = level >= 0 && level < static_cast<int>(levels.size()) && stage >= 0 &&
                     stage < static_cast<int>(levels[level].stages.size()) &&
                     levels[level].stages[stage].rewardFlags.has_value();
  if (isMet) {
    talentCardLevelIsSatisfyEnvent.Invoke();
    isNoSatisfyGetTalentCard = false;
  } else {
    if (canNotGetChaExpland) canNotGetChaExpland->set_text(row->canNotGetChaExpland);
    talentCardLevelNoSatisfyEnvent.Invoke();
    isNoSatisfyGetTalentCard = true;
  }
}

// Until talents are unlocked neither gold event fires and the red point state is left alone, but
// the cards are still re-tested. Gold equal to the price is enough: at a price of 300, 300 passes
// and 299 does not.
void MiniTalentManager::CheckGold() {
  if (talentHasAvctive) {
    // With every talent bought there is nothing left to afford.
    const bool isShort = LobbyGold() < targetGoldCount || isNoSatisfyGetTalentCard || IsAllBought();
    if (isShort) {
      noEnoughGoldEvent.Invoke();
      repointActive = false;
    } else {
      hasEnoughGoldEvent.Invoke();
      repointActive = true;
    }
  }
  if (MiniCarLevelLoginManager* cards = Registered<MiniCarLevelLoginManager>()) cards->UpdateAllCardCanUpLevel();
}

void MiniTalentManager::FistTalentTeachOpen() {
  if (!talentTeachOpen_) return;
  talentTeachEvent.Invoke();
  // Cleared after the event, so the tutorial opens once for each first unlock reported.
  talentTeachOpen_ = false;
}

void MiniTalentManager::OpenPrefabActive() {
  if (targetPrefab) targetPrefab->SetActive(true);
  if (targetNameTextPrefab) targetNameTextPrefab->SetActive(true);
}

void MiniTalentManager::UpGetTalent() {
  if (IsAllBought()) {
    engine::LogError("TalentHasBeMaxLevel");
    return;
  }
  // Shown before the task starts; each way out of PurchaseTask hides it again, the successful one
  // through ApplyPurchase.
  if (Loading) Loading->SetActive(true);
  StartTask(PurchaseTask());
}

engine::Task MiniTalentManager::PurchaseTask() {
  engine::Task waiting = WaitForUserData();
  co_await std::move(waiting);
  // Checked again because a talent answer may have arrived during the wait and moved the index to
  // the end, where reading userTalents would be out of range.
  if (IsAllBought()) {
    if (Loading) Loading->SetActive(false);
    co_return;
  }
  const UserTalent talent = userTalents[nextOpenTalentIndex];
  bool isBought = false;
  // The callback writes to a local of this coroutine, which stays alive because the task is
  // awaited before the function can end.
  engine::Task collect =
      IUserData::instance()->CollectTalent(*LoginManager::userID(), talent.id, [&](bool done) { isBought = done; });
  co_await std::move(collect);
  if (!isBought) {
    engine::LogError("UpTalentFall");
    if (Loading) Loading->SetActive(false);
    co_return;
  }
  ApplyPurchase(nextOpenTalentIndex);
}

// Repeats locally what the service has just confirmed. The index advances first, since the price,
// gain and stage checks further down all look at the next talent. A talent without a design row
// uses an empty one, so payment and progress still go through.
void MiniTalentManager::ApplyPurchase(int row) {
  static const TalentCardDataDatabase kNoRow;
  const TalentCardDataDatabase& design = RowAt(row) ? *RowAt(row) : kNoRow;
  const UserTalent talent = userTalents[row];
  userTalents[row].flag.Set(UserTalent::Flag::Collected);

  ++nextOpenTalentIndex;
  // Makes a new clone even when hidden cards are pooled. Without a template the card is null, and
  // the steps that need it are skipped.
  MiniTalentCardStyle* card = TakeCard(false);
  talentAlwBattleValue += design.battleValue;
  // The payment must come before targetGoldCount takes the next price. With 500 gold, a price of
  // 300 and a next price of 400, the lobby drops to 200 and CheckGold then finds the gold short.
  if (LoginManager* lobby = LoginManager::instance().get()) lobby->set_gold(lobby->gold() - targetGoldCount);
  const bool hasNext = !IsAllBought();
  if (hasNext) {
    targetGoldCount = userTalents[nextOpenTalentIndex].gold;
    ShowPrice();
  }

  engine::SceneObject* prefab = PictureTemplate(design);
  if (card) {
    targetPrefab = ClonePicture(design, *card);
    // Picture and name stay hidden on the new card while the panel presents the talent;
    // OpenPrefabActive shows them when the panel has slid back.
    if (targetPrefab) targetPrefab->SetActive(false);
    targetNameTextPrefab = card->nameText ? &card->nameText->object() : nullptr;
    if (targetNameTextPrefab) targetNameTextPrefab->SetActive(false);
    card->SetData(design.name, design.detials, design.introduction, prefab, design.index, nextOpenTalentIndex - 1);
    hasActiveTalentCardList.emplace_back(card);
  }

  // A new row holds one card; the placeholders fill the rest of it.
  if (closeCarIndex == -1) {
    // With 5 cards a row, the first card of a new row shows placeholders 0 to 3 and sets
    // closeCarIndex to 3. Each further card hides the highest one, and the fifth brings the index
    // back to -1, which means the row is full.
    const int rest = std::max(everyHorStyleCount, 1) - 1;
    ShowPlaceholders(0, rest - 1, true);
    closeCarIndex = rest - 1;
  } else {
    ShowPlaceholders(closeCarIndex, closeCarIndex, false);
    --closeCarIndex;
  }
  if (Loading) Loading->SetActive(false);

  const bool isBelowMax = nextOpenTalentIndex < static_cast<int>(userTalents.size()) &&
                          nextOpenTalentIndex < static_cast<int>(talentCardDataDataArray.size());
  (isBelowMax ? noMaxTalentEvent : inMaxTalentEvent).Invoke();

  // A purchase opens the panel directly at its open place, without a slide. This has to follow
  // adding the card to the active list, because the panel copies that list when it is filled.
  if (getTalentShowDetial && card) {
    MiniTalentCardDetial& panel = *getTalentShowDetial;
    if (panel.targetTransform) panel.transform().set_position(panel.targetTransform->transform().position());
    panel.SetDetialData(prefab, design.name, design.detials, design.introduction, design.index, *card);
  }
  if (design.index >= 0 && design.index < static_cast<int>(talentClassGetChaEvent.size()))
    talentClassGetChaEvent[design.index].Invoke();
  getTalentEnven.Invoke();
  AddAttribute(talent.attribute);
  if (talentStyle) talentStyle->object().SetActive(false);
  // Judging comes before CheckGold, which reads the stage result it stores.
  if (hasNext) JudgeNextTalent();
  CheckGold();
  CountQuest(UserQuest::Type::Talents, 1);
  // The talents' battle value is part of the fighting value.
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->UpdateAlwFightingValue(false);
}

const MiniTalentManager::TalentCardDataDatabase* MiniTalentManager::RowAt(int index) const {
  if (index < 0 || index >= static_cast<int>(talentCardDataDataArray.size())) return nullptr;
  return &talentCardDataDataArray[index];
}

// Also true before any talents have arrived, as both the index and the list size are 0, so a
// purchase is refused then.
bool MiniTalentManager::IsAllBought() const { return nextOpenTalentIndex >= static_cast<int>(userTalents.size()); }

void MiniTalentManager::AddAttribute(const UserAttributeData& attribute) {
  switch (attribute.type) {
    case UserAttributeType::Defence:
      defValue += attribute.value;
      break;
    case UserAttributeType::Attack:
      atkValue += attribute.value;
      break;
    case UserAttributeType::Hp:
      hpValue += attribute.value;
      break;
    default:
      break;
  }
}

MiniTalentCardStyle* MiniTalentManager::TakeCard(bool isReuse) {
  MiniTalentCardStyle* card = nullptr;
  // Pooled handles whose card no longer exists are dropped until a live one turns up or the pool
  // is empty.
  while (isReuse && !card && !noActiveTalentCardList.empty()) {
    card = noActiveTalentCardList.front().get();
    noActiveTalentCardList.erase(noActiveTalentCardList.begin());
  }
  if (!card) {
    if (!talentStyle) {
      engine::LogError("MiniTalentManager: {} has no card template", name());
      return nullptr;
    }
    card = Nerq::StyleUtility::Instantiate(talentStyle).get();
  }
  card->object().SetActive(true);
  MoveLast(card->object());
  // Placeholders beside the cards fill up the last row only when they come after them.
  for (const auto& placeholder : unActiveTalentStyle) {
    // Moving them in list order keeps their order among themselves; placeholders under another
    // parent are left where they are.
    if (placeholder && placeholder->parent() == card->object().parent()) MoveLast(*placeholder);
  }
  return card;
}

engine::SceneObject* MiniTalentManager::ClonePicture(const TalentCardDataDatabase& row, MiniTalentCardStyle& card) {
  engine::SceneObject* prefab = PictureTemplate(row);
  if (!prefab) return nullptr;
  engine::SceneObject& picture = prefab->Clone(card.prefabParent.get());
  // The card takes over the clone and destroys the picture it showed in an earlier use.
  card.SetPicture(picture);
  return &picture;
}

void MiniTalentManager::ShowPrice() {
  if (needGoldText) needGoldText->set_text(std::to_string(targetGoldCount));
  ShowGain();
}

void MiniTalentManager::ShowGain() {
  if (!gainText) return;
  const Mini_RoleManager* roles = Registered<Mini_RoleManager>();
  // Without a next talent or the role manager the text comes out empty, which hides the line
  // instead of leaving an old gain visible.
  const bool hasNext = !IsAllBought() && roles;
  const UserAttributeData next = hasNext ? userTalents[nextOpenTalentIndex].attribute : UserAttributeData();
  const std::string gain = hasNext ? roles->GetGainText(next.type, next.value) : std::string();
  gainText->set_text(gain);
  gainText->object().SetActive(!gain.empty());
}

// Both ends are inclusive and clamped to the list, so callers may pass a last index of -1 to touch
// nothing, or one beyond the placeholders that exist.
void MiniTalentManager::ShowPlaceholders(int from, int to, bool isShown) {
  const int last = std::min(to, static_cast<int>(unActiveTalentStyle.size()) - 1);
  for (int i = std::max(from, 0); i <= last; ++i)
    if (unActiveTalentStyle[i]) unActiveTalentStyle[i]->SetActive(isShown);
}

}  // namespace Kestrova
