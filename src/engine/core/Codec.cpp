/*
 * Turns nodes of content into C++ values and reports what it can't read as a `ContentError` at the
 * node concerned. For events, `ReadWiring` passes each written call, such as `Path.method` or
 * `Path.method(constant)`, to `ReadListener`, which finds the target and the method;
 * `BindConstant` then settles which overload gets the constant. `CopyWiring` carries finished
 * listeners over to another event. The other readers each handle one kind of value, and
 * `ReadAsset` goes through the shared `AssetLibrary`.
 */
#include "engine/core/Codec.h"

#include <charconv>

#include "engine/core/Math.h"
#include "engine/core/Text.h"

namespace engine {
namespace {

// Tells whether the type has any overload that takes a constant. The one returned is provisional,
// since `BindConstant` may settle on a later one.
const MethodInfo* FindWithParameter(const TypeInfo& type, std::string_view name) {
  const auto method = std::ranges::find_if(
      type.methods, [&](const MethodInfo& method) { return method.name == name && method.readConstant; });
  return method == type.methods.end() ? nullptr : &*method;
}

/// What stands between the brackets of a call, as a parameter of this kind reads it.
Node ConstantFor(ArgumentKind parameter, const Node& written) {
  // Empty brackets mean null, not the lack of a parameter: `Path.method()` still needs a method
  // that takes one.
  if (written.text().empty()) return Node(Node::Kind::Null, written.location);
  const bool isVector = parameter == ArgumentKind::Point || parameter == ArgumentKind::Vector;
  const std::vector<std::string> parts = Split(written.text(), ',');
  // Only vectors are split, so `1, 2` becomes a list of two for a point but stays one text, comma
  // included, for a text parameter.
  if (!isVector || parts.size() == 1) return written;
  Node list(Node::Kind::List, written.location);
  for (const std::string& part : parts) list.children().emplace_back(std::string(Trim(part)), written.location);
  return list;
}

/// The first overload that can read the constant takes it.
void BindConstant(WiredListener& listener, const Node& constant, Reader& reader) {
  std::exception_ptr firstError;
  for (const MethodInfo& method : listener.target->type().methods) {
    if (method.name != listener.method->name || !method.readConstant) continue;
    try {
      // If this throws, neither the constant nor the method has changed, and the next overload
      // gets its turn.
      listener.constant = method.readConstant(ConstantFor(method.parameter, constant), reader);
      listener.method = &method;
      return;
    } catch (const ContentError&) {
      if (!firstError) firstError = std::current_exception();
    }
  }
  // `firstError` is set here: `ReadListener` has already found a method of this name with a
  // parameter, so at least one overload was tried and failed.
  std::rethrow_exception(firstError);
}

WiredListener ReadListener(const Node& node, ArgumentKind payload, Reader& reader) {
  std::string_view call = node.text();
  std::optional<std::string> constant;
  // The constant runs from the first opening bracket to a closing one at the very end, so it may
  // contain brackets itself. It is cut off before the dot is sought: in `Menu.show(1.5)` the last
  // dot would otherwise be the one in the number.
  if (const auto open = call.find('('); open != std::string_view::npos && call.ends_with(')')) {
    constant = call.substr(open + 1, call.size() - open - 2);
    call = call.substr(0, open);
  }
  // The last dot separates the method, so the path before it may contain dots.
  const auto dot = call.rfind('.');
  if (dot == std::string_view::npos) throw ContentError(node, "expected Path.method, not \"{}\"", call);

  const std::string_view name = call.substr(dot + 1);
  // With a constant, the event's payload plays no part in the choice of method; without one, the
  // method has to suit that payload.
  const auto methodOf = [&](Object& object) {
    return constant ? FindWithParameter(object.type(), name) : object.type().FindMethod(name, payload);
  };
  const std::string wanted =
      constant ? fmt::format("method {} with a parameter", name) : fmt::format("method {} that suits the event", name);
  Object& target = reader.Resolve(Node(std::string(call.substr(0, dot)), node.location), methodOf, wanted);

  WiredListener listener{&target, methodOf(target)};
  if (constant) BindConstant(listener, Node(*constant, node.location), reader);
  return listener;
}

}  // namespace

bool detail::ReadBool(const Node& node) {
  if (node.text() != "true" && node.text() != "false") {
    throw ContentError(node, "expected true or false, not \"{}\"", node.text());
  }
  return node.text() == "true";
}

// `std::from_chars` accepts neither blanks nor a plus sign nor the prefix `0x`, which is therefore
// skipped by hand. It stops at the first character that doesn't fit, so `12px` is caught by
// comparing `ptr` with the end. Numbers beyond 64 signed bits fail here too.
std::int64_t detail::ReadInteger(const Node& node, std::int64_t lowest, std::uint64_t highest) {
  const std::string& text = node.text();
  const bool isHex = text.starts_with("0x");
  const char* end = text.data() + text.size();
  std::int64_t value = 0;
  const auto result = std::from_chars(text.data() + (isHex ? 2 : 0), end, value, isHex ? 16 : 10);
  if (result.ec != std::errc() || result.ptr != end) {
    throw ContentError(node, "expected a whole number, not \"{}\"", text);
  }
  // `highest` is unsigned, and a plain `>` would turn -1 into a huge number, above any ordinary
  // limit. `std::cmp_greater` compares the true values.
  if (value < lowest || std::cmp_greater(value, highest)) {
    throw ContentError(node, "{} is outside {}..{}", text, lowest, highest);
  }
  return value;
}

double detail::ReadReal(const Node& node) {
  const auto value = TryParse<double>(node.text());
  // Ordered comparisons with NaN are false, so a later range test written as `value > limit` would
  // let it through.
  if (!value || std::isnan(*value)) throw ContentError(node, "expected a number, not \"{}\"", node.text());
  return *value;
}

// Names must match exactly, case included. Those passed over are gathered for the message.
std::int64_t detail::ReadEnum(const Node& node, std::span<const Enumerator> enumerators) {
  std::vector<std::string_view> names;
  for (const Enumerator& enumerator : enumerators) {
    if (enumerator.name == node.text()) return enumerator.value;
    names.push_back(enumerator.name);
  }
  throw ContentError(node, "\"{}\" is none of {}", node.text(), Join(names, ", "));
}

std::span<const Node> detail::ItemsOf(const Node& node, std::size_t count) {
  if (node.items().size() != count) throw ContentError(node, "expected a list of {} values", count);
  return node.items();
}

// The event changes only after every listener has been read, so an error in the last one leaves
// its former wiring whole.
void detail::ReadWiring(const Node& node, EventBase& event, ArgumentKind payload, Reader& reader) {
  std::vector<WiredListener> listeners;
  for (const Node& item : node.oneOrMore()) listeners.push_back(ReadListener(item, payload, reader));
  event.set_wired(std::move(listeners));
}

// A listener can refer to objects in two places, its target and a constant that is a handle. Both
// are remapped, or the copy would still act on, or pass along, objects of the original. The work
// is done on a copy of the list, so `from` stays as it was.
void detail::CopyWiring(const EventBase& from, EventBase& to, const Remap& remap) {
  std::vector<WiredListener> listeners(from.wired().begin(), from.wired().end());
  for (WiredListener& listener : listeners) {
    listener.target = remap(listener.target);
    if (auto* object = listener.constant ? std::get_if<Handle<Object>>(&*listener.constant) : nullptr) {
      *object = remap(*object);
    }
  }
  to.set_wired(std::move(listeners));
}

// Text names a shared asset, which other holders may have too. A map is an asset written in place:
// it gets no name, is not shared through the library, and is of the wanted type unless it states
// its own. Either way the type can turn out wrong, so `accepts` has the last word.
std::shared_ptr<Asset> detail::ReadAsset(const Node& node, const std::type_info& wanted, bool (*accepts)(Object&)) {
  auto& library = Get<AssetLibrary>();
  const TypeInfo& type = TypeInfo::Of(wanted);
  auto asset = node.isText() ? library.Follow(node) : library.Read("", node, &type);
  // Only `Follow` can lead here, as `Read` throws rather than return null.
  if (!asset) throw ContentError(node, "there is no asset \"{}\"", node.text());
  if (!accepts(*asset)) throw ContentError(node, "expected a {}, not a {}", type.name, asset->type().name);
  return asset;
}

// A rotation is written as three Euler angles in degrees, not as the four components of the
// quaternion.
void Codec<glm::quat>::Read(const Node& node, glm::quat& value, Reader& reader) {
  detail::ItemsOf(node, 3);
  value = FromEulerDegrees(ReadAs<glm::vec3>(node, reader));
}

// A colour may be a text, a pair of a colour and its alpha, or three or four numbers. Three
// numbers get an alpha of 1; lists of other lengths are left to the `glm::vec4` reader.
void Codec<Color>::Read(const Node& node, Color& value, Reader& reader) {
  if (node.isText()) {
    const auto color = Color::TryParse(node.text());
    if (!color) throw ContentError(node, "expected a colour like \"#rrggbb\", not \"{}\"", node.text());
    value = *color;
  } else if (const auto items = node.items(); items.size() == 2) {
    // The first item is read as a colour in its own right, so it may take any of these forms, as
    // in `["#rrggbb", 0.5]`.
    value = ReadAs<Color>(items[0], reader).WithAlpha(ReadAs<float>(items[1], reader));
  } else {
    value = Color::FromVector(items.size() == 3 ? glm::vec4(ReadAs<glm::vec3>(node, reader), 1)
                                                : ReadAs<glm::vec4>(node, reader));
  }
}

}  // namespace engine
