#pragma once

#include "startup/assets/AssetManager.h"

namespace Nerq {

class DownloadFileHandler;

/// What one folder of the store lacks, and where it comes from.
struct FolderPlan {
  AssetPath source;
  /// The entries to obtain, in catalogue order.
  std::vector<AssetTable::value_type> assets;
  /// Where they begin in the source's ".pack" file; set only when they are its whole tail.
  std::optional<std::uint64_t> startBytes;
};

/// What the folders of one update share.
struct UpdateRun {
  /// Tells the handler about the item in hand, on top of the totals so far.
  void Report(std::string name, float progress, std::uint64_t bytes, std::uint64_t extraBytes,
              std::size_t extraAssets) const;

  AssetManager& store;
  DownloadHandler handler;
  /// Failed requests are repeated, and the run ends at the first entry that stays out of reach.
  bool isForce = false;
  std::uint64_t size = 0;
  int numAssets = 0;
  /// The smallest entry to obtain, which sizes the receive buffer.
  std::uint32_t minSize = UINT32_MAX;
  std::uint64_t totalBytesDownload = 0;
  int totalAssetIndex = 0;
  bool isComplete = true;
};

/// Obtains the entries of one plan: as a stream where that is possible, and what is left one by one.
class FolderUpdate {
 public:
  FolderUpdate(UpdateRun& run, const FolderPlan& plan)
      : run_(run), plan_(plan), writer_(plan.source.folder, run.store) {}

  /// Throws if the folder's index file cannot be written.
  engine::Task Run();

 private:
  void ForgetOutdatedEntries();

  engine::Task DownloadPack();
  engine::Task DownloadFiles();
  engine::Task DownloadFile(std::string name, AssetData data, bool& isObtained);
  std::string BaseUrl() const;

  engine::Task TakeFromPack(IAssetPack& pack);
  engine::Task RecordGrowingPack(IAssetPack& pack, AssetPack start, std::uint64_t packSize);
  engine::Task RecordPack(IAssetPack& pack, std::string packName, std::uint64_t packSize);

  void ReportStream(const DownloadFileHandler& splitter) const;
  void CountStream(const DownloadFileHandler& splitter);

  UpdateRun& run_;
  const FolderPlan& plan_;
  AssetManager::Writer writer_;
  /// The next entry to obtain.
  std::size_t assetIndex_ = 0;
};

}  // namespace Nerq
