#pragma once

#include <set>
#include <string>

#include "engine/core/Node.h"
#include "tools/packer/Schema.h"

namespace packer {

class Sources;

/// The map that the game reads for an asset of `sources`: its templates laid under it, its variables filled in.
/// Adds to `uses` each template that a map of a known shape inside it was made from. Throws `ContentError`.
engine::Node Expand(const engine::Node& document, Sources& sources, std::set<TemplateUse>& uses);

/// A template as it is laid under a map that uses it, or an abstract one alone: its own templates and variables
/// expanded, its `$none`s kept, and each map that templates made listing their names under `kTemplateKey`.
engine::Node ExpandPart(const engine::Node& document, Sources& sources);

/// Replaces each "${name}" in a text with that constant of the palette.
std::string FillPalette(const engine::Node& text, Sources& sources);

}  // namespace packer
