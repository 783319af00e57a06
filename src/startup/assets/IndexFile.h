#pragma once

#include <string>
#include <string_view>

#include "startup/assets/AssetData.h"

namespace engine {
class ByteReader;
}

namespace Nerq {

/// The bytes of one folder's index file, which is also the form of a catalogue: a version, a count, the entries
/// under their bare names and, from version 8, the digest of the count and the entries.
class IndexFile {
 public:
  /// That of every file we write, and the newest we read.
  static constexpr std::uint32_t VERSION = 9;
  /// The largest file we read: room for far more entries than any store holds.
  static constexpr std::uint64_t kLargestSize = 64 << 20;

  /// A sound file of the current version with no entries.
  IndexFile();
  explicit IndexFile(std::string bytes) : bytes_(std::move(bytes)) {}

  const std::string& bytes() const { return bytes_; }

  /// Adds the entries under their bare names; after a failure, those that came before it.
  /// Logs why it fails, unless the bytes are not an index file at all.
  bool Read(AssetTable& entries) const;
  /// 0 for a file that cannot be read.
  std::uint32_t version() const;

  /// Adds entries to a file of the current version, setting their offsets. Throws for an entry without a digest.
  void Append(AssetTable& entries);

 private:
  /// Gives the version, and reads nothing more if that is too new. Throws for a damaged file.
  std::uint32_t Parse(AssetTable& entries) const;
  /// The length without the trailer.
  std::size_t length() const;
  bool Verify() const;
  /// Cuts the file at `length` and gives it a fresh trailer.
  void Update(std::size_t length);

  std::string bytes_;
};

/// Reads the part of an entry that ".info" files share with index files.
AssetInfo ReadAssetInfo(engine::ByteReader& reader, std::uint32_t version);

/// Whether an entry from outside may join the folder whose index file is named `indexName`; logs when it may not.
bool AdmitEntry(std::string_view name, const AssetData& data, std::string_view indexName);

}  // namespace Nerq
