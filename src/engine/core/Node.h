#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Error.h"

namespace engine {

/// Where a piece of content was written. Packed content has none.
struct SourceLocation {
  std::shared_ptr<const std::string> file;
  int line = 0;
};

/// Content as a tree. Scalars stay text, or raw bytes, until a field of known type reads them.
class Node {
 public:
  enum class Kind : std::uint8_t { Null, Text, List, Map };

  Node() = default;
  explicit Node(Kind kind, SourceLocation where = {}) : location(std::move(where)), kind_(kind) {}
  explicit Node(std::string text, SourceLocation where = {})
      : location(std::move(where)), kind_(Kind::Text), text_(std::move(text)) {}

  Kind kind() const { return kind_; }
  bool isNull() const { return kind_ == Kind::Null; }
  bool isText() const { return kind_ == Kind::Text; }
  bool isList() const { return kind_ == Kind::List; }
  bool isMap() const { return kind_ == Kind::Map; }

  /// Throws `ContentError` unless this is text.
  const std::string& text() const;
  /// The items of a list, none for null. Throws `ContentError` otherwise.
  std::span<const Node> items() const;
  /// The items of a list, or this node alone where content may leave out the brackets.
  std::span<const Node> oneOrMore() const { return isList() || isNull() ? items() : std::span(this, 1); }
  /// The entries of a map in their order, none for null. Throws `ContentError` otherwise.
  std::span<const Node> entries() const;
  /// Items or entries alike, for code that rewrites trees.
  std::vector<Node>& children() { return children_; }
  const std::vector<Node>& children() const { return children_; }

  const Node* Find(std::string_view entryKey) const;
  Node* Find(std::string_view entryKey);
  /// Adds an entry to a map, or replaces it where it stands.
  Node& Set(std::string entryKey, Node value);
  void Remove(std::string_view entryKey);

  /// The packed form, without locations.
  std::string Encode() const;
  /// None when the bytes are not exactly one well-formed tree.
  static std::optional<Node> Decode(std::string_view bytes);

  /// The key under which a map holds this node.
  std::string key;
  SourceLocation location;

 private:
  Kind kind_ = Kind::Null;
  std::string text_;
  std::vector<Node> children_;
};

/// A mistake in content. Its text is "file:line: reason" where the place is known.
class ContentError : public Error {
 public:
  template <class... Args>
  ContentError(const Node& at, fmt::format_string<Args...> format, Args&&... args)
      : Error("{}{}", Place(at), fmt::vformat(format, fmt::make_format_args(args...))) {}

 private:
  static std::string Place(const Node& at);
};

}  // namespace engine
