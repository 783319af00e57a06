/*
 * Emits, moves and draws the particles of one effect. While enabled, the system is on the Playback
 * list, whose Advance moves the living particles, emits new ones, and then tells listeners and
 * triggers. Play resets the round clock that Emit and AdvanceRounds share, and emission stops at
 * the end of an unlooped effect or on Stop. Particles live in the system's space or the world's,
 * and particlesToWorld bridges the two for triggers, bounds and drawing.
 */
#include "engine/animation/ParticleSystem.h"

#include "engine/core/Type.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

/// Apart from the game's generator, so that adding an effect changes no outcome.
struct ParticleRandom {
  Random random = Random::FromIndex(0);
};

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
  type.Base<Renderer>()
      .Required("effect", &ParticleSystem::effect)
      .Field("clock", &ParticleSystem::clock)
      .Field("playOnEnable", &ParticleSystem::playOnEnable)
      .Field("tint", &ParticleSystem::tint)
      .Field("triggers", &ParticleSystem::triggers)
      .Field("onFinished", &ParticleSystem::onFinished)
      .Shorthand("effect")
      .Method("Play", &ParticleSystem::Play)
      .Method("Stop", &ParticleSystem::Stop);
}

void ParticleSystem::Play() {
  if (!effect) return;
  if (!material) material = effect->material;
  if (effect->sprite) values.Set(kTextureId, effect->sprite->texture);
  // The delay is counted as negative round time, so the first round opens when the clock passes 0.
  roundTime_ = -effect->delay;
  owed_ = 0;
  lastPosition_.reset();
  isEmitting_ = true;
  isFinished_ = false;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  Get<Playback>().Add(this);
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Get<Playback>().Remove(this);
  particles_.clear();
  // Set without invoking onFinished, since being disabled is not the same as running out.
  isFinished_ = true;
}

void ParticleSystem::Advance() {
  if (isFinished_) return;
  const float delta = Playback::Delta(clock);
  // The living move before newborns are added, so a newborn is first shown at its birthplace with
  // age 0.
  Move(delta);
  if (isEmitting_) Emit(delta);
  onParticlesMoved.Invoke(particles_);
  ReportTriggers();

  // The flags are read again because a listener above may have disabled the system or started it
  // over.
  if (isFinished_ || isEmitting_ || !particles_.empty()) return;
  isFinished_ = true;
  onFinished.Invoke();
}

void ParticleSystem::Move(float delta) {
  // The conjugate undoes the system's rotation, so gravity still pulls down in the world when
  // particles live in a turned space.
  const glm::vec3 down = effect->inWorld ? -kUp : glm::conjugate(transform().rotation()) * -kUp;
  // An exponential makes drag independent of the frame rate: two steps of 0.1 seconds keep as much
  // speed as one of 0.2.
  const float kept = std::exp(-effect->drag * delta);
  for (Particle& particle : particles_) {
    particle.velocity = particle.velocity * kept + down * (effect->gravity * delta);
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
    particle.age += delta;
  }
  // Written as a negation so that an age or lifetime that is not a number also ends the particle.
  std::erase_if(particles_, [](const Particle& particle) { return !(particle.age < particle.lifetime); });
}

void ParticleSystem::Emit(float delta) {
  const glm::mat4 toWorld = transform().localToWorld();
  const glm::vec3 position = toWorld[3];
  const glm::vec3 travelled = position - std::exchange(lastPosition_, position).value_or(position);
  const float end = effect->loop ? kInfinity : effect->duration;
  // The part of this frame that lies within the emission: with a duration of 1, a step from 0.9 to
  // 1.1 counts 0.1 seconds. It must be taken before AdvanceRounds moves the clock.
  const float emitting = Clamp(roundTime_ + delta, 0, end) - Clamp(roundTime_, 0, end);
  const int bursts = AdvanceRounds(delta);
  // lastPosition_ is already up to date here, so the way travelled in this frame of the delay is
  // not charged to perMeter later.
  if (roundTime_ < 0) return;

  const float gained = effect->perSecond * emitting + effect->perMeter * glm::length(travelled);
  owed_ += gained;
  const float due = std::floor(owed_);
  // With 0.4 owed and 2.5 gained, 2 are due and 0.9 stays owed. In world space these two are then
  // born 0.36 and 0.76 of the frame's way back.
  owed_ -= due;

  const int room = effect->maxParticles - std::ssize(particles_);
  // The rates' particles take the room first and the burst gets the rest. What does not fit is
  // dropped, not owed.
  const int count = Clamp(TruncateToInt(due + float(bursts) * effect->burst), 0, room);
  for (int i = 0; i < count; ++i) {
    Particle& particle = particles_.emplace_back(effect->Spawn(Global<ParticleRandom>().random));
    if (!effect->inWorld) continue;
    // Each is born where it fell due along the frame's way, so that a trail is even.
    particle.position =
        TransformPoint(toWorld, particle.position) - travelled * (i < due ? (owed_ + i) / gained : 0.0f);
    particle.velocity = TransformVector(toWorld, particle.velocity);
    // World particles are drawn with an identity matrix, so the system's scale, taken from its x
    // axis, has to go into their size here.
    particle.size *= glm::length(toWorld[0]);
  }
}

int ParticleSystem::AdvanceRounds(float delta) {
  // The strict test after the step means that a frame of no time opens no round, even at exactly
  // 0.
  int opened = roundTime_ <= 0 && roundTime_ + delta > 0;
  roundTime_ += delta;
  if (!effect->loop) isEmitting_ = roundTime_ < effect->duration;
  // A long frame can open several rounds: with a duration of 1, a step from 0.9 to 3.2 opens 3 and
  // leaves 0.2. What is left stays above 0, so the first line does not count that round again.
  for (; effect->loop && roundTime_ > effect->duration; ++opened) roundTime_ -= effect->duration;
  return opened;
}

void ParticleSystem::ReportTriggers() {
  if (triggers.empty()) return;
  const glm::mat4 toWorld = particlesToWorld();
  entered_.clear();
  for (Particle& particle : particles_) {
    const glm::vec3 position = TransformPoint(toWorld, particle.position);
    const bool isInside = std::ranges::any_of(triggers, [&](const Handle<SceneObject>& trigger) {
      return trigger && Bounds::Around({}, glm::vec3(0.5f)).Contains(trigger->transform().ToLocal(position));
    });
    // The exchange stores the new state either way, but only a step from outside all triggers to
    // inside one is reported. A particle born inside counts as entering.
    if (!std::exchange(particle.isInTrigger, isInside) && isInside) entered_.push_back(position);
  }
  if (!entered_.empty()) onTriggerEntered.Invoke(entered_);
}

glm::mat4 ParticleSystem::particlesToWorld() const {
  return effect->inWorld ? glm::mat4(1) : transform().localToWorld();
}

Bounds ParticleSystem::bounds() const {
  // With no particles the box shrinks to the system's own position.
  if (particles_.empty()) return Bounds::Around(transform().position(), {});
  Bounds box = Bounds::Empty();
  for (const Particle& particle : particles_) {
    box.Encapsulate(Bounds::Around(particle.position, glm::vec3(effect->SizeOf(particle))));
  }
  return box.Transformed(particlesToWorld());
}

void ParticleSystem::Draw(RenderContext& context, const Material& with) {
  if (particles_.empty() || !context.camera) return;
  const glm::quat camera = context.camera->transform().rotation();
  // Quads are built in the particles' space, so the camera's axes are brought into it first.
  const glm::quat turn = effect->inWorld ? camera : glm::conjugate(transform().rotation()) * camera;
  const View view = effect->facing == ParticleEffect::Facing::Up ? View{kRight, kForward, -kUp}
                                                                 : View{turn * kRight, turn * kUp, turn * kForward};
  Geometry& geometry = mesh_.Edit();
  geometry.Clear();
  for (const Particle& particle : particles_) {
    effect->mesh ? AddMesh(particle, geometry) : AddQuad(particle, view, geometry);
  }
  context.Draw({.mesh = mesh_, .material = with, .values = &values}, particlesToWorld());
}

void ParticleSystem::AddQuad(const Particle& particle, const View& view, Geometry& geometry) const {
  const float radians = glm::radians(particle.angle);
  glm::vec3 along = view.up * std::cos(radians) + view.right * std::sin(radians);
  glm::vec2 extents(effect->SizeOf(particle) / 2);
  if (effect->facing == ParticleEffect::Facing::Velocity) {
    const glm::vec3 flight = ProjectOnPlane(particle.velocity, view.forward);
    // A particle flying straight along the view has no direction on screen and keeps the one from
    // its angle.
    along = NormalizeSafe(flight, along);
    // Half the stretch goes to either end: 10 metres a second at 0.05 seconds adds 0.25 each way.
    extents.y += glm::length(flight) * effect->stretch / 2;
  }

  const glm::vec3 across = glm::cross(along, view.forward);
  const std::uint32_t color = (effect->ColorOf(particle) * tint).ToRgba8();
  const Rect picture = effect->sprite ? effect->sprite->uv : Rect{{0, 0}, {1, 1}};
  const auto corner = [&](float x, float y) {
    const glm::vec2 offset = (glm::vec2(x, y) * 2.0f - 1.0f) * extents;
    return Vertex{particle.position + across * offset.x + along * offset.y, color,
                  glm::vec4(picture.PointAt({x, y}), 0, 0), -view.forward};
  };
  geometry.AddQuad(corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0));
}

void ParticleSystem::AddMesh(const Particle& particle, Geometry& geometry) const {
  const Geometry& shape = effect->mesh->geometry();
  const glm::mat3 turn = glm::mat3_cast(glm::angleAxis(glm::radians(particle.angle), particle.axis));
  const float size = effect->SizeOf(particle);
  const glm::vec4 color = (effect->ColorOf(particle) * tint).ToVector();

  // Indices go in before the vertices, while the vertex count is still this copy's offset: after
  // 24 vertices, index 3 becomes 27.
  for (const std::uint32_t index : shape.indices) geometry.indices.push_back(geometry.vertices.size() + index);
  for (const Vertex& vertex : shape.vertices) {
    geometry.vertices.push_back({particle.position + turn * vertex.position * size,
                                 Color::FromVector(glm::unpackUnorm4x8(vertex.color) * color).ToRgba8(), vertex.uv,
                                 turn * vertex.normal});
  }
}

}  // namespace engine
