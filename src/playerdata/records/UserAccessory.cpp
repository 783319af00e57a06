/*
 * Names the fields of an accessory's modifiers for the engine's type description. A property lists
 * its skills and attributes, and each of those names its own fields in a Describe of its own.
 */
#include "playerdata/records/UserAccessory.h"

#include "engine/core/Type.h"

namespace Kestrova {

void UserAccessory::Skill::Describe(engine::Type<Skill>& type) {
  type.Field("name", &Skill::name)
      .Field("type", &Skill::type)
      .Field("opcode", &Skill::opcode)
      .Field("damage", &Skill::damage);
}

void UserAccessory::Attribute::Describe(engine::Type<Attribute>& type) {
  type.Field("type", &Attribute::type).Field("opcode", &Attribute::opcode).Field("value", &Attribute::value);
}

void UserAccessory::Property::Describe(engine::Type<Property>& type) {
  type.Field("skills", &Property::skills).Field("attributes", &Property::attributes);
}

}  // namespace Kestrova
