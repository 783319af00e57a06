/*
 * Walks an asset's node tree by the engine's type and component registries and calls back at the
 * records, objects, entities, values, names and template-made maps that it meets. `CheckSchema`
 * and `CheckValues` each give a `Walk` their own callbacks: the walk decides what a node is read
 * as, and the callbacks decide what is wrong with it. Control enters at `Asset` or `At` and goes
 * down through mutually recursive methods, one for each way to read a node. The registries must be
 * filled before either check runs, since a name that they lack counts as unknown.
 */
#include "tools/packer/Schema.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/Reader.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/EntityTemplate.h"
#include "engine/scene/Template.h"
#include "tools/packer/Merge.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::FieldInfo;
using engine::Node;
using engine::TypeInfo;
using engine::ValueOperations;

/// What is met on the way through an asset, each where the loader would read it.
struct Visitor {
  /// A map read as the fields of a record, and one read as a scene object or an entity.
  std::function<void(const Node& map, const TypeInfo& type)> record;
  std::function<void(const Node& object)> object;
  std::function<void(const Node& entity)> entity;
  /// A value that the loader reads whole, and a name that a field gives or asks for.
  std::function<void(const Node& value, const ValueOperations& operations)> value;
  std::function<void(const Node& at, const engine::NameRole& role)> name;
  /// A map that templates made.
  std::function<void(const Node& map, const Shape& shape)> made;
};

// Only a text can be the removal mark, so a map or list never counts as one.
bool IsNone(const Node& node) { return node.isText() && node.text() == kNone; }

bool IsObjectKey(std::string_view key) { return std::ranges::count(engine::Template::kObjectKeys, key) > 0; }

bool IsEntityKey(std::string_view key) { return std::ranges::count(engine::ecs::EntityTemplate::kObjectKeys, key) > 0; }

// Drops a suffix that tells several of one type apart: "Light#2" gives "Light". Without a `#`,
// `find` gives `npos` and the whole key comes back.
std::string_view TypeNameOf(std::string_view key) { return key.substr(0, key.find('#')); }

/// A type whose fields the loader reads one by one from the map.
const TypeInfo* TypeNamed(std::string_view name) {
  // Null stands for an unknown name and for a type with a reader of its own alike; the walk goes
  // into neither.
  const TypeInfo* type = engine::Get<engine::TypeRegistry>().Find(name);
  return type && !type->customRead ? type : nullptr;
}

/// The component or authoring record whose fields content may write under `key`.
const TypeInfo* ComponentNamed(std::string_view key) {
  // A component that is registered without fields gives null too, so the walk passes over it
  // without a complaint.
  const auto* entry = engine::Get<engine::ecs::ComponentRegistry>().Find(TypeNameOf(key));
  return entry && entry->fields && !entry->fields->customRead ? entry->fields : nullptr;
}

/// The record that a value's map gives the fields of: an asset written in place may name a type of its own.
const TypeInfo* RecordOf(const Node& node, const ValueOperations& value) {
  const TypeInfo* record = value.record ? &value.record() : nullptr;
  // A record that has a field called `type` keeps that key for itself, so there the key cannot
  // choose another type.
  const Node* type = record && !record->FindField("type") && node.isMap() ? node.Find("type") : nullptr;
  if (const TypeInfo* named =
          type && type->isText() ? engine::Get<engine::TypeRegistry>().Find(type->text()) : nullptr) {
    // The named type may have a custom reader, so callers still have to test `customRead`. A name
    // that the registry lacks falls back to the declared record.
    return named;
  }
  return record;
}

// Callbacks that are not set are skipped. A map is reported before what lies in it, so a callback
// that throws stops the walk at the outer mistake first.
class Walk {
 public:
  explicit Walk(Visitor visit) : visit_(std::move(visit)) {}

  // An asset without a `type` is walked as a template of objects. One whose type is custom-read or
  // unknown to the registry gets no callback at all.
  void Asset(const Node& asset) {
    const Node* type = asset.Find("type");
    const std::string_view name = type ? std::string_view(type->text()) : "Template";
    if (Hierarchy(asset, name)) return;
    if (const TypeInfo* fields = TypeNamed(name)) Record(asset, *fields);
  }

  // Starts at a node whose meaning the caller already knows, whatever its own `type` says. The
  // pointer that goes with the kind, `record` or `value`, must be set.
  void At(const Node& node, const Shape& shape) {
    switch (shape.kind) {
      case Shape::Kind::Object:
        return Object(node);
      case Shape::Kind::Entity:
        return Entity(node);
      case Shape::Kind::Record:
        return Record(node, *shape.record);
      case Shape::Kind::Value:
        return Value(node, *shape.value);
    }
  }

 private:
  /// Reads a scene or template of objects or entities; false for an asset of any other type.
  bool Hierarchy(const Node& asset, std::string_view type) {
    if (type == "Template") {
      Object(asset);
    } else if (type == "EntityTemplate") {
      Entity(asset);
    } else if (type == "Scene" || type == "EntityScene") {
      // Only the children of a scene are visited; its own map gets no callback. A scene without
      // children still counts as handled.
      if (const Node* children = asset.isMap() ? asset.Find("children") : nullptr) {
        for (const Node& child : children->items()) type == "Scene" ? Object(child) : Entity(child);
      }
    } else {
      return false;
    }
    return true;
  }

  void Object(const Node& object) {
    if (!object.isMap()) return;
    Made(object, {Shape::Kind::Object});
    if (visit_.object) visit_.object(object);
    // The object's own keys are not looked up as behaviours, even if a type should bear the same
    // name. Keys that match no type are left to the `object` callback.
    for (const Node& entry : object.entries()) {
      if (entry.key == "children") {
        for (const Node& child : entry.items()) Object(child);
      } else if (const TypeInfo* type = IsObjectKey(entry.key) ? nullptr : TypeNamed(TypeNameOf(entry.key))) {
        // A behaviour that is not a map, such as a removed one, has no fields to visit.
        if (entry.isMap()) Record(entry, *type);
      }
    }
  }

  void Entity(const Node& entity) {
    if (!entity.isMap()) return;
    Made(entity, {Shape::Kind::Entity});
    if (visit_.entity) visit_.entity(entity);
    for (const Node& entry : entity.entries()) {
      if (entry.key == "children") {
        for (const Node& child : entry.items()) Entity(child);
      } else if (const TypeInfo* fields = IsEntityKey(entry.key) ? nullptr : ComponentNamed(entry.key)) {
        // A buffer is a list of maps.
        for (const Node& map : entry.isList() ? entry.items() : std::span(&entry, 1)) {
          if (map.isMap()) Record(map, *fields);
        }
      }
    }
  }

  // A lone value in place of a map stands for the type's shorthand field: with the shorthand
  // `size`, `box: 2` is visited as `box: {size: 2}` would be. A null gives no field.
  void Record(const Node& node, const TypeInfo& type) {
    if (!node.isMap()) {
      const FieldInfo* shorthand = type.shorthand.empty() || node.isNull() ? nullptr : type.FindField(type.shorthand);
      if (shorthand) Field(node, *shorthand);
      return;
    }
    Made(node, {Shape::Kind::Record, &type});
    if (visit_.record) visit_.record(node, type);
    for (const Node& entry : node.entries()) {
      // Keys without a field are passed over here, since the `record` callback has seen the whole
      // map by now.
      if (const FieldInfo* field = type.FindField(entry.key)) Field(entry, *field);
    }
  }

  void Field(const Node& node, const FieldInfo& field) {
    // A removed field gives no value and neither offers nor asks for a name.
    if (IsNone(node)) return;
    Value(node, *field.value);
    if (field.naming && visit_.name) visit_.name(node, *field.naming);
  }

  // Tries the readings from the most to the least specific: a hierarchy written in place, a
  // record, a container of items, and last a value that is read whole.
  void Value(const Node& node, const ValueOperations& value) {
    if (IsNone(node)) return;
    if (const TypeInfo* record = RecordOf(node, value)) {
      if (node.isMap() && Hierarchy(node, record->name)) return;
      // A text for a record without a shorthand goes on to the value callback below, and so does a
      // record with a custom reader.
      if (!record->customRead && (node.isMap() || !record->shorthand.empty())) return Record(node, *record);
    }
    // Reached only when no branch above took the node. `Object`, `Entity` and `Record` report
    // template-made maps themselves, so an earlier call would report one map under two shapes.
    Made(node, {Shape::Kind::Value, nullptr, &value});
    // Items are either the entries of a map or the elements of a list. A node of the wrong kind is
    // not taken apart but handed on whole.
    if (value.item && (value.itemsAreEntries ? node.isMap() : node.isList())) {
      for (const Node& item : node.children()) Value(item, *value.item);
    } else if (visit_.value) {
      visit_.value(node, value);
    }
  }

  void Made(const Node& map, const Shape& shape) {
    if (visit_.made && map.isMap() && map.Find(kTemplateKey)) visit_.made(map, shape);
  }

  Visitor visit_;
};

// Refuses only removals; an unknown key with any other value passes here. `type` is exempt because
// it chooses the record instead of filling a field.
void RefuseRemovedFields(const Node& map, const TypeInfo& type) {
  for (const Node& entry : map.entries()) {
    if (IsNone(entry) && entry.key != "type" && !type.FindField(entry.key)) {
      throw ContentError(entry, "{} has no such field", type.name);
    }
  }
}

// Asks the registry directly and not through `TypeNamed`, so that a behaviour with a custom reader
// counts as existing and may be removed.
void RefuseRemovedBehaviours(const Node& object) {
  for (const Node& entry : object.entries()) {
    if (IsNone(entry) && entry.key != "type" && !IsObjectKey(entry.key) &&
        !engine::Get<engine::TypeRegistry>().Find(TypeNameOf(entry.key))) {
      throw ContentError(entry, "there is no such behaviour");
    }
  }
}

// Asks the registry directly, since `ComponentNamed` would also give null for a component that
// exists but has no fields to write.
void RefuseRemovedComponents(const Node& entity) {
  for (const Node& entry : entity.entries()) {
    if (IsNone(entry) && entry.key != "type" && !IsEntityKey(entry.key) &&
        !engine::Get<engine::ecs::ComponentRegistry>().Find(TypeNameOf(entry.key))) {
      throw ContentError(entry, "there is no component or authoring record named {}", entry.key);
    }
  }
}

// The map must have the template key, which `Walk::Made` sees to. The same template under an equal
// shape is kept once; shapes compare their type pointers by address.
void NoteTemplates(const Node& map, const Shape& shape, std::set<TemplateUse>& uses) {
  for (const Node& name : map.Find(kTemplateKey)->items()) uses.insert({name.text(), shape});
}

}  // namespace

// Sets no `value` or `name` callback, so no value is read. The first mistake throws, and `uses`
// then keeps what was noted up to that point.
void CheckSchema(const Node& asset, std::set<TemplateUse>& uses) {
  Walk({.record = RefuseRemovedFields,
        .object = RefuseRemovedBehaviours,
        .entity = RefuseRemovedComponents,
        .made = [&](const Node& map, const Shape& shape) { NoteTemplates(map, shape, uses); }})
      .Asset(asset);
}

// Mistakes take two ways out: a value that cannot be read adds a line to `failures` and the walk
// goes on, while a refused removal throws and ends it.
void CheckValues(const Node& part, const std::optional<Shape>& shape, std::set<std::string>& failures,
                 std::set<TemplateUse>& uses) {
  // A typeless template read as a scene object may be part of an entity, or a record, where its keys mean otherwise.
  const bool isSure = shape || part.Find("type");
  engine::Reader reader;
  Walk walk({.record = RefuseRemovedFields,
             .object = isSure ? RefuseRemovedBehaviours : nullptr,
             .entity = isSure ? RefuseRemovedComponents : nullptr,
             .value =
                 [&](const Node& value, const ValueOperations& operations) {
                   if (!operations.readAlone) return;
                   // Works on a copy, so that the tree keeps its template names and removals for
                   // the rest of the walk, which still goes by them.
                   Node written = value;
                   RemoveTemplateNames(written);
                   RemoveNones(written);
                   try {
                     operations.readAlone(written, reader);
                   } catch (const engine::Error& error) {
                     failures.insert(error.what());
                   }
                 },
             // What a template offers counts only where a user keeps it, and that is loaded.
             .name =
                 [](const Node& at, const engine::NameRole& role) {
                   if (!role.isOffer) engine::Get<engine::AssetLibrary>().Report(engine::NameUse{at, role});
                 },
             .made =
                 [&](const Node& map, const Shape& made) {
                   // If the part is only guessed to be an object, the object shapes in it are
                   // guesses too. A record or value was reached through a registered type, so its
                   // shape is noted either way.
                   const bool isPlace = made.kind == Shape::Kind::Record || made.kind == Shape::Kind::Value;
                   if (isSure || isPlace) NoteTemplates(map, made, uses);
                 }});
  shape ? walk.At(part, *shape) : walk.Asset(part);
}

}  // namespace packer
