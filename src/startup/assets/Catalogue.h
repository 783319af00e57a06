#pragma once

#include "engine/core/Task.h"
#include "startup/assets/AssetData.h"

namespace Nerq {

/// What a source says that one folder of the store should hold.
struct Catalogue {
  AssetTable assets;
  /// False when entries were left out, so that sizes no longer add up to places in the ".pack" file.
  bool isWhole = true;
};

struct CatalogueRequest {
  std::string url;
  std::string folder;
  /// The name of the folder's index file, which no entry may take.
  std::string indexName;
  /// Whether a failed request for the catalogue itself is repeated.
  bool isForce = false;
  RetryPolicy retryPolicy;
};

/// Fetches a catalogue: an index file, or a manifest archive with its ".info" and ".json" companions.
/// `result` changes only when all of it could be read; failures are logged.
engine::Task LoadCatalogue(CatalogueRequest request, Catalogue& result);

using AssetInfos = engine::OrderedMap<std::string, AssetInfo>;

/// A ".json" companion, which gives assets their types.
struct AssetList {
  struct Asset {
    std::string name;
    AssetType type;
  };

  std::vector<Asset> assets;
};

/// Reads a ".info" file; none when it is empty, cut short or fails its digest.
std::optional<AssetInfos> LoadAssetInfos(std::string_view bytes);

/// Reads a ".json" file; none when it is empty or malformed.
std::optional<AssetList> LoadAssetList(std::string_view text);

}  // namespace Nerq
