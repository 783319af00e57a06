/*
 * Checks how contacts between bodies reach the SimulationEvent buffers, and how the fixed clock
 * advances. A test spawns bodies, moves them by writing their positions and steps the arena, after
 * which the buffers hold the contacts of the latest step. An entity's event component is switched
 * on while it has contacts and off when it has none.
 */
#include "combat/components/FixedFrame.h"
#include "combat/components/SimulationEvent.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Contacts : testing::Test, test::Arena {
  const ecs::Buffer<SimulationEvent>& Of(ecs::Entity entity) { return world.Get<SimulationEvent>(entity); }
};

TEST_F(Contacts, TheClockCountsFixedStepsAndNotFrames) {
  Step(1, 0.01f);
  EXPECT_EQ(world.Singleton<FixedFrame>().count, 0);
  Step(1, 0.055f);
  // The frames add up to 0.065 s, which holds three fixed steps of 0.02 s. The odd digits are
  // three times the float 0.02 computed in double precision.
  EXPECT_EQ(world.Singleton<FixedFrame>().elapsedTime(), 0.05999999865889549);
}

TEST_F(Contacts, ATriggerIsListedOnBothSidesUntilItLeaves) {
  const std::string body = "position: [0, 5, 0], SimulationEventAuthoring: {}, BodyAuthoring: {kind: Kinematic, ";
  const ecs::Entity trigger = Spawn(body + "sphere: 1, response: Trigger}");
  const ecs::Entity compound = Spawn(body + "parts: [{sphere: 0.5}, {sphere: 0.6}]}");
  Step();
  // Both spheres of the compound overlap the trigger, yet each side lists the other once.
  EXPECT_THAT(Of(trigger), ElementsAre(SimulationEvent{compound, 0}));
  EXPECT_THAT(Of(compound), ElementsAre(SimulationEvent{trigger, 0}));
  EXPECT_TRUE(world.IsOn<SimulationEvent>(compound));

  position(trigger).x = 10;
  Step();
  EXPECT_THAT(Of(trigger), IsEmpty());
  EXPECT_FALSE(world.IsOn<SimulationEvent>(trigger));
}

TEST_F(Contacts, AStaticColliderFindsOthersOnceEachAndNeverItself) {
  const ecs::Entity other = Spawn("position: [10, 5, 0], BodyAuthoring: {parts: [{sphere: 0.5}, {sphere: 0.6}]}");
  const ecs::Entity area = Spawn("position: [0, 5, 0], SimulationEventAuthoring: {}, BodyAuthoring: {sphere: 1}");
  Step();
  EXPECT_FALSE(world.IsOn<SimulationEvent>(area));

  // At distance 1 the area, of radius 1, reaches both spheres of the other body, but only one
  // entry may appear.
  position(area).x = 9;
  Step();
  EXPECT_THAT(Of(area), ElementsAre(SimulationEvent{other, 1}));
  EXPECT_TRUE(world.IsOn<SimulationEvent>(area));
}

TEST_F(Contacts, ASweepListsAllThatItPassesAndKeepsTheNearestHit) {
  // The far box is spawned first, so taking the first body found would not pass for taking the
  // nearest.
  const ecs::Entity far = Spawn("position: [0, 5, 6], BodyAuthoring: {box: [2, 2, 0.1]}");
  const ecs::Entity near = Spawn("position: [0, 5, 3], BodyAuthoring: {box: [2, 2, 0.1]}");
  const ecs::Entity dart =
      Spawn("position: [0, 5, 0], SimulationEventAuthoring: {sweep: true}, BodyAuthoring: {sphere: 0.1}");
  Step();
  ASSERT_TRUE(world.IsOn<SimulationCollision>(dart));

  position(dart).z = 9;
  Step();
  EXPECT_THAT(Of(dart), UnorderedElementsAre(SimulationEvent{near}, SimulationEvent{far}));
  // This reference is read again after later steps, so it shows the current hit, not a copy of
  // this one.
  const physics::Hit& hit = world.Get<SimulationCollision>(dart).closestHit;
  EXPECT_EQ(hit.entity, near);
  // The box is 0.1 thick around z = 3, so its front face lies at 2.95. The position is the point
  // of contact, not the dart's centre.
  EXPECT_NEAR(hit.position.z, 2.95f, 0.01f);

  Step();
  EXPECT_FALSE(hit.entity);

  // Back through the far one, onto the back of the near one, and through that once more.
  for (const float z : {4, 2, 4}) {
    // The sweeps run from 9 to 4, 4 to 2 and 2 to 4. The second meets the near box at its back
    // face, 3.05; the third would give 2.95 if it replaced that hit.
    position(dart).z = z;
    Step();
  }
  EXPECT_EQ(hit.entity, near);
  EXPECT_NEAR(hit.position.z, 3.05f, 0.01f) << "a later hit on the same body is not stored";
}

}  // namespace
}  // namespace Kestrova
