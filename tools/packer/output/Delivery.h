#pragma once

#include <filesystem>
#include <vector>

#include "tools/packer/Pack.h"

namespace packer {

/// Writes "data", the game's read-only folder, and "server", the asset server's tree, into `output`.
/// An archive keeps the version it has there unless it has changed. Throws for a mistake in the pack file.
void WriteDelivery(Content& content, const std::vector<PackedArchive>& archives, const std::filesystem::path& output);

}  // namespace packer
