/*
 * Runs whole updates of the asset store against a loopback server and a bundled data folder.
 * Publish and Bundle lay out a source as a catalogue, one pack with the assets joined in order,
 * and a single file for each asset; Update then drives GetOrDownload to its end. The tests compare
 * the requests made, the errors logged and the exact files left in the store. Many of them break
 * the server, damage its data or cut a run short, and check that the store holds only what its
 * index vouches for.
 */
#include "engine/core/Bytes.h"
#include "engine/core/Jobs.h"
#include "engine/net/Url.h"
#include "engine/storage/ArchiveManifest.h"
#include "startup/assets/DownloadFileHandler.h"
#include "tests/startup/assets/StoreTest.h"
#include "tests/support/http/LoopbackServer.h"

namespace Nerq {
namespace {

using namespace std::literals;
using test::LoopbackServer;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using enum LoopbackServer::Fault::Kind;

class UpdateTest : public StoreTest {
 protected:
  void Publish(const std::string& path, const std::vector<Offer>& offers) {
    // Paths that an earlier call served and this one does not list are left as they were.
    for (const auto& [name, bytes] : SourceFiles(path, offers)) server.Serve("/" + name, bytes);
  }

  void Bundle(const std::string& path, const std::vector<Offer>& offers) {
    for (const auto& [name, bytes] : SourceFiles(path, offers)) engine::ReplaceFile(folder / ("data/" + name), bytes);
  }

  bool Update(std::vector<AssetPath> paths, AssetManager::Confirm confirm = {}) {
    std::optional<UpdateOutcome> result;
    const auto report = [this](const DownloadProgress& progress) { reports.push_back(progress); };
    // The lambdas refer to locals of this method, which is sound because Finish steps the task to
    // its end before returning. If the outcome callback has not run by then, value() throws and
    // the test fails.
    Finish(store->GetOrDownload(confirm, report, paths, [&](UpdateOutcome outcome) { result = outcome; }));
    return result.value() != UpdateOutcome::Failed;
  }

  bool UpdateFromServer(const std::vector<std::string>& catalogues = {"main"}) {
    std::vector<AssetPath> paths;
    for (const std::string& path : catalogues) paths.push_back({server.url("/" + path), GetFolderName(path)});
    // The confirm callback records the size and returns an empty task, which lets the download go
    // ahead. Passing a callback also makes failed requests repeat, unlike a bare Update.
    return Update(paths, [this](std::uint64_t size) {
      confirmed.push_back(size);
      return engine::Task();
    });
  }

  bool UpdateFromBundle(std::shared_ptr<IAssetPack> pack = nullptr) {
    return Update({{engine::FileUrl(folder / "data/main"), "", pack}});
  }

  std::vector<std::string> TakeRequests() {
    std::vector<std::string> lines;
    // A request without a range ends in a space, which is why the expected lines read like "/main
    // ".
    for (const auto& request : server.requests()) lines.push_back(request.path + " " + request.range);
    server.ForgetRequests();
    return lines;
  }

  /// The store's files if it held exactly these root entries.
  static test::Files Holding(const std::vector<Offer>& offers) {
    // The index is compared byte for byte, so the offers must be given in the order in which the
    // store holds them.
    test::Files files = SourceFiles("main", offers);
    files.erase("main.pack");
    return files;
  }

  void Wipe() {
    std::filesystem::remove_all(folder / "store");
    // The old manager still has the deleted entries in memory. Launch replaces it, so a Writer or
    // a retryPolicy made for the old store does not carry over.
    Launch();
  }

  LoopbackServer server;
  std::vector<std::uint64_t> confirmed;
  std::vector<DownloadProgress> reports;
};

TEST_F(UpdateTest, AnOutdatedTailCostsOneRangedRequestForEachFolder) {
  Install({{"a", 1, "12345"}, {"b"}, {"scenes/x", 1, "123"}});
  // "a" is current and 5 bytes long, so the root pack is wanted from byte 5. In scenes, "x" takes
  // 3 bytes and the range starts at 3.
  const std::vector<Offer> root = {
      {"a", 1, "12345"}, {"b", 2, test::Noise(700'000, 1)}, {"c", 3, "cc"}, {"empty", 3, ""}};
  Publish("main", root);
  Publish("scenes/scenes", {{"x", 1, "123"}, {"y", 4, "yyyy"}});

  EXPECT_TRUE(UpdateFromServer({"main", "scenes/scenes"}));
  EXPECT_THAT(TakeRequests(),
              ElementsAre("/main ", "/scenes/scenes ", "/main.pack bytes=5-", "/scenes/scenes.pack bytes=3-"));
  // Both folders are confirmed in one question: 700,000 + 2 + 0 for the root and 4 for scenes/y.
  EXPECT_THAT(confirmed, ElementsAre(700'006));
  EXPECT_TRUE(std::ranges::is_sorted(reports, {}, &DownloadProgress::totalBytesDownload));
  // The last report may come before the 4 bytes of scenes/y are counted.
  EXPECT_GE(reports.back().totalBytesDownload, 700'002u);
  EXPECT_EQ(reports.back().count, 4);

  Launch();
  EXPECT_EQ(StoreFiles()["main"], IndexOf(root));
  // A plain comparison keeps a failure from printing 700,000 bytes.
  EXPECT_TRUE(BytesOf("b") == root[1].bytes);
  EXPECT_EQ(BytesOf("scenes/y"), "yyyy");
}

TEST_F(UpdateTest, AnEntryBeforeACurrentOneIsFetchedAloneUnderItsFileName) {
  Install({{"scenes/a b"}, {"scenes/c"}});
  // The outdated entry comes before a current one, so it is no tail of the pack and is requested
  // alone. Unescaped, "#" and "?" would end the path of the URL early.
  Publish("scenes/scenes", {{.name = "a b", .version = 2, .bytes = "new", .fileName = "#1?"}, {"c"}});
  EXPECT_TRUE(UpdateFromServer({"scenes/scenes"}));
  EXPECT_THAT(TakeRequests(), ElementsAre("/scenes/scenes ", "/scenes/#1? "));
  EXPECT_EQ(StoreFiles()["scenes/a b"], "new");
  EXPECT_EQ(BytesOf("scenes/a b"), "new");
}

TEST_F(UpdateTest, WhateverHappensToThePackTheStoreEndsTheSame) {
  const std::vector<Offer> offers = {{"a"}, {"b", 2}, {"c", 2}};
  // The answer starts behind "a", so this many bytes bring all of "b" and the first 3 of "c". "<b
  // at version 2>" has 16 characters, which makes 19.
  const std::size_t intoC = offers[1].bytes.size() + 3;
  Publish("main", offers);
  // singleFiles is the number of assets the pack failed to deliver: none when the server sends the
  // whole pack despite the range, two after an error, and only "c" when the stream ends or stalls
  // inside it.
  const struct {
    LoopbackServer::Fault fault;
    std::size_t singleFiles;
  } cases[] = {{{IgnoreRange}, 0},
               {{.kind = Status, .status = 500}, 2},
               {{.kind = Cut, .bytes = intoC}, 1},
               {{.kind = Stall, .bytes = intoC}, 1}};
  for (const auto& c : cases) {
    Wipe();
    Install({{"a"}, {"b"}});
    // Set after Wipe in each round, since Wipe makes a new store with the default policy.
    store->retryPolicy.stallSeconds = 1;
    server.Break("/main.pack", c.fault);
    EXPECT_TRUE(UpdateFromServer());
    EXPECT_EQ(StoreFiles(), Holding(offers));
    // The catalogue and the pack make two requests, and each missing asset adds one.
    EXPECT_THAT(TakeRequests(), SizeIs(2 + c.singleFiles));
  }
}

TEST_F(UpdateTest, AStreamThatTricklesIsGivenUpAndWhatItLacksIsFetchedOneByOne) {
  const std::vector<Offer> offers = {{"a"}, {"b", 1, test::Noise(50'000, 1)}};
  Publish("main", offers);
  server.Break("/main.pack", {Trickle});
  store->retryPolicy.stallSeconds = 1;
  EXPECT_TRUE(UpdateFromServer());
  EXPECT_EQ(StoreFiles(), Holding(offers));
  EXPECT_THAT(TakeRequests(), testing::Contains("/b "));
}

TEST_F(UpdateTest, BytesThatDifferFromTheCatalogueAreNeverKeptAndTheRunGivesUp) {
  Publish("main", {{"a"}, {"b", 1, "right"}, {"c"}});
  // "wrong" is as long as "right", so only the digest can reject it. The stream also ends before
  // "c".
  server.Serve("/main.pack", Offer{"a"}.bytes + "wrong");
  const std::pair<const char*, const char*> cases[] = {
      {"wrong", "b MD5 Fail."}, {"righ", "Shorter"}, {"right!", "Longer"}};
  for (const auto& [bytes, error] : cases) {
    Wipe();
    server.Serve("/b", bytes);
    EXPECT_FALSE(UpdateFromServer());
    EXPECT_THAT(test::TakeErrors("b MD5 Has Been Vailed Fail."), SizeIs(1));
    // Each of the three attempts fails for the same reason, and the run then stops. "c" is on the
    // server but comes after "b", so it is not fetched.
    EXPECT_THAT(test::TakeErrors(error), SizeIs(3));
    EXPECT_EQ(StoreFiles(), Holding({{"a"}}));
  }
}

// An index file of the first version, which has no digests.
std::string DigestlessIndexOf(const std::vector<Offer>& offers) {
  engine::ByteWriter writer;
  // At version 0 an entry is its name, version, size and dependency count, with no digest and no
  // trailer.
  writer.Write<std::uint32_t>(0);
  writer.Write<std::int32_t>(offers.size());
  for (const Offer& offer : offers) {
    writer.WriteText(offer.name);
    writer.Write<std::uint32_t>(offer.version);
    writer.Write<std::uint32_t>(offer.bytes.size());
    writer.Write<std::int32_t>(0);
  }
  return std::move(writer).bytes();
}

TEST_F(UpdateTest, BytesThatNoDigestVouchesForGiveWayToTheNextSourceThatHasOne) {
  const std::vector<Offer> honest = {{"a", 2, "right"}, {"b", 2, "fine"}};
  for (const bool isStreamed : {true, false}) {
    Wipe();
    server.Serve("/main", DigestlessIndexOf(honest));
    // The two pieces join into one stream whose parts have the sizes that the catalogue promises,
    // 5 and 4 bytes. Without digests nothing marks them as false, so they are accepted for now.
    server.Serve("/main.pack",
                 "wrong"
                 "fake");
    server.Serve("/a", "wrong");
    server.Serve("/b", "fake");
    // The fault lasts for one request, so this round takes the first update from single files
    // while the second can use the pack again.
    if (!isStreamed) server.Break("/main.pack", {.kind = Status, .status = 404, .times = 1});
    EXPECT_TRUE(UpdateFromServer());
    EXPECT_EQ(BytesOf("b"), "fake");

    // The versions stay at 2. Only the digests are new, and they alone must cause the replacement.
    Publish("main", honest);
    EXPECT_TRUE(UpdateFromServer());
    EXPECT_EQ(StoreFiles(), Holding(honest)) << (isStreamed ? "streamed" : "one by one");
  }
}

TEST_F(UpdateTest, OnlyAForcedRunRepeatsAFailedRequest) {
  Publish("main", {{"a"}, {"b"}});
  server.Break("/main.pack", {.kind = Status, .status = 404});
  server.Break("/a", {.kind = Status, .status = 503, .times = 3});
  // No confirm callback is passed, so each request is made once. "b" is still fetched after "a"
  // has failed.
  EXPECT_FALSE(Update({{server.url("/main")}}));
  EXPECT_THAT(Names(), ElementsAre("b"));
  EXPECT_THAT(TakeRequests(), ElementsAre("/main ", "/main.pack bytes=0-", "/a ", "/b "));

  // The catalogue arrives at the third attempt. "a" has used one of its three failures and also
  // succeeds at the third, landing behind "b" in the index.
  server.Break("/main", {.kind = Cut, .bytes = 9, .times = 2});
  EXPECT_TRUE(UpdateFromServer());
  EXPECT_THAT(Names(), ElementsAre("b", "a"));
  EXPECT_THAT(test::TakeErrors(), SizeIs(5));
}

TEST_F(UpdateTest, ACatalogueOutOfReachOrHalfReadLeavesTheStoreAlone) {
  Install({{"a"}, {"b"}});
  const std::string index = IndexOf({{"a", 2}, {"b", 2}});
  const std::string oversized = IndexOf({{.name = "a", .version = 2, .needs = {std::string(3 << 20, 'x')}}});
  // The last body loses its 16-byte trailer and the 4 bytes of b's dependency count, then gets a
  // matching digest. Its first entry reads well, yet it must not be applied.
  for (const std::string& body : {"<html>"s, oversized, Sealed(index.substr(0, index.size() - 20))}) {
    server.Serve("/main", body);
    EXPECT_TRUE(UpdateFromServer({"main", "missing/missing"}));
    // Three attempts at each of the two catalogues account for all six requests, so no asset was
    // asked for.
    EXPECT_THAT(TakeRequests(), SizeIs(6));
    EXPECT_THAT(test::TakeErrors(), Not(IsEmpty()));
    EXPECT_EQ(StoreFiles(), Holding({{"a"}, {"b"}}));
  }
}

TEST_F(UpdateTest, UnlistedEntriesGoFromEveryFolderButOnlyWhenSomethingIsObtained) {
  engine::ReplaceFile(folder / "store/held.pack", "slice");
  // This entry is a slice of a file that lies in the store's folder but belongs to no single
  // entry.
  const AssetPack held{"", folder / "store/held.pack"};
  Install({{"a"}, {"scenes/kept"}, {"scenes/old"}, {.name = "scenes/sliced", .pack = held}});
  const test::Files before = StoreFiles();
  Publish("main", {{"a"}});
  Publish("scenes/scenes", {{"kept"}});
  UpdateFromServer({"main", "scenes/scenes"});
  // Everything listed is current, so nothing is obtained. The unlisted scenes/old and
  // scenes/sliced stay, and no confirmation is asked.
  EXPECT_EQ(StoreFiles(), before);
  EXPECT_THAT(confirmed, IsEmpty());

  // One new file in the root is enough to clear unlisted entries from scenes as well.
  Publish("main", {{"a", 2}});
  UpdateFromServer({"main", "scenes/scenes"});
  Launch();
  EXPECT_THAT(Names(), ElementsAre("a", "scenes/kept"));
  EXPECT_FALSE(StoreFiles().contains("scenes/old"));
  // Dropping the slice must not delete the pack it was cut from.
  EXPECT_TRUE(StoreFiles().contains("held.pack"));
}

TEST_F(UpdateTest, ADeletionThatWasCutShortTakesOnlyAFileThatNothingNeeds) {
  Publish("main", {{"a"}});
  Install({{"a"}});
  engine::ReplaceFile(folder / "victim", "untouched");
  engine::ReplaceFile(folder / "store/dropped", "left behind");
  // "dropped" has to come first, since its leftover file would spoil the comparison in the other
  // rounds. The rest name a listed asset, the index, a file outside the store and nothing at all.
  for (const char* noted : {"dropped", "a", "main", "../victim", ""}) {
    engine::ReplaceFile(folder / "store/main.deleting", noted);
    UpdateFromServer();
    EXPECT_EQ(StoreFiles(), Holding({{"a"}})) << noted;
  }
  EXPECT_TRUE(engine::FileExists(folder / "victim"));

  // One far too long for a file name is reported and goes, unread.
  engine::ReplaceFile(folder / "store/main.deleting", "a");
  // The file is sparse, so its 3 GiB take up almost no space.
  std::filesystem::resize_file(folder / "store/main.deleting", std::uint64_t{3} << 30);
  UpdateFromServer();
  EXPECT_THAT(test::TakeErrors("main.deleting"), SizeIs(1));
  EXPECT_EQ(StoreFiles(), Holding({{"a"}}));
}

TEST_F(UpdateTest, MissingEntriesAreObtainedUnlessBundledDataLagsBehindTheStore) {
  Bundle("main", {{"zero", 0}, {"old", 1}, {"new", 3}});
  Install({{"new", 3}});
  // The store's "new" is level with the bundle's version 3, so the missing "zero" and "old" are
  // taken from it.
  UpdateFromBundle();
  EXPECT_THAT(Names(), ElementsAre("new", "zero", "old"));

  Publish("main", {{"zero", 0}, {"new", 4}});
  UpdateFromServer();
  // The store now has "new" at 4 against 3 in the bundle, so the bundle lags. Without this rule
  // "old", which the server no longer lists, would come back.
  UpdateFromBundle();
  EXPECT_THAT(Names(), ElementsAre("zero", "new"));
  EXPECT_EQ(store->Get("new")->data.info.version, 4u);

  // The server is not held to that: what it lists and the store lacks always comes.
  Publish("main", {{"zero", 0}, {"new", 3}, {"late", 1}});
  UpdateFromServer();
  EXPECT_THAT(Names(), ElementsAre("zero", "new", "late"));
}

TEST_F(UpdateTest, APackIsReadInPlaceAndReplacedWhenNoSourceVouchesForIt) {
  const std::vector<Offer> offers = {{"a"}, {"b"}};
  Bundle("main", offers);
  Publish("main", offers);
  // With "main" the assets are slices of main.pack; with an empty path each one is a file of its
  // own.
  for (const std::string path : {"main", ""}) {
    Wipe();
    EXPECT_TRUE(UpdateFromBundle(std::make_shared<DefaultAssetPack>(path, "")));
    EXPECT_TRUE(UpdateFromServer());
    // Only the index is written. The server lists the same versions and digests, so its run adds
    // no copies either.
    EXPECT_THAT(StoreFiles(), SizeIs(1));
    EXPECT_EQ(store->Get("b")->data.pack,
              (path.empty() ? AssetPack{"StreamingAssets", "b"}
                            : AssetPack{"StreamingAssets", "main.pack", offers[0].bytes.size()}));
    EXPECT_EQ(BytesOf("b"), offers[1].bytes);
  }
  // No pack is passed this time, so nothing vouches for the recorded locations and the assets are
  // copied into the store.
  UpdateFromBundle();
  EXPECT_EQ(StoreFiles(), Holding(offers));
}

// Arrives a quarter at each poll, and holds only "a" as a single file.
struct SlowPack final : IAssetPack, IAssetPackHeader {
  // Each call counts as a poll and the fourth one ends the wait, so the number of polls shows how
  // long an update kept asking.
  bool isDone() override { return ++polls >= 4; }
  float downloadProgress() override { return static_cast<float>(polls) / 4; }
  // Without a header no slices can be taken, which leaves GetFileInfo as the only way to find an
  // asset.
  const IAssetPackHeader* header() override { return hasHeader ? this : nullptr; }
  bool Contains(std::string_view packName) const override { return isVouching && packName == name(); }
  std::optional<FileLocation> GetFileInfo(std::string_view name) override {
    return name == "a" ? std::optional(FileLocation{"single"}) : std::nullopt;
  }

  // This const overload belongs to the header interface. A call through IAssetPackHeader does not
  // count as a poll.
  bool isDone() const override { return true; }
  std::uint64_t fileSize() const override { return 8; }
  std::string filePath() const override { return "slow.pack"; }
  std::string name() const override { return "slow"; }

  bool hasHeader = true;
  bool isVouching = false;
  int polls = 0;
};

TEST_F(UpdateTest, AGrowingPackIsRecordedAsItArrivesAndWhatItLacksIsReported) {
  // The pack has 8 bytes: "a" takes 0 to 3 and "b" 4 to 7. "c" would start at 8, beyond the end,
  // and has no single file either.
  Bundle("main", {{"a", 1, "aaaa"}, {"b", 1, "bbbb"}, {"c", 1, "beyond its end"}});
  const auto pack = std::make_shared<SlowPack>();
  EXPECT_FALSE(UpdateFromBundle(pack));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Asset pack c can not been found!"));
  EXPECT_EQ(store->Get("b")->data.pack, (AssetPack{"slow", "slow.pack", 4}));
  // Two polls of four bring 4 of the 8 bytes, just enough for "a".
  EXPECT_EQ(reports.front().progress, 0.5f);

  // isVouching is still false, so the recorded slices are not kept. "a" turns into its single
  // file, and the run ends at "b" without coming to "c".
  pack->hasHeader = false;
  EXPECT_FALSE(UpdateFromBundle(pack));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Asset pack b can not been found!"));
  EXPECT_EQ(store->Get("a")->data.pack, (AssetPack{"", "single"}));
}

TEST_F(UpdateTest, AnUpdateThatTakesNothingFromAPackStillWaitsForItsArrival) {
  Bundle("main", {{"a", 1, "aaaa"}, {"b", 1, "bbbb"}});
  ASSERT_TRUE(UpdateFromBundle(std::make_shared<SlowPack>()));

  const auto again = std::make_shared<SlowPack>();
  // The entries are kept because the pack vouches for its name, so there is nothing to take from
  // it.
  again->isVouching = true;
  EXPECT_TRUE(UpdateFromBundle(again));
  // The update still asks until isDone answers true.
  EXPECT_EQ(again->polls, 4);
  EXPECT_EQ(store->Get("b")->data.pack, (AssetPack{"slow", "slow.pack", 4}));
}

TEST_F(UpdateTest, TheSplitterGivesTheSameFilesForEveryChunkSize) {
  const std::vector<Offer> offers = {{"a"}, {"empty", 1, ""}, {"b"}};
  std::vector<AssetTable::value_type> assets;
  for (const Offer& offer : offers) assets.emplace_back(offer.name, Asset{.data = offer.data()});
  const std::string stream = "skipped" + SourceFiles("main", offers)["main.pack"] + "more";
  for (std::size_t chunk = 1; chunk <= stream.size(); ++chunk) {
    Wipe();
    // The writer refers to the store made by Wipe, so it has to be created after it in each round.
    AssetManager::Writer writer("", *store);
    DownloadFileHandler splitter(assets, writer);
    // Seven is the length of "skipped", the part of the stream before the first asset.
    splitter.Init(7);
    // ReceiveData returns false once the assets are complete, leaving "more" unread. If it did
    // not, substr would throw beyond the end of the stream and the loop would still stop.
    for (std::size_t at = 0; splitter.ReceiveData(stream.substr(at, chunk));) at += chunk;
    ASSERT_EQ(StoreFiles(), Holding(offers)) << chunk;
  }
}

class ManifestTest : public UpdateTest {
 protected:
  ManifestTest() {
    engine::ArchiveWriter archive;
    engine::ArchiveManifest{{{"hud_01", {"fonts", "unknown"}}, {"fonts"}}}.Write(archive, "AssetBundleManifest");
    Publish("ui/ui", offers);
    // This replaces the index that Publish served with an archive holding a manifest. The pack and
    // the single files stay in place. The members declared below are initialised before this body
    // runs, so it can use them.
    server.Serve("/ui/ui", archive.Finish());
    server.Serve("/ui/ui.info", Infos(9));
    server.Serve("/ui/ui.json", list);
  }

  std::string Infos(std::uint32_t version) const {
    engine::ByteWriter writer;
    writer.Write<std::uint32_t>(version);
    for (const Offer& offer : offers) {
      writer.WriteText(offer.name);
      writer.Write<std::uint32_t>(offer.version);
      writer.Write<std::uint32_t>(offer.bytes.size());
      if (version >= 9) writer.WriteText(offer.fileName);
      writer.Write<engine::Md5::Digest>(engine::Md5::Of(offer.bytes));
    }
    // An empty name ends the list, since no count is written in front.
    writer.WriteText("");
    // The digest covers everything before it, including the version number, and is computed before
    // it is appended.
    if (version >= 3) writer.Write<engine::Md5::Digest>(engine::Md5::Of(writer.bytes()));
    return writer.bytes();
  }

  const std::vector<Offer> offers = {{.name = "hud", .fileName = "hud_01"}, {"fonts"}, {"movie"}};
  const std::string list = R"({"assets": [{"name": "movie", "type": 4}, {"name": "hud", "type": 3}, {"name": "x"}]})";
};

TEST_F(ManifestTest, CompanionsGiveNamesTypesAndDependencies) {
  EXPECT_TRUE(UpdateFromServer({"ui/ui"}));
  EXPECT_THAT(Names(), ElementsAre("ui/hud", "ui/fonts", "ui/movie"));
  EXPECT_EQ(store->Get("ui/hud")->data.type, AssetType::LZ4);
  // The manifest's "fonts" gains its folder, while "unknown" has no entry in the infos and becomes
  // an empty name.
  EXPECT_THAT(store->Get("ui/hud")->data.dependencies, ElementsAre("ui/fonts", ""));
  EXPECT_EQ(store->GetAssetPath("ui/hud")->filePath, folder / "store/ui/hud_01");
  EXPECT_EQ(BytesOf("ui/movie"), offers[2].bytes);
}

TEST_F(ManifestTest, BadCompanionsAreRetriedOrRefusedAndOldOnesAccepted) {
  std::string flipped = Infos(9);
  // The last byte belongs to the digest, so the infos no longer match it and are fetched again, up
  // to three attempts.
  flipped.back() ^= 1;
  server.Serve("/ui/ui.info", flipped);
  UpdateFromServer({"ui/ui"});
  EXPECT_THAT(test::TakeErrors(".info"), SizeIs(3));

  // Version 2 has neither file names nor a digest and is still read. The list that names "movie"
  // twice is refused, and nothing is stored.
  server.Serve("/ui/ui.info", Infos(2));
  server.Serve("/ui/ui.json", R"({"assets": [{"name": "movie"}, {"name": "movie"}]})");
  UpdateFromServer({"ui/ui"});
  EXPECT_THAT(test::TakeErrors("twice"), SizeIs(1));
  EXPECT_THAT(Names(), IsEmpty());

  // Nesting this deep would exhaust the stack of a parser that recurses without a limit.
  server.Serve("/ui/ui.json", std::string(100'000, '['));
  UpdateFromServer({"ui/ui"});
  // A list that cannot be parsed does not stop the run. The infos at version 2 give no file names,
  // so hud_01 matches no entry, while "fonts" still arrives.
  EXPECT_THAT(test::TakeErrors(), ElementsAre(testing::HasSubstr("parse"), "Missing Asset Bundle hud_01"));
  EXPECT_EQ(BytesOf("ui/fonts"), offers[1].bytes);
}

TEST_F(ManifestTest, DamagedCompanionsNeverPutWrongBytesInTheStore) {
  std::mt19937 random(1);
  for (int round = 0; round < 100; ++round) {
    Wipe();
    store->retryPolicy.attempts = 1;
    // Version 2 has no digest, so in odd rounds the damage gets through to the parser. Even rounds
    // damage only the list.
    server.Serve("/ui/ui.info", round % 2 ? test::Damage(Infos(2), random) : Infos(9));
    server.Serve("/ui/ui.json", test::Damage(list, random));
    UpdateFromServer({"ui/ui"});
    for (const auto& [name, asset] : store->assets()) ASSERT_EQ(engine::Md5::Of(BytesOf(name)), asset.data.info.md5);
    test::TakeErrors();
  }
}

TEST_F(UpdateTest, AHostileCatalogueReachesNothingOutsideTheStore) {
  engine::ReplaceFile(folder / "victim", "untouched");
  const std::vector<Offer> offers = {{".."},
                                     {"main"},
                                     {"main.partial"},
                                     {"main.deleting"},
                                     {"a\0b"s},
                                     {"XXXvictim"},
                                     {.name = "up", .fileName = "../victim"},
                                     {.name = "absolute", .fileName = folder / "victim"},
                                     {.name = "index", .fileName = "main"},
                                     {.name = "typed", .type = AssetType{5}},
                                     {.name = "packed", .pack = {"", folder / "victim"}}};
  Publish("main", offers);
  std::string index = IndexOf(offers);
  // The replacement is as long as the placeholder, so the stored text length stays right. The
  // trailer is renewed afterwards to match the changed bytes.
  index.replace(index.find("XXX"), 3, "../");
  server.Serve("/main", Sealed(index.substr(0, index.size() - 16)));

  EXPECT_TRUE(UpdateFromServer());
  // Ten of the eleven entries are refused. Only "packed" is taken, and the location that the
  // catalogue claims for it is ignored in favour of downloaded bytes.
  EXPECT_THAT(test::TakeErrors("unsafe"), SizeIs(offers.size() - 1));
  EXPECT_EQ(StoreFiles(), Holding({{"packed"}}));
  EXPECT_EQ(test::ReadFile(folder / "victim"), "untouched");
}

TEST_F(UpdateTest, DamagedCataloguesAndStreamsLeaveOnlySoundEntriesInsideTheStore) {
  // The file name "..-x" is one byte away from "../x".
  const std::vector<Offer> offers = {{.name = "a", .fileName = "..-x"}, {"b", 2}, {.name = "c", .needs = {"a"}}};
  Publish("main", offers);
  const std::string index = IndexOf(offers);
  std::mt19937 random(2);
  for (int round = 0; round < 200; ++round) {
    Wipe();
    store->retryPolicy.attempts = 1;
    // Every fourth round serves the index intact, so there the damaged stream is tested against
    // true digests.
    server.Serve("/main", round % 4 ? Sealed(test::Damage(index.substr(0, index.size() - 16), random)) : index);
    server.Serve("/main.pack", test::Damage(SourceFiles("main", offers)["main.pack"], random));
    UpdateFromServer();
    test::TakeErrors();

    Launch();
    for (const auto& [name, asset] : store->assets()) ASSERT_EQ(engine::Md5::Of(BytesOf(name)), asset.data.info.md5);
    // The walk covers the whole temporary folder, so a file written beside the store would be
    // found too.
    for (const auto& [path, bytes] : test::ReadFiles(folder.path())) ASSERT_EQ(GetFolderName(path), "store");
  }
}

TEST_F(UpdateTest, AnAbandonedUpdateKeepsWhatItFinished) {
  const engine::WorkerPool workers(2);
  Publish("main", {{"a", 1, "aaaa"}, {"b", 1, "bbbb"}});
  // Six bytes bring all of "a" and half of "b" before the stream stalls.
  server.Break("/main.pack", {.kind = Stall, .bytes = 6});
  std::uint64_t received = 0;
  const auto watch = [&](const DownloadProgress& progress) { received = progress.totalBytesDownload; };
  // The task lives in the loop header, so it is destroyed as soon as the six bytes are reported,
  // before the store is examined.
  for (engine::Task task = store->GetOrDownload({}, watch, {{server.url("/main")}}); received < 6;) {
    ASSERT_TRUE(task.Step());
  }
  EXPECT_EQ(StoreFiles(), Holding({{"a", 1, "aaaa"}}));
}

TEST_F(UpdateTest, AFullDiskFailsTheRunAndTheNextOneFinishesIt) {
  const std::vector<Offer> offers = {{"a"}, {"b", 1, test::Noise(5000, 1)}};
  Publish("main", offers);
  {
    // "a" fits within the limit, but the 5,000 bytes of "b" do not. The braces lift the fault
    // before the second run.
    const test::FullDisk full(1000);
    EXPECT_FALSE(UpdateFromServer());
  }
  EXPECT_THAT(test::TakeErrors("Cannot write"), SizeIs(4));
  Launch();
  EXPECT_TRUE(UpdateFromServer());
  EXPECT_TRUE(StoreFiles() == Holding(offers));
}

TEST_F(UpdateTest, AfterAKillAtAnyInstantTheNextLaunchEndsWithTheSameStore) {
  std::vector<Offer> dropped, bundled, served;
  for (unsigned i = 0; i < 8; ++i) {
    bundled.push_back({std::to_string(i), 1, test::Noise(50'000, i)});
    // The first three assets are the same in both sources. The others have higher versions on the
    // server, so a launch installs them from the bundle and then replaces them.
    served.push_back(i < 3 ? bundled.back() : Offer{std::to_string(i), i, test::Noise(80'000, 100 + i)});
  }
  // Neither source lists these, so a kill can also fall in the middle of their deletion.
  for (int i = 0; i < 60; ++i) dropped.push_back({fmt::format("dropped{}", i)});
  Bundle("main", bundled);
  Publish("main", served);
  const auto launch = [this] {
    Launch();
    UpdateFromBundle();
    UpdateFromServer();
  };

  // The delay homes in on the length of an update, however fast the machine is, so that kills fall all over it.
  std::mt19937 random(3);
  auto longest = 4000us;
  for (int kills = 0; kills < 60;) {
    Wipe();
    Install(dropped);
    // The delay runs from 0 to just under the current estimate.
    const bool wasKilled = test::KillAfter(random() % longest.count() * 1us, launch);
    kills += wasKilled;
    // A kill raises the estimate by a tenth and a finished run cuts it by a third: 4000us becomes
    // 4400us or 2766us. The added 100us keeps the modulus above zero.
    longest = wasKilled ? longest * 11 / 10 : longest * 2 / 3 + 100us;
    // The launch reopens the store first, because the files on disk may no longer match what this
    // manager has in memory.
    launch();
    ASSERT_TRUE(StoreFiles() == Holding(served)) << "after kill " << kills;
  }
}

}  // namespace
}  // namespace Nerq
