#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
}

namespace Kestrova {

/// The kill-combo meter: it climbs through stages as the kills and the time since enabling pass each stage's
/// thresholds, and raises the event of the level reached.
class Mini_UCombo final : public engine::Behaviour {
 public:
  /// One stage's thresholds, counted from enabling.
  struct SSorceData {
    static void Describe(engine::Type<SSorceData>& type);

    /// Seconds.
    int time = 0;
    int killCount = 0;
  };

  static void Describe(engine::Type<Mini_UCombo>& type);

  /// Takes the kill count as text; one that is no whole number changes nothing.
  void set_KillCount(std::string text);
  void Show();
  void SetLevelActive(int level);
  void SetActive(bool active);
  /// Moves through the stages and levels once.
  void Combo();

  int stage() const { return stage_; }
  int level() const { return level_; }

  engine::Handle<engine::ui::Image> img_killCountSlider_, img_timeSlider_;
  /// A stage passed by time without its kills lowers the level.
  bool isDownStage_ = false;
  /// At least one.
  std::vector<SSorceData> sorceData_;
  /// One for each level.
  std::vector<engine::Event<>> go_level_;

 private:
  void OnEnable() override;
  void OnUpdate() override;

  int killCount_ = 0;
  int stage_ = 0;
  int level_ = 0;
  float time_ = 0;
  bool isLastMarkPassed_ = false;
};

/// Raises one event for each kill-count threshold, to recolour the combo display.
class MiniUIComboColor final : public engine::Behaviour {
 public:
  struct MiniComboColorData {
    static void Describe(engine::Type<MiniComboColorData>& type);

    int targetCount = 0;
    engine::Event<> event;
  };

  static void Describe(engine::Type<MiniUIComboColor>& type);

  void set_ComboValue(std::string text);
  /// Passes at most one threshold a call; a count below the band on show goes back to its own band.
  void SetComboColor(const std::string& text);

  /// In ascending order of targetCount, and at least one.
  std::vector<MiniComboColorData> colorData;
  int currentIndex = 0;
  int count = 0;

 private:
  void OnEnable() override;
};

}  // namespace Kestrova
