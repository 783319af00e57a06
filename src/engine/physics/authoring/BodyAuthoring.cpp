/*
 * Turns an authored body into the components that the simulation works on. Every kind gets a
 * collider; a static body ends there, while the others get a velocity and, if wanted,
 * interpolation, then what their own kind needs.
 */
#include "engine/physics/authoring/BodyAuthoring.h"

#include "engine/core/Type.h"
#include "engine/physics/character/CharacterBody.h"
#include "engine/physics/dynamics/Interpolation.h"

namespace engine::physics {
namespace {

void BakeCharacter(ecs::Baker& baker) {
  baker.Add<CharacterBody>();
  baker.Add<CharacterProperties>();
  baker.Add<CharacterHit>();
  baker.Add<StatefulHit>();
  baker.Add<DeferredImpulse>();
}

}  // namespace

void BodyAuthoring::Describe(Type<BodyAuthoring>& type) {
  type.Base<ShapeAuthoring>()
      .Field("kind", &BodyAuthoring::kind)
      .Field("parts", &BodyAuthoring::parts)
      .Field("tags", &BodyAuthoring::tags)
      .Field("velocity", &BodyAuthoring::velocity)
      .Field("interpolate", &BodyAuthoring::interpolate)
      .Field("mass", &BodyAuthoring::mass)
      .Field("lockRotation", &BodyAuthoring::lockRotation)
      .Field("gravityFactor", &BodyAuthoring::gravityFactor)
      .Field("damping", &BodyAuthoring::damping);
}

void BodyAuthoring::Bake(ecs::Baker& baker) const {
  const Collider collider = MakeCollider(baker);
  baker.Add(collider);
  if (kind == BodyKind::Static) return;

  baker.Add(velocity);
  // Interpolation starts from the body's own pose.
  if (interpolate) baker.Add(Interpolation::At(baker.Add<ecs::LocalTransform>().pose()));
  if (kind == BodyKind::Character) BakeCharacter(baker);
  if (kind == BodyKind::Dynamic) BakeDynamic(baker, collider);
}

Collider BodyAuthoring::MakeCollider(const ecs::Baker& baker) const {
  // A body scales only uniformly, so any other scale goes into the shapes.
  const auto* post = baker.Find<ecs::PostTransformMatrix>();
  // A matrix that scales by 2, 1 and 3 turns the vector of ones into (2, 1, 3).
  const glm::vec3 scale = post ? TransformVector(post->value, glm::vec3(1)) : glm::vec3(1);

  std::vector<Leaf> leaves;
  // The body's own shape comes first and may add nothing, so a body can consist of parts alone.
  AddLeaves(leaves, *this, scale);
  for (const ShapeAuthoring& part : parts) part.AddLeaves(leaves, *this, scale);
  if (leaves.empty()) throw Error("a body needs a sphere, a capsule, a box, a mesh or parts");
  Collider collider(std::move(leaves));
  collider.tags = tags;
  return collider;
}

void BodyAuthoring::BakeDynamic(ecs::Baker& baker, const Collider& collider) const {
  if (!IsSet(mass)) throw Error("a dynamic body needs a positive mass");
  const float scale = baker.Add<ecs::LocalTransform>().scale;
  // The collider holds only the scale of the post-transform matrix, so the uniform scale is
  // applied here: bounds from -1 to 1 at scale 2 spread the mass from -2 to 2.
  Mass spread = Mass::Filling({collider.bounds().min * scale, collider.bounds().max * scale}, mass);
  // With zero inverse inertia no torque can change the body's spin.
  if (lockRotation) spread.inverseInertia = {};
  baker.Add(spread);
  baker.Add(GravityFactor{gravityFactor});
  baker.Add(damping);
}

}  // namespace engine::physics
