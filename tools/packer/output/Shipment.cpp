/*
 * Turns the pack's archives into the shipments of one language. The Router's constructor keeps the
 * archives that this language needs, takes the language out of their names and gives each a Route;
 * Run then checks references, encodes the assets and lists dependencies. The route decides which
 * references are allowed, which encoder is used and which dependencies are listed. Stops are keyed
 * by the full names of the pack file, because references use those, and they point at archives
 * that the caller must keep alive.
 */
#include "tools/packer/output/Shipment.h"

#include <algorithm>

#include "engine/core/OrderedMap.h"
#include "engine/core/Text.h"
#include "engine/ecs/ContentCatalog.h"
#include "engine/storage/Archive.h"
#include "startup/assets/AssetNames.h"
#include "tools/packer/Pack.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;

constexpr char kBuiltInName[] = "builtin";
constexpr char kStreamedName[] = "content";

std::string EncodeAssets(const std::vector<Node>& assets) {
  engine::ArchiveWriter writer;
  for (const Node& asset : assets) writer.Add(asset.key, asset.Find("type")->text(), asset.Encode());
  return writer.Finish();
}

// Unlike EncodeAssets, makes no entry for each asset itself: ContentCatalog::Pack chooses the
// paths and bytes, from a map keyed by lower-case names.
std::string EncodeStreamed(const std::vector<Node>& assets) {
  Node byName(Node::Kind::Map);
  for (const Node& asset : assets) byName.Set(engine::ToLower(asset.key), asset);
  engine::ArchiveWriter writer;
  for (const auto& [path, bytes] : engine::ecs::ContentCatalog::Pack(byName)) {
    writer.Add(path + ".bytes", engine::Archive::kBytesType, bytes);
  }
  return writer.Finish();
}

// Everything may refer to the built-in archive. Beyond that, built-in and language archives refer
// to nothing, nothing refers to a language archive, and only a scene refers to a scene. So Scene
// to Shared and Shared to Streamed pass, while Streamed to Scene does not.
bool MayReferTo(Route from, Route to) {
  if (to == Route::BuiltIn) return true;
  if (from == Route::BuiltIn || from == Route::Language || to == Route::Language) return false;
  return to != Route::Scene || from == Route::Scene;
}

class Router {
 public:
  Router(const std::string& language, const std::vector<std::string>& languages,
         const std::vector<PackedArchive>& archives) {
    for (const PackedArchive& archive : archives) {
      // With "fr" among the languages, "fr/Lang/Texts" is localized and ships as "Lang/Texts", but
      // only for "fr". "Scenes/Town" starts with no language and ships for all. A bare "fr" equals
      // its own first part, so it is not localized.
      const std::string first = engine::Split(archive.name, '/').front();
      const bool isLocalized = first != archive.name && std::ranges::count(languages, first) > 0;
      if (isLocalized && first != language) continue;
      const std::string name = isLocalized ? archive.name.substr(first.size() + 1) : archive.name;
      stops_[archive.name] = {&archive, name, RouteOf(archive, name, isLocalized)};
    }
    // The game looks for these two even if content has nothing to put in them.
    stops_.TryAdd(kBuiltInName, {&empty_, kBuiltInName, Route::BuiltIn});
    stops_.TryAdd(kStreamedName, {&empty_, kStreamedName, Route::Streamed});
  }

  std::vector<Shipment> Run() const {
    std::vector<Shipment> shipments;
    for (const auto& [key, stop] : stops_) {
      // Starts a fresh path for each archive, so mistakes surface before that archive is encoded.
      CheckReferences(stop, {});
      const auto encode = stop.route == Route::Streamed ? EncodeStreamed : EncodeAssets;
      shipments.push_back({stop.route, stop.name, encode(stop.archive->assets), DependenciesOf(stop)});
    }
    return shipments;
  }

 private:
  struct Stop {
    const PackedArchive* archive;
    std::string name;
    Route route;
  };

  static Route RouteOf(const PackedArchive& archive, const std::string& name, bool isLocalized) {
    const std::string folder = Nerq::GetFolderName(name);
    if (folder == "Scenes") return Route::Scene;
    if (folder == "Lang") return Route::Language;
    // A localized archive needs a folder after its language: "fr/Music" is left with the bare name
    // "Music" and is refused.
    if (!folder.empty() || isLocalized) {
      throw engine::Error("{}: \"{}\" is neither a bare name nor in Scenes or Lang", kPackFile, archive.name);
    }
    if (name == kBuiltInName) return Route::BuiltIn;
    return name == kStreamedName ? Route::Streamed : Route::Shared;
  }

  // `path` is passed by value, so each branch knows only its own chain. Two archives may both
  // refer to a third, but one that leads back to an archive on its chain, or to itself, is a ring.
  // Finding the ring also ends the recursion.
  void CheckReferences(const Stop& from, std::set<const Stop*> path) const {
    path.insert(&from);
    for (const auto& [name, reference] : from.archive->dependencies) {
      const Stop* to = stops_.Find(name);
      if (!to || !MayReferTo(from.route, to->route)) {
        throw ContentError(reference, "\"{}\" is in the archive {}, which is not open with {}", reference.text(), name,
                           from.archive->name);
      }
      if (path.contains(to)) {
        throw ContentError(reference, "\"{}\" closes a ring between the archives {} and {}", reference.text(),
                           from.archive->name, name);
      }
      CheckReferences(*to, path);
    }
  }

  // A scene takes every shared archive, so that streamed assets and those named to be loaded later are found too.
  std::set<std::string> DependenciesOf(const Stop& from) const {
    std::set<std::string> names;
    for (const auto& [key, to] : stops_) {
      const bool isOpenedByStore = to.route == Route::Shared || to.route == Route::Scene;
      const bool isReferredTo = from.route != Route::Streamed && from.archive->dependencies.contains(key);
      // References to the built-in or streamed archive are allowed but not listed, and a streamed
      // archive lists none at all.
      if ((isOpenedByStore && isReferredTo) || (from.route == Route::Scene && to.route == Route::Shared)) {
        names.insert(to.name);
      }
    }
    return names;
  }

  // Stands in for a built-in or streamed archive that the pack does not define. Stops hold its
  // address, so a Router must stay where it was built.
  PackedArchive empty_;
  /// By their names in the pack file.
  engine::OrderedMap<std::string, Stop> stops_;
};

}  // namespace

std::vector<Shipment> ShipmentsOf(const std::string& language, const std::vector<std::string>& languages,
                                  const std::vector<PackedArchive>& archives) {
  return Router(language, languages, archives).Run();
}

}  // namespace packer
