#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/animation/ParticleEffect.h"
#include "engine/animation/Playback.h"
#include "engine/core/Event.h"
#include "engine/render/Renderer.h"

namespace engine {

/// Plays an effect, from its start each time it is enabled, and draws all its particles in one call.
class ParticleSystem final : public Renderer, public IAnimated {
 public:
  static void Describe(Type<ParticleSystem>& type);

  /// Starts the effect over; particles that are alive live on.
  void Play();
  /// Ends the emission, and lets the particles live out their time.
  void Stop() { isEmitting_ = false; }
  std::span<const Particle> particles() const { return particles_; }
  /// From the space in which the particles live, their system's own or the world, to the world.
  glm::mat4 particlesToWorld() const;

  Bounds bounds() const override;
  void Draw(RenderContext& context, const Material& with) override;

  std::shared_ptr<ParticleEffect> effect;
  Clock clock = Clock::Scaled;
  bool playOnEnable = true;
  /// Multiplies the effect's colours.
  Color tint;
  /// Each is a cube of side 1 in its object's space.
  std::vector<Handle<SceneObject>> triggers;

  /// Every frame once the particles have moved, for those who want to move or age them further.
  Event<std::span<Particle>> onParticlesMoved;
  /// The world positions of the particles that entered a trigger in this frame, when any did.
  Event<std::span<const glm::vec3>> onTriggerEntered;
  /// The emission has ended and the last particle is gone.
  Event<> onFinished;

 private:
  /// The camera's axes in the particles' space.
  struct View {
    glm::vec3 right, up, forward;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Advance() override;

  void Move(float delta);
  void Emit(float delta);
  /// The number of rounds that open in this frame.
  int AdvanceRounds(float delta);
  void ReportTriggers();
  void AddQuad(const Particle& particle, const View& view, Geometry& geometry) const;
  void AddMesh(const Particle& particle, Geometry& geometry) const;

  std::vector<Particle> particles_;
  std::vector<glm::vec3> entered_;
  Mesh mesh_;
  /// Negative during the delay.
  float roundTime_ = 0;
  /// The fraction of a particle that the rates have left over.
  float owed_ = 0;
  /// Where it emitted last; none before its first frame, so that being put in place leaves no trail.
  std::optional<glm::vec3> lastPosition_;
  bool isEmitting_ = false;
  bool isFinished_ = true;
};

}  // namespace engine
