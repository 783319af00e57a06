#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/storage/MountedArchive.h"

namespace Nerq {

/// An open archive. Whoever holds one may `Unload` it, also behind its loader's back.
using AssetBundle = std::shared_ptr<engine::MountedArchive>;

/// An archive on its way in; destroying the request abandons it.
class IAssetBundleAsyncRequest {
 public:
  virtual ~IAssetBundleAsyncRequest() = default;

  virtual bool isDone() const = 0;
  virtual float progress() const = 0;
  /// Waits for the load to end; null after a failure. It is asked once.
  virtual AssetBundle assetBundle() = 0;
};

/// Opens the archive that starts at `offset` of a file. One that cannot be opened, or whose header claims more than
/// `limit` bytes (the size its entry records), is logged and gives null.
class IAssetBundleFactory {
 public:
  virtual ~IAssetBundleFactory() = default;

  virtual std::unique_ptr<IAssetBundleAsyncRequest> LoadFromFileAsync(const std::string& path, std::uint64_t offset,
                                                                      std::uint64_t limit) = 0;
  virtual AssetBundle LoadFromFile(const std::string& path, std::uint64_t offset, std::uint64_t limit) = 0;
};

/// The default factory, for local files.
class AssetBundleFactory final : public IAssetBundleFactory {
 public:
  std::unique_ptr<IAssetBundleAsyncRequest> LoadFromFileAsync(const std::string& path, std::uint64_t offset,
                                                              std::uint64_t limit) override;
  AssetBundle LoadFromFile(const std::string& path, std::uint64_t offset, std::uint64_t limit) override;
};

}  // namespace Nerq
