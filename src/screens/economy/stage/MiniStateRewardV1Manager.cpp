/*
 * Drives the stage page: the reward rows of the current stage, the loadout of a saved run and the
 * start buttons. A stage change asks the player data for the stage, and ApplyStage spreads the
 * answer over the rows, the saved run and the energy prices. ShowSavedRun keeps the run's skills
 * in cahsSkills and fills the loadout cells from them; opening the continue page later runs
 * NewContinue, which compares those skills with what is equipped now. The fill steps share the
 * counters currentNormalCount and currentSupCount, which must be reset before a new fill. Red
 * points and one-time hints are remembered through preference keys.
 */
#include "screens/economy/stage/MiniStateRewardV1Manager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "framework/StyleUtility.h"
#include "level/hud/SkillManager.h"
#include "level/services/IAnalytics.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/CardTags.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/collection/roles/Mini_RoleManager.h"
#include "screens/economy/EconomyNeighbours.h"
#include "screens/economy/purchase/RewardDispatch.h"
#include "screens/economy/stage/MiniStateRewardV1SkillStyle.h"
#include "screens/economy/stage/MiniStateRewardV1Style.h"
#include "screens/services/MenuCalls.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {
namespace {

engine::Preferences& Prefs() { return engine::Get<engine::Preferences>(); }

// Takes the event as a member pointer, so that callers can raise it on a cell that may be null
// without testing first.
void Raise(MiniStateRewardV1SkillStyle* cell, engine::Event<> MiniStateRewardV1SkillStyle::*event) {
  if (cell) (cell->*event).Invoke();
}

}  // namespace

// Registers scene references, events and controls by name. Working state such as
// skillStyleDataDic, cahsSkills and the counters is left out, as it is built while the page runs.
void MiniStateRewardV1Manager::Describe(engine::Type<MiniStateRewardV1Manager>& type) {
  type.Field("rewardStyle", &MiniStateRewardV1Manager::rewardStyle)
      .Field("sixNormalWeapStyles", &MiniStateRewardV1Manager::sixNormalWeapStyles)
      .Field("twoSupWeapStyles", &MiniStateRewardV1Manager::twoSupWeapStyles)
      .Field("packageStyle", &MiniStateRewardV1Manager::packageStyle)
      .Field("charaStyle", &MiniStateRewardV1Manager::charaStyle)
      .Field("saveTitle", &MiniStateRewardV1Manager::saveTitle)
      .Field("LevelSaveTitle", &MiniStateRewardV1Manager::LevelSaveTitle)
      .Field("keepStartCostEnergyText", &MiniStateRewardV1Manager::keepStartCostEnergyText)
      .Field("restCostEnergyText", &MiniStateRewardV1Manager::restCostEnergyText)
      .Field("db", &MiniStateRewardV1Manager::db)
      .Field("cardManager", &MiniStateRewardV1Manager::cardManager)
      .Field("storeManager", &MiniStateRewardV1Manager::storeManager)
      .Field("lockSkill", &MiniStateRewardV1Manager::lockSkill)
      .Field("loading", &MiniStateRewardV1Manager::loading)
      .Field("canActiveFirstSaveEventStageLevelTitle",
             &MiniStateRewardV1Manager::canActiveFirstSaveEventStageLevelTitle)
      .Field("hasRewardEvent", &MiniStateRewardV1Manager::hasRewardEvent)
      .Field("noRewardEvent", &MiniStateRewardV1Manager::noRewardEvent)
      .Field("collectReward", &MiniStateRewardV1Manager::collectReward)
      .Field("redpointRewardOpen", &MiniStateRewardV1Manager::redpointRewardOpen)
      .Field("redpointRewardClose", &MiniStateRewardV1Manager::redpointRewardClose)
      .Field("repointSaveOpen", &MiniStateRewardV1Manager::repointSaveOpen)
      .Field("repointSaveClose", &MiniStateRewardV1Manager::repointSaveClose)
      .Field("haveKeepStartEvent", &MiniStateRewardV1Manager::haveKeepStartEvent)
      .Field("noKeepStartEvent", &MiniStateRewardV1Manager::noKeepStartEvent)
      .Field("hasEnageButtonChangeEvent", &MiniStateRewardV1Manager::hasEnageButtonChangeEvent)
      .Field("unHasEnageButtonChangeEvent", &MiniStateRewardV1Manager::unHasEnageButtonChangeEvent)
      .Field("firstHasSaveEvent", &MiniStateRewardV1Manager::firstHasSaveEvent)
      .Field("firstRepointStateEvent", &MiniStateRewardV1Manager::firstRepointStateEvent)
      .Field("ExStyleSameSkillStyle", &MiniStateRewardV1Manager::ExStyleSameSkillStyle)
      .Field("ExStyleDifenceSkillStyle", &MiniStateRewardV1Manager::ExStyleDifenceSkillStyle)
      .Field("ExStyleFullEvent", &MiniStateRewardV1Manager::ExStyleFullEvent)
      .Field("ExStyleNoFullEvent", &MiniStateRewardV1Manager::ExStyleNoFullEvent)
      .Field("WeaponFullEvent", &MiniStateRewardV1Manager::WeaponFullEvent)
      .Field("WeaponNoFullEvent", &MiniStateRewardV1Manager::WeaponNoFullEvent)
      .Method("CollectRewards", &MiniStateRewardV1Manager::CollectRewards)
      .Method("ApplyStart", &MiniStateRewardV1Manager::ApplyStart)
      .Method("CheckExStyleFullInPlayButton", &MiniStateRewardV1Manager::CheckExStyleFullInPlayButton)
      .Method("CheckExStyleFullInContinueButton", &MiniStateRewardV1Manager::CheckExStyleFullInContinueButton)
      .Method("ClearSaveRedpoint", &MiniStateRewardV1Manager::ClearSaveRedpoint)
      .Method("CheckSetRedPointOpen", &MiniStateRewardV1Manager::CheckSetRedPointOpen)
      .Method("AnalyticsStateReward", &MiniStateRewardV1Manager::AnalyticsStateReward)
      .Method("AnalyticsStateContinue", &MiniStateRewardV1Manager::AnalyticsStateContinue)
      .Method("FirstEventStartUpdate", &MiniStateRewardV1Manager::FirstEventStartUpdate);
}

void MiniStateRewardV1Manager::OnCreate() {
  // The stage event can be joined without a lobby instance, while the energy event belongs to the
  // instance and has to wait for it in WatchEnergy.
  stageToken_ =
      LoginManager::onStageChanged().Add(this, [this](const LoginManager::Stage& stage) { OnStageChanged(stage); });
  StartTask(WatchEnergy());
}

// Builds the table from skill name to card name and cell type, on which all the loadout filling
// rests. Without db it stays empty, Known finds nothing and no saved skill reaches a cell.
void MiniStateRewardV1Manager::OnStart() {
  if (!db) return;
  for (const auto& row : db->_stateRewardSkillDataDatase) {
    skillStyleDataDic[row.skillName] = MiniSkillStyleData{row.cardName, row.skillType};
  }
}

void MiniStateRewardV1Manager::OnDisable() {
  LoginManager::onStageChanged().Remove(stageToken_);
  // The energy listener is removed only if WatchEnergy got as far as adding it, and the lobby may
  // already be gone by now.
  if (hasAddEnergeChange) {
    if (LoginManager* lobby = LoginManager::instance().get()) lobby->onEnergyChanged.Remove(energyToken_);
    hasAddEnergeChange = false;
  }
}

engine::Task MiniStateRewardV1Manager::WatchEnergy() {
  while (!LoginManager::instance()) co_await engine::NextFrame();
  energyToken_ = LoginManager::instance()->onEnergyChanged.Add(this, [this](int energy) { OnEnergyChanged(energy); });
  hasAddEnergeChange = true;
}

void MiniStateRewardV1Manager::ShowLoading() {
  if (loading) loading->SetActive(true);
}

void MiniStateRewardV1Manager::HideLoading() {
  if (loading) loading->SetActive(false);
}

void MiniStateRewardV1Manager::OnStageChanged(const LoginManager::Stage& stage) {
  // The loading cover goes up here and comes down at the end of ApplyStage, once the answer has
  // been shown.
  ShowLoading();
  // The stage is captured by value, because the reference passed in need not outlive the event
  // while the answer comes later.
  StartTask(CallUserData([this, stage](IUserData& service, std::uint32_t userID) {
    return service.QueryStage(userID, stage.id,
                              [this, stage](const IUserData::Stage& answer) { ApplyStage(stage, answer); });
  }));
}

void MiniStateRewardV1Manager::OnEnergyChanged(int energy) {
  (energy < keepStartNeedEngey ? unHasEnageButtonChangeEvent : hasEnageButtonChangeEvent).Invoke();
}

// The stage answer.

void MiniStateRewardV1Manager::ApplyStage(const LoginManager::Stage& stage, const IUserData::Stage& answer) {
  // The check flag stays false while the page is being rebuilt and turns true in both branches
  // below, with or without a saved run.
  canStateRewardCheck = false;
  currentStageId = stage;
  // The list is emptied before ShowRows, which refills it with the rewards that are ready to
  // collect. If it is still empty afterwards, the red point closes.
  rewardRepointList.clear();
  ShowRows(answer.rewards);
  if (rewardRepointList.empty()) redpointRewardClose.Invoke();
  // A saved run counts only if the skill list is present and not empty; ShowSavedRun reads the
  // list without testing it again.
  if (answer.cache.skills && !answer.cache.skills->empty()) {
    ShowSavedRun(stage, answer.cache);
  } else {
    noKeepStartEvent.Invoke();
    repointSaveClose.Invoke();
    canStateRewardCheck = true;
  }
  if (keepStartCostEnergyText) keepStartCostEnergyText->set_text(std::to_string(answer.energy));
  if (restCostEnergyText) restCostEnergyText->set_text(std::to_string(answer.levelEnergy));
  // Both prices have to be stored before OnEnergyChanged is called below, since that call compares
  // the current energy with keepStartNeedEngey. Without a lobby the energy counts as 0.
  keepStartNeedEngey = answer.energy;
  restartNeedEnergy_ = answer.levelEnergy;
  HideLoading();
  const LoginManager* lobby = LoginManager::instance().get();
  OnEnergyChanged(lobby ? lobby->energy() : 0);
}

// Row i always shows reward i. Rows already active are refilled in place, further ones come from
// the spare list and then from the template, and surplus rows are put away at the end. With 3
// active rows, 1 spare and 5 rewards, three are refilled, one is taken back and one is built.
void MiniStateRewardV1Manager::ShowRows(const std::vector<UserStageReward>& rewards) {
  if (rewards.empty()) {
    // The rows of the stage before stay as they are.
    noRewardEvent.Invoke();
    return;
  }
  hasRewardEvent.Invoke();
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    MiniStateRewardV1Style* row = i < hasActiveStyles.size() ? hasActiveStyles[i].get() : nullptr;
    if (i >= hasActiveStyles.size()) {
      if (!unActiverStyles.empty()) {
        row = unActiverStyles.front().get();
        unActiverStyles.erase(unActiverStyles.begin());
      } else if (rewardStyle) {
        row = Nerq::StyleUtility::Instantiate(rewardStyle).get();
      }
      if (row) row->object().SetActive(true);
      // The entry is added even when no row could be made, which keeps the positions in step with
      // the rewards; the null entry is skipped below.
      hasActiveStyles.emplace_back(row);
    }
    if (!row) continue;
    const UserStageReward& reward = rewards[i];
    row->SetData(reward, this);
    // Collected is tested before Unlock, so a reward carrying both flags shows as collected and
    // raises no red point.
    if (reward.flag.Has(UserStageReward::Flag::Collected)) {
      row->hasCollectEvent.Invoke();
    } else if (reward.flag.Has(UserStageReward::Flag::Unlock)) {
      row->unlockEvent.Invoke();
      redpointRewardOpen.Invoke();
      if (!Prefs().HasKey(kFirstRewardKey)) StartTask(RedPointTutorial());
      // The id is added once at most, so ClearRewardRePoint can remove it with a single erase.
      if (std::ranges::find(rewardRepointList, reward.id) == rewardRepointList.end())
        rewardRepointList.push_back(reward.id);
    } else {
      row->LockEvent.Invoke();
    }
  }
  // Works from the back, so the rows that remain are still the first ones and match the rewards by
  // position.
  while (hasActiveStyles.size() > rewards.size()) {
    engine::Handle<MiniStateRewardV1Style> row = hasActiveStyles.back();
    hasActiveStyles.pop_back();
    if (!row) continue;
    row->object().SetActive(false);
    // Kept in row order, so that the next longer stage takes them back in the same order.
    unActiverStyles.insert(unActiverStyles.begin(), row);
  }
}

void MiniStateRewardV1Manager::ShowSavedRun(const LoginManager::Stage& stage, const IUserData::StageCache& cache) {
  if (saveTitle) saveTitle->set_text(stage.name);
  if (LevelSaveTitle) LevelSaveTitle->set_text(stage.levelName);
  (Prefs().HasKey(kSaveKey + std::to_string(stage.id)) ? repointSaveClose : repointSaveOpen).Invoke();
  // The first-save hint is tied to certain level names and to a preference key that is still
  // absent. It is only armed here; FirstEventStartUpdate raises it later.
  const bool isHintLevel = std::ranges::find(canActiveFirstSaveEventStageLevelTitle, stage.levelName) !=
                           canActiveFirstSaveEventStageLevelTitle.end();
  if (isHintLevel && !Prefs().HasKey(kFirstSaveKey)) {
    fistSaveEnvetActiveUpdate = true;
    canStateRewardCheck = true;
    if (Mini_RoleManager* roles = Registered<Mini_RoleManager>()) roles->SetStateRewardV1Manager();
  } else {
    fistSaveEnvetActiveUpdate = false;
    canStateRewardCheck = true;
  }
  haveKeepStartEvent.Invoke();
  // Filling appends at the counters, so they have to be zero before FillFromCache runs.
  // CompleteCards then continues from where the card counter stopped.
  currentNormalCount = currentSupCount = 0;
  cahsSkills = *cache.skills;
  FillFromCache(false);
  CompleteCards();
  // Super-weapon cells that the saved run did not reach are shown as empty; otherwise they would
  // keep the weapons of the stage before.
  for (std::size_t i = currentSupCount; i < twoSupWeapStyles.size(); ++i)
    Raise(twoSupWeapStyles[i].get(), &MiniStateRewardV1SkillStyle::noEquitEvent);
}

// The loadout cells.

const MiniStateRewardV1Manager::MiniSkillStyleData* MiniStateRewardV1Manager::Known(
    const std::string& skillName) const {
  // A skill is usable only if it is in the table and its asset can be found as well. Callers skip
  // it on null, so it takes up no cell.
  const MiniSkillStyleData* found = skillStyleDataDic.Find(skillName);
  return found && SkillManager::TryGetAsset(skillName) ? found : nullptr;
}

// Serves the package and super-weapon cells. Cards and the role have their own versions, since a
// card cell also carries a lock state and the role cell a model.
void MiniStateRewardV1Manager::Fill(MiniStateRewardV1SkillStyle& cell, const std::string& skillName,
                                    const MiniSkillStyleData& data) {
  if (const auto asset = SkillManager::TryGetAsset(skillName)) cell.SetAsset(asset->value);
  cell.cardName = data.cardName;
  cell.equitEvent.Invoke();
}

bool MiniStateRewardV1Manager::PositionLocked(int index) const {
  // A missing card manager or an index outside the positions counts as not locked, so a cell
  // without a matching position still looks usable.
  if (!cardManager || index < 0 || index >= static_cast<int>(cardManager->exStyle.size())) return false;
  const MiniCarLevelLoginStyle* position = cardManager->exStyle[index].get();
  return position && position->GetIsLockType();
}

void MiniStateRewardV1Manager::FillCard(int index, const std::string& skillName, const MiniSkillStyleData& data) {
  // An index past the last cell, or a missing cell, is ignored here, while the callers still
  // advance their counter. The counter can therefore exceed the number of cells.
  if (index >= static_cast<int>(sixNormalWeapStyles.size()) || !sixNormalWeapStyles[index]) return;
  MiniStateRewardV1SkillStyle& cell = *sixNormalWeapStyles[index];
  if (const auto asset = SkillManager::TryGetAsset(skillName)) cell.SetAsset(asset->value);
  cell.SetData(MiniStateSkillStyleType::normal, data.cardName, skillName, cardManager.get());
  cell.equitEvent.Invoke();
  // The lock state is set after the equip event, in the same order as in ClearCardsFrom, so the
  // event does not have the last word on it.
  cell.SetLockType(PositionLocked(index));
}

void MiniStateRewardV1Manager::FillRole(const std::string& skillName, const MiniSkillStyleData& data) {
  if (!charaStyle) return;
  if (const auto asset = SkillManager::TryGetAsset(skillName)) charaStyle->SetAsset(asset->value);
  charaStyle->cardName = data.cardName;
  Mini_Database* tables = Registered<Mini_Database>();
  // The model is in place before the cell shows itself equipped.
  charaStyle->SetRolePrefab(tables ? tables->GetGameObject(data.cardName) : nullptr);
  charaStyle->equitEvent.Invoke();
}

// Sorts the saved skills into cells by type, each kind in the order of the saved run. The skills
// role, card, package, card put the two cards into cells 0 and 1. Unknown skills are skipped
// without leaving a gap.
void MiniStateRewardV1Manager::FillFromCache(bool cardsAndRoleOnly) {
  for (const std::string& skillName : cahsSkills) {
    const MiniSkillStyleData* data = Known(skillName);
    if (!data) continue;
    switch (data->type) {
      case MiniStateSkillStyleType::normal:
        FillCard(currentNormalCount, skillName, *data);
        ++currentNormalCount;
        break;
      case MiniStateSkillStyleType::supWeap:
        // With cardsAndRoleOnly the super weapons and the package are left alone, because
        // NewContinue has by then filled those cells with what is equipped now.
        if (cardsAndRoleOnly) break;
        if (currentSupCount < static_cast<int>(twoSupWeapStyles.size()) && twoSupWeapStyles[currentSupCount])
          Fill(*twoSupWeapStyles[currentSupCount], skillName, *data);
        ++currentSupCount;
        break;
      case MiniStateSkillStyleType::role:
        FillRole(skillName, *data);
        // The saved role's skill is kept so that NewContinue can tell whether the player has
        // changed roles since.
        continueRoleName = skillName;
        break;
      case MiniStateSkillStyleType::package:
        if (cardsAndRoleOnly) break;
        if (packageStyle) Fill(*packageStyle, skillName, *data);
        currentPackageName = skillName;
        break;
      case MiniStateSkillStyleType::None:
        break;
    }
  }
}

// Empties the card cells from the given index on and refreshes their lock state. An index at or
// past the end does nothing, which covers a full loadout.
void MiniStateRewardV1Manager::ClearCardsFrom(int index) {
  for (int i = index; i < static_cast<int>(sixNormalWeapStyles.size()); ++i) {
    MiniStateRewardV1SkillStyle* cell = sixNormalWeapStyles[i].get();
    if (!cell) continue;
    cell->noEquitEvent.Invoke();
    cell->SetLockType(PositionLocked(i));
  }
}

bool MiniStateRewardV1Manager::IsCardOf(const MiniCarLevelLoginStyle& position, const std::string& skillName) const {
  const UserCard& card = position.miniCarLevelLoginData.cardData;
  // A skill belongs to the card at a position if the card lists it, or if the table assigns it to
  // a card of that name. The second test needs a card name that is not empty, or a position
  // without a card would match a table row with a blank name.
  if (std::ranges::find(card.skillNames, skillName) != card.skillNames.end()) return true;
  const MiniSkillStyleData* data = skillStyleDataDic.Find(skillName);
  return data && !card.name.empty() && data->cardName == card.name;
}

void MiniStateRewardV1Manager::CompleteCards() {
  constexpr int kCardCells = 6;
  // With six cards or more there is no room to add any and no cell to clear.
  if (currentNormalCount >= kCardCells) return;
  const std::vector<engine::Handle<MiniCarLevelLoginStyle>> none;
  const auto& positions = cardManager ? cardManager->exStyle : none;
  const auto equipped = [&](std::size_t i) { return positions[i] && positions[i]->GetEquitType(); };
  const auto skillsOf = [&](std::size_t i) -> const std::vector<std::string>& {
    return positions[i]->miniCarLevelLoginData.cardData.skillNames;
  };

  // Only a saved run whose cards are all still equipped is topped up with the cards equipped since.
  std::vector<bool> matched(positions.size(), false);
  bool allFound = true;
  // Looks for an equipped position for each saved card. One card without a position turns allFound
  // false and rules out topping up. With no saved cards the loop does not run, allFound stays true
  // and the equipped cards fill the cells.
  for (int k = 0; k < currentNormalCount && k < static_cast<int>(sixNormalWeapStyles.size()); ++k) {
    const std::string skillName = sixNormalWeapStyles[k] ? sixNormalWeapStyles[k]->GetCardSkillName() : "";
    bool found = false;
    for (std::size_t i = 0; i < positions.size() && !found; ++i) {
      if (!equipped(i) || matched[i] || !IsCardOf(*positions[i], skillName)) continue;
      matched[i] = found = true;
    }
    allFound = allFound && found;
  }
  if (allFound) {
    // Adds the equipped cards that no saved one has claimed, each by its first skill. With 3 saved
    // cards all found and 5 equipped, the other two go into cells 3 and 4, and ClearCardsFrom
    // empties cell 5.
    for (std::size_t i = 0; i < positions.size(); ++i) {
      if (!equipped(i) || matched[i] || skillsOf(i).empty()) continue;
      const std::string& skillName = skillsOf(i).front();
      const MiniSkillStyleData* data = Known(skillName);
      if (!data) continue;
      FillCard(currentNormalCount, skillName, *data);
      ++currentNormalCount;
    }
  }
  ClearCardsFrom(currentNormalCount);
}

void MiniStateRewardV1Manager::ContinueUpdate() {
  // Expects currentNormalCount to be zero, as NewContinue leaves it on the way here, because the
  // cards are laid down again from the first cell.
  FillFromCache(true);
  CompleteCards();
}

bool MiniStateRewardV1Manager::AllPositionsEquipped() const {
  // Without a card manager, and for null positions, the answer leans to equipped, so a missing
  // reference does not hold up the buttons.
  if (!cardManager) return true;
  return std::ranges::all_of(cardManager->exStyle,
                             [](const auto& position) { return !position || position->GetEquitType(); });
}

// Rebuilds the loadout for the continue page. Accessories are taken from the present equipment;
// cards and role come from the saved run if the role is the same and all of the player's own saved
// cards are still equipped, and from the present loadout otherwise. cahsSkills and
// continueRoleName must have been set by an earlier ShowSavedRun for the comparison to mean
// anything.
void MiniStateRewardV1Manager::NewContinue() {
  currentNormalCount = currentSupCount = 0;
  const std::vector<engine::Handle<MiniCarLevelLoginStyle>> none;
  const auto& positions = cardManager ? cardManager->exStyle : none;
  const auto isEquipped = [&](const std::string& skillName) {
    return std::ranges::any_of(positions, [&](const auto& position) {
      return position && position->GetEquitType() && IsCardOf(*position, skillName);
    });
  };
  // A card skill the run found beside the loadout (from the role or a talent) is no card the player carried: only the
  // player's own cards can have been taken out of the loadout since.
  const auto isOwned = [&](const std::string& cardName) {
    const MiniCarLevelLoginData* record = cardManager ? cardManager->dataDic.Find(cardName) : nullptr;
    return record && record->cardData.id != 0;
  };
  // Two counts decide whether the loadout has changed: the player's own cards in the run, and how
  // many of those are still equipped. With 4 own cards and 3 still equipped it has; a run without
  // own cards gives 0 and 0 and counts as unchanged.
  int savedCards = 0, savedEquipped = 0;
  for (const std::string& skillName : cahsSkills) {
    const MiniSkillStyleData* found = skillStyleDataDic.Find(skillName);
    if (!found || found->type != MiniStateSkillStyleType::normal || !isOwned(found->cardName)) continue;
    ++savedCards;
    if (isEquipped(skillName)) ++savedEquipped;
  }

  Mini_RoleManager* roles = Registered<Mini_RoleManager>();
  const std::vector<std::string> roleSkills = roles ? roles->GetRoleSkillNames() : std::vector<std::string>();
  // The role is unchanged if the saved role skill is among the skills of the present role, so any
  // of its skills will do, not just the first.
  const bool isSameRole = std::ranges::find(roleSkills, continueRoleName) != roleSkills.end();

  // The package and the super weapons always show what is equipped now.
  const std::array<std::string, 3> accessories =
      roles ? roles->GetAccessorySkillNames(currentPackageName) : std::array<std::string, 3>();
  // The package cell is refilled only if the equipped package differs from the saved one, which
  // FillFromCache has already shown.
  if (!accessories[0].empty() && accessories[0] != currentPackageName && packageStyle) {
    if (const MiniSkillStyleData* data = Known(accessories[0])) Fill(*packageStyle, accessories[0], *data);
  }
  // Entry 0 is the package, so the super weapons start at 1. An empty or unknown one leaves no
  // gap: if only entry 2 is usable, it goes into the first cell and the second is shown empty.
  for (std::size_t n = 1; n < accessories.size(); ++n) {
    const MiniSkillStyleData* data = accessories[n].empty() ? nullptr : Known(accessories[n]);
    if (!data) continue;
    if (currentSupCount < static_cast<int>(twoSupWeapStyles.size()) && twoSupWeapStyles[currentSupCount])
      Fill(*twoSupWeapStyles[currentSupCount], accessories[n], *data);
    ++currentSupCount;
  }
  for (std::size_t i = currentSupCount; i < twoSupWeapStyles.size(); ++i)
    Raise(twoSupWeapStyles[i].get(), &MiniStateRewardV1SkillStyle::noEquitEvent);

  // Matching loadouts lay out the saved cards again, and ContinueUpdate may add cards equipped
  // since.
  if (isSameRole && savedEquipped == savedCards) {
    ExStyleSameSkillStyle.Invoke();
    ContinueUpdate();
    return;
  }
  ExStyleDifenceSkillStyle.Invoke();
  // After a change of role the present role's first skill is shown. If the role is the same, or
  // the present one has no skills, the saved role stays.
  const std::string roleSkill = !isSameRole && !roleSkills.empty() ? roleSkills.front() : continueRoleName;
  if (const MiniSkillStyleData* data = Known(roleSkill)) FillRole(roleSkill, *data);
  // The saved cards are ignored from here on: the cells are filled from the equipped positions in
  // order, by each card's first skill, and the rest are emptied.
  for (const auto& position : positions) {
    if (!position || !position->GetEquitType()) continue;
    const auto& skills = position->miniCarLevelLoginData.cardData.skillNames;
    const MiniSkillStyleData* data = skills.empty() ? nullptr : Known(skills.front());
    if (!data) continue;
    FillCard(currentNormalCount, skills.front(), *data);
    ++currentNormalCount;
  }
  ClearCardsFrom(currentNormalCount);
}

// Controls.

void MiniStateRewardV1Manager::ApplyStart(bool isRestart) {
  // Energy equal to the price is enough. Without a lobby, or with too little energy, the press has
  // no effect.
  LoginManager* lobby = LoginManager::instance().get();
  // A fresh run costs the level's energy, a continued one the stage's.
  if (lobby && lobby->energy() >= (isRestart ? restartNeedEnergy_ : keepStartNeedEngey)) lobby->ApplyStart(isRestart);
}

void MiniStateRewardV1Manager::CheckExStyleFullInPlayButton() {
  // Open positions hold back the start only if downCarStyleDic has entries. With nothing in it the
  // run may start with gaps, and neither ExStyle event is raised.
  bool isCardsReady = true;
  if (AllPositionsEquipped()) {
    ExStyleFullEvent.Invoke();
  } else {
    isCardsReady = !cardManager || cardManager->downCarStyleDic.empty();
    if (!isCardsReady) ExStyleNoFullEvent.Invoke();
  }
  Mini_RoleManager* roles = Registered<Mini_RoleManager>();
  // An empty weapon slot stops the start by itself, but only after the card events have been
  // raised, so the player can be told about both.
  if (roles && roles->GetCheckEmptySlot()) {
    WeaponNoFullEvent.Invoke();
    return;
  }
  WeaponFullEvent.Invoke();
  if (!isCardsReady) return;
  if (LoginManager* lobby = LoginManager::instance().get()) lobby->ApplyStart(true);
}

void MiniStateRewardV1Manager::CheckExStyleFullInContinueButton() {
  // Makes the same checks as the play button but only raises events; the start itself is not made
  // here.
  if (AllPositionsEquipped()) {
    ExStyleFullEvent.Invoke();
  } else if (cardManager && !cardManager->downCarStyleDic.empty()) {
    ExStyleNoFullEvent.Invoke();
  }
  Mini_RoleManager* roles = Registered<Mini_RoleManager>();
  (roles && roles->GetCheckEmptySlot() ? WeaponNoFullEvent : WeaponFullEvent).Invoke();
}

void MiniStateRewardV1Manager::ClearSaveRedpoint() {
  const std::string key = kSaveKey + std::to_string(currentStageId.id);
  // Only the presence of the key matters, as ShowSavedRun tests it with HasKey. It is made per
  // stage, so seeing one stage's save does not clear the point for another.
  if (!Prefs().HasKey(key)) Prefs().SetInt(key, 0);
  repointSaveClose.Invoke();
}

void MiniStateRewardV1Manager::CheckSetRedPointOpen() {
  if (!Prefs().HasKey(kFirstRewardKey)) StartTask(RedPointTutorial());
}

engine::Task MiniStateRewardV1Manager::RedPointTutorial() {
  const auto talents = [] { return FindNeighbour<ITalentTeachState>(); };
  // The card page and the talent neighbour are looked up anew on each pass, since either may
  // appear several frames after the task starts.
  const auto ready = [&] {
    const MiniCarLevelLoginManager* cards = Registered<MiniCarLevelLoginManager>();
    const ITalentTeachState* teach = talents();
    return cards && cards->GetCardCanCheck() && teach && teach->GetCanCheckTalentTeach();
  };
  while (!ready()) co_await engine::NextFrame();
  // Both lookups can be used without a null test, because ready has just succeeded and nothing is
  // awaited in between. The hint is raised only if neither side has a tag pending.
  const bool isCardsBusy = Registered<MiniCarLevelLoginManager>()->GetHasAnyTag();
  if (!isCardsBusy && !talents()->GetHasAnyTag()) firstRepointStateEvent.Invoke();
}

void MiniStateRewardV1Manager::AnalyticsStateReward(bool active) {
  // The stored state lets a page begin only when closed and end only when open, so repeated calls
  // with the same value send nothing. Without analytics the state does not move.
  if (active == StateRewardLoginOpen || !IAnalyticsEx::Find()) return;
  (active ? BeginPage : EndPage)("StateReward");
  StateRewardLoginOpen = active;
}

void MiniStateRewardV1Manager::AnalyticsStateContinue(bool active) {
  // A repeated call with the same state ends here. Without analytics stateContinueOpen keeps its
  // value, so each opening still gets as far as NewContinue.
  if (active == stateContinueOpen) return;
  if (IAnalyticsEx::Find()) {
    (active ? BeginPage : EndPage)("StateContinue");
    stateContinueOpen = active;
  }
  // The page compares the loadouts whether or not anyone is told that it opened.
  if (active) NewContinue();
}

void MiniStateRewardV1Manager::ClearRewardRePoint(std::uint32_t rewardId) {
  const auto found = std::ranges::find(rewardRepointList, rewardId);
  // An unknown id leaves without raising the close event; the red point closes only when the last
  // waiting reward has been removed.
  if (found == rewardRepointList.end()) return;
  rewardRepointList.erase(found);
  if (rewardRepointList.empty()) redpointRewardClose.Invoke();
}

void MiniStateRewardV1Manager::FirstEventStartUpdate() {
  // Fires at most once for each time ShowSavedRun arms the flag, so calling it repeatedly is
  // harmless.
  if (!fistSaveEnvetActiveUpdate) return;
  firstHasSaveEvent.Invoke();
  fistSaveEnvetActiveUpdate = false;
}

// Gives null when the content tables are not registered.
std::shared_ptr<engine::Sprite> MiniStateRewardV1Manager::GetDataSprite(const std::string& name) const {
  Mini_Database* tables = Registered<Mini_Database>();
  return tables ? tables->GetItemSprite(name) : nullptr;
}

// Collecting.

void MiniStateRewardV1Manager::CollectRewards() {
  ShowLoading();
  StartTask(CallUserData([this](IUserData& service, std::uint32_t userID) {
    return service.CollectStageRewards(userID, [this](const UserRewards& granted) { OnCollectedAll(granted); });
  }));
}

void MiniStateRewardV1Manager::OnCollectedAll(const UserRewards& granted) {
  // A missing or empty grant only lifts the loading cover: no collect event, no new stage query
  // and no change to the red points.
  if (!granted || granted->empty()) {
    HideLoading();
    return;
  }
  collectReward.Invoke();
  // The rewards are dispatched before the stage is asked for again, and the entries that come back
  // are what the unlock popup shows.
  const std::vector<Mini_UnLockSkill::Skill> entries = DispatchRewards(*granted, {.store = StoreMirrors()});
  OnStageChanged(currentStageId);
  ShowCollectRewardItem(entries);
  // Everything open was collected in one go, so the waiting ids are dropped together instead of
  // one by one through ClearRewardRePoint.
  rewardRepointList.clear();
  redpointRewardClose.Invoke();
  HideLoading();
  PageAction("CollectStateReward");
  // The first collection writes the key that ShowRows and CheckSetRedPointOpen test, so the red
  // point tutorial is not started again. The card page is told once, at that same moment.
  if (!Prefs().HasKey(kFirstRewardKey)) {
    if (MiniCarLevelLoginManager* cards = Registered<MiniCarLevelLoginManager>()) cards->SetDirectActionUpLevel(true);
    Prefs().SetInt(kFirstRewardKey, 0);
  }
}

void MiniStateRewardV1Manager::ShowCollectRewardItem(const std::vector<Mini_UnLockSkill::Skill>& entries) {
  if (lockSkill) lockSkill->Show(entries);
}

IStoreMirrors* MiniStateRewardV1Manager::StoreMirrors() const {
  // The store is reached through its interface; the result is null if storeManager is unset or
  // does not implement it.
  return dynamic_cast<IStoreMirrors*>(storeManager.get());
}

}  // namespace Kestrova
