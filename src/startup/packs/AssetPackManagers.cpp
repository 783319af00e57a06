#include "startup/packs/AssetPackManagers.h"

#include "engine/core/Type.h"
#include "startup/assets/AssetNames.h"
#include "startup/packs/ContentAssetPack.h"

namespace Kestrova {
namespace {

namespace AssetUtility = Nerq::AssetUtility;

class Factory final : public Nerq::IAssetPackFactory {
 public:
  explicit Factory(std::function<std::shared_ptr<Nerq::IAssetPack>()> retrieve) : retrieve_(std::move(retrieve)) {}

  std::shared_ptr<Nerq::IAssetPack> Retrieve() override { return retrieve_(); }

 private:
  std::function<std::shared_ptr<Nerq::IAssetPack>()> retrieve_;
};

/// A content pack's entries record their full paths.
class ContentAssetPackLocator final : public Nerq::IAssetPackLocator {
 public:
  bool Update(Nerq::FileLocation&) override { return true; }
};

}  // namespace

void AndroidAssetPackManager::Pack::Describe(engine::Type<Pack>& type) {
  type.Required("name", &Pack::name)
      .Field("type", &Pack::type)
      .Field("isOverridePath", &Pack::isOverridePath)
      .Field("packPath", &Pack::packPath)
      .Field("filePaths", &Pack::filePaths);
}

void AndroidAssetPackManager::Describe(engine::Type<AndroidAssetPackManager>& type) {
  type.Field("packs", &AndroidAssetPackManager::packs);
}

void AndroidAssetPackManager::OnCreate() {
  for (const Pack& pack : packs) {
    const auto factory = std::make_shared<Factory>([pack, requested = std::shared_ptr<AndroidAssetPack>()]() mutable {
      if (!requested || requested->hasFailed()) requested = AndroidAssetPack::Request(pack);
      return requested;
    });
    for (const std::string& filePath : pack.filePaths) AssetUtility::Register(filePath, factory);
  }
}

void AssetPackManager::Pack::Describe(engine::Type<Pack>& type) {
  type.Required("path", &Pack::path)
      .Field("hasHeader", &Pack::hasHeader)
      .Field("directory", &Pack::directory)
      .Shorthand("path");
}

void AssetPackManager::Describe(engine::Type<AssetPackManager>& type) { type.Field("packs", &AssetPackManager::packs); }

void AssetPackManager::OnCreate() {
  for (const Pack& pack : packs) {
    const auto retrieve = [pack] {
      return std::make_shared<Nerq::DefaultAssetPack>(
          pack.hasHeader ? pack.path : "", pack.directory.empty() ? Nerq::GetFolderName(pack.path) : pack.directory);
    };
    AssetUtility::Register(pack.path, std::make_shared<Factory>(retrieve));
  }
}

void ContentAssetPackManager::Describe(engine::Type<ContentAssetPackManager>& type) {
  type.Required("packName", &ContentAssetPackManager::packName);
}

void ContentAssetPackManager::OnCreate() {
  const auto retrieve = [path = packName] { return std::make_shared<ContentAssetPack>(path); };
  AssetUtility::Register(packName, std::make_shared<Factory>(retrieve));
  AssetUtility::Register(packName, std::make_shared<ContentAssetPackLocator>());
}

}  // namespace Kestrova
