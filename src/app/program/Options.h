#pragma once

#include <filesystem>
#include <optional>

#include "engine/host/Screen.h"

namespace Kestrova {

/// What the command line asks for.
struct Options {
  /// None when it only asked for the help or the version, which has then been printed. Throws on a mistake.
  static std::optional<Options> Parse(int argc, const char* const* argv);

  std::filesystem::path dataFolder;
  std::filesystem::path saveFolder;
  glm::ivec2 size = engine::Screen::kFirstSize;
  std::optional<int> workers;
  std::optional<int> frames;
  std::filesystem::path screenshot;
  bool isProfiling = false;
  bool withDebugPanel = false;
};

}  // namespace Kestrova
