#include "tools/packer/Yaml.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <algorithm>
#include <sstream>
#include <utility>

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;

/// Builds the tree straight from the parser's events, which is several times faster than converting its own tree.
class TreeBuilder final : public YAML::EventHandler {
 public:
  TreeBuilder(const std::string& text, std::string file)
      : text_(text), file_(std::make_shared<const std::string>(std::move(file))) {}

  Node At(const YAML::Mark& mark, Node::Kind kind = Node::Kind::Null) const {
    return Node(kind, {file_, mark.line + 1});
  }

  Node TakeRoot() { return std::move(root_); }

 private:
  /// A list or map that is still being read.
  struct Open {
    Node node;
    /// The key that waits for its value.
    std::optional<Node> key;
  };

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (std::exchange(started_, true)) throw ContentError(At(mark), "a file holds one document");
  }
  void OnDocumentEnd() override {}

  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override { Add(At(mark)); }
  void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t, const std::string& text) override {
    // The parser lets a quoted text that is never closed run to the end of the file, taking the fields after it.
    if (!IsClosed(mark)) throw ContentError(At(mark), "the quoted text that starts here is not closed");
    Add(Node(text, At(mark).location));
  }
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override {
    throw ContentError(At(mark), "use a $variable or a template in place of an alias");
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    open_.push_back({At(mark, Node::Kind::List)});
  }
  void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t, YAML::EmitterStyle::value) override {
    open_.push_back({At(mark, Node::Kind::Map)});
  }
  void OnSequenceEnd() override { Close(); }
  void OnMapEnd() override { Close(); }

  void Close() {
    Node node = std::move(open_.back().node);
    open_.pop_back();
    Add(std::move(node));
  }

  void Add(Node node) {
    if (open_.empty()) {
      root_ = std::move(node);
      return;
    }
    auto& [holder, key] = open_.back();
    if (holder.isList()) {
      holder.children().push_back(std::move(node));
    } else if (key) {
      node.location = key->location;
      node.key = key->text();
      holder.children().push_back(std::move(node));
      key.reset();
    } else {
      if (holder.Find(node.text())) throw ContentError(node, "\"{}\" is given twice", node.text());
      key = std::move(node);
    }
  }

  bool IsClosed(const YAML::Mark& mark) const {
    if (mark.pos < 0) return true;
    const std::size_t start = ValueStart(mark.pos);
    if (start >= text_.size()) return true;
    const char quote = text_[start];
    if (quote != '"' && quote != '\'') return true;
    for (std::size_t at = start + 1; at < text_.size(); ++at) {
      if (quote == '"' && text_[at] == '\\') {
        ++at;
      } else if (text_[at] == quote) {
        // Within single quotes, two of them stand for one.
        if (quote == '"' || at + 1 == text_.size() || text_[at + 1] != quote) return true;
        ++at;
      }
    }
    return false;
  }

  /// Where a scalar's own text begins: the parser marks it at the tag or anchor that it may have, which may even
  /// stand on the line before.
  std::size_t ValueStart(std::size_t at) const {
    while (at < text_.size() && (text_[at] == '!' || text_[at] == '&')) {
      at = std::min(text_.find_first_of(" \t\r\n", at), text_.size());
      at = std::min(text_.find_first_not_of(" \t\r\n", at), text_.size());
    }
    return at;
  }

  const std::string& text_;
  std::shared_ptr<const std::string> file_;
  std::vector<Open> open_;
  Node root_;
  bool started_ = false;
};

}  // namespace

Node ParseYaml(const std::string& text, std::string file) {
  TreeBuilder builder(text, std::move(file));
  // The parser takes a NUL byte for an escape and drops it with the character after it; YAML allows none anyway.
  if (const std::size_t nul = text.find('\0'); nul != text.npos) {
    YAML::Mark mark;
    mark.line = static_cast<int>(std::count(text.begin(), text.begin() + nul, '\n'));
    throw ContentError(builder.At(mark), "a NUL byte has no place in YAML; write \"\\0\" in double quotes");
  }
  std::istringstream stream(text);
  try {
    for (YAML::Parser parser(stream); parser.HandleNextDocument(builder);) continue;
  } catch (const YAML::Exception& error) {
    throw ContentError(builder.At(error.mark), "{}", error.msg);
  }
  return builder.TakeRoot();
}

}  // namespace packer
