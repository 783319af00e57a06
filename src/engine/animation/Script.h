#pragma once

#include <memory>
#include <vector>

#include "engine/core/Codec.h"

namespace engine {

/// Code that content puts into a state or a timeline. It is written as behaviours are on a scene object: the fields of
/// each under the name of its type.
template <class T>
struct Scripts : std::vector<std::shared_ptr<const T>> {};

template <class T>
struct Codec<Scripts<T>> {
  static void Read(const Node& node, Scripts<T>& scripts, Reader& reader) {
    for (const Node& entry : node.entries()) {
      const TypeInfo* type = Get<TypeRegistry>().Find(entry.key.substr(0, entry.key.find('#')));
      const std::shared_ptr<T> script = type ? type->Create<T>() : nullptr;
      if (!script) throw ContentError(entry, "there is no such {}", TypeInfo::Of(typeid(T)).name);
      type->Read(entry, dynamic_cast<void*>(script.get()), reader);
      scripts.push_back(script);
    }
  }
};

/// A new script with the original's described fields, for a player that must keep state of its own in it.
template <std::derived_from<Object> T>
std::unique_ptr<T> CopyScript(const T& original) {
  const TypeInfo& type = original.type();
  std::unique_ptr<T> copy = type.Create<T>();
  type.CopyFields(dynamic_cast<const void*>(&original), dynamic_cast<void*>(copy.get()), Remap());
  type.AfterLoad(dynamic_cast<void*>(copy.get()));
  return copy;
}

}  // namespace engine
