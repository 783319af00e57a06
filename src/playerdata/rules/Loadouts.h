#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "playerdata/design/Catalog.h"
#include "playerdata/stored/Stored.h"

namespace Kestrova {

/// The role groups or the card groups, of which one is selected.
class Loadouts {
 public:
  Loadouts(const design::Table<design::Named>& groups, StoredName selection)
      : groups_(groups), selection_(std::move(selection)) {}

  std::vector<UserGroup> List() const;
  /// The first group until one is selected, and when the saved one is gone from the table.
  std::uint32_t selectedID() const;
  /// Empty when there are no groups.
  std::string_view selectedName() const;
  /// False for an id that names no group.
  bool Select(std::uint32_t id) const;

 private:
  const design::Table<design::Named>& groups_;
  StoredName selection_;
};

}  // namespace Kestrova
