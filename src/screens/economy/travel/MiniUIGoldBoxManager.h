#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Text;
}

namespace Kestrova {

/// The lobby's idle gold box: it fills with gold while time passes and empties into the wallet at a tap. The box is
/// read from the player's data once, at start; from then on the widget counts by itself, `everyGetGoldCount` a step.
class MiniUIGoldBoxManager final : public engine::Behaviour {
 public:
  /// A fill stage's effect, fired when the box enters the stage.
  struct GoldRewardEffect {
    static void Describe(engine::Type<GoldRewardEffect>& type);

    /// The highest fill fraction of the stage.
    float present = 0;
    engine::Event<> getRewardEvent;
  };

  static void Describe(engine::Type<MiniUIGoldBoxManager>& type);

  /// Empties a box that holds gold.
  void GetGold();

  engine::Handle<engine::ui::Text> goldCountText, timeText;
  engine::Handle<engine::SceneObject> redPoint;
  /// The box, shown once its state has arrived.
  engine::Handle<engine::SceneObject> obj;
  /// In ascending `present`.
  std::vector<GoldRewardEffect> getGoldEffect;
  /// After the box was emptied.
  engine::Event<> getRewardEvent;
  /// The red point shows from this amount on.
  int moreThanCoutShowRed = 0;
  /// Gold a step.
  int everyGetGoldCount = 0;

  int currentGoldCount = 0;
  int fullGoldCount = 0;
  /// Milliseconds a step.
  std::uint32_t everyIntervalGetGold = 0;
  /// Whole seconds of the UTC clock, kept modulo 2^32: only differences are read.
  std::uint32_t currentTimeSceond = 0;
  /// Seconds since the filling started.
  std::uint32_t intervalTime = 0;
  /// `intervalTime` at the last step.
  std::uint32_t lastSingleTime = 0;
  /// The clock runs.
  bool checkStart = false;
  /// The fill stage shown last.
  int lastEventInvoke = -1;

 private:
  void OnStart() override;
  void OnUpdate() override;

  engine::Task QueryTask();
  engine::Task CollectTask();
  void Empty(int granted);
  /// The gold, the red point and the fill stage.
  void RefreshGold();
  void ShowTime(std::uint32_t seconds);

  bool isCollecting_ = false;
};

}  // namespace Kestrova
