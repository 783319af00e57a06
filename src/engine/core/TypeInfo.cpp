/*
 * Keeps one record of fields, methods and hooks for each C++ type, and reaches into objects
 * through untyped pointers and the offsets in that record. Reading fills the fields from a node,
 * checks that the required ones were given and then runs the after-load hooks. Copying runs the
 * before-save hooks on the source first, so that the fields copied are up to date. Inherited
 * members lie in the same lists with shifted offsets, so one loop serves them and the type's own.
 */
#include "engine/core/TypeInfo.h"

#include <cxxabi.h>

#include <algorithm>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"

namespace engine {
namespace {

// The last colon is looked for only before the first `<`, so those in template arguments do not
// count: `a::B<c::D>` gives `B<c::D>`. A name that cannot be demangled is used as it is.
std::string UnqualifiedName(const std::type_info& type) {
  const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         std::free);
  const std::string_view name = demangled ? demangled.get() : type.name();
  const auto scope = name.substr(0, name.find('<')).rfind(':');
  return std::string(scope == std::string_view::npos ? name : name.substr(scope + 1));
}

// Drops const so that one helper serves reading and writing; before-save hooks thus get a writable
// pointer to the object being copied.
void* At(const void* instance, std::ptrdiff_t offset) {
  return static_cast<char*>(const_cast<void*>(instance)) + offset;
}

void RunHooks(const std::vector<TypeInfo::Hook>& hooks, const void* instance) {
  for (const TypeInfo::Hook& hook : hooks) hook.run(At(instance, hook.offset));
}

// The first fit wins, so the order of `methods` decides between overloads. A method without a
// parameter is the fallback, wherever it stands.
template <class Fits>
const MethodInfo* FindBest(const TypeInfo& type, std::string_view name, Fits fits) {
  const MethodInfo* plain = nullptr;
  for (const MethodInfo& method : type.methods) {
    if (method.name != name) continue;
    if (fits(method)) return &method;
    if (!plain && method.parameter == ArgumentKind::None) plain = &method;
  }
  return plain;
}

}  // namespace

TypeInfo& TypeInfo::Of(const std::type_info& type) {
  // The map never moves its elements, so references handed out stay valid while more types are
  // added.
  static std::mutex mutex;
  static std::unordered_map<std::type_index, TypeInfo> types;
  const std::scoped_lock lock(mutex);
  const auto [entry, isNew] = types.try_emplace(type);
  if (isNew) entry->second.name = UnqualifiedName(type);
  return entry->second;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
  const auto field = std::ranges::find(fields, fieldName, &FieldInfo::name);
  return field == fields.end() ? nullptr : &*field;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, ArgumentKind kind) const {
  return FindBest(*this, methodName, [&](const MethodInfo& method) { return method.parameter == kind; });
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName, const Argument& argument) const {
  const auto* object = std::get_if<Handle<Object>>(&argument);
  return FindBest(*this, methodName, [&](const MethodInfo& method) {
    // The kind is compared first because `acceptsObject` is null for parameters that are not
    // objects. An empty handle has no object to test and fits by kind alone.
    return method.parameter == KindOf(argument) && (!object || !*object || method.acceptsObject(**object));
  });
}

void TypeInfo::Read(const Node& node, void* instance, Reader& reader) const {
  ReadFields(node, instance, reader);
  FinishReading(node, instance);
}

void TypeInfo::ReadFields(const Node& node, void* instance, Reader& reader) const {
  // This also bypasses the check for required fields and the reporting of names.
  if (customRead) return customRead(node, instance, reader);

  // In shorthand form the node itself is walked as the only entry, and its key is ignored.
  const bool isShorthand = !shorthand.empty() && !node.isMap() && !node.isNull();
  for (const Node& entry : isShorthand ? std::span(&node, 1) : node.entries()) {
    const FieldInfo* field = FindField(isShorthand ? shorthand : entry.key);
    if (!field) throw ContentError(entry, "{} has no such field", name);
    field->value->read(entry, At(instance, field->offset), reader);
    if (field->naming) Get<AssetLibrary>().Report(NameUse{entry, *field->naming});
  }
  for (const FieldInfo& field : fields) {
    if (!field.isRequired || (isShorthand && field.name == shorthand)) continue;
    const Node* given = node.Find(field.name);
    if (!given || given->isNull()) throw ContentError(node, "{} needs its field {}", name, field.name);
  }
}

void TypeInfo::FinishReading(const Node& node, void* instance) const {
  try {
    AfterLoad(instance);
  } catch (const ContentError&) {
    // Caught first so that it keeps the node it was thrown with; other exceptions are tied to the
    // whole node.
    throw;
  } catch (const std::exception& error) {
    throw ContentError(node, "{}", error.what());
  }
}

void TypeInfo::CopyFields(const void* from, void* to, const Remap& remap) const {
  RunHooks(beforeSave, from);
  for (const FieldInfo& field : fields) field.value->copy(At(from, field.offset), At(to, field.offset), remap);
}

void TypeInfo::AfterLoad(void* instance) const { RunHooks(afterLoad, instance); }

void TypeInfo::Inherit(const TypeInfo& base, std::ptrdiff_t offset) {
  const auto inherit = [offset](auto& own, const auto& inherited) {
    // Base offsets count from the base's own start: a field at 8 in a base that lies 16 bytes into
    // this type ends up at 24.
    for (const auto& member : inherited) own.emplace_back(member).offset += offset;
  };
  inherit(fields, base.fields);
  inherit(beforeSave, base.beforeSave);
  inherit(afterLoad, base.afterLoad);
  // Methods carry no offset, since each casts its target itself. They go to the end, where the
  // type's own overloads come before them.
  methods.insert(methods.end(), base.methods.begin(), base.methods.end());
  if (shorthand.empty()) shorthand = base.shorthand;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  const auto type = types_.find(name);
  return type == types_.end() ? nullptr : type->second;
}

void TypeRegistry::Add(std::string name, const TypeInfo& type) {
  // Adding the same type under the same name again does nothing; only a different type throws.
  if (types_.try_emplace(name, &type).first->second != &type) throw Error("two types are named {}", name);
}

}  // namespace engine
