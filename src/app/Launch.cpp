/*
 * Carries the game from its folders to its first scene, and passes window changes and the end of
 * play on to the scenes and the saves. Launch must run before the other two, since it opens the
 * preferences that SaveNow writes. Where a notice and a save go together, the notice goes first,
 * so that what the scenes change in the preferences in answer is saved too.
 */
#include "app/Launch.h"

#include "engine/audio/Audio.h"
#include "engine/core/Engine.h"
#include "engine/host/Host.h"
#include "engine/host/PackDelivery.h"
#include "engine/host/Telemetry.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Template.h"
#include "engine/storage/MountedArchive.h"
#include "engine/storage/Preferences.h"

namespace Kestrova {
namespace {

using engine::Get;

constexpr char kFirstScene[] = "scenes/Startup";

/// What the game needs before its asset store is ready: the first scene and all that it shows.
struct BuiltInContent {
  // Reads the host's data folder on construction, so Host::Open must have run.
  engine::MountedArchive archive{engine::Archive::Open(Get<engine::Host>().dataFolder / "builtin")};
};

void SaveNow() {
  Get<engine::Preferences>().Save();
  Get<engine::Preferences>().Commit();
}

}  // namespace

void Launch(const std::filesystem::path& dataFolder, const std::filesystem::path& saveFolder) {
  engine::Host& host = Get<engine::Host>();
  host.Open(dataFolder, saveFolder);
  // Each language folder of the data stands in for an asset pack of the app store.
  Get<engine::PackDelivery>().storeFolder = host.dataFolder;
  // Asked for only to have it constructed: the archive must be open before the first scene is
  // loaded below.
  engine::Global<BuiltInContent>();
  Get<engine::Preferences>().Open(host.saveFolder / "save.db");
  Get<engine::AnalyticsService>().Open(host.saveFolder / "analytics.jsonl");
  Get<engine::AttributionService>().Open(host.saveFolder / "attribution.jsonl");

  const auto scene = Get<engine::AssetLibrary>().Load<engine::Scene>(kFirstScene);
  if (!scene) throw engine::Error("The data in {} has no scene \"{}\"", host.dataFolder.string(), kFirstScene);
  Get<engine::Scenes>().Enter(kFirstScene, *scene);
}

void PassOnChanges(const engine::Window::Status& before, const engine::Window::Status& now) {
  if (now.hasFocus != before.hasFocus) {
    Get<engine::Scenes>().NotifyFocus(now.hasFocus);
    SaveNow();
  }
  if (now.isPaused != before.isPaused) {
    Get<engine::Scenes>().NotifyPause(now.isPaused);
    Get<engine::Audio>().SetPaused(now.isPaused);
    SaveNow();
  }
  // Quit only ends the loop at its next check; the frame that follows this call still runs.
  if (now.isClosed) Get<engine::Host>().Quit();
}

void Conclude() {
  Get<engine::Scenes>().NotifyQuit();
  SaveNow();
}

}  // namespace Kestrova
