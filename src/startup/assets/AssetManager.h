#pragma once

#include <map>
#include <memory>
#include <set>

#include "engine/core/Task.h"
#include "startup/assets/AssetBundleFactory.h"
#include "startup/assets/AssetPacks.h"
#include "startup/assets/IndexFile.h"

namespace Nerq {

class AssetBundleLoaderBase;

/// The local asset store: a table of where each asset's bytes lie on the device, kept as one index file a folder.
/// It takes no locks: while an update or a verification runs, nothing else may use it. It must outlive its tasks.
class AssetManager {
 public:
  class Writer;

  /// Asks the player about a download of that many bytes.
  using Confirm = std::function<engine::Task(std::uint64_t size)>;
  using VerifyHandler = std::function<void(const std::string& name, int index, int count)>;

  /// `path` is the root index file, which is read at once; its directory is the store folder.
  explicit AssetManager(std::string path, std::shared_ptr<IAssetBundleFactory> factory = nullptr);
  ~AssetManager();

  /// Adds the entries of an index file, such as "scenes/scenes"; the root's if `path` is empty.
  /// A missing file changes nothing, and a damaged one is logged.
  void LoadFrom(std::string_view path = {});

  const AssetTable& assets() const { return assets_; }
  /// Null when the store lacks it; valid until the table changes.
  const Asset* Get(const std::string& name) const { return assets_.Find(name); }
  /// Where the asset's bytes can be read now: its loose file, or its place in its pack.
  std::optional<FileLocation> GetAssetPath(const std::string& name) const;
  /// The loose file of an asset, whether or not it exists.
  std::string GetLoosePath(std::string_view name, std::string_view fileName = {}) const;
  /// The index file of a folder, whether or not it exists.
  std::string GetManagerPath(std::string_view folder) const;
  int CountOf(std::string_view folder) const;
  /// The version of a folder's index file; 0 when it is missing or unreadable.
  std::uint32_t GetVersion(std::string_view folder) const;

  /// Drops entries from the table and from their index files, leaving their bytes. Throws if a file cannot be written.
  void Remove(const std::vector<std::string>& names);
  /// Drops an entry and deletes its loose file; a slice of a pack is left alone. Throws if either cannot be done.
  void Delete(const std::string& name);
  /// Completes a `Delete` that a kill cut short in a folder, whose index must have been read.
  void FinishDeleting(std::string_view folder);

  /// Brings the store up to date from the sources. With `confirm`, failed requests are also repeated.
  engine::Task GetOrDownload(Confirm confirm, DownloadHandler handler, std::vector<AssetPath> paths,
                             std::function<void(UpdateOutcome)> onComplete = {});

  /// Removes the entries whose file under their own name is missing or damaged. Meant for a worker task.
  void Verify(const VerifyHandler& handler);
  /// Makes a ready loose file of every entry that is not one yet; one that fails is logged and left for the next run.
  engine::Task Recompress(DownloadHandler handler);
  /// Takes the entry out while `produce` runs, then adds it back as made on this device. Without the entry, nothing
  /// runs.
  engine::Task Write(std::string name, engine::Task produce);

  /// Null, with an error line, when the store lacks the name. The store owns its loaders and never drops one.
  AssetBundleLoaderBase* GetOrCreateAssetBundleLoader(const std::string& name);
  /// Opens an archive and those it depends on, and holds them until `UnloadAssetBundle`. Both callbacks may be empty.
  /// `onComplete` hears null after a failure, and nothing if the hold was given back meanwhile.
  engine::Task LoadAssetBundleAsync(std::string name, std::function<void(float)> onProgress = {},
                                    std::function<void(AssetBundle)> onComplete = {});
  /// Gives one hold back; true when none is left.
  bool UnloadAssetBundle(const std::string& name);

  RetryPolicy retryPolicy;

 private:
  engine::Task RecompressEntry(DownloadProgress& progress, const DownloadHandler& handler);

  std::string path_;
  AssetTable assets_;
  std::shared_ptr<IAssetBundleFactory> factory_;
  std::map<std::string, std::unique_ptr<AssetBundleLoaderBase>> assetBundleLoaders_;
};

/// Changes one folder's entries, in the table and in its index file together; a folder has one writer at a time.
/// Every change replaces the file whole. One that fails throws, and leaves both as they were.
class AssetManager::Writer {
 public:
  Writer(std::string_view folder, AssetManager& assetManager);

  AssetManager& assetManager() const { return assetManager_; }

  /// Rewrites the file from the table.
  void Save() { Replace({}, EntriesOfFolder()); }
  /// Adds or replaces an entry. False, with an error line, for a name of another folder or an unsafe one.
  bool Write(const std::string& name, const AssetData& data);
  void Remove(const std::set<std::string>& names);
  /// Marks an entry as made on this device, into a file of its own that `made` describes.
  void MarkUnpacked(const std::string& name, const AssetInfo& made);

 private:
  AssetTable EntriesOfFolder(const std::set<std::string>& except = {}) const;
  /// The file as it is on the device, rewritten first unless it is sound and of the current version.
  const IndexFile& CurrentFile();
  /// Appends `entries` to `file`, and makes that the folder's index.
  void Replace(IndexFile file, AssetTable entries);

  std::string folder_;
  std::string path_;
  AssetManager& assetManager_;
  std::optional<IndexFile> file_;
};

}  // namespace Nerq
