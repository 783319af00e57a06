/*
 * Lays one content tree over another. `Merge` settles what becomes of the base node, then feeds it
 * the overriding children one at a time; in a map, the form of each key decides whether it reaches
 * a descendant, appends to a list, matches children by name or merges in place, and these paths
 * lead back to `Merge`. The removal functions are for after the last merge.
 */
#include "tools/packer/Merge.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/Text.h"

namespace packer {
namespace {

using engine::ContentError;
using engine::Node;

bool IsNone(const Node& node) { return node.isText() && node.text() == kNone; }

Node* FindNamed(std::span<Node> objects, std::string_view name) {
  const auto found = std::ranges::find_if(objects, [&](const Node& object) {
    const Node* own = object.Find("name");
    return own && own->text() == name;
  });
  return found == objects.end() ? nullptr : &*found;
}

Node& FindDescendant(Node& root, const Node& entry) {
  Node* object = &root;
  for (const std::string& name : engine::Split(entry.key.substr(1), '/')) {
    Node* children = object->Find("children");
    object = children ? FindNamed(children->children(), name) : nullptr;
    if (!object) throw ContentError(entry, "there is no child \"{}\"", name);
  }
  return *object;
}

// A missing entry is created as null, which the merge or append that follows then fills.
Node& Entry(Node& map, const std::string& key) {
  Node* entry = map.Find(key);
  return entry ? *entry : map.Set(key, Node());
}

/// Lets a single value stand for the list of it, as it does in events.
void MakeList(Node& node) {
  if (node.isList()) return;
  Node list(Node::Kind::List, node.location);
  // The key moves to the list, because the old value becomes an item. A null becomes an empty
  // list.
  list.key = std::exchange(node.key, "");
  if (!node.isNull()) list.children().push_back(std::move(node));
  node = std::move(list);
}

void Append(Node& list, Node items) {
  MakeList(list);
  MakeList(items);
  // Each item is merged into an empty node, so that special keys inside it are applied too.
  for (Node& item : items.children()) Merge(list.children().emplace_back(), std::move(item));
}

void MergeChildren(Node& list, Node overrides) {
  std::vector<Node>& children = list.children();
  const std::size_t inherited = children.size();
  for (Node& child : overrides.children()) {
    const Node* name = child.Find("name");
    // Only inherited children are matched, so two new children of the same name both stay. The
    // span is made afresh each time because emplace_back may move the children.
    Node* namesake = name ? FindNamed(std::span(children).first(inherited), name->text()) : nullptr;
    Merge(namesake ? *namesake : children.emplace_back(), std::move(child));
  }
}

void MergeEntry(Node& map, Node entry) {
  // A copy, as `entry` is moved away below.
  const std::string key = entry.key;
  if (key.starts_with('/')) {
    Node& descendant = FindDescendant(map, entry);
    Merge(descendant, std::move(entry));
  } else if (key.ends_with('+')) {
    Append(Entry(map, key.substr(0, key.size() - 1)), std::move(entry));
  } else if (Node& own = Entry(map, key); key == "children" && own.isList() && entry.isList()) {
    MergeChildren(own, std::move(entry));
  } else {
    Merge(own, std::move(entry));
  }
}

}  // namespace

void Merge(Node& base, Node overrides) {
  // With its children taken out, `overrides` is a bare shell that can replace the base without
  // bringing in unresolved keys.
  std::vector<Node> parts = std::exchange(overrides.children(), {});
  if (base.isMap() && overrides.isMap()) {
    base.location = overrides.location;
  } else {
    // Unless both are maps, the old content goes: [c] over [a, b] gives [c]. The base keeps its
    // key, as an override may arrive under another, such as "/A/B".
    overrides.key = std::move(base.key);
    base = std::move(overrides);
  }
  for (Node& part : parts) {
    if (base.isMap()) {
      MergeEntry(base, std::move(part));
    } else {
      Merge(base.children().emplace_back(), std::move(part));
    }
  }
}

void RemoveNones(Node& node) {
  // Erasing first spares a walk through what goes. A map or list emptied by this stays, as only
  // the marker itself is removed.
  std::erase_if(node.children(), IsNone);
  for (Node& child : node.children()) RemoveNones(child);
}

void RemoveTemplateNames(Node& node) {
  if (node.isMap()) node.Remove(kTemplateKey);
  for (Node& child : node.children()) RemoveTemplateNames(child);
}

}  // namespace packer
