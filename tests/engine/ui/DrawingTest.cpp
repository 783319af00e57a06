/*
 * Builds small scenes from text and reads back pixels to check what the engine draws: cover order,
 * clipping, fills, sliced sprites, text batching, canvas modes and model views. A test loads its
 * scene, changes objects through At, then captures the display and compares colours at points
 * chosen just inside and just outside an expected edge. Coordinates have their origin at the
 * bottom left, so y grows upward. The last test differs: it saves screenshots at three screen
 * sizes and checks corners of graphics, not colours.
 */
#include "engine/render/Graphics.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/render/Display.h"
#include "tests/support/ui/UiTest.h"

namespace engine::ui {
namespace {

using test::UiTest;

using test::Shows;

class Drawing : public UiTest {
 protected:
  // Captures a whole new frame for one point, so it sees changes made since the last call. Tests
  // that need several points of one frame keep a Screenshot instead.
  Color Pixel(int x, int y) { return display.Capture().At(x, y); }

  // Built after the engine of the base class, which it takes by reference, and as large as the 400
  // x 400 screen set there, so a canvas unit is a captured pixel.
  test::Display display{engine, {400, 400}};
};

TEST_F(Drawing, ThePictureFollowsEveryKindOfChange) {
  // Both squares cover 150 to 250 on each axis. Blue is drawn later because its group is the later
  // sibling, so it hides Red at the probed centre.
  Show(R"(
- {name: Red, rect: {size: 100}, Image: {color: "#ff0000"}}
- name: Group
  CanvasGroup: {}
  children: [{name: Blue, rect: {size: 100}, Image: {color: "#0000ff"}}])");
  auto& blue = At<Image>("Group/Blue");
  // The steps build on each other: each colour holds only after the changes above it, so a step
  // can't be moved or removed alone. From the third step on Red is inactive, and the half
  // transparent group is blended with black: 255 * 0.5 rounds to 128, which is the 80 in #000080.
  const struct {
    std::function<void()> change;
    const char* color;
  } steps[] = {
      {[] {}, "#0000ff"},
      {[&] { At("Red").set_siblingIndex(1); }, "#ff0000"},
      {[&] { At("Red").SetActive(false); }, "#0000ff"},
      {[&] { At<CanvasGroup>("Group").alpha = 0.5f; }, "#000080"},
      {[&] {
         blue.set_color({0, 1, 0});
       },
       "#008000"},
      {[&] { blue.set_enabled(false); }, "#000000"},
      {[&] { blue.set_enabled(true); }, "#008000"},
      {[&] {
         // The square now spans 210 to 310 in x and no longer reaches the probe at 200.
         At("Group").transform().set_localPosition({60, 0, 0});
       },
       "#000000"},
      {[&] {
         // Widened about its centre at x = 260, the square spans 160 to 360 and covers the probe
         // again.
         blue.rectTransform().set_size({200, 100});
       },
       "#008000"},
      {[&] { blue.Destroy(); }, "#000000"},
      {[&] { At("Group/Blue").Add<Image>(); }, "#808080"},
      {[&] { At("Group").Destroy(); }, "#000000"},
  };
  for (const auto& step : steps) {
    step.change();
    // The pointer difference is the index of the step, counted from 0.
    EXPECT_THAT(Pixel(200, 200), Shows(step.color)) << "step " << &step - steps;
  }
}

// The outer mask leaves x from 0 to 200 and the inner one y from 0 to 200, so the oversized image
// may show only in the lower left quarter. The points at 198 and 202 lie on both sides of each
// edge.
TEST_F(Drawing, NestedMasksClipToTheirOverlapAndNothingAfterThem) {
  Show(R"(
- rect: {anchor: StretchLeft, size: 200}
  Mask: {}
  children:
    - {rect: {anchor: BottomLeft, size: [400, 200]}, Mask: {}, children: [{rect: {size: 2000}, Image: {}}]}
- {rect: {anchor: TopRight, size: 20}, Image: {}})");
  const test::Screenshot shot = display.Capture();
  EXPECT_THAT(shot.At(198, 198), Shows("#ffffff"));
  EXPECT_THAT(shot.At(202, 198), Shows("#000000"));
  EXPECT_THAT(shot.At(198, 202), Shows("#000000"));
  // This image spans 380 to 400 on both axes, outside both masks, and comes after them. It would
  // vanish if the clipping weren't undone once the masked children are drawn.
  EXPECT_THAT(shot.At(390, 390), Shows("#ffffff"));
}

TEST_F(Drawing, FillsShowTheirShare) {
  // With a margin of 3 the image spans 3 to 397, which is 394 wide. A quarter filled to the right
  // ends at 3 + 98.5 = 101.5, between the probes 95 and 105; a quarter filled downward ends at 397
  // - 98.5 = 298.5. Clockwise starts at the top: 0.375 is 135 degrees, the diagonal to the lower
  // right corner, and 0.875 is 315 degrees, the one to the upper left. A NaN amount has to show
  // the full image, so its hidden point lies in the margin.
  const struct {
    std::string fill;
    float amount;
    glm::ivec2 shown, hidden;
  } cases[] = {
      {"Right", 0.25f, {95, 200}, {105, 200}},      {"Down", 0.25f, {200, 305}, {200, 295}},
      {"Clockwise", 0.375f, {395, 20}, {380, 5}},   {"Clockwise", 0.875f, {5, 380}, {20, 395}},
      {"Right", std::nanf(""), {390, 200}, {1, 1}},
  };
  for (const auto& c : cases) {
    Show("\n- {name: A, rect: {margin: 3}, Image: {fill: " + c.fill + "}}");
    At<Image>("A").set_fillAmount(c.amount);
    const test::Screenshot shot = display.Capture();
    EXPECT_THAT(shot.At(c.shown.x, c.shown.y), Shows("#ffffff")) << c.fill << c.amount;
    EXPECT_THAT(shot.At(c.hidden.x, c.hidden.y), Shows("#000000")) << c.fill << c.amount;
  }
}

TEST_F(Drawing, SlicedCornersKeepTheirRadiusOrShrinkToAPill) {
  // The upper image is tall enough for the sprite's own corners; the lower one is only 20 high, so
  // its corners must shrink to a radius of 10. The third has no size, hence no aspect ratio to
  // work from, and is there to be drawn along with the others.
  Show(R"(
- {rect: {anchor: Top, size: [400, 300]}, Image: {sprite: ui/shapes/round}}
- {rect: {anchor: Bottom, size: [400, 20]}, Image: {sprite: ui/shapes/round}}
- {rect: {size: 0}, Image: {sprite: ui/shapes/round, preserveAspect: true}})");
  const test::Screenshot shot = display.Capture();
  // On its diagonal a round corner of radius r begins about 0.29 r from each side. Black at 11 and
  // white at 17 therefore put the radius of the upper image between roughly 40 and 60.
  EXPECT_THAT(shot.At(11, 388), Shows("#000000"));
  EXPECT_THAT(shot.At(17, 382), Shows("#ffffff"));
  // A radius of 10 begins about 2.9 in from each side, so 1 is outside the pill and 5 is inside.
  EXPECT_THAT(shot.At(1, 1), Shows("#000000"));
  EXPECT_THAT(shot.At(5, 5), Shows("#ffffff"));
}

TEST_F(Drawing, OutlinedTextSharesADrawCallAndLeavesNothingBehindWhenItShortens) {
  Show(R"(
- {rect: {anchor: Top, size: 20}, Image: {sprite: ui/shapes/round}}
- name: A
  Text: {text: III, font: ui/fonts/main, fontSize: 200, outline: {color: "#ff0000", width: 0.05}}
- {rect: {anchor: Bottom, size: 20}, Image: {sprite: ui/shapes/round}})");
  auto& text = At<Text>("A");
  // Three equal letters centred on 200 have their middles a third of the width apart, so the first
  // is at 200 minus that third. It is computed before the text shortens, because the same place is
  // probed again afterwards.
  const int leftStem = 200 - RoundToInt(text.preferredWidth() / 3);
  const test::Screenshot shot = display.Capture();
  EXPECT_THAT(shot.At(leftStem, 200), Shows("#ffffff"));
  // Going up the middle stem, the letter ends between 265 and 275 and its outline between 275 and
  // 285.
  EXPECT_THAT(shot.At(200, 265), Shows("#ffffff"));
  EXPECT_THAT(shot.At(200, 275), Shows("#ff0000"));
  EXPECT_THAT(shot.At(200, 285), Shows("#000000"));
  // The text is drawn between two images that use a sprite, so one call means that neither the
  // switch to glyphs nor the outline splits the batch.
  EXPECT_EQ(Get<Graphics>().counts().drawCalls, 1);

  text.set_text("I");
  // The single letter now stands at the centre. A quad left over from the longer text would still
  // show here.
  EXPECT_THAT(Pixel(leftStem, 200), Shows("#000000"));
  EXPECT_THAT(Pixel(200, 200), Shows("#ffffff"));
}

TEST_F(Drawing, OverlaysCoverCameraCanvasesWhichCoverThoseInTheWorld) {
  // The canvases are listed front to back, so sibling order alone would give the opposite picture.
  // The scene brings its own canvases, which is why it is entered directly and root is set by hand
  // for At.
  root = &test::EnterScene(R"(
- children:
    - {name: Overlay, template: ui/canvas, Image: {color: "#ff0000"}}
    - {name: Fitted, template: ui/canvas, Canvas: {mode: Camera, worldCamera: Eye}, Image: {color: "#00ff00"}}
    - {name: Sign, template: ui/canvas, rect: {size: 2}, Canvas: {mode: World}, Image: {color: "#0000ff"}}
    - {name: Eye, position: [0, 0, -5], Camera: {}})");
  EXPECT_THAT(Pixel(200, 200), Shows("#ff0000"));
  At("Overlay").SetActive(false);
  EXPECT_THAT(Pixel(200, 200), Shows("#00ff00"));
  // The canvas fitted to the camera reaches the corner of the screen, while the sign, 2 units wide
  // in the world, doesn't. That tells the two modes apart by more than colour.
  EXPECT_THAT(Pixel(2, 2), Shows("#00ff00"));
  At("Fitted").SetActive(false);
  EXPECT_THAT(Pixel(200, 200), Shows("#0000ff"));
  EXPECT_THAT(Pixel(2, 2), Shows("#000000"));
}

TEST_F(Drawing, EachModelViewShowsOnlyItsOwnModelsBetweenTheGraphics) {
  // The empty view is the last and topmost item and as large as the full one. If it showed the
  // other view's box, red would cover the green square at the centre; if it had an opaque
  // background, it would hide everything.
  Show(R"(
- {Image: {color: "#0000ff"}}
- name: Full
  template: ui/model-view
  rect: {size: 400}
  /Stage: {MeshRenderer: {material: materials/unlit, mesh: {box: 1, at: [0, 1, 0], color: "#ff0000"}}}
- {rect: {size: 20}, Image: {color: "#00ff00"}}
- {name: Empty, template: ui/model-view, rect: {size: 400}})");
  const test::Screenshot shot = display.Capture();
  EXPECT_THAT(shot.At(200, 200), Shows("#00ff00"));
  // The green square ends at 210, so this point shows the box of the full view behind it.
  EXPECT_THAT(shot.At(230, 200), Shows("#ff0000"));
  // Beside the box the view is transparent and lets the blue image through.
  EXPECT_THAT(shot.At(20, 200), Shows("#0000ff"));
}

/// Every shared template at once. The screenshots are for judging a change to the look.
TEST_F(Drawing, TheSharedTemplatesStayOnEveryScreen) {
  // Unlike Show, this keeps the scaler of the canvas template, so the layout adapts to the screen
  // sizes below.
  root = &test::EnterScene(R"(
- template: ui/canvas
  children:
    - template: ui/background
    - name: Top
      rect: {anchor: StretchTop, size: 130, margin: 40}
      HorizontalLayout: {spacing: 40, alignment: Right}
      children:
        - {name: Energy, template: ui/chip, $icon: ui/icons/energy, $text: 24/30}
        - {name: Gold, template: ui/chip, $text: "12,480"}
        - {name: Pause, template: ui/icon-button, $icon: ui/icons/pause, children: [{template: ui/badge}]}
    - name: Hero
      template: ui/model-view
      rect: {anchor: Top, position: [0, -180], size: 480}
      /Stage: {MeshRenderer: {material: materials/lit, mesh: {sphere: 0.9, at: [0, 1, 0], color: $green}}}
    - {template: ui/title, $text: Chapter 3 · 迷雾森林, rect: {anchor: StretchTop, position: [0, -660], size: 90}}
    - {template: ui/bar, $value: 0.65, $text: 130 / 200, rect: {anchor: Top, position: [0, -770]}}
    - name: Bag
      template: ui/panel
      rect: {margin: [50, 380, 50, 880]}
      children:
        - name: Grid
          template: ui/grid
          rect: {margin: [30, 40, 30, 30]}
          $cellSize: 280
          /Content:
            children:
              - {name: A, template: ui/well, children: [{template: ui/icon, $icon: ui/icons/heart, $size: 150}]}
              - {name: B, template: ui/panel, $color: $blue, children: [{template: ui/icon, $icon: ui/icons/star}]}
              - {name: C, template: ui/panel, $color: $purple, children: [{template: ui/icon, $icon: ui/icons/lock}]}
              - {name: D, template: ui/well, children: [{template: ui/caption, $text: Sold out}]}
              - {name: E, template: ui/well}
    - name: Tabs
      rect: {anchor: StretchBottom, size: 112, margin: [50, 240]}
      HorizontalLayout: {spacing: 16, expand: true}
      ToggleGroup: {}
      children:
        - {name: Gear, template: ui/tab, $text: Gear, $isOn: true}
        - {name: Cards, template: ui/tab, $text: Cards}
        - {name: Talents, template: ui/tab, $text: 天赋}
    - {template: ui/button, $text: Play, rect: {anchor: Bottom, margin: 60}}
    - name: Settings
      template: ui/dialog
      $title: Settings
      /Window/Body:
        VerticalLayout: {spacing: 36}
        children:
          - template: ui/caption
            $text: "Fireballs deal <style=good>+25% damage</style> and leave burning ground. 火球造成的伤害提高。"
            rect: {size: [780, 150]}
          - {template: ui/input-field, $hint: Your name}
          - name: Switches
            rect: {size: [600, 84]}
            HorizontalLayout: {spacing: 60}
            children: [{name: Sound, template: ui/toggle, $isOn: true}, {name: Music, template: ui/toggle}]
          - name: Buttons
            rect: {size: [780, 136]}
            HorizontalLayout: {spacing: 20, expand: true}
            children:
              - {name: Save, template: ui/button, $text: Save, $color: $green}
              - {name: Reset, template: ui/button, $text: Reset, $color: $red, Button: {interactable: false}})");
  for (const glm::ivec2& size : {glm::ivec2(540, 960), glm::ivec2(1080, 2400), glm::ivec2(768, 1024)}) {
    Get<Screen>().set_size(size);
    for (const bool hasDialog : {false, true}) {
      At("Settings").SetActive(hasDialog);
      // Lays out the scene for the new size and dialog state before the picture is taken.
      engine.Step();
      display.Capture().Save(fmt::format("ui-{}-{}x{}", hasDialog ? "dialog" : "menu", size.x, size.y));
    }
    // Leaves one pixel of slack on each side for rounding: a width of 540 allows x from -1 to 541.
    // The check runs once per size, after the inner loop has left the dialog open, so its graphics
    // are covered too.
    const Rect screen{{-1, -1}, size + 1};
    for (const Graphic* graphic : root->GetAllInChildren<Graphic>()) {
      for (const glm::vec3& corner : graphic->rectTransform().worldCorners()) {
        EXPECT_TRUE(screen.Contains(corner)) << graphic->name() << " at " << size.x << " x " << size.y;
      }
    }
  }
}

}  // namespace
}  // namespace engine::ui
