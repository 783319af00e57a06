#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/ScopeExit.h"
#include "engine/scene/Scenes.h"
#include "startup/assets/AssetManager.h"
#include "startup/assets/AssetNames.h"
#include "startup/loading/GameAssetManager.h"

namespace Kestrova {
namespace {

/// How much of the bar stands for opening the scene's archive.
constexpr float kArchiveShare = 0.9f;

/// "Scenes/Login.scene" holds the scene "Login".
std::string SceneIn(const std::string& archiveName) {
  return std::filesystem::path(Nerq::GetFileName(archiveName)).stem();
}

}  // namespace

bool GameAssetManager::LoadScene(const std::string& name, std::function<void()> onComplete, SceneGate gate) {
  if (nextSceneName_.empty() && sceneName_ == name) return false;
  onSceneLoadedComplete_ = std::move(onComplete);
  nextSceneName_ = name;
  if (!sceneCoroutine_.isDone()) return true;

  const auto bars = GameProgressbar::instance();
  StartSceneQueue(bars ? bars->BeginCoroutine() : GameProgressbar::kNoSlot, std::move(gate));
  if (isSceneLoading()) bars->EndCoroutine(sceneCoroutineIndex_, sceneCoroutine_);
  return true;
}

bool GameAssetManager::StopLoadingScene() {
  if (!isSceneLoading()) return false;
  const int slot = sceneCoroutineIndex_;
  DropSceneQueue();
  ClearBar(Bar::LoadScene, slot);
  return true;
}

void GameAssetManager::StartSceneQueue(int slot, SceneGate gate) {
  sceneCoroutineIndex_ = slot;
  sceneCoroutine_ = StartTask(RunSceneQueue(slot, std::move(gate)));
}

void GameAssetManager::DropSceneQueue() {
  std::exchange(sceneCoroutine_, {}).Stop();
  sceneCoroutineIndex_ = GameProgressbar::kNoSlot;
  nextSceneName_.clear();
  onSceneLoadedComplete_ = nullptr;
}

engine::Task GameAssetManager::RunSceneQueue(int slot, SceneGate gate) {
  ShowBar(Bar::LoadScene, slot);
  co_await engine::NextFrame();
  while (!nextSceneName_.empty()) co_await ReplaceScene(gate);

  // Whoever hears of the end may queue the next scene, so the queue is idle first.
  const auto onComplete = std::move(onSceneLoadedComplete_);
  DropSceneQueue();
  ClearBar(Bar::LoadScene, slot);
  if (onComplete) onComplete();
}

engine::Task GameAssetManager::ReplaceScene(const SceneGate& gate) {
  auto& scenes = engine::Get<engine::Scenes>();
  std::shared_ptr<engine::SceneLoad> load;
  // A scene that was stopped, or could not start, must not pass for the current one.
  const engine::ScopeExit settle([&] {
    if (!load || load->progress() < 1) sceneName_.clear();
    if (load) load->Abandon();
  });

  if (!sceneName_.empty() && scenes.name() == SceneIn(sceneName_)) {
    for (engine::SceneObject* root : scenes.roots()) root->Destroy();
    co_await engine::NextFrame();
  }
  sceneName_ = nextSceneName_;
  if (assetManager_) co_await OpenSceneArchive();

  load = scenes.LoadAsync(SceneIn(sceneName_));
  if (load) load->allowActivation = !gate;
  while (load && !load->isDone()) {
    SetBar(Bar::LoadScene, std::lerp(kArchiveShare, 1.0f, load->progress()));
    if (!load->allowActivation) load->allowActivation = !gate();
    co_await engine::NextFrame();
  }
  if (nextSceneName_ == sceneName_) nextSceneName_.clear();
}

// The last scene's archive is let go only afterwards, so that those which both need stay open throughout.
engine::Task GameAssetManager::OpenSceneArchive() {
  const Store store = assetManager_;
  const std::string previous = std::exchange(heldSceneName_, sceneName_);
  const engine::ScopeExit release([&] { store->UnloadAssetBundle(previous); });
  engine::Task open =
      store->LoadAssetBundleAsync(sceneName_, [](float progress) { SetBar(Bar::LoadScene, progress * kArchiveShare); });
  co_await std::move(open);
}

}  // namespace Kestrova
