/*
 * Looks up and edits content trees, and packs them into bytes and back. Encode and Decode rest on
 * the recursive Write and Read, which must agree on the order of fields. Lists and maps share one
 * child vector, and map children also carry a key. The typed accessors throw a ContentError that
 * names the place of the node.
 */
#include "engine/core/Node.h"

#include <algorithm>
#include <utility>

#include "engine/core/Bytes.h"

namespace engine {
namespace {

/// Far beyond any real content; it keeps hostile bytes from overflowing the stack.
constexpr int kDeepestTree = 128;

// Puts down a kind byte, then the text, or a child count and the children, with a key before each
// child of a map. A map from a to b becomes 3, 1, "a", 1, "b". Null is the kind byte alone.
void Write(const Node& node, ByteWriter& writer) {
  writer.Write<std::uint8_t>(static_cast<std::uint8_t>(node.kind()));
  if (node.isText()) writer.WriteText(node.text());
  if (!node.isList() && !node.isMap()) return;

  writer.WriteVarint(node.children().size());
  for (const Node& child : node.children()) {
    if (node.isMap()) writer.WriteText(child.key);
    Write(child, writer);
  }
}

Node Read(ByteReader& reader, int depth) {
  const auto kind = static_cast<Node::Kind>(reader.Read<std::uint8_t>());
  // The kind is checked before any use, which relies on Map staying the last enumerator.
  if (kind > Node::Kind::Map || depth > kDeepestTree) throw Error("malformed content");
  if (kind == Node::Kind::Null) return {};
  if (kind == Node::Kind::Text) return Node(std::string(reader.ReadText()));

  Node node(kind);
  for (auto count = reader.ReadVarint(); count > 0; --count) {
    // The key precedes its child in the bytes, so it has to be read before the recursive call.
    const std::string_view key = node.isMap() ? reader.ReadText() : "";
    node.children().emplace_back(Read(reader, depth + 1)).key = key;
  }
  return node;
}

}  // namespace

const std::string& Node::text() const {
  if (!isText()) throw ContentError(*this, "expected a single value");
  return text_;
}

std::span<const Node> Node::items() const {
  if (!isList() && !isNull()) throw ContentError(*this, "expected a list");
  return children_;
}

std::span<const Node> Node::entries() const {
  if (!isMap() && !isNull()) throw ContentError(*this, "expected a map");
  return children_;
}

const Node* Node::Find(std::string_view entryKey) const {
  const auto entry = std::ranges::find(children_, entryKey, &Node::key);
  // The search is linear and gives the first match; anything but a map gives null.
  return isMap() && entry != children_.end() ? &*entry : nullptr;
}

Node* Node::Find(std::string_view entryKey) { return const_cast<Node*>(std::as_const(*this).Find(entryKey)); }

Node& Node::Set(std::string entryKey, Node value) {
  if (isNull()) kind_ = Kind::Map;
  if (!isMap()) throw ContentError(*this, "expected a map");
  Node* entry = Find(entryKey);
  // Assigning a node replaces its key too, so the new value must carry the key before it is
  // stored. The returned reference lasts only until the children next move.
  value.key = std::move(entryKey);
  return entry ? *entry = std::move(value) : children_.emplace_back(std::move(value));
}

void Node::Remove(std::string_view entryKey) {
  std::erase_if(children_, [&](const Node& entry) { return entry.key == entryKey; });
}

std::string Node::Encode() const {
  ByteWriter writer;
  Write(*this, writer);
  return std::move(writer).bytes();
}

std::optional<Node> Node::Decode(std::string_view bytes) {
  try {
    ByteReader reader(bytes);
    Node node = Read(reader, 0);
    if (reader.remaining() == 0) return node;
  } catch (const Error&) {
  }
  return std::nullopt;
}

std::string ContentError::Place(const Node& at) {
  const std::string key = at.key.empty() ? "" : at.key + ": ";
  return at.location.file ? fmt::format("{}:{}: {}", *at.location.file, at.location.line, key) : key;
}

}  // namespace engine
