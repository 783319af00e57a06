/*
 * Starts the game against a local asset server and checks which files it asks for, what it stores
 * on the device and that levels can still be entered. The fixture works on copies of the
 * installation and of the server's files, so tests may change either one. Catalogues are altered
 * first, then the folder is served, and the game is made last, because it sends its requests while
 * starting. TakeRequests empties the server's log, so each check sees only the requests since the
 * one before.
 */
#include "engine/core/Bytes.h"
#include "engine/host/Host.h"
#include "engine/storage/Archive.h"
#include "engine/storage/ArchiveManifest.h"
#include "engine/storage/Files.h"
#include "startup/assets/IndexFile.h"
#include "tests/support/game/Game.h"
#include "tests/support/http/LoopbackServer.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;

// Relative to the temporary folder. Tests serve the "server" folder itself, so the same files are
// requested as "/Linux/en/...".
constexpr char kTree[] = "server/Linux/en";

/// The shipped game installed from a copy of its data, with an asset server that a release can be put on.
class Delivery : public testing::Test {
 protected:
  Delivery() {
    fs::copy(engine::ProgramFolder() / "data", folder / "data", fs::copy_options::recursive);
    fs::copy(engine::ProgramFolder() / "server", folder / "server", fs::copy_options::recursive);
    // The copied installation must point to this test's server before a game starts from it. The
    // server is a member, so it already exists and has its address here, though it has no folder
    // to serve yet.
    engine::ReplaceFile(folder / "data/URLs.txt", fmt::format(R"("CDNURL" = "{}")", server.url()));
  }

  /// Puts out every archive of a catalogue again at a later version, as the next release of the game would.
  void Release(const std::string& catalogue) {
    const std::string path = folder / fmt::format("{}/{}", kTree, catalogue);
    Nerq::AssetTable entries;
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper, not
    // the test that called it.
    ASSERT_TRUE(Nerq::IndexFile(test::ReadFile(path)).Read(entries));
    // Only the version goes up. Sizes, digests and the archives' bytes stay as they were, so the
    // version alone must cause a new download.
    for (auto& [name, asset] : entries) ++asset.data.info.version;
    Nerq::IndexFile released;
    released.Append(entries);
    engine::ReplaceFile(path, released.bytes());
  }

  /// Gives a catalogue of the server in the other form that a server may use: an archive that holds a manifest of
  /// the archives, beside a ".info" with their versions, sizes and digests and a ".json" with the types of some.
  void ListAsManifest(const std::string& catalogue, const std::map<std::string, int>& types) {
    const std::string path = folder / fmt::format("{}/{}", kTree, catalogue);
    Nerq::AssetTable entries;
    ASSERT_TRUE(Nerq::IndexFile(test::ReadFile(path)).Read(entries));
    engine::ArchiveManifest manifest;
    engine::ByteWriter infos;
    infos.Write<std::uint32_t>(Nerq::IndexFile::VERSION);
    for (const auto& [name, asset] : entries) {
      manifest.archives.push_back({name, asset.data.dependencies});
      infos.WriteText(name);
      infos.Write<std::uint32_t>(asset.data.info.version);
      infos.Write<std::uint32_t>(asset.data.info.size);
      infos.WriteText(asset.data.info.fileName);
      // The digest is optional in the table and is read here without a check, so each entry of the
      // catalogue has to have one.
      infos.Write<engine::Md5::Digest>(*asset.data.info.md5);
    }
    // An empty name ends the list. The digest after it covers all the bytes written so far, this
    // end mark included, so it has to be written last.
    infos.WriteText("");
    infos.Write<engine::Md5::Digest>(engine::Md5::Of(infos.bytes()));
    std::string list;
    // Only the archives named in the map are listed with a type; the others appear in the manifest
    // and the ".info" alone.
    for (const auto& [name, type] : types)
      list += fmt::format(R"({}{{"name": "{}", "type": {}}})", list.empty() ? "" : ", ", name, type);

    engine::ArchiveWriter archive;
    manifest.Write(archive, "AssetBundleManifest");
    // Takes the place of the index file that was read above, so a catalogue can be turned into
    // this form only once, and Release can no longer read it afterwards.
    engine::ReplaceFile(path, archive.Finish());
    engine::ReplaceFile(path + ".info", infos.bytes());
    engine::ReplaceFile(path + ".json", fmt::format(R"({{"assets": [{}]}})", list));
  }

  std::vector<std::string> TakeRequests() {
    std::vector<std::string> lines;
    // The mark " range" tells a request for part of a file, as made for the packs, from one for a
    // whole file.
    for (const auto& request : server.requests())
      lines.push_back(request.path + (request.range.empty() ? "" : " range"));
    server.ForgetRequests();
    return lines;
  }

  static Nerq::AssetTable EntriesIn(const std::string& path) {
    Nerq::AssetTable entries;
    Nerq::IndexFile(test::ReadFile(path)).Read(entries);
    return entries;
  }

  /// The versions that an index file gives its archives.
  static std::map<std::string, std::uint32_t> VersionsIn(const std::string& path) {
    std::map<std::string, std::uint32_t> versions;
    for (const auto& [name, asset] : EntriesIn(path)) versions[name] = asset.data.info.version;
    return versions;
  }

  // Asks the engine's Host for the save folder, so the tests call this only after they have made a
  // game.
  static std::string Stored(std::string_view path) {
    return engine::Get<engine::Host>().saveFolder / fmt::format("en/{}", path);
  }

  // Declared before the server and so destroyed after it: the files outlive the server that hands
  // them out.
  test::TemporaryFolder folder;
  test::LoopbackServer server;
};

TEST_F(Delivery, AReleaseOnTheServerComesAsOneRangeForEachFolderAndIsPlayed) {
  Release("main");
  Release("Scenes/Scenes");
  server.ServeFolder(folder / "server", "");
  test::Game game({.dataFolder = folder / "data"});

  // The texts that are read in place are taken from the first server that gives them, since it does not vouch for the
  // installation's.
  EXPECT_THAT(TakeRequests(), ElementsAre("/Linux/en/Lang/Lang", "/Linux/en/Lang/Lang.pack range", "/Linux/en/main",
                                          "/Linux/en/Scenes/Scenes", "/Linux/en/main.pack range",
                                          "/Linux/en/Scenes/Scenes.pack range"));
  // The device's own index must now carry the raised versions, or the next start would download
  // the same archives again.
  EXPECT_EQ(VersionsIn(Stored("main")), VersionsIn(folder / fmt::format("{}/main", kTree)));
  EXPECT_EQ(VersionsIn(Stored("Scenes/Scenes")), VersionsIn(folder / fmt::format("{}/Scenes/Scenes", kTree)));
  for (const char* scene : {"Login", "Level1", "Level2", "Level3"}) {
    const std::string name = fmt::format("Scenes/{}.scene", scene);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing the bytes of both files.
    EXPECT_TRUE(test::ReadFile(Stored(name)) == test::ReadFile(folder / fmt::format("{}/{}", kTree, name)))
        << name << " is a file of the store now, no longer one of the asset pack";
  }
  ASSERT_TRUE(test::HeroIn(game.Look())) << "she is there";

  game.Relaunch();
  EXPECT_THAT(TakeRequests(), ElementsAre("/Linux/en/Lang/Lang", "/Linux/en/main", "/Linux/en/Scenes/Scenes"))
      << "what is up to date is not asked for again";
  game.EnterLevel(2);
}

TEST_F(Delivery, AServerThatListsAFolderAsAManifestGivesItsTypesAndWhatComesPackedIsMadeReadyToOpen) {
  // Has to come before ListAsManifest, which replaces the index file that Release reads.
  Release("main");
  ListAsManifest("main", {{"scenery", static_cast<int>(Nerq::AssetType::LZ4)}});
  server.ServeFolder(folder / "server", "");
  test::Game game({.dataFolder = folder / "data"});

  // The other folders are requested as well, so only the presence of these four is checked, not
  // their order.
  EXPECT_THAT(TakeRequests(), testing::IsSupersetOf({"/Linux/en/main", "/Linux/en/main.info", "/Linux/en/main.json",
                                                     "/Linux/en/main.pack range"}));
  const Nerq::AssetTable stored = EntriesIn(Stored("main"));
  // The server lists this archive as LZ4, but the device's index holds the type of what was made
  // from it. The archive "shared" has no type in the ".json" and is stored as Uncompressed.
  EXPECT_EQ(stored.Find("scenery")->data.type, Nerq::AssetType::UncompressedRuntime);
  EXPECT_EQ(stored.Find("shared")->data.type, Nerq::AssetType::Uncompressed);
  game.EnterLevel(1);

  game.Relaunch();
  EXPECT_THAT(TakeRequests(), testing::Not(testing::Contains("/Linux/en/main.pack range")))
      << "what was made ready on the device is still sound";
}

TEST_F(Delivery, AnAssetPackDamagedOnTheDeviceIsDeliveredAgainAndTheGameStarts) {
  server.ServeFolder(folder / "server", "");
  test::Game game({.dataFolder = folder / "data"});
  // Delivered asset packs are kept under "packs/en", apart from the downloaded archives that
  // Stored looks for under "en".
  const fs::path scene = engine::Get<engine::Host>().saveFolder / "packs/en/Scenes/Login.scene";
  const std::string installed = test::ReadFile(folder / "data/en/Scenes/Login.scene");
  // The first damage swaps four bytes in the middle for four others, so the file keeps its length
  // and its size gives nothing away. The second takes the file away altogether.
  const std::function<void()> damages[] = {
      [&] { engine::ReplaceFile(scene, std::string(installed).replace(installed.size() / 2, 4, "\xAA\xBB\xCC\xDD")); },
      [&] { fs::remove(scene); }};
  for (const auto& damage : damages) {
    damage();
    game.Relaunch();
    // Also prepares the next round, whose damage has to start from a sound file.
    EXPECT_TRUE(test::ReadFile(scene) == installed);
    game.EnterLevel(1);
  }
}

TEST_F(Delivery, APackThatCannotBeDeliveredOffersToTryAgainAndIsDeliveredOnceTheDeviceCanTakeIt) {
  server.ServeFolder(folder / "server", "");
  test::Game game({.dataFolder = folder / "data"});
  // A file takes the place where delivered packs go, so the language's scenes cannot come onto the device.
  const fs::path packs = engine::Get<engine::Host>().saveFolder / "packs";
  // The folder left by the first start has to go before a file can take its name. No folder can be
  // made beneath a file, so each delivery fails.
  fs::remove_all(packs);
  engine::ReplaceFile(packs, "");

  // This start is meant to end at the error window, so the test waits for that and not for the
  // game to be ready.
  game.RelaunchUntilError();
  EXPECT_EQ(game.TextAt("Error/Window/Body/Reason"),
            "The game could not get ready. Check your connection and your free space.");
  EXPECT_EQ(test::TakeErrors("Asset pack en broke off").size(), 4u) << "asked for a few times, and then given up";
  EXPECT_THAT(test::TakeErrors("Login"), testing::Not(testing::IsEmpty())) << "its scenes are not on the device";
  // Takes further expected errors out of the log; how many there are is not checked.
  test::TakeErrors("Cannot open");

  // Must happen before the tap, so that the new attempt can make the folder. The game goes on from
  // the error window without being launched again.
  fs::remove(packs);
  game.Tap("Error/Window/Body/Retry");
  game.AwaitScene("Login");
  EXPECT_TRUE(test::ReadFile(packs / "en/Scenes/Login.scene") == test::ReadFile(folder / "data/en/Scenes/Login.scene"));
  game.EnterLevel(1);
}

}  // namespace
