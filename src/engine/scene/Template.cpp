/*
 * Turns a decoded node map into a tree of scene objects, for templates and scenes alike. The
 * reader first builds the objects and creates their behaviours, queuing each behaviour with the
 * node that holds its fields. It then goes over the queue twice, once to read fields and once to
 * finish. Each load uses a fresh reader, so the queue and the current object belong to a single
 * tree. The queue holds bare pointers, so the node and the tree must outlive both passes.
 */
#include "engine/scene/Template.h"

#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/ObjectPath.h"

namespace engine {

/// Builds a tree of objects and their behaviours first, so that the fields read afterwards can refer to any of them.
class HierarchyReader final : public Reader {
 public:
  std::unique_ptr<SceneObject> Read(const Node& node, std::string_view assetName) {
    // Without a slash, rfind gives npos and adding 1 wraps to 0, so "props/lamp" gives "lamp" and
    // "lamp" stays whole.
    auto root = Build(node, assetName.substr(assetName.rfind('/') + 1), 0);
    for (const auto& [behaviour, fields] : pending_) {
      // FindLocal follows paths from this object, so it must be set before the fields are read.
      current_ = &behaviour->object();
      behaviour->type().ReadFields(*fields, dynamic_cast<void*>(behaviour), *this);
    }
    // A separate pass, so that every behaviour has its fields before the first one finishes.
    for (const auto& [behaviour, fields] : pending_) {
      behaviour->type().FinishReading(*fields, dynamic_cast<void*>(behaviour));
    }
    return root;
  }

 private:
  std::unique_ptr<SceneObject> Build(const Node& node, std::string_view defaultName, int parentLayer) {
    std::unique_ptr<SceneObject> object(new SceneObject(std::string(defaultName)));
    object->pins_ = pins();
    object->layer_ = parentLayer;
    for (const Node& entry : node.entries()) {
      if (entry.key != "children" && !ReadProperty(entry, *object)) AddBehaviour(entry, *object);
    }
    // Children wait until the loop is over, because they inherit the layer, and its key may come
    // anywhere in the map.
    if (const Node* children = node.Find("children")) {
      for (const Node& child : children->items()) object->Own(Build(child, "", object->layer_));
    }
    return object;
  }

  bool ReadProperty(const Node& entry, SceneObject& object) {
    if (entry.key == "name") {
      ReadValue(entry, object.name_, *this);
    } else if (entry.key == "active") {
      ReadValue(entry, object.activeSelf_, *this);
    } else if (entry.key == "keep") {
      ReadValue(entry, object.isKept_, *this);
    } else if (entry.key == "layer") {
      object.layer_ = static_cast<int>(detail::ReadInteger(entry, 0, 31));
    } else if (entry.key == "position") {
      object.transform_.set_localPosition(ReadAs<glm::vec3>(entry, *this));
    } else if (entry.key == "rotation") {
      object.transform_.set_localRotation(ReadAs<glm::quat>(entry, *this));
    } else if (entry.key == "scale") {
      object.transform_.set_localScale(ReadAs<glm::vec3>(entry, *this));
    } else {
      return false;
    }
    return true;
  }

  void AddBehaviour(const Node& entry, SceneObject& object) {
    // "Light#2" looks up "Light"; a key without '#' is looked up whole.
    const TypeInfo* type = Get<TypeRegistry>().Find(entry.key.substr(0, entry.key.find('#')));
    auto behaviour = type ? type->Create<Behaviour>() : nullptr;
    if (!behaviour) throw ContentError(entry, "there is no such behaviour");
    pending_.emplace_back(&object.Own(std::move(behaviour)), &entry);
  }

  Object* FindLocal(std::string_view path) override { return FollowObjectPath(current_, path); }

  std::vector<std::pair<Behaviour*, const Node*>> pending_;
  SceneObject* current_ = nullptr;
};

void Template::Describe(Type<Template>& type) { type.ReadWith(&Template::Read); }

void Template::Read(const Node& node, Reader&) { root_ = HierarchyReader().Read(node, name()); }

Object* Template::Select(const Filter& accepts) {
  Object* part = root_->Select(accepts);
  return part ? part : Asset::Select(accepts);
}

void Scene::Describe(Type<Scene>& type) { type.ReadWith(&Scene::Read); }

void Scene::Read(const Node& node, Reader&) {
  for (const Node& entry : node.entries()) {
    if (entry.key != "children") throw ContentError(entry, "a scene holds nothing but children");
  }
  root_ = HierarchyReader().Read(node, "");
}

}  // namespace engine
