/*
 * Packs a small game with the real packer and runs it from folders that stand for a device.
 * Content goes from memory to source files, through Pack into `app` or `update`, and from there to
 * the launched engine or the server. Each launch and each packing has an engine of its own, while
 * the save folder stays, so a later run finds what an earlier one stored. Connect has to come
 * before Publish, which needs the running server.
 */
#include "tests/startup/Phone.h"

#include <thread>

#include "engine/host/Host.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "engine/storage/MountedArchive.h"
#include "engine/storage/Preferences.h"
#include "startup/loading/GameProgressbar.h"
#include "tools/packer/Content.h"
#include "tools/packer/output/Delivery.h"

namespace Kestrova {
namespace {

namespace fs = std::filesystem;
using engine::Get;

// The names here depend on each other. Config.txt refers to archives that pack.yaml lists, such as
// `content` and "Scenes/Login.scene", and Launch expects the scene Startup in `builtin`, so a
// renamed archive has to be changed in each place.
const test::Files kContent{
    {"palette.yaml", "white: '#ffffff'"},
    {"pack.yaml", R"(
languages: [en]
files: [Config.txt, URLs.txt]
archives:
  builtin: [scenes/Startup]
  content: [streamed]
  shared: [props]
  Scenes/Login.scene: [scenes/Login]
  Scenes/Level1.scene: [scenes/Level1]
  Scenes/Level2.scene: [scenes/Level2]
  Lang/texts: [lang]
)"},
    {"Config.txt", R"(
"LanguagePackageResourcePath" = "Lang/Texts"
"AssetPath" = "main"
"AssetScenePath" = "Scenes/Scenes"
"ContentPackPath" = "content"
"DefaultSceneName" = "Scenes/Login.scene"
"DefaultLevelSceneName" = "Scenes/Level1.scene"
)"},
    {"URLs.txt", ""},
    {"lang/Texts.yaml", "Probe: {}"},
    {"streamed/Wave.yaml", "name: first"},
    {"props/Statue.yaml", "children: [{name: Head}]"},
    {"scenes/Login.yaml", "{type: Scene, children: [{name: Lobby}]}"},
    {"scenes/Level1.yaml", "{type: Scene, children: [{Probe: {}, GameSceneManager: {_onNew: this.Note(new)}}]}"},
    {"scenes/Level2.yaml", "{type: Scene, children: [{name: Cave}]}"},
    {"scenes/Startup.yaml", R"(
type: Scene
children:
  - {GameConstantManager: {}, GameMain: {}}
  - keep: true
    Probe: {}
    GameAssetManager: {onConfirm: this.Note}
    GameProgressbar: {onError: this.Note(error)}
    Analytics: {}
    EventAnalytics: {}
    UserData: {}
    UserDataMain:
      _energy: {max: 30, uintTime: 300}
      _levels: [{name: Meadow, energy: 5, stageNames: [Gate]}]
      _stages: [{name: Gate, flag: DontCache}]
)"}};

}  // namespace

// Every test gets its own copy, which it may change before it packs.
Phone::Phone() : content(kContent) {}

void Phone::Install() { Pack("app"); }

void Phone::Publish() {
  // The update starts from the installed app's files. Files left by an earlier Publish are kept,
  // and the packer then writes over this base.
  fs::copy(folder / "app", folder / "update", fs::copy_options::recursive | fs::copy_options::skip_existing);
  Pack("update");
  server->ServeFolder(folder / "update/server");
  // From here the server's record holds only requests made after the publish.
  server->ForgetRequests();
}

void Phone::Connect() {
  server.emplace();
  // The address is known only once the server runs, and it has to be in the content before Install
  // packs it.
  content["URLs.txt"] = fmt::format(R"("CDNURL" = "{}")", server->url());
  Install();
}

void Phone::Pack(const std::string& output) {
  // Files are written over but not removed, so a name that a test erases from `content` stays in
  // the folder once it has been packed.
  for (const auto& [name, text] : content) engine::ReplaceFile(folder / ("content/" + name), text);
  game.emplace(Probe::Register);
  {
    // The inner block ends the sources and the packed result before the engine that they were made
    // under is reset.
    packer::Content sources(folder / "content");
    const packer::PackResult packed = packer::Pack(sources);
    ASSERT_THAT(packed.failures, testing::IsEmpty());
    packer::WriteDelivery(sources, packed.archives, folder / output);
  }
  game.reset();
}

void Phone::Launch() {
  if (!fs::exists(folder / "app")) Install();
  // This ends a run that is still going before the new one opens the same save folder.
  game.emplace(Probe::Register);
  Get<engine::Host>().Open(folder / "app/data", folder / "save");
  Get<engine::Host>().language = engine::SystemLanguage::English;
  Get<engine::Preferences>().Open(folder / "save/save.db");
  // Startup is loaded from this archive, so it has to be mounted before the scene is entered.
  game->Add<engine::MountedArchive>(engine::Archive::Open(folder / "app/data/builtin"));
  Get<engine::Scenes>().Enter("Startup", *Get<engine::AssetLibrary>().Load<engine::Scene>("Startup"));
}

bool Phone::RunUntil(const std::function<bool()>& condition) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  // The condition is tried before the clock and before any step, so one that already holds costs
  // no frame.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    game->Step();
    std::this_thread::yield();
  }
  return true;
}

bool Phone::Reaches(std::string_view scene) {
  // The progress bar sits on the root marked `keep`, so it is still found after a change of scene.
  return RunUntil([&] { return Get<engine::Scenes>().name() == scene && !The<GameProgressbar>().isProgressing(); });
}

test::Files Phone::StoredFiles() const {
  test::Files files = test::ReadFiles(folder / "save");
  // Leaves out what lies directly in the save folder, such as save.db, since only names with a
  // folder have a slash.
  std::erase_if(files, [](const auto& file) { return file.first.find('/') == std::string::npos; });
  return files;
}

std::string Phone::StreamedName() {
  const auto wave = Get<engine::AssetLibrary>().Load<engine::Template>("streamed/Wave");
  // Empty when the template cannot be loaded, so a test can compare the result without a check of
  // its own.
  return wave ? wave->root().name() : "";
}

}  // namespace Kestrova
