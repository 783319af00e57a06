#include "tools/packer/Schema.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Reader.h"
#include "engine/core/TypeInfo.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/EntityTemplate.h"
#include "engine/scene/Template.h"
#include "tools/packer/Merge.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;
using engine::TypeInfo;

/// A default value of a type, which its fields can be read into one by one; null where there is none.
using Scratch = std::function<std::shared_ptr<void>()>;

/// What the loader reads a map as: the fields of a type, a scene object, or an entity.
struct Visitor {
  std::function<void(const Node& map, const TypeInfo& type, const Scratch& scratch)> fields;
  std::function<void(const Node& object)> object;
  std::function<void(const Node& entity)> entity;
};

bool IsNone(const Node& node) { return node.isText() && node.text() == kNone; }

bool IsObjectKey(std::string_view key) { return std::ranges::count(engine::Template::kObjectKeys, key) > 0; }

bool IsEntityKey(std::string_view key) { return std::ranges::count(engine::ecs::EntityTemplate::kObjectKeys, key) > 0; }

/// A type whose fields the loader reads one by one from the map.
const TypeInfo* TypeNamed(std::string_view name) {
  const TypeInfo* type = engine::Get<engine::TypeRegistry>().Find(name);
  return type && !type->customRead ? type : nullptr;
}

const TypeInfo* BehaviourNamed(std::string_view key) { return TypeNamed(key.substr(0, key.find('#'))); }

Scratch ObjectOf(const TypeInfo& type) {
  return [&type]() -> std::shared_ptr<void> {
    std::shared_ptr<engine::Object> object = type.Create<engine::Object>();
    // Fields lie at offsets from the start of the whole object.
    return object ? std::shared_ptr<void>(object, dynamic_cast<void*>(object.get())) : nullptr;
  };
}

void VisitObject(const Node& object, const Visitor& visit) {
  if (visit.object) visit.object(object);
  for (const Node& entry : object.entries()) {
    if (entry.key == "children") {
      for (const Node& child : entry.items()) {
        if (child.isMap()) VisitObject(child, visit);
      }
    } else if (const TypeInfo* type = IsObjectKey(entry.key) ? nullptr : BehaviourNamed(entry.key)) {
      if (entry.isMap() && visit.fields) visit.fields(entry, *type, ObjectOf(*type));
    }
  }
}

/// The component or authoring record whose fields content may write under `key`.
const engine::ecs::ComponentRegistry::Entry* ComponentNamed(std::string_view key) {
  const auto* entry = engine::Get<engine::ecs::ComponentRegistry>().Find(key.substr(0, key.find('#')));
  return entry && entry->fields && !entry->fields->customRead ? entry : nullptr;
}

void VisitEntity(const Node& entity, const Visitor& visit) {
  if (visit.entity) visit.entity(entity);
  for (const Node& entry : entity.entries()) {
    const auto* component = visit.fields && !IsEntityKey(entry.key) ? ComponentNamed(entry.key) : nullptr;
    if (!component) continue;
    if (entry.isMap()) visit.fields(entry, *component->fields, component->create);
    if (entry.isList()) {
      for (const Node& item : entry.items()) {
        if (item.isMap()) visit.fields(item, *component->fields, component->create);
      }
    }
  }
  if (const Node* children = entity.Find("children")) {
    for (const Node& child : children->items()) {
      if (child.isMap()) VisitEntity(child, visit);
    }
  }
}

void Visit(const Node& asset, const Visitor& visit) {
  const Node* type = asset.Find("type");
  const std::string_view name = type ? std::string_view(type->text()) : "Template";
  if (name == "Template") return VisitObject(asset, visit);
  if (name == "EntityTemplate") return VisitEntity(asset, visit);
  if (name == "Scene" || name == "EntityScene") {
    if (const Node* children = asset.Find("children")) {
      for (const Node& child : children->items()) {
        if (!child.isMap()) continue;
        name == "Scene" ? VisitObject(child, visit) : VisitEntity(child, visit);
      }
    }
  } else if (const TypeInfo* fields = TypeNamed(name); fields && visit.fields) {
    visit.fields(asset, *fields, ObjectOf(*fields));
  }
}

bool IsPlain(engine::ArgumentKind kind) {
  using enum engine::ArgumentKind;
  return kind != None && kind != Object;
}

}  // namespace

void CheckRemovedKeys(const Node& asset) {
  Visit(asset, {.fields =
                    [](const Node& map, const TypeInfo& type, const Scratch&) {
                      for (const Node& entry : map.entries()) {
                        if (IsNone(entry) && entry.key != "type" && !type.FindField(entry.key)) {
                          throw ContentError(entry, "{} has no such field", type.name);
                        }
                      }
                    },
                .object =
                    [](const Node& object) {
                      for (const Node& entry : object.entries()) {
                        if (IsNone(entry) && entry.key != "type" && !IsObjectKey(entry.key) &&
                            !engine::Get<engine::TypeRegistry>().Find(entry.key.substr(0, entry.key.find('#')))) {
                          throw ContentError(entry, "there is no such behaviour");
                        }
                      }
                    },
                .entity =
                    [](const Node& entity) {
                      for (const Node& entry : entity.entries()) {
                        if (IsNone(entry) && entry.key != "type" && !IsEntityKey(entry.key) &&
                            !engine::Get<engine::ecs::ComponentRegistry>().Find(
                                std::string_view(entry.key).substr(0, entry.key.find('#')))) {
                          throw ContentError(entry, "there is no component or authoring record named {}", entry.key);
                        }
                      }
                    }});
}

void CheckPlainValues(const Node& asset, std::set<std::string>& failures) {
  Visit(asset, {.fields = [&](const Node& map, const TypeInfo& type, const Scratch& create) {
          const std::shared_ptr<void> scratch = create();
          if (!scratch) return;
          engine::Reader reader;
          for (const Node& entry : map.entries()) {
            const engine::FieldInfo* field = type.FindField(entry.key);
            if (!field || !IsPlain(field->value->kind) || IsNone(entry)) continue;
            try {
              field->value->read(entry, static_cast<char*>(scratch.get()) + field->offset, reader);
            } catch (const engine::Error& error) {
              failures.insert(error.what());
            }
          }
        }});
}

}  // namespace packer
