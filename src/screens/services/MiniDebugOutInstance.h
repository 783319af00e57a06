#pragma once

#include <vector>

#include "engine/core/FixedString.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace Kestrova {

/// A stage button of the debug panel.
class MiniDebugButton final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniDebugButton>& type);

  /// Shows the stage's name and remembers it.
  void SetText(const engine::FixedString128& name);
  /// Tells the panel that this stage was picked.
  void ButtonEventInput();

  engine::Handle<engine::ui::Text> textValue;
  engine::Handle<engine::ui::Button> buttonValue;
  engine::FixedString128 stateName;
};

/// The testers' panel: pick a stage, restart the running level at a stage, flip test switches. It also stores when
/// the app was last left, under "Mini_OffLineTime". It shows only in a program started with it; a picked stage is
/// where the running level starts over, in the next frame.
class MiniDebugOutInstance final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<MiniDebugOutInstance>& type);
  /// The first panel created.
  static engine::Handle<MiniDebugOutInstance>& instance();
  /// Whether the program was asked for the panel. Without, a panel hides itself when it is created.
  static bool& isWanted();

  /// One active button for each name, in order; the rest wait as spares.
  void CreateButtonStyle(const std::vector<engine::FixedString128>& names);
  /// Sets the stage that levels start from and has the running level, if any, start over there.
  void SetStatusValue(int value);
  int GetSetStatusValue() const { return stageIndex; }
  void SetStatusChange(bool value) { statusChange = value; }
  bool GetStatusChange() const { return statusChange; }
  void UpdateState(bool value) { updateStateChange = value; }
  bool GetUpdateState() const { return updateStateChange; }
  void SetStateName(const engine::FixedString128& name) { stageNameValue = name; }
  const engine::FixedString128& GetStateName() const { return stageNameValue; }
  int GetStatusValue() const { return statusValue; }
  void SetKillAllEmeny(bool value) { killAllEnemy = value; }
  bool GetKillAllEmeny() const { return killAllEnemy; }
  bool GetPlayerNoDamage() const { return playerNoDamage; }
  void SetPlayerTypeChange() {
    playerNoDamage = !playerNoDamage;
    playerTypeChange = true;
  }
  void SetSystemPlayerTypeChange(bool value) { playerTypeChange = value; }
  bool GetSystemPlayerTypeChange() const { return playerTypeChange; }
  void SetChangePlayerPosition(bool value) { moveType = value; }
  bool GetChangePlayerPosition() const { return moveType; }
  glm::vec3 GetSystemTargetPos() const { return targetPos; }
  void GetTargetPosition() {}
  void ResetCalTime() { calTime = 0; }
  /// Shows the play time as hours, minutes and seconds.
  void TimeShow();

  /// Not read.
  engine::Handle<engine::ui::InputField> inputLevelStatus;
  bool statusChange = false;
  bool updateStateChange = false;
  engine::FixedString128 stageNameValue;
  int stageIndex = 0;
  int statusValue = 0;
  /// Seconds of play.
  float calTime = 0;
  engine::Handle<engine::ui::Text> currentTime;
  bool killAllEnemy = false, playerNoDamage = false, playerTypeChange = false, moveType = false;
  glm::vec3 targetPos{0};
  /// The button template.
  engine::Handle<MiniDebugButton> stageStyle;
  /// Not used.
  std::string OffLineTime;
  std::vector<engine::Handle<MiniDebugButton>> buttonList, unActiveButtonList;
  /// The stages that it offers a button for, by index.
  std::vector<engine::FixedString128> _stages;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void OnAppQuit() override { StoreLeavingTime(); }
  void OnAppPause(bool isPaused) override {
    if (isPaused) StoreLeavingTime();
  }
  void OnAppFocus(bool hasFocus) override {
    if (!hasFocus) StoreLeavingTime();
  }
  static void StoreLeavingTime();
};

}  // namespace Kestrova
