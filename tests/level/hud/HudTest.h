#pragma once

#include <string>
#include <vector>

#include "level/hud/LevelManager.h"
#include "level/services/IRewardData.h"
#include "tests/support/arena/Arena.h"
#include "tests/support/ui/Finger.h"

namespace test {

using Lines = std::vector<std::string>;

/// Stands in for the lobby's services. A stage result is answered in the task's first step, as the real one is.
struct Services final : Kestrova::ILevelData, Kestrova::IRewardData {
  engine::Task SubmitStage(engine::Flags<Flag> flag, int stage, int killCount, int gold, int rage, int exp, int expMax,
                           Lines skills, std::function<void(int)> onComplete) override;
  engine::Task SubmitLevel(engine::Flags<Flag> flag, int stage, int killCount, int gold,
                           std::function<void(bool)> onComplete) override;
  engine::Task ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) override;

  Lines submitted;
  int rankMask = 0;
  bool isFailing = false;
  std::vector<Reward> rewards;
};

/// An arena under a HUD on a real canvas. Its skills are Shot, Shot2, Spread, Blades, Echo and Hidden (no sprite); the
/// keys Fire (ranks at 2 and 4), Ice and Wind. Its panels and layouts are those named below.
class HudTest : public testing::Test {
 protected:
  enum Panel { kNoPanel = -1, kConfirmedResult, kNoResult, kFleetingResult, kStartButton };
  enum Layout { kNoLayout = -1, kCards, kTree, kUnseen };

  HudTest();

  /// Enters a scene with a new HUD, and with entities written as the items of a flow list.
  void Enter(const std::string& entities = "");

  engine::SceneObject& At(std::string_view name) const;
  bool IsShown(std::string_view name) const { return At(name).activeInHierarchy(); }
  const std::string& TextOf(std::string_view name) const;
  /// The texts of the cards on show below an object.
  Lines CardsIn(std::string_view name) const;
  /// Taps the card or button with that text.
  void Tap(std::string_view text);
  /// What the HUD has written to its journal and told analytics, since the last call.
  Lines TakeEvents();
  Lines TakeAnalytics();

  Arena arena;
  Finger finger{arena};
  std::shared_ptr<Services> services = std::make_shared<Services>();
  engine::Handle<engine::SceneObject> root;
  engine::Handle<Kestrova::LevelManager> hud;
};

}  // namespace test
