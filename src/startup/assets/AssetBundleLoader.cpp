/*
 * Opens archives together with those they depend on, and counts holds to decide when to close
 * them. The store makes one loader a name and links it to its dependencies; retaining, releasing,
 * stepping and finishing a load are then visits of one dependencies-first walk over those links. A
 * hold must be taken before `keepWaiting` is polled, since a step on a loader without holds
 * unloads it. `assetBundle` blocks instead, and takes over a request that is already running.
 */
#include "startup/assets/AssetBundleLoader.h"

#include "engine/core/Log.h"
#include "startup/assets/AssetManager.h"

namespace Nerq {

// A walk follows every path through the dependencies, and a catalogue could make those endless in number or length.
// The bounds cut each walk from one loader at the same place, so holds still balance.
struct AssetBundleLoaderBase::Walk {
  /// Answers false to end the walk.
  std::function<bool(AssetBundleLoaderBase&)> visit;
  std::function<void(const FileLocation&)> onCycle;
  // With 64, a chain is followed to its 65th loader, which is still visited but whose dependencies
  // are not.
  int depthLeft = 64;
  int stepsLeft = 1 << 16;
};

// `isRecursive_` marks the loaders on the current path, not those already visited, so a shared
// dependency is visited once for each path. If A needs B and C, and both need D, the order is D,
// B, D, C, A. A visit that answers false skips the rest, including the loaders that led to it.
bool AssetBundleLoaderBase::WalkDependenciesFirst(Walk& walk) {
  if (isRecursive_) {
    if (walk.onCycle) walk.onCycle(location_);
    return true;
  }
  isRecursive_ = true;
  --walk.depthLeft;
  bool goesOn = true;
  for (AssetBundleLoaderBase* dependency : dependencies_) {
    if (!goesOn || walk.depthLeft < 0 || --walk.stepsLeft < 0) break;
    goesOn = dependency->WalkDependenciesFirst(walk);
  }
  ++walk.depthLeft;
  isRecursive_ = false;
  return goesOn && walk.visit(*this);
}

int AssetBundleLoaderBase::Retain() {
  Walk walk{[](AssetBundleLoaderBase& loader) {
    ++loader.refCount_;
    return true;
  }};
  WalkDependenciesFirst(walk);
  return refCount_;
}

int AssetBundleLoaderBase::Release() {
  Walk walk{[](AssetBundleLoaderBase& loader) {
    if (loader.refCount_ > 0 && --loader.refCount_ == 0) loader.Unload();
    return true;
  }};
  // With no hold here there is none to give back below, and a walk would take counts that other
  // loaders put on shared dependencies.
  if (refCount_ > 0) WalkDependenciesFirst(walk);
  return refCount_;
}

bool AssetBundleLoaderBase::keepWaiting() {
  // The walk ends at the first archive still on its way, so it loads archives one after another:
  // the next request starts once the one before has ended.
  Walk walk{&AssetBundleLoaderBase::StepLoad,
            [](const FileLocation& at) { engine::LogError("AssetBundle {} Is Recursive Dependency!", at.filePath); }};
  return !WalkDependenciesFirst(walk);
}

float AssetBundleLoaderBase::progress() const {
  if (createRequest_) return createRequest_->progress();
  return isDone() ? 1 : 0;
}

AssetBundle AssetBundleLoaderBase::assetBundle() {
  Walk walk{[](AssetBundleLoaderBase& loader) {
              loader.FinishLoad();
              return true;
            },
            [](const FileLocation& at) {
              engine::LogError("ABL({} : {}) Is Recursive Dependency!", at.filePath, at.fileOffset);
            }};
  WalkDependenciesFirst(walk);
  return assetBundle_;
}

AssetBundleLoaderBase::Assets AssetBundleLoaderBase::LoadAssets(const std::string& name) {
  if (const auto found = assets_.find(name); found != assets_.end()) return found->second;
  try {
    // The right side of the assignment runs first, so a throw leaves no empty entry in `assets_`
    // and the next call tries again.
    if (const AssetBundle bundle = assetBundle()) return assets_[name] = bundle->LoadAll(name);
  } catch (const engine::Error& error) {
    engine::LogError("{}", error.what());
  }
  return {};
}

// False while this loader's own archive is on its way.
bool AssetBundleLoaderBase::StepLoad() {
  if (refCount_ == 0) {
    Unload();
  } else if (!isDone() && !hasFailed_) {
    if (!createRequest_)
      createRequest_ = factory_.LoadFromFileAsync(location_.filePath, location_.fileOffset, SizeLimit());
    if (!createRequest_->isDone()) return false;
    FinishLoad();
  }
  return true;
}

void AssetBundleLoaderBase::FinishLoad() {
  if (isDone() || hasFailed_) return;
  const auto request = std::move(createRequest_);
  assetBundle_ =
      request ? request->assetBundle() : factory_.LoadFromFile(location_.filePath, location_.fileOffset, SizeLimit());
  hasFailed_ = !assetBundle_;
}

void AssetBundleLoaderBase::Unload() {
  assets_.clear();
  createRequest_.reset();
  if (const AssetBundle bundle = std::move(assetBundle_)) bundle->Unload();
  hasFailed_ = false;
}

// An update may have rewritten the entry's file since this loader was made: its path stays, its size need not.
std::uint64_t AssetBundleLoaderBase::SizeLimit() const {
  const Asset* entry = store_.Get(name_);
  return entry ? entry->data.info.size : 0;
}

AssetHold::AssetHold(const std::string& bundleName, std::string assetName, std::shared_ptr<AssetManager> manager)
    : manager_(std::move(manager)),
      loader_(manager_ ? manager_->GetOrCreateAssetBundleLoader(bundleName) : nullptr),
      assetName_(std::move(assetName)) {
  if (loader_) loader_->Retain();
}

AssetHold& AssetHold::operator=(AssetHold&& other) noexcept {
  // Gives the old hold back while the old `IsManaged` still applies.
  Dispose();
  IsManaged = other.IsManaged;
  manager_ = std::move(other.manager_);
  loader_ = std::exchange(other.loader_, nullptr);
  assetName_ = std::move(other.assetName_);
  isDone_ = other.isDone_;
  return *this;
}

bool AssetHold::isDone() {
  if (isDone_ || !loader_) return true;
  if (loader_->keepWaiting()) return false;
  // Once the holds are gone, `assets` would open the archive again just to look.
  if (loader_->refCount() > 0 && assets().empty()) engine::LogError("Asset {} loaded fail.", assetName_);
  return isDone_ = true;
}

void AssetHold::Dispose() {
  // Comes before `manager_.reset()`, which may destroy the store and this loader with it.
  if (loader_ && !IsManaged) loader_->Release();
  loader_ = nullptr;
  manager_.reset();
}

AssetBundleLoaderBase::Assets AssetHold::assets() const {
  return loader_ ? loader_->LoadAssets(assetName_) : AssetBundleLoaderBase::Assets();
}

// A new loader enters the map before its dependencies are looked up, so a cycle finds it there and
// the work list comes to an end. Its links are made once, from the entry as it stands then.
AssetBundleLoaderBase* AssetManager::GetOrCreateAssetBundleLoader(const std::string& name) {
  std::vector<std::string> unlinked;
  const auto getOrCreate = [&](const std::string& wanted) -> AssetBundleLoaderBase* {
    if (const auto found = assetBundleLoaders_.find(wanted); found != assetBundleLoaders_.end()) {
      return found->second.get();
    }
    const std::optional<FileLocation> location = GetAssetPath(wanted);
    if (!location) {
      if (!wanted.empty()) engine::LogError("Load Asset Bundle {} Fail.", wanted);
      return nullptr;
    }
    unlinked.push_back(wanted);
    return (assetBundleLoaders_[wanted] = std::make_unique<AssetBundleLoaderBase>(*location, *this, wanted, *factory_))
        .get();
  };

  AssetBundleLoaderBase* loader = getOrCreate(name);
  // The list grows while it is walked, so it is indexed: `push_back` may move its elements.
  for (std::size_t i = 0; i < unlinked.size(); ++i) {
    AssetBundleLoaderBase& dependent = *assetBundleLoaders_[unlinked[i]];
    for (const std::string& dependencyName : Get(unlinked[i])->data.dependencies) {
      if (AssetBundleLoaderBase* dependency = getOrCreate(dependencyName))
        dependent.dependencies_.push_back(dependency);
    }
  }
  return loader;
}

engine::Task AssetManager::LoadAssetBundleAsync(std::string name, std::function<void(float)> onProgress,
                                                std::function<void(AssetBundle)> onComplete) {
  AssetBundleLoaderBase* loader = GetOrCreateAssetBundleLoader(name);
  if (!loader) {
    if (onComplete) onComplete(nullptr);
    co_return;
  }
  // The hold stays after a failed load too, so `UnloadAssetBundle` is due either way.
  loader->Retain();
  while (loader->keepWaiting()) {
    if (onProgress) onProgress(loader->progress());
    co_await engine::NextFrame();
  }
  if (loader->refCount() > 0 && onComplete) onComplete(loader->assetBundle());
}

bool AssetManager::UnloadAssetBundle(const std::string& name) {
  const auto found = assetBundleLoaders_.find(name);
  return found != assetBundleLoaders_.end() && found->second->Release() == 0;
}

}  // namespace Nerq
