/*
 * Brackets a frame's instanced drawing for each camera. Begin refreshes the registry, pairs
 * cameras with entities and opens their constant buffers; culling then fills those entities, and
 * Apply draws from them after closing the buffers. isBegin_ records whether a frame is open, so a
 * call to End outside one has no effect.
 */
#include "presentation/rendering/systems/RenderInstanceManager.h"

#include "engine/ecs/Scratch.h"
#include "engine/render/Graphics.h"
#include "presentation/rendering/components/RenderFrustumPlanes.h"
#include "presentation/rendering/components/RenderList.h"
#include "presentation/rendering/components/RenderSingleton.h"

namespace Nerq {

RenderInstanceManager::RenderInstanceManager(ecs::World& world)
    : world_(world), singleton_(world.Create(RenderSingleton())) {}

void RenderInstanceManager::Begin(int constantEntityCount) {
  // Closes a frame that was begun but never drawn, before its buffers are opened again.
  End();
  isBegin_ = true;
  // The lists below begin from the registry, so it is brought up to date first.
  world_.Get<RenderSingleton>(singleton_).Update(world_);
  const auto cameras = engine::Get<engine::Graphics>().cameras();
  if (cameras.empty()) return;

  MatchEntitiesTo(cameras);
  const auto& singleton = world_.Get<const RenderSingleton>(singleton_);
  for (const engine::Camera* camera : cameras) {
    const ecs::Entity entity = EntityOf(*camera);
    world_.Get<RenderList>(entity).Begin(singleton, constantEntityCount, world_.Get<RenderConstantBuffer>(entity));
    world_.Get<RenderChunk>(entity).clear();
    world_.Get<RenderLocalToWorld>(entity).clear();
    world_.Get<RenderFrustumPlanes>(entity) = RenderFrustumPlanes(*camera);
  }
}

void RenderInstanceManager::End() {
  // Clears the flag as it tests it, so a repeated call does nothing.
  if (!std::exchange(isBegin_, false)) return;
  for (const auto& [cameraId, entity] : cameraEntities_) {
    world_.Get<RenderList>(entity).End(world_.Get<RenderConstantBuffer>(entity));
  }
}

bool RenderInstanceManager::Apply(const engine::Camera& camera, engine::RenderContext& context) {
  // Closes the buffers of all cameras, not just this one, so the first draw ends the writing for
  // the whole frame.
  End();
  const ecs::Entity entity = EntityOf(camera);
  if (!entity) return false;
  const ecs::World& world = world_;
  world.Get<RenderList>(entity).Apply(world.Get<RenderSingleton>(singleton_), world.Get<RenderLocalToWorld>(entity),
                                      world.Get<RenderChunk>(entity), context);
  return true;
}

ecs::Entity RenderInstanceManager::EntityOf(const engine::Camera& camera) const {
  const auto found = std::ranges::find(cameraEntities_, camera.id(), &CameraEntity::cameraId);
  return found != cameraEntities_.end() ? found->entity : ecs::Entity();
}

void RenderInstanceManager::MatchEntitiesTo(std::span<engine::Camera* const> cameras) {
  ecs::ScratchVector<ecs::Entity> spare;
  std::erase_if(cameraEntities_, [&](const CameraEntity& pair) {
    const bool isGone = std::ranges::count(cameras, pair.cameraId, &engine::Camera::id) == 0;
    if (isGone) spare.push_back(pair.entity);
    return isGone;
  });

  for (const engine::Camera* camera : cameras) {
    if (EntityOf(*camera)) continue;
    if (spare.empty()) {
      spare.push_back(world_.Create(RenderFrustumPlanes(), RenderList(), ecs::Buffer<RenderConstantBuffer>(),
                                    ecs::Buffer<RenderChunk>(), ecs::Buffer<RenderLocalToWorld>()));
    }
    // When cameras 1 and 2 give way to 2, 3 and 4, the entity of 1 passes to 3 and a new one is
    // made for 4.
    cameraEntities_.push_back({camera->id(), spare.back()});
    spare.pop_back();
  }
  // Whatever no new camera took over.
  world_.Destroy(spare);
}

}  // namespace Nerq
