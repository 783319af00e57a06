#pragma once

#include <concepts>
#include <memory>

#include "engine/core/Engine.h"
#include "framework/Pool.h"

namespace Nerq {

/// The base of objects that are recycled instead of destroyed. It has nothing to do with `engine::Object`.
class Object {
 public:
  /// The T that was handed back last, in the state it was left in, or else a new one.
  template <std::derived_from<Object> T>
  static T& Create() {
    Recycler& pool = engine::Global<Creator<T>>().pool;
    std::shared_ptr<Object> object;
    pool.TryGetValue(pool.nextIndex(), object);
    if (!object) object = std::make_shared<T>();
    object->recycler_ = &pool;
    object->index_ = pool.Add(object);
    return static_cast<T&>(*object);
  }

  /// Hands the object back. False when it is back already, or did not come from Create.
  bool Dispose() { return recycler_ && recycler_->RemoveAt(index_); }

 private:
  using Recycler = Pool<std::shared_ptr<Object>>;

  template <class T>
  struct Creator {
    Recycler pool;
  };

  Recycler* recycler_ = nullptr;
  int index_ = 0;
};

}  // namespace Nerq
