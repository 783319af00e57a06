#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "playerdata/design/Catalog.h"
#include "playerdata/rules/AccessoryStore.h"
#include "playerdata/rules/Rewards.h"

namespace Kestrova {

/// Equipment: the slots of the role groups, their levels, and the smithy.
class Accessories {
 public:
  Accessories(const design::Catalog& catalog, AccessoryStore& store, const Rewards& rewards)
      : catalog_(catalog), store_(store), rewards_(rewards) {}

  /// Puts each default accessory into every slot of its style, in every group.
  void GrantDefaults() const;
  std::vector<UserAccessory> ListOwned() const;
  std::vector<UserAccessorySlot> ListSlots() const;
  std::vector<UserAccessoryStyle> ListStyles() const;

  UserAccessory QueryAccessory(std::uint32_t accessoryID) const;
  std::vector<UserAccessory::Stage> QueryAccessoryStages(std::uint32_t accessoryID) const;
  bool SetAccessory(std::uint32_t accessoryID, std::uint32_t groupID, std::uint32_t slotID) const;
  bool UpgradeAccessory(std::uint32_t slotID) const;
  std::optional<UserAccessory::Stage> UprankAccessory(std::uint32_t destinationID,
                                                      std::span<const std::uint32_t> sourceIDs) const;

 private:
  /// Absent unless each is another owned accessory of the destination's style and stage, named once.
  std::optional<std::vector<AccessoryInfo>> FindSources(const AccessoryInfo& destination,
                                                        std::span<const std::uint32_t> ids) const;
  UserAccessory RecordOf(const AccessoryInfo& accessory) const;
  UserAccessory::Stage NextStageOf(const AccessoryInfo& accessory) const;
  std::vector<UserAccessory::Group> PlacesOf(std::uint32_t accessoryID) const;

  const design::Catalog& catalog_;
  AccessoryStore& store_;
  const Rewards& rewards_;
};

}  // namespace Kestrova
