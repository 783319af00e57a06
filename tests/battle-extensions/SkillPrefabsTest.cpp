#include "battle-extensions/components/SkillPrefabs.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/Skill.h"
#include "engine/ecs/Query.h"
#include "level/components/Spawner.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using State = Mini_CreateSkillPrefabsComponent::State;

struct SkillPrefabs : Field {
  SkillPrefabs() {
    AddTemplate("spawned/fire", "EffectTargetLevel: {gold: 1}");
    AddTemplate("spawned/ice", "EffectTargetLevel: {gold: 2}");
    AddTemplate("spawned/none", "EffectTargetLevel: {gold: 3}");
    hero = SpawnCharacter({0, 0, 0}, "GroundMaxSpeed: 1", R"(Mini_CreateSkillPrefabsBuffer: [
        {skillName: Fire, index: 3, entity: spawned/fire}, {skillName: Ice, index: 4, entity: spawned/ice},
        {skillName: None, index: 9, entity: spawned/none}])");
    Control(hero);
  }

  void Hold(std::initializer_list<int> skills) {
    ecs::Buffer<SkillActiveIndex> held;
    for (int skill : skills) held.push_back({skill});
    world.Add(hero, held);
  }

  // The doubled braces are literal braces for fmt; single ones are filled with the position and
  // the delay.
  ecs::Entity StandIn(glm::vec3 at, float seconds = 0.1f) {
    return Spawn(
        fmt::format("position: [{}, {}, {}], Mini_CreateSkillPrefabsComponent: "
                    "{{skillName: [Fire, Ice], nullName: None, time: {}}}",
                    at.x, at.y, at.z, seconds));
  }

  /// The spawned entities by the gold that tells their templates apart.
  std::map<int, std::vector<ecs::Entity>> Spawned() {
    std::map<int, std::vector<ecs::Entity>> found;
    spawned_.ForEach([&](ecs::Entity entity, const EffectTargetLevel& level) { found[level.gold].push_back(entity); });
    return found;
  }

  ecs::Entity hero;
  ecs::Query<EffectTargetLevel> spawned_;
};

TEST_F(SkillPrefabs, AHeroWithoutTheSkillsGetsTheStandInForNoneAtThePlaceOfTheSpawner) {
  // Index 1 belongs to neither Fire (3) nor Ice (4), so the choice falls to None, whose template
  // carries gold 3.
  Hold({1});
  const ecs::Entity standIn = StandIn({5, 0, 2});
  ASSERT_TRUE(StepUntil([&] { return !world.Exists(standIn); }, 200));
  const auto spawned = Spawned();
  ASSERT_EQ(spawned.size(), 1u);
  ASSERT_EQ(spawned.at(3).size(), 1u);
  const ecs::Entity entity = spawned.at(3).front();
  EXPECT_EQ(world.Get<const ecs::LocalTransform>(entity).position, glm::vec3(5, 0, 2));
  EXPECT_FALSE(world.Has<SpawnerEntity>(entity));
}

TEST_F(SkillPrefabs, DrawsEvenlyAmongTheHeldSkillsAndPassesTheSpawnerMarkerOn) {
  Hold({4, 3});
  const SpawnerEntity marker{.spawner = hero, .spawnerIndex = 2, .loaderIndex = 5};
  for (int i = 0; i < 200; ++i) world.Add(StandIn({0, 0, static_cast<float>(i)}), marker);
  Step(2);
  EXPECT_TRUE(Spawned().empty()) << "spawned before the delay";
  ASSERT_TRUE(StepUntil([&] { return Spawned().size() == 2; }, 200));
  Step();
  const auto spawned = Spawned();
  EXPECT_EQ(spawned.at(1).size() + spawned.at(2).size(), 200u);
  // An even draw gives about 100 of each with a standard deviation near 7, so 70 lies more than
  // four deviations away and an unlucky run is very unlikely to fail.
  EXPECT_GT(spawned.at(1).size(), 70u);
  EXPECT_GT(spawned.at(2).size(), 70u);
  for (const ecs::Entity entity : spawned.at(1)) EXPECT_EQ(world.Get<const SpawnerEntity>(entity), marker);
}

TEST_F(SkillPrefabs, ANameMissingFromTheTableKeepsChoosing) {
  world.Get<Mini_CreateSkillPrefabsBuffer>(hero).pop_back();
  const ecs::Entity standIn = StandIn({0, 0, 0});
  Step(20);
  EXPECT_EQ(world.Get<const Mini_CreateSkillPrefabsComponent>(standIn).isStart, State::None);
  EXPECT_TRUE(Spawned().empty());
}

}  // namespace
}  // namespace Kestrova
