/*
 * Exercises scene loading, asset placeholders, the progress bars and the speed meter. The Loading
 * tests boot as far as Level1 and then ask GameAssetManager for scenes, while notes record the
 * order of events and archive reference counts show whether what was borrowed is given back. The
 * progress bar and Tachometer tests do without a boot and use a bare engine.
 */
#include "startup/assets/AssetBundleLoader.h"
#include "startup/assets/AssetManager.h"
#include "startup/loading/AssetObject.h"
#include "startup/loading/GameAssetManager.h"
#include "tests/startup/Phone.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum GameProgressbar::ProgressbarType;

constexpr char kLogin[] = "Scenes/Login.scene", kLevel1[] = "Scenes/Level1.scene", kLevel2[] = "Scenes/Level2.scene";

// The note is copied into the closure, since the callback runs long after this call has returned.
std::function<void()> Noting(std::string note) {
  return [note] { Probe::notes().push_back(note); };
}

class Loading : public Phone {
 protected:
  void SetUp() override {
    Launch();
    // If this fails, the test body is not run, so it does not meet the null assets pointer.
    ASSERT_TRUE(Reaches("Level1"));
    Probe::Take();
    assets = &The<GameAssetManager>();
    // Added after the boot's notes have been taken, so the tests see just the scenes they load
    // themselves.
    engine::Get<engine::Scenes>().onSceneLoaded.Add(
        [] { Probe::notes().push_back(engine::Get<engine::Scenes>().name()); });
  }

  // An archive that nobody holds gives 0, because its loader is created on request.
  int HoldsOn(const std::string& archive) const {
    return assets->dataManager()->GetOrCreateAssetBundleLoader(archive)->refCount();
  }

  // The object is spawned inactive and switched on afterwards, so its fields are set before it
  // becomes active. Its name also picks the template: "Ghost", which has none, yields no instance.
  GameAssetObject& Place(std::string_view fields, std::string_view name = "Statue") {
    const std::string yaml = fmt::format(
        "{{name: {}, active: false, position: [1, 2, 3], GameAssetObject: {{_fileName: shared, {}}}}}", name, fields);
    engine::SceneObject& placeholder = test::Spawn(yaml);
    placeholder.SetActive(true);
    return *placeholder.Get<GameAssetObject>();
  }

  GameAssetManager* assets = nullptr;
};

TEST_F(Loading, TheLastSceneAskedForWins) {
  // Level1 is already the present scene, so the request is refused and its callback dropped.
  EXPECT_FALSE(assets->LoadScene(kLevel1, Noting("same")));
  EXPECT_TRUE(assets->LoadScene(kLogin, Noting("overtaken")));
  // Replaces the Login request before a frame has run, so Login is not loaded and "overtaken" is
  // not noted.
  EXPECT_TRUE(assets->LoadScene(kLevel2, Noting("done")));
  EXPECT_TRUE(assets->isSceneLoading());
  ASSERT_TRUE(Reaches("Level2"));
  EXPECT_THAT(Probe::Take(), ElementsAre("Level2", "done"));

  The<GameProgressbar>().onDisable.Add(Noting("hidden"));
  assets->LoadScene(kLogin);
  ASSERT_TRUE(game->StepUntil([&] { return assets->sceneName() == kLogin; }));
  // Level1 is asked for while the overlay of Login is still up, and both share one showing. Level2
  // is asked for from the callback of Level1, when that showing is over, which explains the second
  // "hidden".
  assets->LoadScene(kLevel1, [&] { assets->LoadScene(kLevel2); });
  ASSERT_TRUE(Reaches("Level2"));
  EXPECT_THAT(Probe::Take(), ElementsAre("Login", "Level1", "hidden", "Level2", "hidden"));
  EXPECT_THAT((std::array{HoldsOn(kLogin), HoldsOn(kLevel1), HoldsOn(kLevel2), HoldsOn("shared")}),
              ElementsAre(0, 0, 1, 1));
}

TEST_F(Loading, AStoppedSceneCanBeLoadedAgain) {
  for (int frames = 0; frames < 8; ++frames) {
    const std::string scene = frames % 2 ? "Login" : "Level2";
    // The condition holds the load back for good, so it is still pending after 0 to 7 frames, and
    // "stopped" must not be noted. Alternating the scenes keeps the request from naming the
    // present one, which would be refused.
    assets->LoadScene("Scenes/" + scene + ".scene", Noting("stopped"), [] { return true; });
    game->Step(frames);
    if (frames % 4 == 3) assets->ClearProgressBarAll(false);
    // After 3 and 7 frames the bars were cleared first, which has already ended the load, so there
    // is nothing left to stop.
    EXPECT_EQ(assets->StopLoadingScene(), frames % 4 != 3);
    game->Step(5);
    EXPECT_FALSE(The<GameProgressbar>().isProgressing());

    EXPECT_TRUE(assets->LoadScene("Scenes/" + scene + ".scene"));
    ASSERT_TRUE(Reaches(scene));
    EXPECT_THAT(Probe::Take(), ElementsAre(scene));
    EXPECT_EQ(HoldsOn("shared"), 1);
  }
}

TEST_F(Loading, ASceneThatCouldNotStartMayBeTriedAgain) {
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Being accepted a second time shows that the failed scene was not remembered as the present
    // one.
    EXPECT_TRUE(assets->LoadScene("Scenes/Nowhere.scene"));
    ASSERT_TRUE(game->StepUntil([&] { return !assets->isSceneLoading(); }));
    EXPECT_EQ(test::TakeErrors("Nowhere").size(), 2u);
  }
}

TEST_F(Loading, WithoutAnOverlayThereIsStillOneQueue) {
  The<GameProgressbar>().set_enabled(false);
  bool isHeld = true;
  assets->LoadScene(kLogin, {}, [&] { return isHeld; });
  game->Step(10);
  assets->LoadScene(kLevel2);
  game->Step(10);
  EXPECT_FALSE(assets->isSceneLoading());
  EXPECT_THAT(Probe::Take(), IsEmpty());

  isHeld = false;
  ASSERT_TRUE(Reaches("Level2"));
  // Login had already begun when Level2 was asked for, so it is finished first instead of being
  // replaced.
  EXPECT_THAT(Probe::Take(), ElementsAre("Login", "Level2"));
}

TEST_F(Loading, AnAssetObjectShowsItsTemplateAndGivesTheArchiveBack) {
  GameAssetObject& placeholder = Place("_space: World, _time: 2");
  engine::Handle instance = placeholder.target();
  ASSERT_TRUE(instance && instance->Find("Head"));
  EXPECT_EQ(instance->parent(), nullptr);
  EXPECT_EQ(instance->transform().position(), glm::vec3(1, 2, 3));
  // One hold belongs to the scene and one to the placeholder.
  EXPECT_EQ(HoldsOn("shared"), 2);

  placeholder.object().Destroy();
  // With _time at 2 the instance outlives its placeholder: it still exists after 1.9 seconds and
  // is gone after 2.1, and the archive is given back with it.
  game->StepSeconds(1.9f);
  EXPECT_TRUE(instance);
  game->StepSeconds(0.2f);
  EXPECT_FALSE(instance);
  EXPECT_EQ(HoldsOn("shared"), 1);
}

TEST_F(Loading, AnAssetObjectSwitchedOffAndOnMakesANewInstance) {
  GameAssetObject& placeholder = Place("_space: Local");
  const engine::Handle first = placeholder.target();
  engine::Handle<engine::SceneObject> second;
  placeholder.onCreated.Add([&](engine::SceneObject* made) { second = made; });
  // Off and on within one frame still replaces the instance. The count of 2 shows that the first
  // one's hold was returned and not added to.
  placeholder.object().SetActive(false);
  placeholder.object().SetActive(true);
  game->Step(3);
  EXPECT_FALSE(first);
  EXPECT_EQ(second->parent(), &placeholder.object());
  EXPECT_EQ(HoldsOn("shared"), 2);

  EXPECT_EQ(Place("_space: Local", "Ghost").target(), nullptr);
  EXPECT_EQ(test::TakeErrors("Ghost").size(), 2u);
  EXPECT_EQ(HoldsOn("shared"), 2);
}

TEST(ProgressBars, AreCountedAndClearingAllRepairsTheCounts) {
  test::TestEngine game(Probe::Register);
  test::EnterScene(R"(
- Probe: {}
  GameProgressbar:
    onEnable: this.Note(open)
    onDisable: this.Note(close)
    onError: this.Note(error)
    progressbarInfos:
      - {onEnable: this.Note(+verify), onDisable: this.Note(-verify)}
      - {onEnable: this.Note(+unzip), onDisable: this.Note(-unzip), onInfo: this.Show}
      - {}
      - {}
      - {}
)");
  GameProgressbar& bars = *GameProgressbar::instance();
  bars.ShowProgressBar(Unzip);
  bars.UpdateProgressBar(Unzip, 0.5f, "half");
  EXPECT_EQ(The<Probe>().text, "half");
  bars.ShowProgressBar(Unzip);
  EXPECT_EQ(The<Probe>().text, "");
  bars.ShowProgressBar(Verify);
  // Unzip was shown twice and Verify once. The counts go Unzip 1, Verify 0, Unzip 0, and the last
  // clear finds Verify at 0 already and changes nothing.
  for (const auto type : {Unzip, Verify, Unzip, Verify}) bars.ClearProgressBar(type);
  EXPECT_THAT(Probe::Take(), ElementsAre("open", "+unzip", "+verify", "-verify", "-unzip", "close"));

  const engine::TaskHandle task = bars.CallLater(9, [] {});
  const int slot = bars.StartCoroutine(task);
  for (int i = 0; i < 2; ++i) bars.ShowProgressBar(Unzip, slot);
  EXPECT_EQ(test::TakeErrors("The Same Coroutine!").size(), 1u);
  for (int i = 0; i < 3; ++i) bars.ShowProgressBar(Unzip);
  bars.ClearProgressBar(Unzip, slot + 1);
  EXPECT_EQ(test::TakeErrors("The Error Coroutine!").size(), 1u);
  // Unzip still has several showings open. Clearing all stops the task in the slot and sets the
  // counts to zero, so the next bar raises "open" again; the true adds the "error" note.
  bars.ClearProgressBarAll(&engine::TaskHandle::Stop, true);
  EXPECT_TRUE(task.isDone());
  bars.ShowProgressBar(Verify);
  EXPECT_THAT(Probe::Take(), ElementsAre("open", "+unzip", "-unzip", "close", "error", "open", "+verify"));
}

TEST(ProgressBars, ASlotThatWasNeverReservedHoldsNoTask) {
  test::TestEngine game(Probe::Register);
  test::EnterScene(R"(
- Probe: {}
  GameProgressbar:
    onDisable: this.Note(close)
    progressbarInfos: [{}, {}, {}, {}, {}]
)");
  GameProgressbar& bars = *GameProgressbar::instance();
  for (const int slot : {7, 8}) bars.ShowProgressBar(LoadScene, slot);
  EXPECT_TRUE(bars.ClearProgressBar(LoadScene, 7).isDone());
  int handed = 0;
  // Slot 7 was cleared above, so slot 8 alone is handed over, with a handle that counts as done.
  bars.ClearProgressBarAll([&](const engine::TaskHandle& task) { handed += task.isDone(); });
  EXPECT_EQ(handed, 1);
  EXPECT_FALSE(bars.IsShown(LoadScene));
  EXPECT_THAT(Probe::Take(), ElementsAre("close"));
}

TEST(Tachometer, MeasuresOverRealSeconds) {
  test::TestEngine game;
  // Scaled time stands still from here on, so a reading other than 0 must come from real time.
  engine::Time::set_scale(0);
  game.Step(4, 2);
  Tachometer meter;
  meter.Reset();
  game.Step(1, 0.5f);
  EXPECT_EQ(meter.Measure(100), 0);
  game.Step(1, 1.5f);
  // 600 over the 2 seconds since Reset gives 300. The 100 passed at half a second is not added, as
  // 700 would give 350.
  EXPECT_EQ(meter.Measure(600), 300);
  game.Step(1, 2);
  // Again 600 over the latest 2 seconds; over the 4 seconds since Reset it would be 150.
  EXPECT_EQ(meter.Measure(600), 300);
}

}  // namespace
}  // namespace Kestrova
