#include <algorithm>
#include <map>
#include <set>

#include "battle-extensions/components/GoldMove.h"
#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/BulletDefinition.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "engine/core/Time.h"
#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "level/components/LevelStatus.h"
#include "level/components/SpawnerDefinition.h"
#include "presentation/rendering/components/RenderSharedData.h"
#include "tests/support/game/Bot.h"
#include "tests/support/game/Game.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

constexpr int kHeroHp = 1000;

/// The guide's arena without its waves, and a hero who stands still and holds her fire.
struct Enemies : testing::Test, test::Game {
  Enemies() : arrows_(world().Get<BulletDefinitionData>(hero())) {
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

  /// Her arrows, for a test that lets her shoot.
  const BulletDefinitionData arrows_;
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

TEST_F(Enemies, TheHudPointsAtABoltOffTheScreenUntilItComesIntoView) {
  const ecs::Entity swift = Spawn("pickups/swift", {14, 0, 3});
  StepSeconds(1);
  EXPECT_TRUE(Find("Pointer/Arrow"));
  world().Get<ecs::LocalTransform>(swift).position = {2, 0, 2};
  StepSeconds(1);
  EXPECT_FALSE(Find("Pointer/Arrow"));
}

TEST_F(Enemies, ABrutesGoldSpringsOutAsACoinAndCountsWhenItReachesTheCounter) {
  world().Add(hero(), arrows_);
  ecs::Query<const MiniGoldMoveStyleComponent> coins;
  const int before = status().gold;
  const ecs::Entity brute = Spawn("enemies/brute", {0, 0.1f, -3});
  world().Get<EffectTarget>(brute).hp = 1;
  Await("the coin", [&] { return coins.Count() == 1; });
  const ecs::Entity coin = coins.Entities().front();
  EXPECT_EQ(status().gold, before) << "the kill pays only when its coin arrives";

  const auto position = [&] { return world().Get<ecs::LocalTransform>(coin).position; };
  const glm::vec3 start = position();
  Await("the landing", [&] { return world().Get<MiniGoldMoveStyleComponent>(coin).stopGravity; });
  EXPECT_LT(position().y, 0.4f);
  EXPECT_GT(glm::distance(start, position()), 1) << "it springs out of the brute";
  EXPECT_EQ(status().gold, before);

  Await("the arrival", [&] { return !world().Exists(coin); });
  EXPECT_EQ(status().gold, before + 3);
}

TEST(GoldCounter, CoinsFlyToWhereTheCounterIsOnEveryScreen) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024)}) {
    test::Game game({.size = size});
    game.StepSeconds(0.5f);
    ecs::Query<const MiniGoldMoveManagerComponent, const ecs::LocalTransform> counters;
    ASSERT_EQ(counters.Count(), 1);
    const glm::vec3 target = game.world().Get<ecs::LocalTransform>(counters.Entities().front()).position;
    const glm::vec2 onScreen(engine::Camera::Main()->WorldToScreen(target));
    const glm::vec2 counter = test::CenterOf(*game.Find("Top/Gold"));
    EXPECT_LT(glm::distance(onScreen, counter), size.x * 0.01f)
        << size.x << "x" << size.y << ": " << onScreen.x << ", " << onScreen.y << " against " << counter.x << ", "
        << counter.y;
  }
}

TEST(Hordes, TheCommonestEnemyOfEachLevelWearsColoursOfItsOwn) {
  test::Game game;
  std::set<std::string> commonest;
  for (const int level : {1, 2, 3}) {
    if (level > 1) {
      game.PassHours(1);
      game.EnterLevel(level);
    }
    std::map<std::string, std::set<ecs::Entity>> drawn;
    test::Bot(game).Play(20, [&] {
      ecs::Query<EffectTarget, Nerq::RenderSharedData>().ForEach(
          [&](ecs::Entity enemy, const EffectTarget&, const Nerq::RenderSharedData& look) {
            drawn[look.mesh->name()].insert(enemy);
          });
      return false;
    });
    ASSERT_FALSE(drawn.empty()) << level;
    const auto most = std::ranges::max_element(drawn, {}, [](const auto& entry) { return entry.second.size(); });
    commonest.insert(most->first);
  }
  EXPECT_EQ(commonest.size(), 3u) << testing::PrintToString(commonest);
}

// The guide's second wave brings pouncers: each rides its own shot at the hero far faster than it creeps, and one
// that her arrows throw up hangs off the ground at the top of its flight before it drops.
TEST(Pouncers, LeapAtTheHeroAndHangInTheAirWhenThrownUp) {
  test::Game game;
  struct Track {
    glm::vec3 last;
    double lastTime = 0;
    float fastest = 0;
    float heldSeconds = 0;
    float longestHeld = 0;
  };
  std::map<ecs::Entity, Track> pouncers;
  const auto each = [&] {
    const double now = engine::Time::now();
    ecs::Query<EffectTarget, Nerq::RenderSharedData, ecs::LocalTransform>().ForEach(
        [&](ecs::Entity enemy, const EffectTarget&, const Nerq::RenderSharedData& look,
            const ecs::LocalTransform& pose) {
          if (look.mesh->name() != "enemies/meshes/pouncer") return;
          const auto [it, isNew] = pouncers.try_emplace(enemy, Track{pose.position, now});
          Track& track = it->second;
          const auto frame = static_cast<float>(now - track.lastTime);
          if (!isNew && frame > 0) {
            const glm::vec2 step(pose.position.x - track.last.x, pose.position.z - track.last.z);
            track.fastest = std::max(track.fastest, glm::length(step) / frame);
            // Off the shrine, whose steps and ramp hold one up as well, the glade is flat.
            const bool isOnShrine = std::abs(pose.position.x) < 6 && pose.position.z > 2;
            const bool isHanging =
                !isOnShrine && pose.position.y > 0.06f && std::abs(pose.position.y - track.last.y) < 0.005f;
            track.heldSeconds = isHanging ? track.heldSeconds + frame : 0;
            track.longestHeld = std::max(track.longestHeld, track.heldSeconds);
          }
          track.last = pose.position;
          track.lastTime = now;
        });
  };
  const auto seen = [&](auto&& what) {
    return std::ranges::any_of(pouncers, [&](const auto& p) { return what(p.second); });
  };
  const auto leapt = [](const Track& track) { return track.fastest > 7; };
  const auto hung = [](const Track& track) { return track.longestHeld > 0.3f; };
  test::Bot(game).Play(300, [&] {
    each();
    return seen(leapt) && seen(hung);
  });
  ASSERT_FALSE(pouncers.empty());
  EXPECT_TRUE(seen(leapt)) << "none rode its shot";
  EXPECT_TRUE(seen(hung)) << "none hung in the air";
}

}  // namespace
}  // namespace Kestrova
