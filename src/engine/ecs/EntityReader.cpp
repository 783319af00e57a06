#include "engine/ecs/EntityReader.h"

#include <algorithm>
#include <set>

#include "engine/core/Text.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Transforms.h"

namespace engine::ecs {
namespace {

constexpr std::string_view kObjectKeys[] = {"type",  "name",   "position", "rotation",
                                            "scale", "active", "children", "switchedOff"};

/// The assets that baked handles point to. Any entity may copy such a handle, so they stay as long as the world does.
struct HandleTargets {
  std::set<std::shared_ptr<Asset>> assets;
};

Entity PlaceholderOf(int object) { return {object, Entity::kPlaceholderGeneration}; }

template <class T>
T ReadKey(const Node& object, std::string_view key, T value, Reader& reader) {
  if (const Node* entry = object.Find(key)) ReadValue(*entry, value, reader);
  return value;
}

std::span<const Node> ItemsAt(const Node& object, std::string_view key) {
  const Node* list = object.Find(key);
  return list ? list->items() : std::span<const Node>();
}

const ComponentRegistry::Entry& EntryNamed(std::string_view name, const Node& at) {
  if (const auto* entry = Get<ComponentRegistry>().Find(name)) return *entry;
  throw ContentError(at, "there is no component or authoring record named {}", name);
}

}  // namespace

BakedEntities EntityReader::Bake(std::span<const Node> roots) {
  EntityReader reader;
  for (const Node& root : roots) reader.AddTree(root, kTop, static_cast<int>(reader.objects_.size()));
  const int count = static_cast<int>(reader.objects_.size());
  for (int object = 0; object < count; ++object) reader.ReadComponents(object, Pass::Components);
  for (int object = 0; object < count; ++object) reader.ReadComponents(object, Pass::Authoring);
  for (int object = 0; object < count; ++object) reader.ReadSwitchedOff(object);
  Global<HandleTargets>().assets.insert(reader.pins()->begin(), reader.pins()->end());
  return std::move(reader.entities_);
}

Entity EntityReader::ResolveEntity(const Node& path) {
  hasResolvedEntity_ = true;
  for (int from = current_;; from = objects_[from].parent) {
    if (const auto found = Follow(from, path.text()); found && *found != kTop) return PlaceholderOf(*found);
    if (from == kTop) throw ContentError(path, "there is no entity at \"{}\"", path.text());
  }
}

Baker EntityReader::BakerOf(int object) { return {entities_, PlaceholderOf(object)}; }

void EntityReader::AddTree(const Node& node, int parent, int root) {
  const int object = static_cast<int>(objects_.size());
  objects_.push_back({&node, parent});
  entities_.emplace_back();

  const Baker baker = BakerOf(object);
  BakerOf(root).Add<LinkedEntity>().push_back({baker.entity()});
  if (parent != kTop) {
    baker.Add(Parent{PlaceholderOf(parent)});
    BakerOf(parent).Add<Child>().push_back({baker.entity()});
  }
  const bool isParentDisabled = parent != kTop && BakerOf(parent).Find<Disabled>();
  if (!ReadKey(node, "active", true, *this) || isParentDisabled) baker.Add<Disabled>();
  ReadTransform(object);
  for (const Node& child : ItemsAt(node, "children")) AddTree(child, object, root);
}

void EntityReader::ReadTransform(int object) {
  const auto [node, parent] = objects_[object];
  const glm::vec3 position = ReadKey(*node, "position", glm::vec3(), *this);
  const glm::quat rotation = ReadKey(*node, "rotation", glm::quat(), *this);
  const glm::vec3 scale = ReadKey(*node, "scale", glm::vec3(1), *this);
  const bool isUniform = scale == glm::vec3(scale.x);

  const Baker baker = BakerOf(object);
  baker.Add(LocalTransform{position, rotation, isUniform ? scale.x : 1});
  if (!isUniform) baker.Add(PostTransformMatrix{ComposeMatrix({}, {}, scale)});
  const glm::mat4 parentToWorld = parent == kTop ? glm::mat4(1) : BakerOf(parent).Find<LocalToWorld>()->value;
  baker.Add(LocalToWorld{parentToWorld * ComposeMatrix(position, rotation, scale)});
}

void EntityReader::ReadComponents(int object, Pass pass) {
  current_ = object;
  Baker baker = BakerOf(object);
  for (const Node& node : objects_[object].node->entries()) {
    if (std::ranges::find(kObjectKeys, node.key) != std::end(kObjectKeys)) continue;
    const auto& entry = EntryNamed(std::string_view(node.key).substr(0, node.key.find('#')), node);
    if (pass != (entry.type ? Pass::Components : Pass::Authoring)) continue;
    hasResolvedEntity_ = false;
    try {
      entry.bake(node, *this, baker);
    } catch (const ContentError&) {
      throw;
    } catch (const Error& error) {
      throw ContentError(node, "{}", error.what());
    }
    if (hasResolvedEntity_ && entry.type && !entry.type->visitEntities) {
      throw ContentError(node, "{} names an entity, but its type lists no kEntityFields", node.key);
    }
  }
}

void EntityReader::ReadSwitchedOff(int object) {
  for (const Node& name : ItemsAt(*objects_[object].node, "switchedOff")) {
    const ComponentType* type = EntryNamed(name.text(), name).type;
    if (!type || !type->kind.Has(kToggle)) throw ContentError(name, "{} is not a toggle", name.text());
    BakerOf(object).FindOrAdd(*type).isOn = false;
  }
}

std::optional<int> EntityReader::Follow(int from, std::string_view path) const {
  std::optional<int> object = from;
  for (const auto& name : Split(path, '/')) {
    if (object) object = Step(*object, name);
  }
  return object;
}

std::optional<int> EntityReader::Step(int from, std::string_view name) const {
  if (name == "this") return from;
  if (name == "parent") return from == kTop ? std::nullopt : std::optional(objects_[from].parent);
  for (int object = 0; object < std::ssize(objects_); ++object) {
    const Node* objectName = objects_[object].node->Find("name");
    if (objects_[object].parent == from && objectName && objectName->text() == name) return object;
  }
  return std::nullopt;
}

}  // namespace engine::ecs
