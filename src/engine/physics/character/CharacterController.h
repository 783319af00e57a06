#pragma once

#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "engine/physics/character/CharacterBody.h"
#include "engine/physics/character/Surroundings.h"

namespace engine::physics {

/// The query term for characters that a controller may update.
using Characters = ecs::All<ecs::LocalTransform, Collider, CharacterBody, CharacterProperties, CharacterHit,
                            StatefulHit, DeferredImpulse>;

/// Moves one character through one fixed step. It adds no gravity or drag: the game's processor derives from it, calls
/// the steps in the order they are declared, and sets the velocity after DetectGround.
///
/// It reads the frozen collision world and writes only its own character, so characters are updated in parallel. A
/// character's transform has no parent.
class CharacterController {
 public:
  /// The entity matches Characters. The settings must outlive the controller.
  CharacterController(ecs::World& world, ecs::Entity entity, const StepAndSlopeSettings& settings);
  virtual ~CharacterController() = default;

  void Initialize(float deltaTime);
  void MoveWithParent();
  void DetectGround();
  /// Ungrounds a character that is about to cross a ledge or a crest, as the settings ask. It looks from
  /// `verticalOffset` above the ground to `depth` below, where the step ends and again `furtherAhead`.
  void PreventGroundingBeforeSlopeChange(float verticalOffset, float depth, float furtherAhead);
  /// Puts the character's weight on a dynamic body that it stands on.
  void PushGround(glm::vec3 gravity);
  /// Leaves overlaps, then sweeps along the velocity and slides along what it meets.
  void Move();
  /// Takes the platform underfoot as the parent, and keeps the world velocity through a change of parent.
  void UpdateParent();
  void UpdateStatefulHits();

  /// Whether the move would run into something that the character cannot stand on.
  bool IsObstructed(glm::vec3 displacement);

  ecs::Entity entity() const { return entity_; }
  CharacterBody& body() const { return body_; }
  std::span<const CharacterHit> hits() const { return hits_; }
  const CollisionWorld& collisionWorld() const { return collisionWorld_; }

 protected:
  /// How a hit came about.
  enum class Encounter { GroundProbe, Movement };

  /// A move in progress.
  struct Slide {
    float timeLeft = 0;
    glm::vec3 startVelocity;
    /// The normals of what the velocity has been projected on.
    FixedList<glm::vec3, 8> obstructions;
  };

  /// By default, the up of the character's rotation.
  virtual void UpdateGroundingUp();
  /// By default, whatever is solid.
  virtual bool CanCollideWithHit(const Hit& hit) const;
  /// By default, gentle slopes and the edges of steps, unless the character is flying away from them.
  virtual bool IsGroundedOnHit(const Hit& hit, Encounter encounter) const;
  /// By default, climbs a step or else projects the velocity.
  virtual void OnMovementHit(const CharacterHit& hit, Slide& slide);
  /// May change how heavy the two count as when the character runs into a dynamic body.
  virtual void OverrideDynamicHitMasses(const Hit& /*hit*/, float& /*inverseMass*/, float& /*otherInverseMass*/) const {
  }
  /// By default, lands on ground, slides along obstructions and stops in corners.
  virtual void ProjectVelocityOnHits(const CharacterHit& hit, Slide& slide);

 private:
  glm::vec3& position() const { return transform_.position; }
  glm::vec3& velocity() const { return body_.relativeVelocity; }
  float HeightAboveFeet(glm::vec3 point) const;
  bool IsKind(const Hit& hit, BodyKind kind) const { return collisionWorld_.body(hit.bodyIndex).kind == kind; }
  bool IsWalkable(glm::vec3 normal) const;

  const Surroundings& SurroundingsAlong(glm::vec3 from, glm::vec3 displacement);
  std::optional<Hit> Sweep(glm::vec3 from, glm::vec3 displacement);
  std::optional<Hit> Sweep(glm::vec3 from, glm::vec3 displacement, HitFilter accepts);
  std::optional<Hit> CastPoint(glm::vec3 from, glm::vec3 displacement) const;
  std::optional<Hit> FindGroundBelow(glm::vec3 point, float depth) const;
  void Shift(glm::vec3 displacement, HitFilter blocks);

  std::optional<Hit> ProbeGround(float depth);
  void StandOn(const Hit& ground);
  std::optional<Hit> FindStepTop(const Hit& edge) const;
  bool IsEdgeOfStep(const Hit& edge) const;
  bool TryStepUp(const Hit& edge, Slide& slide);

  void PartFromCharacters();
  void LeaveOverlaps();
  void ClimbOver(const Hit& pusher);
  void SweepAndSlide();
  void PushDynamicBodies();

  CharacterHit BeginHit(const Hit& hit, bool isGround) const;
  void Record(CharacterHit hit);

  ecs::World& world_;
  const CollisionWorld& collisionWorld_;
  const StepAndSlopeSettings& settings_;
  const ecs::Entity entity_;
  ecs::LocalTransform& transform_;
  const Collider& collider_;
  CharacterBody& body_;
  const CharacterProperties& properties_;
  ecs::Buffer<CharacterHit>& hits_;
  ecs::Buffer<DeferredImpulse>& impulses_;
  const float leastGroundCosine_;
  float deltaTime_ = 0;
  Surroundings surroundings_;
};

}  // namespace engine::physics
