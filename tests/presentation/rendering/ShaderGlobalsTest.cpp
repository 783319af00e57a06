/*
 * Components that feed shaders and render settings are tested by their effect on a white post, or
 * by the values they leave in the graphics or an animator. The post tests capture the image, spawn
 * or change one component, and capture again, so black or a fog colour at a pixel tells that the
 * shader reacted. Some components are then switched off to see what remains of their globals. The
 * last two tests use the plain fixture, as they read values and need no image.
 */
#include "presentation/rendering/globals/ShaderGlobals.h"

#include "engine/animation/Animator.h"
#include "engine/host/Input.h"
#include "presentation/rendering/globals/RenderSettingsBehaviour.h"
#include "tests/presentation/rendering/RenderingTest.h"

namespace Nerq {
namespace {

using test::Shows;

class ShaderGlobalsTest : public RenderingTest {
 protected:
  /// A white post, two metres wide, that stands on the bottom edge of a flat camera of 16 metres.
  void AddPost(const std::string& material) {
    // Sixteen metres on 64 pixels make four pixels to a metre. The post covers columns 28 to 36
    // and rows 0 to 48, counted from the bottom, so the image's centre lies on it. The mesh is
    // raised by half its height to put the object's origin at the foot.
    AddFlatCamera(16);
    test::Spawn("{position: [0, -8, 0], MeshRenderer: {mesh: {quad: [2, 12], at: [0, 6, 0], glow: 1}, material: " +
                material + "}}");
  }

  test::Display display_{engine_, {64, 64}};
};

TEST_F(ShaderGlobalsTest, TheFogFactorDrawsTheFogCloserAndLeavesItsMinimumBehind) {
  AddPost("materials/lit");
  // The post is ten metres from the camera, short of the fog's start at 20, so it stays white
  // until the factor draws the fog closer.
  test::Spawn("Lighting: {settings: {fogColor: '#0000ff', fogStartDistance: 20, fogEndDistance: 40}}");
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
  engine::SceneObject& fog = test::Spawn("FogFactor: {value: 0.75}");
  EXPECT_THAT(display_.Capture().center(), Shows("#0000ff"));
  // Disabling does not remove the global: it stays at 0.5.
  fog.SetActive(false);
  EXPECT_EQ(graphics_.globals.Get<float>("g_FogFactor"), 0.5f);
}

TEST_F(ShaderGlobalsTest, WindBendsFoliageUntilItIsDisabled) {
  AddPost("materials/foliage");
  engine::SceneObject& wind = test::Spawn("WindSpeed: {value: 0.6, speed: 0, positionScale: 1000}");
  const test::Screenshot bent = display_.Capture();
  // Row 44 is near the top of the post and column 45 about 3.4 metres to the right. With a half
  // width of one metre, the top has moved by some 2.4 to 4.4 metres, while the foot at row 1 keeps
  // its place.
  EXPECT_THAT(bent.At(32, 44), Shows("#000000"));
  EXPECT_THAT(bent.At(45, 44), Shows("#ffffff"));
  EXPECT_THAT(bent.At(32, 1), Shows("#ffffff"));
  wind.SetActive(false);
  EXPECT_THAT(display_.Capture().At(32, 44), Shows("#ffffff"));
}

TEST_F(ShaderGlobalsTest, GrassGivesWayToObstaclesThatExistAndFitAndSinksFarAway) {
  AddPost("materials/grass");
  engine::SceneObject& object = test::Spawn(R"(
Grass:
  _maxCount: 1
  obstacles: [{radius: 8, center: [-2, 0, 0], transform: Hero}, {radius: 1, transform: this}, {radius: 2, transform: this}]
children: [{name: Hero, position: [0, 4, 0]}])");
  // With room for one obstacle, the first in the list wins. Its position is the hero's plus the
  // centre: (0, 4, 0) + (-2, 0, 0), with the radius 8 as the fourth number.
  EXPECT_THAT(display_.Capture().center(), Shows("#000000"));
  using Array = std::vector<glm::vec4>;
  EXPECT_EQ(graphics_.globals.Get<Array>("g_GrassObstacles"), Array({{-2, 4, 0, 8}}));

  object.child(0).Destroy();
  engine_.Step();
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
  // The count is still 1 because the next obstacle, whose transform exists, takes the place of the
  // lost one. The third stays out for want of room.
  EXPECT_EQ(graphics_.globals.Get<int>("g_GrassObstacleCount"), 1);
  // The camera is ten metres away, twice this distance, so the grass sinks out of the centre.
  object.Get<Grass>()->maxDistance = 5;
  EXPECT_THAT(display_.Capture().center(), Shows("#000000"));
}

TEST_F(ShaderGlobalsTest, SceneryDissolvesOnlyInFrontOfTheClipTarget) {
  AddPost("materials/lit-clipped");
  EXPECT_THAT(display_.Capture().center(), Shows("#ffffff"));
  engine::SceneObject& target = test::Spawn("Clip: {distance: 2, far: 20, target: this}");
  // The post stands at z = 0. A target at 5 is more than `distance` behind it, so the post opens;
  // at 0.5 it is too near, and at 30 it is past `far`. Row 20, some three metres lower, stays
  // white, so the opening is local. The first pair is spelt out because the list takes its element
  // type from it.
  for (const auto& [z, color] : {std::pair(5.f, "#000000"), {0.5f, "#ffffff"}, {30.f, "#ffffff"}}) {
    target.transform().set_position({0, 0, z});
    const test::Screenshot shot = display_.Capture();
    EXPECT_THAT(shot.center(), Shows(color)) << z;
    EXPECT_THAT(shot.At(32, 20), Shows("#ffffff"));
  }
}

TEST_F(RenderingTest, RenderSettingsArePushedWhenTheyChangeOrAreForced) {
  auto& behaviour = *test::Spawn(R"(
RenderSettingsBehaviour:
  alwaysUpdate: ReflectionIntensity
  data: {fogColor: "#ff0000", fogEndDistance: 7, reflectionIntensity: 3})")
                         .Get<RenderSettingsBehaviour>();
  engine_.Step();
  // A change of a millionth is too small to count, and the values loaded at first are not pushed
  // either, so the fog colour keeps its default. The fog distance really changes, and the
  // intensity is pushed unchanged because alwaysUpdate names it.
  behaviour.data.fogColor.g += 1e-6f;
  behaviour.data.fogEndDistance = 8;
  graphics_.settings.reflectionIntensity = 0;
  engine_.Step();
  EXPECT_EQ(graphics_.settings.fogColor, engine::RenderSettings().fogColor);
  EXPECT_EQ(graphics_.settings.fogEndDistance, 8);
  EXPECT_EQ(graphics_.settings.reflectionIntensity, 3);
}

TEST_F(RenderingTest, TiltFollowsThePointerOrTheEnabledGyroscopeCrosswise) {
  const auto& animator = *test::Spawn(R"(
Animator: {controller: {floats: [X, Y], states: [{name: Rest}]}}
GyroscopeAnimatorController: {smoothTime: 0.05, animatorParameterX: X, animatorParameterY: Y, scale: [1, 0.01]})")
                              .Get<engine::Animator>();
  engine::Input& input = engine::Get<engine::Input>();
  // Fifty frames let the smoothing settle. The tolerance is on the distance of both parameters
  // together.
  const auto settlesAt = [&](glm::vec2 wanted) {
    engine_.Step(50);
    return glm::distance(wanted, {animator.GetFloat("X"), animator.GetFloat("Y")}) < 0.04f;
  };
  input.FeedTouch({.phase = engine::Touch::Phase::Moved, .position = {540, 480}});
  EXPECT_TRUE(settlesAt({0, 1}));
  // A gyroscope that is present but not enabled leaves the pointer in charge, so the answer stays
  // the same.
  input.gyroscope = {.isPresent = true, .rotationRate = {-1, 1, 0}};
  EXPECT_TRUE(settlesAt({0, 1}));
  input.gyroscope.isEnabled = true;
  // The axes cross: the rate of 1 about y makes X positive, and the rate of -1 about x makes Y
  // negative.
  EXPECT_TRUE(settlesAt({0.5f, -1}));
}

}  // namespace
}  // namespace Nerq
