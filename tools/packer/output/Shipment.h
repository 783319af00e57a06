#pragma once

#include <set>
#include <string>
#include <vector>

namespace packer {

struct PackedArchive;

/// How an archive reaches the game, which its name in the pack file decides.
enum class Route {
  BuiltIn,   ///< "builtin": opened by the program itself, before there is a store.
  Streamed,  ///< "content": unpacked into loose files for the `ContentCatalog`.
  Shared,    ///< Any other bare name: open with every scene.
  Scene,     ///< "Scenes/…": open with its scene.
  Language,  ///< "Lang/…": the language pack, which has a store of its own.
};

/// An archive as one language's tree holds it.
struct Shipment {
  Route route;
  /// Its name without the language in front.
  std::string name;
  std::string bytes;
  /// The store names of the archives to open with it.
  std::set<std::string> dependencies;
};

/// The archives that one of the `languages` ships. Throws for a name that leads nowhere, and for a reference that
/// the game could not follow because its archive would not be open.
std::vector<Shipment> ShipmentsOf(const std::string& language, const std::vector<std::string>& languages,
                                  const std::vector<PackedArchive>& archives);

}  // namespace packer
