/*
 * Walks up from a node or down from a root to tell where another node stands.
 */
#include "framework/TransformUtility.h"

#include "engine/scene/SceneObject.h"

namespace Nerq::TransformUtility {

bool ContainsInParent(const engine::SceneObject* node, const engine::SceneObject* target) {
  return !target || (node && node->IsWithin(*target));
}

bool FindNode(const engine::SceneObject& root, const engine::SceneObject& node, int& index) {
  index = 0;
  if (&root == &node) return true;

  index = 1;
  for (const engine::SceneObject& child : root.children()) {
    int passed = 0;
    const bool isFound = FindNode(child, node, passed);
    // A failed search passes back the child's whole size: after a first child with one child of
    // its own, the second gets 1 + 2 + 0 = 3.
    index += passed;
    if (isFound) return true;
  }
  return false;
}

}  // namespace Nerq::TransformUtility
