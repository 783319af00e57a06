#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/host/PackDelivery.h"
#include "engine/net/HttpRequest.h"
#include "startup/unpacking/AssetIterator.h"

namespace Kestrova {

/// A pack whose files lie inside one archive of the data folder. Polling `isDone` fetches that archive and unpacks it
/// into a store of its own. If that fails, the pack holds whatever earlier runs have unpacked.
class ContentAssetPack final : public Nerq::IAssetPack {
 public:
  explicit ContentAssetPack(std::string path);

  bool isDone() override;
  float downloadProgress() override;
  const Nerq::IAssetPackHeader* header() override { return nullptr; }
  bool Contains(std::string_view) const override { return false; }
  std::optional<Nerq::FileLocation> GetFileInfo(std::string_view name) override;

 private:
  /// True while there is more to do.
  bool Advance();
  bool AreCorePacksReady();

  std::string path_;
  std::shared_ptr<UnpackedStore> store_;
  engine::PackDelivery::Operation coreDownload_;
  std::optional<engine::HttpRequest> request_;
  std::optional<AssetIterator> iterator_;
  bool isDone_ = false;
};

}  // namespace Kestrova
