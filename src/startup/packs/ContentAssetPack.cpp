#include "startup/packs/ContentAssetPack.h"

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "startup/assets/AssetNames.h"
#include "startup/configuration/GameConstantManager.h"

namespace Kestrova {
namespace {

/// How much of the progress stands for fetching the archive.
constexpr float kRequestShare = 0.1f;
constexpr std::uint64_t kMaxArchiveBytes = 1 << 30;

}  // namespace

ContentAssetPack::ContentAssetPack(std::string path)
    : path_(std::move(path)), store_(std::make_shared<UnpackedStore>(path_)) {}

bool ContentAssetPack::isDone() {
  try {
    if (!isDone_ && Advance()) return false;
  } catch (const engine::Error& error) {
    engine::LogError("{} : {}", path_, error.what());
  }
  request_.reset();
  iterator_.reset();
  return isDone_ = true;
}

float ContentAssetPack::downloadProgress() {
  if (isDone_) return 1;
  if (!iterator_) return request_ ? request_->progress() * kRequestShare : 0;
  return std::lerp(kRequestShare, 1.0f, float(iterator_->index()) / float(std::max(iterator_->count(), 1)));
}

std::optional<Nerq::FileLocation> ContentAssetPack::GetFileInfo(std::string_view name) {
  return store_->GetAssetPath(Nerq::GetFileName(name));
}

bool ContentAssetPack::Advance() {
  if (iterator_) return iterator_->MoveNext();
  if (!request_) {
    if (!AreCorePacksReady()) return true;
    request_.emplace(engine::HttpOptions{.url = GetStreamingAssetsURL(path_), .maxBodyBytes = kMaxArchiveBytes});
  }
  if (!request_->isDone()) return true;
  if (!request_->error().empty()) throw engine::Error("{}", request_->error());

  const auto archive = std::make_shared<engine::MountedArchive>(engine::Archive(std::string(request_->body())));
  iterator_.emplace(store_, archive, AssetIterator::Layout::Flat);
  request_.reset();
  return true;
}

bool ContentAssetPack::AreCorePacksReady() {
  auto& delivery = engine::Get<engine::PackDelivery>();
  const auto isOnDevice = [&](const std::string& name) { return delivery.FolderOf(name).has_value(); };
  if (std::ranges::all_of(delivery.corePackNames, isOnDevice)) return true;
  if (!coreDownload_) coreDownload_ = delivery.DownloadCorePacks();
  return coreDownload_->isDone;
}

}  // namespace Kestrova
