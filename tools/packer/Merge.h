#pragma once

#include <string_view>

#include "engine/core/Node.h"

namespace packer {

/// The value that takes an entry or a list item out of the content.
inline constexpr std::string_view kNone = "$none";

/// Under this key an expanded map lists the templates that it was made from, innermost first, until the schema has
/// seen where each one stands.
inline constexpr std::string_view kTemplateKey = "template";

/// Lays `overrides` over `base`. Maps merge key by key and `children` by name; anything else is replaced. A key
/// "list+" appends to "list", and a key "/A/B" reaches the child B of the child A. Throws `ContentError`.
void Merge(engine::Node& base, engine::Node overrides);

/// Drops everything that is `kNone`, once nothing more will be merged.
void RemoveNones(engine::Node& node);

/// Drops the lists under `kTemplateKey`.
void RemoveTemplateNames(engine::Node& node);

}  // namespace packer
