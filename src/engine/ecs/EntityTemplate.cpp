/*
 * Keeps baked entities as assets and makes real ones from them in a world. Both asset types bake
 * through EntityReader when read, a template from one root and a scene from its list of children.
 * CreateAll then makes the entities and has Fill replace each placeholder before the components go
 * in.
 */
#include "engine/ecs/EntityTemplate.h"

#include <algorithm>

#include "engine/core/Type.h"
#include "engine/ecs/EntityReader.h"
#include "engine/ecs/World.h"

namespace engine::ecs {
namespace {

// The components are a copy, since resolving writes into them and the baked ones must keep their
// placeholders for the next creation. The values point into that copy.
void Fill(World& world, Entity entity, std::vector<ComponentBox> components, std::span<const Entity> created) {
  const auto resolve = [created](Entity& field) {
    if (field.isPlaceholder()) field = created[field.index];
  };
  std::vector<ComponentValue> values;
  for (const ComponentBox& box : components) {
    const auto [type, value] = values.emplace_back(box.value());
    if (type->visitEntities) type->visitEntities(value, resolve);
  }
  world.AddFrom(entity, values);
  for (const ComponentBox& box : components) world.Switch(entity, *box.value().type, box.isOn);
}

template <class... Tags>
std::vector<Entity> CreateAll(const BakedEntities& baked, World& world, Tags... tags) {
  std::vector<Entity> created(baked.size());
  // All entities exist before any is filled, because a component of the first may name the last.
  for (Entity& entity : created) entity = world.Create(tags...);
  for (std::size_t i = 0; i < baked.size(); ++i) Fill(world, created[i], baked[i], created);
  return created;
}

}  // namespace

void EntityTemplate::Describe(Type<EntityTemplate>& type) { type.ReadWith(&EntityTemplate::Read); }

void EntityTemplate::Read(const Node& node, Reader&) { entities_ = EntityReader::Bake({&node, 1}); }

// The root was baked first, so it is at the front. The tag keeps the group out of queries that do
// not name IsTemplate.
Entity EntityTemplate::CreateRoot(World& world) const { return CreateAll(entities_, world, IsTemplate{}).front(); }

const ComponentBox* EntityTemplate::FindInRoot(const ComponentType& type) const {
  if (entities_.empty()) return nullptr;
  const auto found =
      std::ranges::find(entities_.front(), &type, [](const ComponentBox& box) { return box.value().type; });
  return found == entities_.front().end() ? nullptr : &*found;
}

void EntityScene::Describe(Type<EntityScene>& type) { type.ReadWith(&EntityScene::Read); }

void EntityScene::Read(const Node& node, Reader&) {
  for (const Node& entry : node.entries()) {
    if (entry.key != "children") throw ContentError(entry, "an entity scene has only children");
    entities_ = EntityReader::Bake(entry.items());
  }
}

std::vector<Entity> EntityScene::Create(World& world) const { return CreateAll(entities_, world); }

}  // namespace engine::ecs
