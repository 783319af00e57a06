#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "playerdata/design/Catalog.h"

namespace Kestrova {

/// An accessory that the player owns.
struct AccessoryInfo {
  std::uint32_t id = 0;
  const design::Accessory* kind = nullptr;
  int stage = 0;
};

/// The owned accessories, saved as a list of ids for each kind and stage.
class AccessoryStore {
 public:
  explicit AccessoryStore(const design::Catalog& catalog) : catalog_(catalog) {}

  /// By kind, then by stage. An entry that is no id, or repeats one, is logged and skipped.
  std::vector<AccessoryInfo> All() const;
  std::optional<AccessoryInfo> TryGetAccessory(std::uint32_t id);

  /// A random id that is not in use, and not the 0 of an empty slot.
  std::uint32_t DrawID();
  void CreateAccessory(const AccessoryInfo& accessory);
  void DeleteAccessory(const AccessoryInfo& accessory);

 private:
  using Index = std::unordered_map<std::uint32_t, AccessoryInfo>;

  /// Built from the saved lists at its first use, and kept in step with them from then on.
  Index& index();

  const design::Catalog& catalog_;
  std::optional<Index> index_;
};

}  // namespace Kestrova
