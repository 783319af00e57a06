#include "battle-extensions/systems/DamageNumberSystem.h"

#include <string>

#include "character/components/MainCamera.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "engine/core/Math.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {
namespace {

using Table = ecs::Buffer<MiniEntityDamageNumPrefabRences>;
using Piece = MiniEntityDamageSystem::MiniDamageNumData;

/// What the record-making job needs of the frame.
struct CreateNumAndSetPositionJobChunk {
  /// Appends the pieces of one number, leading piece first.
  void Append(glm::vec3 hitPosition, int damage, std::vector<Piece>& pieces) const {
    const int number = -damage;
    const std::string digits = number > 0 ? std::to_string(number) : std::string();
    const glm::vec3 position = hitPosition + settings.offset;
    const glm::vec3 view = position - cameraPosition;
    const glm::quat facing = engine::LookRotationSafe(engine::NormalizeSafe(view), up);
    // Straight above or below the camera the row has no horizontal direction of its own, so it takes the camera's.
    const glm::vec3 side = engine::NormalizeSafe(glm::vec3(view.z, 0, -view.x), cameraRight);
    pieces.push_back({.numWeiIndex = lastIndex,
                      .position = position,
                      .targetRot = facing,
                      .targetFlag = true,
                      .targetWei = static_cast<int>(digits.size())});
    for (std::size_t i = 0; i < digits.size(); ++i) {
      pieces.push_back({.numWeiIndex = digits[i] - '0',
                        .position = position + side * (static_cast<float>(i + 1) * settings.numDistance),
                        .targetRot = facing});
    }
  }

  /// Takes the named hit messages with their damage out of the buffers. A message taken goes with all its parameters,
  /// since nothing else would ever clear them from a target that lives long.
  void Execute(const MiniParticalDamageShowComponent& marked, ecs::Buffer<Message>& messages,
               ecs::Buffer<MessageParameter>* parameters, glm::vec3 position, std::vector<Piece>& pieces) const {
    if (!parameters) return;
    std::erase_if(messages, [&](const Message& message) {
      if (message.name != marked.messageName) return false;
      const auto isOfMessage = [&](const MessageParameter& parameter) { return parameter.messageKey == message.key; };
      bool isTaken = false;
      for (const MessageParameter& parameter : *parameters) {
        if (!isOfMessage(parameter) || parameter.id != static_cast<int>(EffectAttributeID::Damage)) continue;
        Append(position, parameter.value, pieces);
        isTaken = true;
      }
      if (isTaken) std::erase_if(*parameters, isOfMessage);
      return isTaken;
    });
  }

  const MiniEntityDamageNumComponent& settings;
  int lastIndex;
  glm::vec3 cameraPosition;
  glm::vec3 cameraRight;
  glm::vec3 up;
};

/// Makes the entities of each number whose templates have all loaded, and keeps the others for a later frame.
void CheckAndCreateNum(std::vector<Piece>& pending, const Table& table, PrefabLoader& loader,
                       const ecs::Commands& commands) {
  std::vector<Piece> waiting;
  std::vector<ecs::Entity> roots;
  for (std::size_t first = 0; first < pending.size();) {
    const std::size_t end = std::min(pending.size(), first + 1 + std::max(pending[first].targetWei, 0));
    const std::span<const Piece> number(pending.data() + first, end - first);
    first = end;

    roots.clear();
    bool loaded = true;
    bool known = true;
    for (const Piece& piece : number) {
      if (piece.numWeiIndex < 0 || piece.numWeiIndex >= std::ssize(table)) {
        known = false;
        break;
      }
      // Every template is asked for, so that all of them load at once.
      roots.push_back(loader.TryGetOrLoadPrefabRoot(table[piece.numWeiIndex].entityPrefabReference));
      loaded = loaded && roots.back();
    }
    // A table too short for the number can never show it.
    if (!known) continue;
    if (!loaded) {
      waiting.insert(waiting.end(), number.begin(), number.end());
      continue;
    }
    for (std::size_t i = 0; i < number.size(); ++i) {
      const ecs::Entity entity = commands.Instantiate(roots[i]);
      const ecs::Commands setUp = commands.WithKey(1);
      setUp.Add(entity, ecs::LocalTransform{number[i].position, number[i].targetRot, 1});
      setUp.Add(entity, MiniEntityDamageTargetComponent());
    }
  }
  pending = std::move(waiting);
}

}  // namespace

MiniEntityDamageSystem::MiniEntityDamageSystem() { Require<MiniEntityDamageNumComponent, MainCameraTransform>(); }

void MiniEntityDamageSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  if (runStart_.HasBegun(world)) pending_.clear();
  const ecs::Entity tableEntity = world.SingletonEntity<MiniEntityDamageNumComponent>();
  const Table* table = world.Find<const MiniEntityDamageNumPrefabRences>(tableEntity);
  if (!table || table->empty()) return;
  const engine::Pose camera = world.Singleton<const MainCameraTransform>().value;
  const auto* step = world.FindSingleton<const physics::StepSettings>();
  const glm::vec3 gravity = step ? step->gravity : physics::StepSettings().gravity;

  // Chunk after chunk, as every entity appends to the one list.
  const CreateNumAndSetPositionJobChunk job{world.Get<const MiniEntityDamageNumComponent>(tableEntity),
                                            static_cast<int>(table->size()) - 1, camera.position,
                                            camera.rotation * engine::kRight, -gravity};
  marked_.ForEach([&](const MiniParticalDamageShowComponent& marked, ecs::Buffer<Message>& messages,
                      ecs::Buffer<MessageParameter>* parameters, const ecs::LocalTransform& transform) {
    job.Execute(marked, messages, parameters, transform.position, pending_);
  });

  CheckAndCreateNum(pending_, *table, engine::Get<PrefabLoader>(), context.DeferredCommands());
}

}  // namespace Kestrova
