/*
 * Checks the upkeep of files already in the store: Verify drops entries whose files are damaged,
 * Recompress turns entries into loose files of type UncompressedRuntime, and Write replaces one
 * entry's file by running a task. The tests install entries, run the operation, then Launch again
 * to see what was saved. Entries that live in a pack are treated apart from the store's own loose
 * files throughout.
 */
#include "tests/startup/assets/StoreTest.h"

namespace Nerq {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using enum AssetType;

using MaintenanceTest = StoreTest;

std::string ArchiveBytes(engine::Compression compression) {
  // A thousand equal bytes shrink under Lz4, so the two compressions give different archives of
  // the same content.
  engine::ArchiveWriter writer(compression);
  writer.Add("file", engine::Archive::kBytesType, std::string(1000, 'x'));
  return writer.Finish();
}

TEST_F(MaintenanceTest, VerifyDropsDamagedFilesOfItsOwnForGood) {
  Install({{"sound"},
           {"missing"},
           {"scenes/damaged"},
           {"cut"},
           {.name = "renamed", .fileName = "other"},
           {.name = "sliced", .pack = {"StreamingAssets", "all.pack", 3}}});
  std::filesystem::remove(folder / "store/missing");
  // The size stays right, so only the digest can tell that the file is damaged.
  engine::ReplaceFile(folder / "store/scenes/damaged", std::string(Offer{"scenes/damaged"}.bytes.size(), 'x'));
  engine::ReplaceFile(folder / "store/cut", "cu");

  std::string seen;
  // The callback counts every entry, even "sliced", which stays although its pack does not exist
  // here: Verify judges only loose files.
  store->Verify([&](const std::string&, int index, int count) { seen += fmt::format("{}/{} ", index, count); });
  EXPECT_EQ(seen, "0/6 1/6 2/6 3/6 4/6 5/6 ");
  Launch();
  EXPECT_THAT(Names(), ElementsAre("sound", "renamed", "sliced"));
}

TEST_F(MaintenanceTest, RecompressMakesLooseFilesAndMarksOnlyThoseThatSucceed) {
  const std::string plain = ArchiveBytes(engine::Compression::None), packed = ArchiveBytes(engine::Compression::Lz4);
  // The pack holds packed, then plain, then "movie", and "more" lies behind it so that a slice
  // must end at its recorded size.
  engine::ReplaceFile(folder / "data/all.pack", packed + plain + "moviemore");
  engine::ReplaceFile(folder / "data/grown.pack", plain);
  const auto at = [](std::uint64_t offset) { return AssetPack{"StreamingAssets", "all.pack", offset}; };
  Install({{"untouched", 1, "1234"},
           {"done", 1, "12", UncompressedRuntime},
           {"loose", 1, plain, LZ4},
           {.name = "scenes/first", .bytes = packed, .type = Compressed, .pack = at(0)},
           {.name = "scenes/slice", .bytes = plain, .type = LZ4, .pack = at(packed.size())},
           {.name = "movie", .bytes = "movie", .type = Stream, .pack = at(packed.size() + plain.size())},
           {.name = "moved", .bytes = "movie", .type = Stream, .pack = at(1)},
           {.name = "lost", .type = Stream, .pack = {"gone", "x"}},
           {"junk", 1, "this is no archive at all", Compressed},
           {.name = "grown", .bytes = "short", .type = Compressed, .pack = {"StreamingAssets", "grown.pack"}}});

  std::vector<DownloadProgress> reports;
  Finish(store->Recompress([&](const DownloadProgress& progress) { reports.push_back(progress); }));
  // In order: "moved" starts one byte into the pack and fails its digest, "lost" names an absent
  // pack, "junk" cannot be unpacked, and "grown" is larger than its recorded 5 bytes.
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("MD5"), "Copy Pack gone : x Failed", "Not an archive",
                                              HasSubstr("more than the 5 it may")));
  // The 2 bytes of "done" count as finished from the start, then "loose" is added. The count of 8
  // leaves out "untouched" and "done".
  EXPECT_EQ(reports.at(1).totalBytesDownload, 2 + plain.size());
  EXPECT_EQ(reports.at(1).count, 8);

  Launch();
  const test::Files made = {{"loose", packed}, {"scenes/first", plain}, {"scenes/slice", packed}, {"movie", "movie"}};
  for (const auto& [name, asset] : store->assets()) {
    EXPECT_EQ(asset.data.type == UncompressedRuntime, made.contains(name) || name == "done") << name;
  }
  for (const auto& [name, bytes] : made) EXPECT_EQ(test::ReadFile(store->GetAssetPath(name)->filePath), bytes) << name;
  EXPECT_FALSE(StoreFiles().contains("moved"));

  const std::size_t count = store->assets().size();
  // Recompressed files have new sizes and digests. Had the entries kept the old ones, Verify would
  // drop them here.
  store->Verify({});
  EXPECT_EQ(store->assets().size(), count) << "the files that it made are sound";
}

engine::Task Produce(bool& hasRun) {
  // The body starts at the first Step, not at the call, so an entry that is absent leaves the flag
  // unset.
  hasRun = true;
  co_await engine::NextFrame();
}

TEST_F(MaintenanceTest, WriteKeepsTheEntryOutUntilItsFileIsMade) {
  Install({{.name = "content", .pack = {"StreamingAssets", "content"}}});
  bool hasRun = false;
  Finish(store->Write("absent", Produce(hasRun)));
  EXPECT_FALSE(hasRun);

  engine::Task task = store->Write("content", Produce(hasRun));
  task.Step();
  EXPECT_TRUE(hasRun);
  // A second manager reads the index from disk while the task is suspended. A run that ended here
  // would leave no entry for a half-made file.
  EXPECT_FALSE(AssetManager(folder / "store/main").Get("content"));
  Finish(std::move(task));
  Launch();
  // Version, size and digest are kept, while the pack is cleared and the type changes.
  EXPECT_EQ(store->Get("content")->data, (Offer{.name = "content", .type = UncompressedRuntime}.data()));
}

}  // namespace
}  // namespace Nerq
