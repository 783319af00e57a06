#pragma once

#include <memory>
#include <optional>
#include <string>

#include "startup/assets/AssetData.h"

namespace Nerq {

/// The pack name of the read-only data folder.
inline constexpr std::string_view kDefaultPackName = "StreamingAssets";

/// Where an asset's bytes begin.
struct FileLocation {
  std::string filePath;
  std::uint64_t fileOffset = 0;

  bool operator==(const FileLocation&) const = default;
};

class IAssetPackHeader {
 public:
  virtual ~IAssetPackHeader() = default;

  /// The pack's state is known.
  virtual bool isDone() const = 0;
  virtual std::uint64_t fileSize() const = 0;
  /// The one file that holds all assets in catalogue order; empty when there is none.
  virtual std::string filePath() const = 0;
  /// What entries record, and locators are registered under.
  virtual std::string name() const = 0;
};

/// A folder's assets that reach the device by other means than a download.
class IAssetPack {
 public:
  virtual ~IAssetPack() = default;

  /// Fully delivered, or given up on, when it locates none of its files. It is polled once a frame, and may drive the
  /// delivery.
  virtual bool isDone() = 0;
  virtual float downloadProgress() = 0;
  /// Owned by the pack; null when it has none.
  virtual const IAssetPackHeader* header() = 0;
  /// Whether entries recorded under that pack name belong to this pack.
  virtual bool Contains(std::string_view packName) const = 0;
  /// Where the asset with that relative path lies, as it is to be recorded.
  virtual std::optional<FileLocation> GetFileInfo(std::string_view name) = 0;
};

class IAssetPackFactory {
 public:
  virtual ~IAssetPackFactory() = default;

  virtual std::shared_ptr<IAssetPack> Retrieve() = 0;
};

/// A running copy out of a pack; destroying it cancels it.
class IAssetPackEnumerator {
 public:
  virtual ~IAssetPackEnumerator() = default;

  virtual bool keepWaiting() const = 0;
  /// False while it runs; logs the reason of a failure.
  virtual bool isSuccessful() const = 0;
};

/// Turns the locations that entries record into files that can be read now.
class IAssetPackLocator {
 public:
  virtual ~IAssetPackLocator() = default;

  /// Makes `location` a full path or a URL, and says whether it could.
  virtual bool Update(FileLocation& location) = 0;
  /// Starts copying a recorded slice to a loose file; null when `Update` cannot locate it.
  std::unique_ptr<IAssetPackEnumerator> Copy(const std::string& targetPath, FileLocation location,
                                             const AssetInfo& info);
};

/// One source of a store update.
struct AssetPath {
  /// The catalogue's URL, percent-encoded.
  std::string url;
  /// The store folder that the catalogue describes.
  std::string folder;
  /// The pack that holds the folder's files; without one they are fetched from beside the catalogue.
  std::shared_ptr<IAssetPack> assetPack;
};

/// A pack that lies in the read-only data folder.
class DefaultAssetPack final : public IAssetPack {
 public:
  /// `path` + ".pack" is its pack file, unless `path` is empty; `directory` holds its single files.
  DefaultAssetPack(std::string_view path, std::string directory);

  bool isDone() override { return true; }
  float downloadProgress() override { return 1; }
  const IAssetPackHeader* header() override { return header_.get(); }
  bool Contains(std::string_view packName) const override { return packName == kDefaultPackName; }
  std::optional<FileLocation> GetFileInfo(std::string_view name) override;

 private:
  std::unique_ptr<IAssetPackHeader> header_;
  std::string directory_;
};

/// Locates files in the read-only data folder.
class AssetPackLocator final : public IAssetPackLocator {
 public:
  bool Update(FileLocation& location) override;
};

/// The registry of pack factories by file path, and of locators by pack name. Main thread only.
namespace AssetUtility {

/// The key of a file path: lower case, with slashes.
std::string GetPath(std::string_view path);

/// Throws if the path has a factory already.
void Register(std::string_view filePath, std::shared_ptr<IAssetPackFactory> packFactory);
/// Replaces an earlier locator of that name.
void Register(std::string_view packName, std::shared_ptr<IAssetPackLocator> packLocator);

/// Null when no factory is registered for the path.
std::shared_ptr<IAssetPack> RetrievePack(std::string_view filePath);

/// These hand over to the pack's locator, and log when a named pack has none.
bool UpdatePack(const std::string& packName, FileLocation& location);
std::unique_ptr<IAssetPackEnumerator> CopyPack(const AssetPack& pack, const std::string& targetPath,
                                               const AssetInfo& info);

}  // namespace AssetUtility

}  // namespace Nerq
