#pragma once

#include "engine/core/Node.h"

namespace packer {

class Content;

/// Puts the bytes of the font's `file` in its place.
engine::Node ImportFont(const engine::Node& written, Content& content);

}  // namespace packer
