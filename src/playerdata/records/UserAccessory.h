#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "playerdata/records/UserRole.h"

namespace Kestrova {

/// An owned piece of equipment.
struct UserAccessory {
  /// Additions apply before multiplications.
  enum class Opcode { Add, Mul };

  struct Skill {
    static void Describe(engine::Type<Skill>& type);

    std::string name;
    UserSkillType type{};
    Opcode opcode{};
    float damage = 0;
  };

  struct Attribute {
    static void Describe(engine::Type<Attribute>& type);

    UserAttributeType type{};
    Opcode opcode{};
    float value = 0;
  };

  /// The modifiers that an accessory puts on the hero.
  struct Property {
    static void Describe(engine::Type<Property>& type);

    std::vector<Skill> skills;
    std::vector<Attribute> attributes;
  };

  struct Stage {
    std::string name;
    /// How many other accessories the smithy asks for to reach this stage.
    int count = 0;
    Property property;
  };

  /// A place where the accessory is equipped.
  struct Group {
    std::uint32_t groupID = 0;
    std::uint32_t slotID = 0;

    bool operator==(const Group&) const = default;
  };

  /// The name of its kind.
  std::string name;
  /// Random, never 0, and kept through upranks.
  std::uint32_t id = 0;
  std::uint32_t styleID = 0;
  int stage = 0;
  float attributeValue = 0;
  /// Empty for a kind without a skill.
  std::vector<std::string> skillNames;
  /// That of its kind, whatever the stage.
  Property property;
  /// The next stage; zeroed at the top.
  Stage stageDesc;
  std::vector<Group> groups;
};

/// A place for accessories of one style. Its level is shared by all role groups.
struct UserAccessorySlot {
  std::string name;
  std::uint32_t id = 0;
  std::uint32_t styleID = 0;
  int level = 0;
};

/// A kind of equipment, with the levels of its slots.
struct UserAccessoryStyle {
  /// Entry n prices the step from level n to n + 1 and gives the value after it.
  struct Level {
    std::string name;
    std::string itemName;
    int itemCount = 0;
    float attributeValue = 0;
  };

  std::string name;
  std::uint32_t id = 0;
  UserAttributeType attributeType{};
  std::vector<Level> levels;
};

}  // namespace Kestrova
