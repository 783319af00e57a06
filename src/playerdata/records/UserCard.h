#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Kestrova {

/// An owned skill card.
struct UserCard {
  /// A place where the card lies.
  struct Group {
    std::uint32_t groupID = 0;
    int position = 0;

    bool operator==(const Group&) const = default;
  };

  std::string name;
  std::uint32_t id = 0;
  std::uint32_t styleID = 0;
  int level = 0;
  /// Spare copies.
  int count = 0;
  /// That of level 0.
  float skillGroupDamage = 0;
  std::vector<std::string> skillNames;
  /// Absent for a card that lies in no group.
  std::optional<std::vector<Group>> groups;
};

/// A grade of cards, with their levels.
struct UserCardStyle {
  /// Entry n prices the step from level n to n + 1 and gives the damage after it.
  struct Level {
    std::string name;
    int count = 0;
    int gold = 0;
    float skillGroupDamage = 0;
  };

  std::string name;
  std::uint32_t id = 0;
  std::vector<Level> levels;
};

}  // namespace Kestrova
