/*
 * Fills the asset store and leads the game to its first scene. `Init` opens a store and `Reload`
 * takes the current one; both pass it to `FillStore`, which checks files if asked, copies from the
 * data folder, downloads when there is a server, and unzips. Each step is a task awaited in turn,
 * and results come back through references into the awaiting frame, since a task returns no value.
 * Both callers then recompress, or hide all bars with an error when the filling failed. The passes
 * share one tachometer and report through handlers made by `Follow`. `InitLanguage` stands apart,
 * with its own store and no bars.
 */
#include "startup/loading/GameAssetManager.h"

#include <mutex>

#include "engine/core/Jobs.h"
#include "engine/core/Log.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Text.h"
#include "engine/core/Type.h"
#include "engine/host/Host.h"
#include "engine/net/Url.h"
#include "engine/scene/Template.h"
#include "startup/assets/AssetBundleLoader.h"
#include "startup/assets/AssetManager.h"
#include "startup/assets/AssetNames.h"
#include "startup/configuration/GameConstantManager.h"
#include "startup/configuration/GameLanguage.h"

namespace Kestrova {
namespace {

using Nerq::GetFileName;
using Nerq::GetFolderName;
using Nerq::JoinPath;
using Nerq::UpdateOutcome;

// A double, so that dividing a byte count keeps the fraction: 1572864 bytes give 1.5.
constexpr double kMebibyte = 1 << 20;

/// Keeps the language pack's store and archive open for the rest of the run.
struct LanguagePack {
  Nerq::AssetBundleLoader<engine::Template> loader;
};

/// How far a verification has come; its worker writes it while the main thread reads.
struct Verifier {
  std::string name;
  int index = 0;
  int count = 0;
};

// A total of zero, as in a fresh `Verifier` or `DownloadProgress`, gives an empty bar instead of a
// division by zero.
float Ratio(double part, double whole) { return whole > 0 ? static_cast<float>(part / whole) : 0; }

std::string ToText(std::string_view format, const Verifier& at) {
  return engine::FormatComposite(format, {at.name, at.index, at.count});
}

// The order of the arguments is what the format strings in the scene rely on, so new ones belong
// at the end. With 3 of 12 MiB done in entry 2 of 5, {4} is 3, {5} is 12, {6} is 2 and {7} is 5.
std::string ToText(std::string_view format, const Nerq::DownloadProgress& at, float speed) {
  return engine::FormatComposite(
      format, {at.name, at.progress, at.bytesDownload, Ratio(at.bytesDownload, at.progress),
               at.totalBytesDownload / kMebibyte, at.totalBytes / kMebibyte, at.index, at.count, speed / kMebibyte});
}

// The language is read at the time of the call and names the folder, so each language fills a
// store of its own, and a change of language takes effect with the next store opened.
std::shared_ptr<Nerq::AssetManager> OpenStore(std::string_view indexPath, GameAssetManager::Factory factory) {
  const std::string folder = engine::Get<engine::Host>().saveFolder / GameLanguage::overrideLanguage();
  return std::make_shared<Nerq::AssetManager>(JoinPath(folder, indexPath), std::move(factory));
}

/// The server's tree for this platform and language; empty without a server.
std::string TreeOn(std::string_view server) {
  // The empty text must stay empty, because `FillStore` takes an empty `url` as the sign to skip
  // the download.
  if (server.empty()) return {};
  return fmt::format("{}/{}/{}", server, engine::Get<engine::Host>().platformName,
                     engine::EncodeUrlText(GameLanguage::overrideLanguage()));
}

Nerq::AssetPath InDataFolder(const std::string& filePath, std::string folder) {
  return {GetStreamingAssetsURL(filePath), std::move(folder), Nerq::AssetUtility::RetrievePack(filePath)};
}

Nerq::AssetPath OnServer(std::string_view tree, std::string_view path, std::string folder) {
  return {fmt::format("{}/{}", tree, engine::EncodeUrlPath(path)), std::move(folder)};
}

}  // namespace

std::string GameAssetManager::AssetPath::filePath() const { return JoinPath(filePrefix, value); }

// Left unencoded, because `OnServer` encodes the whole path; doing it here as well would encode it
// twice.
std::string GameAssetManager::AssetPath::url() const { return JoinPath(urlPrefix, Nerq::FilterFolderName(value)); }

void GameAssetManager::Describe(engine::Type<GameAssetManager>& type) {
  type.Field("onConfirm", &GameAssetManager::onConfirm)
      .Field("verifyProgressFormat", &GameAssetManager::verifyProgressFormat)
      .Field("recompressProgressFormat", &GameAssetManager::recompressProgressFormat)
      .Field("unzipProgressFormat", &GameAssetManager::unzipProgressFormat)
      .Field("downloadProgressFormat", &GameAssetManager::downloadProgressFormat)
      .Method("ConfirmOk", &GameAssetManager::ConfirmOk)
      .Method("ConfirmCancel", &GameAssetManager::ConfirmCancel)
      .Method("StopLoadingScene", &GameAssetManager::StopLoadingScene)
      .Method("ClearProgressBarAll", &GameAssetManager::ClearProgressBarAll)
      .AfterLoad(&GameAssetManager::CheckFormats);
}

engine::Handle<GameAssetManager>& GameAssetManager::instance() {
  return engine::Global<engine::Handle<GameAssetManager>>();
}

// Another behaviour may have been enabled since and taken the place, and it must not lose it when
// this one goes.
void GameAssetManager::OnDisable() {
  if (instance().get() == this) instance() = nullptr;
}

// Formats each text once with blank values and drops the result, so that a format which cannot be
// used shows when the behaviour is loaded and not halfway through a download.
void GameAssetManager::CheckFormats() const {
  ToText(verifyProgressFormat, Verifier());
  for (const auto& format : {recompressProgressFormat, unzipProgressFormat, downloadProgressFormat}) {
    ToText(format, Nerq::DownloadProgress(), 0);
  }
}

engine::Task GameAssetManager::InitLanguage(std::string path, std::string url, Factory factory,
                                            std::function<void(engine::SceneObject&)> onCreated) {
  const std::string folder = GetFolderName(path);
  // The index is named after its folder: "Scenes/Login.scene" lies in "Scenes", whose index is
  // "Scenes/Scenes".
  const std::string indexPath = JoinPath(folder, GetFileName(folder));
  const Store store = OpenStore(indexPath, std::move(factory));
  // It holds one small archive, which is checked at once.
  store->Verify({});

  // The language is put in front here, whereas the server's tree already ends in it.
  std::vector<Nerq::AssetPath> sources{InDataFolder(JoinPath(GameLanguage::overrideLanguage(), indexPath), "")};
  if (!url.empty()) sources.push_back(OnServer(TreeOn(url), indexPath, ""));
  // One source at a time, the data folder first, so that the server's update comes on top of what
  // was delivered with the game. The empty handlers mean that neither a question nor a bar
  // appears.
  for (const Nerq::AssetPath& source : sources) {
    engine::Task update = store->GetOrDownload({}, {}, {source});
    co_await std::move(update);
  }

  const std::string name = GetFileName(path);
  auto& loader = engine::Global<LanguagePack>().loader;
  loader = {engine::ToLower(name), name, store};
  co_await loader;
  if (const auto pack = loader.value()) {
    onCreated(pack->root().Clone());
  } else {
    engine::LogError("The language pack \"{}\" is missing", path);
  }
}

engine::Task GameAssetManager::Init(std::string defaultSceneName, std::string path, Sources sources, Factory factory,
                                    SceneGate gate) {
  // This bar stays up across all the steps, so the overlay does not vanish between one pass and
  // the next. Every way out must take it down: the failures through `ClearProgressBarAll`, success
  // at the end.
  ShowBar(Bar::Other);
  assetManager_ = OpenStore(path, std::move(factory));
  // What the last store held open went with it.
  heldSceneName_.clear();
  // From here on `url` is the full tree, as `FillStore` expects it; `LoadAssets` is given it in
  // that form.
  sources.url = TreeOn(sources.url);
  bool isFilled = false;
  engine::Task fill = FillStore(assetManager_, std::move(sources), true, isFilled);
  co_await std::move(fill);
  if (!isFilled) co_return ClearProgressBarAll(true);
  engine::Task recompress = Recompress(assetManager_);
  co_await std::move(recompress);

  // A callback left from an earlier `LoadScene` does not belong to this scene.
  onSceneLoadedComplete_ = nullptr;
  nextSceneName_ = defaultSceneName;
  // A queue that is already running picks up the new name by itself and keeps its own gate. With
  // `kNoSlot`, `isSceneLoading` stays false, so `StopLoadingScene` leaves the first scene alone.
  // An empty scene name makes the queue end without loading.
  if (sceneCoroutine_.isDone()) StartSceneQueue(GameProgressbar::kNoSlot, std::move(gate));
  // `ReplaceScene` clears `sceneName_` when a load does not complete, which is how the check below
  // learns of it.
  co_await sceneCoroutine_;
  // An update that broke off may have taken the scene's archive or one that it needs, which only the server can give
  // back, and an archive may be damaged where nothing can mend it.
  if (!defaultSceneName.empty() && sceneName_.empty()) co_return ClearProgressBarAll(true);
  ClearBar(Bar::Other);
}

engine::Task GameAssetManager::Init(std::string defaultSceneName, std::string scenePath, std::string path,
                                    Sources sources, Factory factory, SceneGate gate) {
  // Just the file prefix carries the language, since the server's tree has it already.
  sources.paths.push_back({.value = std::move(scenePath), .filePrefix = GameLanguage::overrideLanguage()});
  return Init(std::move(defaultSceneName), std::move(path), std::move(sources), std::move(factory), std::move(gate));
}

void GameAssetManager::LoadAssets(bool isVerified, std::function<void()> onComplete, Sources sources) {
  if (!assetManager_) return engine::LogError("There is no asset store to reload");
  // The new task receives the old handle before the assignment replaces it, which puts the reloads
  // in a line.
  assetCoroutine_ = StartTask(Reload(assetCoroutine_, isVerified, std::move(onComplete), std::move(sources)));
}

// The scene queue and the reload are stopped directly, so this works without an overlay; the
// handler stops those tasks that were filed in the slots of bars.
void GameAssetManager::ClearProgressBarAll(bool isError) {
  DropSceneQueue();
  assetCoroutine_.Stop();
  if (const auto bars = GameProgressbar::instance()) bars->ClearProgressBarAll(&engine::TaskHandle::Stop, isError);
}

engine::Task GameAssetManager::Reload(engine::TaskHandle previous, bool isVerified, std::function<void()> onComplete,
                                      Sources sources) {
  // `assetCoroutine_` holds just the newest reload. When that one is stopped while it waits, this
  // guard stops the one before, whose guard does the same in turn.
  const engine::ScopeExit stopTogether([&previous] { previous.Stop(); });
  co_await previous;

  // Taken after the wait and kept, so that the whole reload works on one store even if `Init` puts
  // another in its place.
  const Store store = assetManager_;
  if (!isVerified) onLoadAssetsStart.Invoke();
  bool isFilled = false;
  engine::Task fill = FillStore(store, std::move(sources), isVerified, isFilled);
  co_await std::move(fill);
  if (!isFilled) co_return ClearProgressBarAll(true);

  if (!isVerified) onLoadAssetsEnd.Invoke();
  // The next reload may ask about carrier data again.
  isMissingConfirm_ = false;
  // Called before the recompression, so the caller need not wait for it; `onLoadAssetsFinish`
  // marks the end of that.
  if (onComplete) onComplete();

  engine::Task recompress = Recompress(store);
  co_await std::move(recompress);
  if (!isVerified) onLoadAssetsFinish.Invoke();
}

engine::Task GameAssetManager::FillStore(Store store, Sources sources, bool isVerified, bool& isFilled) {
  // An error in any step ends as `isFilled` being false, so the callers have one thing to test.
  try {
    for (const AssetPath& path : sources.paths) {
      if (!GetFolderName(path.value).empty()) store->LoadFrom(path.value);
    }
    // What has been damaged on the device is dropped, so that the data folder or the server brings it again.
    if (isVerified) {
      engine::Task verify = Verify(store);
      co_await std::move(verify);
    }
    // `Unchecked` lets the data folder's result decide, with no server or with one that gave no
    // verdict. If the copy failed but the download reached another verdict, the store counts as
    // filled; if the download failed, it does not, even after a good copy.
    auto copied = UpdateOutcome::Unchecked, downloaded = UpdateOutcome::Unchecked;
    engine::Task copy = CopyFromDataFolder(store, sources.paths, copied);
    co_await std::move(copy);
    if (!sources.url.empty()) {
      engine::Task download = Download(store, sources, downloaded);
      co_await std::move(download);
    }
    // A server that answers makes up for what the data folder lacks.
    isFilled = (downloaded == UpdateOutcome::Unchecked ? copied : downloaded) != UpdateOutcome::Failed;
    if (!isFilled) co_return;
    // These come last because they work on archives that the steps above have brought.
    for (const auto& unzipper : sources.unzippers) {
      engine::Task unzip = Unzip(store, unzipper);
      co_await std::move(unzip);
    }
  } catch (const engine::Error& error) {
    engine::LogError("{}", error.what());
    isFilled = false;
  }
}

engine::Task GameAssetManager::CopyFromDataFolder(Store store, std::vector<AssetPath> paths, UpdateOutcome& outcome) {
  const Nerq::DownloadHandler handler = BeginPass(Bar::Unzip, unzipProgressFormat);
  std::vector<Nerq::AssetPath> catalogues;
  for (const AssetPath& path : paths) catalogues.push_back(InDataFolder(path.filePath(), GetFolderName(path.value)));
  engine::Task update = store->GetOrDownload({}, handler, catalogues, [&](UpdateOutcome result) { outcome = result; });
  co_await std::move(update);
  // An error skips this line, but then `FillStore` reports failure and its callers hide every bar.
  ClearBar(Bar::Unzip);
}

engine::Task GameAssetManager::Download(Store store, Sources sources, UpdateOutcome& outcome) {
  const Nerq::DownloadHandler handler = BeginPass(Bar::Download, downloadProgressFormat);
  std::vector<Nerq::AssetPath> catalogues;
  for (const AssetPath& path : sources.paths) {
    // The folder is the same one that the copy uses, so both sources update the same catalogue.
    catalogues.push_back(OnServer(sources.url, path.url(), GetFolderName(path.value)));
  }
  engine::Task update = store->GetOrDownload(std::bind_front(&GameAssetManager::Confirm, this), handler, catalogues,
                                             [&](UpdateOutcome result) { outcome = result; });
  co_await std::move(update);
  ClearBar(Bar::Download);
}

engine::Task GameAssetManager::Unzip(Store store, std::shared_ptr<IGameAssetUnzipper> unzipper) {
  const std::string name = unzipper->filename();
  const Nerq::Asset* entry = store->Get(name);
  // False for an entry that the store lacks, and for one already unzipped whose files pass
  // `Verify`. An unzipped entry that fails the check is opened again; one still packed is not
  // checked at all.
  const bool isPacked = entry && (entry->data.type != Nerq::AssetType::UncompressedRuntime || !unzipper->Verify());
  const Nerq::DownloadHandler handler =
      isPacked ? BeginPass(Bar::Unzip, unzipProgressFormat) : Follow(Bar::Unzip, unzipProgressFormat);

  Nerq::AssetBundle archive;
  if (isPacked) {
    engine::Task open = store->LoadAssetBundleAsync(name, {}, [&](Nerq::AssetBundle opened) { archive = opened; });
    co_await std::move(open);
    if (!archive) engine::LogError("The archive \"{}\" cannot be opened, so it stays packed", name);
  }

  // Runs even with a null archive, so an unzipper must cope with one.
  engine::Task execute = unzipper->Execute(archive, handler);
  if (archive) execute = store->Write(name, std::move(execute));
  co_await std::move(execute);

  // Comes after the run, which reads from the archive.
  if (archive) archive->Unload();
  if (isPacked) ClearBar(Bar::Unzip);
}

// Returns at once unless this is the first question and the device is on carrier data. A first
// call on another network also uses up the question. After a refusal `isConfirm_` stays false and
// the wait goes on, so whoever hears `onConfirmCancel` has to end it.
engine::Task GameAssetManager::Confirm(std::uint64_t size) {
  const bool isFirst = !std::exchange(isMissingConfirm_, true);
  isConfirm_ = !isFirst || engine::Get<engine::Host>().reachability != engine::Reachability::CarrierData;
  // Invoked after `isConfirm_` is set, so that a listener may call `ConfirmOk` straight away
  // without its answer being overwritten. 5242880 bytes are shown as "5.00".
  if (!isConfirm_) onConfirm.Invoke(engine::FormatComposite("{0:F2}", {size / kMebibyte}));
  co_await engine::Until([this] { return isConfirm_; });
}

engine::Task GameAssetManager::Verify(Store store) {
  ShowBar(Bar::Verify);
  std::mutex mutex;
  Verifier latest;
  // Declared after `mutex` and `latest`, and so destroyed before them, because the worker uses
  // both.
  const engine::WorkerTask work([&] {
    store->Verify([&](const std::string& name, int index, int count) {
      const std::scoped_lock lock(mutex);
      latest = {name, index, count};
    });
  });
  do {
    co_await engine::NextFrame();
    // Taken after the wait and released at the end of each round, so the lock is not held while
    // the task is suspended and the worker can go on reporting.
    const std::scoped_lock lock(mutex);
    SetBar(Bar::Verify, Ratio(latest.index, latest.count), ToText(verifyProgressFormat, latest));
  } while (!work.isDone());
  ClearBar(Bar::Verify);
  work.Join();
}

engine::Task GameAssetManager::Recompress(Store store) {
  engine::Task recompress = store->Recompress(BeginPass(Bar::Verify, recompressProgressFormat));
  co_await std::move(recompress);
  ClearBar(Bar::Verify);
}

Nerq::DownloadHandler GameAssetManager::BeginPass(Bar bar, std::string format) {
  ShowBar(bar);
  // The tachometer is shared, and the byte count of the last pass would distort the first speed of
  // this one.
  tachometer_.Reset();
  return Follow(bar, std::move(format));
}

// The handler holds a bare `this`, so it must not be called once the behaviour is gone. It moves
// the bar by bytes, not by entries: 3 of 12 MiB give 0.25.
Nerq::DownloadHandler GameAssetManager::Follow(Bar bar, std::string format) {
  return [this, bar, format = std::move(format)](const Nerq::DownloadProgress& at) {
    const float speed = tachometer_.Measure(at.totalBytesDownload);
    SetBar(bar, Ratio(at.totalBytesDownload, at.totalBytes), ToText(format, at, speed));
  };
}

void GameAssetManager::ShowBar(Bar bar, int slot) {
  if (const auto bars = GameProgressbar::instance()) bars->ShowProgressBar(bar, slot);
}

void GameAssetManager::SetBar(Bar bar, float progress, std::string info) {
  if (const auto bars = GameProgressbar::instance()) bars->UpdateProgressBar(bar, progress, std::move(info));
}

// `ClearProgressBarAll` may have hidden it already.
void GameAssetManager::ClearBar(Bar bar, int slot) {
  // Without the check a hidden bar would be counted down to -1, and the next show, which looks for
  // 0, would not raise `onEnable`.
  if (const auto bars = GameProgressbar::instance(); bars && bars->IsShown(bar)) bars->ClearProgressBar(bar, slot);
}

}  // namespace Kestrova
