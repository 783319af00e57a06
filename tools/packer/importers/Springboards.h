#pragma once

#include <span>
#include <vector>

#include "engine/core/Node.h"

namespace packer {

/// Refuses a springboard whose super weapon no hero holds as a skill: it would run her first skill instead.
std::vector<engine::ContentError> SurveySpringboards(std::span<const engine::Node* const> assets);

}  // namespace packer
