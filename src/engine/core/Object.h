#pragma once

#include <concepts>
#include <cstdint>
#include <exception>
#include <functional>
#include <string>

namespace engine {

class TypeInfo;
template <class T>
class Type;

/// Anything that a `Handle` can point to: scene objects, behaviours and assets. Made and ended on the main thread.
class Object {
 public:
  using Filter = std::function<bool(Object&)>;

  Object();
  /// A copy is a new object, with an id of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  /// Never zero and never reused.
  std::int32_t id() const { return id_; }
  virtual const std::string& name() const;
  /// The description of the most derived type.
  const TypeInfo& type() const;

  /// What a reference to this object means when only some objects will do: itself, one of its parts, or none.
  virtual Object* Select(const Filter& accepts);

 protected:
  /// Makes every handle to this object absent, ahead of its destructor.
  void Expire();

 private:
  friend class HandleBase;

  std::int32_t id_;
  std::uint32_t slot_;
};

/// The part of a `Handle` that does not depend on its type.
class HandleBase {
 public:
  /// True while the object lives.
  explicit operator bool() const { return id_ != 0 && slots_[slot_].id == id_; }
  /// True once it was given an object, even one that is gone by now.
  bool isSet() const { return id_ != 0; }
  std::int32_t id() const { return id_; }
  Object* object() const { return *this ? slots_[slot_].object : nullptr; }

 protected:
  HandleBase() = default;
  explicit HandleBase(const Object* object) : id_(object ? object->id_ : 0), slot_(object ? object->slot_ : 0) {}
  [[noreturn]] void ThrowAbsent() const;

 private:
  friend class Object;

  struct Slot {
    std::int32_t id;
    Object* object;
  };

  static inline Slot* slots_ = nullptr;

  std::int32_t id_ = 0;
  std::uint32_t slot_ = 0;
};

/// A weak reference that tests as absent once its object is gone, and throws when used then. It is trivially
/// copyable and may be read from jobs. `T` may be an interface that the object implements.
template <class T>
class Handle : public HandleBase {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(U* pointer) : HandleBase(dynamic_cast<const Object*>(pointer)), pointer_(pointer) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Handle(const Handle<U>& other) : HandleBase(other), pointer_(other.get()) {}

  /// Null when absent.
  T* get() const { return *this ? pointer_ : nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowAbsent();
    return pointer_;
  }

  /// Null when absent or of another type.
  template <class U>
  U* As() const {
    return dynamic_cast<U*>(object());
  }

  /// Compares identities, which outlast the objects.
  friend bool operator==(const Handle& a, const Handle& b) { return a.id() == b.id(); }

 private:
  T* pointer_ = nullptr;
};

template <class T>
Handle(T*) -> Handle<T>;

/// Logs an error that escaped from code run on behalf of `owner`, which may be null.
void ReportError(const Object* owner, const std::exception& error);

/// Runs `action` so that an error in it is logged and goes no further. False when there was one.
template <class Action>
bool Guard(const Object* owner, Action&& action) {
  try {
    action();
    return true;
  } catch (const std::exception& error) {
    ReportError(owner, error);
    return false;
  }
}

}  // namespace engine

template <class T>
struct std::hash<engine::Handle<T>> {
  std::size_t operator()(const engine::Handle<T>& handle) const { return static_cast<std::size_t>(handle.id()); }
};
