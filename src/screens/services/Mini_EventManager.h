#pragma once

#include <array>
#include <bit>
#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

namespace Kestrova {

/// The menu's event bus: listeners by the type of value they take. It lives as long as the program and takes no
/// locks, so it is for the main thread only.
class Mini_EventManager {
 public:
  /// Appends a listener; one registered twice is called twice.
  template <class T, class Target>
  static void RegisterListener(Target* target, void (Target::*method)(T)) {
    Add<T>(
        Listener<T>{Identity(target, method), Hold(target), [target, method](T value) { (target->*method)(value); }});
  }
  template <class T>
  static void RegisterListener(void (*function)(T)) {
    Add<T>(Listener<T>{Identity(nullptr, function), {}, function});
  }

  /// Removes every entry of that method on that target.
  template <class T, class Target>
  static void RemoveListener(Target* target, void (Target::*method)(T)) {
    Remove<T>(Identity(target, method));
  }
  template <class T>
  static void RemoveListener(void (*function)(T)) {
    Remove<T>(Identity(nullptr, function));
  }

  /// Calls the listeners in the order they came, each with its own copy of the value. An error stops the call and
  /// goes to the raiser. With nobody listening the value is lost.
  template <class T>
  static void TriggerEvent(const T& value) {
    std::vector<Listener<T>>* listeners = Find<T>();
    if (!listeners) return;
    // A listener may add or remove listeners; this call still walks the ones it began with.
    const std::vector<Listener<T>> snapshot = *listeners;
    for (const Listener<T>& listener : snapshot) {
      // A scene object's listener whose object is gone would call into freed memory.
      if (listener.holder.isSet() && !listener.holder) continue;
      T copy = value;
      listener.call(std::move(copy));
    }
  }

  /// How many entries the type has; for tests and checks.
  template <class T>
  static std::size_t CountListeners() {
    const std::vector<Listener<T>>* listeners = Find<T>();
    return listeners ? listeners->size() : 0;
  }

 private:
  /// The target's address and the method's bytes, which tell two listeners apart.
  struct Key {
    const void* target = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};
    bool operator==(const Key&) const = default;
  };

  template <class T>
  struct Listener {
    Key key;
    engine::Handle<engine::Object> holder;
    std::function<void(T)> call;
  };

  struct Lists {
    std::unordered_map<std::type_index, std::shared_ptr<void>> byType;
  };

  template <class Method>
  static Key Identity(const void* target, Method method) {
    static_assert(sizeof(Method) <= sizeof(Key::method));
    Key key{target, {}};
    const auto bytes = std::bit_cast<std::array<char, sizeof(Method)>>(method);
    std::copy(bytes.begin(), bytes.end(), key.method.begin());
    return key;
  }

  template <class Target>
  static engine::Handle<engine::Object> Hold(Target* target) {
    if constexpr (std::is_polymorphic_v<Target>) {
      return engine::Handle<engine::Object>(dynamic_cast<engine::Object*>(target));
    } else {
      return {};
    }
  }

  template <class T>
  static std::vector<Listener<T>>* Find() {
    auto& byType = engine::Global<Lists>().byType;
    const auto found = byType.find(typeid(T));
    return found == byType.end() ? nullptr : static_cast<std::vector<Listener<T>>*>(found->second.get());
  }

  template <class T>
  static void Add(Listener<T> listener) {
    std::shared_ptr<void>& list = engine::Global<Lists>().byType[typeid(T)];
    if (!list) list = std::make_shared<std::vector<Listener<T>>>();
    static_cast<std::vector<Listener<T>>*>(list.get())->push_back(std::move(listener));
  }

  template <class T>
  static void Remove(const Key& key) {
    if (std::vector<Listener<T>>* listeners = Find<T>())
      std::erase_if(*listeners, [&](auto& l) { return l.key == key; });
  }
};

}  // namespace Kestrova
