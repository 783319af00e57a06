#pragma once

#include <vector>

#include "startup/assets/AssetBundleFactory.h"
#include "startup/login/GameChannel.h"

namespace Kestrova {

/// The channel of the mini-game platform, whose data folder lies on the asset server.
/// It reads the configuration when it is created, so put it below a `GameChannelSelector`, switched off.
class TTChannel final : public GameChannelSingleton {
 public:
  struct FileWithoutCache {
    static void Describe(engine::Type<FileWithoutCache>& type);

    std::string path;
  };

  using StartEvent = engine::Event<Nerq::IAssetBundleFactory*>;

  static constexpr char CDN_URL_KEY[] = "CDNURLWebGL";

  static void Describe(engine::Type<TTChannel>& type);

 private:
  void OnCreate() override;

  std::vector<FileWithoutCache> _fileWithoutCaches;
  StartEvent _onStart;
};

}  // namespace Kestrova
