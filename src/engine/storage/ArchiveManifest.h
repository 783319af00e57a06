#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

class Archive;
class ArchiveWriter;

/// An asset that lists a set of archives, each with the archives it refers to directly.
struct ArchiveManifest {
  struct Item {
    std::string name;
    std::vector<std::string> dependencies;
  };

  /// None when the archive has no manifest of that name; throws if it is malformed.
  static std::optional<ArchiveManifest> Read(const Archive& archive, std::string_view name);
  void Write(ArchiveWriter& archive, std::string_view name) const;

  std::vector<Item> archives;
};

}  // namespace engine
