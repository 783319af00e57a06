/*
 * Turns the command line into an Options value, with defaults for what was left out. CLI11 writes
 * plain values straight into the fields and checks the ranges of numbers, --size goes through
 * ParseSize, and the two folders get their defaults after parsing. Mistakes leave as exceptions
 * for the caller to report.
 */
#include "app/program/Options.h"

#include <CLI/CLI.hpp>

#include "Version.h"
#include "engine/core/Error.h"
#include "engine/core/Jobs.h"
#include "engine/core/Text.h"
#include "engine/host/Host.h"
#include "engine/render/Texture.h"

namespace Kestrova {
namespace {

// An unreadable side becomes 0, which lies outside the range and so fails the same test as a side
// that is too large. "800x600" gives (800, 600); "800xa" gives (800, 0) and is refused.
glm::ivec2 ParseSize(const std::string& text) {
  constexpr int kLargest = engine::Texture::kMaxSize;
  const std::vector<std::string> sides = engine::Split(text, 'x');
  const glm::ivec2 size(engine::TryParse<int>(sides.front()).value_or(0),
                        engine::TryParse<int>(sides.back()).value_or(0));
  // The count matters: for "800" front and back are the same element, which would otherwise pass
  // as 800 by 800.
  if (sides.size() != 2 || glm::clamp(size, 1, kLargest) != size) {
    throw engine::Error("--size: {} is not WxH with sides from 1 to {}", text, kLargest);
  }
  return size;
}

}  // namespace

std::optional<Options> Options::Parse(int argc, const char* const* argv) {
  Options options;
  CLI::App line("Kestrova: steer a hero through waves of enemies.", "kestrova");
  line.set_version_flag("--version", fmt::format("Kestrova {}", kVersion));
  line.add_option("--data-dir", options.dataFolder, "The packed content; by default \"data\" beside the program")
      ->option_text("FOLDER");
  line.add_option("--save-dir", options.saveFolder, "Where progress is kept; by default in the user's data folder")
      ->option_text("FOLDER");
  line.add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = ParseSize(text); }, "The window's first size")
      ->option_text("WxH");
  line.add_option("--workers", options.workers, "Threads for jobs; by default one for each core")
      ->check(CLI::Range(1, engine::kMaxWorkers))
      ->option_text("N");
  line.add_option("--frames", options.frames, "Quit after this many frames")
      ->check(CLI::Range(1, std::numeric_limits<int>::max()))
      ->option_text("N");
  line.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->option_text("FILE");
  line.add_flag("--profile", options.isProfiling, "On quitting, print the time of each profile sample");
  line.add_flag("--debug", options.withDebugPanel,
                "Show the testers' panel in levels, which starts one over at a stage");

  // Requests for help or the version also arrive as exceptions, derived from CLI::Success, and
  // exit prints their text. Other parse errors pass through to the caller.
  try {
    line.parse(argc, argv);
  } catch (const CLI::Success& request) {
    line.exit(request);
    return std::nullopt;
  }
  // An empty path means that the option was not given.
  if (options.dataFolder.empty()) options.dataFolder = engine::ProgramFolder() / "data";
  if (options.saveFolder.empty()) options.saveFolder = engine::Host::DefaultSaveFolder();
  return options;
}

}  // namespace Kestrova
