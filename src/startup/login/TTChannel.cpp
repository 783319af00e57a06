#include "startup/login/TTChannel.h"

#include "engine/core/Type.h"
#include "engine/net/Url.h"
#include "startup/assets/AssetNames.h"
#include "startup/assets/AssetPacks.h"
#include "startup/configuration/GameConstantManager.h"

namespace Kestrova {
namespace {

class AssetPackLocator final : public Nerq::IAssetPackLocator {
 public:
  explicit AssetPackLocator(std::string url) : url_(std::move(url)) {}

  bool Update(Nerq::FileLocation& location) override {
    location.filePath = url_ + '/' + engine::EncodeUrlPath(Nerq::FilterFolderName(location.filePath));
    return true;
  }

 private:
  std::string url_;
};

}  // namespace

void TTChannel::FileWithoutCache::Describe(engine::Type<FileWithoutCache>& type) {
  type.Field("path", &FileWithoutCache::path).Shorthand("path");
}

void TTChannel::Describe(engine::Type<TTChannel>& type) {
  type.Base<GameChannel>()
      .Field("_fileWithoutCaches", &TTChannel::_fileWithoutCaches)
      .Field("_onStart", &TTChannel::_onStart);
}

void TTChannel::OnCreate() {
  if (const auto url = GameConstantManager::Get(CDN_URL_KEY)) {
    Nerq::AssetUtility::Register(Nerq::kDefaultPackName, std::make_shared<AssetPackLocator>(*url));
  }
  GameChannelSingleton::OnCreate();
  _onStart.Invoke(nullptr);
}

}  // namespace Kestrova
