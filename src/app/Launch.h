#pragma once

#include <filesystem>

#include "engine/host/Window.h"

namespace Kestrova {

/// Gives a registered game its folders and its saves, and enters its first scene.
/// Throws, with a line fit for the player, when the data is missing or the saves cannot be kept.
void Launch(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder);

/// Tells the game what has become of its window, between frames. A change of focus or pause then saves, since the
/// system may end a game that is out of sight without another word.
void PassOnChanges(const engine::Window::Status& before, const engine::Window::Status& now);

/// Tells the game that its last frame has run, and saves.
void Conclude();

}  // namespace Kestrova
