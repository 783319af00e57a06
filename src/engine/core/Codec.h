#pragma once

#include <array>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

#include "engine/core/Asset.h"
#include "engine/core/Engine.h"
#include "engine/core/Enum.h"
#include "engine/core/Event.h"
#include "engine/core/Flags.h"
#include "engine/core/Reader.h"
#include "engine/core/TypeInfo.h"

namespace engine {

struct Curve;
template <class T, std::size_t Capacity>
class FixedList;
template <std::size_t Size>
class FixedString;

/// The content form of a type. This one serves described records; specialise it for anything else.
/// `Read` throws `ContentError`. `Copy` is needed only where assignment would not do for a clone.
template <class T>
struct Codec {
  static_assert(
      requires { &T::Describe; }, "this type needs a Describe function or a Codec");
  using Record = T;

  static void Read(const Node& node, T& value, Reader& reader) { TypeOf<T>().Read(node, &value, reader); }
  static void Copy(const T& from, T& to, const Remap& remap) {
    TypeOf<T>().CopyFields(&from, &to, remap);
    TypeOf<T>().AfterLoad(&to);
  }
};

template <class T>
void ReadValue(const Node& node, T& value, Reader& reader) {
  Codec<T>::Read(node, value, reader);
}

template <class T>
T ReadAs(const Node& node, Reader& reader) {
  T value{};
  Codec<T>::Read(node, value, reader);
  return value;
}

template <class T>
void CopyValue(const T& from, T& to, const Remap& remap) {
  if constexpr (requires { Codec<T>::Copy(from, to, remap); }) {
    Codec<T>::Copy(from, to, remap);
  } else {
    to = from;
  }
}

namespace detail {

bool ReadBool(const Node& node);
std::int64_t ReadInteger(const Node& node, std::int64_t lowest, std::uint64_t highest);
double ReadReal(const Node& node);
std::int64_t ReadEnum(const Node& node, std::span<const Enumerator> enumerators);
std::span<const Node> ItemsOf(const Node& node, std::size_t count);
void ReadWiring(const Node& node, EventBase& event, ArgumentKind payload, Reader& reader);
void CopyWiring(const EventBase& from, EventBase& to, const Remap& remap);
std::shared_ptr<Asset> ReadAsset(const Node& node, const std::type_info& wanted, bool (*accepts)(Object&));

/// A record held by pointer comes apart as the record does. An asset so held is a name, or a map of its fields.
template <class V, bool = std::derived_from<V, Asset>>
struct HeldParts {
  using Inner = V;
};
template <class V>
struct HeldParts<V, true> {
  using Record = V;
};

template <class T>
bool Is(Object& object) {
  if constexpr (std::same_as<const T, const Object>) {
    return true;
  } else {
    return dynamic_cast<const T*>(&object) != nullptr;
  }
}

}  // namespace detail

template <>
struct Codec<bool> {
  static void Read(const Node& node, bool& value, Reader&) { value = detail::ReadBool(node); }
};

/// Decimal, or hexadecimal after "0x".
template <std::integral T>
struct Codec<T> {
  static void Read(const Node& node, T& value, Reader&) {
    value = static_cast<T>(detail::ReadInteger(node, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
  }
};

template <std::floating_point T>
struct Codec<T> {
  static void Read(const Node& node, T& value, Reader&) { value = static_cast<T>(detail::ReadReal(node)); }
};

/// A member's name.
template <class E>
  requires std::is_enum_v<E>
struct Codec<E> {
  static void Read(const Node& node, E& value, Reader&) {
    value = static_cast<E>(detail::ReadEnum(node, Enumerators<E>()));
  }
};

/// A member's name, or a list of them.
template <class E>
struct Codec<Flags<E>> {
  static void Read(const Node& node, Flags<E>& flags, Reader& reader) {
    flags = {};
    for (const Node& item : node.oneOrMore()) flags.Set(ReadAs<E>(item, reader));
  }
};

template <>
struct Codec<std::string> {
  static void Read(const Node& node, std::string& value, Reader&) { value = node.isNull() ? "" : node.text(); }
};

/// Text that does not fit is refused rather than cut.
template <std::size_t Size>
struct Codec<FixedString<Size>> {
  static void Read(const Node& node, FixedString<Size>& value, Reader& reader) {
    const auto text = ReadAs<std::string>(node, reader);
    if (text.size() > value.kCapacity) throw ContentError(node, "\"{}\" has more than {} bytes", text, value.kCapacity);
    value = text;
  }
};

/// Kept as written, for the holder to read later.
template <>
struct Codec<Node> {
  static void Read(const Node& node, Node& value, Reader&) { value = node; }
};

/// A list of components, or one number for all of them.
template <glm::length_t N, class T>
struct Codec<glm::vec<N, T>> {
  static void Read(const Node& node, glm::vec<N, T>& value, Reader& reader) {
    for (int i = 0; i < N; ++i) ReadValue(node.isText() ? node : detail::ItemsOf(node, N)[i], value[i], reader);
  }
};

/// Euler angles in degrees.
template <>
struct Codec<glm::quat> {
  static void Read(const Node& node, glm::quat& value, Reader& reader);
};

/// "#rrggbb" or "#rrggbbaa", a list of three or four components, or a pair of a colour and its alpha.
template <>
struct Codec<Color> {
  static void Read(const Node& node, Color& value, Reader& reader);
};

/// One number, or keys: [time, value], which joins its neighbours straight, or [time, value, slope] or
/// [time, value, in, out].
template <>
struct Codec<Curve> {
  static void Read(const Node& node, Curve& curve, Reader& reader);
};

template <class T>
struct Codec<std::optional<T>> {
  using Inner = T;
  static void Read(const Node& node, std::optional<T>& value, Reader& reader) {
    value.reset();
    if (!node.isNull()) ReadValue(node, value.emplace(T{}), reader);
  }
  static void Copy(const std::optional<T>& from, std::optional<T>& to, const Remap& remap) {
    to.reset();
    if (from) CopyValue(*from, to.emplace(T{}), remap);
  }
};

template <class T>
struct Codec<std::vector<T>> {
  using Item = T;
  static constexpr bool kItemsAreEntries = false;
  static void Read(const Node& node, std::vector<T>& values, Reader& reader) {
    values.clear();
    values.reserve(node.items().size());
    for (const Node& item : node.items()) values.push_back(ReadAs<T>(item, reader));
  }
  static void Copy(const std::vector<T>& from, std::vector<T>& to, const Remap& remap) {
    if constexpr (std::is_arithmetic_v<T>) {
      to = from;
    } else {
      to = std::vector<T>(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) CopyValue(from[i], to[i], remap);
    }
  }
};

template <class T, std::size_t Capacity>
struct Codec<FixedList<T, Capacity>> {
  using Item = T;
  static constexpr bool kItemsAreEntries = false;
  static void Read(const Node& node, FixedList<T, Capacity>& values, Reader& reader) {
    if (node.items().size() > Capacity) throw ContentError(node, "expected at most {} items", Capacity);
    values.clear();
    for (const Node& item : node.items()) values.push_back(ReadAs<T>(item, reader));
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Read(const Node& node, std::array<T, N>& values, Reader& reader) {
    for (std::size_t i = 0; i < N; ++i) ReadValue(detail::ItemsOf(node, N)[i], values[i], reader);
  }
  static void Copy(const std::array<T, N>& from, std::array<T, N>& to, const Remap& remap) {
    for (std::size_t i = 0; i < N; ++i) CopyValue(from[i], to[i], remap);
  }
};

/// A path to a scene object, or the name of an asset or a template.
template <class T>
struct Codec<Handle<T>> {
  static constexpr bool kNeedsDocument = true;
  static void Read(const Node& node, Handle<T>& value, Reader& reader) {
    value =
        node.isNull() ? nullptr : dynamic_cast<T*>(&reader.Resolve(node, detail::Is<T>, TypeInfo::Of(typeid(T)).name));
  }
  static void Copy(const Handle<T>& from, Handle<T>& to, const Remap& remap) { to = remap(from); }
};

/// An asset by name or written in place, or any other record written in place. Clones share it.
template <class T>
struct Codec<std::shared_ptr<T>> : detail::HeldParts<std::remove_const_t<T>> {
  using Value = std::remove_const_t<T>;

  static void Read(const Node& node, std::shared_ptr<T>& value, Reader& reader) {
    if (node.isNull()) {
      value = nullptr;
    } else if constexpr (std::derived_from<Value, Asset>) {
      value = std::static_pointer_cast<T>(detail::ReadAsset(node, typeid(Value), detail::Is<Value>));
    } else {
      auto record = std::make_shared<Value>();
      ReadValue(node, *record, reader);
      value = std::move(record);
    }
  }
};

template <class T>
struct Codec<AssetName<T>> {
  static void Read(const Node& node, AssetName<T>& name, Reader& reader) {
    ReadValue(node, name.value, reader);
    if (!name.value.empty()) Get<AssetLibrary>().Report({node, detail::Is<T>});
  }
};

/// One listener or a list of them, each "Path.method", "Path.Type.method" or either with "(constant)".
template <class... Args>
struct Codec<Event<Args...>> {
  static constexpr bool kNeedsDocument = true;
  static void Read(const Node& node, Event<Args...>& event, Reader& reader) {
    ArgumentKind payload = ArgumentKind::None;
    if constexpr (sizeof...(Args) == 1) payload = (ArgumentTraits<std::decay_t<Args>>::kKind, ...);
    detail::ReadWiring(node, event, payload, reader);
  }
  static void Copy(const Event<Args...>& from, Event<Args...>& to, const Remap& remap) {
    detail::CopyWiring(from, to, remap);
  }
};

}  // namespace engine
