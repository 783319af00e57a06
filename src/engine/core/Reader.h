#pragma once

#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Object.h"

namespace engine {

class Asset;

/// The setting in which content is read: it resolves references. Scenes and entity baking extend it with paths.
class Reader {
 public:
  /// Assets that weak references point to, and that must live as long as what was read.
  using Pins = std::vector<std::shared_ptr<Asset>>;

  explicit Reader(std::shared_ptr<Pins> pins = std::make_shared<Pins>()) : pins_(std::move(pins)) {}
  virtual ~Reader() = default;

  /// The object that `reference` names and that `accepts` takes. Throws `ContentError`, saying that `wanted` is
  /// missing.
  Object& Resolve(const Node& reference, const Object::Filter& accepts, std::string_view wanted);

  const std::shared_ptr<Pins>& pins() const { return pins_; }

 protected:
  /// An object of the document being read. When there is none, the reference is taken as an asset's name.
  virtual Object* FindLocal(std::string_view /*path*/) { return nullptr; }

 private:
  Object* Find(const Node& reference, std::string_view path);

  std::shared_ptr<Pins> pins_;
};

/// While a subtree is cloned: the copy of each object inside it.
class Remap {
 public:
  void Add(const Object& original, Object& copy) { copies_[&original] = &copy; }

  /// The handle to the copy, or the same handle when it points outside the subtree.
  template <class T>
  Handle<T> operator()(const Handle<T>& handle) const {
    Object* copy = Find(handle.object());
    return copy ? Handle<T>(dynamic_cast<T*>(copy)) : handle;
  }

 private:
  Object* Find(const Object* original) const;

  std::unordered_map<const Object*, Object*> copies_;
};

}  // namespace engine
