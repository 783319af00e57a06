/*
 * Turns content objects into lists of components, one list per entity, with placeholder handles
 * between them. Bake first lays out all the trees, so that a path can lead to an object written
 * later, and then reads components, authoring records and switched-off toggles in separate passes
 * over objects_. The position of an object in objects_, its list in entities_ and its placeholder
 * index are the same number. While a component or record is read, current_ is the object from
 * which ResolveEntity follows paths.
 */
#include "engine/ecs/EntityReader.h"

#include <algorithm>
#include <list>
#include <set>

#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/EntityTemplate.h"
#include "engine/ecs/Transforms.h"
#include "engine/scene/ObjectPath.h"

namespace engine::ecs {
namespace {

/// The assets that baked handles point to. Any entity may copy such a handle, so they stay as long as the world does.
struct HandleTargets {
  std::set<std::shared_ptr<Asset>> assets;
};

// The value passed in is the default, and comes back unchanged when the key is absent.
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

/// An object as content wrote it. The roots hang below one that has neither a node nor an entity.
class EntityReader::Source {
 public:
  Source() = default;
  Source(const Node& node, Entity entity, const Source& parent) : node_(&node), entity_(entity), parent_(&parent) {}

  const Node& node() const { return *node_; }
  Entity entity() const { return entity_; }
  const Source* parent() const { return parent_; }
  // Must not be called on the top source, which has no parent to ask.
  bool isRoot() const { return !parent_->entity_; }
  const Source& root() const { return isRoot() ? *this : parent_->root(); }
  const std::list<Source>& children() const { return children_; }
  std::string_view name() const {
    const Node* name = node_ ? node_->Find("name") : nullptr;
    return name ? name->text() : std::string_view();
  }

  Source& AddChild(const Node& node, Entity entity) { return children_.emplace_back(node, entity, *this); }

 private:
  const Node* node_ = nullptr;
  Entity entity_;
  const Source* parent_ = nullptr;
  // A list, because parent_, objects_ and current_ point at its elements, which must not move as
  // siblings are added.
  std::list<Source> children_;
};

BakedEntities EntityReader::Bake(std::span<const Node> roots) {
  EntityReader reader;
  Source top;
  for (const Node& root : roots) reader.AddTree(root, top);
  for (const Source* object : reader.objects_) reader.ReadComponents(*object, Pass::Components);
  // Authoring records come second, so the components written out on every object are already there
  // when the first record bakes.
  for (const Source* object : reader.objects_) reader.ReadComponents(*object, Pass::Authoring);
  for (const Source* object : reader.objects_) reader.ReadSwitchedOff(*object);
  // The reader and its pins end with this call, so shared ownership passes to the global set,
  // where an asset pinned twice is held once.
  Global<HandleTargets>().assets.insert(reader.pins()->begin(), reader.pins()->end());
  return std::move(reader.entities_);
}

Entity EntityReader::ResolveEntity(const Node& path) {
  const Source* found = FollowObjectPath(current_, path.text());
  if (!found || !found->entity()) throw ContentError(path, "there is no entity at \"{}\"", path.text());
  hasResolvedEntity_ = true;
  return found->entity();
}

Baker EntityReader::BakerOf(const Source& object) { return {entities_, object.entity()}; }

void EntityReader::AddTree(const Node& node, Source& parent) {
  // The index is taken before the list grows: the third object gets index 2, and its components go
  // to entities_[2].
  Source& object = parent.AddChild(node, {static_cast<int>(entities_.size()), Entity::kPlaceholderGeneration});
  objects_.push_back(&object);
  entities_.emplace_back();

  const Baker baker = BakerOf(object);
  // Objects are added parent first, so the root's group begins with the root itself and goes on
  // depth first.
  BakerOf(object.root()).Add<LinkedEntity>().push_back({object.entity()});
  if (!object.isRoot()) {
    baker.Add(Parent{parent.entity()});
    BakerOf(parent).Add<Child>().push_back({object.entity()});
    // Being disabled passes down one level at a time. The parent's own state is settled before its
    // children are added, so a whole subtree inherits it.
    if (BakerOf(parent).Find<Disabled>()) baker.Add<Disabled>();
  }
  if (!ReadKey(node, "active", true, *this)) baker.Add<Disabled>();
  // Has to precede the children, whose LocalToWorld is multiplied onto the one this adds.
  ReadTransform(object);
  for (const Node& child : ItemsAt(node, "children")) AddTree(child, object);
}

void EntityReader::ReadTransform(const Source& object) {
  const glm::vec3 position = ReadKey(object.node(), "position", glm::vec3(), *this);
  const glm::quat rotation = ReadKey(object.node(), "rotation", glm::quat(), *this);
  const glm::vec3 scale = ReadKey(object.node(), "scale", glm::vec3(1), *this);
  const bool isUniform = scale == glm::vec3(scale.x);

  const Baker baker = BakerOf(object);
  // LocalTransform has room for a single scale factor. A scale of (2, 2, 2) is stored there as 2,
  // whereas (1, 2, 1) leaves 1 there and goes into a PostTransformMatrix.
  baker.Add(LocalTransform{position, rotation, isUniform ? scale.x : 1});
  if (!isUniform) baker.Add(PostTransformMatrix{ComposeMatrix({}, {}, scale)});
  const LocalToWorld parent = object.isRoot() ? LocalToWorld() : *BakerOf(*object.parent()).Find<LocalToWorld>();
  baker.Add(LocalToWorld{parent.value * ComposeMatrix(position, rotation, scale)});
}

void EntityReader::ReadComponents(const Source& object, Pass pass) {
  current_ = &object;
  Baker baker = BakerOf(object);
  for (const Node& node : object.node().entries()) {
    if (std::ranges::count(EntityTemplate::kObjectKeys, node.key)) continue;
    // Whatever follows a '#' only tells keys apart, so Name#2 is looked up as Name. Without a '#',
    // find gives npos and the whole key is used.
    const auto& entry = EntryNamed(std::string_view(node.key).substr(0, node.key.find('#')), node);
    // An entry with a component type belongs to the first pass and one without to the second, so
    // each key is baked once.
    if (pass != (entry.type ? Pass::Components : Pass::Authoring)) continue;
    hasResolvedEntity_ = false;
    try {
      entry.bake(node, *this, baker);
    } catch (const ContentError&) {
      // Already says where in the content it arose, so it must not be wrapped again below.
      throw;
    } catch (const Error& error) {
      throw ContentError(node, "{}", error.what());
    }
    // Without visitEntities, creation could not find the placeholder in this component to replace
    // it, and the handle would never lead to an entity.
    if (hasResolvedEntity_ && entry.type && !entry.type->visitEntities) {
      throw ContentError(node, "{} names an entity, but its type lists no kEntityFields", node.key);
    }
  }
}

void EntityReader::ReadSwitchedOff(const Source& object) {
  for (const Node& name : ItemsAt(object.node(), "switchedOff")) {
    const ComponentType* type = EntryNamed(name.text(), name).type;
    if (!type || !type->kind.Has(kToggle)) throw ContentError(name, "{} is not a toggle", name.text());
    BakerOf(object).FindOrAdd(*type).isOn = false;
  }
}

}  // namespace engine::ecs
