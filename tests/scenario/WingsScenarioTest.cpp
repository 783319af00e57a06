#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/BulletLayerMask.h"
#include "combat/components/PrefabLoader.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"
#include "level/components/SpawnerDefinition.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The guide's arena without its waves, and the hero standing still where a pair of wings falls at her feet.
struct WingsScenario : testing::Test, test::Scenario {
  WingsScenario() { world.Destroy(world.SingletonEntity<SpawnerDefinitionData>()); }

  ecs::Entity Hero() const { return world.Singleton<const ThirdPersonPlayer>().ControlledCharacter; }

  void Drop(std::string_view name) {
    ecs::Entity prefab;
    Await(name, [&] {
      prefab = engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(ecs::TemplateRef(name));
      return static_cast<bool>(prefab);
    });
    const ecs::Entity entity = world.Instantiate(prefab);
    world.Get<ecs::LocalTransform>(entity).position = world.Get<const ecs::LocalTransform>(Hero()).position;
  }
  bool HasWings() const { return (world.Get<const BulletLayerMask>(Hero()).value & 8) != 0; }
  bool IsGrounded() const { return world.Get<const physics::CharacterBody>(Hero()).isGrounded; }

  ecs::World& world = engine::Get<ecs::World>();
};

// The wings' bit lets her fly; when it goes, a flight cut short would drop her from high up, with no invincibility
// and no dive.
TEST_F(WingsScenario, TheWingsLastWholeFlights) {
  StepSeconds(1);
  Drop("pickups/wings");
  Await("the wings", [&] { return HasWings(); });
  int flights = 0;
  bool wasGrounded = IsGrounded();
  while (HasWings()) {
    Step();
    if (wasGrounded && !IsGrounded()) ++flights;
    wasGrounded = IsGrounded();
  }
  EXPECT_GE(flights, 1);
  EXPECT_TRUE(IsGrounded()) << "she is on the ground when they go";
}

}  // namespace
}  // namespace Kestrova
