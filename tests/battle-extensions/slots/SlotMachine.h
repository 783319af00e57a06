#pragma once

#include <string>
#include <vector>

#include "battle-extensions/components/Slot.h"
#include "battle-extensions/hud/MiniUISlotsInstance.h"
#include "combat/components/Skill.h"
#include "level/components/LevelSkill.h"
#include "level/components/LevelStatus.h"
#include "level/hud/LevelManager.h"
#include "level/services/IRewardData.h"
#include "tests/support/arena/Arena.h"
#include "tests/support/ui/Finger.h"

namespace test {

using Lines = std::vector<std::string>;

/// Grants nothing, and remembers the pools asked for.
struct RewardRecorder final : Kestrova::IRewardData {
  engine::Task ApplyReward(std::string poolName, std::function<void(const Rewards&)> onComplete) override;

  Lines pools;
};

/// A level under a battle HUD with the slot machine, on a real canvas. The hero's skills go Shot1, Shot2, then Lance or
/// Storm, and Nova is a weapon that stands apart; the HUD knows them all. The hero starts with Shot1, and the machine
/// neither pays gold nor offers the empty entry until a test says so.
class SlotMachine : public testing::Test {
 protected:
  SlotMachine();

  Kestrova::Mini_SlotComponent& odds() { return arena.world.Get<Kestrova::Mini_SlotComponent>(hero); }
  ecs::Buffer<Kestrova::SkillActiveIndex>& held() { return arena.world.Get<Kestrova::SkillActiveIndex>(hero); }
  Kestrova::LevelStatus& status() { return arena.world.Singleton<Kestrova::LevelStatus>(); }
  /// The hero's names of its held skills.
  Lines HeldNames();
  /// The skill index of a name.
  int SkillOf(std::string_view name);

  engine::SceneObject& At(std::string_view name) const;
  bool IsShown(std::string_view name) const { return At(name).activeInHierarchy(); }
  const std::string& TextOf(std::string_view name) const;
  /// Presses a button or card with that text, below an object if one is named.
  void Tap(std::string_view text, std::string_view within = {});
  /// What the widget's events wrote since the last call.
  Lines TakeEvents();
  /// Asks for a spin as the scene does, and lets the system take it.
  void Spin();
  /// Starts the level over as its restart button does, with a hero of the new run.
  void Restart();

  void SpawnHero();

  Arena arena;
  Finger finger{arena};
  std::shared_ptr<RewardRecorder> rewards = std::make_shared<RewardRecorder>();
  engine::Handle<engine::SceneObject> root;
  engine::Handle<Kestrova::MiniUISlotsInstance> machine;
  ecs::Entity hero;
};

}  // namespace test
