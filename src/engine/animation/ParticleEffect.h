#pragma once

#include <memory>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Sprite.h"

namespace engine {

/// In the space of its system, or in the world's when the effect says so.
struct Particle {
  glm::vec3 position;
  glm::vec3 velocity;
  /// Seconds alive, and seconds it gets.
  float age = 0;
  float lifetime = 0;
  float size = 0;
  /// Degrees, and degrees a second.
  float angle = 0;
  float spin = 0;
  /// What a mesh particle tumbles about.
  glm::vec3 axis;
  Color tint;
  bool isInTrigger = false;
};

/// How the particles of one emitter are born, move and look.
class ParticleEffect final : public Asset {
 public:
  /// Each particle draws its own value. Written as two numbers, or one.
  struct Range {
    float Draw(Random& random) const { return random.NextFloat(min, max); }

    float min = 0;
    float max = 0;
  };

  enum class Shape {
    /// Outward from within `radius`.
    Sphere,
    /// Upward within `spread` degrees, from a disc of `radius`.
    Cone,
    /// Outward along the ground, from a circle of `radius`.
    Ring,
    /// Upward within `spread` degrees, from inside `box`.
    Box,
  };

  enum class Facing {
    Camera,
    /// Flat on the ground.
    Up,
    /// Toward the camera, drawn out along the way it flies.
    Velocity,
  };

  static void Describe(Type<ParticleEffect>& type);

  /// A newborn in the emitter's space.
  Particle Spawn(Random& random) const;
  float SizeOf(const Particle& particle) const;
  Color ColorOf(const Particle& particle) const;

  /// After `delay`, each round of `duration` seconds opens with a burst and goes on at the two rates.
  float delay = 0;
  float duration = 1;
  bool loop = false;
  int burst = 0;
  float perSecond = 0;
  float perMeter = 0;
  int maxParticles = 256;

  Shape shape = Shape::Sphere;
  float radius = 0;
  float spread = 20;
  glm::vec3 box{1};

  Range lifetime{1, 1};
  Range speed;
  Range size{0.3f, 0.3f};
  Range angle;
  Range spin;
  /// Each particle takes one of these.
  std::vector<Color> tints;
  /// Factors spread evenly over a particle's life.
  std::vector<float> sizes{1};
  std::vector<Color> colors{kWhite};

  /// Downward in the world, in metres a second squared.
  float gravity = 0;
  /// The rate at which speed is lost, a second.
  float drag = 0;
  /// Whether particles stay behind when their system moves.
  bool inWorld = false;

  std::shared_ptr<Material> material;
  /// In place of the material's picture, and in place of a square.
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Mesh> mesh;
  Facing facing = Facing::Camera;
  /// With Facing::Velocity, the seconds of flight that a particle's length shows.
  float stretch = 0.05f;

 private:
  void Check() const;
  glm::vec3 DirectionInCone(Random& random) const;
};

}  // namespace engine
