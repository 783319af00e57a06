/*
 * Writes an asset to its loose file while hashing it, and puts the file in place once size and
 * digest agree. In a download, the response settles how much to skip, the data is cut or checked
 * against the asset's size, and the end commits. A wrong size throws, while a wrong digest leaves
 * `md5_` empty.
 */
#include "startup/assets/AssetFile.h"

#include "engine/core/Error.h"

namespace Nerq {

void AssetFile::Write(std::string_view bytes) {
  md5_.Add(bytes);
  file_.Write(bytes);
}

std::optional<engine::Md5::Digest> AssetFile::Commit() {
  const engine::Md5::Digest digest = md5_.Finish();
  if (digest != expected_.value_or(digest)) return std::nullopt;
  file_.Commit();
  return digest;
}

AssetDownload::AssetDownload(engine::HttpOptions source, std::optional<std::uint64_t> sliceOffset,
                             std::string targetPath, AssetInfo info)
    : sliceOffset_(sliceOffset), targetPath_(std::move(targetPath)), info_(std::move(info)), bytesLeft_(info_.size) {
  source.rangeStart = sliceOffset;
  source.receiver = this;
  request_.emplace(std::move(source));
}

void AssetDownload::OnResponse(bool isPartial) {
  // A server that ignores the range sends the whole file: for a slice of 50 bytes at 100, the
  // first 100 are dropped and the next 50 kept.
  bytesToSkip_ = isPartial ? 0 : sliceOffset_.value_or(0);
  file_.emplace(targetPath_, info_);
}

bool AssetDownload::OnData(std::string_view bytes) {
  bytes.remove_prefix(Skip(bytesToSkip_, bytes.size()));
  if (!sliceOffset_ && bytes.size() > bytesLeft_) throw engine::Error("Longer than the expected {} bytes", info_.size);
  bytes = bytes.substr(0, bytesLeft_);
  file_->Write(bytes);
  bytesLeft_ -= bytes.size();
  return !sliceOffset_ || bytesLeft_ > 0;
}

void AssetDownload::OnEnd() {
  if (bytesLeft_ > 0) throw engine::Error("Shorter than the expected {} bytes", info_.size);
  md5_ = file_->Commit();
}

}  // namespace Nerq
