/*
 * Each update passes the graphics engine's answer on drawing to the culling system and begins the
 * manager's frame only on a yes; Apply reaches that same manager through the schedule.
 */
#include "presentation/rendering/systems/RenderInstanceSystem.h"

#include "engine/core/Engine.h"
#include "engine/ecs/Schedule.h"
#include "engine/render/Graphics.h"
#include "presentation/rendering/systems/RenderInstanceCullingSystem.h"

namespace Nerq {

bool RenderInstanceSystem::Apply(const engine::Camera& camera, engine::RenderContext& context) {
  return engine::Get<ecs::Schedule>().Get<RenderInstanceSystem>().manager_.Apply(camera, context);
}

void RenderInstanceSystem::OnUpdate(ecs::Context&) {
  const bool willRender = engine::Get<engine::Graphics>().willDraw();
  // Written on a no as well, or culling would keep the last yes.
  engine::Get<ecs::Schedule>().Get<RenderInstanceCullingSystem>().willCurrentFrameRender = willRender;
  if (willRender) manager_.Begin(constantTypeGroup_.Count());
}

}  // namespace Nerq
