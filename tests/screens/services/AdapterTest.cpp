/*
 * Checks how cameras, canvases, backgrounds and safe-area containers follow the screen's shape,
 * and which channel's child object stays active. Tests set a screen size or safe area on the
 * engine, spawn a scene from text, then step the engine or call the adapter directly and compare
 * viewports, anchors, sizes and logged errors. The screen has to be set before the adapting code
 * runs, since the results are worked out from its current size.
 */
#include "engine/host/Host.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "screens/services/APPCanvasAdapter.h"
#include "screens/services/Register.h"
#include "screens/services/ResolutionAdapter.h"
#include "startup/configuration/GameConstantManager.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;
using UI::Utils::ResolutionAdapter;

class Adapter : public testing::Test {
 protected:
  static void SetScreen(glm::ivec2 size) { engine::Get<engine::Screen>().set_size(size); }

  // Shares its name with the namespace. Before :: only namespaces and types are looked up, so
  // engine::Get means the namespace while engine.Step() means this member.
  test::TestEngine engine{RegisterScreensServices};
};

TEST_F(Adapter, BoxesCamerasSwitchesCanvasesAndMovesOnlyOffCentreElements) {
  SetScreen({1080, 1920});
  engine::SceneObject& root = test::EnterScene(R"(
- name: Scene
  children:
    - {name: Eye, Camera: {}, ResolutionAdapter: {AdjustOnUpdate: true}}
    - name: Canvas
      Canvas: {mode: Camera, worldCamera: Eye2}
      CanvasScaler: {}
      ResolutionAdapter: {AdjustOnUpdate: true}
      children:
        - {name: Eye2, Camera: {}}
        - {name: Middle, rect: {anchor: Center, position: [0, 300], size: 100}, ResolutionAdapter: {AdjustOnUpdate: true}}
        - {name: High, rect: {anchor: Top, position: [0, -200], size: 100}, ResolutionAdapter: {AdjustOnUpdate: true}}
)");
  // The reference shape is 9:16 and the tallest one filled has a height of 2.2592592 widths. At
  // 1080x2640 that fills 2440 pixels, leaving bars of 100, or 0.0378788 of the height. At
  // 1600x2000 the view is 2000 * 9 / 16 = 1125 wide, or 0.703125, and the scaler matches height
  // instead of width.
  const struct {
    glm::ivec2 screen;
    engine::Rect viewport;
    float match, high;
  } cases[] = {
      {{1080, 1920}, {{0, 0}, {1, 1}}, 0, -200},
      {{1080, 2640}, engine::Rect::At({0, 0.0378788f}, {1, 0.9242424f}), 0, -200 * 2.2592592f / (16.f / 9)},
      {{1600, 2000}, engine::Rect::At({0.1484375f, 0}, {0.703125f, 1}), 1, -200},
      {{1080, 1940}, {{0, 0}, {1, 1}}, 0, -200 * (1940.f / 1080) / (16.f / 9)},
  };
  // One scene goes through all the sizes, which needs AdjustOnUpdate. High returns to -200 after
  // the tallest screen, so the offset is worked out from the original position and does not build
  // up.
  for (const auto& c : cases) {
    SetScreen(c.screen);
    engine.Step();
    for (const char* camera : {"Eye", "Canvas/Eye2"}) {
      const engine::Camera& eye = *root.Find(camera)->Get<engine::Camera>();
      EXPECT_NEAR(eye.viewport.min.x, c.viewport.min.x, 1e-6f) << camera << " on " << c.screen.x << "x" << c.screen.y;
      EXPECT_NEAR(eye.viewport.min.y, c.viewport.min.y, 1e-6f) << camera;
      EXPECT_NEAR(eye.viewport.width(), c.viewport.width(), 1e-6f) << camera;
      EXPECT_NEAR(eye.viewport.height(), c.viewport.height(), 1e-6f) << camera;
      EXPECT_EQ(eye.background, engine::kBlack);
    }
    EXPECT_EQ(root.Find("Canvas")->Get<engine::ui::CanvasScaler>()->matchWidthOrHeight, c.match) << c.screen.y;
    const auto position = [&](const char* path) {
      return root.Find(path)->Get<engine::ui::RectTransform>()->anchoredPosition();
    };
    EXPECT_EQ(position("Canvas/Middle"), glm::vec2(0, 300));
    EXPECT_NEAR(position("Canvas/High").y, c.high, 1e-3f) << c.screen.y;
  }
}

TEST_F(Adapter, ABackgroundGrowsOnlyWhenTheScreenIsTallerThanItsPicture) {
  // The picture's width is kept, and its height grows to the screen's ratio, capped at 2.2592592.
  // A 1000x1500 picture on a 16:9 screen becomes 1777.8 high; one of 1000x2500 is taller than the
  // cap and stays as it is.
  const struct {
    glm::vec2 picture;
    glm::ivec2 screen;
    glm::vec2 size;
  } cases[] = {
      {{1080, 1920}, {1080, 1920}, {1080, 1920}},
      {{1080, 1920}, {1080, 2640}, {1080, 1080 * 2.2592592f}},
      {{1000, 1500}, {1080, 1920}, {1000, 1000 * 16.f / 9}},
      {{1000, 2500}, {1080, 2640}, {1000, 2500}},
  };
  for (const auto& c : cases) {
    SetScreen(c.screen);
    // Spawned inactive so that the sprite is in place before the adapter first runs; without
    // AdjustOnUpdate it is not asked to adapt on later frames. The rect's size of 10 is replaced
    // by one taken from the picture.
    engine::SceneObject& back =
        test::Spawn("{name: Back, active: false, rect: {size: 10}, Image: {}, ResolutionAdapter: {}}");
    auto picture = std::make_shared<engine::Sprite>();
    picture->size = c.picture;
    back.Get<engine::ui::Image>()->set_sprite(picture);
    back.SetActive(true);
    EXPECT_EQ(back.Get<ResolutionAdapter>()->Type, ResolutionAdapter::AdapterType::FullScreenBackground);
    const glm::vec2 size = back.Get<engine::ui::RectTransform>()->size();
    EXPECT_NEAR(size.x, c.size.x, 1e-2f) << c.picture.y << " on " << c.screen.y;
    EXPECT_NEAR(size.y, c.size.y, 1e-2f) << c.picture.y << " on " << c.screen.y;
  }
}

TEST_F(Adapter, AnObjectWithNothingToAdaptIsReported) {
  test::Spawn("{name: Bare, ResolutionAdapter: {}}");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("ResolutionAdapter: Can't find any component to adapt."));
}

class SafeArea : public Adapter {
 protected:
  SafeArea() {
    SetScreen({1000, 2000});
    root = &test::EnterScene(R"(
- name: Canvas
  Canvas: {}
  children: [{name: Top, rect: {}}, {name: Bottom, rect: {}}]
)");
    for (const char* name : {"Top", "Bottom"})
      containers.emplace_back(root->Find(name)->Get<engine::ui::RectTransform>());
  }

  // Minimum then maximum, first of Top and then of Bottom.
  std::vector<glm::vec2> Anchors() const {
    return {containers[0]->anchorMin(), containers[0]->anchorMax(), containers[1]->anchorMin(),
            containers[1]->anchorMax()};
  }

  engine::SceneObject* root = nullptr;
  std::vector<engine::Handle<engine::ui::RectTransform>> containers;
};

TEST_F(SafeArea, FollowsTheSafeAreaOnceForEachChange) {
  // Divided by the 1000x2000 screen, these corners become the anchors 0.05 and 0.95 on both axes.
  engine::Get<engine::Screen>().set_safeArea({{50, 100}, {950, 1900}});
  APPCanvasAdapter adapter;
  adapter.Refresh(containers);
  const std::vector<glm::vec2> fitted{{0.05f, 0.05f}, {0.95f, 0.95f}, {0.05f, 0.05f}, {0.95f, 0.95f}};
  EXPECT_EQ(Anchors(), fitted);

  // The anchors are changed by hand as a marker: a Refresh that applied the same area again would
  // overwrite them.
  containers[0]->SetAnchors({0, 0}, {1, 1});
  adapter.Refresh(containers);
  EXPECT_EQ(containers[0]->anchorMax(), glm::vec2(1, 1)) << "nothing changed, so nothing is applied";

  // Without ConformX the containers keep the full width, 0 to 1. The area is changed as well,
  // because Refresh skips one it has already applied.
  adapter.ConformX = false;
  engine::Get<engine::Screen>().set_safeArea({{50, 200}, {950, 1800}});
  adapter.Refresh(containers);
  EXPECT_EQ(containers[1]->anchorMin(), glm::vec2(0, 0.1f));
  EXPECT_EQ(containers[1]->anchorMax(), glm::vec2(1, 0.9f));
}

TEST_F(SafeArea, AnAreaBelowTheScreensCornerLeavesTheContainers) {
  APPCanvasAdapter adapter;
  // The negative corner keeps the anchors untouched, yet the area is still recorded as the last
  // one.
  adapter.ApplySafeArea({{-10, 100}, {990, 1900}}, containers);
  EXPECT_EQ(containers[0]->anchorMin(), glm::vec2(0, 0));
  EXPECT_EQ(containers[0]->anchorMax(), glm::vec2(1, 1));
  EXPECT_EQ(adapter.LastSafeArea, (engine::Rect{{-10, 100}, {990, 1900}}));
}

TEST_F(SafeArea, TheEditorMaySimulateADevice) {
  // The device is chosen on the class, not on one adapter, and has no effect until the host counts
  // as the editor.
  APPCanvasAdapter::Sim() = APPCanvasAdapter::SimDevice::Notch;
  APPCanvasAdapter adapter;
  EXPECT_EQ(adapter.GetSafeArea(), engine::Get<engine::Screen>().safeArea()) << "only in the editor";
  engine::Get<engine::Host>().isEditor = true;
  // The device areas are fractions of the screen, entry 0 for portrait and 1 for landscape, so
  // they are scaled by the current size before comparing.
  const engine::Rect& portrait = adapter.NSA_Notch[0];
  EXPECT_EQ(adapter.GetSafeArea(),
            (engine::Rect{portrait.min * glm::vec2(1000, 2000), portrait.max * glm::vec2(1000, 2000)}));
  SetScreen({2000, 1000});
  const engine::Rect& landscape = adapter.NSA_Notch[1];
  EXPECT_EQ(adapter.GetSafeArea(),
            (engine::Rect{landscape.min * glm::vec2(2000, 1000), landscape.max * glm::vec2(2000, 1000)}));
}

TEST_F(Adapter, TheManagerFitsItsContainersAndReportsAMissingScaler) {
  SetScreen({1000, 2000});
  // The lower 200 of 2000 pixels are cut off, hence the anchor of 0.1 below. The canvas has no
  // CanvasScaler on purpose: the manager logs that and disables itself, but still fits its
  // container.
  engine::Get<engine::Screen>().set_safeArea({{0, 200}, {1000, 2000}});
  engine::SceneObject& canvas = test::EnterScene(R"(
- name: Canvas
  Canvas: {}
  MIniGPOrApkManager: {m_SafeAreaContainers: [Top]}
  children: [{name: Top, rect: {}}]
)");
  engine.Step();
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Canvas: 缺少 CanvasScaler 组件"));
  EXPECT_FALSE(canvas.Get<MIniGPOrApkManager>()->enabled());
  EXPECT_EQ(canvas.Find("Top")->Get<engine::ui::RectTransform>()->anchorMin(), glm::vec2(0, 0.1f))
      << "it applies all the same";
}

TEST_F(Adapter, OnlyTheChildOfTheConfiguredChannelStaysActive) {
  const test::TemporaryFolder folder;
  engine::Get<engine::Host>().dataFolder = folder.path();
  engine::ReplaceFile(folder / "URLs.txt", "");
  // The configuration table outlives scenes, so the key is missing first and set after.
  const struct {
    const char* config;
    std::vector<bool> active;
  } cases[] = {{R"("Channel" = "TT")", {false, false, false}}, {R"("ChannelAPI" = "WX")", {false, true, false}}};
  // In the first case the value TT matches a child but stands under another key, so no child stays
  // active. In the second, ChannelAPI names WX and its siblings are switched off. The flags follow
  // the children's order.
  for (const auto& c : cases) {
    engine::ReplaceFile(folder / "Config.txt", c.config);
    test::EnterScene(R"(
- {name: Constants, GameConstantManager: {}}
- {name: Login, MiniGameCanvasChaneSelect: {}, children: [{name: TT}, {name: WX}, {name: Android}]}
)");
    ASSERT_TRUE(engine.StepUntil(GameConstantManager::isInit, 20));
    engine.Step();
    const engine::SceneObject& login =
        engine::Get<engine::Scenes>().FindAll<MiniGameCanvasChaneSelect>().at(0)->object();
    std::vector<bool> active;
    for (const engine::SceneObject& child : login.children()) active.push_back(child.activeSelf());
    EXPECT_EQ(active, c.active) << c.config;
  }
}

}  // namespace
}  // namespace Kestrova
