/*
 * Plays a list of timed actions, each a wait or a move to a random point of an area, and starts
 * over after a cooldown. An entity alternates between two queries: while LocatorVelocity is off,
 * Locate starts the next action, and while it is on, Update carries the move to its end. Messages
 * go out when an action starts and when a move ends.
 */
#include "character/systems/LocatorSystem.h"

#include <bit>

#include "character/components/LookAt.h"
#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/Delays.h"
#include "engine/core/Random.h"
#include "engine/physics/dynamics/Motion.h"
#include "presentation/components/PostMessage.h"

namespace Kestrova {
namespace {

using Action = LocatorDefinition::Action;

/// The ids of a locator message's parameters, whose values are the bits of floats.
enum class AxisID { X, Z };

/// One locator in one frame.
class Locator {
 public:
  Locator(const ecs::Context& context, ecs::Entity entity, engine::Random& random)
      : world_(context.world),
        now_(context.elapsedTime),
        entity_(entity),
        random_(random),
        definition_(*world_.Get<const LocatorDefinitionData>(entity).definition),
        move_(world_.Get<LocatorVelocity>(entity)),
        movedUntil_(world_.Get<LocatorTime>(entity).value) {}

  /// Runs the next action if it is due.
  void Locate(LocatorStatus& status, float speed) {
    // The second time is the end of the last move, so a move that was paused also delays the
    // action after it.
    if (now_ < std::max(status.time, move_.time)) return;
    if (const std::optional<float> pause = PauseLeft()) {
      status.time = std::max(status.time, now_) + *pause;
      return;
    }
    if (status.actionIndex >= std::ssize(definition_.actions)) return;

    const Action& action = definition_.actions[status.actionIndex];
    // A time of 0 means that the schedule has not begun: at 10, a start time of 2 makes the first
    // action due at 12.
    if (!engine::IsSet(status.time)) {
      status.time = now_ + action.startTime;
      return;
    }

    // The move counts from when it was due, not from this frame, so Update makes up for the time
    // that has already passed.
    movedUntil_ = status.time;
    const bool isWait = action.areaIndices.empty();
    if (!isWait) BeginMove(status, speed);
    Advance(status, isWait ? status.time + action.time : move_.time);
    // For an untimed move this is a unit direction; a timed one that covers 6 in 2 seconds at
    // speed 4 gives a length of 0.75.
    Post(action, LocatorMessageType::Start, isWait ? glm::vec3() : move_.value / speed);
  }

  /// Carries the running move on to the present.
  void Update(ecs::LocalTransform& local) {
    if (now_ < movedUntil_) return;
    if (const std::optional<float> pause = PauseLeft()) {
      // Both times shift by the pause, which keeps the travel still to be made: at 8.1, a move
      // carried to 8 and ending at 10 runs from 11 to 13 after a pause of 3.
      move_.time = std::max(move_.time, now_) + *pause;
      movedUntil_ += *pause;
      return Halt();
    }

    // Capped at the end of the move, so that a late frame does not carry a transform past its
    // goal.
    const double until = std::min(move_.time, now_);
    if (!Drive(move_.value)) local.position += move_.value * static_cast<float>(until - movedUntil_);
    if (move_.direction != LocatorDirection::DontCare) Face(local);
    if (move_.time > until) {
      movedUntil_ = until;
      return;
    }

    // The status already points to the next action, so the finished one is found by the index kept
    // in the move.
    Post(definition_.actions[move_.actionIndex], LocatorMessageType::End, {});
    Halt();
    SetMoving(false);
  }

 private:
  std::optional<float> PauseLeft() const { return DelayTime::IsDelay(world_.Find<DelayTime>(entity_), now_); }

  void BeginMove(const LocatorStatus& status, float speed) {
    const Action& action = definition_.actions[status.actionIndex];
    const int areaIndex = action.areaIndices[random_.NextInt(static_cast<int>(action.areaIndices.size()))];
    const engine::Bounds& area = definition_.areas[areaIndex].aabb;
    const glm::vec3 way =
        random_.NextPoint(area.min, area.max) - world_.Get<const ecs::LocalToWorld>(entity_).position();

    const bool isTimed = engine::IsSet(action.time);
    // Without a time the speed decides the duration, so 6 at speed 3 ends after 2 seconds. With
    // one, the way is spread over that time and the speed is ignored.
    move_ = {.direction = action.direction,
             .actionIndex = status.actionIndex,
             .time = status.time + (isTimed ? action.time : glm::length(way) / speed),
             .value = isTimed ? way / action.time : engine::NormalizeSafe(way) * speed,
             .up = action.up};
    SetMoving(true);
  }

  // With a cooldown of 5, a last action that ends at 20 and a first one with a start time of 1,
  // the list begins again at 26.
  void Advance(LocatorStatus& status, double actionEnd) const {
    status = {status.actionIndex + 1, actionEnd};
    if (status.actionIndex == std::ssize(definition_.actions)) status = {0, actionEnd + definition_.cooldown};
    status.time += definition_.actions[status.actionIndex].startTime;
  }

  // The first switch passes the entity from one query to the other. The second lets it look at a
  // target only between moves, so that the move alone decides its facing.
  void SetMoving(bool isMoving) const {
    world_.Switch<LocatorVelocity>(entity_, isMoving);
    world_.Switch<LookAtTarget>(entity_, !isMoving);
  }

  /// Gives the velocity to a character or a body. False for a plain transform.
  bool Drive(glm::vec3 velocity) const {
    if (auto* control = world_.Find<ThirdPersonCharacterControl>(entity_)) {
      control->MoveVector = velocity;
      return true;
    }
    auto* motion = world_.Find<physics::Velocity>(entity_);
    if (motion) *motion = {.linear = velocity};
    return motion != nullptr;
  }

  void Face(ecs::LocalTransform& local) const {
    const glm::vec3 ahead = move_.direction == LocatorDirection::Backward ? -move_.value : move_.value;
    auto* lookAt = world_.Find<ThirdPersonCharacterLookAt>(entity_);
    (lookAt ? lookAt->direction : local.rotation) =
        engine::LookRotationSafe(engine::ProjectOnPlane(ahead, move_.up), engine::NormalizeSafe(move_.up, engine::kUp));
  }

  void Halt() const {
    Drive({});
    if (auto* lookAt = world_.Find<ThirdPersonCharacterLookAt>(entity_)) lookAt->direction = kNoFacing;
  }

  void Post(const Action& action, LocatorMessageType type, glm::vec3 axis) const {
    const auto* messages = world_.Find<const LocatorMessage>(entity_);
    if (!messages || !world_.Has<Message>(entity_) || !world_.Has<MessageParameter>(entity_)) return;
    for (const std::size_t index : action.messageIndices) {
      if (index >= messages->size() || !(*messages)[index].type.Has(type)) continue;
      // The receiver must turn the integers back into floats bit for bit; the height is left out.
      PostMessage(world_, entity_, {Message::Key(random_.NextInt()), (*messages)[index].name, (*messages)[index].value},
                  {{AxisID::X, std::bit_cast<int>(axis.x)}, {AxisID::Z, std::bit_cast<int>(axis.z)}});
    }
  }

  ecs::World& world_;
  const double now_;
  const ecs::Entity entity_;
  engine::Random& random_;
  const LocatorDefinition& definition_;
  LocatorVelocity& move_;
  double& movedUntil_;
};

}  // namespace

void LocatorSystem::OnUpdate(ecs::Context& context) {
  const std::uint32_t seed = engine::FoldBits(context.elapsedTime);
  waiting_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    // Each chunk has its own generator, because chunks that run at once could not share its
    // changing state.
    auto random = engine::Random::FromIndex(seed ^ chunk.index());
    chunk.ForEach([&](ecs::Entity entity, LocatorStatus& status, const LocatorSpeed& speed) {
      Locator(context, entity, random).Locate(status, speed.value);
    });
  });
  moving_.ParallelForEachChunk([&](const ecs::Chunk& chunk) {
    auto random = engine::Random::FromIndex(seed ^ chunk.index());
    chunk.ForEach(
        [&](ecs::Entity entity, ecs::LocalTransform& local) { Locator(context, entity, random).Update(local); });
  });
}

}  // namespace Kestrova
