/*
 * Checks that the recorder notes what was drawn, with mesh, material and place, while the picture
 * still reaches the screen. Two cameras look at the same cube, one onto the screen and one into a
 * texture, and their draws must be listed apart.
 */
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/render/Display.h"
#include "tests/support/render/DrawRecorder.h"

namespace engine {
namespace {

using test::Shows;

TEST(DrawRecorder, NotesEachModelDrawnOnTheScreenWhereItStandsAndStillDrawsIt) {
  test::TestEngine engine;
  test::Display display(engine, {64, 64});
  test::AddAsset("probes/cube", "{type: Mesh, box: 8, color: '#ff0000'}");
  // Half the view's height is 32, so one unit is one pixel and world (20, 40) lands on pixel (20,
  // 40).
  test::Spawn("{position: [32, 32, -20], Camera: {orthographicSize: 32, background: '#000040'}}");
  test::Spawn("{position: [20, 40, 0], MeshRenderer: {material: materials/unlit, mesh: probes/cube}}");
  // What a camera draws into a texture of its own is not on the screen.
  auto aside = std::make_shared<RenderTexture>(RenderTexture::Layout{.size = {16, 16}, .hasDepth = true});
  test::Spawn("{position: [32, 32, -20], Camera: {orthographicSize: 32, order: -1}}")
      .Get<Camera>()
      ->set_targetTexture(aside);

  test::DrawRecorder recorder;
  // Nothing has been rendered yet; the capture below produces the first frame.
  EXPECT_THAT(recorder.frame().draws, testing::IsEmpty());
  EXPECT_THAT(display.Capture().At(20, 40), Shows("#ff0000"));

  // The lookup takes the last part of the asset's name, while the record keeps the full one.
  const auto cubes = recorder.frame().Of("cube");
  ASSERT_EQ(cubes.size(), 1u);
  EXPECT_EQ(cubes[0].mesh, "probes/cube");
  EXPECT_EQ(cubes[0].material, "materials/unlit");
  EXPECT_EQ(cubes[0].position(), glm::vec3(20, 40, 0));
  EXPECT_LT(glm::distance(cubes[0].ScreenOf(cubes[0].position()), glm::vec2(20, 40)), 0.01f);
  EXPECT_THAT(recorder.frame().Of("sphere"), testing::IsEmpty());
  EXPECT_EQ(recorder.frame().IntoTexturesOf("cube").size(), 1u) << "the other camera's";
}

}  // namespace
}  // namespace engine
