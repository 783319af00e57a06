/*
 * Starts particle effects from content and checks how many particles they emit, where these go,
 * when the effect ends and how it is drawn. Most tests read the live particles or the system's
 * callbacks after some steps, while the last one compares pixels of a rendered image.
 */
#include "engine/animation/ParticleSystem.h"
#include "tests/engine/animation/Probe.h"
#include "tests/support/render/Display.h"

namespace engine {
namespace {

class ParticleTest : public testing::Test {
 protected:
  static ParticleSystem& Start(const std::string& effect, const std::string& fields = "") {
    // The Floor is two units high around y = -2, so its top is at -1. Only the trigger test names
    // it.
    return *test::Spawn("{name: Fx, ParticleSystem: {effect: {" + effect + "}, " + fields +
                        "}, children: [{name: Floor, position: [0, -2, 0], scale: [9, 2, 9]}]}")
                .Get<ParticleSystem>();
  }

  test::TestEngine engine{RegisterProbe};
};

TEST_F(ParticleTest, EmitsByBurstAndRate) {
  // Counts after one second, with a lifetime long enough that no particle dies. Looping every 0.3
  // s bursts at 0, 0.3, 0.6 and 0.9, which gives 20. A rate of 21 for 0.5 s is 10.5, so 10 whole
  // particles. Rounds of 0.03 s earn only 0.315 of a particle each, so the fraction must carry
  // over to the next round.
  const std::pair<std::string, std::size_t> cases[] = {
      {"burst: 5", 5},
      {"burst: 5, delay: 2", 0},
      {"burst: 5, duration: 0.3, loop: true", 20},
      {"perSecond: 21, duration: 0.5, delay: 0.25", 10},
      {"perSecond: 10.5, duration: 0.03, loop: true", 10},
      {"burst: 500, maxParticles: 30", 30},
  };
  for (const auto& [effect, count] : cases) {
    const ParticleSystem& system = Start("lifetime: 9, " + effect);
    engine.StepSeconds(1);
    EXPECT_EQ(system.particles().size(), count) << effect;
  }
}

TEST_F(ParticleTest, FinishesWhenTheLastParticleDiesAndRestartsOnActivation) {
  ParticleSystem& system = Start("burst: 3, duration: 0.1, lifetime: 0.5", "onFinished: this.SetActive(false)");
  engine.StepSeconds(0.4f);
  // Emission ended at 0.1 s, but the particles live to 0.5 s, and the system counts as finished
  // only after them.
  EXPECT_TRUE(system.object().activeSelf());
  engine.StepSeconds(0.2f);
  EXPECT_FALSE(system.object().activeSelf());

  system.object().SetActive(true);
  engine.Step();
  EXPECT_EQ(system.particles().size(), 3u);
}

TEST_F(ParticleTest, ATrailIsLeftEvenlyAlongTheWay) {
  ParticleSystem& system = Start("perMeter: 1, inWorld: true");
  // This jump comes before the first step, so it leaves no trail. The next move of 4.5 m leaves
  // four particles, one for each full metre.
  system.transform().set_position({100, 0, 0});
  engine.Step();
  system.transform().set_position({104.5f, 0, 0});
  engine.Step();
  // Stopped before the return to the origin, or that trip would leave a trail too. The particles
  // keep their places because they live in the world.
  system.Stop();
  system.transform().set_position({});
  engine.Step();

  std::vector<float> places;
  for (const Particle& particle : system.particles()) places.push_back(particle.position.x);
  EXPECT_THAT(places, testing::Pointwise(testing::FloatNear(1e-4f), {104.0f, 103.0f, 102.0f, 101.0f}));
}

TEST_F(ParticleTest, FallingParticlesAreReportedOnceAsTheyEnterATrigger) {
  ParticleSystem& system = Start("burst: 2, gravity: 10", "triggers: [Floor]");
  std::vector<float> heights;
  system.onTriggerEntered.Add([&](std::span<const glm::vec3> positions) {
    for (const glm::vec3& position : positions) heights.push_back(position.y);
  });
  engine.StepSeconds(1);
  // Two reports in all, though the particles spend several frames inside. The heights are those of
  // the first frame below the top at -1.
  EXPECT_THAT(heights, testing::AllOf(testing::SizeIs(2), testing::Each(testing::FloatNear(-1.05f, 0.05f))));
}

TEST_F(ParticleTest, TheHookCanMoveParticlesAndKeepThemAlive) {
  ParticleSystem& system = Start("burst: 1, lifetime: 0.1");
  system.onParticlesMoved.Add([](std::span<Particle> particles) {
    // Resetting the age each step keeps a particle with a lifetime of 0.1 s alive for all 20, and
    // the bounds must follow to where the hook moved it.
    particles.front().age = 0;
    particles.front().position.x += 1;
  });
  engine.Step(20);
  EXPECT_TRUE(system.bounds().Contains({20, 0, 0}));
}

TEST_F(ParticleTest, ParticlesAreDrawnTintedAndFacingAsTheEffectSays) {
  test::Display display(engine, {64, 64});
  const auto look = [&](std::string camera, std::string effect) {
    test::EnterScene("[{name: Eye, Camera: {}, " + camera + "}, {name: Fx, rotation: [0, 70, 0], ParticleSystem: " +
                     "{tint: '#ffff00', effect: {material: materials/unlit, burst: 1, size: 2, tints: ['#ff00ff'], " +
                     effect + "}}}]");
    return display.Capture();
  };
  const std::string above = "position: [0, 5, 0], rotation: [90, 0, 0]";
  const std::string beside = "position: [-5, 0, 0], rotation: [0, 90, 0]";
  // Tint and particle colour multiply: yellow times magenta leaves red. A particle that faces up
  // is seen edge-on from the side, so the next view stays black.
  EXPECT_THAT(look(above, "facing: Up").At(36, 36), test::Shows("#ff0000"));
  EXPECT_THAT(look(beside, "facing: Up").At(36, 36), test::Shows("#000000"));
  EXPECT_THAT(look(beside, "facing: Camera").At(40, 40), test::Shows("#ff0000"));

  const test::Screenshot streak = look(beside, "facing: Velocity, shape: Cone, spread: 0, speed: 3, stretch: 1");
  // The streak runs along the image's vertical, so a pixel far from the middle is covered in that
  // direction and empty in the other.
  EXPECT_THAT(streak.At(32, 55), test::Shows("#ff0000"));
  EXPECT_THAT(streak.At(55, 32), test::Shows("#000000"));
}

}  // namespace
}  // namespace engine
