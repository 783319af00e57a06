/*
 * Offers one archive's assets to the shared library from construction until unloading. Loading an
 * asset goes through the library, which can come back through ReadAsset for the node; plain files
 * bypass it and come straight from the archive.
 */
#include "engine/storage/MountedArchive.h"

#include "engine/core/Engine.h"

namespace engine {
namespace {

bool IsPlainFile(const Archive::Entry& entry) { return entry.type == Archive::kBytesType; }

}  // namespace

MountedArchive::MountedArchive(Archive archive) : archive_(std::move(archive)) { Get<AssetLibrary>().Mount(*this); }

std::vector<std::shared_ptr<Asset>> MountedArchive::LoadAll(std::string_view name) const {
  std::vector<std::shared_ptr<Asset>> assets;
  if (!archive_) return assets;
  auto& library = Get<AssetLibrary>();
  for (const Archive::Entry* entry : archive_->Search(name)) {
    if (IsPlainFile(*entry)) break;
    const std::string path(entry->path());
    // ReadAsset answers a name with its first entry alone, so the sub-assets, which share that
    // path, are decoded here.
    assets.push_back(assets.empty() ? library.Load(path) : library.Read(path, Decode(*entry)));
  }
  return assets;
}

std::optional<std::string> MountedArchive::LoadBytes(std::string_view name) const {
  if (!archive_) return std::nullopt;
  const auto entries = archive_->Search(name);
  if (entries.empty() || !IsPlainFile(*entries.front())) return std::nullopt;
  return archive_->Read(*entries.front());
}

void MountedArchive::Unload() {
  if (!archive_) return;
  // Unmounting comes before the archive is freed, since ReadAsset uses it without a check. The
  // library itself may be absent.
  if (auto* library = Find<AssetLibrary>()) library->Unmount(*this);
  archive_.reset();
}

std::optional<Node> MountedArchive::ReadAsset(std::string_view name) {
  const auto entries = archive_->Search(name);
  if (entries.empty() || IsPlainFile(*entries.front())) return std::nullopt;
  // Scenes go by their bare names. For other assets, a bare name must not hide an exact one in another archive.
  const Archive::Entry& entry = *entries.front();
  // "logo.png" may find "ui/logo.png" here, and that gives none unless it is a scene.
  if (entry.path() != name && entry.type != "Scene") return std::nullopt;
  return Decode(entry);
}

Node MountedArchive::Decode(const Archive::Entry& entry) const {
  std::optional<Node> node = Node::Decode(archive_->Read(entry));
  if (!node) throw Error("The asset {} is malformed", entry.path());
  return std::move(*node);
}

}  // namespace engine
