#include "combat/components/BulletLayerMask.h"
#include "engine/physics/character/CharacterBody.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The guide's arena without its waves, and the hero standing still where a pair of wings falls at her feet.
struct WingsScenario : testing::Test, test::Scenario {
  WingsScenario() { StopTheWaves(); }

  bool HasWings() const { return (world().Get<const BulletLayerMask>(hero()).value & 8) != 0; }
  bool IsGrounded() const { return world().Get<const physics::CharacterBody>(hero()).isGrounded; }
};

// The wings' bit lets her fly; when it goes, a flight cut short would drop her from high up, with no invincibility
// and no dive.
TEST_F(WingsScenario, TheWingsLastWholeFlights) {
  StepSeconds(1);
  Spawn("pickups/wings", heroPosition());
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
