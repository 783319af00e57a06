#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/SceneObject.h"
#include "engine/storage/Preferences.h"
#include "tests/support/files/TemporaryFolder.h"
#include "tests/support/render/Display.h"
#include "tests/support/render/DrawRecorder.h"
#include "tests/support/ui/Finger.h"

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
/// frames. It is played as a player plays it: through the screen, the keys and the files on the device, and it reads
/// only what is shown, heard or stored. Whatever cannot be done throws, and says why.
class Game {
 public:
  /// Runs the start-up until the guide level is being played.
  explicit Game(GameOptions options = {});
  ~Game();

  /// Closes the game and starts it again on the same saves, up to its first scene.
  void Relaunch();
  /// The same, up to the panel that says the game could not get ready, which a launch otherwise takes for a failure.
  void RelaunchUntilError();
  /// Kills the game between two frames, as a phone may at any time, and starts it again on what that left on the
  /// device: whatever closing the game would have written is lost.
  void Kill();
  /// Closes the game, changes the device's store as an earlier player's progress left it, and starts the game again.
  void EditSave(const std::function<void(engine::Preferences&)>& edit);
  /// Moves the wall clock on.
  void PassHours(int hours) { secondsAway_ += hours * 3600.0; }
  /// Sends the game to the background for a while and brings it back, as when the phone is put away.
  void PutAway(int hours);

  /// Leaves whatever is being played for the lobby, through the pause menu or the end of the run, and closes the
  /// popup of what a run brought, if the lobby shows one.
  void EnterLobby();
  /// Starts a level, counted from 1, from the lobby, at a stage counted from 0. The game is started again on a device
  /// where the levels below were cleared; for a later stage, with the debug panel, on which it is picked.
  void EnterLevel(int level, int stage = 0);
  /// From the lobby, starts runs and leaves them until the lobby says there is too little energy for another.
  void SpendTheEnergy();
  /// In the lobby, pages through the levels to this one, counted from 1; false when it offers none such.
  bool ChooseLevel(int level);
  /// Waits for the stage of this name, and plays it to its end as the bot does. Throws if she falls.
  void ClearStage(std::string_view stage);

  void Step(int frames = 1, float delta = TestEngine::kFrame) { run_->engine.Step(frames, delta); }
  void StepSeconds(float seconds) { run_->engine.StepSeconds(seconds); }
  /// Steps until the condition holds. Throws after five minutes of play, or two minutes of real time spent waiting
  /// for requests that run beside the frames, such as an asset server's answers.
  void Await(std::string_view what, const std::function<bool()>& condition);
  /// Until the loading screen has gone and the scene shows: in a level, the hero's bar over her head.
  void AwaitScene(std::string_view name);
  /// In the lobby after a run that won something: waits for the popup of those rewards, which covers the lobby, closes
  /// it and lets their coins fly to the purse: answers its holdings.
  std::vector<std::string> TakeRewards();

  /// The first active widget whose path ends like this, as "Resume" or "PauseMenu/Resume"; null for none.
  engine::SceneObject* Find(std::string_view path) const;
  /// Every active widget whose path ends like this, in the order they are laid out.
  std::vector<engine::SceneObject*> FindAll(std::string_view path) const;
  /// The first active widget at that path whose label, its own or one inside it, reads exactly so.
  engine::SceneObject* FindReading(std::string_view path, std::string_view text) const;
  /// Every button, toggle and other control that a finger could tap now.
  std::vector<engine::SceneObject*> Controls() const;
  /// The text of the label at that path, or a line that says there is none.
  std::string TextAt(std::string_view path) const;
  /// The first whole number that the label at that path shows. Throws when it shows none.
  int NumberAt(std::string_view path) const;
  /// The gold and the energy that the lobby's purse shows.
  int purseGold() const { return NumberAt("Purse/Gold/Label"); }
  int purseEnergy() const { return NumberAt("Purse/Energy/Label"); }
  /// How far the bar at that path is filled, from 0 to 1. Throws when there is none.
  float FillAt(std::string_view path) const;
  /// The skills on her bar along the bottom of the battle, in their order: each picture with the rank, from 1, that
  /// its stars show.
  std::vector<std::string> HeldSkills() const;
  /// Taps what opens a page or a panel, and waits until its window has popped up.
  void Open(std::string_view path);
  /// Whether a finger on its middle would touch it, and not something above it.
  bool CanTap(engine::SceneObject& object) const;
  /// Waits until a widget of that path can be tapped, and taps it.
  void Tap(std::string_view path);
  Finger& finger() { return run_->finger; }
  /// Holds the joystick, with a thumb of its own, towards x to the right and y up the screen. Zero lets go. The thumb
  /// does not go down where a menu covers the stick.
  void Steer(glm::vec2 direction);
  void HoldKey(engine::Key key, bool isDown);

  /// Runs two frames with real pixels, which all others go without.
  Screenshot Capture();
  /// Runs one frame that is drawn, and gives what it drew on the screen.
  Frame Look();
  /// Whether something drawn with a mesh of such a name, on the screen or in a view that it shows, is drawn at
  /// another place after these seconds, as in a game whose clock runs.
  bool Moves(std::string_view meshPart, float seconds = 0.5f);

  /// Whether the HUD shows the stage of this name: "play2" while it reads "Stage 2" and no break or end is shown,
  /// "clear2" while "Stage 2" is cleared, "crown" while the level's last stage is, "win" with the victory panel, a
  /// notice's stage with its banner or hint.
  bool IsAt(std::string_view stage) const;
  /// Whether the scene of this name shows. A level is told by its arena, for which a frame is drawn.
  bool IsIn(std::string_view scene);
  /// Whether the lobby shows its levels page: its Play and side buttons, and not the card page's loadout.
  bool ShowsTheLevels() const { return Find("Play") && Find("TasksButton") && !Find("Loadout"); }

  // The lobby's screens, in the steps that many visits share.

  /// Leaves for the lobby: with the victory's or the defeat's menu when one shows now, else through the pause menu.
  void LeaveTheLevel();
  /// From the lobby, starts the first level and leaves it from the pause at once.
  void PlayALevelAndLeaveIt();
  /// From the lobby, plays the first level and leaves it again: answers the health that her bar shows as she enters.
  int HealthBroughtIntoALevel();
  /// Lets the player data answer what was just asked, and the veil that covers the screen while it does lift.
  void Settle();
  /// Taps, and settles.
  void TapAndSettle(std::string_view path);
  /// Taps what opens a window once the player data has answered, settles, and waits until the window has popped up.
  void OpenAndSettle(std::string_view path);
  /// The widgets shown directly below the one at that path, in their order; none where there is no such widget.
  std::vector<engine::SceneObject*> Cells(std::string_view parent) const;
  /// What the cells of a grid of rewards or cards show, each as the name of what it holds and the count beside it when
  /// one shows, as "Gold 50".
  std::vector<std::string> Holdings(std::string_view grid) const;
  /// Waits for the popup of what was just granted, closes it and lets its coins fly to the purse: answers its
  /// holdings.
  std::vector<std::string> CloseRewardPopup();
  /// Opens the sign-in, collects the day's gift, closes its popup and the panel.
  void CollectTodaysSignIn();
  /// Waits for the payment sheet of a purchase with money, confirms it and settles: answers the ware and the price
  /// that it named, as "Diamonds €0.99".
  std::string Pay();
  /// Opens the shop page, and waits until its shelves are filled. Each opening writes the offers' states to the log,
  /// which is cleared of them.
  void OpenShop();
  /// In the shop, drags the shelves until the widget can be tapped.
  void RevealOnShelf(engine::SceneObject& widget);
  /// Reveals the widget on the shop's shelves, taps it and settles.
  void TapOnShelf(engine::SceneObject& widget);
  void TapOnShelf(std::string_view path);
  /// In the shop, draws from the nest with the button at that path, and closes the panel of what came: answers its
  /// holdings.
  std::vector<std::string> Draw(std::string_view button);
  /// From the lobby, buys the level pack in the shop and spends its keys on the nest: answers the holdings drawn.
  std::vector<std::string> DrawFromTheNest();

 private:
  /// How long a window takes to pop up to its full size.
  static constexpr float kPopUpSeconds = 0.5f;
  /// How long the coins of what was granted take to fly to the purse.
  static constexpr float kCoinFlightSeconds = 2;

  /// From a launch to the quit.
  struct Run {
    TestEngine engine;
    Finger finger{engine};
    std::optional<Display> display;
    bool isSteering = false;
    bool hasDebugPanel = false;
    /// The level that is shown, counted from 1; 0 in none.
    int level = 0;
  };

  /// Waits for a window that shows what came in a grid to pop up, closes it with its OK and lets its coins fly to the
  /// purse: answers its holdings.
  std::vector<std::string> CloseHoldings(std::string_view body, std::string_view grid);
  /// Plays the level from the lobby.
  void StartLevel(int level);
  /// Starts the level over at a stage, counted from 0, with a tap on the debug panel.
  void PickStage(int stage);
  void Launch(bool withDebugPanel, bool isFailing = false);
  void Quit();
  bool isLoading() const;
  bool isInLevel() const;

  GameOptions options_;
  TemporaryFolder saves_;
  double secondsAway_ = 0;
  std::optional<Run> run_;
};

/// Where the frame shows the hero; absent when it does not.
std::optional<glm::vec3> HeroIn(const Frame& frame);
/// The title that a dealt card shows, a level-up card or a prize; empty on a card that shows none.
std::string TitleOf(const engine::SceneObject& card);

}  // namespace test
