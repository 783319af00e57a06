#include "bench/support/Measure.h"
#include "combat/components/Delays.h"
#include "combat/components/Pickable.h"
#include "combat/components/Skill.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/Schedule.h"
#include "presentation/components/Message.h"
#include "tests/combat/Range.h"

namespace Kestrova {

class AnimationCurveSystem;
class AnimationCurveUpdateSystem;
class BulletSystem;
class DelayDestroySystem;
class DropToDamageSystem;
class EffectSystem;
class FixedFrameSystem;
class PickableSystem;
class SimulationEventSystem;
class SkillKeySystem;
class SkillSystem;
class SuctionSystem;

namespace {

/// A field of small fights that gives every job more than a chunk of work. Nothing is spawned or destroyed in it
/// until, after a second and a half, the coins are picked and the blades go.
class Melee : public testing::Test, public test::Range {
 protected:
  static constexpr int kSide = 12;
  static constexpr int kFights = kSide * kSide;

  Melee() {
    // A pool that ticks on a grunt, who flinches and is owed drop damage.
    grunt = Repeat(SpawnEnemy({}, R"(EffectTargetAuthoring: {hp: 1000, immunizedTime: 99,
        reactions: [{layerMask: 1, delayTime: 0.01, messageName: Flinch}]})"));
    Repeat(Spawn(R"(BodyAuthoring: {sphere: 1, response: Trigger, belongsTo: PlayerBullet, collidesWith: Enemy},
        EffectAuthoring: {effects: [{time: 0.05, damages: [{value: 1, valueToDrop: 1}]}]})"));
    // An aura that has hit the grunt once and remembers it.
    Repeat(Spawn(R"(BodyAuthoring: {sphere: 1, response: Trigger, belongsTo: PlayerBullet, collidesWith: Enemy},
        EffectAuthoring: {effects: [{damages: [{value: 1}]}]})"));
    // A gunner who finds the grunt at each step, but waits for one in the air.
    Repeat(Spawn(R"(BulletAuthoring: {targets: {aim: {prefab: probe, hitWith: Enemy, maxDistance: 2}},
          bullets: {flak: {prefab: pellet, target: aim, targetLocation: Air, startTime: 0.1}}},
        SkillAuthoring: {active: [watch], keys: {k: [{count: 1, tag: K}]}, skills: {watch: {keys: [k], bullets: [flak]},
          rest: {cooldown: 0.1, messages: [{messageName: Rest}]}}})"));
    // A vortex and its captive.
    Repeat(SpawnEnemy({4, 0, 1}, "SuctionTargetAuthoring: {}"));
    Repeat(Spawn(R"(position: [4, 0, 0], BodyAuthoring: {sphere: 2, response: Trigger, collidesWith: Enemy},
        SuctionAuthoring: {minDistance: 1, linearSpeed: 2, angularSpeed: 4, tangentSpeed: [0, 0, 1]})"));
    // A coin that has been touched.
    Repeat(Spawn("position: [0, 5, 0], BodyAuthoring: {kind: Kinematic, sphere: 0.5, belongsTo: Player}"));
    Repeat(Spawn(R"(position: [0, 5, 0], PickableAuthoring: {speed: 9, startTime: 1.5, messageName: Ding},
        BodyAuthoring: {kind: Kinematic, sphere: 1, response: Trigger, belongsTo: Pickup, collidesWith: Player})"));
    // A blade that turns, blinks and swishes.
    Repeat(Spawn(R"(DelayDestroy: 1.5, children: [{name: Tip}],
        AnimationCurveTransformAuthoring: {rotation: {value: {y: [[0, 0], [0.2, 360]]}}},
        AnimationCurveAuthoring: {length: 0.2, messages: [{time: 0.1, messageName: Swish}],
          keyFrames: [{time: 0, entity: Tip, active: true}, {time: 0.1, entity: Tip, active: false}]})"));
    // One who was killed high in the air.
    const ecs::Entity flier = SpawnEnemy({0, 200, 0}, "EffectTargetAuthoring: 1");
    Hurt(flier, {.value = 1});
    Repeat(flier);
  }

  /// Copies an entity into each of the other fights.
  ecs::Entity Repeat(ecs::Entity original) {
    for (int fight = 1; fight < kFights; ++fight) {
      position(world.Instantiate(original)) += glm::vec3(fight % kSide, 0, fight / kSide) * 10.f;
    }
    return original;
  }

  /// Takes the messages after each frame, as the presentation would.
  void Play(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      Step();
      speakers.ForEach([](ecs::Buffer<Message>& messages, ecs::Buffer<MessageParameter>* parameters) {
        messages.clear();
        if (parameters) parameters->clear();
      });
    }
  }

  ecs::Entity grunt;
  const ecs::Query<Message> speakers;
};

/// Runs a system once more, and answers how many of its jobs were shared among the workers.
template <class System>
std::int64_t SharedJobsOf(const engine::WorkerPool& workers) {
  const std::int64_t before = workers.sharedJobs();
  engine::Get<ecs::Schedule>().Run<System>();
  return workers.sharedJobs() - before;
}

TEST_F(Melee, AllocatesNothingWhileNothingSpawns) {
  Play(25);
  const int hpBefore = hp(grunt);
  EXPECT_EQ(bench::CountAllocations([&] { Play(45); }), 0);
  EXPECT_EQ(hp(grunt), hpBefore - 18);
  EXPECT_GT(bench::CountAllocations([&] { world.Instantiate(grunt); }), 0) << "the count works";
}

TEST_F(Melee, SharesEveryJobAmongTheWorkers) {
  const engine::WorkerPool workers(4);
  Play(10);
  // Keys are counted only after a change of skills, and effects run only after a new step.
  ecs::Query<SkillActiveIndex>().ForEach([](ecs::Buffer<SkillActiveIndex>& held) { held.push_back({1}); });
  engine::Get<ecs::Schedule>().Run<FixedFrameSystem>();

  EXPECT_EQ(SharedJobsOf<AnimationCurveSystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<SkillSystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<SimulationEventSystem>(workers), 2);
  EXPECT_EQ(SharedJobsOf<BulletSystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<DropToDamageSystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<SkillKeySystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<DelayDestroySystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<PickableSystem>(workers), 1);
  EXPECT_EQ(SharedJobsOf<SuctionSystem>(workers), 3);
  EXPECT_EQ(SharedJobsOf<AnimationCurveUpdateSystem>(workers), 2);
  EXPECT_EQ(SharedJobsOf<EffectSystem>(workers), 4);

  Play(75);
  EXPECT_EQ(ecs::Query<ecs::Present<Pickable>>().Count(), 0);
  EXPECT_EQ(ecs::Query<DelayDestroy>().Count(), 0);
}

}  // namespace
}  // namespace Kestrova
