/*
 * Checks the index file of the asset store: its byte layout across format versions, how entries
 * are added and replaced, and what becomes of damaged, oversized or forged files. Install writes
 * entries through a Writer and Launch reopens the store, so what a test asserts after Launch was
 * read back from disk. HandWritten builds index bytes field by field instead of through the
 * store's own writer, which gives the layout tests an independent reference.
 */
#include <fstream>

#include "engine/core/Bytes.h"
#include "tests/startup/assets/StoreTest.h"

namespace Nerq {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using IndexTest = StoreTest;

const engine::Md5::Digest kDigest = engine::Md5::Of("bytes");

// One entry "a", spelled out field by field as the given version stores it.
std::string HandWritten(std::uint32_t version) {
  engine::ByteWriter writer;
  writer.Write<std::uint32_t>(version);
  writer.Write<std::int32_t>(1);
  writer.WriteText("a");
  // A field is present only from the version tested here upwards. Version 5 thus has no type byte
  // and no pack name, and version 0 goes from the size straight to the dependency count.
  if (version >= 6) writer.Write<std::uint8_t>(3);
  writer.Write<std::uint32_t>(7);
  writer.Write<std::uint32_t>(500);
  if (version >= 9) writer.WriteText("file");
  if (version >= 1) writer.Write<engine::Md5::Digest>(kDigest);
  if (version >= 4) writer.Write<std::uint64_t>(64);
  if (version >= 4) writer.WriteText("x.pack");
  if (version >= 7) writer.WriteText("Android@x");
  writer.Write<std::int32_t>(1);
  writer.WriteText("b");
  // The trailer is an MD5 digest of 16 bytes that leaves out the first 4 bytes, the version
  // number.
  return version >= 8 ? Sealed(writer.bytes()) : writer.bytes();
}

TEST_F(IndexTest, WritesTheDocumentedBytesAndReadsEveryOlderVersion) {
  using enum AssetType;
  const AssetPack named{"Android@x", "x.pack", 64};
  const AssetData newest{LZ4, {7, 500, "file", kDigest}, named, {"b"}};
  AssetManager::Writer("", *store).Write("a", newest);
  EXPECT_EQ(StoreFiles(), (test::Files{{"main", HandWritten(9)}}));
  // Version and count fill bytes 0 to 7 and the entry starts at 8, so 10 points inside the entry,
  // not at its start.
  EXPECT_EQ(store->Get("a")->offset, 10);

  // Fields that a version lacks must read as defaults: 5 has no type and gives Uncompressed, its
  // unnamed pack becomes StreamingAssets, and 3 has no pack.
  const std::pair<std::uint32_t, AssetData> cases[] = {
      {9, newest},
      {8, {LZ4, {7, 500, "", kDigest}, named, {"b"}}},
      {7, {LZ4, {7, 500, "", kDigest}, named, {"b"}}},
      {5, {Uncompressed, {7, 500, "", kDigest}, {"StreamingAssets", "x.pack", 64}, {"b"}}},
      {3, {Uncompressed, {7, 500, "", kDigest}, {}, {"b"}}},
      {0, {Uncompressed, {7, 500}, {}, {"b"}}}};
  for (const auto& [version, data] : cases) {
    engine::ReplaceFile(folder / "store/main", HandWritten(version));
    Launch();
    EXPECT_EQ(store->Get("a")->data, data) << version;
    EXPECT_EQ(store->GetVersion(""), version);
  }
}

TEST_F(IndexTest, AddsAndReplacesEntriesFolderByFolder) {
  Install({{"scenes/a"}, {"root"}, {"scenes/b"}, {.name = "scenes/a", .version = 2, .fileName = "longer"}});
  // Taken after the longer scenes/a replaced the shorter one. Launch works the offset out again
  // from disk, so a stale value in memory would show.
  const std::int64_t offset = store->Get("scenes/b")->offset;
  Launch();
  EXPECT_THAT(Names(), ElementsAre("root", "scenes/a", "scenes/b"));
  EXPECT_EQ(store->Get("scenes/a")->data.info.version, 2u);
  EXPECT_EQ(store->Get("scenes/b")->offset, offset);
  EXPECT_EQ(store->GetAssetPath("scenes/a")->filePath, folder / "store/scenes/longer");
  EXPECT_EQ(store->CountOf(""), 1);
  // A backslash separates folders too, and an index is named after its folder, so a/b has its
  // index at a/b/b.
  EXPECT_EQ(store->GetManagerPath("a\\b"), folder / "store/a/b/b");
}

TEST_F(IndexTest, AnOlderFileIsRewrittenBeforeItGrows) {
  engine::ReplaceFile(folder / "store/main", HandWritten(5));
  Launch();
  // Entries in the newest layout behind a header that says 5 would be misread, so "a" survives the
  // next Launch only if the whole file is converted first.
  Install({{"scenes/new"}, {"new"}});
  Launch();
  EXPECT_THAT(Names(), ElementsAre("a", "new", "scenes/new"));
}

TEST_F(IndexTest, AnUnreadableFileCountsAsVersionZeroAndIsNeverMadeToLookSound) {
  std::string flipped = HandWritten(9);
  flipped[12] ^= 1;
  // In turn: a digest that no longer matches, an unknown version, a cut inside the version number
  // and a cut inside the entry. Only the first may be reported as a digest failure.
  for (const std::string& bytes :
       {flipped, HandWritten(10), HandWritten(9).substr(0, 2), HandWritten(7).substr(0, 20)}) {
    engine::ReplaceFile(folder / "store/main", bytes);
    Launch();
    EXPECT_THAT(test::TakeErrors(folder / "store/main"), SizeIs(1));
    EXPECT_EQ(test::TakeErrors("Verify Fail!").size(), bytes == flipped);
    EXPECT_EQ(store->GetVersion(""), 0u);
    test::TakeErrors();

    Install({{"new"}});
    Launch();
    EXPECT_THAT(Names(), ElementsAre("new"));
  }
}

TEST_F(IndexTest, AFileLargerThanAnyStoreIsRefusedUnread) {
  engine::ReplaceFile(folder / "store/main", HandWritten(9));
  // Sparse, it costs the disk nothing; read whole, it would cost 3 GiB of memory.
  std::filesystem::resize_file(folder / "store/main", std::uint64_t{3} << 30);
  Launch();
  EXPECT_EQ(store->GetVersion(""), 0u);
  // Launch has already reported the file, so replacing it must not add a second error.
  Install({{"new"}});
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre(testing::AllOf(testing::HasSubstr(folder / "store/main"), testing::HasSubstr("more than"))))
      << "one line for one fault";
  Launch();
  EXPECT_THAT(Names(), ElementsAre("new"));
}

TEST_F(IndexTest, ARefusedOrFailedWriteChangesNothing) {
  Install({{"scenes/a"}});
  const test::Files before = StoreFiles();
  AssetManager::Writer writer("scenes", *store);
  const AssetData data = Offer{"b"}.data();

  EXPECT_FALSE(writer.Write("ui/b", data));
  EXPECT_THAT(test::TakeErrors(), ElementsAre("The Folder Name ui/b is vailed! (Need scenes)"));
  EXPECT_FALSE(writer.Write("scenes/scenes", data));
  EXPECT_THAT(test::TakeErrors("unsafe"), SizeIs(1));
  EXPECT_THROW(writer.Write("scenes/b", {}), engine::Error);
  {
    // A refused entry returns false, while a failed write throws. The braces lift the fault before
    // the store is compared with its earlier state.
    const test::FullDisk full(20);
    EXPECT_THROW(writer.Write("scenes/b", data), engine::Error);
    EXPECT_THROW(store->Remove({"scenes/a"}), engine::Error);
  }
  EXPECT_THAT(Names(), ElementsAre("scenes/a"));
  EXPECT_EQ(StoreFiles(), before);
}

TEST_F(IndexTest, ForgedFilesNeverNameAPathOutsideTheirFolder) {
  // These names are one byte away from trouble: "..x" from "../", and "mail" from the index's own
  // name "main".
  const std::string sound = IndexOf({{"./"}, {.name = "b", .fileName = "..x", .needs = {"a", "c"}}, {"mail"}});
  std::mt19937 random(1);
  for (int round = 0; round < 1000; ++round) {
    // The old trailer is cut off and a matching one added, so the damage reaches the parser
    // instead of failing the digest check.
    std::ofstream(folder / "main") << Sealed(test::Damage(sound.substr(0, sound.size() - 16), random));
    const AssetManager forged(folder / "main");
    for (const auto& [name, asset] : forged.assets()) {
      const auto path = std::filesystem::path(forged.GetLoosePath(name, asset.data.info.fileName)).lexically_normal();
      ASSERT_EQ(path.parent_path(), folder.path());
      ASSERT_NE(path.filename(), "main");
    }
    test::TakeErrors();
  }
}

}  // namespace
}  // namespace Nerq
