/*
 * Keeps the owned accessories in saved lists of ids, with an index by id in memory for quick
 * lookup. Creating and deleting change both, so changes to the lists have to go through here once
 * the index is built.
 */
#include "playerdata/rules/AccessoryStore.h"

#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "playerdata/stored/Saved.h"

namespace Kestrova {

std::vector<AccessoryInfo> AccessoryStore::All() const {
  std::vector<AccessoryInfo> all;
  std::unordered_set<std::uint32_t> seen;
  for (const design::Accessory& kind : catalog_.accessories) {
    for (int stage = 0; stage <= catalog_.StagesOf(kind).top(); ++stage) {
      const StoredList ids = saved::AccessoryIDs(kind.name, stage);
      for (const std::string& text : ids.value()) {
        const std::uint32_t id = engine::TryParse<std::uint32_t>(text).value_or(0);
        // Text that does not parse becomes 0 and is reported like a duplicate. If 12 stands under
        // stages 0 and 1 of a kind, the one under stage 0 counts.
        if (id != 0 && seen.insert(id).second) {
          all.push_back({id, &kind, stage});
        } else {
          ids.ReportMalformed();
        }
      }
    }
  }
  return all;
}

std::optional<AccessoryInfo> AccessoryStore::TryGetAccessory(std::uint32_t id) {
  const auto found = index().find(id);
  if (found == index().end()) return std::nullopt;
  return found->second;
}

std::uint32_t AccessoryStore::DrawID() {
  for (;;) {
    const auto id = static_cast<std::uint32_t>(engine::Global<engine::GlobalRandom>().NextInt());
    // Drawing does not reserve the id; it is taken only once an accessory is created with it.
    if (id != 0 && !TryGetAccessory(id)) return id;
  }
}

void AccessoryStore::CreateAccessory(const AccessoryInfo& accessory) {
  index()[accessory.id] = accessory;
  saved::AccessoryIDs(accessory.kind->name, accessory.stage).Append(fmt::to_string(accessory.id));
}

void AccessoryStore::DeleteAccessory(const AccessoryInfo& accessory) {
  index().erase(accessory.id);
  // The kind and stage select the list, so they must be those under which the accessory was saved.
  const StoredList stored = saved::AccessoryIDs(accessory.kind->name, accessory.stage);
  TextParts ids = stored.value();
  std::erase_if(ids, [&](const std::string& text) { return engine::TryParse<std::uint32_t>(text) == accessory.id; });
  stored.set_value(ids);
}

AccessoryStore::Index& AccessoryStore::index() {
  if (!index_) {
    index_.emplace();
    for (const AccessoryInfo& accessory : All()) index_->emplace(accessory.id, accessory);
  }
  return *index_;
}

}  // namespace Kestrova
