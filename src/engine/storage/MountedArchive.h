#pragma once

#include <memory>
#include <optional>

#include "engine/core/Asset.h"
#include "engine/storage/Archive.h"

namespace engine {

/// An archive whose assets the `AssetLibrary` finds until it is unloaded, so archives can refer to one another.
/// Main thread only.
class MountedArchive final : AssetSource {
 public:
  explicit MountedArchive(Archive archive);
  MountedArchive(const MountedArchive&) = delete;
  MountedArchive& operator=(const MountedArchive&) = delete;
  ~MountedArchive() { Unload(); }

  /// Null once unloaded.
  const Archive* archive() const { return archive_ ? &*archive_ : nullptr; }

  /// The asset that `Archive::Search` finds, then its sub-assets. Throws `Error` when one is malformed.
  std::vector<std::shared_ptr<Asset>> LoadAll(std::string_view name) const;
  /// The bytes of the plain file that `Archive::Search` finds; none when it finds something else.
  std::optional<std::string> LoadBytes(std::string_view name) const;

  /// Frees the archive; assets loaded from it live on while they are held. Calling it again does nothing.
  void Unload();

 private:
  std::optional<Node> ReadAsset(std::string_view name) override;
  Node Decode(const Archive::Entry& entry) const;

  std::optional<Archive> archive_;
};

}  // namespace engine
