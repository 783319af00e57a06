#pragma once

#include "tools/packer/Content.h"

namespace packer {

/// Draws an SVG file, SVG text or icon, and gives a sprite that holds a texture of its own.
engine::Node ImportPicture(const engine::Node& written, Content& content);

}  // namespace packer
