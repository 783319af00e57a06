/*
 * Turns a source document into a plain map by filling in variables and laying templates under the
 * maps that name them. A map first gathers its variables, then expands its own entries, then
 * instantiates its templates with those variables as arguments and merges its own entries on top.
 * Only a whole asset goes on to the schema check and the removal of `$none` and template names.
 */
#include "tools/packer/Expand.h"

#include <algorithm>
#include <cctype>
#include <deque>
#include <iterator>

#include "tools/packer/Merge.h"
#include "tools/packer/Schema.h"
#include "tools/packer/Sources.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;

struct Variable {
  /// Its key is "$name".
  Node value;
  // Set when the value is looked up or when a template declares the same name. One left unset in a
  // map with a template is reported as an unknown parameter.
  bool isUsed = false;
};

/// Searched from the back, so that the innermost of two namesakes wins.
using Scope = std::vector<Variable*>;

Variable* FindVariable(const Scope& scope, std::string_view name) {
  const auto found =
      std::find_if(scope.rbegin(), scope.rend(), [&](Variable* each) { return each->value.key == name; });
  return found == scope.rend() ? nullptr : *found;
}

/// A price such as "$4.99" is plain text.
bool IsVariable(std::string_view text) {
  // `$none` has the form of a variable but must stay as text until merging is done.
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) && text != kNone;
}

// Without a slash, rfind gives npos, and npos + 1 wraps to 0, which keeps the whole name.
std::string LastSegment(const std::string& name) { return name.substr(name.rfind('/') + 1); }

class Expander {
 public:
  explicit Expander(Sources& sources) : sources_(sources) {}

  /// Expands an asset for use under `reference`, with that map's variables in place of its own defaults.
  Node Instantiate(const Node& document, const Node& reference, const Scope& arguments) {
    const Entered entered(*this, document, reference);
    Node instance;
    // Merging into an empty node also applies keys such as "list+" and "/A/B" that the document
    // uses on its own content. The empty scope hides the user's variables, except those that the
    // document declares itself.
    Merge(instance, ExpandMap(document, {}, arguments));
    instance.Remove("abstract");
    return instance;
  }

  std::string Interpolate(const Node& node, const Scope& scope) {
    std::string text = node.text();
    // With n = 12, "Lv ${n}!" has its "${" at 3 and its brace at 6, becomes "Lv 12!", and the
    // search goes on from 5. Skipping the inserted value means that it is not scanned again.
    for (std::size_t at = 0; (at = text.find("${", at)) != text.npos;) {
      const std::size_t close = text.find('}', at);
      if (close == text.npos) throw ContentError(node, "a '${{' is not closed");
      const std::string value = LookUp("$" + text.substr(at + 2, close - at - 2), node, scope).text();
      // One `$none` turns the whole text into `$none`, so that the entry is dropped later.
      if (value == kNone) return value;
      text.replace(at, close + 1 - at, value);
      at += value.size();
    }
    return text;
  }

 private:
  /// Marks a template or constant as being expanded, to catch one that contains itself.
  struct Entered {
    Entered(Expander& expander, const Node& definition, const Node& reference) : open(expander.open_) {
      // Compares addresses, not names. Throwing before the push keeps the stack balanced, as the
      // destructor doesn't run for a constructor that throws.
      if (std::ranges::count(open, &definition))
        throw ContentError(reference, "\"{}\" contains itself", definition.key);
      open.push_back(&definition);
    }
    ~Entered() { open.pop_back(); }

    std::vector<const Node*>& open;
  };

  // Variables hide palette constants of the same name. A constant is expanded with an empty scope,
  // so it can refer only to other constants.
  Node LookUp(const std::string& name, const Node& use, const Scope& scope) {
    if (Variable* variable = FindVariable(scope, name)) {
      variable->isUsed = true;
      return variable->value;
    }
    const Node* constant = sources_.palette().Find(name.substr(1));
    if (!constant) throw ContentError(use, "{} is neither a variable nor in the palette", name);
    const Entered entered(*this, *constant, use);
    Node value = ExpandValue(*constant, {});
    value.location = use.location;
    return value;
  }

  Node ExpandValue(const Node& node, const Scope& scope) {
    if (node.isMap()) return ExpandMap(node, scope, {});
    if (node.isText()) {
      // A text that is just "$name" becomes the value itself, which may be a map or a list;
      // "${name}" inside a longer text can only insert text.
      return IsVariable(node.text()) ? LookUp(node.text(), node, scope) : Node(Interpolate(node, scope), node.location);
    }
    Node list(node.kind(), node.location);
    for (const Node& item : node.children()) {
      list.children().push_back(node.key == "children" ? ExpandChild(item, scope) : ExpandValue(item, scope));
    }
    return list;
  }

  /// A child made from a template is an object and no asset, and is called after the template unless it has a name.
  Node ExpandChild(const Node& node, const Scope& scope) {
    Node child = ExpandValue(node, scope);
    child.Remove("type");
    // Read from `node`, since expansion has replaced the template entry in `child` with the list
    // of names. With several templates no name is derived.
    const Node* base = node.Find("template");
    if (base && base->isText() && !child.Find("name")) {
      child.Set("name", Node(LastSegment(ExpandValue(*base, scope).text()), node.location));
    }
    return child;
  }

  // Both scopes are copies, so what this map declares reaches its entries and templates but not
  // its siblings. For example, {template: T, $n: 3} over T's {$n: 1, hp: $n} gives hp 3: T finds n
  // among the arguments and ignores its own 1.
  Node ExpandMap(const Node& map, Scope scope, Scope arguments) {
    // The scopes hold pointers into this container, and a deque keeps its elements in place as it
    // grows, unlike a vector.
    std::deque<Variable> declared;
    for (const Node& entry : map.entries()) {
      if (!IsVariable(entry.key)) continue;
      if (Variable* given = FindVariable(arguments, entry.key)) {
        given->isUsed = true;
        scope.push_back(given);
      } else {
        // The scope already holds the variables declared above, so a default may use those but not
        // later ones.
        Variable& variable = declared.emplace_back(ExpandValue(entry, scope));
        variable.value.key = entry.key;
        scope.push_back(&variable);
        arguments.push_back(&variable);
      }
    }

    Node own(Node::Kind::Map, map.location);
    for (const Node& entry : map.entries()) {
      if (!IsVariable(entry.key) && entry.key != "template") own.Set(entry.key, ExpandValue(entry, scope));
    }
    const Node* names = map.Find("template");
    // Keys such as "list+" are still unresolved here, so that they can act on inherited content
    // when an enclosing map is merged. Without a template, unused variables are not reported.
    if (!names) return own;

    Node result = InstantiateAll(ExpandValue(*names, scope), arguments);
    // This must wait until the entries and templates are expanded, as both mark variables as used.
    for (const Variable& variable : declared) {
      if (!variable.isUsed) throw ContentError(variable.value, "the template has no such parameter");
    }
    Merge(result, std::move(own));
    return result;
  }

  /// One template, or a list of them laid over one another, marked with their names and those of their own templates.
  Node InstantiateAll(const Node& names, const Scope& arguments) {
    Node result;
    Node made(Node::Kind::List, names.location);
    for (const Node& name : names.oneOrMore()) {
      const Node* document = sources_.Find(name.text());
      if (!document) throw ContentError(name, "there is no template \"{}\"", name.text());
      Node instance = Instantiate(*document, name, arguments);
      if (Node* inner = instance.Find(kTemplateKey)) {
        std::ranges::move(inner->children(), std::back_inserter(made.children()));
        // Taken out before merging, as the list of the next template would replace it. The names
        // are gathered in `made` instead, inner ones first.
        instance.Remove(kTemplateKey);
      }
      made.children().emplace_back(name.text(), name.location);
      Merge(result, std::move(instance));
    }
    if (result.isMap()) result.Set(std::string(kTemplateKey), std::move(made));
    return result;
  }

  Sources& sources_;
  std::vector<const Node*> open_;
};

}  // namespace

Node Expand(const Node& document, Sources& sources, std::set<TemplateUse>& uses) {
  Node asset = ExpandPart(document, sources);
  // The schema check needs the template names, so they are removed only afterwards.
  CheckSchema(asset, uses);
  RemoveTemplateNames(asset);
  RemoveNones(asset);
  if (!asset.Find("type")) asset.Set("type", Node("Template", document.location));
  if (asset.Find("type")->text() == "Template" && !asset.Find("name")) {
    asset.Set("name", Node(LastSegment(document.key), document.location));
  }
  asset.key = document.key;
  return asset;
}

Node ExpandPart(const Node& document, Sources& sources) {
  Node part = Expander(sources).Instantiate(document, document, {});
  part.key = document.key;
  return part;
}

std::string FillPalette(const Node& text, Sources& sources) { return Expander(sources).Interpolate(text, {}); }

}  // namespace packer
