/*
 * Turns authored messages into entries of an entity's message and parameter buffers, linked by a
 * key. The attribute variant builds such a message from the target's hit points and bakes it the
 * same way.
 */
#include "presentation/authoring/MessageAuthoring.h"

#include "combat/components/EffectTarget.h"
#include "engine/core/Type.h"
#include "presentation/components/IMessage.h"

namespace Kestrova {

void MessageAuthoring::Parameter::Describe(engine::Type<Parameter>& type) {
  type.Field("id", &Parameter::id).Required("value", &Parameter::value).Shorthand("value");
}

void MessageAuthoring::Describe(engine::Type<MessageAuthoring>& type) {
  type.Required("messageName", &MessageAuthoring::messageName)
      .Field("messageValue", &MessageAuthoring::messageValue)
      .Field("parameters", &MessageAuthoring::parameters);
}

void MessageAuthoring::Bake(ecs::Baker& baker) const {
  // Parameters can only be delivered through an IMessage, so a value of another type, or none, is
  // refused while baking.
  if (!parameters.empty() && !messageValue.As<IMessage>()) {
    throw engine::Error("parameters need a messageValue of type Parameters");
  }
  // The count before the append, plus one, keeps keys apart within the entity and never gives 0:
  // with two messages already there, the third gets 3. Without parameters the key is 0.
  const int key = parameters.empty() ? 0 : std::ssize(baker.Add<Message>()) + 1;
  baker.Add<Message>().push_back({key, messageName, messageValue});
  baker.Find(ecs::ComponentTypeOf<Message>())->isOn = true;

  auto& baked = baker.Add<MessageParameter>();
  for (const auto& [id, value] : parameters) baked.push_back({key, value, id});
}

void AttributeAuthoring::Describe(engine::Type<AttributeAuthoring>& type) {
  type.Required("messageValue", &AttributeAuthoring::messageValue)
      .Field("rageMax", &AttributeAuthoring::rageMax)
      .Shorthand("messageValue");
}

void AttributeAuthoring::Bake(ecs::Baker& baker) const {
  // Reads a component baked earlier on the same entity, hence the demand on the order of
  // authorings.
  const EffectTarget* target = baker.Find<EffectTarget>();
  if (!target) throw engine::Error("AttributeAuthoring must come after an EffectTargetAuthoring");

  MessageAuthoring message{"UpdateAttribute", messageValue};
  const auto add = [&](EffectAttributeID id, int value) {
    message.parameters.push_back({static_cast<int>(id), value});
  };
  // A target with 500 hp and a rageMax of 100 gets four parameters: HPMax 500, HP 500, RageMax 100
  // and Rage 0. With a rageMax of 0 it gets just the first two.
  add(EffectAttributeID::HPMax, target->hp);
  add(EffectAttributeID::HP, target->hp);
  if (rageMax > 0) {
    add(EffectAttributeID::RageMax, rageMax);
    add(EffectAttributeID::Rage, 0);
  }
  message.Bake(baker);
}

}  // namespace Kestrova
