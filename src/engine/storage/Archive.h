#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

enum class Compression : std::uint8_t { None, Lz4 };

/// A checked archive of named, typed byte blobs, held in memory. It never changes, so any thread may read it.
class Archive {
 public:
  /// Every name in an archive is lower case and starts with this.
  static constexpr std::string_view kRoot = "assets/";
  /// The type of a plain file, whose bytes mean nothing to the engine.
  static constexpr std::string_view kBytesType = "Bytes";
  /// Far above any archive that the game ships; an open archive is held in memory whole.
  static constexpr std::uint64_t kLargestSize = std::uint64_t{1} << 30;

  /// Entries that share a name are one asset and its sub-assets.
  struct Entry {
    /// The name below `kRoot`.
    std::string_view path() const { return std::string_view(name).substr(kRoot.size()); }

    std::string name;
    std::string type;
    std::uint32_t size = 0;
    Compression compression = Compression::None;
    std::size_t offset = 0;
    std::size_t storedSize = 0;
  };

  /// Reads the archive that starts at `offset`; other bytes may follow it. Throws if it is missing or malformed, or
  /// if its header claims more than `limit` bytes (or `kLargestSize`), before the rest is read.
  static Archive Open(const std::filesystem::path& path, std::uint64_t offset = 0, std::uint64_t limit = kLargestSize);

  /// Throws if the bytes are not exactly one sound archive.
  explicit Archive(std::string bytes);

  /// In the order they were added.
  const std::vector<Entry>& entries() const { return entries_; }

  /// The entries of the asset with this path below `kRoot`, in any case.
  std::vector<const Entry*> Find(std::string_view name) const;
  /// As `Find`, but a bare file name, with or without its extension, also does: the first such asset answers.
  std::vector<const Entry*> Search(std::string_view name) const;

  std::string Read(const Entry& entry) const;

  /// The bytes of an archive with the same entries, stored another way.
  std::string Recompress(Compression compression) const;

 private:
  std::string bytes_;
  std::vector<Entry> entries_;
  std::unordered_map<std::string, std::vector<std::size_t>> indicesByName_;
  /// The first entry with each file name, and with each file name less its extension.
  std::unordered_map<std::string, std::size_t> indexByFileName_;
};

/// Builds an archive. The same entries in the same order give the same bytes.
class ArchiveWriter {
 public:
  explicit ArchiveWriter(Compression compression = Compression::Lz4) : compression_(compression) {}

  /// `name` is the path below `Archive::kRoot`.
  void Add(std::string_view name, std::string_view type, std::string_view bytes);
  std::string Finish() const;

 private:
  Compression compression_;
  std::string body_;
};

}  // namespace engine
