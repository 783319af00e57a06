#include "presentation/rendering/Register.h"

#include "engine/animation/Register.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Register.h"
#include "engine/ecs/Schedule.h"
#include "engine/render/Register.h"
#include "presentation/rendering/AnimatedMesh.h"
#include "presentation/rendering/RenderInstancesPassFeature.h"
#include "presentation/rendering/authoring/InstanceAnimationAuthoring.h"
#include "presentation/rendering/systems/InstanceAnimationSystems.h"
#include "presentation/rendering/systems/RenderInstanceBoundsSystem.h"
#include "presentation/rendering/systems/RenderInstanceCullingSystem.h"
#include "presentation/rendering/systems/RenderInstanceSystem.h"

namespace Nerq {

void RegisterRendering(engine::Engine& engine) {
  engine.Install(engine::RegisterEcs);
  engine.Install(engine::RegisterRender);
  engine.Install(engine::RegisterAnimation);

  engine.types().Add<AnimatedMesh>();
  engine::Get<ecs::ComponentRegistry>().Add<RenderAuthoring, InstanceAnimationAuthoring, RenderSkinnedData>();

  auto& schedule = engine::Get<ecs::Schedule>();
  schedule.Add<RenderInstanceBoundsSystem, ecs::InitializationPhase>().Last().Late();
  schedule.Add<RenderInstanceSystem, ecs::InitializationPhase>().Last().Late();
  schedule.Add<InstanceAnimationSystem>().Before<ecs::TransformPhase>();
  schedule.Add<RenderInstanceCullingSystem>().Last();
  schedule.Add<InstanceAnimationMessageSystem>().Last().Late();
  engine.Add<RenderInstancesPassFeature>();
}

}  // namespace Nerq
