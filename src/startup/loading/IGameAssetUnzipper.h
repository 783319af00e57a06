#pragma once

#include "engine/core/Task.h"
#include "startup/assets/AssetBundleFactory.h"
#include "startup/assets/AssetData.h"

namespace Kestrova {

/// Turns one archive of the store into something else on the device, once for each version of it.
class IGameAssetUnzipper {
 public:
  virtual ~IGameAssetUnzipper() = default;

  /// The archive's entry in the store.
  virtual std::string filename() const = 0;
  /// Without an archive there is nothing new to unpack, and it only puts its earlier results to use.
  virtual engine::Task Execute(Nerq::AssetBundle assetBundle, Nerq::DownloadHandler handler) = 0;
  /// Whether its earlier results are whole on the device; what is damaged is dropped, and the archive unpacked again.
  virtual bool Verify() = 0;
};

}  // namespace Kestrova
