/*
 * Checks how archives are opened, counted and closed together with the archives they need. Each
 * case installs offers, which give an archive's name, bytes and needs, and then loads through the
 * store. Every Load takes a hold that UnloadAssetBundle gives back, and the tests compare the
 * counts with what the asset library can really find. Others cover damaged, oversized and
 * rewritten archives, loads released too early, typed loaders and the lookup of pack factories.
 */
#include "startup/assets/AssetBundleLoader.h"

#include "engine/core/Jobs.h"
#include "engine/scene/Template.h"
#include "tests/startup/assets/StoreTest.h"

namespace Nerq {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::SizeIs;

class AssetBundleLoaderTest : public StoreTest {
 protected:
  /// An archive that holds one template, named "ui/" and the archive's name.
  static Offer ArchiveOffer(const std::string& name, std::vector<std::string> needs = {}) {
    // A map with nothing but its type is enough for a template. The entry is named after the
    // archive, so IsOpen can tell from the name alone which archive is open.
    engine::Node node(engine::Node::Kind::Map);
    node.Set("type", engine::Node("Template"));
    engine::ArchiveWriter writer;
    writer.Add("ui/" + name, "Template", node.Encode());
    return {.name = name, .bytes = writer.Finish(), .needs = std::move(needs)};
  }

  AssetBundle Load(const std::string& name) {
    AssetBundle loaded;
    // `loaded` stays empty if the load gives no bundle. The hold taken here is the caller's to
    // give back.
    Finish(store->LoadAssetBundleAsync(name, {}, [&](AssetBundle bundle) { loaded = bundle; }));
    return loaded;
  }

  // Asking creates the loader if there is none but takes no hold, so an unused archive counts 0.
  int CountOf(const std::string& name) { return store->GetOrCreateAssetBundleLoader(name)->refCount(); }
  static bool IsOpen(const std::string& name) {
    // Asks the library and not the loader, so a wrong count cannot hide an archive that was left
    // open or closed too soon.
    return engine::Get<engine::AssetLibrary>().Load("ui/" + name) != nullptr;
  }

  engine::WorkerPool workers{2};
};

TEST_F(AssetBundleLoaderTest, DependenciesStayOpenUntilTheLastHoldGoes) {
  // One load of "a" holds "c" twice, once directly and once through "b", so two loads make the 4
  // expected below. The empty name among the needs is passed over.
  Install({ArchiveOffer("a", {"b", "c", ""}), ArchiveOffer("b", {"c"}), ArchiveOffer("c")});
  EXPECT_FALSE(store->UnloadAssetBundle("a"));
  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(Load("a"), Load("a"));
    EXPECT_EQ(CountOf("c"), 4);
    // The first unload only lowers the count and returns false; the second lets the last hold go,
    // closes the archives and returns true.
    EXPECT_FALSE(store->UnloadAssetBundle("a"));
    EXPECT_TRUE(IsOpen("a") && IsOpen("c"));
    EXPECT_TRUE(store->UnloadAssetBundle("a"));
    EXPECT_FALSE(IsOpen("a") || IsOpen("c"));
    // One unload too many must not push the counts below zero, or the second round would start out
    // of balance.
    store->UnloadAssetBundle("a");
    EXPECT_EQ(CountOf("c"), 0);
  }
}

TEST_F(AssetBundleLoaderTest, ACycleIsReportedAndStillLoads) {
  Install({ArchiveOffer("a", {"b"}), ArchiveOffer("b", {"a"})});
  EXPECT_TRUE(Load("a") && IsOpen("b"));
  EXPECT_THAT(test::TakeErrors("Is Recursive Dependency!"),
              Contains("AssetBundle " + folder / "store/a" + " Is Recursive Dependency!"));
  // Each of the two is held once: the way back from "b" to "a" adds no further hold.
  EXPECT_EQ(CountOf("a") + CountOf("b"), 2);
}

TEST_F(AssetBundleLoaderTest, EndlessChainsAndPathsNeitherHangNorUnbalanceTheHolds) {
  std::vector<Offer> offers;
  for (int i = 0; i < 20'000; ++i) {
    const std::string next = i + 1 < 20'000 ? std::to_string(i + 1) : "";
    // Naming the next archive twice doubles the paths at every link, so a walk along each path
    // would never end, and 20,000 links are also deep for a recursive one.
    offers.push_back({.name = std::to_string(i), .needs = {next, next}});
  }
  // Only the index is written, since Retain and the counts need no archive on disk.
  engine::ReplaceFile(folder / "store/main", IndexOf(offers));
  Launch();
  EXPECT_EQ(store->GetOrCreateAssetBundleLoader("0")->Retain(), 1);
  store->UnloadAssetBundle("0");
  for (const Offer& offer : offers) ASSERT_EQ(CountOf(offer.name), 0);
}

TEST_F(AssetBundleLoaderTest, MissingAndDamagedArchivesGiveNone) {
  Install({{"junk"}});
  // "absent" is not in the index and "junk" is, but cannot be loaded as an archive. Both give no
  // bundle, each with its own single error.
  EXPECT_FALSE(Load("absent"));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Load Asset Bundle absent Fail."));
  EXPECT_FALSE(Load("junk"));
  EXPECT_THAT(test::TakeErrors("Cannot load the archive"), SizeIs(1));
}

TEST_F(AssetBundleLoaderTest, AnArchiveLargerThanItsEntryIsRefusedBeforeItIsRead) {
  const Offer recorded = ArchiveOffer("a");
  std::string forged = recorded.bytes;
  const std::uint64_t claimed = std::uint64_t{512} << 20;
  // Overwrites the eight bytes at offset 8 of the header with a claim of 512 MiB, while the index
  // still gives the true size.
  forged.replace(8, sizeof(claimed), reinterpret_cast<const char*>(&claimed), sizeof(claimed));
  engine::ArchiveWriter writer(engine::Compression::None);
  // The uncompressed content alone is as long as the whole recorded archive, so with its header
  // this sound archive is larger than its entry allows.
  writer.Add("more", engine::Archive::kBytesType, std::string(recorded.bytes.size(), '+'));
  const struct {
    const char* what;
    AssetPack pack;
    std::string bytes;
  } cases[] = {{"a forged header over a sparse file", {}, forged},
               {"a sound archive in a pack slice", {"StreamingAssets", "all.pack", 3}, "123" + writer.Finish()}};
  for (const auto& c : cases) {
    Offer offer = recorded;
    offer.pack = c.pack;
    Install({offer});
    const std::string path = c.pack.isVail() ? folder / "data/all.pack" : store->GetLoosePath("a", "");
    // Written after Install, so the index keeps the size of the recorded archive. In the pack the
    // archive starts at offset 3, behind "123".
    engine::ReplaceFile(path, c.bytes);
    // Sparse, the claimed bytes cost nothing until they are read.
    std::filesystem::resize_file(path, std::max<std::uint64_t>(c.bytes.size(), claimed));
    Launch();
    EXPECT_FALSE(Load("a")) << c.what;
    EXPECT_THAT(test::TakeErrors(),
                ElementsAre(testing::HasSubstr(fmt::format("more than the {} it may", recorded.bytes.size()))))
        << c.what;
  }
}

TEST_F(AssetBundleLoaderTest, AnArchiveThatAnUpdateRewroteOpensAtItsNewSize) {
  Install({ArchiveOffer("a")});
  ASSERT_TRUE(Load("a"));
  EXPECT_TRUE(store->UnloadAssetBundle("a"));

  Offer grown = ArchiveOffer("a");
  engine::ArchiveWriter writer(engine::Compression::None);
  // Carries the same template over and adds 1000 uncompressed bytes, so the archive opens only if
  // the new size is used in place of the one from the first load.
  writer.Add("ui/a", "Template", engine::Archive(grown.bytes).Read(engine::Archive(grown.bytes).entries().front()));
  writer.Add("ui/more", engine::Archive::kBytesType, std::string(1000, '+'));
  grown.version = 2;
  grown.bytes = writer.Finish();
  Install({grown});
  EXPECT_TRUE(Load("a") && IsOpen("a"));
}

TEST_F(AssetBundleLoaderTest, ALoadReleasedWhilePendingEndsWithoutAWord) {
  // Serves as factory and request in one. It stays at a quarter for good, so the load can only end
  // by being released.
  struct NeverDone final : IAssetBundleFactory, IAssetBundleAsyncRequest {
    std::unique_ptr<IAssetBundleAsyncRequest> LoadFromFileAsync(const std::string&, std::uint64_t,
                                                                std::uint64_t) override {
      return std::make_unique<NeverDone>();
    }
    AssetBundle LoadFromFile(const std::string&, std::uint64_t, std::uint64_t) override { return nullptr; }
    bool isDone() const override { return false; }
    float progress() const override { return 0.25f; }
    AssetBundle assetBundle() override { return nullptr; }
  };
  Install({{"a"}});
  // A separate manager on the same index, so that this factory is used in place of the fixture's.
  AssetManager slow(folder / "store/main", std::make_shared<NeverDone>());
  float progress = 0;
  engine::Task task = slow.LoadAssetBundleAsync(
      "a", [&](float value) { progress = value; }, [](AssetBundle) { ADD_FAILURE(); });
  EXPECT_TRUE(task.Step());
  EXPECT_EQ(progress, 0.25f);
  slow.UnloadAssetBundle("a");
  // With its hold gone the task ends at its next step, and the callback, which would fail the
  // test, is not called.
  EXPECT_FALSE(task.Step());
}

TEST_F(AssetBundleLoaderTest, AnArchiveUnloadedBehindItsLoaderOpensAgainFromItsPackSlice) {
  Offer offer = ArchiveOffer("a");
  offer.pack = {"StreamingAssets", "all.pack", 3};
  // Other bytes lie before and after the archive, so a reopening that lost the offset 3 or the
  // length would read the wrong ones.
  engine::ReplaceFile(folder / "data/all.pack", "123" + offer.bytes + "456");
  Install({offer});
  // Closes the archive without telling its loader, which still counts a hold. The next load has to
  // notice that and open the archive again.
  Load("a")->Unload();
  EXPECT_FALSE(IsOpen("a"));
  EXPECT_TRUE(Load("a") && IsOpen("a"));
}

// Wraps the wait in a task that Finish can run. The hold is taken by reference and has to outlive
// that task.
engine::Task Await(AssetHold& hold) { co_await hold; }

TEST_F(AssetBundleLoaderTest, ATypedLoaderOwnsOneHoldAndItsStore) {
  Install({ArchiveOffer("hud")});
  AssetBundleLoader<engine::Template> missing("hud", "other", store);
  Finish(Await(missing));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Asset other loaded fail."));
  // The entry exists but is a template, so a loader typed for scenes gives none.
  EXPECT_FALSE(AssetBundleLoader<engine::Scene>("hud", "Hud", store).value());

  // Assigning gives back the old hold and moving hands the new one on, so three loader objects in
  // a row leave a count of 1.
  missing = {"hud", "Hud", store};
  auto moved = std::move(missing);
  EXPECT_EQ(CountOf("hud"), 1);
  // The loader keeps the store alive by itself, so its asset is still there after the fixture lets
  // go. "Hud" finds "ui/hud", whatever the case and without the folder.
  store.reset();
  EXPECT_EQ(moved.value()->name(), "ui/hud");
  moved.Dispose();
  EXPECT_FALSE(IsOpen("hud"));

  Launch();
  {
    AssetBundleLoader<engine::Template> managed("hud", "Hud", store);
    // A managed loader does not give its hold back when it is destroyed, so the archive is still
    // open after the block.
    managed.IsManaged = true;
    EXPECT_TRUE(managed.value());
  }
  EXPECT_TRUE(IsOpen("hud"));
}

TEST_F(AssetBundleLoaderTest, PackFactoriesAreKeyedByNormalisedPath) {
  struct Factory final : IAssetPackFactory {
    std::shared_ptr<IAssetPack> Retrieve() override { return std::make_shared<DefaultAssetPack>("", "en"); }
  };
  AssetUtility::Register("A\\B.PACK", std::make_shared<Factory>());
  // Slashes and case are evened out, so this is the same key as before, and a key can be
  // registered only once.
  EXPECT_THROW(AssetUtility::Register("a/B.pack", std::make_shared<Factory>()), engine::Error);
  EXPECT_EQ(AssetUtility::RetrievePack("a/b.pack")->GetFileInfo("scenes/x"), FileLocation{"en/x"});
  // The key has to match as a whole; its leading folder finds nothing.
  EXPECT_FALSE(AssetUtility::RetrievePack("a"));
}

}  // namespace
}  // namespace Nerq
