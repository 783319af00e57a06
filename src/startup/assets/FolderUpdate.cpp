/*
 * Brings one folder up to date by first dropping the records of entries about to be replaced, then
 * obtaining the entries either from a supplied pack or over HTTP. Both ways may begin with a
 * DownloadFileHandler that records entries while the bytes arrive. CountStream then sets
 * assetIndex_ to the first entry still lacking, and the slower path, file by file or by lookup in
 * the pack, goes on from there. Totals and the outcome collect in the shared UpdateRun, which also
 * feeds the progress handler.
 */
#include "startup/assets/FolderUpdate.h"

#include <atomic>
#include <cmath>

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/net/Url.h"
#include "startup/assets/AssetNames.h"
#include "startup/assets/DownloadFileHandler.h"

namespace Nerq {
namespace {

// The product is taken in double, since a float cannot hold large byte counts exactly; a size of
// 1000 at progress 0.5 gives 500.
std::uint64_t ShareOf(std::uint64_t size, float progress) {
  return static_cast<std::uint64_t>(std::nearbyint(static_cast<double>(size) * engine::Clamp01(progress)));
}

// A server that ignores the range sends the leading bytes too.
class PackReceiver final : public engine::HttpReceiver {
 public:
  PackReceiver(DownloadFileHandler& splitter, std::uint64_t startBytes)
      : splitter_(splitter), startBytes_(startBytes) {}

  // A partial response begins at the first wanted entry, so nothing is skipped. A full one begins
  // at byte 0 and has startBytes_ to pass over.
  void OnResponse(bool isPartial) override { splitter_.Init(isPartial ? 0 : startBytes_); }
  bool OnData(std::string_view bytes) override { return splitter_.ReceiveData(bytes); }

 private:
  DownloadFileHandler& splitter_;
  std::uint64_t startBytes_;
};

}  // namespace

void UpdateRun::Report(std::string name, float progress, std::uint64_t bytes, std::uint64_t extraBytes,
                       std::size_t extraAssets) const {
  if (!handler) return;
  handler({.name = std::move(name),
           .progress = progress,
           .bytesDownload = static_cast<std::uint32_t>(std::min<std::uint64_t>(bytes, UINT32_MAX)),
           .totalBytesDownload = totalBytesDownload + extraBytes,
           .totalBytes = size,
           .index = totalAssetIndex + static_cast<int>(extraAssets),
           .count = numAssets});
}

engine::Task FolderUpdate::Run() {
  ForgetOutdatedEntries();
  if (plan_.source.assetPack) {
    co_await TakeFromPack(*plan_.source.assetPack);
  } else {
    // The stream is optional and may stop early. DownloadFiles fetches whatever it left, or
    // everything if there was no stream.
    if (plan_.startBytes) co_await DownloadPack();
    co_await DownloadFiles();
  }
}

// Their files are about to be replaced, and a kill must not leave an old record over new bytes.
void FolderUpdate::ForgetOutdatedEntries() {
  std::set<std::string> outdated;
  for (const auto& [name, asset] : plan_.assets) {
    if (run_.store.Get(name)) outdated.insert(name);
  }
  // An index of another version goes through Remove even when no entry is outdated, because
  // IndexFile::Append works on files of the current version.
  if (!outdated.empty() || run_.store.GetVersion(plan_.source.folder) != IndexFile::VERSION) writer_.Remove(outdated);
}

engine::Task FolderUpdate::DownloadPack() {
  // The request holds a pointer to the receiver, which refers to the splitter. Declared in this
  // order, the request is destroyed first.
  DownloadFileHandler splitter(plan_.assets, writer_);
  PackReceiver receiver(splitter, *plan_.startBytes);
  const engine::HttpRequest request({.url = plan_.source.url + FILE_SUFFIX_ASSET_PACKAGE,
                                     .rangeStart = plan_.startBytes,
                                     .receiver = &receiver,
                                     .bufferBytes = run_.minSize,
                                     .stallSeconds = run_.store.retryPolicy.stallSeconds,
                                     .minBytesPerSecond = run_.store.retryPolicy.minBytesPerSecond});
  do {
    ReportStream(splitter);
    co_await engine::NextFrame();
  } while (!request.isDone());
  // The request's error is not consulted: entries completed before a failure count, and the others
  // stay for DownloadFiles.
  CountStream(splitter);
}

engine::Task FolderUpdate::DownloadFiles() {
  for (const auto& [name, asset] : std::span(plan_.assets).subspan(assetIndex_)) {
    bool isObtained = false;
    co_await DownloadFile(name, asset.data, isObtained);
    run_.isComplete &= isObtained;
    // A forced run ends here. Otherwise the run is marked incomplete but moves on, and the totals
    // advance past the failed entry as well.
    if (!isObtained && run_.isForce) co_return;
    run_.totalBytesDownload += asset.data.info.size;
    ++run_.totalAssetIndex;
  }
}

// The name and data are copies that live in the coroutine's frame, and data is changed before it
// is recorded. The result goes out through isObtained, which stays false on each path that does
// not reach Write.
engine::Task FolderUpdate::DownloadFile(std::string name, AssetData data, bool& isObtained) {
  const RetryPolicy& policy = run_.store.retryPolicy;
  const engine::HttpOptions source{.url = BaseUrl() + engine::EncodeUrlPath(GetFilePath(name, data.info.fileName)),
                                   .stallSeconds = policy.stallSeconds,
                                   .minBytesPerSecond = policy.minBytesPerSecond};
  // A request error is repeated just in a forced run, while a digest mismatch is tried again in
  // both kinds. With 3 attempts there are at most 2 pauses. A failed Write is not repeated.
  for (int attempt = 0; attempt < policy.attempts; ++attempt) {
    if (attempt > 0) co_await engine::RealSeconds(policy.pauseSeconds);
    const AssetDownload download(source, std::nullopt, run_.store.GetLoosePath(name), data.info);
    const engine::HttpRequest& request = download.request();
    do {
      const std::uint64_t bytes = request.receivedBytes();
      run_.Report(name, request.progress(), bytes, bytes, 0);
      co_await engine::NextFrame();
    } while (!request.isDone());

    if (!request.error().empty()) {
      engine::LogError("{} : {}", source.url, request.error());
      if (!run_.isForce) co_return;
    } else if (!download.md5()) {
      engine::LogError("{}{} MD5 Fail.", BaseUrl(), name);
    } else {
      // The address was built with fileName, but the file was stored under the plain name. The
      // record has to drop fileName to match the file on disk.
      data.info.fileName.clear();
      Attest(data.info, *download.md5());
      isObtained = writer_.Write(name, data);
      co_return;
    }
  }
}

// Entry names hold their folder already, so it comes off the catalogue's own.
std::string FolderUpdate::BaseUrl() const {
  // For a source of "cdn/ui/ui" and the folder "ui", this gives "cdn/ui/", and removing the tail
  // "ui/" leaves "cdn/". Without any slash, rfind gives npos, the sum wraps to 0 and the base is
  // empty.
  std::string base = plan_.source.url.substr(0, plan_.source.url.rfind('/') + 1);
  const std::string tail = engine::EncodeUrlPath(plan_.source.folder) + '/';
  if (!plan_.source.folder.empty() && base.ends_with(tail)) base.resize(base.size() - tail.size());
  return base;
}

engine::Task FolderUpdate::TakeFromPack(IAssetPack& pack) {
  const IAssetPackHeader* header = pack.header();
  // The size, name and path are read after this wait. A pack without a header counts as size 0 and
  // goes by the folder's name.
  if (header) co_await *header;
  const std::uint64_t packSize = header ? header->fileSize() : 0;
  const std::string packName = header ? header->name() : plan_.source.folder;

  if (plan_.startBytes && header && !header->filePath().empty()) {
    const AssetPack start{packName, header->filePath(), *plan_.startBytes};
    co_await RecordGrowingPack(pack, start, packSize);
  }
  while (!pack.isDone()) {
    const float progress = pack.downloadProgress();
    run_.Report(packName, progress, ShareOf(packSize, progress), ShareOf(packSize, progress), 0);
    co_await engine::NextFrame();
  }
  run_.totalBytesDownload += packSize;

  const int attempts = run_.isForce ? run_.store.retryPolicy.attempts : 1;
  // Each round resumes at assetIndex_, so entries already passed are not handled again. The second
  // condition also keeps RecordPack from being called with no entries, which it relies on.
  for (int attempt = 0; attempt < attempts && assetIndex_ < plan_.assets.size(); ++attempt) {
    if (attempt > 0) co_await engine::RealSeconds(run_.store.retryPolicy.pauseSeconds);
    co_await RecordPack(pack, packName, packSize);
  }
  run_.isComplete &= assetIndex_ == plan_.assets.size();
}

engine::Task FolderUpdate::RecordGrowingPack(IAssetPack& pack, AssetPack start, std::uint64_t packSize) {
  DownloadFileHandler splitter(plan_.assets, writer_);
  splitter.Init(0, std::move(start));
  std::uint64_t fed = 0;
  for (bool isDelivered = false; splitter.isDownloading() && !isDelivered;) {
    // Sampled before the progress is read, so that once delivery is seen there is still one pass
    // to feed the last bytes.
    isDelivered = pack.isDone();
    // Progress that falls back must not make the unsigned difference wrap: with 250 fed and a
    // share of 240, the length is 0.
    const std::uint64_t available = std::max(fed, ShareOf(packSize, pack.downloadProgress()));
    const engine::WorkerTask work([&splitter, length = available - fed] { splitter.ReceiveData(length); });
    fed = available;
    // Waiting here keeps a single worker feeding the splitter at a time, and means that
    // isDownloading, which takes no lock, is read between workers.
    do {
      ReportStream(splitter);
      co_await engine::NextFrame();
    } while (!work.isDone());
  }
  CountStream(splitter);
}

engine::Task FolderUpdate::RecordPack(IAssetPack& pack, std::string packName, std::uint64_t packSize) {
  const auto assets = std::span(plan_.assets).subspan(assetIndex_);
  std::vector<std::optional<FileLocation>> locations;
  for (const auto& [name, asset] : assets) {
    locations.push_back(pack.GetFileInfo(GetFilePath(name, asset.data.info.fileName)));
  }

  // Shared with the worker, which advances it while this coroutine reads it for the reports. The
  // lambda refers to locals here, so the coroutine must not leave before the work is done.
  std::atomic<std::size_t> written = 0;
  const engine::WorkerTask work([&] {
    for (; written < assets.size(); ++written) {
      auto [name, asset] = assets[written];
      const auto& location = locations[written];
      // Stopping leaves the counter at the entry that was not found, so the next round begins with
      // it.
      if (!location) return engine::LogError("Asset pack {} can not been found!", name);
      asset.data.pack = {packName, location->filePath, location->fileOffset};
      writer_.Write(name, asset.data);
    }
  });
  do {
    const std::size_t index = written;
    // After the last entry the index equals the size, so it is held at the final one. This needs
    // at least one entry.
    run_.Report(assets[std::min(index, assets.size() - 1)].first, 1, packSize, 0, index);
    co_await engine::NextFrame();
  } while (!work.isDone());

  assetIndex_ += written;
  run_.totalAssetIndex += static_cast<int>(written);
  work.Join();
}

void FolderUpdate::ReportStream(const DownloadFileHandler& splitter) const {
  const auto [assetCount, completedBytes, bytes] = splitter.status();
  const auto& [name, asset] = plan_.assets[std::min(assetCount, plan_.assets.size() - 1)];
  // An entry without any bytes yet reports 0, which also avoids dividing 0 by 0 for an empty one;
  // 50 of 200 bytes give 0.25.
  const float progress = bytes == 0 ? 0 : static_cast<float>(bytes) / static_cast<float>(asset.data.info.size);
  run_.Report(name, progress, bytes, completedBytes + bytes, assetCount);
}

void FolderUpdate::CountStream(const DownloadFileHandler& splitter) {
  const DownloadFileHandler::Status status = splitter.status();
  // Assigned, not added, because a stream begins at the plan's first entry. The bytes of an
  // unfinished entry are left out, as it will be obtained again from its start.
  assetIndex_ = status.assetCount;
  run_.totalAssetIndex += static_cast<int>(status.assetCount);
  run_.totalBytesDownload += status.fileBytesDownloaded;
}

}  // namespace Nerq
