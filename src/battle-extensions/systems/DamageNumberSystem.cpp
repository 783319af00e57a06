#include "battle-extensions/systems/DamageNumberSystem.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "battle-extensions/hud/MiniEntityDamageNumInstance.h"
#include "character/components/MainCamera.h"
#include "combat/components/EffectTarget.h"
#include "combat/components/PrefabLoader.h"
#include "engine/core/Math.h"
#include "engine/ecs/Scratch.h"
#include "engine/physics/dynamics/Motion.h"

namespace Kestrova {
namespace {

using Table = ecs::Buffer<MiniEntityDamageNumPrefabRences>;
using Piece = MiniEntityDamageSystem::MiniDamageNumData;
using Held = MiniEntityDamageSystem::Held;

/// The places tried for a number that would cover another, nearest first: whole number widths sideways and whole
/// heights up. Sideways comes first, as the numbers before it rise and would run into one put above them.
constexpr std::array<glm::ivec2, 16> kPlaces{{{0, 0},
                                              {1, 0},
                                              {-1, 0},
                                              {0, 1},
                                              {1, 1},
                                              {-1, 1},
                                              {2, 0},
                                              {-2, 0},
                                              {0, 2},
                                              {2, 1},
                                              {-2, 1},
                                              {1, 2},
                                              {-1, 2},
                                              {2, 2},
                                              {-2, 2},
                                              {0, 3}}};

/// What the record-making job needs of the frame.
struct CreateNumAndSetPositionJobChunk {
  /// The side vector of a number at that position.
  glm::vec3 SideAt(glm::vec3 position) const {
    const glm::vec3 view = position - camera.position;
    // Straight above or below the camera the row has no horizontal direction of its own, so it takes the camera's.
    return engine::NormalizeSafe(glm::vec3(view.z, 0, -view.x), cameraRight);
  }

  /// The area that a number of `pieces` at that position covers as the camera sees it, if it is ahead of the camera.
  std::optional<engine::Rect> AreaAt(glm::vec3 position, glm::vec3 side, int pieces) const {
    const auto project = [&](glm::vec3 point) -> std::optional<glm::vec2> {
      const glm::vec3 view = point - camera.position;
      const float depth = glm::dot(view, camera.rotation * engine::kForward);
      if (depth < 0.01f) return std::nullopt;
      return glm::vec2(glm::dot(view, cameraRight), glm::dot(view, camera.rotation * engine::kUp)) / depth;
    };
    const auto first = project(position);
    const auto last = project(position + side * (static_cast<float>(pieces - 1) * settings.numDistance));
    if (!first || !last) return std::nullopt;
    const float depth = glm::dot(position - camera.position, camera.rotation * engine::kForward);
    const glm::vec2 half = glm::vec2(settings.numDistance, settings.numHeight) * 0.5f / depth;
    return engine::Rect{glm::min(*first, *last) - half, glm::max(*first, *last) + half};
  }

  /// Moves a number off the numbers that keep their place, and has it keep its own.
  glm::vec3 Place(glm::vec3 position, int pieces, std::vector<Held>& held) const {
    if (settings.holdTime <= 0) return position;
    const glm::vec3 side = SideAt(position);
    const glm::vec3 across = side * (static_cast<float>(pieces) * settings.numDistance);
    const glm::vec3 rise = engine::NormalizeSafe(up, engine::kUp) * settings.numHeight;
    for (const glm::ivec2& place : kPlaces) {
      const glm::vec3 tried = position + across * static_cast<float>(place.x) + rise * static_cast<float>(place.y);
      const std::optional<engine::Rect> area = AreaAt(tried, side, pieces);
      if (!area) return position;
      const bool isFree =
          std::ranges::none_of(held, [&](const Held& other) { return !area->Intersection(other.area).empty(); });
      if (!isFree) continue;
      held.push_back(
          {.position = tried, .side = side, .pieces = pieces, .until = now + settings.holdTime, .area = *area});
      return tried;
    }
    // A crowd with no room left shows the number where it falls.
    return position;
  }

  /// Appends the pieces of one number, leading piece first.
  void Append(glm::vec3 hitPosition, int damage, std::vector<Piece>& pieces, std::vector<Held>& held) const {
    const int number = -damage;
    const std::string digits = number > 0 ? std::to_string(number) : std::string();
    const glm::vec3 position = Place(hitPosition + settings.offset, static_cast<int>(digits.size()) + 1, held);
    const glm::quat facing = engine::LookRotationSafe(engine::NormalizeSafe(position - camera.position), up);
    const glm::vec3 side = SideAt(position);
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
               ecs::Buffer<MessageParameter>* parameters, glm::vec3 position, std::vector<Piece>& pieces,
               std::vector<Held>& held) const {
    if (!parameters) return;
    std::erase_if(messages, [&](const Message& message) {
      if (message.name != marked.messageName) return false;
      const auto isOfMessage = [&](const MessageParameter& parameter) { return parameter.messageKey == message.key; };
      bool isTaken = false;
      for (const MessageParameter& parameter : *parameters) {
        if (!isOfMessage(parameter) || parameter.id != static_cast<int>(EffectAttributeID::Damage)) continue;
        Append(position, parameter.value, pieces, held);
        isTaken = true;
      }
      if (isTaken) std::erase_if(*parameters, isOfMessage);
      return isTaken;
    });
  }

  const MiniEntityDamageNumComponent& settings;
  int lastIndex;
  engine::Pose camera;
  glm::vec3 cameraRight;
  glm::vec3 up;
  double now;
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
  if (runStart_.HasBegun(world)) {
    pending_.clear();
    held_.clear();
  }
  const ecs::Entity tableEntity = world.SingletonEntity<MiniEntityDamageNumComponent>();
  const Table* table = world.Find<const MiniEntityDamageNumPrefabRences>(tableEntity);
  if (!table || table->empty()) return;
  const engine::Pose camera = world.Singleton<const MainCameraTransform>().value;
  const auto* step = world.FindSingleton<const physics::StepSettings>();
  const glm::vec3 gravity = step ? step->gravity : physics::StepSettings().gravity;

  // Chunk after chunk, as every entity appends to the one list.
  const CreateNumAndSetPositionJobChunk job{world.Get<const MiniEntityDamageNumComponent>(tableEntity),
                                            static_cast<int>(table->size()) - 1,
                                            camera,
                                            camera.rotation * engine::kRight,
                                            -gravity,
                                            context.elapsedTime};
  // The camera follows the hero, so the numbers that keep their place are seen anew each frame.
  std::erase_if(held_, [&](const Held& held) { return held.until <= context.elapsedTime; });
  for (Held& held : held_) {
    held.area = job.AreaAt(held.position, held.side, held.pieces).value_or(engine::Rect());
  }
  marked_.ForEach([&](const MiniParticalDamageShowComponent& marked, ecs::Buffer<Message>& messages,
                      ecs::Buffer<MessageParameter>* parameters, const ecs::LocalTransform& transform) {
    job.Execute(marked, messages, parameters, transform.position, pending_, held_);
  });

  const auto* hud = MiniEntityDamageNumInstance::instance().get();
  const bool isShown = !hud || hud->shown;
  if (std::exchange(isShown_, isShown) != isShown) {
    ecs::ScratchVector<ecs::Entity> digits;
    digits_.ForEach([&](ecs::Entity entity) { digits.push_back(entity); });
    for (const ecs::Entity digit : digits) world.SetEnabled(digit, isShown);
  }
  if (isShown) CheckAndCreateNum(pending_, *table, engine::Get<PrefabLoader>(), context.DeferredCommands());
}

}  // namespace Kestrova
