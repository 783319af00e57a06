/*
 * Runs a debug panel that offers one button for each stage name and shows a clock of the time
 * played. A button only leaves its stage name and a flag on the panel; the panel's next update
 * turns the name into an index, stores that as the shared stage and flags a running level for
 * restart. Buttons are pooled, so a new list of names reuses old ones before making more.
 * Quitting, pausing and losing focus all store the current time in the preferences.
 */
#include "screens/services/MiniDebugOutInstance.h"

#include <cmath>
#include <string>

#include "engine/core/Calendar.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "framework/StyleUtility.h"
#include "level/components/LevelShared.h"
#include "level/hud/LevelManager.h"

namespace Kestrova {

void MiniDebugButton::Describe(engine::Type<MiniDebugButton>& type) {
  type.Field("textValue", &MiniDebugButton::textValue)
      .Field("buttonValue", &MiniDebugButton::buttonValue)
      .Field("stateName", &MiniDebugButton::stateName)
      .Method("ButtonEventInput", &MiniDebugButton::ButtonEventInput);
}

void MiniDebugButton::SetText(const engine::FixedString128& name) {
  if (textValue) textValue->set_text(std::string(name));
  stateName = name;
}

// Nothing is switched here: the pick waits for the panel's OnUpdate, so of two clicks before that
// update the later one wins.
void MiniDebugButton::ButtonEventInput() {
  MiniDebugOutInstance* panel = MiniDebugOutInstance::instance().get();
  if (!panel) return;
  panel->statusChange = true;
  panel->stageNameValue = stateName;
}

void MiniDebugOutInstance::Describe(engine::Type<MiniDebugOutInstance>& type) {
  using Panel = MiniDebugOutInstance;
  type.Field("inputLevelStatus", &Panel::inputLevelStatus)
      .Field("statusChange", &Panel::statusChange)
      .Field("updateStateChange", &Panel::updateStateChange)
      .Field("calTime", &Panel::calTime)
      .Field("currentTime", &Panel::currentTime)
      .Field("killAllEnemy", &Panel::killAllEnemy)
      .Field("playerNoDamage", &Panel::playerNoDamage)
      .Field("playerTypeChange", &Panel::playerTypeChange)
      .Field("moveType", &Panel::moveType)
      .Field("targetPos", &Panel::targetPos)
      .Field("stageStyle", &Panel::stageStyle)
      .Field("_stages", &Panel::_stages)
      .Method("SetStatusValue", &Panel::SetStatusValue)
      .Method("SetStatusChange", &Panel::SetStatusChange)
      .Method("UpdateState", &Panel::UpdateState)
      .Method("SetKillAllEmeny", &Panel::SetKillAllEmeny)
      .Method("SetPlayerTypeChange", &Panel::SetPlayerTypeChange)
      .Method("SetSystemPlayerTypeChange", &Panel::SetSystemPlayerTypeChange)
      .Method("SetChangePlayerPosition", &Panel::SetChangePlayerPosition)
      .Method("GetTargetPosition", &Panel::GetTargetPosition)
      .Method("ResetCalTime", &Panel::ResetCalTime)
      .Method("TimeShow", &Panel::TimeShow);
}

engine::Handle<MiniDebugOutInstance>& MiniDebugOutInstance::instance() {
  return engine::Global<engine::Handle<MiniDebugOutInstance>>();
}

namespace {

// A type of its own gives this flag its own slot in engine::Global, which is looked up by type.
struct Wanted {
  bool value = false;
};

}  // namespace

bool& MiniDebugOutInstance::isWanted() { return engine::Global<Wanted>().value; }

void MiniDebugOutInstance::OnCreate() {
  if (!isWanted()) {
    // Returning here means that an unwanted panel neither registers itself as the instance nor
    // builds buttons.
    object().SetActive(false);
    return;
  }
  if (!instance()) instance() = this;
  CreateButtonStyle(_stages);
}

// The clock counts the time played, which a pause stops.
void MiniDebugOutInstance::OnUpdate() {
  calTime += engine::Time::delta();
  TimeShow();
  // The flag is cleared before the lookup, so a name that is not in the list is dropped once
  // instead of being searched for every frame.
  if (!std::exchange(statusChange, false)) return;
  // The first match decides the index: with the stages A, B, A, picking the third button gives 0.
  const auto picked = std::ranges::find(_stages, stageNameValue);
  if (picked != _stages.end()) SetStatusValue(static_cast<int>(picked - _stages.begin()));
}

// All live buttons first become spares, then each name takes the front spare or, when none is
// left, a new copy of the template. Going from five names to three leaves two spares, and four
// names after that need no new button.
void MiniDebugOutInstance::CreateButtonStyle(const std::vector<engine::FixedString128>& names) {
  for (const engine::Handle<MiniDebugButton>& button : buttonList) {
    if (!button) continue;
    button->object().SetActive(false);
    unActiveButtonList.push_back(button);
  }
  buttonList.clear();
  // Destroyed spares must go before the loop below, which uses the front one without a check.
  std::erase_if(unActiveButtonList, [](const engine::Handle<MiniDebugButton>& button) { return !button; });
  for (const engine::FixedString128& name : names) {
    MiniDebugButton* button = nullptr;
    if (!unActiveButtonList.empty()) {
      button = unActiveButtonList.front().get();
      unActiveButtonList.erase(unActiveButtonList.begin());
    } else {
      button = Nerq::StyleUtility::Instantiate(stageStyle).get();
    }
    button->object().SetActive(true);
    buttonList.emplace_back(button);
    button->SetText(name);
  }
}

void MiniDebugOutInstance::SetStatusValue(int value) {
  stageIndex = value;
  engine::Global<LevelShared>().stage = value;
  // In the menu there is no level to start over; the stage holds for the next one.
  if (LevelManager* level = LevelManager::instance().get()) level->isRestart = true;
}

void MiniDebugOutInstance::TimeShow() {
  // The clock shows whole seconds, never below zero: 3725.9 becomes 3725 and shows as 01:02:05.
  // Hours are not wrapped at 24.
  const std::int64_t seconds = std::max<std::int64_t>(engine::FloorToInt<std::int64_t>(calTime), 0);
  if (!currentTime) return;
  currentTime->set_text(
      engine::FormatComposite("{0:D2}:{1:D2}:{2:D2}", {seconds / 3600, seconds / 60 % 60, seconds % 60}));
}

// Each call overwrites the last stored time, as UTC seconds. Saving at once matters because a
// paused app can be ended without any quit event.
void MiniDebugOutInstance::StoreLeavingTime() {
  engine::Preferences& preferences = engine::Get<engine::Preferences>();
  preferences.SetString("Mini_OffLineTime", std::to_string(engine::Global<engine::Calendar>().UtcNow().unixSeconds()));
  preferences.Save();
}

}  // namespace Kestrova
