#include "battle-extensions/systems/GoldMoveSystem.h"

#include <span>

#include "battle-extensions/hud/MiniGoldMoveInstance.h"
#include "character/components/MainCamera.h"
#include "combat/components/PrefabLoader.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/physics/dynamics/Motion.h"
#include "level/components/LevelStatus.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using EnemyData = MiniGoldMoveManagerSystem::MiniEntityEnemyData;
using Templates = ecs::Buffer<MiniGoldMoveEnemyPrefabRences>;

glm::vec3 GravityOf(const ecs::World& world) {
  const auto* settings = world.FindSingleton<const physics::StepSettings>();
  return settings ? settings->gravity : physics::StepSettings().gravity;
}

/// The entry of a group at which a running sum of the weights first reaches `drawn`, passing over weightless ones;
/// the last template of all when none does.
const MiniGoldMoveEnemyPrefabRences& Pick(const Templates& templates, std::size_t begin, std::size_t end, int drawn) {
  int sum = 0;
  for (std::size_t i = begin; i < end; ++i) {
    sum += templates[i].targetPresent;
    if (templates[i].targetPresent != 0 && drawn <= sum) return templates[i];
  }
  return templates.back();
}

/// The first job's draw of templates for one dead enemy, with the gold that its first flying coin brings back. Without
/// a flying coin the gold stays where the kill put it, and the record carries none.
EnemyData Register(const MiniGoldMoveEnemyComponent& enemy, const Templates& templates, glm::vec3 position, int gold,
                   engine::Random& random) {
  const std::size_t firstCount = std::min<std::size_t>(std::max(enemy.goldPrefabCount, 0), templates.size());
  const auto& first = Pick(templates, 0, firstCount, random.NextInt(1, enemy.alwPresent + 1));
  // Without a second group there is no second template to wait for.
  const bool createOther = enemy.createOtherPrefab && firstCount < templates.size();
  EnemyData data{.enemyPosition = position,
                 .entityPrefabReference = first.entityPrefabReference,
                 .needApply = first.needApply,
                 .createOther = createOther,
                 .offset = enemy.offset,
                 .targetAngle = enemy.targetAngle,
                 .enemyGoldCount = gold,
                 .upPow = enemy.upPow};
  if (createOther) {
    const auto& other = Pick(templates, firstCount, templates.size(), random.NextInt(1, enemy.otherAlwPresent + 1));
    data.entityOtherPrefabReference = other.entityPrefabReference;
    data.otherNeedApply = other.needApply;
  }
  if (!data.needApply && !data.otherNeedApply) data.enemyGoldCount = 0;
  return data;
}

/// What the coin-making job needs of the frame.
struct CoinFrame {
  ecs::World& world;
  PrefabLoader& loader;
  ecs::Commands commands;
  glm::vec3 up;
  glm::vec3 cameraForward;
  glm::vec3 cameraPosition;
  ecs::Entity playerEntity;
};

/// Records a template's instance at the enemy, a flying coin with this gold. Answers false while the template is
/// loading.
bool CreatePrefabAply(const CoinFrame& frame, const EnemyData& enemy, ecs::TemplateRef reference, bool needApply,
                      int gold, engine::Random& random) {
  const ecs::Entity root = frame.loader.TryGetOrLoadPrefabRoot(reference);
  if (!root) return false;
  const ecs::Entity coin = frame.commands.Instantiate(root);
  const ecs::Commands setUp = frame.commands.WithKey(1);
  const glm::vec3 up = engine::NormalizeSafe(frame.up);
  ecs::LocalTransform transform{.position = enemy.enemyPosition + enemy.offset};
  if (needApply) {
    const float degrees = static_cast<float>(random.NextInt(-enemy.targetAngle, enemy.targetAngle));
    transform.rotation = glm::angleAxis(glm::radians(degrees), up) * engine::LookRotationSafe(frame.cameraForward, up);
    setUp.Add(coin, transform);
    setUp.Add(coin, MiniGoldMoveStyleDataComponent{
                        .enemyGoldCount = gold,
                        .canUseGravity = true,
                        .initialVelocity = (up + engine::NormalizeSafe(transform.forward())) * enemy.upPow});
  } else {
    const auto* player = frame.world.Find<const ecs::LocalTransform>(frame.playerEntity);
    const glm::vec3 towards = player ? player->position - frame.cameraPosition : glm::vec3();
    transform.rotation = engine::LookRotationSafe(engine::NormalizeSafe(towards), frame.up);
    setUp.Add(coin, transform);
  }
  return true;
}

/// The coins' part of one frame, with the manager's state.
struct GoldMoveToTargetIJobChunk {
  void Move(ecs::Entity entity, ecs::LocalTransform& transform, MiniGoldMoveStyleDataComponent& data,
            MiniGoldMoveStyleComponent& style, engine::Random& random) const {
    if (!style.manageAllowFly && !style.trueCanFly) Wait(style, random);
    if (!style.trueCanFly && style.canFlyToFullCount) Count(style);
    if (style.manageAllowFly) {
      style.currentWaitTime += dt;
      if (style.startFullWaitTime <= style.currentWaitTime) {
        style.trueCanFly = true;
        style.manageAllowFly = false;
      }
    }
    if (style.trueCanFly) {
      Fly(entity, transform, data, style);
    } else if (data.canUseGravity && !style.stopGravity) {
      Fall(entity, transform, data, style);
    }
  }

  void Wait(MiniGoldMoveStyleComponent& style, engine::Random& random) const {
    if (style.canFlyToSelfTime) {
      style.manageAllowFly = true;
      return;
    }
    style.currentTime += dt;
    if (!style.canFlyToFullCount && style.currentTime >= style.waitTimeToFullCount) {
      const float u1 = random.NextFloat();
      const float u2 = random.NextFloat();
      style.startFullWaitTime =
          style.startFullWaitTimeMin + (style.startFullWaitTime - style.startFullWaitTimeMin) * u1;
      style.waitTimeToSelfFly =
          style.waitTimeToSelfFlyMin + (style.waitTimeToSelfFly - style.waitTimeToSelfFlyMin) * u2;
      style.canFlyToFullCount = true;
    }
    if (style.currentTime >= style.waitTimeToSelfFly) style.canFlyToSelfTime = true;
  }

  void Count(MiniGoldMoveStyleComponent& style) const {
    if (!style.hasAddManager) {
      const int count = manager.currentCount + 1;
      style.goldMoveIndex = count;
      style.hasAddManager = true;
      if (count >= manager.fullCountToFly) {
        manager.canFly = true;
        manager.currentCount = 0;
      } else {
        manager.currentCount = count;
      }
    }
    if (manager.canFly) style.manageAllowFly = true;
  }

  void Fly(ecs::Entity entity, ecs::LocalTransform& transform, const MiniGoldMoveStyleDataComponent& data,
           MiniGoldMoveStyleComponent& style) const {
    style.stopGravity = true;
    const glm::vec3 target = manager.targetPosition;
    glm::vec3& position = transform.position;
    const glm::vec3 view = engine::NormalizeSafe(cameraForward - engine::Project(cameraForward, up));
    const glm::vec3 planePull = view * glm::dot(target - position, view);
    const glm::vec3 curvePoint = manager.bezierOffset + view * glm::dot(target, view);
    const glm::vec3 sidePush = glm::distance(position, curvePoint) <= manager.beaizerRadius
                                   ? engine::NormalizeSafe(position - curvePoint)
                                   : glm::vec3();
    if (glm::distance(target, position) <= manager.disappearRadius) {
      if (status) status->gold += data.enemyGoldCount;
      commands.WithKey(1).Destroy(entity);
      return;
    }
    position += ((target - position) * style.speed + planePull * style.planeSpeed + sidePush * style.upSpeed) * dt;
  }

  void Fall(ecs::Entity entity, ecs::LocalTransform& transform, MiniGoldMoveStyleDataComponent& data,
            MiniGoldMoveStyleComponent& style) const {
    const glm::vec3 height = engine::Project(transform.position, up);
    const glm::vec3 stop = style.stopGravityHeight * up;
    if (glm::length(height) <= glm::length(stop)) {
      Land(entity, style);
      return;
    }
    transform.position += data.initialVelocity * dt;
    style.gravitySize += dt;
    data.initialVelocity += gravity * style.gravityScale * dt;
    if (glm::dot(stop, height - stop) < 0) Land(entity, style);
  }

  void Land(ecs::Entity entity, MiniGoldMoveStyleComponent& style) const {
    style.stopGravity = true;
    if (style.hasAddMessage || !world.Has<Message>(entity)) return;
    PostMessage(world, entity, {.key = 0, .name = style.dropInGroundName, .value = style.dropInGroundValue});
    style.hasAddMessage = true;
  }

  ecs::World& world;
  MiniGoldMoveManagerComponent& manager;
  LevelStatus* status;
  ecs::Commands commands;
  float dt;
  /// Normalised.
  glm::vec3 gravity;
  glm::vec3 up;
  glm::vec3 cameraForward;
};

}  // namespace

MiniGoldMoveManagerSystem::MiniGoldMoveManagerSystem() { Require<MainCameraTransform, MiniGoldMoveManagerComponent>(); }

void MiniGoldMoveManagerSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  // The enemies of a run that is over are gone without their coins, and so is their gold.
  if (runStart_.HasBegun(world)) enemies_.clear();
  const ecs::Entity managerEntity = world.SingletonEntity<MiniGoldMoveManagerComponent>();
  auto& manager = world.Get<MiniGoldMoveManagerComponent>(managerEntity);
  auto* status = world.FindSingleton<LevelStatus>();
  const engine::Pose camera = world.Singleton<const MainCameraTransform>().value;
  const glm::vec3 gravity = GravityOf(world);
  const glm::vec3 up = engine::NormalizeSafe(-gravity);
  const glm::vec3 cameraForward = camera.rotation * engine::kForward;
  const ecs::Commands commands = context.DeferredCommands();
  const std::uint32_t timeBits = engine::FoldBits(context.elapsedTime);

  // MiniUpdateTargetPosition
  if (const auto* target = world.Find<const ecs::LocalTransform>(managerEntity)) {
    manager.targetPosition = target->position;
  }

  // MiniCreateFlatAdd: chunk after chunk, as it writes the map and the level's gold.
  deadEnemies_.ForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(static_cast<std::uint32_t>(chunk.index()) ^ timeBits);
    chunk.ForEach([&](ecs::Entity entity, const EffectTargetLevel& level, const ecs::LocalTransform& transform,
                      const MiniGoldMoveEnemyComponent& enemy, const Templates* templates) {
      // Without a template there would be no coin to give the gold back.
      if (enemies_.contains(entity) || !templates || templates->empty()) return;
      const EnemyData added = Register(enemy, *templates, transform.position, level.gold, random);
      enemies_.TryAdd(entity, added);
      if (status && status->gold != 0) status->gold -= added.enemyGoldCount;
    });
  });

  // A victory stops the clock before the coins on their way can arrive, and what they carry is hers all the same.
  if (auto* hud = MiniGoldMoveInstance::instance().get(); hud && std::exchange(hud->collectFlyingGold, false)) {
    CollectFlyingGold(status);
  }

  // MiniCreateCheck
  const CoinFrame frame{world,        engine::Get<PrefabLoader>(), commands, -gravity, cameraForward, camera.position,
                        managerEntity};
  std::vector<ecs::Entity> finished;
  std::uint32_t index = 0;
  for (auto& [entity, enemy] : enemies_) {
    auto random = engine::Random::FromIndex(index++ ^ timeBits);
    if (world.Has<ecs::LocalTransform>(entity)) continue;
    if (!enemy.createFinish) {
      enemy.createFinish =
          CreatePrefabAply(frame, enemy, enemy.entityPrefabReference, enemy.needApply, enemy.enemyGoldCount, random);
    }
    if (enemy.createOther && !enemy.createOtherFinish) {
      // The second coin flies along with nothing when the first has brought the gold back.
      enemy.createOtherFinish = CreatePrefabAply(frame, enemy, enemy.entityOtherPrefabReference, enemy.otherNeedApply,
                                                 enemy.needApply ? 0 : enemy.enemyGoldCount, random);
    }
    if (enemy.createFinish && (!enemy.createOther || enemy.createOtherFinish)) finished.push_back(entity);
  }
  for (const ecs::Entity entity : finished) enemies_.erase(entity);

  // GoldMoveToTargetIJobChunk, chunk after chunk, as every coin may write the manager and the level's gold. The bunch's
  // window is timed once a frame, not once a chunk, so that it lasts as long however the coins are stored.
  if (manager.canFly) {
    manager.currentCanFlyTime += context.deltaTime;
    if (manager.canFlyTime <= manager.currentCanFlyTime) {
      manager.canFly = false;
      manager.currentCanFlyTime = 0;
      manager.targetGoldMoveTime = 0;
      manager.tarrgetGoldIndex = 0;
    }
  }
  const GoldMoveToTargetIJobChunk job{
      world, manager, status, commands, context.deltaTime, engine::NormalizeSafe(gravity), up, cameraForward};
  coins_.ForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(static_cast<std::uint32_t>(chunk.index()) ^ timeBits);
    chunk.ForEach([&](ecs::Entity entity, ecs::LocalTransform& transform, MiniGoldMoveStyleDataComponent& data,
                      MiniGoldMoveStyleComponent& style) { job.Move(entity, transform, data, style, random); });
  });
}

void MiniGoldMoveManagerSystem::CollectFlyingGold(LevelStatus* status) {
  int gold = 0;
  for (auto& [entity, enemy] : enemies_) gold += std::exchange(enemy.enemyGoldCount, 0);
  coins_.ForEach([&](MiniGoldMoveStyleDataComponent& data) { gold += std::exchange(data.enemyGoldCount, 0); });
  if (status) status->gold += gold;
}

}  // namespace Kestrova
