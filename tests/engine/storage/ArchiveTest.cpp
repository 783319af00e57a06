/*
 * Writes small archives and checks that they are found, read, recompressed and mounted correctly,
 * and that damaged ones are refused. Sample supplies the archive for the format tests: one entry
 * that compresses well, one of noise and one empty. Damage is tried twice, first with the stored
 * digest left as it was and then with a digest recomputed over the damaged body, so that the
 * checks behind the digest are reached as well. ArchiveOfLink builds the archives for the mounting
 * test, whose assets refer to each other across archives.
 */
#include "engine/storage/Archive.h"

#include <gmock/gmock.h>

#include "engine/core/Type.h"
#include "engine/storage/Files.h"
#include "engine/storage/Md5.h"
#include "engine/storage/MountedArchive.h"
#include "tests/support/TestEngine.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"

namespace engine {
namespace {

const std::string kRepeating(3000, 'z');

std::string Sample() {
  ArchiveWriter writer;
  // Both names become assets/ui/panel.png, so one path holds two assets of different types.
  writer.Add("UI/Panel.png", "Texture", kRepeating);
  writer.Add("ui/panel.png", "Sprite", test::Noise(40, 1));
  writer.Add("empty", Archive::kBytesType, "");
  return writer.Finish();
}

TEST(Archive, OpensAtAnOffsetAndFindsAssetsByPathOrFileName) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "pack", "before" + Sample() + "after");
  // The offset is the length of "before". The trailing text does no harm, as the archive records
  // its own length.
  const Archive archive = Archive::Open(folder / "pack", 6);

  for (const char* name : {"ui/PANEL.png", "panel.png", "Panel"}) {
    const auto entries = archive.Search(name);
    ASSERT_EQ(entries.size(), 2u) << name;
    EXPECT_EQ(entries[0]->name, "assets/ui/panel.png");
    EXPECT_EQ(archive.Read(*entries[0]), kRepeating);
    EXPECT_EQ(archive.Read(*entries[1]), test::Noise(40, 1));
  }
  // Find wants the path, whereas Search also accepts a bare file name.
  EXPECT_TRUE(archive.Find("panel").empty());
  EXPECT_THROW(Archive::Open(folder / "pack", 5), Error);
}

TEST(Archive, RefusesToReadAnArchiveLargerThanAnyTheGameShips) {
  const test::TemporaryFolder folder;
  std::string forged = Sample();
  const std::uint64_t claimed = std::uint64_t{3} << 30;
  // The eight bytes at offset 8 hold the archive's length. The file is then grown to match, so the
  // size limit is what refuses it and not a mismatch.
  forged.replace(8, sizeof(claimed), reinterpret_cast<const char*>(&claimed), sizeof(claimed));
  ReplaceFile(folder / "pack", forged);
  // Sparse, the rest costs the disk nothing.
  std::filesystem::resize_file(folder / "pack", claimed);
  EXPECT_THAT([&] { Archive::Open(folder / "pack"); }, testing::ThrowsMessage<Error>(testing::HasSubstr("more than")));
}

TEST(Archive, RecompressesBothWays) {
  const std::string plain = Archive(Sample()).Recompress(Compression::None);
  EXPECT_GT(plain.size(), Sample().size() + 2000);
  // Equality holds only if writing the same entries always gives the same bytes.
  EXPECT_EQ(Archive(plain).Recompress(Compression::Lz4), Sample());
}

TEST(Archive, RefusesEveryTruncationAndBitFlip) {
  const std::string sound = Sample();
  for (std::size_t size = 0; size < sound.size(); ++size) EXPECT_THROW(Archive(sound.substr(0, size)), Error) << size;
  for (std::size_t bit = 0; bit < sound.size() * 8; ++bit) {
    std::string flipped = sound;
    flipped[bit / 8] ^= static_cast<char>(1 << bit % 8);
    EXPECT_THROW(Archive{flipped}, Error) << bit;
  }
}

TEST(Archive, AForgeryWithATrueDigestCannotClaimMoreThanItHolds) {
  const std::string sound = Sample();
  std::mt19937 random(1);
  int refused = 0;
  for (int round = 0; round < 3000; ++round) {
    const std::string body = test::Damage(sound.substr(0, sound.size() - sizeof(Md5::Digest)), random);
    try {
      const Archive archive(body + std::string(AsBytes(Md5::Of(body))));
      for (const auto& entry : archive.entries()) {
        // LZ4 expands one byte to at most 255, so a larger claim cannot be true and must be
        // refused before memory is set aside for it.
        ASSERT_LE(entry.size, sound.size() * 255);
        EXPECT_EQ(archive.Read(entry).size(), entry.size);
      }
    } catch (const Error&) {
      ++refused;
    }
  }
  // Guards the test itself: if the damage seldom mattered, the loop would prove little.
  EXPECT_GT(refused, 1000);
}

struct Link : Asset {
  static void Describe(Type<Link>& type) { type.Field("next", &Link::next); }

  std::shared_ptr<Link> next;
};

Archive ArchiveOfLink(std::string_view name, const std::string& next) {
  Node node(Node::Kind::Map);
  node.Set("type", Node("Link"));
  if (!next.empty()) node.Set("next", Node(next));
  ArchiveWriter writer;
  writer.Add(name, "Link", node.Encode());
  // Not a valid node, yet the archive opens; the error comes when this asset is loaded.
  writer.Add("broken", "Link", "\xff");
  writer.Add("notes.txt", Archive::kBytesType, "plain");
  return Archive(writer.Finish());
}

TEST(MountedArchive, ResolvesReferencesAcrossArchivesUntilUnloaded) {
  test::TestEngine engine;
  engine.types().Add<Link>("Link");
  MountedArchive first(ArchiveOfLink("chain/first", "chain/second"));
  MountedArchive second(ArchiveOfLink("chain/second", ""));

  auto link = std::dynamic_pointer_cast<Link>(first.LoadAll("First").at(0));
  // The reference is resolved on loading, not on mounting, and both ways lead to the same object.
  EXPECT_EQ(link->next, second.LoadAll("second").at(0));
  EXPECT_THROW(first.LoadAll("broken"), Error);
  EXPECT_EQ(first.LoadBytes("notes"), "plain");
  EXPECT_EQ(first.LoadBytes("first"), std::nullopt);

  second.Unload();
  second.Unload();
  // Unloading, even twice, leaves assets alone that are still held. Once the last holder lets go,
  // the library can no longer find the name.
  EXPECT_EQ(link->next->name(), "chain/second");
  link.reset();
  EXPECT_FALSE(Get<AssetLibrary>().Load("chain/second"));
}

}  // namespace
}  // namespace engine
