/*
 * Saves the selection as a group name while callers work with ids, and looks the name up again on
 * each read.
 */
#include "playerdata/rules/Loadouts.h"

namespace Kestrova {

std::vector<UserGroup> Loadouts::List() const {
  std::vector<UserGroup> list;
  for (const design::Named& group : groups_) list.push_back({group.name, groups_.IDOf(group)});
  return list;
}

std::uint32_t Loadouts::selectedID() const {
  const design::Named* group = selection_.FindIn(groups_);
  return group ? groups_.IDOf(*group) : design::ToID(0);
}

std::string_view Loadouts::selectedName() const {
  // The size is checked first because selectedID gives the first id even for an empty table, where
  // Find would have no group to return.
  return groups_.size() == 0 ? std::string_view() : groups_.Find(selectedID())->name;
}

bool Loadouts::Select(std::uint32_t id) const {
  const design::Named* group = groups_.Find(id);
  if (group) selection_.set_value(group->name);
  return group != nullptr;
}

}  // namespace Kestrova
