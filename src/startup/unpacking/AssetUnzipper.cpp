/*
 * Runs the unpacking across frames and hands the resulting store to the content catalog as its
 * source of files. Execute works without an archive too, and then installs what is already on the
 * device. Verify opens a store of its own and reads every folder's index, whereas Remap reads them
 * as they are needed.
 */
#include "startup/unpacking/AssetUnzipper.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/ecs/ContentCatalog.h"
#include "startup/assets/AssetNames.h"
#include "startup/unpacking/AssetIterator.h"

namespace Kestrova {
namespace {

std::optional<std::filesystem::path> Remap(const std::shared_ptr<UnpackedStore>& store, const std::string& path) {
  const std::string name = engine::ToLower(path);
  const std::string folder = Nerq::GetFolderName(name);
  // LoadFolder answers true only on the first request, so the log has one line per folder.
  if (store->LoadFolder(folder)) engine::LogInfo("Asset manager load from {0}/{0}", folder);

  if (const auto location = store->GetAssetPath(name)) return location->filePath;
  engine::LogError("GetFileInfo {} failed", path);
  return std::nullopt;
}

// Files stand in for bytes, whose total is not known beforehand.
Nerq::DownloadProgress ProgressOf(const AssetIterator& copier) {
  return {.name = copier.assetName(),
          .progress = 1,
          .totalBytesDownload = static_cast<std::uint64_t>(copier.index()),
          .totalBytes = static_cast<std::uint64_t>(copier.count()),
          .index = copier.index(),
          .count = copier.count()};
}

}  // namespace

bool AssetUnzipper::Verify() {
  UnpackedStore store(filename_);
  store.LoadFolders();
  const std::size_t count = store.assets().size();
  store.Verify({});
  // Verify passes only if checking the files has left the number of assets unchanged.
  return store.assets().size() == count && store.Get(engine::ecs::ContentCatalog::kCatalogPath);
}

engine::Task AssetUnzipper::Execute(Nerq::AssetBundle assetBundle, Nerq::DownloadHandler handler) {
  const auto store = std::make_shared<UnpackedStore>(filename_);
  if (assetBundle) {
    // The copier's scope ends before the install, so the archive is unloaded by then.
    AssetIterator copier(store, assetBundle, AssetIterator::Layout::Folders);
    while (copier.MoveNext()) {
      co_await engine::NextFrame();
      if (handler) handler(ProgressOf(copier));
    }
  }
  // The bound shared pointer keeps the store alive after this task has ended.
  engine::Get<engine::ecs::ContentCatalog>().Install(std::bind_front(Remap, store));
}

}  // namespace Kestrova
