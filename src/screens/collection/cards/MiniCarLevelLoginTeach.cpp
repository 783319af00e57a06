// The card screen's first-time tutorial and its idle prompt.

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/host/Input.h"
#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/cards/MiniCarLevelLoginManager.h"
#include "screens/collection/cards/MiniCarLevelLoginStyle.h"
#include "screens/services/Mini_UMain.h"

namespace Kestrova {
namespace {

using Type = MiniCarLevelLoginManager::CardEvent::CardEventType;

/// A touch held down, a key or the primary mouse button pressed in this frame.
bool HasInput() {
  // Fingers count for as long as they are down, but keys and the mouse button only in the frame
  // they go down, so holding a key does not keep the idle countdown at zero.
  const engine::Input& input = engine::Get<engine::Input>();
  if (!input.fingers().empty() || input.AnyKeyWentDown()) return true;
  for (const engine::Touch& touch : input.touches())
    if (touch.id == engine::Touch::kMouse && touch.phase == engine::Touch::Phase::Began) return true;
  return false;
}

// An index outside the list raises nothing, so a tile with fewer tutorial events than the chosen
// index is simply passed over.
void RaiseAt(std::vector<engine::Event<>>& events, int index) {
  if (index >= 0 && index < static_cast<int>(events.size())) events[index].Invoke();
}

}  // namespace

// Only stores what is pending; CheckCardAction and FirstActiveCardUpdateEvent use it up later.
// UnlockFirst wins over Unlock, while the other flags are tested on their own. Order matters: with
// Unlock and CardUpgrade together, hasFinishEquitTeach is first set and then cleared again, so the
// level-up tutorial can still be chosen.
void MiniCarLevelLoginManager::ApplyCardFlags(engine::Flags<IUserData::Cards::Flag> flag) {
  using Flag = IUserData::Cards::Flag;
  if (flag.Has(Flag::UnlockFirst)) {
    hasFinishEquitTeach = false;
    firstActiveCardUpdate = true;
    cardButtonUnLock = true;
    hasAnyActiveTag = true;
  } else if (flag.Has(Flag::Unlock)) {
    unFirstActiveEvent.Invoke();
    hasFinishEquitTeach = true;
    cardButtonUnLock = true;
  }
  if (flag.Has(Flag::CardFirst)) {
    hasFinishEquitTeach = false;
    firstEquitCard = true;
    hasAnyActiveTag = true;
  }
  if (flag.Has(Flag::CardUpgrade)) {
    hasFinishEquitTeach = false;
    directActionTeach = true;
    directActionUpLevel = true;
    hasAnyActiveTag = true;
  }
  if (flag.Has(Flag::CardReplace)) {
    cardReplaceTeach = true;
    hasAnyActiveTag = true;
  }
}

// The test runs just for steps of the wanted type and immediately before that step's event, so a
// test may also do work that has to precede the event.
void MiniCarLevelLoginManager::RaiseSteps(CardEvent::CardEventType type,
                                          const std::function<bool(const CardEvent&)>& passes) {
  if (!checkOpenCardManager) return;
  for (CardEvent& step : cardEvent)
    if (step.type == type && passes(step)) step.event.Invoke();
}

void MiniCarLevelLoginManager::CheckCardAction() {
  if (ICardTagSchools* schools = FindNeighbour<ICardTagSchools>()) schools->FirstTagSchoolUpdate();
  if (checkUnLockCardPosOpen) {
    checkUnLockCardPosOpen = false;
    unLockCardPosInSideEvent.Invoke();
  }
  if (!checkOpenCardManager) return;

  // A number given through SetOpenTimes is used once as it stands, without being derived from the
  // flags or compared with targetTimes.
  if (hasMoreHeightOpenTimesUse) {
    hasMoreHeightOpenTimesUse = false;
  } else {
    if (hasFinishEquitTeach) {
      openTimes = 99;
    } else if (directActionTeach) {
      openTimes = 2;
      directActionTeach = false;
    } else {
      openTimes = 1;
    }
    // The talent card tutorial overrides the number chosen above and skips the comparison.
    // Otherwise a mismatch ends the tutorial: with directActionTeach set and targetTimes 1,
    // openTimes becomes 2, checkOpenCardManager is switched off, hasActionEquitTeachEvent is
    // raised and no opening step runs.
    if (getChaTalentCardTeachOpen) {
      openTimes = 3;
      getChaTalentCardTeachOpen = false;
    } else if (openTimes != targetTimes) {
      checkOpenCardManager = false;
      if (targetTimes == 2) hasActionUpLevelTeachEvent.Invoke();
      if (targetTimes == 1) hasActionEquitTeachEvent.Invoke();
      return;
    }
  }
  RaiseSteps(Type::OpenCardManager, [this](const CardEvent& step) { return step.times == openTimes; });
}

void MiniCarLevelLoginManager::SetOpenTimes(int value) {
  openTimes = value;
  hasMoreHeightOpenTimesUse = true;
}

// Equip positions are searched before the collection, and the first match decides. A position not
// marked as equipped is skipped even if its record bears the name; a card found nowhere cannot
// level up.
bool MiniCarLevelLoginManager::CanLevelUpNow(const std::string& cardName) const {
  for (const auto& position : exStyle)
    if (position && position->GetEquitType() && position->miniCarLevelLoginData.targetName == cardName)
      return position->GetCanUpLevel();
  for (const auto& tile : activeCarLoginStyleList)
    if (tile && tile->miniCarLevelLoginData.targetName == cardName) return tile->GetCanUpLevel();
  return false;
}

// The first position without a card decides alone, which relies on exStyle being in position
// order. With a capacity of 4 and positions 0 to 3 filled, the first empty one is index 4, and 4 <
// 4 fails.
bool MiniCarLevelLoginManager::CanEquipNow() const {
  for (int i = 0; i < static_cast<int>(exStyle.size()); ++i)
    if (exStyle[i] && !exStyle[i]->GetEquitType()) return i < capacity && !activeCarLoginStyleList.empty();
  return false;
}

// A choose step is raised only if the step meant to follow can be done now, so the player is not
// led to a level-up or an equip that is impossible. Other follow-ups need just the name to match.
void MiniCarLevelLoginManager::ChosseCardAction(const std::string& cardName) {
  RaiseSteps(Type::ChooseCardItem, [&](const CardEvent& step) {
    if (step.targetName != cardName) return false;
    if (step.nextEventType == Type::UpLevelCard) return CanLevelUpNow(cardName);
    if (step.nextEventType == Type::EquitCardItem) return CanEquipNow();
    return true;
  });
}

// A tile in the collection takes precedence; the equip positions are searched only when there is
// none, and the first match ends the search.
void MiniCarLevelLoginManager::ChooseCardSelfEventAction(const std::string& cardName) {
  if (!checkOpenCardManager) return;
  if (const auto* tile = downCarStyleDic.Find(cardName); tile && *tile)
    return RaiseAt((*tile)->cardTeachEventArray, cardTeachEventIndex);
  for (const auto& position : exStyle)
    if (position && position->GetEquitType() && position->miniCarLevelLoginData.targetName == cardName)
      return RaiseAt(position->cardTeachEventArray, cardTeachEventIndex);
}

void MiniCarLevelLoginManager::ChooseCardToUpLevel(const std::string& cardName) {
  if (!checkOpenCardManager) return;
  if (const auto* tile = downCarStyleDic.Find(cardName); tile && *tile) return (*tile)->cardTeachUpLevelEvent.Invoke();
  for (const auto& position : exStyle)
    if (position && position->GetEquitType() && position->miniCarLevelLoginData.targetName == cardName)
      return position->cardTeachUpLevelEvent.Invoke();
}

void MiniCarLevelLoginManager::CheckGetChaTalendCardEvent() {
  RaiseSteps(Type::ChooseTalentButton, [](const CardEvent&) { return true; });
}

void MiniCarLevelLoginManager::CheckEquitCardEvent(const std::string& cardName) {
  RaiseSteps(Type::EquitCardItem, [&](const CardEvent& step) { return step.targetName == cardName; });
}

void MiniCarLevelLoginManager::CheckUpLevelCardEvent(const std::string& cardName) {
  RaiseSteps(Type::UpLevelCard, [&](const CardEvent& step) {
    if (step.targetName != cardName) return false;
    // Written inside the test, so the preference is stored before the step's event is raised, and
    // not at all when the tutorial is off or no step matches.
    engine::Get<engine::Preferences>().SetInt("MiniFirstSave", 0);
    return true;
  });
}

void MiniCarLevelLoginManager::CloseUpLevelEvent(const std::string& cardName) {
  RaiseSteps(Type::CloseUpLevel, [&](const CardEvent& step) { return step.targetName == cardName; });
}

void MiniCarLevelLoginManager::ShowReplaceSteps() {
  if (!checkOpenCardManager) return;
  for (const auto& position : exStyle) {
    if (!position || !position->GetEquitType() || position->miniCarLevelLoginData.targetName != teachTargetNameCard)
      continue;
    // The position's own event is tied to the scripted step: without a ReplaceShowEvent step in
    // the list, neither is raised.
    for (CardEvent& step : cardEvent) {
      if (step.type != Type::ReplaceShowEvent) continue;
      step.event.Invoke();
      position->repalceChooseToTeachEvent.Invoke();
    }
  }
}

// Each flag is cleared as it is used, so its event is raised once. The level-up event goes before
// the first-unlock event, which stays pending for a later call if both are set; the last two are
// independent.
void MiniCarLevelLoginManager::FirstActiveCardUpdateEvent() {
  if (directActionUpLevel) {
    teachUpLevelCardEvent.Invoke();
    directActionUpLevel = false;
  } else if (firstActiveCardUpdate) {
    firstActiveCarLevelEvent.Invoke();
    firstActiveCardUpdate = false;
  }
  if (firstEquitCard) {
    firstEquitCardEvent.Invoke();
    firstEquitCard = false;
  }
  if (cardReplaceTeach) {
    cardReplaceTeach = false;
    cardReplaceTeachEvent.Invoke();
  }
}

// The two flags are used up in different places: directActionUpLevel raises the event in
// FirstActiveCardUpdateEvent, directActionTeach picks opening number 2 in CheckCardAction.
void MiniCarLevelLoginManager::SetDirectActionUpLevel(bool value) {
  directActionUpLevel = value;
  directActionTeach = value;
}

void MiniCarLevelLoginManager::OnUpdate() { IdleUpdate(); }

// Runs in two states: while waitActive is set the time counts up, and after the deadline it rests
// until the next input. Switching waitTiimeToBattleActive off freezes the count without resetting
// it.
void MiniCarLevelLoginManager::IdleUpdate() {
  if (!waitTiimeToBattleActive) return;
  const bool hasInput = HasInput();
  if (waitActive) {
    if (hasInput) currentTimeToBattle = 0;
    currentTimeToBattle += engine::Time::delta();
    if (currentTimeToBattle >= waitTimeToBattle) {
      const bool isBusy =
          std::ranges::any_of(checkOnEnableObj, [](const auto& object) { return object && object->activeSelf(); });
      if (!isBusy) {
        if (hasInBattleView) {
          unHasAnyActionHasInBattleEvent.Invoke();
        } else {
          unHasAnyActionEvent.Invoke();
        }
        battleEventHasAction = true;
      }
      // Stops the count whether or not a prompt was raised, so the prompt does not repeat each
      // frame. If a busy object suppressed it, a new input is needed before the full wait starts
      // again.
      waitActive = false;
    }
  } else if (hasInput) {
    currentTimeToBattle = 0;
    waitActive = true;
  }
  // Tested apart from the states above because SetBattleEventAction can set the flag too. The
  // first input after a prompt clears it, so the touch event is raised once per prompt.
  if (battleEventHasAction && hasInput) {
    currentTimeToBattle = 0;
    waitActive = true;
    battleEventHasAction = false;
    hasTouchAnyActionInBuattle.Invoke();
  }
}

}  // namespace Kestrova
