#pragma once

#include "engine/net/HttpRequest.h"
#include "engine/storage/Files.h"
#include "startup/assets/AssetData.h"

namespace Nerq {

/// An asset's loose file while it is being written and hashed. Only a whole and sound one ever takes its place.
class AssetFile {
 public:
  AssetFile(const std::string& path, const AssetInfo& info) : file_(path), expected_(info.md5) {}

  void Write(std::string_view bytes);
  /// Puts the file in place and gives its digest, or none if the entry expects another.
  std::optional<engine::Md5::Digest> Commit();

 private:
  engine::ReplacementFile file_;
  engine::Md5 md5_;
  std::optional<engine::Md5::Digest> expected_;
};

/// Records the digest of the bytes that arrived for an entry. Bytes that the source gave no digest for were checked
/// for their size alone, so they are kept as older than anything, and the next source that has the entry replaces them.
inline void Attest(AssetInfo& info, const engine::Md5::Digest& digest) {
  if (!info.md5) info.version = 0;
  info.md5 = digest;
}

/// Drops the start of a stream that arrives in chunks: gives how many of `length` bytes to pass over.
inline std::uint64_t Skip(std::uint64_t& bytesToSkip, std::uint64_t length) {
  const std::uint64_t skipped = std::min(bytesToSkip, length);
  bytesToSkip -= skipped;
  return skipped;
}

/// One GET that fills an `AssetFile`. It starts when it is made; destroying it cancels it.
class AssetDownload final : engine::HttpReceiver {
 public:
  /// With `sliceOffset`, the asset is that part of a longer file; without, the file must be just the asset.
  AssetDownload(engine::HttpOptions source, std::optional<std::uint64_t> sliceOffset, std::string targetPath,
                AssetInfo info);

  const engine::HttpRequest& request() const { return *request_; }

  /// Once the request is done: the digest of the file now in place; none after an error or a wrong digest.
  const std::optional<engine::Md5::Digest>& md5() const { return md5_; }

 private:
  void OnResponse(bool isPartial) override;
  bool OnData(std::string_view bytes) override;
  void OnEnd() override;

  std::optional<std::uint64_t> sliceOffset_;
  std::string targetPath_;
  AssetInfo info_;
  std::uint64_t bytesToSkip_ = 0;
  std::uint64_t bytesLeft_;
  std::optional<AssetFile> file_;
  std::optional<engine::Md5::Digest> md5_;
  std::optional<engine::HttpRequest> request_;  // Last, so that it stops before the rest goes.
};

}  // namespace Nerq
