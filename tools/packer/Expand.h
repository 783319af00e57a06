#pragma once

#include <string>

#include "engine/core/Node.h"

namespace packer {

class Sources;

/// The map that the game reads for an asset of `sources`: its templates laid under it, its variables filled in.
/// Throws `ContentError`.
engine::Node Expand(const engine::Node& document, Sources& sources);

/// Replaces each "${name}" in a text with that constant of the palette.
std::string FillPalette(const engine::Node& text, Sources& sources);

}  // namespace packer
