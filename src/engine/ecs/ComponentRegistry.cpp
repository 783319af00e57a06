/*
 * Reads entity paths and template names from content, and keeps the table in which content's
 * component names are looked up. Entries are keyed by type name, and the stable hash is computed
 * from that same name.
 */
#include "engine/ecs/ComponentRegistry.h"

#include "engine/core/NameId.h"
#include "engine/ecs/EntityReader.h"
#include "engine/ecs/EntityTemplate.h"

namespace engine {

void Codec<ecs::Entity>::Read(const Node& node, ecs::Entity& value, Reader& reader) {
  // A path has meaning only to a reader that knows the entities around it, so any other reader is
  // refused, even for a null node.
  auto* entities = dynamic_cast<ecs::EntityReader*>(&reader);
  if (!entities) throw ContentError(node, "an entity can be named only within an entity scene or template");
  value = node.isNull() ? ecs::Entity() : entities->ResolveEntity(node);
}

void Codec<ecs::TemplateRef>::Read(const Node& node, ecs::TemplateRef& value, Reader& reader) {
  value = ecs::TemplateRef(ReadAs<AssetName<ecs::EntityTemplate>>(node, reader).value);
}

}  // namespace engine

namespace engine::ecs {

const ComponentRegistry::Entry* ComponentRegistry::Find(std::string_view name) const {
  const auto entry = entries_.find(name);
  return entry != entries_.end() ? &entry->second : nullptr;
}

std::uint64_t ComponentRegistry::StableHash(std::string_view name) { return NameId(name).hash(); }

const ComponentType* ComponentRegistry::FindType(std::uint64_t stableHash) const {
  // Hashes each name in turn until one fits. An authoring record's entry has no type, so its hash
  // gives null too.
  for (const auto& [name, entry] : entries_) {
    if (StableHash(name) == stableHash) return entry.type;
  }
  return nullptr;
}

void ComponentRegistry::ExpectNoFields(const Node& node) {
  if (node.isText() || !node.children().empty())
    throw ContentError(node, "{} has nothing for content to set", node.key);
}

void ComponentRegistry::Add(const std::type_info& type, Entry entry) {
  const std::string& name = TypeInfo::Of(type).name;
  // Adding a type again changes nothing, as emplace keeps the first entry. The bake function is
  // made for each type, so a different one reveals another type under the same name.
  const auto [existing, isNew] = entries_.emplace(name, entry);
  if (!isNew && existing->second.bake != entry.bake) throw Error("two components are named {}", name);
}

}  // namespace engine::ecs
