#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"
#include "level/components/SpawnerDefinition.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

constexpr int kHeroHp = 1000;

/// The guide's arena without its waves, and a hero who stands still and holds her fire.
struct Enemies : testing::Test, test::Game {
  Enemies() {
    world().Destroy(world().SingletonEntity<SpawnerDefinitionData>());
    world().Remove<BulletDefinitionData>(hero());
    hp() = kHeroHp;
  }

  ecs::Entity Spawn(std::string_view name, glm::vec3 position) {
    ecs::Entity prefab;
    Await(name, [&] {
      prefab = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(ecs::TemplateRef(name));
      return static_cast<bool>(prefab);
    });
    const ecs::Entity entity = world().Instantiate(prefab);
    world().Get<ecs::LocalTransform>(entity).position = position;
    return entity;
  }
  int& hp() { return world().Get<EffectTarget>(hero()).hp; }
};

TEST_F(Enemies, EachHunterReachesTheHeroAndHurtsHer) {
  for (const std::string name : {"slime", "runner", "brute", "bat", "spitter", "boss"}) {
    hp() = kHeroHp;
    const ecs::Entity enemy = Spawn("enemies/" + name, {0, 0.1f, -5});
    StepSeconds(5);
    EXPECT_LT(hp(), kHeroHp) << name;
    world().Destroy(enemy);
    StepSeconds(1);
  }
}

TEST_F(Enemies, ATouchEndsWhenTheyPart) {
  const ecs::Entity slime = Spawn("enemies/slime", {0, 0.1f, -1});
  Await("a touch", [&] { return hp() < kHeroHp; });
  world().Get<ecs::LocalTransform>(slime).position.z = -10;
  StepSeconds(2);
  EXPECT_EQ(hp(), kHeroHp - 5);
}

TEST_F(Enemies, AHeartHealsOnce) {
  const ecs::Entity heart = Spawn("pickups/heart", {});
  StepSeconds(1);
  EXPECT_EQ(hp(), kHeroHp + 20);
  EXPECT_FALSE(world().Exists(heart));
}

TEST_F(Enemies, ASwiftBoltLendsHerItsSpeedForAWhile) {
  const auto speed = [&] { return world().Get<ThirdPersonCharacterComponent>(hero()).GroundMaxSpeed; };
  const float before = speed();
  const ecs::Entity swift = Spawn("pickups/swift", {0, 0, -0.5f});
  StepSeconds(1);
  EXPECT_FALSE(world().Exists(swift));
  EXPECT_FLOAT_EQ(speed(), before * 1.4f);
  StepSeconds(8);
  EXPECT_FLOAT_EQ(speed(), before);
}

TEST_F(Enemies, AJumpEndsInOneSmallerBounce) {
  const auto isGrounded = [&] { return world().Get<physics::CharacterBody>(hero()).isGrounded; };
  const auto height = [&] { return world().Get<ecs::LocalTransform>(hero()).position.y; };
  const float ground = height();
  HoldKey(engine::Key::Space, true);
  Step(3);
  HoldKey(engine::Key::Space, false);

  // Each time she leaves the ground starts a hop; a landing and a bounce may fall within one frame.
  std::vector<float> peaks;
  float last = 0;
  bool isFalling = false;
  for (int frame = 0; frame < 240; ++frame) {
    Step();
    const float now = height() - ground;
    if (now > last && (peaks.empty() || isFalling)) {
      peaks.push_back(0);
      isFalling = false;
    }
    if (!peaks.empty()) peaks.back() = std::max(peaks.back(), now);
    if (now < last) isFalling = true;
    last = now;
  }
  EXPECT_TRUE(isGrounded());
  ASSERT_EQ(peaks.size(), 2u) << "the jump and one bounce, after which she stays down: "
                              << testing::PrintToString(peaks);
  EXPECT_GT(peaks[1], 0.1f);
  EXPECT_LT(peaks[1], peaks[0] / 4);
}

TEST_F(Enemies, TheHudPointsAtABoltOffTheScreenUntilItComesIntoView) {
  const ecs::Entity swift = Spawn("pickups/swift", {14, 0, 3});
  StepSeconds(1);
  EXPECT_TRUE(Find("Pointer/Arrow"));
  world().Get<ecs::LocalTransform>(swift).position = {2, 0, 2};
  StepSeconds(1);
  EXPECT_FALSE(Find("Pointer/Arrow"));
}

}  // namespace
}  // namespace Kestrova
