/*
 * Checks how packed files reach the device: copied out of an archive, or delivered as asset packs
 * by a simulated app store. The Packs fixture points the host's data and save folders and the
 * store at one temporary folder, so a test sets up a case by writing or removing files there.
 * Packs advance while the game steps, and tests poll isDone and then ask for file locations. The
 * last two tests use Phone instead and boot a whole packed game whose scenes come from the store.
 */
#include "engine/host/Host.h"
#include "engine/storage/Files.h"
#include "startup/GameMain.h"
#include "startup/packs/AndroidAssetPack.h"
#include "startup/unpacking/AssetIterator.h"
#include "tests/startup/Phone.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

namespace fs = std::filesystem;
using engine::Get;
using engine::PackStatus;
using testing::ElementsAre;
using testing::Key;
using enum AndroidAssetPackType;
using enum AssetIterator::Layout;

// Each file becomes a plain bytes entry under its full name, so unsafe names get into the archive
// unchanged and it is the copier that has to deal with them.
std::string ArchiveOf(const test::Files& files) {
  engine::ArchiveWriter writer;
  for (const auto& [name, bytes] : files) writer.Add(name, engine::Archive::kBytesType, bytes);
  return writer.Finish();
}

class Packs : public testing::Test {
 protected:
  Packs() {
    host.dataFolder = folder / "data";
    host.saveFolder = folder / "save";
    delivery.storeFolder = folder / "store";
    // The store's one pack at the start: "extra", with a single file of five bytes in its folder
    // `data`.
    engine::ReplaceFile(folder / "store/extra/data/b.bundle", "bytes");
  }

  // The copier writes to `content` in the save folder, so a second copier made in the same test
  // finds what the first one left.
  static AssetIterator Copier(const test::Files& files, AssetIterator::Layout layout = Folders) {
    return {std::make_shared<UnpackedStore>("content"),
            std::make_shared<engine::MountedArchive>(engine::Archive(ArchiveOf(files))), layout};
  }

  // False if the pack is still not done when the limit of 50 is reached, which is also how tests
  // show that a pack keeps waiting.
  bool Finishes(Nerq::IAssetPack& pack) {
    return game.StepUntil([&] { return pack.isDone(); }, 50);
  }

  test::TemporaryFolder folder{"/dev/shm"};
  test::TestEngine game{Probe::Register};
  engine::Host& host = Get<engine::Host>();
  engine::PackDelivery& delivery = Get<engine::PackDelivery>();
};

TEST_F(Packs, UnpackingKeepsOneFolderLevelAndRefusesUnsafeNames) {
  // Of the folders only the last stays, and a file in a folder loses its ending:
  // "levels/forest/catalog.bytes" becomes "forest/catalog". For "forest/...bytes" that leaves the
  // name "..", which must not be written.
  Copier({{"levels/forest/catalog.bytes", "trees"},
          {"top.bytes", "top"},
          {"empty/file.bytes", ""},
          {"../out.bytes", "x"},
          {"content/file.bytes", "x"},
          {"forest/forest.bytes", "x"},
          {"forest/...bytes", "x"},
          {"content", "x"}})
      .WaitForCompletion();
  EXPECT_EQ(test::TakeErrors("unsafe").size(), 5u);
  EXPECT_THAT(test::ReadFiles(host.saveFolder), ElementsAre(Key("content/content"), Key("content/forest/catalog"),
                                                            Key("content/forest/forest"), Key("content/top.bytes")));
}

TEST_F(Packs, UnpackingSpendsItsTimeOnlyOnFilesThatDiffer) {
  // A budget of minus one second is spent before the call begins, so each MoveNext returns after
  // one written file and the count is the number of writes. Files that already match are passed
  // over within a call, which is why an unchanged archive gives 0.
  const auto writes = [](const test::Files& files) {
    AssetIterator copier = Copier(files);
    int count = 0;
    while (copier.MoveNext(std::chrono::seconds(-1))) ++count;
    return count;
  };
  test::Files files{{"a/one.bytes", "1"}, {"a/two.bytes", "2"}, {"b/three.bytes", "3"}};
  EXPECT_EQ(writes(files), 3);
  EXPECT_EQ(writes(files), 0);
  // One file differs in the archive and another is gone from the disk, which makes two writes;
  // "a/one" is left alone.
  files["a/two.bytes"] = "9";
  std::filesystem::remove(folder / "save/content/b/three");
  EXPECT_EQ(writes(files), 2);
  EXPECT_EQ(test::ReadFile(folder / "save/content/a/two"), "9");
  engine::ReplaceFile(folder / "save/content/a/one", "7");
  EXPECT_EQ(writes(files), 1) << "its record is right, but its bytes are another version's";
}

TEST_F(Packs, AContentPackUnpacksFlatOnceTheCorePacksAreThere) {
  delivery.corePackNames = {"extra"};
  // The entry lies two folders deep, yet is found below as "any/map", since the flat layout goes
  // by the file name alone.
  engine::ReplaceFile(folder / "data/bundle", ArchiveOf({{"deep/er/map.bytes", "roads"}}));
  test::EnterScene("[{ContentAssetPackManager: {packName: bundle}}]");
  for (const bool isDamaged : {false, true}) {
    // The second round finds the files that the first has unpacked. The damaged archive costs one
    // error, but the pack still finishes and serves "roads".
    if (isDamaged) engine::ReplaceFile(folder / "data/bundle", "damaged");
    const auto pack = Nerq::AssetUtility::RetrievePack("bundle");
    ASSERT_TRUE(Finishes(*pack));
    EXPECT_TRUE(delivery.FolderOf("extra"));
    EXPECT_EQ(test::TakeErrors("bundle").size(), isDamaged ? 1u : 0u);
    EXPECT_EQ(test::ReadFile(pack->GetFileInfo("any/map").value().filePath), "roads");
  }
}

TEST_F(Packs, AnOnDemandPackWaitsForConsentAndThenLocatesItsFiles) {
  host.reachability = engine::Reachability::CarrierData;
  const AndroidAssetPack::Settings settings{"extra", OnDemand, true, "data"};
  const auto pack = AndroidAssetPack::Request(settings);
  // Without an answer about mobile data the pack neither finishes nor fails; it stays at
  // WaitingForWifi until the answer is set.
  EXPECT_FALSE(Finishes(*pack));
  EXPECT_EQ(pack->status(), PackStatus::WaitingForWifi);
  delivery.mobileDataAnswer = true;
  ASSERT_TRUE(Finishes(*pack));
  EXPECT_FALSE(host.isQuitting);

  Nerq::FileLocation location = pack->GetFileInfo("a/b.bundle").value();
  // The folder asked for is replaced by the one in the settings: "a/b.bundle" becomes
  // "data/b.bundle". This is still relative to the pack, and UpdatePack turns it into a path that
  // can be read.
  EXPECT_EQ(location.filePath, "data/b.bundle");
  EXPECT_TRUE(Nerq::AssetUtility::UpdatePack("Android@extra", location));
  EXPECT_EQ(test::ReadFile(location.filePath), "bytes");
  EXPECT_FALSE(pack->GetFileInfo("a/none"));
  EXPECT_EQ(test::TakeErrors("Get Asset Location Failed: Completed, extra : data/none").size(), 1u);
  // A repeated request for a delivered pack is done at once, without a step.
  EXPECT_TRUE(AndroidAssetPack::Request(settings)->isDone());
}

TEST_F(Packs, ADeliveryThatBreaksOffIsAskedForAgainAfterAGrowingWaitAndThenGivenUp) {
  // Where the copies are to go is taken by a file, so every copy of the pack fails.
  engine::ReplaceFile(folder / "save/packs", "");
  const auto pack = AndroidAssetPack::Request({"extra", OnDemand});
  // Polls isDone once a frame, as a waiting caller would, and counts the breaks reported in that
  // span. The time is the game's, counted in frames, so the waits cost no real seconds.
  const auto breaksWithin = [&](float seconds) {
    for (float passed = 0; passed < seconds; passed += test::TestEngine::kFrame) {
      pack->isDone();
      game.Step();
    }
    return test::TakeErrors("extra broke off with error").size();
  };
  // The spans follow on from one another and end at 0.9, 1.8, 3.0, 3.6, 7.0 and 7.6 seconds. The
  // breaks fall at about 0, 1, 3 and 7, so the waits between them are 1, 2 and 4 seconds. After
  // the fourth break the pack gives up.
  EXPECT_EQ(breaksWithin(0.9f), 1u);
  EXPECT_EQ(breaksWithin(0.9f), 1u) << "asked for again a second later";
  EXPECT_EQ(breaksWithin(1.2f), 0u) << "the next wait is twice as long";
  EXPECT_EQ(breaksWithin(0.6f), 1u);
  EXPECT_EQ(breaksWithin(3.4f), 0u);
  EXPECT_FALSE(pack->isDone());
  EXPECT_EQ(breaksWithin(0.6f), 1u);
  EXPECT_TRUE(pack->isDone());
  EXPECT_TRUE(pack->hasFailed());
  // A pack that has failed does not start again by being polled.
  EXPECT_EQ(breaksWithin(30), 0u);
  EXPECT_FALSE(host.isQuitting);
  EXPECT_FALSE(pack->GetFileInfo("a/b.bundle"));
  EXPECT_EQ(test::TakeErrors("Get Asset Location Failed: Failed, extra").size(), 1u);
}

TEST_F(Packs, APackThatFailsEndsItsWaitWithoutFilesAndIsAskedForAgainWhenRequestedAgain) {
  for (const PackStatus status :
       {PackStatus::Failed, PackStatus::Canceled, PackStatus::NotInstalled, PackStatus::Unknown}) {
    const auto pack = std::make_shared<AndroidAssetPack>(AndroidAssetPack::Settings{"extra", OnDemand});
    // The status is handed over directly, without a request to the store, so every failing status
    // can be tried in the same way.
    pack->OnStatus({.status = status});
    EXPECT_EQ(test::TakeErrors(fmt::format("extra: {}", engine::EnumName(status))).size(), 1u);
    EXPECT_TRUE(pack->isDone() && pack->hasFailed()) << engine::EnumName(status);
    EXPECT_FALSE(host.isQuitting) << engine::EnumName(status);
  }

  // The app store has nothing for the pack at first.
  test::EnterScene("[{AndroidAssetPackManager: {packs: [{name: later, type: FastFollow, filePaths: [x/catalog]}]}}]");
  const auto first = Nerq::AssetUtility::RetrievePack("x/catalog");
  ASSERT_TRUE(Finishes(*first));
  EXPECT_EQ(test::TakeErrors("later: Failed").size(), 1u);
  EXPECT_FALSE(first->GetFileInfo("a/b.bundle"));
  test::TakeErrors("Get Asset Location Failed");

  // The store has the pack from here on, but `first` has already ended as failed.
  engine::ReplaceFile(folder / "store/later/a/b.bundle", "late bytes");
  const auto second = Nerq::AssetUtility::RetrievePack("x/catalog");
  // A failed pack is not handed out again: the new request gets a new object. The last check shows
  // the opposite for a pack that succeeded, which is shared.
  EXPECT_NE(second, first);
  ASSERT_TRUE(Finishes(*second));
  Nerq::FileLocation location = second->GetFileInfo("a/b.bundle").value();
  EXPECT_TRUE(Nerq::AssetUtility::UpdatePack("Android@later", location));
  EXPECT_EQ(test::ReadFile(location.filePath), "late bytes");
  EXPECT_EQ(Nerq::AssetUtility::RetrievePack("x/catalog"), second);
}

TEST_F(Packs, TellsTheProgressOfADeliveryAndQuitsWhenCarrierDataIsRefused) {
  const auto pack = std::make_shared<AndroidAssetPack>(AndroidAssetPack::Settings{"extra", OnDemand});
  pack->OnStatus({.status = PackStatus::Pending});
  EXPECT_EQ(pack->downloadProgress(), 0);
  // All 100 bytes are there but only half is transferred, which counts as 0.95, so a finished
  // download alone is not yet full progress.
  pack->OnStatus({.status = PackStatus::Transferring, .size = 100, .bytesDownloaded = 100, .transferProgress = 0.5f});
  EXPECT_FLOAT_EQ(pack->downloadProgress(), 0.95f);

  delivery.mobileDataAnswer = false;
  pack->OnStatus({.status = PackStatus::WaitingForWifi});
  // The refusal is not acted on within OnStatus; the game quits in the steps that follow, while
  // the pack stays unfinished.
  EXPECT_FALSE(host.isQuitting);
  EXPECT_FALSE(Finishes(*pack));
  EXPECT_TRUE(host.isQuitting);
}

TEST_F(Packs, InstallTimePacksShareOneDownloadAndTrustTheirFiles) {
  delivery.corePackNames = {"extra"};
  const auto first = AndroidAssetPack::Request({"one", InstallTime});
  game.Step(2);
  const auto second = AndroidAssetPack::Request({"two", InstallTime});
  // Taken while the pack is still open and read after it is done, so the header has to stay valid
  // and be filled in by then.
  const Nerq::IAssetPackHeader* header = second->header();
  EXPECT_FALSE(second->isDone());
  // Only the first pack is waited for; the second is done with it, though it was requested two
  // steps later.
  ASSERT_TRUE(Finishes(*first));
  EXPECT_TRUE(second->isDone());
  EXPECT_EQ(header->fileSize(), 5u);
  EXPECT_TRUE(first->Contains(header->name()));
  EXPECT_FALSE(first->Contains("two"));
  // The path comes back as asked, although "extra" has its file under `data`: these packs do not
  // look whether a file exists.
  EXPECT_EQ(second->GetFileInfo("a/b.bundle").value().filePath, "a/b.bundle");
}

TEST_F(Phone, BootsFromScenesThatTheAppStoreDelivers) {
  // The four spaces put the manager beside the other components of the last root in the start-up
  // scene. The text has to be added before Install, which packs it.
  content["scenes/Startup.yaml"] +=
      "    AndroidAssetPackManager: {packs: [{name: scenes, type: FastFollow, filePaths: [en/Scenes/Scenes]}]}";
  Install();
  for (const std::string name : {"Login.scene", "Level1.scene", "Level2.scene"}) {
    engine::CreateFolder(folder / "store/scenes/Scenes");
    // The scenes are moved, not copied, so the app has none of its own and reaching one proves
    // that the store delivered it.
    std::filesystem::rename(folder / ("app/data/en/Scenes/" + name), folder / ("store/scenes/Scenes/" + name));
  }
  // The first run goes to the level and the next one, on the same save folder, to the login.
  for (const char* scene : {"Level1", "Login"}) {
    Launch();
    // Set again in each round, since every launch builds a new engine, and before the first step,
    // which Reaches takes.
    Get<engine::Host>().reachability = engine::Reachability::LocalNetwork;
    Get<engine::PackDelivery>().storeFolder = folder / "store";
    ASSERT_TRUE(Reaches(scene));
  }
}

TEST_F(Phone, TriesAgainForScenesThatTheAppStoreCouldNotDeliverAgain) {
  content["scenes/Startup.yaml"] +=
      "    AndroidAssetPackManager: {packs: [{name: scenes, type: FastFollow, filePaths: [en/Scenes/Scenes]}]}";
  Install();
  engine::CreateFolder(folder / "store/scenes/Scenes");
  for (const std::string name : {"Login.scene", "Level1.scene", "Level2.scene"})
    fs::rename(folder / ("app/data/en/Scenes/" + name), folder / ("store/scenes/Scenes/" + name));
  const auto launch = [&] {
    Launch();
    Get<engine::PackDelivery>().storeFolder = folder / "store";
  };
  launch();
  ASSERT_TRUE(Reaches("Level1"));

  // The delivered pack is lost on the device while the app store cannot give it again.
  game.reset();
  // Both sources go: the delivered copy in the save folder and the pack in the store, which is
  // only put aside for later.
  fs::remove_all(folder / "save/packs");
  fs::rename(folder / "store/scenes", folder / "scenes");
  launch();
  ASSERT_TRUE(RunUntil([] { return !Probe::notes().empty(); }));
  EXPECT_THAT(Probe::Take(), ElementsAre("error"));
  EXPECT_EQ(Get<engine::Scenes>().name(), "Startup");
  EXPECT_EQ(test::TakeErrors("Asset pack scenes: Failed").size(), 1u);
  test::TakeErrors();

  fs::rename(folder / "scenes", folder / "store/scenes");
  // The same run recovers: with the pack back in the store, another Login is enough and no launch
  // is needed.
  The<GameMain>().Login();
  ASSERT_TRUE(Reaches("Login"));
}

}  // namespace
}  // namespace Kestrova
