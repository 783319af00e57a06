#pragma once

#include "tools/packer/Content.h"

namespace packer {

/// Plays a shape's `clips` on its named parts and keeps every frame of every vertex, as the game's AnimatedMesh reads
/// them.
engine::Node ImportAnimatedMesh(const engine::Node& written, Content& content);

}  // namespace packer
