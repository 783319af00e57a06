#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/storage/Md5.h"

namespace Nerq {

enum class AssetType : std::uint8_t {
  Uncompressed,         ///< Used as it was delivered.
  UncompressedRuntime,  ///< A loose file made on this device; it is used even if a pack is still recorded.
  Compressed,           ///< An archive that `Recompress` unpacks.
  LZ4,                  ///< An archive that `Recompress` turns into LZ4.
  Stream,               ///< A file that `Recompress` only copies out of its pack.
};

struct AssetInfo {
  std::uint32_t version = 0;
  std::uint32_t size = 0;
  /// The file's name on the server or in its pack, where that is not the last segment of the asset's name.
  std::string fileName;
  std::optional<engine::Md5::Digest> md5;

  bool operator==(const AssetInfo&) const = default;
};

/// Where an asset lies inside a pack. The empty pack stands for a loose file.
struct AssetPack {
  bool isVail() const { return !filePath.empty(); }

  /// The key of the pack's locator.
  std::string name;
  std::string filePath;
  std::uint64_t fileOffset = 0;

  bool operator==(const AssetPack&) const = default;
};

struct AssetData {
  /// The bytes live in a pack, and not in a loose file of the store.
  bool isReadOnly() const { return type != AssetType::UncompressedRuntime && pack.isVail(); }

  AssetType type = AssetType::Uncompressed;
  AssetInfo info;
  AssetPack pack;
  /// Full asset names; an empty one is a dependency whose name is not known.
  std::vector<std::string> dependencies;

  bool operator==(const AssetData&) const = default;
};

/// An entry of the store or of a catalogue.
struct Asset {
  /// Where the entry's type byte lies in its index file; -1 if it came from none.
  std::int64_t offset = -1;
  AssetData data;
};

/// Entries by full name. A catalogue's order is the byte order of its ".pack" file.
using AssetTable = engine::OrderedMap<std::string, Asset>;

/// How far a long operation of the store has come.
struct DownloadProgress {
  /// The item in hand, with its own progress and bytes.
  std::string name;
  float progress = 0;
  std::uint32_t bytesDownload = 0;
  /// The whole operation: bytes done and in all, items done and in all.
  std::uint64_t totalBytesDownload = 0;
  std::uint64_t totalBytes = 0;
  int index = 0;
  int count = 0;
};

/// Called on the main thread, at most once a frame. It may be empty.
using DownloadHandler = std::function<void(const DownloadProgress&)>;

/// How an update of the store ended.
enum class UpdateOutcome {
  Complete,   ///< The store has all that its sources list.
  Unchecked,  ///< Nothing failed, but a source gave no catalogue and was passed over.
  Failed,     ///< An entry could not be obtained.
};

/// How long the store keeps trying before it gives a request up.
struct RetryPolicy {
  int attempts = 3;
  float pauseSeconds = 0.5f;
  /// A request is given up when nothing arrives for this long, or less than `minBytesPerSecond` a second.
  float stallSeconds = 8;
  float minBytesPerSecond = 1024;
};

}  // namespace Nerq
