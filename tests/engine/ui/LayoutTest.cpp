/*
 * Checks the arithmetic of rectangles and automatic layouts by comparing corners, centres and
 * sizes with values worked out by hand. The first group covers anchors, margins, screen sizes and
 * conversion from screen points; the second covers rows, columns, grids and fitting to content.
 * Changes to a scene take effect in a layout pass, so tests run a frame, or UpdateLayouts, between
 * a change and its check.
 */
#include "engine/ui/Layout.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/ui/UiTest.h"

namespace engine::ui {
namespace {

using test::IsNear;
using test::UiTest;

using Rects = UiTest;
using Layouts = UiTest;

TEST_F(Rects, ContentFormsGiveTheirCorners) {
  // Margins run left, bottom, right, top: [1, 2, 3, 4] in 400 x 400 gives 1, 2, 397 and 396. An
  // anchor such as Top also places the matching edge, so position -20 puts the top at 380 and a
  // height of 40 the bottom at 340. Anchors beyond 0 to 1 aren't clamped: -0.5 to 0.5 spans -200
  // to 200.
  const struct {
    std::string rect;
    glm::vec2 min, max;
  } cases[] = {
      {"Stretch", {0, 0}, {400, 400}},
      {"{size: [100, 40]}", {150, 180}, {250, 220}},
      {"{anchor: Top, position: [0, -20], size: [100, 40]}", {150, 340}, {250, 380}},
      {"{anchor: BottomRight, margin: 10, size: 50}", {340, 10}, {390, 60}},
      {"{margin: [1, 2, 3, 4]}", {1, 2}, {397, 396}},
      {"{anchor: StretchBottom, margin: [20, 5], size: 60}", {20, 5}, {380, 65}},
      {"{anchorMin: [-0.5, 0], anchorMax: [0.5, 2]}", {-200, 0}, {200, 800}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.rect);
    // The folder has no rect of its own and must pass on the full size of the canvas.
    Show("\n- {name: Folder, children: [{name: A, rect: " + c.rect + "}]}");
    const auto corners = At<RectTransform>("Folder/A").worldCorners();
    // Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_THAT(corners[0], IsNear(c.min.x, c.min.y));
    EXPECT_THAT(corners[2], IsNear(c.max.x, c.max.y));
  }
}

TEST_F(Rects, AMovedTransformStaysAnchoredWhereItWasPut) {
  Show("\n- {name: A, active: false, rect: {anchor: TopRight, size: 20}}");
  // Both clones are given a world position while inactive, one at creation and one afterwards.
  // Measured from the top right corner at (400, 400), that is an offset of (-100, -100).
  SceneObject& posed = At("A").Clone({300, 300, 0}, {}, root);
  SceneObject& moved = At("A").Clone(root);
  moved.transform().set_position({300, 300, 0});
  posed.SetActive(true);
  moved.SetActive(true);

  Get<Screen>().set_size({600, 500});
  engine.Step();
  // The offset is kept and the corner has moved: 600 - 100 = 500 and 500 - 100 = 400.
  EXPECT_THAT(posed.transform().position(), IsNear(500, 400));
  EXPECT_THAT(moved.transform().position(), IsNear(500, 400));
  EXPECT_THAT(moved.Get<RectTransform>()->anchoredPosition(), IsNear(-100, -100));
}

TEST_F(Rects, TheWholeDesignFitsEveryScreen) {
  // Entered directly because Show removes the scaler, which is what this test is about.
  root = &test::EnterScene("[{template: ui/canvas, children: [{name: Whole, rect: Stretch}]}]");
  // The scale is the smaller of width / 1080 and height / 1920, so the design always fits and the
  // other axis gains room. For 768 x 1024 these are 0.71 and 0.53; dividing by 1024 / 1920 gives
  // 1440 x 1920.
  const struct {
    glm::vec2 screen, canvas;
  } cases[] = {{{540, 960}, {1080, 1920}}, {{1080, 2400}, {1080, 2400}}, {{768, 1024}, {1440, 1920}}};
  for (const auto& c : cases) {
    Get<Screen>().set_size(c.screen);
    engine.Step();
    EXPECT_THAT(SizeOf("Whole"), IsNear(c.canvas.x, c.canvas.y));
  }
}

TEST_F(Rects, ScreenPointsConvertThroughACameraOrFail) {
  root = &test::EnterScene(R"(
- children:
    - {name: Eye, position: [1, 2, 3], rotation: [20, 30, 0], Camera: {}}
    - {name: Fitted, Canvas: {mode: Camera, worldCamera: Eye, planeDistance: 5}}
    - {name: Behind, position: [0, 0, -50], rect: {size: 10}, Canvas: {mode: World}})");
  // The fitted canvas needs a frame to take its place before the camera.
  engine.Step();
  const Camera* camera = &At<Camera>("Eye");
  // The canvas follows the camera, so its rotation cancels out and what remains is the distance
  // from the centre of the screen: 300 - 200 and 50 - 200.
  EXPECT_THAT(At<RectTransform>("Fitted").ScreenToLocal({300, 50}, camera), testing::Optional(IsNear(100, -150)));
  // The canvas lies behind the camera, where a ray through the screen never meets it, so there is
  // no result rather than a mirrored point.
  EXPECT_FALSE(At<RectTransform>("Behind").ScreenToLocal({200, 200}, camera));
}

TEST_F(Layouts, ARowSharesItsSpareRoomAndFlowsAgainAfterEachChange) {
  Show(R"(
- name: Row
  rect: {anchor: StretchTop, size: 100}
  HorizontalLayout: {padding: 10, spacing: 20, alignment: Top}
  children:
    - {name: A, rect: {size: [60, 30]}}
    - {name: B, rect: {size: 40}, LayoutElement: {flexible: 1}}
    - {name: C, rect: {size: [80, 30]}}
    - {name: Badge, rect: {size: 10}, LayoutElement: {ignore: true}})");
  // A begins after the padding at 10 and is 60 wide, so its centre is 40. The row's top is at 400,
  // hence 400 - 10 - 15 = 375.
  EXPECT_THAT(CenterOf("Row/A"), IsNear(40, 375));
  // The flexible item takes its own 40 and all the spare room: 400 less 20 padding, 40 spacing, 60
  // and 80 is 200. The ignored badge counts in none of this and stays at the centre of the row.
  EXPECT_THAT(SizeOf("Row/B"), IsNear(200, 40));
  EXPECT_THAT(CenterOf("Row/Badge"), IsNear(200, 350));

  At("Row/C").set_siblingIndex(0);
  engine.Step();
  // C now comes first and ends at 90, so A begins at 110.
  EXPECT_THAT(CenterOf("Row/A"), IsNear(140, 375));

  At("Row/C").SetActive(false);
  At<RectTransform>("Row/A").set_size({100, 30});
  UpdateLayouts();
  // An inactive child loses its spacing as well: 400 - 20 - 20 - 100 = 260. UpdateLayouts applies
  // this without a frame.
  EXPECT_THAT(SizeOf("Row/B"), IsNear(260, 40));
}

TEST_F(Layouts, AColumnGrowsWithWrappedTextAndANestedGrid) {
  Show(R"(
- name: Column
  rect: {anchor: Top, size: 200}
  VerticalLayout: {spacing: 10, stretch: true}
  ContentSizeFitter: {vertical: true}
  children:
    - {name: Words, Text: {text: one, font: ui/fonts/main, fontSize: 40}, ContentSizeFitter: {vertical: true}}
    - name: Grid
      GridLayout: {cellSize: [60, 20], spacing: 10}
      ContentSizeFitter: {vertical: true}
      children: [{name: A}, {name: B}, {name: C}])");
  // One line of text is 50 high, and three cells with two gaps fill the width of 200 exactly, so
  // the grid has one row of 20. The inner sizes have to settle before the column can add them up.
  EXPECT_THAT(SizeOf("Column"), IsNear(200, 50 + 10 + 20));

  At<Text>("Column/Words").set_text("several words");
  SceneObject& fourth = At("Column/Grid/A").Clone(&At("Column/Grid"));
  engine.Step();
  // The text now takes two lines, and the fourth cell opens a second row: 20 + 10 + 20 = 50.
  EXPECT_THAT(SizeOf("Column"), IsNear(200, 100 + 10 + 50));
  // The column spans 100 to 300 in x and 240 to 400 in y, so the first cell of the bottom row is
  // centred at 100 + 30 and 240 + 10.
  EXPECT_THAT(test::CenterOf(fourth), IsNear(130, 250));

  fourth.Destroy();
  engine.Step();
  EXPECT_THAT(SizeOf("Column"), IsNear(200, 100 + 10 + 20));
}

TEST_F(Layouts, AShrinkingGridAlignsCellsThatFillLessThanARow) {
  Show(R"(
- name: Grid
  rect: {anchor: Top, size: [200, 100]}
  GridLayout: {cellSize: [60, 20], spacing: 10, shrink: true}
  children: [{name: A}, {name: B}])");
  const float middle = test::CenterOf(At("Grid")).x;
  // Two cells and a gap are 130 wide. Centred as a block, their middles lie 65 - 30 = 35 to either
  // side.
  EXPECT_NEAR(test::CenterOf(At("Grid/A")).x, middle - 35, 0.01f);
  EXPECT_NEAR(test::CenterOf(At("Grid/B")).x, middle + 35, 0.01f);

  At("Grid/A").Clone(&At("Grid"));
  At("Grid/A").Clone(&At("Grid"));
  engine.Step();
  // With four cells the first row holds three and is 200 wide, so its first middle lies 100 - 30 =
  // 70 to the left.
  EXPECT_NEAR(test::CenterOf(At("Grid/A")).x, middle - 70, 0.01f) << "a full row spans the grid again";
}

}  // namespace
}  // namespace engine::ui
