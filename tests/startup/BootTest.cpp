/*
 * Starts the app again and again on one folder, which holds the installed data, the saved store
 * and the server's files, and checks which scene it reaches and what the store then contains. A
 * test usually prepares or damages files, calls Launch, and steps the game until a scene is
 * reached or a Probe note appears. What one launch leaves under save is the starting point of the
 * next, so the order of launches within a test matters. Errors that a test provokes are collected
 * with TakeErrors.
 */
#include "engine/core/Jobs.h"
#include "engine/core/Text.h"
#include "engine/host/Host.h"
#include "engine/host/Telemetry.h"
#include "engine/storage/Files.h"
#include "engine/storage/Preferences.h"
#include "startup/GameLevelData.h"
#include "startup/GameMain.h"
#include "startup/GameSceneManager.h"
#include "startup/assets/AssetManager.h"
#include "startup/loading/GameAssetManager.h"
#include "startup/unpacking/AssetUnzipper.h"
#include "tests/startup/Phone.h"
#include "tests/support/files/Faults.h"

namespace Kestrova {
namespace {

namespace fs = std::filesystem;
using engine::Get;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Fault = test::LoopbackServer::Fault;

class Boot : public Phone {
 protected:
  // The first run of a new player, which ends in the guide level. A failed ASSERT returns from
  // this helper alone, so the calling test carries on after it.
  void PlayOnce() {
    Launch();
    ASSERT_TRUE(Reaches("Level1"));
  }

  // Comparing two of these maps reveals a stored file that was rewritten, added or deleted, even
  // if its bytes are the same.
  std::map<std::string, fs::file_time_type> WriteTimes() const {
    std::map<std::string, fs::file_time_type> times;
    for (const auto& [name, bytes] : StoredFiles()) times[name] = fs::last_write_time(folder / ("save/" + name));
    return times;
  }

  // Changes one streamed file and one scene but nothing in the language pack, which lets a test
  // check that unchanged packs are not downloaded.
  void PublishUpdate() {
    content["streamed/Wave.yaml"] = "name: second";
    content["scenes/Login.yaml"] = "{type: Scene, children: [{name: NewLobby}]}";
    Publish();
  }

  static bool IsNoted() { return !Probe::notes().empty(); }
};

// The name is taken by value because the coroutine outlives the call that made it. One note per
// frame makes overlap visible: two tasks running side by side would mix their notes.
engine::Task NoteForThreeFrames(std::string name) {
  for (int frame = 0; frame < 3; ++frame) {
    Probe::notes().push_back(name);
    co_await engine::NextFrame();
  }
}

TEST_F(Boot, LeadsANewPlayerIntoTheGuideLevelAndLaterOnesToTheLobby) {
  PlayOnce();
  EXPECT_THAT(Get<engine::AnalyticsService>().lines(),
              ElementsAre(HasSubstr("app_start"), HasSubstr("Device"), HasSubstr("activate"), HasSubstr("login"),
                          HasSubstr("userID"), HasSubstr("Scenes/Level1.scene")));
  EXPECT_EQ(GameMain::GetSceneTimes("Scenes/Level1.scene"), 1);
  EXPECT_EQ(StreamedName(), "first");
  EXPECT_THAT(Probe::Take(), ElementsAre("new"));
  EXPECT_EQ(Get<engine::Scenes>().FindAll<Probe>().size(), 3u) << "the language pack is kept";
  EXPECT_TRUE(IRewardData::instance());

  bool hasRun = false;
  // Step returns false because the submission finishes in its first step, with the callback
  // already run.
  EXPECT_FALSE(ILevelData::instance()->SubmitLevel({}, 1, 9, 40, [&](bool result) { hasRun = result; }).Step());
  EXPECT_TRUE(hasRun);
  The<GameSceneManager>().LoadToDefault();
  ASSERT_TRUE(Reaches("Login"));
  The<GameAssetManager>().LoadScene("Scenes/Level1.scene");
  ASSERT_TRUE(Reaches("Level1"));
  // This is the second visit to Level1: the preference has gone up to 2, and the note "new" is not
  // raised again.
  EXPECT_THAT(Probe::Take(), IsEmpty());
  EXPECT_EQ(Get<engine::Preferences>().GetInt("GameSceneManagerNewLevel1"), 2);

  const auto before = WriteTimes();
  Launch();
  ASSERT_TRUE(Reaches("Login"));
  // Equal write times show that a launch with nothing to update leaves the store untouched, rather
  // than writing the same bytes again.
  EXPECT_EQ(WriteTimes(), before);
  EXPECT_EQ(StreamedName(), "first");
  EXPECT_THAT(Get<engine::AnalyticsService>().lines(), testing::SizeIs(3));
  EXPECT_TRUE(ILevelData::instance());
  EXPECT_FALSE(IRewardData::instance());
}

TEST_F(Boot, WipesOnlyOlderPreferences) {
  for (const int stored : {0, 1, 2}) {
    Launch();
    Get<engine::Preferences>().SetInt("PlayerPrefVersion", stored);
    Get<engine::Preferences>().SetInt("Progress", 1);
    // The version is compared in this first step, after the values above are in place. Stored 0 is
    // older than 1, so Progress is wiped and the version becomes 1; 1 and 2 keep Progress and stay
    // as they are.
    game->Step();
    EXPECT_EQ(Get<engine::Preferences>().HasKey("Progress"), stored > 0);
    EXPECT_EQ(Get<engine::Preferences>().GetInt("PlayerPrefVersion"), std::max(stored, 1));
  }
}

TEST_F(Boot, RunsStartTasksInTurnAndIgnoresASecondLogin) {
  Launch();
  GameMain& main = The<GameMain>();
  for (const char* name : {"a", "b"}) {
    // The listeners must be added between Launch and the first frame, before the start tasks are
    // gathered. Three notes of a followed by three of b show that the second task waits for the
    // first, and that the login comes after both.
    main.onStart.Add([name](std::vector<engine::Task>& tasks) { tasks.push_back(NoteForThreeFrames(name)); });
  }
  main.onWaiting.Add([] { Probe::notes().push_back("login"); });
  ASSERT_TRUE(RunUntil([] { return The<GameAssetManager>().dataManager() != nullptr; }));
  EXPECT_THAT(Probe::Take(), ElementsAre("a", "a", "a", "b", "b", "b", "login"));

  const auto store = The<GameAssetManager>().dataManager();
  main.Login();
  ASSERT_TRUE(Reaches("Level1"));
  // The same store and a scene count of 1 show that the second Login did not begin another boot.
  EXPECT_EQ(The<GameAssetManager>().dataManager(), store);
  EXPECT_EQ(GameMain::GetSceneTimes("Scenes/Level1.scene"), 1);
}

TEST_F(Boot, TakesAnUpdateInOneRangeAFolder) {
  const engine::WorkerPool workers(2);
  Connect();
  Publish();
  PlayOnce();
  PublishUpdate();
  Launch();
  ASSERT_TRUE(Reaches("Login"));

  EXPECT_EQ(Get<engine::Scenes>().roots().at(0)->name(), "NewLobby");
  EXPECT_EQ(StreamedName(), "second");
  Texts asked;
  for (const auto& request : server->requests())
    asked.push_back(request.path + (request.range.empty() ? "" : " range"));
  // The three paths without .pack are fetched whole. After that one range request goes to each of
  // the two packs that changed, and none to the language pack.
  EXPECT_THAT(asked, ElementsAre("/Linux/en/Lang/Lang", "/Linux/en/main", "/Linux/en/Scenes/Scenes",
                                 "/Linux/en/main.pack range", "/Linux/en/Scenes/Scenes.pack range"));

  server.reset();
  Launch();
  ASSERT_TRUE(Reaches("Login"));
  EXPECT_EQ(StreamedName(), "second") << "neither a dead server nor the older app undoes it";
  EXPECT_THAT(test::TakeErrors("/Linux/en/"), testing::Not(IsEmpty()));
}

TEST_F(Boot, AsksBeforeDownloadingOverCarrierData) {
  Connect();
  PublishUpdate();
  // Refusing comes first: it quits without having downloaded anything, so the next launch has to
  // ask again. Accepting comes last because the test then goes on to the lobby.
  for (const bool accepts : {false, true}) {
    Launch();
    Get<engine::Host>().reachability = engine::Reachability::CarrierData;
    ASSERT_TRUE(RunUntil(IsNoted));
    EXPECT_THAT(Probe::Take(), ElementsAre("0.00"));
    // The request count must stand still for 20 frames while the question is open, since an answer
    // has not been given yet.
    const std::size_t requests = server->requests().size();
    game->Step(20);
    EXPECT_EQ(server->requests().size(), requests);

    accepts ? The<GameAssetManager>().ConfirmOk() : The<GameAssetManager>().ConfirmCancel();
    EXPECT_EQ(Get<engine::Host>().isQuitting, !accepts);
  }
  ASSERT_TRUE(Reaches("Login"));
  EXPECT_EQ(StreamedName(), "second");
}

TEST_F(Boot, ShowsAnErrorWhenAnArchiveCannotBeHadAndCanTryAgain) {
  Connect();
  PublishUpdate();
  // main.pack fails once and content three times. The three errors logged for content show that it
  // was tried three times before the boot gave up. By then its faults are used up, so the second
  // Login can succeed within the same run.
  server->Break("/Linux/en/main.pack", {.kind = Fault::Kind::Status, .status = 500, .times = 1});
  server->Break("/Linux/en/content", {.kind = Fault::Kind::Status, .status = 500, .times = 3});
  Launch();
  ASSERT_TRUE(RunUntil(IsNoted));
  game->Step(10);
  EXPECT_THAT(Probe::Take(), ElementsAre("error"));
  EXPECT_EQ(test::TakeErrors("/Linux/en/content").size(), 3u);
  EXPECT_EQ(Get<engine::Scenes>().name(), "Startup");
  EXPECT_FALSE(The<GameProgressbar>().isProgressing());

  The<GameMain>().Login();
  ASSERT_TRUE(Reaches("Level1"));
  EXPECT_EQ(StreamedName(), "second");
  EXPECT_EQ(GameMain::GetSceneTimes("Scenes/Level1.scene"), 1) << "the guide level is started only once";
}

TEST_F(Boot, OnlyAServerThatAnswersMakesUpForAnArchiveMissingFromTheApp) {
  Connect();
  fs::remove(folder / "app/data/en/Scenes/Level2.scene");
  Launch();
  ASSERT_TRUE(RunUntil(IsNoted));
  EXPECT_THAT(Probe::Take(), ElementsAre("error"));

  // Until now the server had nothing to offer for the missing scene; from here on it can supply
  // it, and a second Login is enough.
  server->ServeFolder(folder / "app/server");
  The<GameMain>().Login();
  ASSERT_TRUE(Reaches("Level1"));
  test::TakeErrors();
}

TEST_F(Boot, ShowsAnErrorWhenABrokenUpdateHasTakenTheFirstSceneAndTheServerIsDown) {
  Connect();
  content["scenes/Level2.yaml"] = "type: Scene";
  Publish();
  PlayOnce();
  // A player who has finished the guide level starts in Login, so this takes away the very scene
  // that the next launch needs.
  The<GameAssetManager>().dataManager()->Remove({"Scenes/Login.scene"});
  server.reset();
  Launch();
  ASSERT_TRUE(RunUntil(IsNoted));
  EXPECT_THAT(Probe::Take(), ElementsAre("error"));
  test::TakeErrors();
}

TEST_F(Boot, MendsWhatHasBeenDamagedOnTheDeviceFromTheDataFolder) {
  PlayOnce();
  const test::Files sound = StoredFiles();
  for (const char* path : {"en/shared", "en/Scenes/Login.scene", "en/Lang/texts", "content/streamed/catalog"}) {
    // Four paths, each damaged once and deleted once, give eight launches.
    for (const bool isDeleted : {false, true}) {
      // The running app is ended before its files are changed, so that the next launch is the
      // first to meet the damage.
      game.reset();
      const std::string stored = folder / fmt::format("save/{}", path);
      if (isDeleted) {
        fs::remove(stored);
      } else {
        engine::ReplaceFile(stored, "damaged");
      }
      Launch();
      ASSERT_TRUE(Reaches("Login")) << path;
      // If the file were still missing, operator[] would yield empty contents and the comparison
      // would fail.
      EXPECT_EQ(StoredFiles()[path], sound.at(path));
      EXPECT_EQ(StreamedName(), "first") << path;
    }
  }
}

TEST_F(Boot, ShowsAnErrorWhenWhatIsDamagedCannotBeMendedAndTriesAgain) {
  PlayOnce();
  // The first path is relative to save and the second to app/data. The shared archive has a
  // language folder in the store but none in the data folder.
  const std::pair<const char*, const char*> cases[] = {{"en/shared", "shared"},
                                                       {"en/Scenes/Login.scene", "en/Scenes/Login.scene"}};
  for (const auto& [stored, bundled] : cases) {
    game.reset();
    const std::string data = folder / fmt::format("app/data/{}", bundled);
    const std::string sound = test::ReadFile(data);
    engine::ReplaceFile(folder / fmt::format("save/{}", stored), "damaged");
    engine::ReplaceFile(data, "damaged");
    Launch();
    ASSERT_TRUE(RunUntil(IsNoted)) << stored;
    EXPECT_THAT(Probe::Take(), ElementsAre("error"));
    EXPECT_EQ(Get<engine::Scenes>().name(), "Startup");
    test::TakeErrors();

    // Just the bundled copy is restored. The stored one is still damaged, so reaching Login proves
    // that it was mended from the data folder.
    engine::ReplaceFile(data, sound);
    The<GameMain>().Login();
    ASSERT_TRUE(Reaches("Login")) << stored;
  }
}

TEST_F(Boot, GoesOnWithoutALanguagePack) {
  // Install has to come before the removal, as there would be no file to remove otherwise, and the
  // removal before the launch in PlayOnce.
  Install();
  fs::remove(folder / "app/data/en/Lang/texts");
  PlayOnce();
  EXPECT_EQ(test::TakeErrors("language pack").size(), 1u);
  test::TakeErrors("texts");
}

TEST_F(Boot, LeavesAContentArchiveThatCannotBeOpenedPacked) {
  // The four leading spaces place this component inside the mapping that ends the scene's text.
  // The packs it names are read in place, which is why Login.scene does not show up in the store
  // later.
  content["scenes/Startup.yaml"] += "    AssetPackManager: {packs: [main, en/Scenes/Scenes, en/Lang/Lang]}";
  Install();
  const std::string sound = test::ReadFile(folder / "app/data/content");
  engine::ReplaceFile(folder / "app/data/content", "damaged");
  PlayOnce();
  EXPECT_EQ(test::TakeErrors("stays packed").size(), 1u);
  test::TakeErrors();

  engine::ReplaceFile(folder / "app/data/content", sound);
  Launch();
  ASSERT_TRUE(Reaches("Login"));
  EXPECT_EQ(StreamedName(), "first");
  EXPECT_FALSE(StoredFiles().contains("en/Scenes/Login.scene")) << "it is read in place";
}

TEST_F(Boot, EndsWithTheSameStoreWhereverAnInstallationAndItsUpdateAreKilled) {
  for (int i = 0; i < 20; ++i) content[fmt::format("streamed/More{}.yaml", i)] = "name: more";
  Connect();
  // The update no longer has Level2.scene under its old name while the app still brings it, so a
  // finished update must also have deleted that file.
  content["pack.yaml"] = engine::ReplaceAll(content["pack.yaml"], "Scenes/Level2.scene", "Scenes/Moved.scene");
  PublishUpdate();
  EXPECT_FALSE(fs::exists(folder / "update/server/Linux/en/Scenes/Level2.scene"));

  const auto start = std::chrono::steady_clock::now();
  PlayOnce();
  const auto duration = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
  const test::Files undisturbed = StoredFiles();
  EXPECT_FALSE(undisturbed.contains("en/Scenes/Level2.scene"));

  constexpr int kRounds = 24;
  int kills = 0;
  for (int round = 1; round <= kRounds; ++round) {
    game.reset();
    fs::remove_all(folder / "save");
    // The kills are spread evenly over the time of an undisturbed run: if that took 2.4 seconds,
    // they would fall at 0.1, 0.2 and so on up to 2.4 seconds. The save folder is emptied before
    // each round but not between the kill and the launch after it, which has to finish from
    // whatever was left.
    kills += test::KillAfter(duration * round / kRounds, [&] { PlayOnce(); });
    Launch();
    // Either Level1 or Login will do, depending on how far the killed run had come.
    ASSERT_TRUE(RunUntil([] { return Get<engine::Scenes>().name() != "Startup"; }));
    ASSERT_EQ(StoredFiles(), undisturbed) << "round " << round;
  }
  EXPECT_GT(kills, 0);
}

TEST_F(Boot, AReloadRepairsWhatVerificationFindsDamaged) {
  const engine::WorkerPool workers(2);
  PlayOnce();
  Probe::Take();
  const test::Files sound = StoredFiles();
  engine::ReplaceFile(folder / "save/en/Scenes/Level2.scene", "damaged");

  GameAssetManager& assets = The<GameAssetManager>();
  assets.onLoadAssetsStart.Add([] { Probe::notes().push_back("start"); });
  assets.onLoadAssetsEnd.Add([] { Probe::notes().push_back("end"); });
  assets.onLoadAssetsFinish.Add([] { Probe::notes().push_back("finish"); });
  const GameAssetManager::Sources sources{.paths = {{"main"}, {"Scenes/Scenes", "en"}},
                                          .unzippers = {std::make_shared<AssetUnzipper>("content")}};
  assets.LoadAssets(
      true, [] { Probe::notes().push_back("verified"); }, sources);
  // Asked for in the same frame as the verification, this reload waits for its turn: "verified" is
  // noted before "start". The verification raises neither start nor end, and finish comes once,
  // after the callback of the reload.
  assets.LoadAssets(
      false, [] { Probe::notes().push_back("reloaded"); }, sources);
  ASSERT_TRUE(RunUntil([] { return Probe::notes().size() == 5; }));
  EXPECT_THAT(Probe::Take(), ElementsAre("verified", "start", "end", "reloaded", "finish"));
  EXPECT_EQ(StoredFiles()["en/Scenes/Level2.scene"], sound.at("en/Scenes/Level2.scene"));
}

}  // namespace
}  // namespace Kestrova
