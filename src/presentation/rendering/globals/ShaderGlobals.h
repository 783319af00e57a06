#pragma once

#include "engine/scene/Behaviour.h"

// Behaviours that carry their fields into the values that all shaders see, once a frame while they are enabled.

namespace Kestrova {

/// Draws the fog closer: at a `value` of 0.5 it starts and ends at half its distances.
class FogFactor final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<FogFactor>& type);

  float value = 0;
  /// Also what stays in force once it is disabled.
  float min = 0.5f;
  float max = 1;

 private:
  void OnUpdate() override { Write(value); }
  void OnDisable() override { Write(0); }

  void Write(float wanted) const;
};

/// Sways foliage.
class WindSpeed final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<WindSpeed>& type);

  /// How far it bends, in metres for each metre of height.
  float value = 0;
  /// Along x and z.
  glm::vec2 direction{1, 0};
  /// Radians of a gust a second, and metres from one gust to the next.
  float speed = 3;
  float positionScale = 10;

 private:
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace Kestrova

namespace Nerq {

/// Parts the grass around obstacles, and lets it sink into the ground with its distance from the camera.
class Grass final : public engine::Behaviour {
 public:
  /// Left out while its object is gone.
  struct Obstacle {
    static void Describe(engine::Type<Obstacle>& type);

    float radius = 0;
    /// From the object's position, in world axes.
    glm::vec3 center;
    engine::Handle<engine::SceneObject> transform;
  };

  static void Describe(engine::Type<Grass>& type);

  int minDistance = 0;
  int maxDistance = 0;
  /// Obstacles beyond so many are left out.
  int _maxCount = 32;
  std::vector<Obstacle> obstacles;

 private:
  void OnUpdate() override;

  std::vector<glm::vec4> obstacles_;
};

/// Counts how many of its kind are enabled.
class RenderRaindrop final : public engine::Behaviour {
 public:
  static int count();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Nerq

namespace Nerq::Effects {

/// Dissolves the scenery that hides a target from the camera.
class Clip final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<Clip>& type);

  /// The one enabled last, until it is disabled.
  static engine::Handle<Clip>& instance();

  /// The radius of the hole about the line of sight.
  float distance = 5;
  /// The hole reaches from `near` to `far` metres in front of the target.
  float near = 1;
  float far = 60;
  engine::Handle<engine::SceneObject> target;

 private:
  void OnEnable() override { instance() = this; }
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace Nerq::Effects
