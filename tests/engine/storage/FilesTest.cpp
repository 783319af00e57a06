/*
 * Checks that files are replaced whole or not at all, that reads stay within the file and the
 * caller's limit, and that MD5 gives the known digests. Each file test works in a temporary folder
 * of its own, and comparing that whole folder also reveals leftovers.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include "engine/core/Error.h"
#include "engine/storage/Md5.h"
#include "tests/support/files/Faults.h"
#include "tests/support/files/TemporaryFolder.h"

namespace engine {
namespace {

TEST(Files, AFailedOrAbandonedReplacementLeavesOnlyTheOldFile) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "a/b", "old");
  // The temporary is destroyed at the end of this statement without being committed, which drops
  // what was written.
  ReplacementFile(folder / "a/b").Write("abandoned");
  {
    // Room for 4 bytes, while the new content needs 8, so the write breaks off partway.
    const test::FullDisk full(4);
    EXPECT_THROW(ReplaceFile(folder / "a/b", "too long"), Error);
  }
  EXPECT_EQ(test::ReadFiles(folder.path()), (test::Files{{"a/b", "old"}}));
}

TEST(Files, RefusesFoldersAndRangesBeyondTheEnd) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "file", "0123");
  const InputFile file(folder / "file");
  EXPECT_EQ(file.Read(1, 3), "123");
  EXPECT_THROW(file.Read(1, 4), Error);
  // 2 plus UINT64_MAX wraps round to 1, so a check that merely adds offset and size would let this
  // pass.
  EXPECT_THROW(file.Read(2, UINT64_MAX), Error);
  EXPECT_THROW(test::ReadFile(folder.path()), Error);
}

TEST(Files, AWholeReadRefusesAFileBeyondItsLimitBeforeReadingIt) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "id", "0123");
  EXPECT_EQ(ReadFile(folder / "id", 4), "0123");
  EXPECT_THROW(ReadFile(folder / "id", 3), Error);
  // Sparse, it takes no room on the disk, and would take 3 GiB of memory if it were read.
  std::filesystem::resize_file(folder / "id", std::uint64_t{3} << 30);
  EXPECT_THROW(ReadFile(folder / "id", 1 << 20), Error);
  EXPECT_FALSE(FileHolds(folder / "id", "0123"));
}

TEST(Files, HoldsOnlyTheExactBytes) {
  const test::TemporaryFolder folder;
  ReplaceFile(folder / "file", "bytes");
  for (const char* other : {"byte", "bytes!", "BYTES", ""}) EXPECT_FALSE(FileHolds(folder / "file", other)) << other;
  EXPECT_TRUE(FileHolds(folder / "file", "bytes"));
  EXPECT_FALSE(FileHolds(folder / "missing", ""));
  EXPECT_FALSE(FileHolds(folder.path(), ""));
}

TEST(Md5, MatchesThePublishedDigestsAcrossPieces) {
  const auto hex = [](const Md5::Digest& digest) { return fmt::format("{:02x}", fmt::join(digest, "")); };
  Md5 md5;
  md5.Add("message ");
  md5.Add("digest");
  EXPECT_EQ(hex(md5.Finish()), "f96b697d7cb7938d525a2f31aaf161d0");
  // Finish starts the object over, so this is the digest of no input at all.
  EXPECT_EQ(hex(md5.Finish()), "d41d8cd98f00b204e9800998ecf8427e");
}

}  // namespace
}  // namespace engine
