/*
 * Turns textual references into objects, and looks up the copies of cloned ones. Resolve finds an
 * object by path, then lets it select the part that fits the caller's filter. Local objects win
 * over assets of the same name.
 */
#include "engine/core/Reader.h"

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/TypeInfo.h"

namespace engine {

Object& Reader::Resolve(const Node& reference, const Object::Filter& accepts, std::string_view wanted) {
  const std::string_view path = reference.text();
  Object* object = Find(reference, path);

  // "Path.Type" picks among the behaviours of an object.
  std::string_view typeName;
  // Only when the whole path names nothing is it cut at its last dot: "A.B.C" becomes "A.B" and
  // type "C".
  if (const auto dot = path.rfind('.'); !object && dot != std::string_view::npos) {
    object = Find(reference, path.substr(0, dot));
    typeName = path.substr(dot + 1);
  }
  if (!object) throw ContentError(reference, "there is no object or asset \"{}\"", path);

  const TypeInfo* type = Get<TypeRegistry>().Find(typeName);
  Object* selected =
      object->Select([&](Object& part) { return (typeName.empty() || &part.type() == type) && accepts(part); });
  if (!selected) throw ContentError(reference, "\"{}\" has no {}", path, wanted);
  return *selected;
}

Object* Reader::Find(const Node& reference, std::string_view path) {
  if (Object* local = FindLocal(path)) return local;
  const auto asset = Get<AssetLibrary>().Follow(Node(std::string(path), reference.location));
  // The pin shares ownership, so the asset outlives this call although a raw pointer is returned.
  return asset ? pins_->emplace_back(asset).get() : nullptr;
}

Object* Remap::Find(const Object* original) const {
  const auto copy = copies_.find(original);
  return copy == copies_.end() ? nullptr : copy->second;
}

}  // namespace engine
