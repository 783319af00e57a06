#pragma once

#include "engine/core/Asset.h"

namespace packer {

/// Refuses a scene or template that plays a clip on an object which lacks a track's target or an event's receiver.
void CheckAnimations(const engine::Asset& asset, const engine::Node& written);

}  // namespace packer
