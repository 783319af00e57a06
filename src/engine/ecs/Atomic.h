#pragma once

#include <atomic>
#include <concepts>
#include <type_traits>

// For plain fields that several workers touch in one job. The end of the job orders them with everything else.
namespace engine::ecs {

/// Returns the sum that it stored.
template <std::integral T>
T AtomicAdd(T& field, std::type_identity_t<T> amount) {
  std::atomic_ref<T> atomic(field);
  return atomic += amount;
}

template <std::integral T>
void AtomicOr(T& field, std::type_identity_t<T> bits) {
  std::atomic_ref<T>(field).fetch_or(bits, std::memory_order_relaxed);
}

template <class T>
T AtomicLoad(const T& field) {
  return std::atomic_ref<T>(const_cast<T&>(field)).load(std::memory_order_relaxed);
}

template <class T>
void AtomicStore(T& field, std::type_identity_t<T> value) {
  std::atomic_ref<T>(field).store(value, std::memory_order_relaxed);
}

}  // namespace engine::ecs
