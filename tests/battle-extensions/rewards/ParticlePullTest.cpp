/*
 * Checks particles that rest for a set time, then fly to the player at a fixed speed and end on
 * arrival. The simulation works in the particle system's own space, so the player's position has
 * to be converted into it, also after the system has moved.
 */
#include "battle-extensions/views/MiniParticalDamageShowInstance.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "presentation/players/PlayerMarkers.h"
#include "tests/battle-extensions/rewards/RewardHud.h"

namespace Kestrova {
namespace {

struct ParticlePull : RewardHud {
  ParticlePull() {
    // The scene below names this type, so it has to be registered before the scene is entered.
    types().Add<PlayerPosition>();
    test::EnterScene(R"(
- {name: Player, position: [0, 0, 10], PlayerPosition: {}}
- name: Fx
  position: [0, 0, 2]
  ParticleSystem: {effect: {burst: 4, lifetime: 100}}
  MiniParticalDamageShowInstance: {ps: this, toroughTime: 0.5, speed: 2}
)");
    // Taken by position: Fx must remain the second root of the scene.
    system = engine::Get<engine::Scenes>().roots()[1]->Get<engine::ParticleSystem>();
  }

  engine::Handle<engine::ParticleSystem> system;
};

TEST_F(ParticlePull, ParticlesWaitThenHeadForThePlayerAndEndThere) {
  StepSeconds(0.4f);
  ASSERT_EQ(system->particles().size(), 4u);
  for (const engine::Particle& particle : system->particles()) EXPECT_EQ(particle.position, glm::vec3());

  // Now at 1.5 s: after the wait of 0.5 s, one second at speed 2 has carried the particles 2
  // forward.
  StepSeconds(1.1f);
  for (const engine::Particle& particle : system->particles()) {
    // The target is the player in the system's own space: 8 ahead of it.
    EXPECT_NEAR(particle.position.z, 2, 0.1f);
    EXPECT_NEAR(particle.position.x, 0, 1e-4f);
  }
  ASSERT_TRUE(StepUntil([&] { return system->particles().empty(); }, 300));
  // A particle ends 0.2 short of the player, so it flies 7.8 at speed 2, which takes 3.9 s and
  // ends at about 4.4 s.
  EXPECT_NEAR(engine::Time::now(), 0.5 + (8 - 0.2) / 2, 0.1);
}

TEST_F(ParticlePull, ASystemThatHasMovedSinceItWasMadeStillPullsToThePlayer) {
  Step();
  // The system moves while switched off. With an offset kept from its old place the particles
  // would drift along z, which the last check rules out.
  system->object().SetActive(false);
  system->transform().set_position({6, 0, 10});
  system->object().SetActive(true);
  StepSeconds(1);
  ASSERT_FALSE(system->particles().empty());
  for (const engine::Particle& particle : system->particles()) {
    // The player is 6 to its left now.
    EXPECT_LT(particle.position.x, -0.5f);
    EXPECT_NEAR(particle.position.z, 0, 1e-4f);
  }
}

}  // namespace
}  // namespace Kestrova
