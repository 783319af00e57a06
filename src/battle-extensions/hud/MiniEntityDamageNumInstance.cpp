/*
 * Publishes the first created object as the global instance, whose `shown` flag can be set as a
 * field or by a method.
 */
#include "battle-extensions/hud/MiniEntityDamageNumInstance.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"

namespace Kestrova {

void MiniEntityDamageNumInstance::Describe(engine::Type<MiniEntityDamageNumInstance>& type) {
  type.Field("shown", &MiniEntityDamageNumInstance::shown).Method("shown", &MiniEntityDamageNumInstance::set_shown);
}

engine::Handle<MiniEntityDamageNumInstance>& MiniEntityDamageNumInstance::instance() {
  return engine::Global<engine::Handle<MiniEntityDamageNumInstance>>();
}

void MiniEntityDamageNumInstance::OnCreate() {
  if (!instance()) instance() = this;
}

// Destroying a duplicate leaves the instance with its holder.
void MiniEntityDamageNumInstance::OnDestroy() {
  if (instance().get() == this) instance() = nullptr;
}

}  // namespace Kestrova
