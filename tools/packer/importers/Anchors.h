#pragma once

#include <span>
#include <vector>

#include "engine/core/Node.h"

namespace packer {

/// Refuses an aiming lock that no level gives an anchor to: an enemy lock whose tag no anchor bears, a line without
/// the arena's centre, or a hero lock without its target.
std::vector<engine::ContentError> SurveyAnchors(std::span<const engine::Node* const> assets);

}  // namespace packer
