#pragma once

#include <memory>
#include <string>
#include <vector>

#include "startup/loading/GameProgressbar.h"
#include "startup/loading/GameSceneActivation.h"
#include "startup/loading/IGameAssetUnzipper.h"
#include "startup/loading/Tachometer.h"

namespace Nerq {
class AssetManager;
}

namespace Kestrova {

/// The game's front to the asset store: it fills the store at start-up, and from then on loads every scene, showing
/// its work on the `GameProgressbar`. Its object must be kept across scenes.
class GameAssetManager final : public engine::Behaviour {
 public:
  /// The catalogue of one folder of the store, and the folders that come before it in each source.
  struct AssetPath {
    /// Below the data folder.
    std::string filePath() const;
    /// Below the server's tree for this platform and language; not yet encoded.
    std::string url() const;

    std::string value;
    std::string filePrefix;
    std::string urlPrefix;
  };

  /// What the store is filled with, and from where.
  struct Sources {
    /// The asset server; empty to play from the data folder alone.
    std::string url;
    std::vector<AssetPath> paths;
    std::vector<std::shared_ptr<IGameAssetUnzipper>> unzippers;
  };

  using Factory = std::shared_ptr<Nerq::IAssetBundleFactory>;

  static void Describe(engine::Type<GameAssetManager>& type);
  static engine::Handle<GameAssetManager>& instance();

  /// Updates the language pack, which has a store of its own, and hands over an instance of its template `path`.
  /// Without the template it logs an error and hands over nothing.
  static engine::Task InitLanguage(std::string path, std::string url, Factory factory,
                                   std::function<void(engine::SceneObject&)> onCreated);

  /// Opens and fills the store whose root index is `path`, then loads the first scene. Start it on this behaviour.
  /// `sources.url` is the server's base, without platform and language. A failure raises the overlay's `onError`.
  engine::Task Init(std::string defaultSceneName, std::string path, Sources sources, Factory factory, SceneGate gate);
  /// The same, with the scenes' catalogue below the current language as one more path.
  engine::Task Init(std::string defaultSceneName, std::string scenePath, std::string path, Sources sources,
                    Factory factory, SceneGate gate);

  /// Fills the store again and recompresses it, after any earlier reload. Load nothing from it meanwhile.
  /// `sources.url` is the server's tree for this platform and language.
  void LoadAssets(bool isVerified, std::function<void()> onComplete, Sources sources);

  /// Queues a scene by the name of its archive, in place of any that waits. False when it is the current one.
  /// `onComplete` is called when the queue has run empty. A load that is already running keeps its own gate.
  bool LoadScene(const std::string& name, std::function<void()> onComplete = {}, SceneGate gate = {});
  /// Also drops the queue. False unless `isSceneLoading`.
  bool StopLoadingScene();
  /// Abandons the scene load and the reloads, and hides every bar.
  void ClearProgressBarAll(bool isError);

  /// The player's answers to `onConfirm`.
  void ConfirmOk() { isConfirm_ = true; }
  void ConfirmCancel() { onConfirmCancel.Invoke(); }

  /// The scene loaded last or being loaded, and the one that is queued; empty for none.
  const std::string& sceneName() const { return sceneName_; }
  const std::string& nextSceneName() const { return nextSceneName_; }
  /// False for the first scene, and without a `GameProgressbar`.
  bool isSceneLoading() const { return sceneCoroutineIndex_ != GameProgressbar::kNoSlot; }
  /// In bytes a second.
  float speed() const { return tachometer_.value(); }
  /// The store; null before `Init`, and scenes then come from whatever is mounted.
  const std::shared_ptr<Nerq::AssetManager>& dataManager() const { return assetManager_; }
  const std::shared_ptr<Nerq::AssetManager>& sceneManager() const { return assetManager_; }

  /// Asks whether so many MiB may be downloaded over carrier data.
  Nerq::UI::StringEvent onConfirm;
  engine::Event<> onConfirmCancel;
  /// The milestones of a reload without verification.
  engine::Event<> onLoadAssetsStart, onLoadAssetsEnd, onLoadAssetsFinish;

  /// docs/content/startup.md lists the arguments.
  std::string verifyProgressFormat = "{1}/{2}";
  std::string recompressProgressFormat = "{4:C2}/{5:C2}M({6}/{7})";
  std::string unzipProgressFormat = "{4:C2}/{5:C2}M({6}/{7})";
  std::string downloadProgressFormat = "{4:C2}/{5:C2}M({6}/{7}) {8:C2}M/S";

 private:
  using Bar = GameProgressbar::ProgressbarType;
  using Store = std::shared_ptr<Nerq::AssetManager>;

  static void ShowBar(Bar bar, int slot = GameProgressbar::kNoSlot);
  static void SetBar(Bar bar, float progress, std::string info = {});
  static void ClearBar(Bar bar, int slot = GameProgressbar::kNoSlot);

  void OnEnable() override { instance() = this; }
  void OnDisable() override;
  void CheckFormats() const;

  engine::Task Reload(engine::TaskHandle previous, bool isVerified, std::function<void()> onComplete, Sources sources);
  /// With `isVerified`, it first drops the entries whose files are damaged.
  engine::Task FillStore(Store store, Sources sources, bool isVerified, bool& isFilled);
  engine::Task CopyFromDataFolder(Store store, std::vector<AssetPath> paths, Nerq::UpdateOutcome& outcome);
  engine::Task Download(Store store, Sources sources, Nerq::UpdateOutcome& outcome);
  engine::Task Unzip(Store store, std::shared_ptr<IGameAssetUnzipper> unzipper);
  engine::Task Confirm(std::uint64_t size);
  engine::Task Verify(Store store);
  /// Makes loose files of what was delivered packed or compressed, so that it opens quickly from then on.
  engine::Task Recompress(Store store);
  /// Both give the handler that moves a bar; `BeginPass` also shows it.
  Nerq::DownloadHandler BeginPass(Bar bar, std::string format);
  Nerq::DownloadHandler Follow(Bar bar, std::string format);

  void StartSceneQueue(int slot, SceneGate gate);
  engine::Task RunSceneQueue(int slot, SceneGate gate);
  engine::Task ReplaceScene(const SceneGate& gate);
  engine::Task OpenSceneArchive();
  void DropSceneQueue();

  Store assetManager_;
  Tachometer tachometer_;
  engine::TaskHandle assetCoroutine_;
  /// The download question has been put, or passed over, in this run.
  bool isMissingConfirm_ = false;
  bool isConfirm_ = false;

  std::string sceneName_, nextSceneName_;
  /// The scene whose archive is held open.
  std::string heldSceneName_;
  engine::TaskHandle sceneCoroutine_;
  int sceneCoroutineIndex_ = GameProgressbar::kNoSlot;
  std::function<void()> onSceneLoadedComplete_;
};

}  // namespace Kestrova
