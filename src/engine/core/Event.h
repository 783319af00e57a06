#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <tuple>
#include <vector>

#include "engine/core/Argument.h"
#include "engine/core/Object.h"

namespace engine {

struct MethodInfo;

/// A listener that content has wired to an event.
struct WiredListener {
  Handle<Object> target;
  const MethodInfo* method = nullptr;
  /// Passed in place of the event's payload.
  std::optional<Argument> constant;
};

/// Names a run-time listener, to remove it by.
enum class ListenerToken : std::uint64_t {};

/// The part of an `Event` that does not depend on its payload.
class EventBase {
 public:
  std::span<const WiredListener> wired() const;
  void set_wired(std::vector<WiredListener> listeners);
  /// True when nothing listens.
  bool empty() const;

  void Remove(ListenerToken token);
  /// Removes the run-time listeners. The wired ones stay.
  void RemoveAll() { listeners_.reset(); }

 protected:
  /// The bytes of a pointer to a member function.
  using MethodKey = std::array<char, sizeof(void (Object::*)())>;
  using Call = std::function<void(const void* payload)>;

  template <class Method>
  static MethodKey KeyOf(Method method) {
    return std::bit_cast<MethodKey>(method);
  }

  ListenerToken AddCall(const Object* owner, const MethodKey& key, Call call);
  void RemoveCall(const Object* owner, const MethodKey& key);
  void InvokeAll(const void* payload, Argument (*pack)(const void* payload)) const;

 private:
  struct Listener;

  // Both lists are replaced, never changed, so an invocation holds its snapshot without copying.
  std::shared_ptr<const std::vector<WiredListener>> wired_;
  std::shared_ptr<const std::vector<Listener>> listeners_;
};

/// A bindable event. Wired listeners run first. Listeners may add, remove and invoke from inside an invocation,
/// which walks the listeners it began with. Content can wire events with no payload or one that is an `Argument`.
template <class... Args>
class Event : public EventBase {
 public:
  ListenerToken Add(std::function<void(Args...)> listener) { return Add(nullptr, std::move(listener)); }

  /// Listens for as long as `owner` lives, so the listener may capture it.
  ListenerToken Add(const Object* owner, std::function<void(Args...)> listener) {
    return AddCall(owner, {}, Erase(std::move(listener)));
  }

  /// Listens for as long as `target` lives.
  template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
  ListenerToken Add(T* target, Method method) {
    return AddCall(target, KeyOf(method), Erase([=](const Args&... args) { (target->*method)(args...); }));
  }

  using EventBase::Remove;
  template <class T, class Method>
  void Remove(T* target, Method method) {
    RemoveCall(target, KeyOf(method));
  }

  void Invoke(Args... args) const {
    const Payload payload(args...);
    InvokeAll(&payload, Pack);
  }

 private:
  using Payload = std::tuple<Args&...>;

  template <class Listener>
  static Call Erase(Listener listener) {
    return [listener = std::move(listener)](const void* payload) {
      std::apply(listener, *static_cast<const Payload*>(payload));
    };
  }

  static Argument Pack([[maybe_unused]] const void* payload) {
    if constexpr (sizeof...(Args) == 1 && (Travels<std::decay_t<Args>> && ...)) {
      return (ArgumentTraits<std::decay_t<Args>>::Pack(std::get<0>(*static_cast<const Payload*>(payload))), ...);
    } else {
      return {};
    }
  }
};

}  // namespace engine
