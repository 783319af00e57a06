#pragma once

#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Node.h"

namespace packer {

/// Notes the super weapons that heroes hold, as skills, and those that springboards name.
void CheckSpringboards(const engine::Asset& asset, const engine::Node& written);
/// Each springboard whose weapon no hero holds as a skill: it would run her first skill instead.
std::vector<std::string> ReviewSpringboards();

}  // namespace packer
