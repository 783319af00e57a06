/*
 * Turns camera settings written in a scene into the components that the camera systems use.
 * Describe binds field names to members, and Bake checks the values and adds the components. The
 * orbit camera is the one with real conversion: its authored start distance and layer fields
 * become runtime state and a collision filter.
 */
#include "character/authoring/CameraAuthoring.h"

#include "character/components/MainCamera.h"
#include "engine/ecs/ComponentRegistry.h"

namespace Kestrova {

void MainEntityCameraAuthoring::Bake(ecs::Baker& baker) const { baker.Add<MainEntityCamera>(); }

void CameraTargetAuthoring::Describe(engine::Type<CameraTargetAuthoring>& type) {
  type.Required("Target", &CameraTargetAuthoring::Target).Shorthand("Target");
}

void CameraTargetAuthoring::Bake(ecs::Baker& baker) const { baker.Add(CameraTarget{Target}); }

void OrbitCameraControl::Describe(engine::Type<OrbitCameraControl>& type) {
  type.Field("FollowedCharacterEntity", &OrbitCameraControl::FollowedCharacterEntity)
      .Field("LookDegreesDelta", &OrbitCameraControl::LookDegreesDelta)
      .Field("ZoomDelta", &OrbitCameraControl::ZoomDelta);
}

// Settings inherited from OrbitCamera and those that exist only for authoring share one flat list
// of names, so a name must be unique across both structs.
void OrbitCameraAuthoring::Describe(engine::Type<OrbitCameraAuthoring>& type) {
  using Self = OrbitCameraAuthoring;
  type.Field("RotationSpeed", &Self::RotationSpeed)
      .Field("MaxVAngle", &Self::MaxVAngle)
      .Field("MinVAngle", &Self::MinVAngle)
      .Field("PitchAngle", &Self::PitchAngle)
      .Field("RotateWithCharacterParent", &Self::RotateWithCharacterParent)
      .Field("StartDistance", &Self::StartDistance)
      .Field("MinDistance", &Self::MinDistance)
      .Field("MaxDistance", &Self::MaxDistance)
      .Field("DistanceMovementSpeed", &Self::DistanceMovementSpeed)
      .Field("DistanceMovementSharpness", &Self::DistanceMovementSharpness)
      .Field("ObstructionRadius", &Self::ObstructionRadius)
      .Field("ObstructionInnerSmoothingSharpness", &Self::ObstructionInnerSmoothingSharpness)
      .Field("ObstructionOuterSmoothingSharpness", &Self::ObstructionOuterSmoothingSharpness)
      .Field("PreventFixedUpdateJitter", &Self::PreventFixedUpdateJitter)
      .Field("BelongsTo", &Self::BelongsTo)
      .Field("CollidesWith", &Self::CollidesWith)
      .Field("GroupIndex", &Self::GroupIndex)
      .Field("IgnoredEntities", &Self::IgnoredEntities);
}

void OrbitCameraAuthoring::Bake(ecs::Baker& baker) const {
  // Equal limits are allowed and pin the camera: a minimum and maximum distance of 5 leave no room
  // to zoom.
  if (MinVAngle > MaxVAngle || MinDistance > MaxDistance) throw engine::Error("a minimum lies above its maximum");
  // Copies just the OrbitCamera part; the authoring fields are cut off and must be carried over by
  // hand, as the next lines do.
  OrbitCamera camera = *this;
  // The wanted, smoothed and obstructed distances begin equal, so there is no gap for smoothing to
  // close at the start. A start distance of 5 sets all three to 5.
  camera.TargetDistance = camera.SmoothedTargetDistance = camera.ObstructedDistance = StartDistance;
  camera.Filter = {BelongsTo, CollidesWith, GroupIndex};
  baker.Add(camera);
  baker.Add<OrbitCameraControl>();
  // Added even when no entity is ignored, so the camera has the buffer in either case.
  auto& ignored = baker.Add<OrbitCameraIgnoredEntityBufferElement>();
  for (const ecs::Entity entity : IgnoredEntities) ignored.push_back({entity});
}

}  // namespace Kestrova
