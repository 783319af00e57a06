/*
 * Checks the path from finger and keys to character and camera. The joystick turns a drag into a
 * shared static axis, the player's systems turn that axis and the keys into the hero's movement
 * relative to the camera, and the orbit camera follows the hero while keeping clear of walls.
 * Because the axis is static, tests without a joystick in their scene set it directly.
 */
#include "character/components/OrbitCamera.h"
#include "character/components/ThirdPersonPlayer.h"
#include "character/input/Joystick.h"
#include "engine/render/Camera.h"
#include "tests/character/Playground.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
namespace {

using Player = Playground;

class Stick : public Playground {
 protected:
  // Runs after the members below are built, so the first frame already has the scene and the
  // finger.
  Stick() { Step(); }

  glm::vec2 knob() const { return stick.Get<Joystick>()->_point->anchoredPosition(); }

  engine::SceneObject& stick = *test::EnterScene(R"(
    - Canvas: {}
      GraphicRaycaster: {}
      rect: Stretch
      children:
        - name: Stick
          rect: {size: [400, 400]}
          Image: {}
          Joystick: {radius: 50, _circle: Base, _point: Knob}
          children: [{name: Base, rect: {size: 100}}, {name: Knob, rect: {size: 40}}])")
                                    .Find("Stick");
  test::Finger finger{*this};
};

TEST_F(Stick, GivesTheDirectionOfOneFingerUntilItLiftsOrLeaves) {
  // The press is the stick's new centre, so it gives no direction by itself. Dragging 120 to the
  // right exceeds the radius of 50, and the knob stops at 10 + 50 = 60 across and 20 up.
  finger.Press(test::CenterOf(stick) + glm::vec2(10, 20));
  EXPECT_EQ(Joystick::axis(), glm::vec2());
  finger.MoveBy({120, 0});
  EXPECT_EQ(Joystick::axis(), glm::vec2(1, 0));
  EXPECT_NEAR(glm::distance(knob(), {60, 20}), 0, 0.01);

  test::Finger(*this, 1).Tap(stick);
  EXPECT_EQ(Joystick::axis(), glm::vec2(1, 0));
  // The finger is now one unit below where it pressed, yet the axis has full length: it gives a
  // direction, not a strength.
  finger.MoveBy({-120, -1});
  EXPECT_NEAR(Joystick::axis().y, -1, 1e-4);
  finger.Lift();
  EXPECT_EQ(Joystick::axis(), glm::vec2());
  EXPECT_EQ(knob(), glm::vec2());

  finger.Press(test::CenterOf(stick));
  // The stick reaches 200 from its centre, so a drag of 300 leaves it and lets go although the
  // finger is still down.
  finger.MoveBy({0, 300}, 3);
  EXPECT_EQ(Joystick::axis(), glm::vec2());
}

TEST_F(Stick, ReleasesWhenItIsHiddenOrItsSceneEnds) {
  // The scene's end has to come last, since each turn begins by using stick, which belongs to the
  // first scene.
  const std::function<void()> ends[] = {[&] { stick.SetActive(false); }, [] { test::EnterScene("[{name: Next}]"); }};
  for (const auto& end : ends) {
    stick.SetActive(true);
    finger.Press(test::CenterOf(stick));
    finger.MoveBy({0, 80});
    ASSERT_EQ(Joystick::axis(), glm::vec2(0, 1));
    end();
    EXPECT_EQ(Joystick::axis(), glm::vec2());
    finger.Lift();
  }
}

TEST_F(Player, SteersByTheSceneCameraAndSprintsOnShift) {
  test::EnterScene("[{rotation: [30, 90, 0], Camera: {}, MainGameObjectCamera: {}}]");
  const ecs::Entity hero = SpawnCharacter({}, "GroundMaxSpeed: 4, SprintSpeedMultiplier: 2");
  Control(hero);
  Joystick::set_axis({0.6f, 0.8f});
  StepSeconds(1);
  // With a yaw of 90 degrees, forward is +x and right is -z, so the axis gives 4 * (0.8, 0, -0.6).
  // The pitch of 30 must not shorten the forward part.
  EXPECT_THAT(body(hero).relativeVelocity, Near({3.2f, 0, -2.4f}));
  EXPECT_THAT(world.Singleton<MainCameraTransform>().rotation() * engine::kForward, Near(engine::kRight));

  engine::Get<engine::Input>().FeedKey(engine::Key::LeftShift, true);
  StepSeconds(1);
  EXPECT_NEAR(glm::length(body(hero).relativeVelocity), 8, 0.01);

  // Without a scene camera the last heading stays in force. The axis must be cleared by hand, as
  // no joystick here resets it.
  test::EnterScene("[{name: NoCamera}]");
  Joystick::set_axis({});
  StepSeconds(1);
  EXPECT_THAT(body(hero).relativeVelocity, Near({}));
  EXPECT_THAT(world.Singleton<MainCameraTransform>().rotation() * engine::kForward, Near(engine::kRight));
}

// The heading is flattened but the right is not, so under a rolled camera the two add up to more than 1.
TEST_F(Player, AsksForNoMoreThanFullSpeedUnderARolledCamera) {
  TurnCamera({40, 0, 30});
  const ecs::Entity hero = SpawnCharacter({});
  Control(hero);
  // Both diagonals are needed: a roll that makes forward plus right too long makes backward plus
  // right too short, or the other way round.
  for (const glm::vec2& stick : {glm::vec2(1, 1), glm::vec2(1, -1)}) {
    Joystick::set_axis(glm::normalize(stick));
    Step();
    EXPECT_LE(glm::length(control(hero).MoveVector), 1 + 1e-6f) << stick.y;
  }
}

TEST_F(Player, OnePressOfSpaceIsOneJumpAtAnyFrameRate) {
  // From this height the hero stays in the air throughout, so each press counts as an air jump,
  // and 99 of them are never used up.
  const ecs::Entity hero = SpawnCharacter({0, 300, 0}, "MaxAirJumps: 99");
  Control(hero);
  auto& input = engine::Get<engine::Input>();
  Step(3);
  // Slow frames can span several fixed steps and quick ones can pass without any. Neither may
  // repeat or lose a press that is held for 0.3 s.
  for (int jumps = 0; const float rate : {10, 30, 120, 500}) {
    EXPECT_EQ(world.Get<ThirdPersonCharacterComponent>(hero).CurrentAirJumps, jumps);
    input.FeedKey(engine::Key::Space, true);
    StepSeconds(0.3f, 1 / rate);
    input.FeedKey(engine::Key::Space, false);
    // The release needs a frame of its own, or the next press could not be told from the same key
    // still held.
    Step();
    EXPECT_EQ(world.Get<ThirdPersonCharacterComponent>(hero).CurrentAirJumps, ++jumps) << rate;
  }
}

// A hero with a Head to look at, its player and an orbit camera. The members are built in the
// order they are declared, which matters because the player needs the hero; the constructor then
// links the camera, which comes last.
class Orbit : public Playground {
 protected:
  Orbit() { world.Get<ThirdPersonPlayer>(player).ControlledCamera = camera; }

  glm::vec3 seenFrom() const { return view.transform().position(); }

  engine::SceneObject& view = test::EnterScene("[{Camera: {}, MainGameObjectCamera: {}}]");
  ecs::Entity hero = SpawnCharacter({}, "JumpSpeed: 9",
                                    "CameraTargetAuthoring: Head, children: [{name: Head, position: [0, 1.5, 0]}]");
  ecs::Entity player = Control(hero);
  // CollidesWith includes Player and the Head lies inside the hero's capsule, so the expected
  // distances also show that the hero does not block its own camera.
  ecs::Entity camera = Spawn(
      "MainEntityCameraAuthoring: {}, OrbitCameraAuthoring: {PitchAngle: 0, BelongsTo: All, CollidesWith: [Wall, "
      "Player]}");
};

TEST_F(Orbit, TurnsAndZoomsWithinItsLimits) {
  Step(2);
  EXPECT_THAT(seenFrom(), Near({0, 1.5f, -5}));

  auto& inputs = world.Get<ThirdPersonPlayerInputs>(player);
  inputs.CameraLookInput = {45, 0};
  Step();
  EXPECT_THAT(seenFrom(), Near({-5, 1.5f, 0}));

  // This also clears the sideways look. The pitch stops at 89 degrees and the distance at 10,
  // which puts the camera 10 * cos 89 = 0.17 behind the head and 10 * sin 89 = 10 above it.
  inputs = {.CameraLookInput = {0, -10}, .CameraZoomInput = 1};
  StepSeconds(3);
  EXPECT_EQ(world.Get<OrbitCamera>(camera).PitchAngle, 89);
  EXPECT_THAT(seenFrom(), Near({-0.17f, 11.5f, 0}));
  EXPECT_EQ(world.Singleton<MainCameraTransform>().value.position, seenFrom());

  const auto& screen = world.Singleton<MainCameraScreenToWorld>();
  // The matrix leads from the screen back to the world, so the middle of the screen, divided by w,
  // must lie straight ahead of the camera.
  const glm::vec4 middle = screen.previousViewProjectionMatrix * glm::vec4(0, 0, 0, 1);
  EXPECT_EQ(screen.pixelHeight, 960);
  EXPECT_THAT(glm::normalize(glm::vec3(middle) / middle.w - seenFrom()), Near(view.transform().forward()));
}

TEST_F(Orbit, PullsInAtOnceBeforeAWallAndEasesOut) {
  // The trigger is nearer than the wall and on the same layer, but must not stop the camera. The
  // wall's face is at -2.5 and the camera halts 0.1 before it.
  Spawn("position: [0, 0, -1], BodyAuthoring: {box: [9, 9, 0.2], belongsTo: Wall, response: Trigger}");
  const ecs::Entity wall = Spawn("position: [0, 0, -3], BodyAuthoring: {box: [9, 9, 1], belongsTo: Wall}");
  Step(2);
  EXPECT_NEAR(seenFrom().z, -2.4, 0.02);

  world.Get<OrbitCameraIgnoredEntityBufferElement>(camera).push_back({wall});
  StepSeconds(0.2f);
  // The gap to the full distance was 5 - 2.4 = 2.6 and shrinks by a factor of e in 0.2 s, so the
  // camera is near -4.04.
  EXPECT_NEAR(seenFrom().z, -5 + 2.6 / std::numbers::e, 0.03);
}

TEST_F(Orbit, MeasuresToAWallWhereItIsDrawn) {
  for (const bool preventsJitter : {true, false}) {
    world.Get<OrbitCamera>(camera).PreventFixedUpdateJitter = preventsJitter;
    const ecs::Entity wall = Spawn("position: [0, 0, -4], BodyAuthoring: {box: [9, 9, 1], belongsTo: Wall}");
    // Long enough for the camera to ease out from the previous turn's wall and settle before this
    // one.
    StepSeconds(3);
    // Too short a frame for a fixed step, so the collision world still has the wall where it was.
    position(wall).z = -3;
    Step(1, 1e-4f);
    EXPECT_NEAR(seenFrom().z, preventsJitter ? -2.4 : -3.4, 0.02);
    world.Destroy(wall);
  }
}

}  // namespace
}  // namespace Kestrova
