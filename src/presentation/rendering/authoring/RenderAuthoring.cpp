/*
 * Bakes a mesh, its material and its place in the drawing order into an entity's components, along
 * with bounds and, if asked for, a component that the shader reads. InstanceAnimationAuthoring
 * goes through the same Bake for its drawn entity.
 */
#include "presentation/rendering/authoring/RenderAuthoring.h"

#include "engine/ecs/ComponentRegistry.h"
#include "presentation/rendering/components/RenderBounds.h"
#include "presentation/rendering/components/RenderConstantBuffer.h"
#include "presentation/rendering/components/RenderSharedData.h"

namespace Nerq {

std::shared_ptr<const engine::Material> StandardMaterial(std::string_view name) {
  const auto material = engine::Get<engine::AssetLibrary>().Load<engine::Material>(name);
  // Throws instead of returning null, so Bake can use the result unchecked.
  if (!material) throw engine::Error("there is no material named {}", name);
  return material;
}

void RenderAuthoring::Constants::Describe(engine::Type<Constants>& type) {
  type.Required("bufferName", &Constants::bufferName).Required("component", &Constants::component);
}

void RenderAuthoring::Describe(engine::Type<RenderAuthoring>& type) {
  type.Required("mesh", &RenderAuthoring::mesh)
      .Field("material", &RenderAuthoring::material)
      .Field("order", &RenderAuthoring::order)
      .Field("constants", &RenderAuthoring::constants)
      .Shorthand("mesh");
}

void RenderAuthoring::Bake(ecs::Baker& baker) const {
  if (!mesh) throw engine::Error("there is no mesh to draw");
  // RenderSharedData shows that a mesh was baked here before, be it by this type or through an
  // animated mesh.
  if (baker.Find<RenderSharedData>()) throw engine::Error("an entity draws one mesh; give the other to a child");
  const auto used = material ? material : StandardMaterial("materials/lit");
  baker.Add(RenderSharedData{.mesh = mesh, .material = used, .shader = used->shader()});
  baker.Add(RenderQueue::Of(used->queue(), order));
  baker.Add(RenderBounds{mesh->bounds()});
  // With these from the start, a spawned entity need not move to another chunk.
  baker.Add<RenderBoundsWorld>();
  baker.Add<RenderBoundsWorldChunk>();
  if (!constants) return;

  const std::uint64_t hash = ecs::ComponentRegistry::StableHash(constants->component);
  const ecs::ComponentType* component = engine::Get<ecs::ComponentRegistry>().FindType(hash);
  // Catches both a name that is not registered and a component whose contents do not fit a
  // constant buffer.
  if (!component || !RenderConstantBuffer::CanHold(*component)) {
    throw engine::Error("{} is no component that a shader can read", constants->component);
  }
  // A component that the entity already has is kept; otherwise one is added, so the shader has
  // something to read.
  baker.FindOrAdd(*component);
  baker.Add(RenderConstantType{constants->bufferName, hash});
}

}  // namespace Nerq
