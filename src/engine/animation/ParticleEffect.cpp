/*
 * Loads an effect's settings, draws newborn particles from them, and works out a particle's size
 * and colour at its age. Spawn fixes the random values once, and SizeOf and ColorOf later scale
 * them by factors interpolated between stops, so nothing is drawn again during a particle's life.
 * Check runs after loading and establishes the limits that this interpolation and the emission
 * loop of ParticleSystem depend on.
 */
#include "engine/animation/ParticleEffect.h"

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {
namespace {

/// The value at a particle's age, of stops spread evenly over its life.
template <class T, class Blend>
T OverLife(const std::vector<T>& stops, const Particle& particle, Blend blend) {
  // With three stops, a quarter of the life gives 0.25 * 2 = 0.5, halfway between the first stop
  // and the second.
  const float position = Clamp01(particle.age / particle.lifetime) * (stops.size() - 1);
  const auto index = static_cast<std::size_t>(position);
  // At the end of life index is already the last stop, so the next one is held to it instead of
  // being read past the end.
  return blend(stops[index], stops[std::min(index + 1, stops.size() - 1)], position - index);
}

}  // namespace

template <>
struct Codec<ParticleEffect::Range> {
  static void Read(const Node& node, ParticleEffect::Range& range, Reader& reader) {
    const auto ends = ReadAs<glm::vec2>(node, reader);
    range = {ends.x, ends.y};
  }
};

void ParticleEffect::Describe(Type<ParticleEffect>& type) {
  type.Field("delay", &ParticleEffect::delay)
      .Field("duration", &ParticleEffect::duration)
      .Field("loop", &ParticleEffect::loop)
      .Field("burst", &ParticleEffect::burst)
      .Field("perSecond", &ParticleEffect::perSecond)
      .Field("perMeter", &ParticleEffect::perMeter)
      .Field("maxParticles", &ParticleEffect::maxParticles)
      .Field("shape", &ParticleEffect::shape)
      .Field("radius", &ParticleEffect::radius)
      .Field("spread", &ParticleEffect::spread)
      .Field("box", &ParticleEffect::box)
      .Field("lifetime", &ParticleEffect::lifetime)
      .Field("speed", &ParticleEffect::speed)
      .Field("size", &ParticleEffect::size)
      .Field("angle", &ParticleEffect::angle)
      .Field("spin", &ParticleEffect::spin)
      .Field("tints", &ParticleEffect::tints)
      .Field("sizes", &ParticleEffect::sizes)
      .Field("colors", &ParticleEffect::colors)
      .Field("gravity", &ParticleEffect::gravity)
      .Field("drag", &ParticleEffect::drag)
      .Field("inWorld", &ParticleEffect::inWorld)
      .Field("material", &ParticleEffect::material)
      .Field("sprite", &ParticleEffect::sprite)
      .Field("mesh", &ParticleEffect::mesh)
      .Field("facing", &ParticleEffect::facing)
      .Field("stretch", &ParticleEffect::stretch)
      .AfterLoad(&ParticleEffect::Check);
}

void ParticleEffect::Check() const {
  constexpr int kMostParticles = 10'000;
  // A looping system subtracts the duration until its round time fits, which would not end with a
  // duration of 0.
  if (duration < 0.01f) throw Error("duration must be at least 0.01");
  if (maxParticles < 1 || maxParticles > kMostParticles) throw Error("maxParticles must be 1 to {}", kMostParticles);
  if (burst < 0 || perSecond < 0 || perMeter < 0) throw Error("burst and rates cannot be negative");
  // OverLife uses size() - 1 as its last index, which would wrap around for an empty list.
  if (sizes.empty() || colors.empty()) throw Error("sizes and colors need at least one entry");
}

Particle ParticleEffect::Spawn(Random& random) const {
  // Braced initialisers run in the order written, so reordering them changes which draw each value
  // gets.
  Particle particle{.lifetime = lifetime.Draw(random),
                    .size = size.Draw(random),
                    .angle = angle.Draw(random),
                    .spin = spin.Draw(random),
                    .axis = random.NextDirection(),
                    .tint = tints.empty() ? kWhite : tints[random.NextInt(tints.size())]};

  const glm::vec2 inDisc = random.NextPointInDisc();
  const glm::vec3 onGround(inDisc.x, 0, inDisc.y);
  switch (shape) {
    case Shape::Sphere:
      particle.velocity = random.NextDirection();
      // Volume grows with the cube of the radius, so the cube root fills the sphere evenly: a draw
      // of 0.125 lands at half the radius.
      particle.position = particle.velocity * radius * std::cbrt(random.NextFloat());
      break;
    case Shape::Cone:
      particle.velocity = DirectionInCone(random);
      particle.position = onGround * radius;
      break;
    case Shape::Ring:
      // Normalising moves the point out to the circle itself, and a point at the very centre goes
      // forward instead.
      particle.velocity = NormalizeSafe(onGround, kForward);
      particle.position = particle.velocity * radius;
      break;
    case Shape::Box:
      particle.velocity = DirectionInCone(random);
      particle.position = random.NextPoint(box * -0.5f, box * 0.5f);
      break;
  }
  // Speed comes last, because the cases above use velocity as a direction of length 1 to place the
  // particle.
  particle.velocity *= speed.Draw(random);
  return particle;
}

glm::vec3 ParticleEffect::DirectionInCone(Random& random) const {
  // Even heights cover a cap of the sphere evenly. A spread of 20 degrees draws them from about
  // 0.94 to 1.
  const float height = random.NextFloat(std::cos(glm::radians(spread)), 1);
  // The sideways length completes a unit vector: at height 0.94 it is about 0.34.
  const glm::vec2 side = NormalizeSafe(random.NextPointInDisc()) * std::sqrt(1 - height * height);
  return {side.x, height, side.y};
}

float ParticleEffect::SizeOf(const Particle& particle) const {
  return particle.size * OverLife(sizes, particle, [](float a, float b, float t) { return glm::mix(a, b, t); });
}

Color ParticleEffect::ColorOf(const Particle& particle) const {
  return particle.tint * OverLife(colors, particle, Mix);
}

}  // namespace engine
