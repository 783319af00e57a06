#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "startup/assets/AssetBundleFactory.h"
#include "startup/assets/AssetPacks.h"

namespace Nerq {

class AssetManager;

/// Counts the holds on one archive of a store, and keeps it and those it depends on open while there are any.
/// Main thread only.
class AssetBundleLoaderBase {
 public:
  using Assets = std::vector<std::shared_ptr<engine::Asset>>;

  /// `name` is the entry's in `store`; the archive may claim no more bytes than that entry records when it is opened.
  AssetBundleLoaderBase(FileLocation location, const AssetManager& store, std::string name,
                        IAssetBundleFactory& factory)
      : location_(std::move(location)), store_(store), name_(std::move(name)), factory_(factory) {}
  ~AssetBundleLoaderBase() { Unload(); }

  /// Both count a shared dependency once for each path to it, and give the new count. `Release` at 0 does nothing.
  int Retain();
  int Release();
  int refCount() const { return refCount_; }

  /// Advances the loading, dependencies first; false once it has succeeded, failed or lost its last hold.
  bool keepWaiting();
  /// The archive is open.
  bool isDone() const { return assetBundle_ && assetBundle_->archive(); }
  float progress() const;
  /// Opens the archive and its dependencies at once if need be; null after a failure.
  AssetBundle assetBundle();

  /// An asset and its sub-assets, loaded at once and kept until the archive is unloaded.
  Assets LoadAssets(const std::string& name);

 private:
  friend class AssetManager;

  struct Walk;

  bool WalkDependenciesFirst(Walk& walk);
  bool StepLoad();
  void FinishLoad();
  void Unload();
  std::uint64_t SizeLimit() const;

  FileLocation location_;
  const AssetManager& store_;
  std::string name_;
  IAssetBundleFactory& factory_;
  std::vector<AssetBundleLoaderBase*> dependencies_;
  AssetBundle assetBundle_;
  std::unique_ptr<IAssetBundleAsyncRequest> createRequest_;
  std::map<std::string, Assets> assets_;
  int refCount_ = 0;
  /// Until the last hold goes, an archive that failed to open is not tried again.
  bool hasFailed_ = false;
  bool isRecursive_ = false;
};

/// One hold on an archive, for the sake of one asset in it. It keeps the store alive.
class AssetHold {
 public:
  /// Holds nothing, and so does one made without a store.
  AssetHold() = default;
  AssetHold(const std::string& bundleName, std::string assetName, std::shared_ptr<AssetManager> manager);
  AssetHold(AssetHold&& other) noexcept { *this = std::move(other); }
  AssetHold& operator=(AssetHold&& other) noexcept;
  ~AssetHold() { Dispose(); }

  /// Advances the loading; a task can `co_await` the hold. Logs once if the asset turns out to be missing.
  bool isDone();
  /// Gives the hold back, unless it is managed.
  void Dispose();

  /// A managed hold is never given back, so its archive stays open for as long as the store lives.
  bool IsManaged = false;

 protected:
  AssetBundleLoaderBase::Assets assets() const;

 private:
  std::shared_ptr<AssetManager> manager_;
  AssetBundleLoaderBase* loader_ = nullptr;
  std::string assetName_;
  bool isDone_ = false;
};

/// Loads the asset of type `T` with a given name from an archive of a store.
template <class T>
class AssetBundleLoader : public AssetHold {
 public:
  using AssetHold::AssetHold;

  /// Those of the asset and its sub-assets that are a `T`, loaded at once if need be.
  std::vector<std::shared_ptr<T>> values() const {
    std::vector<std::shared_ptr<T>> values;
    for (const auto& asset : assets()) {
      if (auto value = std::dynamic_pointer_cast<T>(asset)) values.push_back(std::move(value));
    }
    return values;
  }

  /// The first of `values`, or null.
  std::shared_ptr<T> value() const {
    const auto all = values();
    return all.empty() ? nullptr : all.front();
  }
};

}  // namespace Nerq
