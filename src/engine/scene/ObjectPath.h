#pragma once

#include <deque>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Text.h"

namespace engine {

namespace detail {

template <class Tree>
Tree* NearestDescendant(Tree& root, std::string_view name) {
  for (std::deque open{&root}; !open.empty(); open.pop_front()) {
    for (Tree& child : open.front()->children()) {
      if (child.name() == name) return &child;
      open.push_back(&child);
    }
  }
  return nullptr;
}

template <class Tree>
Tree* WalkPath(Tree* object, std::span<const std::string> steps) {
  for (const std::string& step : steps) {
    if (object && step != "this") object = step == "parent" ? object->parent() : NearestDescendant(*object, step);
  }
  return object;
}

}  // namespace detail

/// Follows a path of content through objects that have `name()`, `parent()` and `children()`. Each step is "this",
/// "parent" or the nearest descendant of that name. The first is looked for around `from`, in ever wider subtrees.
template <class Tree>
Tree* FollowObjectPath(Tree* from, std::string_view path) {
  const std::vector<std::string> steps = Split(path, '/');
  if (steps.empty()) return nullptr;
  if (steps[0] == "this" || steps[0] == "parent") return detail::WalkPath(from, steps);
  for (Tree* scope = from; scope; scope = scope->parent()) {
    if (Tree* found = detail::WalkPath(scope, steps)) return found;
    if (scope->name() != steps[0]) continue;
    if (Tree* found = detail::WalkPath(scope, std::span(steps).subspan(1))) return found;
  }
  return nullptr;
}

}  // namespace engine
