#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Asset.h"

namespace engine::ecs {

/// Streamed content: assets that lie in loose local files, each read when it is first asked for by name.
class ContentCatalog final : public AssetSource {
 public:
  /// From `Ready` on, nothing more will arrive, and scenes may be activated.
  enum class State { NotInstalled = 0, Ready = 5, Missing = 6 };

  /// From a relative content path to the local file, or none.
  using PathRemap = std::function<std::optional<std::filesystem::path>(const std::string& relativePath)>;

  static constexpr char kCatalogPath[] = "streamed/catalog";

  /// For the packer: the bytes of each file by relative path, the catalog among them, for a map of assets by name.
  static std::map<std::string, std::string> Pack(const Node& assets);

  ContentCatalog();
  ~ContentCatalog();

  /// Reads the catalog, in place of any earlier one. One that is absent or malformed is logged and offers nothing.
  void Install(PathRemap remap);
  State state() const { return state_; }

  std::optional<Node> ReadAsset(std::string_view name) override;

 private:
  Node ReadTree(const std::string& relativePath) const;

  State state_ = State::NotInstalled;
  PathRemap remap_;
  /// The relative path of each asset's file.
  std::map<std::string, std::string, std::less<>> paths_;
};

}  // namespace engine::ecs
