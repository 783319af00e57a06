/*
 * Compares the super weapons that are held with a skill against those that springboards name. Walk
 * gathers both from the assets' whole trees, and the comparison waits until all assets are walked,
 * since a springboard may come before the asset that holds its weapon. Mistakes are returned
 * rather than thrown, so one run reports them all.
 */
#include "tools/packer/importers/Springboards.h"

#include <set>
#include <string>

namespace packer {
namespace {

using engine::Node;

// Gives null alike for a parent that is no map and for a missing, non-text or empty value, so
// callers need one test.
const Node* TextAt(const Node& map, std::string_view key) {
  const Node* found = map.isMap() ? map.Find(key) : nullptr;
  return found && found->isText() && !found->text().empty() ? found : nullptr;
}

/// What the pack holds of super weapons, wherever they are written.
struct Survey {
  void Walk(const Node& node) {
    if (node.key == "Mini_SwitchBulletLayerMaskAuthoring" && node.isMap()) {
      for (const char* slot : {"superWeapon1", "superWeapon2", "superWeapon3"}) {
        const Node* weapon = node.Find(slot);
        const Node* name = weapon ? TextAt(*weapon, "name") : nullptr;
        // A weapon with a name but no skill does not count as held.
        if (name && TextAt(*weapon, "skill")) held.insert(name->text());
      }
    }
    if (node.key == "Mini_SuperWeaponSpringBoardAuthoring") {
      if (const Node* name = TextAt(node, "superWeaponName")) named.push_back(name);
    }
    for (const Node& child : node.children()) Walk(child);
  }

  /// By name, each with a skill.
  std::set<std::string> held;
  /// Each springboard's weapon, where it is written.
  std::vector<const Node*> named;
};

}  // namespace

std::vector<engine::ContentError> SurveySpringboards(std::span<const Node* const> assets) {
  Survey survey;
  for (const Node* asset : assets) survey.Walk(*asset);

  std::vector<engine::ContentError> mistakes;
  // Springboards that name the same absent weapon each get an error at their own place. The
  // pointers lead into `assets`, which must outlive the survey.
  for (const Node* name : survey.named) {
    if (survey.held.contains(name->text())) continue;
    mistakes.push_back(engine::ContentError(*name, "no hero holds the super weapon \"{}\" as a skill", name->text()));
  }
  return mistakes;
}

}  // namespace packer
