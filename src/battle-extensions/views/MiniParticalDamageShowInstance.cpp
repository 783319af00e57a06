/*
 * Draws a particle system's particles towards the player once a delay has passed. Enabling sets
 * the start time and subscribes to the system's particle event; each event then converts the
 * player's position into particle space and runs the job over the particles, until disabling
 * unsubscribes.
 */
#include "battle-extensions/views/MiniParticalDamageShowInstance.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "presentation/players/PlayerMarkers.h"

namespace Kestrova {

void MiniParticalDamageShowInstance::UpdateParticlesJob::Execute(std::span<engine::Particle> particles) const {
  for (engine::Particle& particle : particles) {
    const glm::vec3 towards = targetPosition - particle.position;
    const float distance = glm::length(towards);
    if (distance < 0.2f) {
      // Age is raised to the full lifetime to end the particle, rather than removing it from the
      // span during the loop.
      particle.age = particle.lifetime;
    } else if (distance > 0.00001f) {
      // Dividing by the distance gives a unit direction, so the speed is the same near and far:
      // speed 5 over 0.02 s moves a particle 0.1.
      particle.position += towards / distance * m_DeltaTime * m_speed;
    }
  }
}

void MiniParticalDamageShowInstance::Describe(engine::Type<MiniParticalDamageShowInstance>& type) {
  type.Required("ps", &MiniParticalDamageShowInstance::ps)
      .Field("toroughTime", &MiniParticalDamageShowInstance::toroughTime)
      .Field("speed", &MiniParticalDamageShowInstance::speed);
}

void MiniParticalDamageShowInstance::OnEnable() {
  // Set anew at each enabling, so a reused object waits out the whole delay again.
  targetTime_ = engine::Time::now() + toroughTime;
  listener_ = ps->onParticlesMoved.Add(this, [this](std::span<engine::Particle> particles) { Pull(particles); });
}

void MiniParticalDamageShowInstance::OnDisable() {
  // The particle system may be gone before this object, and then there is nothing to unsubscribe
  // from.
  if (ps) ps->onParticlesMoved.Remove(listener_);
}

void MiniParticalDamageShowInstance::Pull(std::span<engine::Particle> particles) const {
  const auto& player = PlayerPosition::instance();
  if (engine::Time::now() < targetTime_ || !player) return;
  // The space of the particles as it is now: a pooled system, or one that follows an entity, has moved since it was
  // made.
  const glm::mat4 worldToParticles = glm::inverse(ps->particlesToWorld());
  const UpdateParticlesJob job{
      .m_DeltaTime = engine::Time::delta(),
      .m_troughTime = toroughTime,
      .targetPosition = engine::TransformPoint(worldToParticles, player->transform().position()),
      .m_speed = speed};
  job.Execute(particles);
}

}  // namespace Kestrova
