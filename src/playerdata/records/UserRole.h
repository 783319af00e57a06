#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Flags.h"
#include "engine/core/Object.h"

namespace Kestrova {

enum class UserAttributeType { None, Hp, Attack, Defence, Recovery };

/// Whether a name is that of one skill or of a skill group.
enum class UserSkillType { Individual, Group };

/// A bonus to one attribute of the hero.
struct UserAttributeData {
  static void Describe(engine::Type<UserAttributeData>& type);

  UserAttributeType type{};
  float value = 0;

  bool operator==(const UserAttributeData&) const = default;
};

/// A loadout, of a role with its accessories or of cards.
struct UserGroup {
  std::string name;
  std::uint32_t id = 0;
};

/// An owned hero, with the bonuses of the bought talents.
struct UserRole {
  std::string name;
  std::uint32_t id = 0;
  float skillGroupDamage = 0;
  /// Absent without a bought talent.
  std::optional<std::vector<UserAttributeData>> attributes;
  std::vector<std::string> skillNames;
  /// The role groups in which it is placed.
  std::vector<std::uint32_t> groupIDs;
};

/// A bonus that is bought once, for gold.
struct UserTalent {
  enum class Flag { Collected = 1 };

  std::string name;
  std::uint32_t id = 0;
  engine::Flags<Flag> flag;
  int gold = 0;
  float skillGroupDamage = 0;
  UserAttributeData attribute;
};

}  // namespace Kestrova
