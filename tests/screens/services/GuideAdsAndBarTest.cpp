/*
 * Covers three small services: the one-time super-weapon hint, the list of ad buttons to hide and
 * the component that moves a progress bar over time. The hint tests start the engine more than
 * once on the same save file, because what they check must outlast a restart. The other tests load
 * one scene and read the resulting state back.
 */
#include <optional>
#include <string>
#include <vector>

#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "engine/core/Type.h"
#include "engine/storage/Preferences.h"
#include "framework/ui/progress/Progressbar.h"
#include "screens/services/MiniAdsContorlManager.h"
#include "screens/services/MiniProSrassBarFlatManager.h"
#include "screens/services/Mini_Guide_SuperWeapon.h"
#include "screens/services/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Kestrova {
namespace {

class SuperWeaponGuide : public testing::Test {
 protected:
  /// Starts the game on the save folder, with a guide in its scene and, unless told otherwise, the markers.
  void Launch(bool withMarkers = true) {
    // emplace ends an engine that is still there before it starts the new one. The save is opened
    // before the scene is entered, so the guide finds what an earlier launch stored.
    engine.emplace(RegisterScreensServices);
    engine::Get<engine::Preferences>().Open(folder / "save.db");
    // The four leading spaces put Markers beside Guide in the children list of the scene text.
    const std::string markers = withMarkers ? "    - {name: Markers, MiniUIBouncerShowManager: {}}\n" : "";
    engine::SceneObject& root =
        test::EnterScene("- name: Hud\n  children:\n    - {name: Guide, Mini_Guide_SuperWeapon: {}}\n" + markers);
    guide = root.Find("Guide")->Get<Mini_Guide_SuperWeapon>();
  }

  /// Whether the super-weapon marker is switched on.
  bool IsShown() const { return MiniUIBouncerShowManager::Instance()->activeSupShow; }

  void Quit() {
    engine->Step();
    // guide points into the scene of this engine and must not be used again until the next Launch
    // sets it.
    engine.reset();
  }

  // Declared before the engine and so destroyed after it: the folder outlives the save file that
  // the engine has open in it.
  const test::TemporaryFolder folder;
  std::optional<test::TestEngine> engine;
  Mini_Guide_SuperWeapon* guide = nullptr;
};

TEST_F(SuperWeaponGuide, ShowsTheMarkerOncePerDeviceAndHidesItWhenGone) {
  Launch();
  guide->Show();
  EXPECT_TRUE(IsShown());
  EXPECT_EQ(engine::Get<engine::Preferences>().GetInt(Mini_Guide_SuperWeapon::MINI_GUIDE_SUPERWEAPON), 1);
  guide->object().Destroy();
  engine->Step();
  EXPECT_FALSE(IsShown());
  Quit();

  Launch();
  // The stored 1 keeps Show from showing the hint again, while ShowGuide ignores it and shows the
  // marker anyway.
  guide->Show();
  EXPECT_FALSE(IsShown()) << "the hint was shown before the restart";
  guide->ShowGuide();
  EXPECT_TRUE(IsShown());
  guide->object().Destroy();
  engine->Step();
  EXPECT_FALSE(IsShown());
  Quit();
}

// The hint counts as shown even when there is no marker to switch on.
TEST_F(SuperWeaponGuide, WorksWithoutTheMarkers) {
  Launch(false);
  guide->Show();
  EXPECT_EQ(engine::Get<engine::Preferences>().GetInt(Mini_Guide_SuperWeapon::MINI_GUIDE_SUPERWEAPON), 1);
  Quit();
}

TEST(AdButtons, TheFirstManagerHidesEveryButtonHandedToIt) {
  test::TestEngine engine{RegisterScreensServices};
  engine::SceneObject& root = test::EnterScene(R"(
- name: Ads
  children:
    - {name: First, MiniAdsContorlManager: {}}
    - {name: Second, MiniAdsContorlManager: {}}
    - {name: Card}
    - {name: Offer}
    - {name: Gone}
)");
  MiniAdsContorlManager& first = *root.Find("First")->Get<MiniAdsContorlManager>();
  EXPECT_EQ(MiniAdsContorlManager::instance().get(), &first);

  // Card is listed twice, and Gone is destroyed while still listed. Hiding must cope with both,
  // the repeated entry and the dead one.
  for (const char* name : {"Card", "Offer", "Card", "Gone"}) first.AddAdsButtonObj(root.Find(name));
  EXPECT_EQ(first.adsObjCardActive.size(), 4u) << "duplicates stay";
  root.Find("Gone")->Destroy();
  engine.Step();
  first.ActiveAdsCardShow();
  EXPECT_FALSE(root.Find("Card")->activeSelf());
  EXPECT_FALSE(root.Find("Offer")->activeSelf());
}

class BarMover : public testing::Test {
 protected:
  BarMover() {
    mover = test::EnterScene(R"(
- name: Bar
  TextEventProgressbar: {}
  MiniProSrassBarFlatManager: {bar: this}
)")
                .Get<MiniProSrassBarFlatManager>();
  }

  float value() const { return mover->bar->value(); }

  test::TestEngine engine{RegisterScreensServices};
  MiniProSrassBarFlatManager* mover = nullptr;
};

// The speed is the number of seconds for the full range, and its sign is the direction. From 0.5,
// half a second at 2 adds 0.25 and gives 0.75; at -2 it gives 0.25. The remaining quarter takes
// another half second, after which the value rests at the end and start is cleared.
TEST_F(BarMover, MovesToTheEndInTheGivenSecondsAndStops) {
  const struct {
    float seconds, end;
  } cases[] = {{2, 1}, {-2, 0}};
  for (const auto& c : cases) {
    mover->SetBarValue(0.5f);
    mover->SetBarSpeed(c.seconds);
    engine.StepSeconds(0.5f);
    EXPECT_NEAR(value(), 0.5f + 0.5f / c.seconds, 1e-4f) << c.seconds;
    EXPECT_TRUE(mover->start);
    engine.StepSeconds(0.56f);  // a frame or two beyond the second, for the rounding of the steps
    EXPECT_NEAR(value(), c.end, 1e-5f) << c.seconds;
    EXPECT_FALSE(mover->start) << c.seconds;
  }
}

TEST_F(BarMover, ClampsTheValueAndHoldsStillAtNoSpeed) {
  mover->SetBarValue(1.7f);
  EXPECT_EQ(value(), 1);
  mover->SetBarValue(-3);
  EXPECT_EQ(value(), 0);

  mover->SetBarValue(0.3f);
  mover->SetBarSpeed(0);
  engine.StepSeconds(1);
  // Compared exactly, because at speed 0 the value must not change even by a rounding error.
  EXPECT_EQ(value(), 0.3f);
  EXPECT_TRUE(mover->start) << "a zero speed keeps it going, and still";
}

}  // namespace
}  // namespace Kestrova
