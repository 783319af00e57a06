#include "startup/assets/Catalogue.h"

#include <nlohmann/json.hpp>

#include "engine/core/Bytes.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/net/HttpRequest.h"
#include "engine/storage/Archive.h"
#include "engine/storage/ArchiveManifest.h"
#include "startup/assets/AssetNames.h"
#include "startup/assets/IndexFile.h"

namespace Nerq {
namespace {

// Room for some thirty thousand entries.
constexpr std::size_t kMaxCatalogueBytes = 2 << 20;
constexpr std::uint32_t kInfosDigestSince = 3;
constexpr std::string_view kManifestName = "assetBundleManifest";

class CatalogueLoad {
 public:
  explicit CatalogueLoad(CatalogueRequest request) : request_(std::move(request)) {}

  engine::Task Run(Catalogue& result) {
    const int attempts = request_.retryPolicy.attempts;
    co_await Fetch("", request_.isForce ? attempts : 1, &CatalogueLoad::ReadCatalogue);
    if (manifest_ && !manifest_->archives.empty()) {
      co_await Fetch(FILE_SUFFIX_ASSET_INFOS, attempts, &CatalogueLoad::ReadInfos);
      if (!infos_) co_return;

      const engine::HttpRequest list(OptionsFor(FILE_SUFFIX_ASSET_CONFIG));
      co_await list;
      AddManifestEntries(LoadAssetList(list.body()).value_or(AssetList()));
    }
    Commit(result);
  }

 private:
  engine::HttpOptions OptionsFor(const char* suffix) const {
    return {.url = request_.url + suffix,
            .maxBodyBytes = kMaxCatalogueBytes,
            .stallSeconds = request_.retryPolicy.stallSeconds,
            .minBytesPerSecond = request_.retryPolicy.minBytesPerSecond};
  }

  engine::Task Fetch(const char* suffix, int attempts, bool (CatalogueLoad::*read)(std::string_view)) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
      if (attempt > 0) co_await engine::RealSeconds(request_.retryPolicy.pauseSeconds);
      const engine::HttpRequest reply(OptionsFor(suffix));
      co_await reply;
      if (!reply.error().empty()) {
        engine::LogError("{}:{}", request_.url, reply.error());
      } else if ((this->*read)(reply.body())) {
        co_return;
      } else {
        engine::LogError("{}{}", request_.url, suffix);
      }
    }
  }

  bool ReadCatalogue(std::string_view bytes) {
    if (IndexFile(std::string(bytes)).Read(entries_)) return true;
    entries_.clear();
    try {
      manifest_ = engine::ArchiveManifest::Read(engine::Archive(std::string(bytes)), kManifestName);
      return true;
    } catch (const engine::Error&) {
      return false;
    }
  }

  bool ReadInfos(std::string_view bytes) {
    infos_ = LoadAssetInfos(bytes);
    return infos_.has_value();
  }

  void AddManifestEntries(const AssetList& list) {
    engine::OrderedMap<std::string, AssetType> types;
    for (const auto& [name, type] : list.assets) {
      if (!types.TryAdd(name, type)) throw engine::Error("{} is listed twice", name);
    }
    std::unordered_map<std::string, std::string> namesByArchive;
    for (const auto& [name, info] : *infos_) namesByArchive[info.fileName.empty() ? name : info.fileName] = name;

    for (const auto& archive : manifest_->archives) {
      const std::string name = namesByArchive[archive.name];
      if (name.empty()) {
        engine::LogError("Missing Asset Bundle {}", archive.name);
        isWhole_ = false;
        continue;
      }
      const AssetType* type = types.Find(name);
      AssetData data{.type = type ? *type : AssetType::Uncompressed, .info = *infos_->Find(name)};
      for (const std::string& dependency : archive.dependencies) {
        const std::string& known = namesByArchive[dependency];
        data.dependencies.push_back(known.empty() ? known : JoinPath(request_.folder, known));
      }
      if (!entries_.TryAdd(name, {.data = std::move(data)})) throw engine::Error("{} is listed twice", name);
    }

    for (const auto& [name, type] : types) {
      if (const AssetInfo* info = infos_->Find(name)) entries_.TryAdd(name, {.data = {.type = type, .info = *info}});
    }
  }

  void Commit(Catalogue& result) {
    result.isWhole = isWhole_;
    for (auto& [name, asset] : entries_) {
      // A recorded pack is opened as a local file, so no source may name one.
      asset.data.pack = {};
      if (AdmitEntry(name, asset.data, request_.indexName)) {
        result.assets[JoinPath(request_.folder, name)] = std::move(asset);
      } else {
        result.isWhole = false;
      }
    }
  }

  CatalogueRequest request_;
  AssetTable entries_;
  bool isWhole_ = true;
  std::optional<engine::ArchiveManifest> manifest_;
  std::optional<AssetInfos> infos_;
};

}  // namespace

engine::Task LoadCatalogue(CatalogueRequest request, Catalogue& result) {
  CatalogueLoad load(request);
  try {
    co_await load.Run(result);
  } catch (const engine::Error& error) {
    engine::LogError("{}:{}", request.url, error.what());
  }
}

std::optional<AssetInfos> LoadAssetInfos(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    engine::ByteReader reader(bytes);
    const auto version = reader.Read<std::uint32_t>();
    AssetInfos infos;
    for (std::string name; !(name = reader.ReadText()).empty();) infos[name] = ReadAssetInfo(reader, version);
    if (version < kInfosDigestSince) return infos;
    reader.Read<engine::Md5::Digest>();
    if (engine::EndsWithOwnDigest(bytes.substr(0, reader.position()))) return infos;
  } catch (const engine::Error& error) {
    engine::LogError("{}", error.what());
  }
  return std::nullopt;
}

std::optional<AssetList> LoadAssetList(std::string_view text) {
  if (text.empty()) return std::nullopt;
  try {
    const auto document = nlohmann::json::parse(text);
    AssetList list;
    for (const auto& asset : document.at("assets")) {
      // A number beyond a byte must stay an unknown type.
      const auto type = std::min<std::uint64_t>(asset.contains("type") ? asset["type"].get<std::uint64_t>() : 0, 0xff);
      list.assets.push_back({asset.at("name").get<std::string>(), static_cast<AssetType>(type)});
    }
    return list;
  } catch (const nlohmann::json::exception& error) {
    engine::LogError("{}", error.what());
    return std::nullopt;
  }
}

}  // namespace Nerq
