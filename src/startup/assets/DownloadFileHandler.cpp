/*
 * Cuts one incoming run of bytes into consecutive entries and hands each finished entry to the
 * writer. The place in the run is kept in status_, which Split advances and Record reads. Without
 * a pack, the bytes go into file_ and the digest from its commit enters the record; with one, the
 * record gets a position inside the pack.
 */
#include "startup/assets/DownloadFileHandler.h"

#include "engine/core/Log.h"

namespace Nerq {

void DownloadFileHandler::Init(std::uint64_t startBytes, AssetPack pack) {
  bytesToSkip_ = startBytes;
  pack_ = std::move(pack);
}

DownloadFileHandler::Status DownloadFileHandler::status() const {
  const std::lock_guard lock(statusMutex_);
  return status_;
}

bool DownloadFileHandler::Receive(const char* data, std::uint64_t length) {
  try {
    isDownloading_ = isDownloading_ && Split(data, length);
  } catch (const engine::Error& error) {
    engine::LogError("{}", error.what());
    isDownloading_ = false;
  }
  return isDownloading_;
}

bool DownloadFileHandler::Split(const char* data, std::uint64_t length) {
  std::uint64_t position = Skip(bytesToSkip_, length);
  while (status_.assetCount < assets_.size()) {
    const auto& [name, asset] = assets_[status_.assetCount];
    const AssetInfo& info = asset.data.info;
    if (!file_ && !pack_.isVail()) file_.emplace(writer_.assetManager().GetLoosePath(name, info.fileName), info);

    // The smaller of what is left in the chunk and what the entry lacks: with 100 bytes left and
    // 200 of 250 received, 50 finish this entry and the next one takes the other 50.
    const auto count =
        static_cast<std::uint32_t>(std::min<std::uint64_t>(length - position, info.size - status_.bytesDownloaded));
    if (file_ && data) file_->Write({data + position, count});
    position += count;

    const bool isComplete = status_.bytesDownloaded + count == info.size;
    if (isComplete && !Record(name, asset.data)) return false;

    // The lock covers just the changes, since the feeding thread alone makes them and can read
    // status_ without it.
    const std::lock_guard lock(statusMutex_);
    if (!isComplete) {
      status_.bytesDownloaded += count;
      return true;
    }
    status_ = {status_.assetCount + 1, status_.fileBytesDownloaded + info.size};
  }
  return false;
}

bool DownloadFileHandler::Record(const std::string& name, AssetData data) {
  const std::string path = writer_.assetManager().GetLoosePath(name, data.info.fileName);
  if (file_) {
    const auto md5 = file_->Commit();
    file_.reset();
    if (!md5) {
      engine::LogError("{} MD5 Has Been Vailed Fail.", path);
      return false;
    }
    Attest(data.info, *md5);
  } else {
    data.pack = pack_;
    // The total still covers just the entries before this one, as Split advances it after Record:
    // a start of 1000 and 300 completed bytes give 1300.
    data.pack.fileOffset += status_.fileBytesDownloaded;
  }

  if (writer_.Write(name, data)) return true;
  engine::LogError("{} Has Been Writed Fail.", path);
  return false;
}

}  // namespace Nerq
