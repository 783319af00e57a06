#include "tests/support/game/Game.h"

#include <thread>

#include "app/Launch.h"
#include "app/Register.h"
#include "character/components/ThirdPersonPlayer.h"
#include "character/input/Joystick.h"
#include "engine/core/Calendar.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/host/Host.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "level/components/LevelDefinition.h"
#include "level/components/LevelShared.h"
#include "level/components/LevelStatus.h"
#include "playerdata/stored/Saved.h"
#include "screens/services/MiniDebugOutInstance.h"
#include "startup/GameLevelData.h"
#include "startup/loading/GameAssetManager.h"
#include "startup/lobby/LevelValues.h"
#include "startup/lobby/LoginManager.h"

namespace test {
namespace {

using namespace Kestrova;
using engine::Get;
using engine::Global;
using engine::SceneObject;
using engine::Touch;

constexpr char kLobby[] = "Login";
constexpr char kErrorPanel[] = "Dialogs/Error";
constexpr int kThumb = 1;

std::string PathOf(const SceneObject& object) {
  return fmt::format("{}/{}", object.parent() ? PathOf(*object.parent()) : "", object.name());
}

std::string ArchiveOf(std::string_view scene) { return fmt::format("Scenes/{}.scene", scene); }

engine::Task StartLevel(int level, int stage, std::string archive) {
  const std::uint32_t user = LoginManager::userID().value();
  engine::Task apply = IUserData::instance()->ApplyLevel(user, level, stage, [](const auto& property) {
    if (!ShareLevelValues(property)) throw engine::Error("The level was refused");
  });
  co_await std::move(apply);
  Global<LevelShared>().stage = stage;
  IRewardData::instance() = std::make_shared<GameRewardData>(user);
  GameAssetManager::instance()->LoadScene(archive, {}, GameSceneActivation);
}

}  // namespace

Game::Game(GameOptions options) : options_(options) { Launch(); }

Game::~Game() { Quit(); }

void Game::Relaunch() {
  Quit();
  Launch();
}

void Game::RelaunchUntilError() {
  Quit();
  Launch(true);
}

void Game::Launch(bool isFailing) {
  run_.emplace();
  run_->engine.Install(RegisterGame);
  MiniDebugOutInstance::isWanted() = options_.withDebugPanel;
  Global<engine::GlobalRandom>().Seed(options_.seed);
  Global<engine::Calendar>().set_zone([](engine::DateTime) { return 0; });
  Global<engine::Calendar>().set_clock([this] {
    return engine::DateTime::FromDate(2030, 5, 6, 9).AddSeconds(std::llround(secondsAway_ + engine::Time::realNow()));
  });
  Get<engine::Screen>().set_size(options_.size);
  if (options_.safeArea) Get<engine::Screen>().set_safeArea(*options_.safeArea);
  Kestrova::Launch(options_.dataFolder.empty() ? engine::ProgramFolder() / "data" : options_.dataFolder, saves_.path());
  if (isFailing) return Await("the error panel", [&] { return Find(kErrorPanel) != nullptr; });
  Await("the first scene", [&] { return !isLoading() && (hero() || IsIn(kLobby)); });
}

void Game::Quit() {
  Conclude();
  secondsAway_ += engine::Time::realNow();
  run_.reset();
}

void Game::EnterLobby() {
  GameAssetManager::instance()->LoadScene(ArchiveOf(kLobby));
  AwaitScene(kLobby);
}

void Game::EnterLevel(int level, int stage) {
  const std::string scene = fmt::format("Level{}", level);
  EnterLobby();
  saved::UnlockedLevel().set_value(std::max(saved::UnlockedLevel().value(), level - 1));
  GameAssetManager::instance()->StartTask(StartLevel(level, stage, ArchiveOf(scene)));
  AwaitScene(scene);
}

void Game::ClearStage(std::string_view stage) {
  Await(stage, [&] { return IsAt(stage); });
  status().value = status().max;
}

void Game::Await(std::string_view what, const std::function<bool()>& condition) {
  // An asset server answers in real time, however fast the frames go.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!run_->engine.StepUntil(condition)) {
    if (std::chrono::steady_clock::now() > deadline) throw engine::Error("Waited in vain for {}", what);
    std::this_thread::yield();
  }
}

void Game::AwaitScene(std::string_view name) {
  Await(name, [&] { return IsIn(name) && !isLoading() && (name == kLobby || hero()); });
  // The lobby's questions to the player data take a frame each.
  if (name == kLobby) Step(5);
}

void Game::TakeRewards() { Tap("LoginRewards/Window/Body/OK"); }

std::string Game::TextAt(std::string_view path) const {
  engine::SceneObject* found = Find(path);
  return found ? found->Get<engine::ui::Text>()->text() : "(nothing at " + std::string(path) + ")";
}

void Game::Open(std::string_view path) {
  Tap(path);
  StepSeconds(0.5f);
}

void Game::StartInTheLobby(const std::function<engine::Task(Kestrova::IUserData&, std::uint32_t player)>& task) {
  Kestrova::LoginManager& lobby = *Kestrova::LoginManager::instance();
  lobby.StartTask(task(*Kestrova::IUserData::instance(), *lobby.userID()));
}

bool Game::IsIn(std::string_view scene) const {
  const auto& assets = GameAssetManager::instance();
  return assets && assets->sceneName() == ArchiveOf(scene);
}

bool Game::isLoading() const { return !GameProgressbar::instance() || GameProgressbar::instance()->isProgressing(); }

SceneObject* Game::Find(std::string_view path) const {
  const std::string ending = fmt::format("/{}", path);
  for (ui::RectTransform* widget : All<ui::RectTransform>()) {
    SceneObject& object = widget->object();
    if (path.ends_with(object.name()) && object.activeInHierarchy() && PathOf(object).ends_with(ending)) return &object;
  }
  return nullptr;
}

bool Game::CanTap(SceneObject& object) const {
  const auto hits = Get<ui::EventSystem>().Raycast({.position = CenterOf(object)});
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
  const bool isHeld = run_->isSteering && Joystick::axis() != glm::vec2();
  if (run_->isSteering && !(isSteering && isHeld)) input.FeedTouch({kThumb, Touch::Phase::Ended, input.pointer()});
  if (isSteering && !isHeld) input.FeedTouch({kThumb, Touch::Phase::Began, rest});
  if (isSteering) input.FeedTouch({kThumb, Touch::Phase::Moved, rest + glm::normalize(direction) * size.x * 0.1f});
  run_->isSteering = isSteering;
}

void Game::HoldKey(engine::Key key, bool isDown) { Get<engine::Input>().FeedKey(key, isDown); }

Screenshot Game::Capture() {
  if (!run_->display) run_->display.emplace(run_->engine, options_.size);
  Get<engine::Screen>().set_isVisible(true);
  Step();
  Screenshot frame = run_->display->Capture();
  Get<engine::Screen>().set_isVisible(false);
  return frame;
}

Frame Game::Look() {
  const DrawRecorder recorder;
  Get<engine::Screen>().set_isVisible(true);
  Step();
  Get<engine::Screen>().set_isVisible(false);
  return recorder.frame();
}

ecs::Entity Game::hero() const {
  const auto* player = world().FindSingleton<const ThirdPersonPlayer>();
  return player && world().Exists(player->ControlledCharacter) ? player->ControlledCharacter : ecs::Entity();
}

LevelStatus& Game::status() const { return world().Singleton<LevelStatus>(); }

bool Game::IsAt(std::string_view stage) const {
  const ecs::Entity level = world().SingletonEntity<LevelDefinitionData>();
  if (!level) return false;
  const auto& stages = world().Get<const LevelDefinitionData>(level).definition->stages;
  return std::ranges::any_of(world().Get<const LevelStage>(level),
                             [&](LevelStage track) { return stages.at(track.value).name.view() == stage; });
}

}  // namespace test
