#pragma once

#include <filesystem>

namespace Kestrova {

/// Gives a registered game its folders and its saves, and enters its first scene.
/// Throws, with a line fit for the player, when the data is missing or the saves cannot be kept.
void Launch(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder);

/// Puts the saves safely on disk. The system may end a game that is out of sight without another word.
void SaveNow();

}  // namespace Kestrova
