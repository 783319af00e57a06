/*
 * Carries characters through a timed flight and runs two companion systems that follow it. For a
 * flight with a character, Flight::Update first decides from the layer masks whether it is on. The
 * manual or automatic plan then advances the timer and requests a status, the permission to hover
 * is brought up to date, and Advance acts on the resulting status last. SetStatus stands between a
 * plan's request and the status, so that a request repeated frame after frame does not restart a
 * stage. The companions each refresh their own FlightList, work from its last entry, and do
 * nothing while it is empty or holds a super flight.
 */
#include "battle-extensions/systems/FlightSystems.h"

#include <algorithm>

#include "battle-extensions/systems/Motion.h"
#include "character/components/ThirdPersonCharacter.h"
#include "combat/components/EffectTarget.h"

namespace Kestrova {
namespace {

using Status = Mini_AntigravityComponent::Status;

// Compares enumerators by value with both ends included, so the order in which Status declares its
// stages is part of SetStatus's logic.
constexpr bool IsBetween(Status status, Status first, Status last) { return status >= first && status <= last; }

/// Changes the status unless it is already in the part of the cycle that the new one begins.
void SetStatus(Mini_AntigravityComponent& flight, Status status) {
  const Status current = flight.status;
  switch (status) {
    // The automatic plan repeats this request on every frame between the interval and the descent.
    // Without the check, a rising or hovering flight would be thrown back to PlanUp each time.
    case Status::PlanUp:
      if (IsBetween(current, Status::PlanUp, Status::Up) || IsBetween(current, Status::PlanHover, Status::Hover))
        return;
      break;
    case Status::Up:
      if (IsBetween(current, Status::Up, Status::Hover)) return;
      break;
    case Status::PlanDown:
      if (IsBetween(current, Status::PlanDown, Status::Down)) return;
      break;
    case Status::PlanHover:
      if (IsBetween(current, Status::PlanHover, Status::Hover)) return;
      break;
    default:
      break;
  }
  flight.status = status;
}

/// One frame of one flight, on the character found from its entity.
class Flight {
 public:
  // Fetches the body without a null check and keeps references into the world, so the character
  // must have a CharacterBody and the object serves a single Update.
  Flight(ecs::World& world, ecs::Entity entity, ecs::Entity character, Mini_AntigravityComponent& flight, float dt)
      : world_(world),
        entity_(entity),
        character_(character),
        flight_(flight),
        body_(world.Get<physics::CharacterBody>(character)),
        dt_(dt) {}

  void Update() {
    if (!isSwitchedOn()) {
      if (flight_.status != Status::None) SwitchOff();
      return;
    }
    if (flight_.status == Status::None) PostOwn(flight_.takeEffectMessageName, flight_.takeEffectMessageValue);
    if (flight_.isAutoFly) {
      PlanAutomatic();
    } else {
      PlanManual();
    }
    UpdateHoverPermission();
    Advance();
  }

 private:
  // The character's layers decide if they share a bit with either bullet mask; otherwise the
  // flight's own bulletLayerMask stands in for them. With bulletLayerMask 2, superBulletLayerMask
  // 4 and layerMask 4, a character on layer 4 switches the flight on, while one on layer 2 or on
  // none leaves it off.
  bool isSwitchedOn() const {
    const auto* mask = world_.Find<const BulletLayerMask>(character_);
    const int layers = mask ? mask->value : 0;
    if ((layers & (flight_.bulletLayerMask | flight_.superBulletLayerMask)) != 0) {
      return (layers & flight_.layerMask) != 0;
    }
    return (flight_.bulletLayerMask & flight_.layerMask) != 0;
  }

  // Update calls this only while the status is not None, so the closing messages go out once per
  // switch-off. Clearing the timer makes the next flight start its timing afresh.
  void SwitchOff() {
    flight_.status = Status::None;
    flight_.timer = 0;
    PostOwn(flight_.endMessageName, flight_.endMessageValue);
    PostOwn(flight_.loseEffectMessageName, flight_.loseEffectMessageValue);
    SetGravityFactor(1);
  }

  float flightTime() const { return flight_.timer - flight_.isAutoFlyIntervalTime; }
  bool isDescentDue(float time) const { return flight_.hoverTime - flight_.playAnimationEndTime <= time; }

  void PlanManual() {
    // With no interval, flightTime() equals the timer, so the stages in Advance can use the same
    // formula for both plans.
    flight_.isAutoFlyIntervalTime = 0;
    if (flight_.status == Status::Grounded) {
      SetStatus(flight_, Status::Up);
      SetGravityFactor(1);
    }
    // Time on the ground and in Up does not count, so in manual flight the hover time starts to
    // run only once PlanHover is reached.
    if (flight_.status != Status::None && flight_.status != Status::Up && flight_.status != Status::Grounded) {
      flight_.timer += dt_;
    }
    if (isDescentDue(flight_.timer)) SetStatus(flight_, Status::PlanDown);
  }

  // With an interval of 3, a hoverTime of 5 and a playAnimationEndTime of 1, the rise is requested
  // from timer 3 and the descent from timer 7, when flightTime() reaches 4.
  void PlanAutomatic() {
    flight_.timer += dt_;
    if (isDescentDue(flightTime())) {
      SetStatus(flight_, Status::PlanDown);
    } else if (flight_.isAutoFlyIntervalTime <= flight_.timer) {
      SetStatus(flight_, Status::PlanUp);
    } else if (flight_.status != Status::None) {
      // During the interval the flight is held on the ground status. None is left alone, so that
      // Advance can leave it once the body is grounded.
      flight_.status = Status::Grounded;
    }
  }

  /// A fast rise lets the character hover once it turns to fall; the permission fades and ends on the ground.
  void UpdateHoverPermission() {
    // A jumpVectical of 20 grants 2 seconds, less the current frame, which the next line already
    // takes off.
    if (glm::length(Vertical(body_, body_.relativeVelocity)) > 8) flight_.upStateTime = flight_.jumpVectical / 10;
    if (flight_.upStateTime > 0) flight_.upStateTime -= dt_;
    // Comes last so that touching the ground cancels even a permission granted in this same frame.
    if (body_.isGrounded) flight_.upStateTime = 0;
  }

  // Handles one stage per call, so a status set here is acted on in the next frame at the
  // earliest, after the plan has had a chance to replace it.
  void Advance() {
    switch (flight_.status) {
      case Status::None:
        if (body_.isGrounded) {
          flight_.status = Status::Grounded;
        } else {
          SetGravityFactor(1);
        }
        break;
      case Status::PlanUp:
        SetGravityFactor(1);
        if (body_.isGrounded) {
          Jump();
          flight_.status = Status::ConfirmUp;
        }
        break;
      case Status::ConfirmUp:
        PostOwn(flight_.startMessageName, flight_.startMessageValue);
        Post(world_, character_, flight_.parentStartMessageName, flight_.parentStartMessageValue);
        flight_.status = Status::AnimationUp;
        break;
      case Status::AnimationUp:
        if (flightTime() >= flight_.playParentAnimationTime) SetStatus(flight_, Status::Up);
        break;
      case Status::Up:
        if (VerticalSpeed(body_) < 0 && flight_.upStateTime > 0) SetStatus(flight_, Status::PlanHover);
        break;
      case Status::PlanHover:
        // The factor stays 0 through the hover and the first stages of the descent, until Down or
        // SwitchOff sets it back to 1.
        SetGravityFactor(0);
        flight_.status = Status::ConfirmHover;
        break;
      case Status::ConfirmHover:
        PostOwn(flight_.hoverMessageName, flight_.hoverMessageValue);
        flight_.status = Status::AnimationHover;
        break;
      case Status::AnimationHover:
        flight_.status = Status::Hover;
        break;
      case Status::Hover:
        break;
      case Status::PlanDown:
        PostOwn(flight_.endMessageName, flight_.endMessageValue);
        flight_.status = Status::ConfirmDown;
        break;
      case Status::ConfirmDown:
        // With a hoverTime of 5, a playAnimationEndTime of 1 and a playParentAnimationTime of 0.5,
        // PlanDown is requested at 4, this test passes at 4.5 and AnimationDown ends at 5.
        if (flightTime() >= flight_.hoverTime - flight_.playParentAnimationTime) {
          Post(world_, character_, flight_.parentEndMessageName, flight_.parentEndMessageValue);
          EffectTarget::MakeInvincible(world_, character_, flight_.invincibleTime);
          flight_.status = Status::AnimationDown;
        }
        break;
      case Status::AnimationDown:
        if (flightTime() >= flight_.hoverTime) flight_.status = Status::Down;
        break;
      case Status::Down:
        SetGravityFactor(1);
        if (body_.isGrounded) {
          flight_.status = Status::Grounded;
          // Restarts the automatic interval and gives a manual flight its full hover time again.
          flight_.timer = 0;
        }
        break;
      case Status::Grounded:
        SetGravityFactor(1);
        break;
    }
  }

  void Jump() {
    body_.Unground();
    // Subtracting the present vertical part makes the jump speed replace it rather than add to it:
    // at -3 with a jumpVectical of 12, the change is 15 and the result 12. Sideways motion is
    // kept.
    body_.relativeVelocity += body_.groundingUp * flight_.jumpVectical - Vertical(body_, body_.relativeVelocity);
  }

  /// Factors of 50 and more stand for 1.
  void SetGravityFactor(float factor) const {
    auto* gravity = world_.Find<ThirdPersionCharacterGravityFactor>(character_);
    if (!gravity) return;
    if (factor >= 50) factor = 1;
    if (gravity->value != factor) gravity->value = factor;
  }

  void PostOwn(const engine::FixedString128& name, const engine::Handle<engine::Object>& value) const {
    Post(world_, entity_, name, value);
  }

  ecs::World& world_;
  ecs::Entity entity_;
  ecs::Entity character_;
  Mini_AntigravityComponent& flight_;
  physics::CharacterBody& body_;
  float dt_;
};

}  // namespace

void Mini_AntigravitySystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  flights_.ForEach([&](ecs::Entity entity, Mini_AntigravityComponent& flight) {
    const ecs::Entity character = CharacterOf(world, entity);
    if (!character) return;
    Flight(world, entity, character, flight, context.deltaTime).Update();
  });
}

const std::vector<ecs::Entity>& FlightList::Refresh() {
  entities_.clear();
  flights_.ForEach([&](ecs::Entity entity) { entities_.push_back(entity); });
  return entities_;
}

// Looks only at the entities gathered by the last Refresh(), so that call must come first; an
// empty list gives false.
bool FlightList::HasSuper(const ecs::World& world) const {
  return std::ranges::any_of(
      entities_, [&](ecs::Entity entity) { return world.Get<const Mini_AntigravityComponent>(entity).isSuper(); });
}

void Mini_BuildToHoverTimeSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const std::vector<ecs::Entity>& flights = flights_.Refresh();
  if (flights.empty() || flights_.HasSuper(world)) return;
  auto& flight = world.Get<Mini_AntigravityComponent>(flights.back());
  factors_.ForEach([&](Mini_BuildToHoverTimeComponent& factor, const BulletLayerMask& layers) {
    // isChange is set only when the factor is applied, so one whose layers do not match yet stays
    // pending. Several factors multiply together: a hoverTime of 4 with 1.5 and 2 becomes 12.
    if (factor.isChange || !factor.bulletLayerMask.BelongsTo(layers)) return;
    flight.hoverTime *= factor.time;
    factor.isChange = true;
  });
}

void Mini_SetParentSpeedSystem::OnUpdate(ecs::Context& context) {
  ecs::World& world = context.world;
  const float dt = context.deltaTime;
  const std::vector<ecs::Entity>& flights = flights_.Refresh();
  if (flights.empty() || flights_.HasSuper(world)) return;
  const Status status = world.Get<const Mini_AntigravityComponent>(flights.back()).status;
  const bool isScaled = status == Status::PlanDown || status == Status::ConfirmDown ||
                        status == Status::AnimationDown || status == Status::Hover;
  scalers_.ForEach([&](ecs::Entity entity, Mini_SetParentSpeedComponent& scaler) {
    auto* character = world.Find<ThirdPersonCharacterComponent>(CharacterOf(world, entity));
    if (!character) return;
    if (isScaled) {
      scaler.timer += dt;
      // Without this guard the speed would shrink again each frame: 10 scaled by 0.6 must stay at
      // 6, not go on to 3.6. The recorded 10 is what the other branch puts back.
      if (!scaler.isScaled) {
        scaler.recordSpeed = character->AirMaxSpeed;
        character->AirMaxSpeed *= scaler.speed;
        scaler.isScaled = true;
      }
    } else if (scaler.isScaled) {
      character->AirMaxSpeed = scaler.recordSpeed;
      scaler.timer = 0;
      scaler.isScaled = false;
    }
  });
}

}  // namespace Kestrova
