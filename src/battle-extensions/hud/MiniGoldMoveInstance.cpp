#include "battle-extensions/hud/MiniGoldMoveInstance.h"

#include "engine/core/Engine.h"
#include "engine/core/Type.h"

namespace Kestrova {

void MiniGoldMoveInstance::Describe(engine::Type<MiniGoldMoveInstance>& type) {
  type.Required("targetPosition", &MiniGoldMoveInstance::targetPosition);
}

engine::Handle<MiniGoldMoveInstance>& MiniGoldMoveInstance::instance() {
  return engine::Global<engine::Handle<MiniGoldMoveInstance>>();
}

glm::vec3 MiniGoldMoveInstance::GetTargetPosition() const { return targetPosition->transform().position(); }

void MiniGoldMoveInstance::OnCreate() {
  if (!instance()) instance() = this;
  rectChange = true;
}

void MiniGoldMoveInstance::OnDestroy() {
  if (instance().get() == this) instance() = nullptr;
}

}  // namespace Kestrova
