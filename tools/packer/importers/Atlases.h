#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace packer {

/// Moves the pictures of an archive's sprites into shared textures, so that a screen takes few draws.
/// Large pictures and those that repeat keep their own.
void PackAtlases(const std::string& archive, std::vector<engine::Node>& assets);

}  // namespace packer
