/*
 * Checks the drawn controls: rich text with links and images, a chart, progress bars, a box that
 * follows a point, and raycasts that remember what they hit. Tests describe a small scene as text,
 * act on it through fingers or setters, and then compare mesh vertices, positions or the labels
 * that Listen recorded. Geometry is checked against numbers worked out from the sizes in the scene
 * text. The last test puts many controls into one scene and looks at a captured image.
 */
#include "engine/host/Input.h"
#include "framework/ui/Counter.h"
#include "framework/ui/FloatBox.h"
#include "framework/ui/GraphicRaycasterEx.h"
#include "framework/ui/PropertyCircle.h"
#include "framework/ui/TextEx.h"
#include "framework/ui/progress/Progressbar.h"
#include "tests/framework/ui/ControlTest.h"
#include "tests/support/render/Display.h"

namespace Nerq {
namespace {

using testing::FieldsAre;
using testing::SizeIs;

// Holds one text of 300 by 300 in the middle of the canvas. Mesh positions count from the text's
// centre, which lies at 200, 200 on the canvas, and this is why 200 is added or taken off when the
// two are compared.
class Markup : public ControlTest {
 protected:
  Markup() {
    Show("- {name: Help, rect: {size: 300}, TextEx: {font: ui/fonts/main, alignment: TopLeft}}");
    Listen(text().onHrefClick, "link");
  }

  TextEx& text() { return At<TextEx>("Help"); }
  // Four vertices belong to a character, so character n starts at vertex 4n. Characters of the
  // markup count too, as the indices in the image test show.
  glm::vec2 CornerOf(int character) { return text().mesh().vertices.at(4 * character).position; }
  void Tap(glm::vec2 localPoint) { finger.Tap(localPoint + 200.f); }
};

TEST_F(Markup, AWrappedLinkAnswersOnEachOfItsLinesAndNowhereElse) {
  // Only the address changes between the passes, while the visible text stays the same, so the
  // second pass fails if the link data of the first is kept.
  for (const std::string name : {"shop", "bank"}) {
    const std::string markup = "去商店 <a href=" + name + ">the great bazaar</a> now";
    text().set_text(markup);
    engine.Step();
    EXPECT_EQ(text().text(), markup);
    // Positions count visible characters: three signs and a space put the link at 4, and its text
    // is 16 long. Two boxes mean that it wraps onto a second line.
    ASSERT_THAT(text().hrefInfos(), ElementsAre(FieldsAre(4, 16, name, SizeIs(2))));
    for (const engine::Rect& box : text().hrefInfos()[0].boxes) Tap(box.center());
    // This point lies on the first character of the text, outside the link, so it must add no
    // third event.
    Tap(CornerOf(0) + glm::vec2(20, -20));
    EXPECT_THAT(Heard(), ElementsAre("link " + name, "link " + name));
  }
  EXPECT_THAT(engine::Clone(text(), root).hrefInfos(), ElementsAre(FieldsAre(4, 16, "bank", testing::_)));
}

TEST_F(Markup, EachTagGetsAPooledImageWhateverTheOrderOfItsAttributes) {
  std::vector<std::string> asked;
  TextEx::SpriteSink lastSink;
  // Keeps the sink instead of answering at once, as a slow loader would, so the test can deliver a
  // sprite later.
  text().load = [&](std::string_view name, std::string_view label, TextEx::SpriteSink sink) {
    asked.push_back(fmt::format("{}:{}", name, label));
    lastSink = std::move(sink);
  };
  text().set_text("<quad name=a/>x<quad width=20.5 tint=red label=big name=b height=30/><quad width=3/>");
  // The third tag has no name, so it is neither asked for nor given an image. The first has no
  // size, and its image measures 1 by 1.
  EXPECT_THAT(asked, ElementsAre("a:", "b:big"));
  const auto images = text().object().GetAllInChildren<ui::Image>();
  ASSERT_THAT(images, SizeIs(2));
  EXPECT_THAT(images[0]->rectTransform().size(), IsNear(1, 1));
  EXPECT_THAT(images[1]->rectTransform().size(), IsNear(20.5f, 30));

  text().set_text("<quad name=c/>");
  // The first image is used again for the new tag, and the spare one is disabled but kept.
  EXPECT_TRUE(images[0]->enabled() && !images[1]->enabled());
  const auto sprite = std::make_shared<engine::Sprite>();
  lastSink(sprite);
  EXPECT_EQ(images[0]->sprite(), sprite);
  images[0]->object().Destroy();
  engine.Step();
  // The answer comes after its image was destroyed. Nothing is left to compare, so the check is
  // that the call returns without failing.
  lastSink(sprite);
}

TEST_F(Markup, AnImagePushesItsOwnLineRightAndLaterLinesDown) {
  // The tag takes up characters 1 to 33, so g is character 34, the line break 35 and H 36. Sizes
  // are written as 00 at first so that the tag keeps its length, and these indices stay right,
  // when 60 and 50 replace them.
  const int same = 34, later = 36;
  text().set_text("中g\nH");
  const glm::vec2 plain = CornerOf(1);
  text().set_text("中<quad name=a width=00 height=00/>g\nH");
  const glm::vec2 before[] = {CornerOf(0), CornerOf(same), CornerOf(later)};
  EXPECT_THAT(before[1], IsNear(plain.x, plain.y)) << "an image of no width takes no room, nor does its tag";
  // Vertex 7 is the last corner of character 1, the start of the tag. It is read while the image
  // has no size and marks where the image will begin.
  const glm::vec2 tagBottomLeft = text().mesh().vertices[7].position;
  const float width = text().preferredWidth();

  text().set_text("中<quad name=a width=60 height=50/>g\nH");
  engine.Step();
  EXPECT_THAT(CornerOf(0) - before[0], IsNear(0, 0));
  EXPECT_THAT(CornerOf(same) - before[1], IsNear(60, 0));
  EXPECT_THAT(CornerOf(later) - before[2], IsNear(0, -50));
  // The image's centre lies half its width right of that corner and half its height below it, so
  // the image hangs down into the room that the later line gave up.
  EXPECT_THAT(CenterOf("Help/Image") - 200.f - tagBottomLeft, IsNear(30, -25));
  EXPECT_NEAR(text().preferredWidth() - width, 60, 0.01f);
}

using Charts = ControlTest;

TEST_F(Charts, RingsLieUnderTheFanAndPointsAreReported) {
  Show(R"(- name: Chart
  rect: {size: [100, 140]}
  PropertyCircle:
    _lineWidth: 0
    _outlines: [{value: 0.5, outWidth: 2}]
    _properties: [1, {onLocate: Label.rect.position}, 1]
  children: [{name: Label, rect: {size: 10}}])");
  auto& chart = At<UI::PropertyCircle>("Chart");
  // The second of three points lies at 120 degrees. With a radius of 50, half the shorter side, it
  // is 25 left of the centre at 200, 200 and 43.3 above it.
  EXPECT_THAT(CenterOf("Chart/Label"), IsNear(175, 243.3f));
  // The outline uses four vertices for each of its three sides and comes first. The fan adds a
  // centre, vertex 12, and three points, vertices 13 to 15.
  ASSERT_THAT(chart.mesh().vertices, SizeIs(3 * 4 + 4));
  EXPECT_THAT(chart.mesh().vertices[13].position, IsNear(50, 0));
  // The fan's triangles come last in the index list and so are drawn over the ring. The final one
  // returns to vertex 13 to close the shape.
  EXPECT_THAT(std::span(chart.mesh().indices).last(9), ElementsAre(12, 13, 14, 12, 14, 15, 12, 15, 13));

  // Begin gives access to the list and End applies the change. A single property spans no area, so
  // the mesh must be empty and the position must fall back to the centre.
  chart.Begin().resize(1);
  chart.End();
  EXPECT_THAT(chart.mesh().vertices, IsEmpty());
  EXPECT_THAT(chart.GetPosition(0, 1), IsNear(0, 0));
}

class Tips : public ControlTest {
 protected:
  Tips() {
    Show(R"(- name: Tip
  rect: {size: 100}
  Image: {}
  FloatBox: {viewport: parent, styles: [{type: Normal}, {type: Right}, {type: LeftBottom}]})");
    // The styles are taken by reference, as a listener added to a copy would never hear the box.
    for (FloatBox::Style& style : tip().styles) Listen(style.callback, std::string(engine::EnumName(style.type)));
  }

  FloatBox& tip() { return At<FloatBox>("Tip"); }
};

TEST_F(Tips, EachNewOverflowCallsItsStyleAndUnlistedOnesFallBackEveryTime) {
  // The box reaches 50 to each side of its point on a canvas 400 wide. At 380 its right edge is at
  // 430, which calls Right, and at 390 the same overflow is not reported again. The top has no
  // style of its own, so Normal is called on both moves there.
  const std::pair<glm::vec2, const char*> moves[] = {{{100, 100}, ""},       {{380, 200}, "Right"},  {{390, 100}, ""},
                                                     {{200, 390}, "Normal"}, {{210, 390}, "Normal"}, {{200, 200}, ""}};
  for (const auto& [point, style] : moves) {
    tip().set_position(point);
    EXPECT_THAT(CenterOf("Tip"), IsNear(point.x, point.y));
    EXPECT_EQ(engine::Join(Heard(), ""), style) << point.x << ", " << point.y;
  }
  // At 500 wide the box runs from -50 to 450 and leaves the canvas on all sides. Left and bottom
  // take precedence over right and top.
  At<ui::RectTransform>("Tip").set_size({500, 500});
  tip().set_position({200, 200});
  EXPECT_THAT(Heard(), ElementsAre("LeftBottom"));
}

TEST_F(Tips, ACamerasCanvasAndAWorldCanvasPlaceItUnderThePointToo) {
  // The points are the same for both modes, so a result that depended on the distance or view of
  // the camera would show up in one of them.
  for (const char* mode : {"Camera", "World"}) {
    root = &test::EnterScene(fmt::format(R"(
      - children:
          - {{name: Eye, position: [0, 0, -350], Camera: {{}}}}
          - name: Board
            rect: {{size: 400}}
            Canvas: {{mode: {}, worldCamera: parent/Eye}}
            children: [{{name: Tip, rect: {{size: 100}}, FloatBox: {{viewport: parent, styles: [{{type: Right}}]}}}}])",
                                         mode));
    engine.Step();
    auto& box = At<FloatBox>("Board/Tip");
    Listen(box.styles[0].callback, "Right");
    box.set_position({300, 120});
    EXPECT_THAT(Heard(), IsEmpty()) << mode;
    // Half the box is 50, so it ended at 350 before and now reaches 430, past the edge at 400.
    box.set_position({380, 120});
    EXPECT_THAT(Heard(), ElementsAre("Right")) << mode;
    EXPECT_THAT(CenterOf("Board/Tip"), IsNear(380, 120)) << mode;
  }
}

TEST_F(Tips, FocusLastsUntilEveryHolderHasLetGo) {
  Listen(tip().onFocus, "focus");
  Listen(tip().onDefocus, "defocus");
  finger.Press({200, 200});
  // The press already gave focus. Retain adds a second holder without a second event, so lifting
  // the finger does not end the focus, and Release does.
  tip().Retain();
  finger.Lift();
  EXPECT_THAT(Heard(), ElementsAre("focus"));
  tip().Release();
  EXPECT_THAT(Heard(), ElementsAre("defocus"));

  finger.Press({200, 200});
  test::Finger(engine, 1).Press({210, 210});
  // Two fingers are still down. Disabling the box lets go of both at once and raises a single
  // defocus.
  tip().set_enabled(false);
  EXPECT_THAT(Heard(), ElementsAre("focus", "defocus"));
}

using HitTests = ControlTest;

TEST_F(HitTests, APointerCountsAsOverTheUiUntilItsNextRaycast) {
  root = &test::EnterScene(R"(- template: ui/canvas
  GraphicRaycaster: $none
  GraphicRaycasterEx: {}
  children: [{name: Panel, rect: {size: 500}, Image: {}}])");
  // The finger's id carries 1 above its low 24 bits and 3 within them. IsHit(1, 3) finds it by
  // these two parts, while 3 alone names another pointer.
  test::Finger thumb(engine, 3 + (1 << 24));
  thumb.Tap({200, 200});
  // The tap is over, yet the answer stays true, because it is the result of the pointer's last
  // raycast. The tap at 5, 5 misses the panel and replaces it.
  EXPECT_TRUE(GraphicRaycasterEx::IsHit(1, 3));
  EXPECT_FALSE(GraphicRaycasterEx::IsHit(3));
  thumb.Tap({5, 5});
  EXPECT_FALSE(GraphicRaycasterEx::IsHit(1, 3));

  // The object passed here has to be the one that carries the raycaster. The panel is under the
  // point but gives false, while the canvas root gives true.
  EXPECT_FALSE(GraphicRaycasterEx::IsHit(0, {200, 200}, &At("Panel")));
  EXPECT_TRUE(GraphicRaycasterEx::IsHit(0, {200, 200}, root));
  root->SetActive(false);
  EXPECT_FALSE(GraphicRaycasterEx::IsHit(0));
}

using Gallery = ControlTest;

TEST_F(Gallery, TheControlsDrawWhatTheyAreTold) {
  test::Display display(engine, {540, 960});
  // Health is the source for six other displays. Its MixProgressbar hands one value on to the
  // bar's fill and label, the clock, the tank, the pulse and the shared text, so setting one value
  // exercises them all.
  root = &test::EnterScene(R"(- template: ui/canvas
  children:
    - template: ui/background
    - name: Levels
      template: ui/pager
      $cellWidth: 560
      rect: {anchor: StretchTop, size: 480, margin: [0, 30]}
    - name: Health
      template: ui/bar
      rect: {anchor: Top, margin: 550}
      MixProgressbar:
        instances: [Fill, Label, Clock, Tank, Pulse, Share]
        events: [{min: 0, max: 0.5, onCallback: 'Fill.Image.color(${red})'}]
      /Fill: {ImageProgressbar: {image: this, smoothTime: 0.1}}
      /Label: {TextProgressbar: {text: this}}
    - name: Clock
      rect: {anchor: TopLeft, size: 130, margin: [50, 520]}
      Image: {sprite: ui/icons/coin, fill: Clockwise}
      ImageProgressbar: {image: this, isInvert: true}
    - template: ui/well
      rect: {anchor: TopRight, size: 130, margin: [50, 520]}
      children: [{name: Tank, template: ui/well, $color: $blue, RectProgressbar: {layout: DownToUp, smoothTime: 0.1, maxSpeed: 5}}]
    - template: ui/panel
      rect: {anchor: Top, size: [980, 220], margin: 690}
      children:
        - name: Help
          rect: {margin: 50}
          TextEx:
            font: ui/fonts/main
            color: $ink
            alignment: BottomLeft
            text: "Spend <quad name=coin width=44 height=44/>and <quad name=energy width=44 height=44/>in <a href=shop><style=good>the travelling shop of wonders</style></a> today."
    - template: ui/panel
      rect: {anchor: BottomLeft, size: 560, margin: [50, 400]}
      children:
        - rect: {margin: 50}
          PropertyCircle:
            color: [$blue, 0.8]
            _centerColor: $white
            _lineColor: $ink
            _lineWidth: 6
            _outlines:
              - {value: 1, outWidth: 4, inWidth: 2, outColor: $slate, inColor: $slate}
              - {value: 0.5, outWidth: 2, outColor: $slate}
            _properties: [0.9, 0.5, {value: 0.7, onLocate: Star.rect.position}, 0.8, 0.4]
          children: [{name: Star, template: ui/icon, $icon: ui/icons/star}]
    - {name: Sound, template: ui/toggle, Toggle: $none, ToggleEx: {onGraphic: "On", offGraphic: "Off"}, rect: {position: [300, -60]}}
    - {name: Mail, template: ui/icon-button, Counter: {onGraphic: Dot}, Button: $none, rect: {position: [190, -220]}, children: [{name: Dot, template: ui/badge}]}
    - name: Menu
      template: ui/icon-button
      $icon: ui/icons/pause
      rect: {position: [400, -220]}
      Button: $none
      Switch: {onGraphic: Quit}
      children: [{name: Quit, template: ui/button, $text: Quit, rect: {position: [-90, -160]}}]
    - {name: Share, template: ui/label, rect: {anchor: Top, size: [200, 60], margin: 625}, TextEventProgressbar: {onText: this.Text.text}}
    - name: Pulse
      template: ui/icon
      $icon: ui/icons/heart
      rect: {position: [460, -60]}
      Animator: {controller: {triggers: [Gain], states: [{name: Idle}, {name: Grown, when: Gain, clip: {tracks: {scale: 1.5}}}]}}
      AnimatorProgressbar: {animator: this, type: TriggerPositive, paramterName: Gain, smoothTime: 1, maxSpeed: 1}
    - name: Name
      template: ui/input-field
      rect: {anchor: BottomLeft, size: [400, 104], margin: [50, 250]}
      InputField: $none
      InputFieldEx: {label: Label, placeholder: Hint}
    - name: Hold
      template: ui/icon-button
      rect: {anchor: BottomLeft, margin: [50, 80]}
      SpringyButton: {onEnable: 'this.Image.color(${green})', onDisable: 'this.Image.color(${red})'}
    - name: Tip
      rect: {size: [400, 200], pivot: [0, 0]}
      FloatBox: {viewport: parent, styles: [{type: Right, callback: 'Body.rect.position(-400, 0)'}]}
      children: [{name: Body, template: ui/panel, children: [{template: ui/caption, $text: Flipped at the edge}]}])");
  // Answers at once with the icon of the same name, so the images for coin and energy have their
  // sprites before the capture.
  root->GetInChildren<TextEx>()->load = [](std::string_view name, std::string_view, TextEx::SpriteSink sink) {
    sink(engine::Get<engine::AssetLibrary>().Load<engine::Sprite>(fmt::format("ui/icons/{}", name)));
  };
  // Five pages as wide as the pager's cells give the tap on Next somewhere to go.
  for (int i = 0; i < 5; ++i) {
    test::Spawn("{rect: {size: 560}, children: [{template: ui/panel, rect: {margin: 20}}]}",
                &At("Levels/Viewport/Content"));
  }
  // The value lies within the range from 0 to 0.5, so the bar's event colours the fill as well.
  At<UI::Progressbar>("Health").set_value(0.375f);
  At<UI::Counter>("Mail").Add();
  // The tip grows to the right from its point, and 500 is close to the edge of the 540 wide
  // display, so its Right style moves the body back by its own width.
  At<FloatBox>("Tip").set_position({500, 40});
  finger.Tap(At("Sound"));
  finger.Tap(At("Levels/Next"));
  finger.Tap(At("Hold"));
  // The tap gives the field the input focus, so it has to come before the text is fed.
  finger.Tap(At("Name"));
  engine::Get<engine::Input>().FeedText("Kestrova");
  engine.Step();
  // The finger is not lifted again, so Menu is still pressed in the captured image.
  finger.Press(CenterOf("Menu"));
  // Fifteen steps make 0.75 seconds, several times the smoothing time of 0.1 that the fill and the
  // tank use, so both have settled by then.
  engine.Step(15, 0.05f);

  const test::Screenshot shot = display.Capture();
  shot.Save("controls");
  const auto colorAt = [&](glm::vec2 point) { return shot.At(int(point.x), int(point.y)); };
  EXPECT_THAT(colorAt(CenterOf("well/Tank")), test::Shows("#45b3ff"));
  EXPECT_THAT(colorAt({320, 60}), test::Shows("#fff7e6"));
  // Reads the text from the label, so the typed characters must have passed through the field and
  // reached what is drawn.
  EXPECT_EQ(At<ui::Text>("Name/Label").text(), "Kestrova");
}

}  // namespace
}  // namespace Nerq
