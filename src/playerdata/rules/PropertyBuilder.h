#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "playerdata/IUserData.h"
#include "playerdata/design/Catalog.h"
#include "playerdata/rules/Talents.h"

namespace Kestrova {

/// Puts the hero's property together from its sources.
class PropertyBuilder {
 public:
  explicit PropertyBuilder(const design::Catalog& catalog) : catalog_(catalog) {}

  void set_instanceName(std::string name) { instanceName_ = std::move(name); }
  void AddTalents(const TalentBonus& bonus);
  void AddEntry(UserSkillType type, std::string_view name, float damage);
  /// The skill itself, and its group if it has one.
  void AddSkill(std::string_view name, float damage);
  /// An accessory at a stage, in a slot of this style and level, giving `skill` unless that is empty.
  void AddAccessory(const design::Accessory& kind, int stage, std::string_view slotStyle, int slotLevel,
                    std::string_view skill);

  /// Applies the accessories' modifiers to everything that was added.
  IUserData::Property Finish() &&;

 private:
  /// Additions first.
  template <class Modifier>
  void ApplyAll(std::vector<Modifier>& modifiers);
  void Apply(const UserAccessory::Attribute& modifier);
  void Apply(const UserAccessory::Skill& modifier);

  const design::Catalog& catalog_;
  std::string instanceName_;
  int spawnerLayerMask_ = 0;
  std::vector<IUserData::Skill> skills_;
  std::vector<UserAttributeData> attributes_;
  UserAccessory::Property modifiers_;
};

}  // namespace Kestrova
