#pragma once

#include <set>
#include <string>

#include "engine/core/Node.h"

namespace packer {

/// Refuses a `$none` under a key that the game would not read where it stands: a behaviour or component that no type
/// is, or a field that its type lacks. Left out, such a key would never meet the loader. Throws `ContentError`.
void CheckRemovedKeys(const engine::Node& asset);

/// Reads each plain value (a number, text, vector or colour) that an expanded asset gives a field of a behaviour,
/// a component or an asset, as the game would, for content that is never loaded whole: the fields of an abstract
/// template.
void CheckPlainValues(const engine::Node& asset, std::set<std::string>& failures);

}  // namespace packer
