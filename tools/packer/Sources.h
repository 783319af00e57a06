#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace packer {

/// The largest file that the packer reads, whether content, a cached import or a file that the system provides.
inline constexpr std::uint64_t kLargestFile = std::uint64_t{1} << 30;

/// The assets of a content folder as they were written. A file is parsed only when something in it is asked for.
class Sources {
 public:
  explicit Sources(std::filesystem::path folder);

  const std::filesystem::path& folder() const { return folder_; }
  const engine::Node& palette() const { return palette_; }

  /// Parses a YAML file below the folder; null when there is none.
  engine::Node ReadYaml(const std::string& file) const;

  /// Adds an asset, or the several of a map with `assets` below `name`. Throws `ContentError` for a name in use.
  void Add(const std::string& name, engine::Node document);

  /// The asset with this name in any case, or null. Its key is the name as it was written.
  const engine::Node* Find(std::string_view name);

  /// Every name in lower case. A file that cannot be read adds a line to `failures`.
  std::vector<std::string> ListAll(std::set<std::string>& failures);

 private:
  /// Parses the files that differ only in their extension from `stem`, unless that is done.
  void Open(const std::string& stem);
  void AddOne(std::string name, engine::Node document);
  engine::Node DescribeFile(const std::filesystem::path& file) const;

  std::filesystem::path folder_;
  engine::Node palette_;
  std::map<std::string, std::vector<std::filesystem::path>> unopened_;
  std::map<std::string, engine::Node> documents_;
};

}  // namespace packer
