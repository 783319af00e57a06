#pragma once

#include <mutex>
#include <span>

#include "startup/assets/AssetFile.h"
#include "startup/assets/AssetManager.h"

namespace Nerq {

/// Splits a stream of a folder's files, laid end to end, into entries of the store, and records each the moment its
/// last byte is in. One thread feeds it; any other may read `status`.
class DownloadFileHandler {
 public:
  struct Status {
    /// The entries completed, which is also the index of the one in hand, and their bytes.
    std::size_t assetCount = 0;
    std::uint64_t fileBytesDownloaded = 0;
    /// The bytes of the entry in hand.
    std::uint32_t bytesDownloaded = 0;
  };

  /// `assets` are the entries expected, in stream order; they and the writer must outlive the handler.
  DownloadFileHandler(std::span<const AssetTable::value_type> assets, AssetManager::Writer& writer)
      : assets_(assets), writer_(writer) {}

  /// Says how many leading bytes to pass over. With a `pack`, entries are recorded as its slices and no file is
  /// written.
  void Init(std::uint64_t startBytes, AssetPack pack = {});

  /// Both answer false once every entry is complete or something has failed, which is logged.
  bool ReceiveData(std::string_view data) { return Receive(data.data(), data.size()); }
  /// That many more bytes have arrived in the pack's own file.
  bool ReceiveData(std::uint64_t dataLength) { return Receive(nullptr, dataLength); }

  bool isDownloading() const { return isDownloading_; }
  Status status() const;

 private:
  bool Receive(const char* data, std::uint64_t length);
  bool Split(const char* data, std::uint64_t length);
  bool Record(const std::string& name, AssetData data);

  std::span<const AssetTable::value_type> assets_;
  AssetManager::Writer& writer_;
  std::uint64_t bytesToSkip_ = 0;
  AssetPack pack_;
  std::optional<AssetFile> file_;
  bool isDownloading_ = true;
  mutable std::mutex statusMutex_;
  Status status_;
};

}  // namespace Nerq
