/*
 * Binds the fields of the skill components to the names that content uses for them.
 */
#include "combat/components/Skill.h"

#include "engine/core/Type.h"

namespace Kestrova {

void SkillRage::Describe(engine::Type<SkillRage>& type) { type.Field("value", &SkillRage::value).Shorthand("value"); }

void SkillCooldownScale::Describe(engine::Type<SkillCooldownScale>& type) {
  type.Field("value", &SkillCooldownScale::value).Shorthand("value");
}

void SkillMessage::Describe(engine::Type<SkillMessage>& type) {
  // The name is the one field that content must give; a message is otherwise for the Running phase
  // by default.
  type.Field("type", &SkillMessage::type)
      .Required("messageName", &SkillMessage::name)
      .Field("messageValue", &SkillMessage::value);
}

}  // namespace Kestrova
