/*
 * Starts, plays and restarts a complete game inside a test by stepping its engine frame by frame.
 * Input goes in as touches and keys, and state is read back from widget paths, label texts and the
 * meshes in a drawn frame. What belongs to one launch lives in run_, which Launch fills and Quit
 * empties, while the save folder and the time away last across launches. Waiting for a condition
 * goes through Await, which steps until it holds or a limit is passed. AwaitScene also records the
 * level being played, which IsAt needs for the stage called "crown".
 */
#include "tests/support/game/Game.h"

#include <fmt/ranges.h>

#include <charconv>
#include <set>
#include <thread>

#include "app/Launch.h"
#include "app/Register.h"
#include "character/input/Joystick.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/net/HttpRequest.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Files.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "screens/services/MiniDebugOutInstance.h"
#include "tests/support/game/Bot.h"

namespace test {
namespace {

using engine::Get;
using engine::Global;
using engine::SceneObject;
using engine::Touch;

constexpr char kLobby[] = "Login";
constexpr char kErrorPanel[] = "Dialogs/Error";
/// The device's rows of the highest level unlocked, and of each stage's flags, whose first bit marks it cleared.
constexpr char kUnlockedLevel[] = "UserLevel";
// The key goes on with the scene's name, a comma and the stage counted from 0, as in
// "UserStageFlagLevel2,0".
constexpr char kStageFlag[] = "UserStageFlag";
constexpr int kCleared = 1;
constexpr int kThumb = 1;
/// How long an await may take: five minutes of play, and two minutes of real time spent on requests that run beside
/// the frames, long enough for a build with a sanitizer on a machine whose cores are all busy.
constexpr int kMostFrames = 15'000;
constexpr std::chrono::seconds kMostRequestTime(120);

/// How the lobby names each level, and what its arena is built from.
struct Level {
  // The title has to equal the text on the lobby's card, and the arena is the start of its meshes'
  // paths, up to and including the second slash.
  std::string_view scene, title, arena;
  int stageCount;
};
// The order matters: LevelAt indexes this table, ChooseLevel compares positions in it to know
// which way to page, and AwaitScene turns a position back into a level's number.
constexpr Level kLevels[] = {{"Level1", "Sunny Glade", "levels/glade/", 2},
                             {"Level2", "Amber Canyon", "levels/canyon/", 3},
                             {"Level3", "Frostfall Keep", "levels/keep/", 3}};

/// The banner or hint that the HUD shows for as long as a notice's stage lasts.
constexpr std::pair<std::string_view, std::string_view> kNotices[] = {
    {"boss", "BossWarning"}, {"hintMove", "MoveHint"}, {"hintCards", "CardsHint"}, {"hintJump", "JumpHint"}};

// The path starts with a slash even at a root, as "/Menus/Victory", so that FindAll can match
// whole names from the first one on.
std::string PathOf(const SceneObject& object) {
  return fmt::format("{}/{}", object.parent() ? PathOf(*object.parent()) : "", object.name());
}

/// Counted from 1.
const Level& LevelAt(int level) {
  if (level < 1 || level > std::ssize(kLevels)) throw engine::Error("There is no level {}", level);
  return kLevels[level - 1];
}

const Level& LevelOf(std::string_view scene) {
  const auto* level = std::ranges::find(kLevels, scene, &Level::scene);
  if (level == std::end(kLevels)) throw engine::Error("There is no level called {}", scene);
  return *level;
}

/// The number of a stage such as "play2" or "clear2" whose name starts so; absent for other stages.
std::optional<int> NumberOf(std::string_view stage, std::string_view start) {
  // "play2" gives 2 for the start "play". "play" alone has no digits and "play2x" leaves a rest,
  // so both are absent.
  if (!stage.starts_with(start)) return {};
  int number = 0;
  const auto [end, error] = std::from_chars(stage.data() + start.size(), stage.data() + stage.size(), number);
  if (error != std::errc() || end != stage.data() + stage.size()) return {};
  return number;
}

const engine::ui::Text* LabelOf(SceneObject& object) { return object.GetInChildren<engine::ui::Text>(); }

}  // namespace

Game::Game(GameOptions options) : options_(options) { Launch(options_.withDebugPanel); }

Game::~Game() { Quit(); }

void Game::Relaunch() {
  // Read before Quit, which destroys the run that holds it.
  const bool withDebugPanel = run_->hasDebugPanel;
  Quit();
  Launch(withDebugPanel);
}

void Game::Kill() {
  const bool withDebugPanel = run_->hasDebugPanel;
  // Each frame ends with its changes in the store's log, which a kill leaves as it is.
  const std::filesystem::path store = saves_.path() / "save.db", log = saves_.path() / "save.db-wal";
  // Both files are read while the game still runs, because closing it may write to them.
  const std::string stored = ReadFile(store);
  const std::optional<std::string> logged = engine::FileExists(log) ? std::optional(ReadFile(log)) : std::nullopt;
  Quit();
  engine::ReplaceFile(store, stored);
  // A log left by the closing would not match the store just put back. Removing a file that is not
  // there is no error, and when no log existed at the kill, none is left for the next launch.
  std::filesystem::remove(log);
  if (logged) engine::ReplaceFile(log, *logged);
  Launch(withDebugPanel);
}

void Game::EditSave(const std::function<void(engine::Preferences&)>& edit) {
  const bool withDebugPanel = run_->hasDebugPanel;
  Quit();
  {
    // The block ends the store's life before Launch, so that the game does not open the file
    // beside it.
    engine::Preferences store;
    store.Open(saves_.path() / "save.db");
    edit(store);
    store.Save();
    store.Commit();
  }
  Launch(withDebugPanel);
}

void Game::PutAway(int hours) {
  auto& scenes = Get<engine::Scenes>();
  // Focus goes before the pause and comes back after it. The hours pass in between, so the game
  // finds them gone when it resumes.
  scenes.NotifyFocus(false);
  scenes.NotifyPause(true);
  PassHours(hours);
  scenes.NotifyPause(false);
  scenes.NotifyFocus(true);
}

void Game::RelaunchUntilError() {
  const bool withDebugPanel = run_->hasDebugPanel;
  Quit();
  Launch(withDebugPanel, true);
}

void Game::Launch(bool withDebugPanel, bool isFailing) {
  run_.emplace();
  run_->engine.Install(Kestrova::RegisterGame);
  run_->hasDebugPanel = withDebugPanel;
  Kestrova::MiniDebugOutInstance::isWanted() = withDebugPanel;
  Global<engine::GlobalRandom>().Seed(options_.seed);
  Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  // The clock carries on across launches: Quit adds each run's seconds to secondsAway_, and
  // PassHours adds its hours. After a run of 100 s and two hours away, a run that is 5 s old reads
  // 7305 s past the starting time.
  Global<engine::Calendar>().set_clock([this] {
    return engine::DateTime::FromDate(2030, 5, 6, 9).AddSeconds(std::llround(secondsAway_ + engine::Time::realNow()));
  });
  Get<engine::Screen>().set_size(options_.size);
  if (options_.safeArea) Get<engine::Screen>().set_safeArea(*options_.safeArea);
  Kestrova::Launch(options_.dataFolder.empty() ? engine::ProgramFolder() / "data" : options_.dataFolder, saves_.path());
  // No scene follows the error panel, so the wait for one is skipped and run_->level stays 0.
  if (isFailing) return Await("the error panel", [&] { return Find(kErrorPanel) != nullptr; });
  // Saves may lead to the lobby or into a level, so either ends the wait.
  Await("the first scene", [&] { return !isLoading() && (IsIn(kLobby) || (isInLevel() && Find("HeroBar"))); });
  // A new player starts in the guide level.
  if (isInLevel()) AwaitScene(LevelAt(1).scene);
}

void Game::Quit() {
  Kestrova::Conclude();
  // Taken before the run is reset, while its time can still be read. Without it the wall clock
  // would jump back at the next launch.
  secondsAway_ += engine::Time::realNow();
  run_.reset();
}

void Game::EnterLobby() {
  if (!IsIn(kLobby)) LeaveTheLevel();
  // The lobby greets a player back with what the run brought.
  StepSeconds(2);
  if (Find("LoginRewards/Window/Body/OK")) TakeRewards();
}

void Game::LeaveTheLevel() {
  // The menu at the end of a run is left with a single tap, while leaving through the pause has to
  // be confirmed.
  if (Find("Menus/Victory") || Find("Menus/Defeat")) {
    Tap("Quit");
  } else {
    Tap("PauseButton");
    Tap("Pause/Window/Body/Quit");
    Tap("LeaveCheck/Window/Choices/Leave");
  }
  AwaitScene(kLobby);
}

void Game::EnterLevel(int level, int stage) {
  // The levels below are cleared on the device, as an earlier player left it: the highest unlocked level, and each
  // stage marked cleared.
  const int unlocked = level - 1;
  // A later stage is picked on the debug panel, which the game is then started with.
  run_->hasDebugPanel |= stage > 0;
  // EditSave reads the debug panel's flag before it quits and hands it to the new launch, which is
  // why the flag is set first. For level 3 the highest level unlocked becomes at least 2, and both
  // stages of Level1 and all three of Level2 are marked cleared.
  EditSave([&](engine::Preferences& store) {
    store.SetInt(kUnlockedLevel, std::max(store.GetInt(kUnlockedLevel), unlocked));
    for (int below = 1; below <= unlocked; ++below) {
      for (int index = 0; index < LevelAt(below).stageCount; ++index) {
        const std::string key = fmt::format("{}{},{}", kStageFlag, LevelAt(below).scene, index);
        // Only the first bit is added, so other flags already stored for the stage stay.
        store.SetInt(key, store.GetInt(key) | kCleared);
      }
    }
  });
  EnterLobby();
  StartLevel(level);
  if (stage > 0) PickStage(stage);
}

void Game::StartLevel(int level) {
  if (!ChooseLevel(level)) throw engine::Error("The lobby does not offer {}", LevelAt(level).title);
  Tap("Play");
  AwaitScene(LevelAt(level).scene);
}

bool Game::ChooseLevel(int level) {
  const std::string_view wanted = LevelAt(level).title;
  constexpr std::string_view kTitles = "Levels/Viewport/Content/Level/Card/Header/Title";
  Await("the lobby's levels", [&] { return Find(kTitles); });
  const auto titles = FindAll(kTitles);
  // Each cell shows its title even when it is not chosen, so a level that is not offered is found
  // out before any paging, which would otherwise not end.
  if (std::ranges::none_of(titles, [&](SceneObject* shown) { return LabelOf(*shown)->text() == wanted; })) {
    return false;
  }
  // Only the chosen level's cell shows its stages, and the list comes to rest with it in the middle.
  SceneObject* card = nullptr;
  // Waits until the open card is within a pixel of the screen's middle, then answers its entry in
  // kLevels, found by title.
  const auto settle = [&] {
    Await("the levels to come to rest", [&] {
      card = Find("Levels/Viewport/Content/Level/Card/Stages");
      card = card ? card->parent() : nullptr;
      return card && std::abs(CenterOf(*card).x - options_.size.x / 2.f) < 1;
    });
    const std::string& title = LabelOf(*card->Find("Header/Title"))->text();
    return std::ranges::find(kLevels, title, &Level::title);
  };
  // Entries are compared by their place in the table: with Level1 chosen and Level3 wanted, it
  // taps Next, lets the list settle and looks again.
  for (const Level* chosen = settle(); chosen != &LevelAt(level); chosen = settle()) {
    Tap(chosen < &LevelAt(level) ? "Levels/Next" : "Levels/Previous");
  }
  return true;
}

void Game::SpendTheEnergy() {
  while (!Find("Tired")) PlayALevelAndLeaveIt();
}

void Game::ClearStage(std::string_view stage) {
  Await(stage, [&] { return IsAt(stage); });
  Bot bot(*this);
  // Play returns as soon as the HUD stops showing the stage, or after 900 seconds. If the stage
  // still shows then, it counts as not cleared, and the bot's record goes into the error.
  const Outcome& outcome = bot.Play(900, [&] { return !IsAt(stage); });
  if (outcome.end == Outcome::End::Lost) throw engine::Error("She fell in {}", stage);
  if (IsAt(stage)) throw engine::Error("{} was not cleared: {}", stage, outcome.ToText());
}

void Game::PickStage(int stage) {
  if (!run_->hasDebugPanel)
    throw engine::Error("Stages are picked on the debug panel, which this game was started without");
  // The stage is counted from 0 here but from 1 on the button and in the HUD: stage 1 taps "Stage
  // 2" and then waits for "play2".
  const std::string button = fmt::format("Stage {}", stage + 1);
  Await(fmt::format("a chance to tap {}", button), [&] {
    SceneObject* found = FindReading("Debug/Panel/Stage", button);
    return found && CanTap(*found);
  });
  finger().Tap(*FindReading("Debug/Panel/Stage", button));
  const std::string next = fmt::format("play{}", stage + 1);
  Await(next, [&] { return IsAt(next) || IsAt("win"); });
}

void Game::Await(std::string_view what, const std::function<bool()>& condition) {
  // What the game does takes frames, whatever the machine's speed or load. Only a request that runs beside the frames,
  // as one to an asset server does, takes real time, and the frames that wait for it are timed instead.
  int frames = 0;
  std::chrono::steady_clock::duration awaitingRequests{};
  // The condition is tested before each step, so one that already holds costs no frame. Frames
  // that the condition runs itself, as Look does, are not counted.
  while (!condition()) {
    if (engine::HttpRequest::running() > 0) {
      const auto start = std::chrono::steady_clock::now();
      // Gives the request's thread a chance to run on a busy machine.
      std::this_thread::yield();
      Step();
      awaitingRequests += std::chrono::steady_clock::now() - start;
      if (awaitingRequests > kMostRequestTime)
        throw engine::Error("Waited {} s in vain for {}", kMostRequestTime.count(), what);
    } else {
      if (++frames > kMostFrames) throw engine::Error("Waited {} frames in vain for {}", kMostFrames, what);
      Step();
    }
  }
}

void Game::AwaitScene(std::string_view name) {
  const bool isLobby = name == kLobby;
  // Waits for any level rather than the named one, so that a wrong level is reported at once with
  // its arena instead of running into Await's limit.
  Await(name, [&] { return !isLoading() && (isLobby ? IsIn(kLobby) : isInLevel() && Find("HeroBar")); });
  if (isLobby) {
    run_->level = 0;
  } else if (IsIn(name)) {
    // The distance from the table's start, plus one: Level2 lies at 1 and gives 2.
    run_->level = static_cast<int>(&LevelOf(name) - kLevels) + 1;
  } else {
    std::set<std::string> arenas;
    // The search starts behind the 7 characters of "levels/", so "levels/canyon/rock" is cut to
    // "levels/canyon/". The set keeps each arena once.
    for (const Drawn& drawn : Look().Of("levels/")) arenas.insert(drawn.mesh.substr(0, drawn.mesh.find('/', 7) + 1));
    throw engine::Error("Another level than {} came: it shows {}", name, fmt::join(arenas, ", "));
  }
  // The lobby's questions to the player data take a frame each.
  if (isLobby) Step(5);
}

SceneObject* Game::Find(std::string_view path) const {
  const auto all = FindAll(path);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Game::FindAll(std::string_view path) const {
  const std::string ending = fmt::format("/{}", path);
  std::vector<SceneObject*> found;
  for (engine::ui::RectTransform* widget : Get<engine::Scenes>().FindAll<engine::ui::RectTransform>()) {
    SceneObject& object = widget->object();
    // The object's own name is compared first, which spares building the full path for nearly all
    // widgets. The slash in front of the ending keeps "Menu/Play" from matching "SubMenu/Play".
    if (path.ends_with(object.name()) && object.activeInHierarchy() && PathOf(object).ends_with(ending)) {
      found.push_back(&object);
    }
  }
  return found;
}

SceneObject* Game::FindReading(std::string_view path, std::string_view text) const {
  for (SceneObject* object : FindAll(path)) {
    const engine::ui::Text* label = LabelOf(*object);
    if (label && label->text() == text) return object;
  }
  return nullptr;
}

std::vector<SceneObject*> Game::Controls() const {
  std::vector<SceneObject*> controls;
  for (engine::ui::Selectable* control : Get<engine::Scenes>().FindAll<engine::ui::Selectable>()) {
    if (CanTap(control->object())) controls.push_back(&control->object());
  }
  return controls;
}

std::string Game::TextAt(std::string_view path) const {
  SceneObject* found = Find(path);
  return found ? found->Get<engine::ui::Text>()->text() : "(nothing at " + std::string(path) + ")";
}

int Game::NumberAt(std::string_view path) const {
  const std::string text = TextAt(path);
  // Reading stops at the first character that is no digit: "12/50" gives 12 and "-3" gives -3. A
  // number too large for an int throws like a missing one.
  const auto digit = std::ranges::find_if(text, [](char c) { return c >= '0' && c <= '9'; });
  int number = 0;
  if (digit == text.end() || std::from_chars(&*digit, text.data() + text.size(), number).ec != std::errc()) {
    throw engine::Error("{} shows no number but \"{}\"", path, text);
  }
  return digit != text.begin() && digit[-1] == '-' ? -number : number;
}

float Game::FillAt(std::string_view path) const {
  SceneObject* bar = Find(path);
  SceneObject* fill = bar ? bar->Find("Fill") : nullptr;
  const auto* image = fill ? fill->Get<engine::ui::Image>() : nullptr;
  if (!image) throw engine::Error("There is no bar at {}", path);
  return image->fillAmount();
}

std::vector<std::string> Game::HeldSkills() const {
  std::vector<std::string> held;
  for (SceneObject* slot : FindAll("Gauges/Bottom/Held/Slot")) {
    const auto& sprite = slot->Find("Icon")->Get<engine::ui::Image>()->sprite();
    int rank = 0;
    // The rank is the place of the first star object that is switched on, so "stars/Two" gives 2.
    for (const char* star : {"stars/One", "stars/Two", "stars/Three"}) {
      ++rank;
      if (slot->Find(star)->activeSelf()) break;
    }
    held.push_back(fmt::format("{} {}", sprite ? sprite->name() : "", rank));
  }
  return held;
}

void Game::Open(std::string_view path) {
  Tap(path);
  StepSeconds(kPopUpSeconds);
}

bool Game::IsIn(std::string_view scene) {
  if (scene == kLobby) return Find("LevelsTab") != nullptr;
  // The pause button is checked first, so no frame is run outside a level. Inside one, each call
  // moves the game on by the frame that Look draws.
  return isInLevel() && !Look().Of(LevelOf(scene).arena).empty();
}

bool Game::IsAt(std::string_view stage) const {
  if (stage == "win") return Find("Menus/Victory");
  const bool isBetweenStages = Find("Top/Rest") || Find("StageClear") || Find("Menus/Victory");
  const auto shows = [&](int number) { return TextAt("Top/Stage") == fmt::format("Stage {}", number); };
  // A name such as "playX" has no number and falls through to the notices, where it throws.
  if (const std::optional<int> number = NumberOf(stage, "play")) return !isBetweenStages && shows(*number);
  if (const std::optional<int> number = NumberOf(stage, "clear")) return Find("StageClear") && shows(*number);
  // AwaitScene sets the level, and in the lobby it is 0. In Level2, with three stages, this holds
  // while "Stage 3" is cleared.
  if (stage == "crown") return run_->level > 0 && Find("StageClear") && shows(LevelAt(run_->level).stageCount);
  const auto* notice = std::ranges::find(kNotices, stage, &std::pair<std::string_view, std::string_view>::first);
  if (notice == std::end(kNotices)) throw engine::Error("The HUD shows nothing for the stage {}", stage);
  return Find(notice->second);
}

bool Game::isLoading() const { return Find("Loading/Overlay"); }

bool Game::isInLevel() const { return Find("PauseButton"); }

bool Game::CanTap(SceneObject& object) const {
  const auto hits = Get<engine::ui::EventSystem>().Raycast({.position = CenterOf(object)});
  // The topmost hit may be a child, such as a button's label, and still counts as the widget.
  return !hits.empty() && hits.front().object->IsWithin(object);
}

void Game::Tap(std::string_view path) {
  Await(fmt::format("a chance to tap {}", path), [&] { return Find(path) && CanTap(*Find(path)); });
  finger().Tap(*Find(path));
}

void Game::Steer(glm::vec2 direction) {
  const glm::vec2 size = options_.size;
  const glm::vec2 rest = size * glm::vec2(0.5f, 0.3f);
  auto& input = Get<engine::Input>();
  const bool isSteering = direction != glm::vec2();
  // The stick lets go of a thumb when something covers it.
  const bool isHeld = run_->isSteering && Kestrova::Joystick::axis() != glm::vec2();
  // Lifts the thumb when steering ends, and also when the stick has let go of it, since a new
  // touch has to begin before the stick can be held again.
  if (run_->isSteering && !(isSteering && isHeld)) input.FeedTouch({kThumb, Touch::Phase::Ended, input.pointer()});
  // Nor does a thumb go down on a control of a menu that covers the stick: it would tap it.
  const auto hits = Get<engine::ui::EventSystem>().Raycast({.position = rest});
  const bool isOnAControl = !hits.empty() && hits.front().object->GetInParents<engine::ui::Selectable>();
  if (isSteering && !isHeld && isOnAControl) {
    // The old touch has been ended above, so forgetting it keeps the next call from ending it
    // twice. That call tries again to put the thumb down.
    run_->isSteering = false;
    return;
  }
  if (isSteering && !isHeld) input.FeedTouch({kThumb, Touch::Phase::Began, rest});
  // Only the direction's angle counts: the thumb always lies a tenth of the screen's width from
  // where it went down. A zero direction never gets here, as it cannot be normalized.
  if (isSteering) input.FeedTouch({kThumb, Touch::Phase::Moved, rest + glm::normalize(direction) * size.x * 0.1f});
  run_->isSteering = isSteering;
}

void Game::HoldKey(engine::Key key, bool isDown) { Get<engine::Input>().FeedKey(key, isDown); }

Screenshot Game::Capture() {
  // The display is made at the first capture and kept until the run ends.
  if (!run_->display) run_->display.emplace(run_->engine, options_.size);
  Get<engine::Screen>().set_isVisible(true);
  Step();
  Screenshot frame = run_->display->Capture();
  Get<engine::Screen>().set_isVisible(false);
  return frame;
}

Frame Game::Look() {
  // Set up before the step, so that it is there when the frame is drawn.
  const DrawRecorder recorder;
  Get<engine::Screen>().set_isVisible(true);
  Step();
  Get<engine::Screen>().set_isVisible(false);
  return recorder.frame();
}

bool Game::Moves(std::string_view meshPart, float seconds) {
  // Also in the views of models that the screens show.
  const auto seen = [&] {
    const Frame frame = Look();
    std::vector<Drawn> drawn = frame.Of(meshPart);
    std::ranges::copy(frame.IntoTexturesOf(meshPart), std::back_inserter(drawn));
    return drawn;
  };
  const std::vector<Drawn> before = seen();
  StepSeconds(seconds);
  // A turn or a squash in place is no move: some of those play on the real clock.
  constexpr float kStill = 1e-4f;
  // Compares places, not identities: something that newly appears counts as a move, while
  // something that vanishes, or two things that swap places, does not.
  return std::ranges::any_of(seen(), [&](const Drawn& now) {
    return std::ranges::none_of(
        before, [&](const Drawn& then) { return glm::distance(then.position(), now.position()) < kStill; });
  });
}

std::optional<glm::vec3> HeroIn(const Frame& frame) {
  const auto body = frame.Of("hero/meshes/body");
  if (body.empty()) return {};
  return body.front().position();
}

std::string TitleOf(const engine::SceneObject& card) {
  const SceneObject* title = card.Find("Body/Title");
  const auto* label = title ? title->Get<engine::ui::Text>() : nullptr;
  return label ? label->text() : "";
}

}  // namespace test
