/*
 * Turns a map of assets into loose files and reads them back by name. Pack encodes each asset into
 * its own file and adds a catalog from name to relative path. Install loads that catalog through
 * the remap, and ReadAsset then looks up a path and decodes its file anew on each call.
 */
#include "engine/ecs/ContentCatalog.h"

#include "engine/core/Engine.h"
#include "engine/storage/Files.h"

namespace engine::ecs {
namespace {

// A streamed file holds the entities of one part of a level.
constexpr std::uint64_t kLargestTree = 64 << 20;

}  // namespace

std::map<std::string, std::string> ContentCatalog::Pack(const Node& assets) {
  std::map<std::string, std::string> files;
  Node catalog(Node::Kind::Map);
  for (const Node& asset : assets.entries()) {
    // The catalog joins the map only after the loop, so its size numbers the assets:
    // streamed/file0, streamed/file1 and so on.
    const std::string path = fmt::format("streamed/file{}", files.size());
    files[path] = asset.Encode();
    catalog.Set(asset.key, Node(path));
  }
  files[kCatalogPath] = catalog.Encode();
  return files;
}

ContentCatalog::ContentCatalog() { Get<AssetLibrary>().Mount(*this); }

ContentCatalog::~ContentCatalog() { Get<AssetLibrary>().Unmount(*this); }

void ContentCatalog::Install(PathRemap remap) {
  remap_ = std::move(remap);
  paths_.clear();
  const bool isRead = Guard(nullptr, [this] {
    const Node catalog = ReadTree(kCatalogPath);
    for (const Node& entry : catalog.entries()) paths_[entry.key] = entry.text();
  });
  state_ = isRead ? State::Ready : State::Missing;
}

std::optional<Node> ContentCatalog::ReadAsset(std::string_view name) {
  const auto path = paths_.find(name);
  // An unlisted name is an ordinary miss, but a listed one whose file is absent or malformed
  // throws.
  if (path == paths_.end()) return std::nullopt;
  return ReadTree(path->second);
}

Node ContentCatalog::ReadTree(const std::string& relativePath) const {
  const auto file = remap_(relativePath);
  if (!file) throw Error("the streamed content has no file {}", relativePath);
  auto tree = Node::Decode(ReadFile(*file, kLargestTree));
  if (!tree) throw Error("the streamed content's file {} is malformed", relativePath);
  return std::move(*tree);
}

}  // namespace engine::ecs
