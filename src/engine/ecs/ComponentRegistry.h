#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Type.h"
#include "engine/ecs/Baker.h"
#include "engine/ecs/TemplateRef.h"

namespace engine {

/// A path to an object of the same entity scene or template.
template <>
struct Codec<ecs::Entity> {
  static constexpr bool kNeedsDocument = true;
  static void Read(const Node& node, ecs::Entity& value, Reader& reader);
};

/// The name of an entity template, which the packer checks.
template <>
struct Codec<ecs::TemplateRef> {
  static void Read(const Node& node, ecs::TemplateRef& value, Reader& reader);
};

}  // namespace engine

namespace engine::ecs {

/// The components and authoring records that content may write on an entity, each under its type's name.
class ComponentRegistry {
 public:
  struct Entry {
    /// Null for an authoring record.
    const ComponentType* type;
    void (*bake)(const Node& node, Reader& reader, Baker& baker);
    /// The fields that content writes under the name, in a map or, for a buffer, in each map of a list. Null for a
    /// type that can only be named.
    const TypeInfo* fields;
  };

  /// A type with `void Bake(ecs::Baker&) const` is read and then baked; any other is read and added as it is, a buffer
  /// from a list. One without `Describe` can only be named, and gets its default value.
  template <class... Types>
  void Add() {
    (Add(typeid(Types), EntryFor<Types>()), ...);
  }

  const Entry* Find(std::string_view name) const;

  /// Stands for a component's name, and so stays the same from build to build.
  static std::uint64_t StableHash(std::string_view name);
  /// Null unless a component with that hash was added.
  const ComponentType* FindType(std::uint64_t stableHash) const;

 private:
  template <class T>
  static void Read(const Node& node, Stored<T>& value, Reader& reader) {
    if constexpr (requires { &T::Describe; }) {
      ReadValue(node, value, reader);
    } else {
      ExpectNoFields(node);
    }
  }

  template <class T>
  static const TypeInfo* FieldsOf() {
    if constexpr (requires { &T::Describe; }) return &TypeOf<T>();
    return nullptr;
  }

  template <class T>
  static Entry EntryFor() {
    if constexpr (requires { &T::Bake; }) {
      return {nullptr,
              [](const Node& node, Reader& reader, Baker& baker) {
                T authoring{};
                Read<T>(node, authoring, reader);
                authoring.Bake(baker);
              },
              FieldsOf<T>()};
    } else {
      return {&ComponentTypeOf<T>(),
              [](const Node& node, Reader& reader, Baker& baker) { Read<T>(node, baker.Add<T>(), reader); },
              FieldsOf<T>()};
    }
  }

  static void ExpectNoFields(const Node& node);
  void Add(const std::type_info& type, Entry entry);

  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace engine::ecs
