/*
 * Plays a hero's life from spawn through hits, revival or death to the next run, and checks the
 * clock, the reports and the markers that depend on it. SpawnHero brings the entity and its object
 * into the scene, and Hurt or a sent message sets off what PlayerController does with them. The
 * time scale is the state shared by these tests: a revival stops it for a while, a death stops it
 * until the next hero appears. The steps are therefore chosen to fall just before or after such a
 * moment.
 */
#include "character/input/Joystick.h"
#include "combat/components/EffectTarget.h"
#include "engine/animation/Animator.h"
#include "engine/host/Haptics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "level/hud/LevelManager.h"
#include "level/services/IAnalytics.h"
#include "tests/presentation/Stage.h"

namespace Kestrova {
namespace {

using engine::Time;

/// Notes what is reported of the hero.
class Sink final : public engine::Behaviour, public IAnalyticsEx {
 public:
  void EnablePlayer() override { reports.push_back("enable"); }
  void DisablePlayer() override { reports.push_back("disable"); }
  void RespawnPlayer() override { reports.push_back("respawn"); }
  void SetPlayerHPMax(int value) override { reports.push_back(fmt::format("max {}", value)); }
  void SetPlayerHP(int value) override { reports.push_back(fmt::format("hp {}", value)); }

  Notes reports;

 private:
  // The interface demands these too; they stay empty so that the reports hold nothing but the
  // hero.
  void Set(int, int, int, int, int, int, int) override {}
  void EnableStage(const std::string&) override {}
  void DisableStage(const std::string&) override {}
  void SetActiveSkill(const std::string&) override {}
  void SelectSkills(int, std::span<const LevelSkillData>) override {}
  void SelectSkillBegin(int) override {}
  void SelectSkillEnd() override {}
  void Pause() override {}
  void Restart() override {}
  void Quit() override {}
  void Activate(const std::string&, const std::string&) override {}
  void Login(std::uint32_t) override {}
  void StartLevel(const std::string&) override {}
  void BeginPage(const std::string&) override {}
  void EndPage(const std::string&) override {}
  void PageAction(const std::string&) override {}
};

struct Player : Stage {
  Player() {
    test::EnterScene(R"-(
      - name: Level
        Witness: {}
        PlayerEvents: {_onEnable: this.Note(back), _onDisable: this.Note(over), _onRespawn: this.Note(revive)}
      - {name: Position, PlayerPosition: {}}
      - {name: Centre, position: [0, 0, 2], PlayerLookAt: {}}
      - {name: Circle, PlayerCircle: {radius: 2}}
      - {name: Arrow, position: [0, 1, 2], PlayerArrow: {}, MeshRenderer: {material: materials/unlit}}
      - InstanceManager:
          _prefabs: [{name: Hero, gameObject: Hero, destroyMessageName: Play, destroyMessageValue: play/die,
                      destroyTime: 1}]
        children:
          - {name: Hero, active: false, PlayerController: {_respawnTime: 0.5}, AttributeEventReceiver: {},
             Animator: {controller: controller}})-");
  }

  // The revivals go into the target's times. The extra step after the object has appeared delivers
  // the first messages, so that tests start with the initial values already reported.
  ecs::Entity SpawnHero(int revivals = 0) {
    const ecs::Entity hero = SpawnShown(fmt::format(R"(InstanceAuthoring: Hero,
        EffectTargetAuthoring: {{hp: 10, times: {}, recoveryTime: 0.2,
          recoveryMessageName: Play, recoveryMessageValue: play/respawn,
          reactions: [{{messageName: UpdateAttribute, messageValue: battle/parameters}}]}},
        AttributeAuthoring: {{messageValue: battle/parameters, rageMax: 100}})",
                                                    revivals));
    Step();
    return hero;
  }

  // The value equals the full 10 hit points, and the hero must have no revival left, or its entity
  // would not go. A failed ASSERT leaves this helper but not the test that called it.
  void Kill(ecs::Entity hero) {
    Hurt(hero, {.layerMask = 1, .value = 10});
    ASSERT_TRUE(StepUntil([&] { return !world.Exists(hero); }, 10));
  }
};

TEST_F(Player, ARevivalFreezesTheClockAndThenPlayResumes) {
  auto& sink = At("Level").Add<Sink>();
  IAnalytics::instance() = &sink;
  const ecs::Entity hero = SpawnHero(1);
  // Taking the reports here leaves the later list with those of the revival alone.
  EXPECT_THAT(std::exchange(sink.reports, {}), ElementsAre("max 10", "hp 10"));

  Hurt(hero, {.layerMask = 1, .value = 10});
  // The recovery takes 0.2 s and then the clock stops for the respawn time of 0.5 s, so 0.4 s
  // falls between 0.2 and 0.7. That second wait must run on real time, or it would never end.
  StepSeconds(0.4f);
  EXPECT_EQ(Time::scale(), 0);
  EXPECT_THAT(Witness::Take(), ElementsAre("revive"));

  StepSeconds(1);
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_THAT(sink.reports, ElementsAre("hp 0", "respawn", "disable", "hp 10", "enable"));
}

TEST_F(Player, ADeathEndsTheGameAndARestartBeginsAfresh) {
  auto& hud = At("Level").Add<LevelManager>();
  LevelManager::instance() = &hud;
  int vibrations = 0;
  engine::Get<engine::Haptics>().motor = [&](engine::Vibration) { ++vibrations; };

  const ecs::Entity hero = SpawnHero();
  Send(hero, "Play", "play/hit");
  Send(hero, "UpdateAttribute", {{EffectAttributeID::Rage, 40}});
  EXPECT_TRUE(hud.dataFlag.Has(ILevelData::Flag::HasBeenDamaged));
  EXPECT_EQ(hud.rage, 40);
  EXPECT_EQ(vibrations, 1);

  Kill(hero);
  // The fallen hero's object stays for its destroyTime of 1 s: the clock still runs after 0.8 s
  // and stands after 1.2 s.
  StepSeconds(0.8f);
  EXPECT_EQ(Time::scale(), 1);
  StepSeconds(0.4f);
  EXPECT_EQ(Time::scale(), 0);

  // The new hero starts the clock again and clears the rage of 40 that the old one left.
  SpawnHero();
  EXPECT_EQ(Time::scale(), 1);
  EXPECT_EQ(hud.rage, 0);
  EXPECT_THAT(Witness::Take(), ElementsAre("over", "back"));
}

TEST_F(Player, TheFallenHeroNeverFreezesTheNextRun) {
  // One of these restarts asks for the new hero's object just before the old one is put away.
  for (int frames = 44; frames < 54; ++frames) {
    const ecs::Entity hero = SpawnHero();
    // Longer than the destroyTime of 1 s, so the previous hero's object is put away within these
    // steps. If that stopped the clock, the next line would see it.
    StepSeconds(1.2f);
    EXPECT_EQ(Time::scale(), 1) << frames;
    Kill(hero);

    // With an empty pool, the new hero cannot get the fallen one's object back.
    for (SceneObject& copy : At("Hero").parent()->children() | std::views::drop(1)) {
      // The loop skips the template, which is inactive too and would otherwise be destroyed with
      // the pool.
      if (!copy.activeSelf()) copy.Destroy();
    }
    Step(frames);
  }
}

TEST_F(Player, LeavingTheSceneWhileDeadLeavesTheClockRunning) {
  // The death message is sent directly, and the scene goes before its delay is over.
  Send(SpawnHero(), "Play", "play/die");
  test::EnterScene("[{name: Lobby}]");
  Step();
  EXPECT_EQ(Time::scale(), 1);
}

TEST_F(Player, MarkersAndTheAnimatorFollowTheHero) {
  const ecs::Entity hero = SpawnHero();
  position(hero) = {0, 0, -3};
  world.Get<ecs::LocalTransform>(hero).rotation = engine::FromEulerDegrees({0, 90, 0});
  Joystick::set_axis({1, 0});
  Step(2);
  // Turned by 90 degrees, the hero faces along x, so a stick pushed to the right is straight ahead
  // for it.
  EXPECT_NEAR(ViewOf(hero)->Get<engine::Animator>()->GetFloat("AxisY"), 1, 1e-4f);
  EXPECT_THAT(At("Position").transform().position(), IsAt({0, 0, -3}));
  // The hero is 5 away from the centre at z 2, and the circle goes only its radius of 2 towards
  // it: 2 - 2 = 0.
  EXPECT_THAT(At("Circle").transform().position(), IsAt({0, 0, 0}));
  // The arrow's unit length reaches from z 2 to the hero at z -3 and keeps its own height of 1.
  // The tiling of 5 below is that distance.
  EXPECT_THAT(At("Arrow").transform().ToWorld({0, 0, 1}), IsAt({0, 1, -3}));
  const auto tiling = At("Arrow").Get<engine::Renderer>()->material->values.Get<glm::vec4>(engine::kTilingId);
  EXPECT_FLOAT_EQ(tiling.y, 5);
  EXPECT_NEAR(tiling.w, 2 * Time::now(), 1e-4f);

  position(hero) = {0, 0, 2};
  Step(2);
  // With the hero on the centre there is no direction to go, and the circle rests there.
  EXPECT_THAT(At("Circle").transform().position(), IsAt({0, 0, 2}));
}

}  // namespace
}  // namespace Kestrova
