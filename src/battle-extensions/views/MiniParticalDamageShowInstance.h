#pragma once

#include <span>

#include <glm/glm.hpp>

#include "engine/animation/ParticleSystem.h"
#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Pulls the particles of its particle system to the player after a delay, and ends those that reach them.
class MiniParticalDamageShowInstance final : public engine::Behaviour {
 public:
  /// Moves one frame's particles; the target is in the particles' space.
  struct UpdateParticlesJob {
    void Execute(std::span<engine::Particle> particles) const;

    float m_DeltaTime = 0;
    float m_troughTime = 0;
    glm::vec3 targetPosition;
    float m_speed = 0;
  };

  static void Describe(engine::Type<MiniParticalDamageShowInstance>& type);

  engine::Handle<engine::ParticleSystem> ps;
  /// Seconds after enabling before the pull begins.
  float toroughTime = 0;
  float speed = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Pull(std::span<engine::Particle> particles) const;

  /// The game clock at which the pull begins.
  double targetTime_ = 0;
  engine::ListenerToken listener_{};
};

}  // namespace Kestrova
