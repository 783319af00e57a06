/*
 * Checks a camera's conversions between world and screen, its frustum, the choice of the main
 * camera, culling, and the pool of temporary render targets. Cameras are spawned from YAML into an
 * engine that is made anew for each test. Screen and graphics are services shared with those
 * cameras, so a test sets the screen size before it asks for a mapping.
 */
#include "engine/render/Camera.h"

#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "engine/render/Register.h"
#include "engine/render/Renderer.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace engine {
namespace {

// Works for points of two and three dimensions, and allows a hundredth of a unit or pixel.
MATCHER_P(IsAt, expected, "") { return glm::distance(arg, expected) < 0.01f; }

class CameraTest : public testing::Test {
 protected:
  static Camera& Spawn(const std::string& yaml) { return *test::Spawn(yaml).Get<Camera>(); }

  test::TestEngine engine_{RegisterRender, packer::RegisterImporters};
};

TEST_F(CameraTest, MapsBetweenTheWorldAndItsViewport) {
  Get<Screen>().set_size({400, 100});
  Camera& camera = Spawn(
      "{position: [1, 0, 0], rotation: [0, 90, 0], scale: 3,"
      " Camera: {fieldOfView: 90, viewport: {min: [0.5, 0], max: [1, 1]}}}");

  // The viewport is 200 by 100 pixels around (300, 50). At depth 10 a 90 degree view reaches 10 up
  // and 20 sideways, so 5 up and 10 to the right land on x = 300 + 50 and y = 50 + 25. The third
  // value is the depth in world units, which the camera's scale must not change.
  EXPECT_THAT(camera.WorldToScreen({11, 5, -10}), IsAt(glm::vec3(350, 75, 10)));
  EXPECT_LT(camera.WorldToScreen({-4, 0, 0}).z, 0);
  EXPECT_THAT(camera.ScreenToWorld({350, 75, 10}), IsAt(glm::vec3(11, 5, -10)));
  EXPECT_THAT(camera.ScreenToRay({300, 100}).direction, IsAt(glm::normalize(glm::vec3(1, 1, 0))));

  // The size is half the height of the view, so the same offsets meet the same pixel at any depth,
  // and rays run parallel.
  camera.orthographicSize = 10;
  EXPECT_THAT(camera.WorldToScreen({4, 5, -10}), IsAt(glm::vec3(350, 75, 3)));
  EXPECT_THAT(camera.ScreenToRay({350, 75}).direction, IsAt(kRight));
}

TEST_F(CameraTest, FrustumPlanesPointInwardInTheirOrder) {
  Get<Screen>().set_size({100, 100});
  const Frustum frustum = Spawn("{Camera: {fieldOfView: 90, nearClip: 1, farClip: 10}}").frustum();
  // Each point is outside exactly one plane, in the order left, right, bottom, top, near, far. At
  // depth 5 the view reaches 5 sideways, so 6 is just out.
  const glm::vec3 outside[] = {{-6, 0, 5}, {6, 0, 5}, {0, -6, 5}, {0, 6, 5}, {0, 0, 0.5f}, {0, 0, 11}};
  for (int plane = 0; plane < 6; ++plane) {
    for (int i = 0; i < 6; ++i) EXPECT_EQ(glm::dot(frustum.planes[plane], {outside[i], 1}) < 0, i == plane);
  }
  EXPECT_NEAR(frustum.planes[5].w, 10, 1e-3f);
}

TEST_F(CameraTest, TheMainOneIsTheFirstEnabledThatDrawsToTheScreen) {
  Camera& late = Spawn("{Camera: {order: 5}}");
  Camera& early = Spawn("{Camera: {order: 1}}");
  Spawn("{Camera: {isMain: false}}");
  EXPECT_EQ(Camera::Main(), &early);
  // A camera that draws into a texture is passed over, which leaves the later one.
  early.set_targetTexture(Get<Graphics>().temporaries.Borrow({}));
  EXPECT_EQ(Camera::Main(), &late);
  late.set_enabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, CullsAndCountsWithoutADeviceAndRestsWhileMinimised) {
  Spawn("{Camera: {}}");
  const auto box = [](const std::string& place) {
    return test::Spawn("{" + place + ", MeshRenderer: {mesh: {box: 1}, material: materials/lit}}").Get<Renderer>();
  };
  const Renderer* ahead = box("position: [0, 0, 5]");
  const Renderer* behind = box("position: [0, 0, -5]");
  // The default camera does not draw this layer, although the box stands in full view.
  const Renderer* hidden = box("position: [0, 0, 5], layer: 24");
  engine_.Step();
  EXPECT_TRUE(ahead->isVisible());
  EXPECT_FALSE(behind->isVisible() || hidden->isVisible());
  EXPECT_EQ(Get<Graphics>().counts().drawCalls, 1);
  EXPECT_EQ(Get<Graphics>().counts().triangles, 12);

  Get<Screen>().set_isVisible(false);
  engine_.Step();
  EXPECT_EQ(Get<Graphics>().counts().drawCalls, 0);
}

TEST_F(CameraTest, TemporaryTargetsAreReusedOnceDroppedAndFreedOnceIdle) {
  RenderTexturePool& pool = Get<Graphics>().temporaries;
  const auto held = pool.Borrow({.size = {8, 8}});
  // The borrowed pointer ends with this statement, but the pool keeps the texture for the next
  // request of the same layout.
  const std::weak_ptr dropped = pool.Borrow({.size = {8, 8}});
  EXPECT_NE(dropped.lock(), held);
  EXPECT_NE(pool.Borrow({.size = {8, 9}})->size(), held->size());
  const auto* again = pool.Borrow({.size = {8, 8}}).get();
  EXPECT_EQ(again, dropped.lock().get());
  // Enough idle frames for the pool to let go of it.
  engine_.Step(20);
  EXPECT_TRUE(dropped.expired());
}

}  // namespace
}  // namespace engine
