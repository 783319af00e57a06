#include <algorithm>
#include <atomic>

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "startup/assets/AssetManager.h"
#include "startup/assets/AssetNames.h"
#include "startup/assets/Catalogue.h"
#include "startup/assets/FolderUpdate.h"

namespace Nerq {
namespace {

std::uint32_t HighestVersion(const AssetTable& assets, std::string_view folder) {
  std::uint32_t highest = 0;
  for (const auto& [name, asset] : assets) {
    if (GetFolderName(name) == folder) highest = std::max(highest, asset.data.info.version);
  }
  return highest;
}

// One run of `GetOrDownload`.
class StoreUpdate {
 public:
  explicit StoreUpdate(UpdateRun& run) : run_(run), store_(run.store) {}

  engine::Task Run(const AssetManager::Confirm& confirm, const std::vector<AssetPath>& paths) {
    for (const AssetPath& path : paths) {
      engine::Guard(nullptr, [&] { store_.FinishDeleting(path.folder); });
      co_await FetchCatalogue(path);
    }

    std::vector<FolderPlan> plans;
    for (const auto& [folder, result] : results_) {
      FolderPlan plan = Plan(result.source, result.catalogue);
      if (plan.assets.empty()) continue;
      co_await AddToTotals(plan);
      plans.push_back(std::move(plan));
    }
    co_await AwaitUnchangedPacks(plans);
    if (plans.empty()) co_return;

    if (confirm) co_await confirm(run_.size);
    co_await DeleteUnlistedEntries();
    for (const FolderPlan& plan : plans) {
      co_await Obtain(plan);
      if (run_.isForce && !run_.isComplete) co_return;
    }
  }

  UpdateOutcome outcome() const {
    if (!run_.isComplete) return UpdateOutcome::Failed;
    return hasEveryCatalogue_ ? UpdateOutcome::Complete : UpdateOutcome::Unchecked;
  }

 private:
  struct Result {
    AssetPath source;
    Catalogue catalogue;
  };

  engine::Task FetchCatalogue(AssetPath source) {
    source.folder = FilterFolderName(source.folder);
    const CatalogueRequest request{.url = source.url,
                                   .folder = source.folder,
                                   .indexName = GetFileName(store_.GetManagerPath(source.folder)),
                                   .isForce = run_.isForce || source.assetPack,
                                   .retryPolicy = store_.retryPolicy};
    Catalogue catalogue;
    co_await LoadCatalogue(request, catalogue);
    if (catalogue.assets.empty()) {
      hasEveryCatalogue_ = false;
    } else {
      results_[request.folder] = {std::move(source), std::move(catalogue)};
    }
  }

  FolderPlan Plan(const AssetPath& source, const Catalogue& catalogue) const {
    // Bundled data must not bring back what a server's later update has dropped.
    const bool isBehindStore = !run_.isForce && HighestVersion(store_.assets(), source.folder) >
                                                    HighestVersion(catalogue.assets, source.folder);
    FolderPlan plan{.source = source};
    if (catalogue.isWhole) plan.startBytes = 0;
    for (const auto& [name, remote] : catalogue.assets) {
      const Asset* local = store_.Get(name);
      if (local ? LocalVersion(local->data, source) < remote.data.info.version : !isBehindStore) {
        plan.assets.emplace_back(name, remote);
      } else if (!plan.assets.empty()) {
        plan.startBytes.reset();
      } else if (plan.startBytes) {
        *plan.startBytes += remote.data.info.size;
      }
    }
    return plan;
  }

  // An entry in a pack that this source does not vouch for counts as one version older, so that it is replaced.
  std::uint32_t LocalVersion(const AssetData& local, const AssetPath& source) const {
    const bool isVouchedFor = source.assetPack ? source.assetPack->Contains(local.pack.name) : run_.isForce;
    return local.isReadOnly() && !isVouchedFor ? std::max(local.info.version, 1u) - 1 : local.info.version;
  }

  engine::Task AddToTotals(const FolderPlan& plan) {
    IAssetPack* pack = plan.source.assetPack.get();
    for (const auto& [name, asset] : plan.assets) {
      ++run_.numAssets;
      run_.minSize = std::min(run_.minSize, asset.data.info.size);
      if (!pack) run_.size += asset.data.info.size;
    }
    if (const IAssetPackHeader* header = pack ? pack->header() : nullptr) {
      co_await *header;
      run_.size += header->fileSize();
    }
  }

  // A pack that brings nothing new may still be on its way again, and what the store has recorded from it can be read
  // only once it has arrived.
  engine::Task AwaitUnchangedPacks(const std::vector<FolderPlan>& plans) const {
    for (const auto& [folder, result] : results_) {
      IAssetPack* pack = result.source.assetPack.get();
      const auto isPlanned = [&](const FolderPlan& plan) { return plan.source.assetPack.get() == pack; };
      if (!pack || std::ranges::any_of(plans, isPlanned)) continue;
      while (!pack->isDone()) co_await engine::NextFrame();
    }
  }

  engine::Task DeleteUnlistedEntries() {
    std::vector<std::string> names;
    for (const auto& [name, asset] : store_.assets()) {
      const Result* result = results_.Find(GetFolderName(name));
      if (result && !result->catalogue.assets.contains(name)) names.push_back(name);
    }
    if (names.empty()) co_return;

    std::atomic<int> position = 0;
    const engine::WorkerTask work([&] {
      for (int index = 0; index < std::ssize(names); ++index) {
        position = index;
        engine::Guard(nullptr, [&] { store_.Delete(names[index]); });
      }
    });
    do {
      DownloadProgress progress{.totalBytes = run_.size, .index = position, .count = static_cast<int>(names.size())};
      progress.name = names[progress.index];
      if (run_.handler) run_.handler(progress);
      co_await engine::NextFrame();
    } while (!work.isDone());
  }

  engine::Task Obtain(const FolderPlan& plan) {
    FolderUpdate update(run_, plan);
    try {
      co_await update.Run();
    } catch (const engine::Error& error) {
      engine::LogError("{}", error.what());
      run_.isComplete = false;
    }
  }

  UpdateRun& run_;
  AssetManager& store_;
  engine::OrderedMap<std::string, Result> results_;
  bool hasEveryCatalogue_ = true;
};

}  // namespace

engine::Task AssetManager::GetOrDownload(Confirm confirm, DownloadHandler handler, std::vector<AssetPath> paths,
                                         std::function<void(UpdateOutcome)> onComplete) {
  UpdateRun run{.store = *this, .handler = std::move(handler), .isForce = confirm != nullptr};
  StoreUpdate update(run);
  co_await update.Run(confirm, paths);
  if (onComplete) onComplete(update.outcome());
}

}  // namespace Nerq
