#pragma once

#include <filesystem>
#include <span>

#include "tools/packer/Pack.h"

namespace packer {

/// Writes the game's read-only data: "<name>.archive" for each archive, and "manifest", which lists what each needs.
void WriteDataFolder(std::span<const PackedArchive> archives, const std::filesystem::path& folder);

}  // namespace packer
