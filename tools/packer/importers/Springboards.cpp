#include "tools/packer/importers/Springboards.h"

#include <set>

#include "engine/core/Engine.h"

namespace packer {
namespace {

using engine::Node;

/// What the packed assets have shown so far.
struct Weapons {
  /// By name, each with a skill.
  std::set<std::string> held;
  /// Each springboard's weapon, where it is written.
  std::vector<Node> named;
};

const Node* TextAt(const Node& map, std::string_view key) {
  const Node* found = map.isMap() ? map.Find(key) : nullptr;
  return found && found->isText() && !found->text().empty() ? found : nullptr;
}

void Note(const Node& node, Weapons& weapons) {
  if (node.key == "Mini_SwitchBulletLayerMaskAuthoring" && node.isMap()) {
    for (const char* slot : {"superWeapon1", "superWeapon2", "superWeapon3"}) {
      const Node* weapon = node.Find(slot);
      const Node* name = weapon ? TextAt(*weapon, "name") : nullptr;
      if (name && TextAt(*weapon, "skill")) weapons.held.insert(name->text());
    }
  }
  if (node.key == "Mini_SuperWeaponSpringBoardAuthoring") {
    if (const Node* name = TextAt(node, "superWeaponName")) weapons.named.push_back(*name);
  }
  for (const Node& child : node.children()) Note(child, weapons);
}

}  // namespace

void CheckSpringboards(const engine::Asset&, const Node& written) { Note(written, engine::Global<Weapons>()); }

std::vector<std::string> ReviewSpringboards() {
  const Weapons& weapons = engine::Global<Weapons>();
  std::vector<std::string> failures;
  for (const Node& name : weapons.named) {
    if (weapons.held.contains(name.text())) continue;
    failures.push_back(
        engine::ContentError(name, "no hero holds the super weapon \"{}\" as a skill", name.text()).what());
  }
  return failures;
}

}  // namespace packer
