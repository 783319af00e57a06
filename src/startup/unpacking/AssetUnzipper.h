#pragma once

#include "startup/loading/IGameAssetUnzipper.h"

namespace Kestrova {

/// Unpacks the content archive into loose files, and installs those as the entity world's streamed content.
class AssetUnzipper final : public IGameAssetUnzipper {
 public:
  /// The archive's entry, and also the folder that it is unpacked into.
  explicit AssetUnzipper(std::string filename) : filename_(std::move(filename)) {}

  std::string filename() const override { return filename_; }
  engine::Task Execute(Nerq::AssetBundle assetBundle, Nerq::DownloadHandler handler) override;
  /// Also false when the catalog is missing, which nothing could be read without.
  bool Verify() override;

 private:
  std::string filename_;
};

}  // namespace Kestrova
