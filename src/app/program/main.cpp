/*
 * Runs the program: reads the options, builds the engine and the game, then runs frames until the
 * game quits or the frame limit is reached. Play sets things up and afterwards prints the profile
 * and saves the screenshot. RunFrames repeats the cycle of waiting, polling the window, passing on
 * changes, running a frame and swapping. Standard exceptions from these steps end in main, which
 * prints one line and returns failure.
 */
#include <chrono>
#include <cstdlib>
#include <thread>

#include "app/Launch.h"
#include "app/Register.h"
#include "app/program/Options.h"
#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/core/Error.h"
#include "engine/core/Jobs.h"
#include "engine/core/Profiler.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Png.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/storage/Files.h"
#include "screens/services/MiniDebugOutInstance.h"

namespace Kestrova {
namespace {

using engine::Get;
using engine::Window;

/// Holds frames to the target rate. A late frame is not made up for.
class Pacer {
 public:
  /// Waits until the next frame is due, and gives the seconds since the last one began.
  float NextFrame() {
    const int rate = engine::Time::targetFrameRate();
    // At 60 frames a second the step is about 16.7 ms. With the last frame due at 100 ms, a call
    // at 105 waits until 116.7, but a call at 140 is due at once, and the next step is counted
    // from 140. A rate of 0 or less gives no wait.
    due_ =
        std::max(due_ + (rate > 0 ? Clock::duration(std::chrono::seconds(1)) / rate : Clock::duration()), Clock::now());
    std::this_thread::sleep_until(due_);
    // Measured between due times, so oversleeping does not show in the delta.
    return std::chrono::duration<float>(due_ - std::exchange(lastDue_, due_)).count();
  }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point due_ = Clock::now();
  // Initialised from due_, which must stay declared above it.
  Clock::time_point lastDue_ = due_;
};

void RunFrames(engine::Engine& game, Window& window, std::optional<int> frameLimit) {
  Pacer pacer;
  Window::Status status;
  // An empty limit is unequal to any frame number, so the loop then runs until the host is
  // quitting.
  while (!Get<engine::Host>().isQuitting && engine::Time::frame() != frameLimit) {
    const float delta = pacer.NextFrame();
    const Window::Status before = std::exchange(status, window.Poll(Get<engine::Screen>(), Get<engine::Input>()));
    PassOnChanges(before, status);
    game.RunFrame(delta);
    if (Get<engine::Graphics>().willDraw()) window.Swap();
  }
  Conclude();
}

void Play(const Options& options) {
  const engine::WorkerPool workers = options.workers ? engine::WorkerPool(*options.workers) : engine::WorkerPool();
  // The window outlives the engine, whose device needs the window's context to the end.
  std::optional<Window> window;
  engine::Engine game;
  game.Install(RegisterGame);
  MiniDebugOutInstance::isWanted() = options.withDebugPanel;
  Get<engine::Screen>().set_size(options.size);
  Launch(options.dataFolder, options.saveFolder);
  // Opened after Launch, so missing data is reported without a window appearing first.
  window.emplace("Kestrova", options.size);
  if (window->lacksDisplay() && !options.frames) {
    throw engine::Error("There is no display to open a window on; only a run with --frames can do without");
  }
  // Has to follow the opening of the window, whose context the device uses.
  Get<engine::Graphics>().set_device(engine::OpenGlDevice());
  Get<engine::Audio>().OpenDevice();

  engine::Global<engine::Profiler>().isOn = options.isProfiling;
  RunFrames(game, *window, options.frames);
  fmt::print("{}", engine::Global<engine::Profiler>().Report());
  if (!options.screenshot.empty()) {
    engine::ReplaceFile(options.screenshot, engine::EncodePng(Get<engine::Graphics>().ReadScreen()));
  }
}

}  // namespace
}  // namespace Kestrova

int main(int argc, char** argv) try {
  if (const auto options = Kestrova::Options::Parse(argc, argv)) Kestrova::Play(*options);
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  fmt::print(stderr, "kestrova: {}\n", error.what());
  return EXIT_FAILURE;
}
