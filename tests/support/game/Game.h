#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/ecs/World.h"
#include "engine/scene/Scenes.h"
#include "playerdata/IUserData.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/render/Display.h"
#include "tests/support/render/DrawRecorder.h"
#include "tests/support/ui/Finger.h"

namespace Kestrova {
struct LevelStatus;
}

namespace test {

/// What the device and the command line give the game.
struct GameOptions {
  std::uint32_t seed = 1;
  glm::ivec2 size = engine::Screen::kFirstSize;
  /// The packed content that it is installed from; empty for that beside the program.
  std::filesystem::path dataFolder;
  /// Where a notch or the system's bars leave room; the whole screen when absent.
  std::optional<engine::Rect> safeArea;
  /// As with --debug.
  bool withDebugPanel = false;
};

/// The whole game on its packed content, freshly installed, with a seeded generator and a clock that follows the
/// frames. Whatever cannot be done throws, and says why.
class Game {
 public:
  /// Runs the start-up until the guide level is being played.
  explicit Game(GameOptions options = {});
  ~Game();

  /// Closes the game and starts it again on the same saves, up to its first scene.
  void Relaunch();
  /// The same, up to the panel that says the game could not get ready, which a launch otherwise takes for a failure.
  void RelaunchUntilError();
  /// Moves the wall clock on.
  void PassHours(int hours) { secondsAway_ += hours * 3600.0; }

  /// Short cuts past the menus. A level, counted from 1, is unlocked and paid for, and begins at a stage from 0.
  void EnterLobby();
  void EnterLevel(int level, int stage = 0);
  /// Waits for the stage of this name, and fills its bar.
  void ClearStage(std::string_view stage);

  void Step(int frames = 1, float delta = TestEngine::kFrame) { run_->engine.Step(frames, delta); }
  void StepSeconds(float seconds) { run_->engine.StepSeconds(seconds); }
  void Await(std::string_view what, const std::function<bool()>& condition);
  /// Until the loading screen has gone and, in a level, the hero is there.
  void AwaitScene(std::string_view name);
  /// In the lobby after a run that won something: closes the popup of those rewards, which covers the lobby.
  void TakeRewards();

  /// The first active widget whose path ends like this, as "Resume" or "PauseMenu/Resume"; null for none.
  engine::SceneObject* Find(std::string_view path) const;
  /// The text of the label at that path, or a line that says there is none.
  std::string TextAt(std::string_view path) const;
  /// Taps what opens a page or a panel, and waits until its window has popped up.
  void Open(std::string_view path);
  /// Whether a finger on its middle would touch it, and not something above it.
  bool CanTap(engine::SceneObject& object) const;
  /// Waits until a widget of that path can be tapped, and taps it.
  void Tap(std::string_view path);
  Finger& finger() { return run_->finger; }
  /// Holds the joystick, with a thumb of its own, towards x to the right and y up the screen. Zero lets go.
  void Steer(glm::vec2 direction);
  void HoldKey(engine::Key key, bool isDown);

  /// Runs two frames with real pixels, which all others go without.
  Screenshot Capture();
  /// Runs one frame that is drawn, and gives what it drew on the screen.
  Frame Look();

  /// In the lobby, the one answer of an operation of the player-data service for the player.
  template <class Answer, class... Parameter>
  Answer Ask(engine::Task (Kestrova::IUserData::*operation)(Parameter...), auto... arguments) {
    std::optional<Answer> answer;
    StartInTheLobby([&](Kestrova::IUserData& service, std::uint32_t player) {
      return (service.*operation)(player, arguments..., [&](Answer given) { answer = given; });
    });
    Await("an answer", [&] { return answer.has_value(); });
    return *answer;
  }

  ecs::World& world() const { return engine::Get<ecs::World>(); }
  /// Null outside a level and after her defeat.
  ecs::Entity hero() const;
  Kestrova::LevelStatus& status() const;
  /// Whether one of the level's tracks is on the stage of this name.
  bool IsAt(std::string_view stage) const;
  bool IsIn(std::string_view scene) const;

  template <class T>
  std::vector<T*> All() const {
    return engine::Get<engine::Scenes>().FindAll<T>();
  }

 private:
  /// From a launch to the quit.
  struct Run {
    TestEngine engine;
    Finger finger{engine};
    std::optional<Display> display;
    bool isSteering = false;
  };

  void StartInTheLobby(const std::function<engine::Task(Kestrova::IUserData&, std::uint32_t player)>& task);
  void Launch(bool isFailing = false);
  void Quit();
  bool isLoading() const;

  GameOptions options_;
  TemporaryFolder saves_;
  double secondsAway_ = 0;
  std::optional<Run> run_;
};

}  // namespace test
