#include "startup/assets/AssetPacks.h"

#include <limits>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/host/Host.h"
#include "engine/net/Url.h"
#include "startup/assets/AssetFile.h"
#include "startup/assets/AssetNames.h"

namespace Nerq {
namespace {

class DefaultAssetPackHeader final : public IAssetPackHeader {
 public:
  explicit DefaultAssetPackHeader(std::string filePath) : filePath_(std::move(filePath)) {}

  bool isDone() const override { return true; }
  // The size is not known, so it stands above any real one.
  std::uint64_t fileSize() const override { return std::numeric_limits<std::int32_t>::max(); }
  std::string filePath() const override { return filePath_; }
  std::string name() const override { return std::string(kDefaultPackName); }

 private:
  std::string filePath_;
};

class AssetPackEnumerator final : public IAssetPackEnumerator {
 public:
  AssetPackEnumerator(const std::string& targetPath, const FileLocation& source, const AssetInfo& info)
      : url_(source.filePath.starts_with('/') ? engine::FileUrl(source.filePath) : source.filePath),
        download_({.url = url_}, source.fileOffset, targetPath, info) {}

  bool keepWaiting() const override { return !download_.request().isDone(); }

  bool isSuccessful() const override {
    if (keepWaiting()) return false;
    if (download_.md5()) return true;
    const std::string_view error = download_.request().error();
    engine::LogError("{} : {}", url_, error.empty() ? "MD5 Fail." : error);
    return false;
  }

 private:
  std::string url_;
  AssetDownload download_;
};

struct Registry {
  std::map<std::string, std::shared_ptr<IAssetPackFactory>> packFactories;
  std::map<std::string, std::shared_ptr<IAssetPackLocator>> packLocators{
      {std::string(kDefaultPackName), std::make_shared<AssetPackLocator>()}};
};

IAssetPackLocator* FindLocator(std::string_view action, const std::string& packName, std::string_view filePath) {
  const auto& locators = engine::Global<Registry>().packLocators;
  if (const auto found = locators.find(packName); found != locators.end()) return found->second.get();
  if (!packName.empty()) engine::LogError("{} Pack {} : {} Failed", action, packName, filePath);
  return nullptr;
}

}  // namespace

std::unique_ptr<IAssetPackEnumerator> IAssetPackLocator::Copy(const std::string& targetPath, FileLocation location,
                                                              const AssetInfo& info) {
  return Update(location) ? std::make_unique<AssetPackEnumerator>(targetPath, location, info) : nullptr;
}

DefaultAssetPack::DefaultAssetPack(std::string_view path, std::string directory)
    : header_(
          std::make_unique<DefaultAssetPackHeader>(path.empty() ? "" : std::string(path) + FILE_SUFFIX_ASSET_PACKAGE)),
      directory_(std::move(directory)) {}

std::optional<FileLocation> DefaultAssetPack::GetFileInfo(std::string_view name) {
  return FileLocation{directory_.empty() ? std::string(name) : JoinPath(directory_, GetFileName(name))};
}

bool AssetPackLocator::Update(FileLocation& location) {
  location.filePath = JoinPath(engine::Get<engine::Host>().dataFolder.string(), location.filePath);
  return true;
}

namespace AssetUtility {

std::string GetPath(std::string_view path) { return engine::ToLower(FilterFolderName(path)); }

void Register(std::string_view filePath, std::shared_ptr<IAssetPackFactory> packFactory) {
  if (!engine::Global<Registry>().packFactories.emplace(GetPath(filePath), std::move(packFactory)).second) {
    throw engine::Error("{} has an asset pack already", filePath);
  }
}

void Register(std::string_view packName, std::shared_ptr<IAssetPackLocator> packLocator) {
  engine::Global<Registry>().packLocators[std::string(packName)] = std::move(packLocator);
}

std::shared_ptr<IAssetPack> RetrievePack(std::string_view filePath) {
  const auto& factories = engine::Global<Registry>().packFactories;
  const auto found = factories.find(GetPath(filePath));
  return filePath.empty() || found == factories.end() ? nullptr : found->second->Retrieve();
}

bool UpdatePack(const std::string& packName, FileLocation& location) {
  IAssetPackLocator* locator = FindLocator("Update", packName, location.filePath);
  return locator && locator->Update(location);
}

std::unique_ptr<IAssetPackEnumerator> CopyPack(const AssetPack& pack, const std::string& targetPath,
                                               const AssetInfo& info) {
  IAssetPackLocator* locator = FindLocator("Copy", pack.name, pack.filePath);
  return locator ? locator->Copy(targetPath, {pack.filePath, pack.fileOffset}, info) : nullptr;
}

}  // namespace AssetUtility

}  // namespace Nerq
