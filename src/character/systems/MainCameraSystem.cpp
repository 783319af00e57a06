/*
 * Moves the scene camera to the pose of the MainEntityCamera entity on each update, then publishes
 * the camera's pose and an inverse view-projection matrix as world singletons. Without a scene
 * camera the update ends early, and the singletons keep the values they had.
 */
#include "character/systems/MainCameraSystem.h"

#include "character/camera/MainGameObjectCamera.h"
#include "character/components/MainCamera.h"
#include "engine/ecs/Transforms.h"

namespace Kestrova {

MainCameraSystem::MainCameraSystem() { world().Create(MainCameraTransform(), MainCameraScreenToWorld()); }

void MainCameraSystem::OnUpdate(ecs::Context& context) {
  const engine::Camera* camera = MainGameObjectCamera::Instance.get();
  if (!camera) return;

  ecs::World& world = context.world;
  engine::Transform& transform = camera->transform();
  if (const auto* driver = world.Find<const ecs::LocalToWorld>(world.SingletonEntity<MainEntityCamera>())) {
    transform.SetPose(driver->position(), driver->rotation());
  }
  world.Singleton<MainCameraTransform>().value = {transform.position(), transform.rotation()};

  const glm::mat4 viewProjection = camera->projection() * camera->worldToView();
  // The inverse is that of the previous update's matrix; only the first update, with none stored
  // yet, falls back to its own.
  world.Singleton<MainCameraScreenToWorld>() = {camera->pixelRect().height(), camera->aspect(),
                                                glm::inverse(lastViewProjection_.value_or(viewProjection))};
  lastViewProjection_ = viewProjection;
}

}  // namespace Kestrova
