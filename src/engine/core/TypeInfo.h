#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/Argument.h"

namespace engine {

class Node;
class Reader;
class Remap;

/// What can be done with a field's value without knowing its type.
struct ValueOperations {
  void (*read)(const Node& node, void* value, Reader& reader);
  void (*copy)(const void* from, void* to, const Remap& remap);
  /// `get` and `set` are null when this is `None`.
  ArgumentKind kind;
  Argument (*get)(const void* value);
  void (*set)(void* value, const Argument& argument);
  /// For reading content piece by piece, as the packer does with a template that gives only part of a value: the
  /// record whose fields a map of this value gives, or else the value of each item of a list (each entry of a map when
  /// `itemsAreEntries`). Both are null for a value that is read whole.
  const TypeInfo& (*record)() = nullptr;
  const ValueOperations* item = nullptr;
  bool itemsAreEntries = false;
  /// Reads a value alone and drops it. Null where what it means depends on the document around it, as a path does.
  void (*readAlone)(const Node& node, Reader& reader) = nullptr;
};

/// A text field's part in the names that the game looks things up by, such as the templates that it copies.
struct NameRole {
  /// What kind of thing is named: names of different spaces never meet.
  std::string_view space;
  /// Set where content gives the thing its name; otherwise content asks for it.
  bool isOffer = false;
};

struct FieldInfo {
  std::string_view name;
  /// From the start of the described type.
  std::ptrdiff_t offset;
  const ValueOperations* value;
  bool isRequired;
  std::optional<NameRole> naming;
};

struct MethodInfo {
  std::string_view name;
  ArgumentKind parameter;
  /// A method without a parameter ignores the argument.
  std::function<void(Object& target, const Argument& argument)> invoke;
  /// Null without a parameter.
  Argument (*readConstant)(const Node& node, Reader& reader);
  /// Null unless the parameter is an object.
  bool (*acceptsObject)(Object& object);
};

/// The fields, methods and hooks of one type, inherited ones included. `Type<T>` fills it in.
/// A `void*` instance points to the complete object.
class TypeInfo {
 public:
  struct Hook {
    std::ptrdiff_t offset;
    std::function<void(void* instance)> run;
  };

  /// The record of a type, empty until `TypeOf` has described it.
  static TypeInfo& Of(const std::type_info& type);

  /// A new instance, or null when the type is no `Base` or cannot be made without arguments.
  template <class Base>
  std::unique_ptr<Base> Create() const {
    std::unique_ptr<Object> object = create ? create() : nullptr;
    return std::unique_ptr<Base>(dynamic_cast<Base*>(object.get()) ? static_cast<Base*>(object.release()) : nullptr);
  }

  const FieldInfo* FindField(std::string_view fieldName) const;
  /// The method that takes this kind of argument, else the one without a parameter.
  const MethodInfo* FindMethod(std::string_view methodName, ArgumentKind kind) const;
  /// The same, for an argument at hand: an object must also be of the parameter's type.
  const MethodInfo* FindMethod(std::string_view methodName, const Argument& argument) const;

  /// Reads fields from a map, leaving the others as they are, and runs the after-load hooks.
  void Read(const Node& node, void* instance, Reader& reader) const;
  /// The two halves of `Read`, for objects that refer to one another.
  void ReadFields(const Node& node, void* instance, Reader& reader) const;
  void FinishReading(const Node& node, void* instance) const;

  /// Runs the before-save hooks on `from` and copies the fields. The caller then runs `AfterLoad` on `to`.
  void CopyFields(const void* from, void* to, const Remap& remap) const;
  void AfterLoad(void* instance) const;

  void Inherit(const TypeInfo& base, std::ptrdiff_t offset);

  /// Without namespaces.
  std::string name;
  std::vector<FieldInfo> fields;
  std::deque<MethodInfo> methods;
  std::vector<Hook> beforeSave, afterLoad;
  /// The field that a node which is no map goes to.
  std::string_view shorthand;
  std::function<void(const Node& node, void* instance, Reader& reader)> customRead;
  std::unique_ptr<Object> (*create)() = nullptr;
};

template <class T>
const TypeInfo& TypeOf();

/// The behaviours and assets that content may name. Adding to it needs "engine/core/Type.h".
class TypeRegistry {
 public:
  /// Under their own names, without namespaces.
  template <class... Types>
  void Add() {
    (Add(TypeOf<Types>().name, TypeOf<Types>()), ...);
  }

  template <class T>
  void Add(std::string name) {
    Add(std::move(name), TypeOf<T>());
  }

  const TypeInfo* Find(std::string_view name) const;

 private:
  void Add(std::string name, const TypeInfo& type);

  std::map<std::string, const TypeInfo*, std::less<>> types_;
};

}  // namespace engine
