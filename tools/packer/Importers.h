#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace packer {

class Content;

/// What content needs converted before the game can read it, as `engine::Global<Importers>()`.
/// Importers, passes and checks report a mistake by throwing `ContentError`.
struct Importers {
  /// Turns an asset's map, with its templates and variables expanded, into the map that the game loads.
  /// The key of `written` is the asset's name.
  using Importer = std::function<engine::Node(const engine::Node& written, Content& content)>;
  /// Rewrites or adds to the imported assets of one archive, each keyed by its name: pictures move into atlases so.
  /// Assets must load without it too, as they do in tests.
  using Pass = std::function<void(const std::string& archive, std::vector<engine::Node>& assets)>;
  /// Looks over a loaded asset for mistakes that the game would only meet in play.
  using Check = std::function<void(const engine::Asset& asset, const engine::Node& written)>;
  /// Once every asset has been checked, judges what only several of them together show, as checks noted it, and gives
  /// each mistake as the text of a `ContentError`.
  using Review = std::function<std::vector<std::string>()>;

  /// By extension, with its dot. Such a file is the asset `{type: <this type>, file: <its path>}`.
  std::map<std::string, std::string> fileTypes;
  /// By the `type` that content writes, which need not be one that the game knows.
  std::map<std::string, Importer> byType;
  std::vector<Pass> passes;
  std::vector<Check> checks;
  std::vector<Review> reviews;
};

}  // namespace packer
