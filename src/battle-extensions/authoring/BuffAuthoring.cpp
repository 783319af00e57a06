/*
 * Tells the engine which content keys fill the buff and skill-prefab components, and what an
 * object with a buff receives when it is baked. The Describe functions bind a key to a member, and
 * Required marks the keys that content must give. Content names the members by these strings, so
 * renaming a key here means renaming it there.
 */
#include "battle-extensions/components/Buff.h"
#include "battle-extensions/components/SkillPrefabs.h"
#include "combat/components/EffectTarget.h"
#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/ComponentRegistry.h"
#include "presentation/components/Message.h"

namespace Kestrova {

void Mini_PickupBuffComponent::Describe(engine::Type<Mini_PickupBuffComponent>& type) {
  type.Required("buffType", &Mini_PickupBuffComponent::buffType)
      .Field("gainType", &Mini_PickupBuffComponent::gainType)
      .Field("value", &Mini_PickupBuffComponent::value)
      .Field("maxValue", &Mini_PickupBuffComponent::maxValue)
      .Field("time", &Mini_PickupBuffComponent::time)
      .Field("timer", &Mini_PickupBuffComponent::timer)
      .Field("berSerkLayerMask", &Mini_PickupBuffComponent::berSerkLayerMask)
      .Field("normalLayerMask", &Mini_PickupBuffComponent::normalLayerMask)
      .Field("attributeParameter", &Mini_PickupBuffComponent::attributeParameter);
}

// Has no settings: naming it in content is enough, and Bake supplies the rest.
void Mini_BuffAuthoring::Describe(engine::Type<Mini_BuffAuthoring>&) {}

void Mini_BuffAuthoring::Bake(ecs::Baker& baker) const {
  // The entity receives a default Mini_BuffComponent, not this authoring type.
  baker.Add<Mini_BuffComponent>();
  // The rage buffs report their change to the scene object.
  baker.Add<Message>();
  baker.Add<MessageParameter>();
}

void Mini_CreateSkillPrefabsComponent::Describe(engine::Type<Mini_CreateSkillPrefabsComponent>& type) {
  type.Field("skillName", &Mini_CreateSkillPrefabsComponent::skillName)
      .Field("nullName", &Mini_CreateSkillPrefabsComponent::nullName)
      .Field("time", &Mini_CreateSkillPrefabsComponent::time);
}

// An entry needs both a name and an entity; only the index may be left out.
void Mini_CreateSkillPrefabsBuffer::Describe(engine::Type<Mini_CreateSkillPrefabsBuffer>& type) {
  type.Required("skillName", &Mini_CreateSkillPrefabsBuffer::skillName)
      .Field("index", &Mini_CreateSkillPrefabsBuffer::index)
      .Required("entity", &Mini_CreateSkillPrefabsBuffer::entity);
}

}  // namespace Kestrova
