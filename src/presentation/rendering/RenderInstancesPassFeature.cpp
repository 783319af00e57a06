/*
 * Subscribes on construction to the camera events, and has RenderInstanceSystem draw for a camera
 * once it reaches BeforeTransparent.
 */
#include "presentation/rendering/RenderInstancesPassFeature.h"

#include "engine/core/Engine.h"
#include "engine/core/Profiler.h"
#include "engine/render/Graphics.h"
#include "presentation/rendering/systems/RenderInstanceSystem.h"

namespace Nerq {

RenderInstancesPassFeature::RenderInstancesPassFeature() {
  // The listener captures nothing, so it does not depend on the feature object.
  engine::Get<engine::Graphics>().onCameraEvent.Add([](engine::CameraEvent event, engine::RenderContext& context) {
    if (event != engine::CameraEvent::BeforeTransparent) return;
    const engine::ProfileSample sample("RenderInstancesPassFeature");
    RenderInstanceSystem::Apply(*context.camera, context);
  });
}

}  // namespace Nerq
