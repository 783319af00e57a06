/*
 * Keeps an event's listeners in two shared lists, one wired by content and one added at run time.
 * A change builds a new list and swaps the pointer, while an invocation holds on to the lists it
 * began with. Listeners can thus alter the event, or destroy it, during a call.
 */
#include "engine/core/Event.h"

#include <algorithm>

#include "engine/core/TypeInfo.h"

namespace engine {

struct EventBase::Listener {
  // True once a given owner has died. A listener added without an owner never becomes an orphan.
  bool isOrphan() const { return owner.isSet() && !owner; }

  ListenerToken token;
  Handle<const Object> owner;
  MethodKey key;
  Call call;
};

namespace {

template <class Listener, class Unwanted>
auto CopyWithout(const std::shared_ptr<const std::vector<Listener>>& listeners, Unwanted isUnwanted) {
  auto copy = std::make_shared<std::vector<Listener>>();
  if (listeners) std::ranges::remove_copy_if(*listeners, std::back_inserter(*copy), isUnwanted);
  return copy;
}

}  // namespace

std::span<const WiredListener> EventBase::wired() const { return wired_ ? *wired_ : std::span<const WiredListener>(); }

void EventBase::set_wired(std::vector<WiredListener> listeners) {
  // An empty list is stored as null, which lets `empty()` test the pointer alone.
  wired_ = listeners.empty() ? nullptr : std::make_shared<std::vector<WiredListener>>(std::move(listeners));
}

bool EventBase::empty() const {
  return !wired_ && (!listeners_ || std::ranges::all_of(*listeners_, &Listener::isOrphan));
}

ListenerToken EventBase::AddCall(const Object* owner, const MethodKey& key, Call call) {
  // One counter serves all events, so a token from one event matches nothing in another. Counting
  // starts at 1, which leaves a zero token matching no listener.
  static std::uint64_t lastToken = 0;
  // Each addition also sweeps out orphans, so they do not pile up on an event that keeps gaining
  // listeners.
  auto listeners = CopyWithout(listeners_, &Listener::isOrphan);
  listeners->push_back({ListenerToken{++lastToken}, owner, key, std::move(call)});
  listeners_ = std::move(listeners);
  return listeners_->back().token;
}

void EventBase::Remove(ListenerToken token) {
  listeners_ = CopyWithout(listeners_, [&](const Listener& listener) { return listener.token == token; });
}

void EventBase::RemoveCall(const Object* owner, const MethodKey& key) {
  // Drops each match, so a method added twice is gone after one call. `owner` must not be null.
  listeners_ = CopyWithout(
      listeners_, [&](const Listener& listener) { return listener.owner.id() == owner->id() && listener.key == key; });
}

void EventBase::InvokeAll(const void* payload, Argument (*pack)(const void*)) const {
  // A listener may destroy the event itself, so only these copies are used from here on.
  const auto wired = wired_;
  const auto listeners = listeners_;
  if (wired) {
    const Argument argument = pack(payload);
    for (const WiredListener& listener : *wired) {
      // The target is tested right before its own call, as an earlier listener may have destroyed
      // it.
      if (listener.target) listener.method->invoke(*listener.target, listener.constant ? *listener.constant : argument);
    }
  }
  if (listeners) {
    for (const Listener& listener : *listeners) {
      if (!listener.isOrphan()) listener.call(payload);
    }
  }
}

}  // namespace engine
