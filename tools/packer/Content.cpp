/*
 * Serves the assets of a content folder to the engine's library. A request is looked up by its
 * lower-case name; on a miss the source document is expanded, passed to the importer for its type
 * and stored, so later requests get the stored result. Importers come back to this class for
 * files, palette text and cached conversions.
 */
#include "tools/packer/Content.h"

#include "engine/core/Codec.h"
#include "engine/core/Engine.h"
#include "engine/core/Text.h"
#include "engine/storage/Files.h"
#include "engine/storage/Md5.h"
#include "tools/packer/Expand.h"
#include "tools/packer/Importers.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;

bool IsAbstract(const Node& document) {
  // A document without the flag counts as concrete.
  const Node* flag = document.Find("abstract");
  engine::Reader reader;
  return flag && engine::ReadAs<bool>(*flag, reader);
}

}  // namespace

Content::Content(std::filesystem::path folder, std::filesystem::path cacheFolder)
    : sources_(std::move(folder)), cacheFolder_(std::move(cacheFolder)) {
  engine::Get<engine::AssetLibrary>().Mount(*this);
}

Content::~Content() { engine::Get<engine::AssetLibrary>().Unmount(*this); }

std::optional<Node> Content::ReadAsset(std::string_view name) {
  const std::string lower = engine::ToLower(name);
  if (!imported_.contains(lower)) {
    const Node* document = sources_.Find(lower);
    if (!document || IsAbstract(*document)) return std::nullopt;
    // `Replace` files the asset under its own key, so the lookup below relies on `Import` keeping
    // the document's key.
    Replace(Import(*document));
  }
  return imported_.at(lower);
}

std::optional<Node> Content::ReadPart(std::string_view name) {
  const Node* document = sources_.Find(name);
  if (!document || !IsAbstract(*document)) return std::nullopt;
  try {
    return ExpandPart(*document, sources_);
  } catch (const ContentError&) {
    // It need not be complete: a template may be named only by its users' parameters.
    return std::nullopt;
  }
}

void Content::Replace(Node asset) {
  const std::string lower = engine::ToLower(asset.key);
  imported_[lower] = std::move(asset);
}

std::string Content::ReadFile(const Node& path) const {
  // Joining with an absolute path drops the folder, which is how files outside it are reached.
  const std::filesystem::path file = sources_.folder() / path.text();
  if (!engine::FileExists(file)) throw ContentError(path, "there is no file \"{}\"", path.text());
  return engine::ReadFile(file, kLargestFile);
}

std::string Content::ReadTextFile(const Node& path) {
  // The text takes the location of `path`, so an error in a "${name}" points at the entry that
  // named the file.
  return FillPalette(Node(ReadFile(path), path.location), sources_);
}

std::string Content::Cached(std::string_view inputs, engine::FunctionRef<std::string()> make) const {
  if (cacheFolder_.empty()) return make();
  // Each of the 16 digest bytes becomes two hex digits, giving a name of 32. An input left out of
  // `inputs` would let a stale file be returned, since a hit never calls `make`.
  const std::filesystem::path file = cacheFolder_ / fmt::format("{:02x}", fmt::join(engine::Md5::Of(inputs), ""));
  if (engine::FileExists(file)) return engine::ReadFile(file, kLargestFile);
  std::string result = make();
  engine::ReplaceFile(file, result);
  return result;
}

Node Content::Import(const Node& document) try {
  Node written = Expand(document, sources_, templateUses_);
  const auto& importers = engine::Global<Importers>().byType;
  // `Expand` sets a type where the document has none, so this is not null.
  const auto importer = importers.find(written.Find("type")->text());
  if (importer == importers.end()) return written;
  Node asset = importer->second(written, *this);
  // An importer may build a new map, so the name and place are put back from the expanded one.
  asset.key = written.key;
  asset.location = written.location;
  return asset;
} catch (const ContentError&) {
  // This error already carries a location; the handler below gives other engine errors that of the
  // document.
  throw;
} catch (const engine::Error& error) {
  throw ContentError(document, "{}", error.what());
}

}  // namespace packer
