#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace packer {

class Content;

/// Says which folders go to which archive; it lies at the top of the content folder.
inline constexpr char kPackFile[] = "pack.yaml";

/// The checked assets of one archive.
struct PackedArchive {
  std::string name;
  /// Each keyed by its name as written.
  std::vector<engine::Node> assets;
  /// The other archives that must be open for these assets to load, each with a reference that leads there.
  std::map<std::string, engine::Node> dependencies;
};

struct PackResult {
  /// In the order of the pack file.
  std::vector<PackedArchive> archives;
  /// Every mistake found, as "file:line: reason". With any, the archives are not fit to ship.
  std::set<std::string> failures;
};

/// Imports all content, sorts it into archives and checks each asset by loading it as the game would.
/// Throws only when the pack file itself is wrong.
PackResult Pack(Content& content);

}  // namespace packer
