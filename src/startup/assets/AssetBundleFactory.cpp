/*
 * Opens archives on a worker thread and mounts the result on the thread that asks for it. Both
 * ways of loading share one request class. The asynchronous call hands the request out to be
 * polled, while the synchronous one asks a temporary request for its result at once and so blocks
 * until the worker has ended.
 */
#include "startup/assets/AssetBundleFactory.h"

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"

namespace Nerq {
namespace {

// Reading and checking happen on a worker; mounting belongs to the main thread.
class AssetBundleAsyncRequest final : public IAssetBundleAsyncRequest {
 public:
  AssetBundleAsyncRequest(std::string path, std::uint64_t offset, std::uint64_t limit)
      : path_(std::move(path)),
        work_([this, offset, limit] { archive_ = engine::Archive::Open(path_, offset, limit); }) {}

  bool isDone() const override { return work_.isDone(); }
  float progress() const override { return isDone() ? 1 : 0; }

  AssetBundle assetBundle() override {
    try {
      work_.Join();
      // Moves the archive out of the request, which is why the result can be asked for just once.
      return std::make_shared<engine::MountedArchive>(std::move(*archive_));
    } catch (const engine::Error& error) {
      engine::LogError("Cannot load the archive {}: {}", path_, error.what());
      return nullptr;
    }
  }

 private:
  std::string path_;
  std::optional<engine::Archive> archive_;
  // Declared last because its worker uses the two members above, which must exist before it
  // starts.
  engine::WorkerTask work_;
};

}  // namespace

std::unique_ptr<IAssetBundleAsyncRequest> AssetBundleFactory::LoadFromFileAsync(const std::string& path,
                                                                                std::uint64_t offset,
                                                                                std::uint64_t limit) {
  return std::make_unique<AssetBundleAsyncRequest>(path, offset, limit);
}

AssetBundle AssetBundleFactory::LoadFromFile(const std::string& path, std::uint64_t offset, std::uint64_t limit) {
  return AssetBundleAsyncRequest(path, offset, limit).assetBundle();
}

}  // namespace Nerq
