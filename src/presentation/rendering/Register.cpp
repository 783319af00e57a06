/*
 * Adds all that rendering needs to the engine: first the engine modules it builds on, then the
 * types and components that data can name, and last the systems and the pass that draws. The
 * systems are spread over the frame by their phase and their place in it.
 */
#include "presentation/rendering/Register.h"

#include "engine/animation/Register.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Register.h"
#include "engine/ecs/Schedule.h"
#include "engine/render/Register.h"
#include "engine/ui/Register.h"
#include "presentation/rendering/AnimatedMesh.h"
#include "presentation/rendering/RenderInstancesPassFeature.h"
#include "presentation/rendering/authoring/InstanceAnimationAuthoring.h"
#include "presentation/rendering/effects/AutoRenderTexture.h"
#include "presentation/rendering/effects/CameraCommands.h"
#include "presentation/rendering/effects/RenderBlur.h"
#include "presentation/rendering/effects/RenderBlurOutline.h"
#include "presentation/rendering/globals/GyroscopeAnimatorController.h"
#include "presentation/rendering/globals/RenderSettingsBehaviour.h"
#include "presentation/rendering/globals/ShaderGlobals.h"
#include "presentation/rendering/skins/AnimatedSkinController.h"
#include "presentation/rendering/systems/InstanceAnimationSystems.h"
#include "presentation/rendering/systems/RenderInstanceBoundsSystem.h"
#include "presentation/rendering/systems/RenderInstanceCullingSystem.h"
#include "presentation/rendering/systems/RenderInstanceSystem.h"

namespace Nerq {

void RegisterRendering(engine::Engine& engine) {
  engine.Install(engine::RegisterEcs);
  engine.Install(engine::RegisterRender);
  engine.Install(engine::RegisterAnimation);
  engine.Install(engine::RegisterUi);

  engine::TypeRegistry& types = engine.types();
  types.Add<AnimatedMesh, AnimatedSkinDatabase, AnimatedSkinTransition, AnimatedSkinController>();
  types.Add<BlurManager, RenderBlur, RenderBlurOutline, BlurOutlineSilhouette>();
  types.Add<DrawRendererCommand, DrawTextureCommand, DrawCameraCommand, Kestrova::AutoRenderTexture>();
  types.Add<Kestrova::FogFactor, Kestrova::WindSpeed, Grass, Effects::Clip, RenderRaindrop>();
  types.Add<RenderSettingsBehaviour, Kestrova::GyroscopeAnimatorController>();
  // RenderSkinnedData has to be registered because InstanceAnimationAuthoring names it as its
  // shader constants, and RenderAuthoring::Bake looks that name up in this registry. Without it,
  // baking an animated mesh would throw.
  engine::Get<ecs::ComponentRegistry>().Add<RenderAuthoring, InstanceAnimationAuthoring, RenderSkinnedData>();

  auto& schedule = engine::Get<ecs::Schedule>();
  schedule.Add<RenderInstanceBoundsSystem, ecs::InitializationPhase>().Last().Late();
  schedule.Add<RenderInstanceSystem, ecs::InitializationPhase>().Last().Late();
  // Entities get their frame before the transform phase, while culling is placed last.
  schedule.Add<InstanceAnimationSystem>().Before<ecs::TransformPhase>();
  schedule.Add<RenderInstanceCullingSystem>().Last();
  schedule.Add<InstanceAnimationMessageSystem>().Last().Late();
  // Nothing has to call the feature afterwards, as its constructor subscribes to the camera
  // events.
  engine.Add<RenderInstancesPassFeature>();
}

}  // namespace Nerq
