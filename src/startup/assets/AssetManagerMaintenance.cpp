#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetManager.h"
#include "startup/assets/AssetNames.h"

namespace Nerq {
namespace {

bool HasDigest(const std::string& path, const AssetInfo& info) {
  try {
    // A file larger than its entry says is not the one it describes.
    return engine::Md5::Of(engine::ReadFile(path, info.size)) == info.md5;
  } catch (const engine::Error&) {
    return false;
  }
}

}  // namespace

// A slice of a pack belongs to the pack, which the store cannot mend, so only the store's own files are checked.
void AssetManager::Verify(const VerifyHandler& handler) {
  std::vector<std::string> failed;
  for (int index = 0; const auto& [name, asset] : assets_) {
    if (handler) handler(name, index++, static_cast<int>(assets_.size()));
    const AssetData& data = asset.data;
    if (!data.isReadOnly() && !HasDigest(GetLoosePath(name, data.info.fileName), data.info)) failed.push_back(name);
  }
  Remove(failed);
}

engine::Task AssetManager::Recompress(DownloadHandler handler) {
  DownloadProgress progress;
  std::vector<std::string> names;
  for (const auto& [name, asset] : assets_) {
    progress.totalBytes += asset.data.info.size;
    if (asset.data.type == AssetType::UncompressedRuntime) {
      progress.totalBytesDownload += asset.data.info.size;
    } else if (asset.data.type != AssetType::Uncompressed) {
      names.push_back(name);
    }
  }

  progress.count = static_cast<int>(names.size());
  for (const std::string& name : names) {
    progress.name = name;
    try {
      if (Get(name)) co_await RecompressEntry(progress, handler);
    } catch (const engine::Error& error) {
      engine::LogError("{}", error.what());
    }
    ++progress.index;
  }
}

engine::Task AssetManager::RecompressEntry(DownloadProgress& progress, const DownloadHandler& handler) {
  const AssetData data = Get(progress.name)->data;
  const std::string output = GetLoosePath(progress.name, data.info.fileName);
  const bool isStream = data.type == AssetType::Stream;

  FileLocation source{output};
  if (data.pack.isVail() && (data.pack.fileOffset != 0 || isStream)) {
    const auto copy = AssetUtility::CopyPack(data.pack, output, data.info);
    while (copy && copy->keepWaiting()) co_await engine::NextFrame();
    if (!copy || !copy->isSuccessful()) co_return;
  } else if (data.pack.isVail()) {
    source.filePath = data.pack.filePath;
    if (!AssetUtility::UpdatePack(data.pack.name, source)) co_return;
  }

  // Its file is another now, which a later verification must find sound.
  AssetInfo made = data.info;
  if (!isStream) {
    const auto compression = data.type == AssetType::LZ4 ? engine::Compression::Lz4 : engine::Compression::None;
    const engine::WorkerTask work([&] {
      const std::string bytes =
          engine::Archive::Open(source.filePath, source.fileOffset, data.info.size).Recompress(compression);
      engine::ReplaceFile(output, bytes);
      made.size = static_cast<std::uint32_t>(bytes.size());
      made.md5 = engine::Md5::Of(bytes);
    });
    do {
      if (handler) handler(progress);
      co_await engine::NextFrame();
    } while (!work.isDone());
    progress.totalBytesDownload += data.info.size;
    work.Join();
  }
  Writer(GetFolderName(progress.name), *this).MarkUnpacked(progress.name, made);
}

}  // namespace Nerq
