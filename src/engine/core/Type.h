#pragma once

#include <bit>

#include "engine/core/Codec.h"
#include "engine/core/TypeInfo.h"

namespace engine {

namespace detail {

template <class V>
constexpr ValueOperations MakeValueOperations();

template <class V>
inline constexpr ValueOperations kValueOperations = MakeValueOperations<V>();

/// A codec says how its value comes apart: `Record` for the fields of a described type, `Inner` for a value read as
/// another, `Item` for one read item by item, and `kNeedsDocument` where it finds things in the document around it.
template <class V>
constexpr bool ReadsAlone() {
  using C = Codec<V>;
  if constexpr (requires { C::kNeedsDocument; }) {
    return false;
  } else if constexpr (requires { typename C::Inner; }) {
    return ReadsAlone<typename C::Inner>();
  } else if constexpr (requires { typename C::Item; }) {
    return ReadsAlone<typename C::Item>();
  } else {
    return std::default_initializable<V>;
  }
}

template <class V>
constexpr void DescribeParts(ValueOperations& operations) {
  using C = Codec<V>;
  if constexpr (requires { typename C::Inner; }) {
    const ValueOperations& inner = kValueOperations<typename C::Inner>;
    operations.record = inner.record;
    operations.item = inner.item;
    operations.itemsAreEntries = inner.itemsAreEntries;
  } else if constexpr (requires { typename C::Record; }) {
    operations.record = &TypeOf<typename C::Record>;
  } else if constexpr (requires { typename C::Item; }) {
    operations.item = &kValueOperations<typename C::Item>;
    operations.itemsAreEntries = C::kItemsAreEntries;
  }
  if constexpr (ReadsAlone<V>()) {
    operations.readAlone = [](const Node& node, Reader& reader) {
      V value{};
      ReadValue(node, value, reader);
    };
  }
}

template <class V>
constexpr ValueOperations MakeValueOperations() {
  ValueOperations operations{
      .read = [](const Node& node, void* value, Reader& reader) { ReadValue(node, *static_cast<V*>(value), reader); },
      .copy = [](const void* from, void* to,
                 const Remap& remap) { CopyValue(*static_cast<const V*>(from), *static_cast<V*>(to), remap); }};
  if constexpr (Travels<V>) {
    operations.kind = ArgumentTraits<V>::kKind;
    operations.get = [](const void* value) { return ArgumentTraits<V>::Pack(*static_cast<const V*>(value)); };
    operations.set = [](void* value, const Argument& argument) {
      *static_cast<V*>(value) = ArgumentTraits<V>::Unpack(argument);
    };
  }
  DescribeParts<V>(operations);
  return operations;
}

template <class Constant>
Argument ReadConstant(const Node& node, Reader& reader) {
  return ArgumentTraits<Constant>::Pack(ReadAs<Constant>(node, reader));
}

template <class Target>
constexpr auto ObjectTestFor(Handle<Target>*) {
  return &Is<Target>;
}
constexpr bool (*ObjectTestFor(void*))(Object&) { return nullptr; }

/// The class whose `Describe` a type has: itself, or the base that it inherits the function from.
template <class Owner>
Owner* DescriberOf(void (*)(Type<Owner>&));

}  // namespace detail

/// Builds the description of `T` inside its `static void Describe(engine::Type<T>& type)`. Loading, cloning, wiring,
/// calls by name, animation and the packer's checks all go by it. Names must be string literals. Headers need only
/// the declaration in "engine/core/Object.h".
template <class T>
class Type {
 public:
  /// Takes over the fields, methods and hooks of a base class. `Behaviour` itself needs no mention.
  template <class B>
  Type& Base() {
    // A pointer to a member is its offset, and converting one to the derived class adds the offset of the base.
    const char T::*start = std::bit_cast<const char B::*>(std::ptrdiff_t{0});
    info_.Inherit(TypeOf<B>(), std::bit_cast<std::ptrdiff_t>(start));
    hasObjectBase_ |= std::derived_from<B, Object>;
    return *this;
  }

  /// Content may leave it out, and it then keeps its initial value.
  template <class V, class Owner>
  Type& Field(std::string_view name, V Owner::*member) {
    return AddField<V>(name, member, false);
  }

  /// Content must give it.
  template <class V, class Owner>
  Type& Required(std::string_view name, V Owner::*member) {
    return AddField<V>(name, member, true);
  }

  /// A method or setter that events, messages and clips may call. Overloads are listed one by one; results are dropped.
  template <class Result, class Owner, class... Parameter>
  Type& Method(std::string_view name, Result (Owner::*method)(Parameter...)) {
    return AddMethod<std::decay_t<Parameter>...>(name, method);
  }
  template <class Result, class Owner, class... Parameter>
  Type& Method(std::string_view name, Result (Owner::*method)(Parameter...) const) {
    return AddMethod<std::decay_t<Parameter>...>(name, method);
  }

  /// The field described last gives a name that the game looks `space` things up by, or asks for one; the packer
  /// refuses a name asked for that nothing offers.
  Type& Offers(std::string_view space) {
    info_.fields.back().naming = NameRole{space, true};
    return *this;
  }
  Type& Asks(std::string_view space) {
    info_.fields.back().naming = NameRole{space, false};
    return *this;
  }

  /// Lets content write the value of this one field in place of the whole map.
  Type& Shorthand(std::string_view fieldName) {
    info_.shorthand = fieldName;
    return *this;
  }

  /// Runs after loading and on a fresh clone. Throwing `Error` from it refuses the content, with file and line.
  template <class Hook>
  Type& AfterLoad(Hook hook) {
    info_.afterLoad.push_back({0, [hook](void* instance) { std::invoke(hook, *static_cast<T*>(instance)); }});
    return *this;
  }

  /// Runs on the original before it is cloned.
  template <class Hook>
  Type& BeforeSave(Hook hook) {
    info_.beforeSave.push_back({0, [hook](void* instance) { std::invoke(hook, *static_cast<T*>(instance)); }});
    return *this;
  }

  /// Reads the whole node by hand, in place of the fields. Not inherited.
  Type& ReadWith(void (T::*read)(const Node&, Reader&)) {
    info_.customRead = [read](const Node& node, void* instance, Reader& reader) {
      (static_cast<T*>(instance)->*read)(node, reader);
    };
    return *this;
  }

 private:
  friend const TypeInfo& TypeOf<T>();

  void Complete() {
    if constexpr (requires { T::Describe(*this); }) {
      T::Describe(*this);
    } else if constexpr (requires { detail::DescriberOf(&T::Describe); }) {
      Base<std::remove_pointer_t<decltype(detail::DescriberOf(&T::Describe))>>();
    }
    if constexpr (requires { requires !std::same_as<T, typename T::DescribedBase>; }) {
      if (!hasObjectBase_) Base<typename T::DescribedBase>();
    }
    if constexpr (std::derived_from<T, Object> && std::default_initializable<T>) {
      info_.create = []() -> std::unique_ptr<Object> { return std::make_unique<T>(); };
    }
  }

  template <class V>
  Type& AddField(std::string_view name, V T::*member, bool isRequired) {
    info_.fields.push_back({name, std::bit_cast<std::ptrdiff_t>(member), &detail::kValueOperations<V>, isRequired});
    return *this;
  }

  template <class... Parameter, class Pointer>
  Type& AddMethod(std::string_view name, Pointer method) {
    static_assert(sizeof...(Parameter) <= 1 && (Travels<Parameter> && ...), "a method takes at most one Argument");
    MethodInfo info{.name = name, .invoke = [method](Object& target, [[maybe_unused]] const Argument& argument) {
                      (static_cast<T&>(target).*method)(ArgumentTraits<Parameter>::Unpack(argument)...);
                    }};
    (DescribeParameter<Parameter>(info), ...);
    // The first that fits is taken: an overload listed earlier, and any of its own before an inherited one.
    info_.methods.insert(info_.methods.begin() + ownMethodCount_++, std::move(info));
    return *this;
  }

  template <class Parameter>
  static void DescribeParameter(MethodInfo& info) {
    using Constant = typename ArgumentTraits<Parameter>::Constant;
    info.parameter = ArgumentTraits<Parameter>::kKind;
    info.readConstant = detail::ReadConstant<Constant>;
    info.acceptsObject = detail::ObjectTestFor(static_cast<Constant*>(nullptr));
  }

  TypeInfo& info_ = TypeInfo::Of(typeid(T));
  int ownMethodCount_ = 0;
  bool hasObjectBase_ = false;
};

/// The description of `T`, built at its first use, on the main thread.
template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo& described = []() -> const TypeInfo& {
    Type<T> type;
    type.Complete();
    return type.info_;
  }();
  return described;
}

}  // namespace engine
