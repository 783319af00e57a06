#pragma once

namespace engine {
class SceneObject;
}

namespace Nerq::TransformUtility {

/// Whether `target` is `node` or one of its ancestors. Every chain of parents ends in null, so a null target is found.
bool ContainsInParent(const engine::SceneObject* node, const engine::SceneObject* target);

/// Sets `index` to the node's position in a depth-first walk that begins with `root` at 0. When the node is not there,
/// it answers false and sets `index` to the size of the subtree.
bool FindNode(const engine::SceneObject& root, const engine::SceneObject& node, int& index);

}  // namespace Nerq::TransformUtility
