/*
 * Projects the HUD's gold counter into the battle world once a frame, so that the coins' target
 * entity follows it through camera and layout changes. The first object created becomes the global
 * instance.
 */
#include "battle-extensions/hud/MiniGoldMoveInstance.h"

#include "battle-extensions/components/GoldMove.h"
#include "engine/core/Engine.h"
#include "engine/core/Type.h"
#include "engine/ecs/Transforms.h"
#include "engine/ecs/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Kestrova {

void MiniGoldMoveInstance::Describe(engine::Type<MiniGoldMoveInstance>& type) {
  // Required, since the methods below dereference it without a check.
  type.Required("targetPosition", &MiniGoldMoveInstance::targetPosition)
      .Field("_distance", &MiniGoldMoveInstance::_distance)
      .Method("CollectFlyingGold", &MiniGoldMoveInstance::CollectFlyingGold);
}

engine::Handle<MiniGoldMoveInstance>& MiniGoldMoveInstance::instance() {
  return engine::Global<engine::Handle<MiniGoldMoveInstance>>();
}

glm::vec3 MiniGoldMoveInstance::GetTargetPosition() const { return targetPosition->transform().position(); }

void MiniGoldMoveInstance::OnCreate() {
  if (!instance()) instance() = this;
  rectChange = true;
}

void MiniGoldMoveInstance::OnLateUpdate() {
  auto& world = engine::Get<ecs::World>();
  const ecs::Entity target = world.SingletonEntity<MiniGoldMoveManagerComponent>();
  const engine::Camera* camera = engine::Camera::Main();
  if (!target || !camera) return;
  // Corners 0 and 2 are opposite, so their mean is the centre: (0, 0) and (200, 100) give (100,
  // 50).
  const auto corners = engine::ui::RectTransform::Of(*targetPosition).worldCorners();
  const engine::ui::Canvas* canvas = engine::ui::Canvas::Of(*targetPosition);
  const glm::vec2 counter =
      engine::ui::WorldToScreen((corners[0] + corners[2]) * 0.5f, canvas ? canvas->camera() : nullptr);
  // A world position goes into a local transform, which agree as long as the target entity has no
  // parent.
  world.Get<ecs::LocalTransform>(target).position = camera->ScreenToWorld({counter, _distance});
}

void MiniGoldMoveInstance::OnDestroy() {
  if (instance().get() == this) instance() = nullptr;
}

}  // namespace Kestrova
