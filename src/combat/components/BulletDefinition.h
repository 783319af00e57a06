#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/components/Bullet.h"
#include "combat/components/BulletLayerMask.h"
#include "engine/physics/collision/Layers.h"

namespace Kestrova {

struct BulletEmitter;
struct BulletStep;

/// Where an emitter or a target is. A condition that names neither holds anywhere.
enum class BulletLocation { Ground = 1, Air = 2 };
using BulletLocations = engine::Flags<BulletLocation>;

/// `Local` attaches a bullet to its emitter, or to its target.
enum class BulletSpace { World, Local };

/// `Horizontal` levels the aim.
enum class BulletDirection { Forward, Horizontal };

/// What a bullet follows: nothing, its emitter or its target.
enum class BulletFollowTarget { None, Source, Destination };

/// What a spawn rotation is relative to: the camera's heading, nothing, or the emitter.
enum class BulletTargetSpace { Camera, World, Local };

/// The point that is aimed at: a body's position, or the centre of its bounds.
enum class BulletTargetCoordinate { Origin, Center };

/// What an emitter can fire, when, and at what.
struct BulletDefinition {
  /// Where bullets start and what they aim at. The bullet kinds that share one share its aim within a step.
  struct Target {
    bool needsTarget() const { return minDistance < maxDistance; }

    /// Refreshes the status, at most once a step, and answers whether bullets may be fired from it.
    bool Update(const BulletEmitter& emitter, BulletTargetStatus& status) const;

    /// The box in which the spawn point is drawn.
    engine::Bounds aabb;
    glm::quat rotation;
    /// The spread: the half-axes x and y of an ellipse at the distance z.
    glm::vec3 randomAxes;
    /// At most this many radians more, about any axis.
    float randomAngle = 0;
    /// The least cosine between the spawn's forward and the way to a target; 1 lets all pass.
    float dot = 1;
    /// Measured along the spawn's forward, ahead or behind.
    float minDistance = 0;
    float maxDistance = 0;
    /// Seconds for which a target is held, during which the spawn is not turned toward it.
    float cooldown = 0;
    /// Into the BulletPrefab buffer: the template whose collider measures distances.
    int prefabLoaderIndex = 0;
    physics::Layers hitWith;
    /// What a target must stand on to be on the ground; 0 is anything.
    physics::Layers groundBelongsTo;
    BulletLocations location;
    BulletTargetSpace space = BulletTargetSpace::World;
    BulletTargetCoordinate coordinate = BulletTargetCoordinate::Origin;
  };

  /// A bullet kind. With neither interval nor cooldown, or without capacity, it fires once for each restart.
  struct Bullet {
    /// What content calls it. The kinds of one fan share a name.
    std::string name;
    /// Relative to the target kind's spawn.
    engine::Pose transform;
    glm::vec3 angularSpeed;
    float linearSpeed = 0;
    /// When set, it replaces the template's.
    float animationCurveSpeed = 0;
    /// How far the bullet is moved toward the target, and turned toward the camera's heading.
    float targetPositionInterpolation = 0;
    /// Seconds after each shot, and further seconds after each volley.
    float interval = 0;
    float cooldown = 0;
    /// Seconds from a start to the first shot.
    float startTime = 0;
    /// Seconds from a shot to its bullet.
    float delayTime = 0;
    /// Shots in a volley.
    int capacity = 1;
    /// When set, it falls silent after this many volleys, until it is restarted or loses its target.
    int times = 0;
    int targetIndex = 0;
    /// Into the BulletPrefab buffer.
    int prefabLoaderIndex = 0;
    BulletLocations location;
    BulletLocations targetLocation;
    BulletSpace space = BulletSpace::World;
    BulletSpace targetSpace = BulletSpace::World;
    BulletDirection direction = BulletDirection::Forward;
    BulletFollowTarget followTarget = BulletFollowTarget::None;
    /// What it requires of the emitter's mask.
    BulletLayerMask layerMask;
    /// Into the BulletMessage buffer.
    std::vector<int> messageIndices;
    std::vector<int> standTimeIndices;
  };

  /// The seconds after a shot between which the emitter's character stands still.
  struct StandTime {
    static void Describe(engine::Type<StandTime>& type);

    float start = 0;
    float end = 0;
  };

  /// Whether an entity is where the condition asks. What moves and is no grounded character is in the air.
  static bool Check(BulletLocations condition, physics::Layers groundBelongsTo, ecs::Entity entity,
                    const BulletStep& step);

  /// One step of an emitter: records the due shots of its active kinds as BulletInstance entries.
  void Update(BulletEmitter& emitter) const;

  /// Starts a kind anew at `time`, and gives its status. Null, and nothing happens, while it has none.
  BulletStatus* Restart(ecs::Buffer<BulletStatus>& states, int index, double time) const;

  /// An ungrounded character is in the air only while its upward speed lies strictly between these.
  float minAirSpeed = -engine::kInfinity;
  float maxAirSpeed = engine::kInfinity;
  std::vector<Target> targets;
  std::vector<Bullet> bullets;
  std::vector<StandTime> standTimes;
};

/// Makes an entity an emitter.
struct BulletDefinitionData {
  std::shared_ptr<const BulletDefinition> definition;
};

}  // namespace Kestrova
