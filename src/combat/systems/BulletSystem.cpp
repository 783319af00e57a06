/*
 * Builds a BulletEmitter for each entity of the query and lets its definition update it, with
 * chunks running in parallel. LocateCharacter runs first and Arm follows when firing is allowed,
 * so the definition sees both results; SpawnDueShots then works through the instances buffer. The
 * BulletStep is shared by the jobs, and what they leave in the stands_ queue is written to the
 * characters after the parallel pass.
 */
#include "combat/systems/BulletSystem.h"

#include "character/components/LookAt.h"
#include "character/components/MainCamera.h"
#include "combat/components/Delays.h"
#include "combat/components/EffectDamage.h"
#include "presentation/components/Message.h"

namespace Kestrova {
namespace {

// Without a CharacterBody on the entity found, up and location keep the emitter's defaults, though
// character has already been set.
void LocateCharacter(BulletEmitter& emitter, const BulletDefinition& definition) {
  const ecs::World& world = emitter.step.world;
  emitter.character = ecs::NearestWith<physics::CharacterBody, EffectDamageParent>(world, emitter.entity);
  const auto* body = world.Find<physics::CharacterBody>(emitter.character);
  if (!body) return;

  const float upwardSpeed = glm::dot(body->relativeVelocity, body->groundingUp);
  // Both limits are exclusive: with limits of -2 and 5, a speed of 4.9 counts as air and 5 does
  // not.
  const bool isInAir = definition.minAirSpeed < upwardSpeed && upwardSpeed < definition.maxAirSpeed;
  emitter.up = body->groundingUp;
  emitter.location = body->isGrounded ? BulletLocation::Ground : isInAir ? BulletLocation::Air : BulletLocations();
}

/// Takes the damage scale and the mask from the nearest owners that have them.
void Arm(BulletEmitter& emitter) {
  const auto* damage = EffectDamageParent::TryGetComponent<EffectDamage>(emitter.step.world, emitter.entity);
  const auto* mask = EffectDamageParent::TryGetComponent<BulletLayerMask>(emitter.step.world, emitter.entity);
  // A BulletLayerMask component wins over the mask inside EffectDamage, which counts only when it
  // is not empty; with neither, all layers apply.
  if (!mask && damage && !damage->bulletLayerMask.isEmpty()) mask = &damage->bulletLayerMask;
  emitter.damageScale = damage ? damage->scale : 1;
  emitter.layerMask = mask ? *mask : BulletLayerMask::AllLayers;
}

void SpawnDueShots(const BulletStep& step, const BulletDefinition& definition, ecs::Buffer<BulletInstance>& instances) {
  for (std::size_t i = 0; i < instances.size();) {
    if (instances[i].Apply(step, definition)) {
      // The last instance moves into slot i, so i stays put: [A, B, C] without A becomes [C, B],
      // and C is tried next.
      ecs::RemoveAtSwapBack(instances, i);
    } else {
      ++i;
    }
  }
}

void Collect(const BulletStep& step, const ecs::Chunk& chunk) {
  auto random = engine::Random::FromIndex(engine::FoldBits(step.time) ^ chunk.index());
  chunk.ForEach([&](ecs::Entity entity, const BulletDefinitionData& data, const ecs::Buffer<BulletPrefab>& prefabs,
                    const ecs::Buffer<BulletActiveIndex>& activeIndices, ecs::Buffer<BulletStatus>& states,
                    ecs::Buffer<BulletTargetStatus>& targetStates, ecs::Buffer<BulletInstance>& instances,
                    BulletVersion& version, const LookAtTarget* lookAt, ecs::Buffer<DelayTime>* delays,
                    const ecs::Buffer<Message>* messages) {
    const BulletDefinition& definition = *data.definition;
    BulletEmitter emitter{.step = step,
                          .random = random,
                          .entity = entity,
                          .time = step.time,
                          .transform = ecs::ComputeLocalToWorld(step.world, entity),
                          .lookAt = lookAt ? lookAt->entity : ecs::Entity(),
                          .prefabs = prefabs,
                          .activeIndices = activeIndices,
                          .states = states,
                          .targetStates = targetStates,
                          .instances = instances,
                          .version = version.value};
    LocateCharacter(emitter, definition);
    // A delay drops the shots still waiting and leaves the emitter unarmed, but the definition is
    // updated all the same.
    if (DelayTime::IsDelay(delays, step.time)) {
      instances.clear();
    } else if (step.isFire) {
      Arm(emitter);
    }

    definition.Update(emitter);
    SpawnDueShots(step, definition, instances);
    if (messages && !messages->empty()) step.world.Switch<Message>(entity, true);
  });
}

}  // namespace

BulletSystem::BulletSystem() {
  Require<MainCameraTransform>();
  Require(emitters_);
}

void BulletSystem::OnUpdate(ecs::Context& context) {
  // isFire needs two targets: a count of 1 fails 1 > 1, so Arm is skipped for that update.
  const BulletStep step{.world = context.world,
                        .collisionWorld = engine::Get<physics::CollisionWorld>(),
                        .prefabLoader = engine::Get<PrefabLoader>(),
                        .stands = stands_,
                        .commands = context.DeferredCommands(),
                        .time = context.elapsedTime,
                        .cameraRotation = context.world.Singleton<const MainCameraTransform>().rotation(),
                        .isFire = targets_.Count() > 1};
  emitters_.ParallelForEachChunk([&](const ecs::Chunk& chunk) { Collect(step, chunk); });

  // Several emitters can find the same character, so appending to its buffer from parallel jobs
  // could race; this loop runs after them.
  for (const auto& [character, window] : stands_.Drain()) {
    if (auto* windows = context.world.Find<ThirdPersonCharacterStandTime>(character)) windows->push_back(window);
  }
}

}  // namespace Kestrova
