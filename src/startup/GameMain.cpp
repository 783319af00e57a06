#include "startup/GameMain.h"

#include "engine/core/Type.h"
#include "engine/host/Host.h"
#include "engine/storage/Preferences.h"
#include "level/services/IAnalytics.h"
#include "playerdata/stored/Stored.h"
#include "startup/GameLevelData.h"
#include "startup/configuration/GameConstantManager.h"
#include "startup/loading/GameAssetManager.h"
#include "startup/lobby/LevelValues.h"
#include "startup/unpacking/AssetUnzipper.h"

namespace Kestrova {
namespace {

constexpr int kFrameRate = 60;
constexpr std::uint32_t kGuideLevelID = 1;

std::string Setting(std::string_view key) { return GameConstantManager::Get(key).value_or(""); }

GameAssetManager::Sources ConfiguredSources() {
  return {.url = Setting(GameConstantManager::KEY_CDN_URL),
          .paths = {{.value = Setting(GameMain::AssetPath)}},
          .unzippers = {std::make_shared<AssetUnzipper>(Setting(GameMain::ContentPackPath))}};
}

engine::Task StartGuideLevel(std::uint32_t userID, const std::string& sceneName) {
  GameMain::IncrementSceneTimes(sceneName);
  if (auto* analytics = IAnalyticsEx::Find()) analytics->StartLevel(sceneName);
  IUserData& service = *IUserData::instance();
  // A new player's first hero and gear are handed out when they are first asked for, which the lobby does before any
  // run; the guide asks too, so that she brings her gear's figures into it. Its skills stay those that the level was
  // made to teach with: her first cards are not hers until the lobby asks for them.
  engine::Task roles = service.QueryRoles(userID, [](const IUserData::Roles&) {});
  co_await std::move(roles);
  engine::Task apply = service.ApplyLevel(userID, kGuideLevelID, 0, [](IUserData::LevelProperty property) {
    property.value.skills.reset();
    ShareLevelValues(property);
  });
  co_await std::move(apply);
  IRewardData::instance() = std::make_shared<GameRewardData>(userID);
}

// It ends after the start-up scene has gone, so it uses nothing of `GameMain`.
engine::Task EnterFirstScene(bool isActivated, GameAssetManager::Factory factory) {
  std::uint32_t userID = 0;
  bool isGuided = false;
  const GameUser::Shared& player = GameUser::shared();
  engine::Task query = IUserData::instance()->QueryUser(player.channelName, player.channelUser.value_or(""),
                                                        [&](IUserData::Status status, std::uint32_t id) {
                                                          userID = id;
                                                          isGuided = isActivated && status == IUserData::Status::Guide;
                                                        });
  co_await std::move(query);
  if (auto* analytics = IAnalyticsEx::Find()) analytics->Login(userID);
  ILevelData::instance() = std::make_shared<GameLevelData>(userID);

  const std::string sceneName = Setting(isGuided ? GameMain::DefaultLevelSceneName : GameMain::DefaultSceneName);
  // After a failed download the player logs in again, and must not pay for the level twice.
  if (isGuided && !IRewardData::instance()) co_await StartGuideLevel(userID, sceneName);

  engine::Task init =
      GameAssetManager::instance()->Init(sceneName, Setting(GameMain::AssetScenePath), Setting(GameMain::AssetPath),
                                         ConfiguredSources(), factory, isGuided ? GameSceneActivation : nullptr);
  co_await std::move(init);
}

}  // namespace

void GameMain::Describe(engine::Type<GameMain>& type) {
  type.Base<GameUser>()
      .Field("_playerPrefVersion", &GameMain::_playerPrefVersion)
      .Method("factory", &GameMain::BindFactory);
}

int GameMain::GetSceneTimes(const std::string& sceneName) { return StoredInt(NAME_SPACE_SCENE + sceneName).value(); }

void GameMain::IncrementSceneTimes(const std::string& sceneName) { StoredInt(NAME_SPACE_SCENE + sceneName).Add(1); }

int GameMain::GetLevelTimes(const std::string& levelName) { return StoredInt(NAME_SPACE_LEVEL + levelName).value(); }

void GameMain::IncrementLevelTimes(const std::string& levelName) { StoredInt(NAME_SPACE_LEVEL + levelName).Add(1); }

engine::Handle<IGameUserData> GameMain::userData() const { return IUserData::instance(); }

// The store keeps its factory for good, and of all that content can name only an asset can be kept.
void GameMain::BindFactory(Nerq::IAssetBundleFactory* bound) {
  auto* asset = dynamic_cast<engine::Asset*>(bound);
  factory = asset ? GameAssetManager::Factory(asset->shared_from_this(), bound) : nullptr;
}

engine::Task GameMain::Launch() {
  WipeOutdatedPreferences();
  engine::Time::set_targetFrameRate(kFrameRate);
  co_await engine::Until(GameConstantManager::isInit);

  engine::Task language =
      GameAssetManager::InitLanguage(Setting(LanguagePackageResourcePath), Setting(GameConstantManager::KEY_CDN_URL),
                                     factory, &engine::SceneObject::KeepAcrossScenes);
  co_await std::move(language);

  std::vector<engine::Task> startTasks;
  onStart.Invoke(startTasks);
  for (engine::Task& task : startTasks) co_await std::move(task);

  shared().onActivated.Add(this, &GameMain::OnActivated);
  onLogin.Add(this, &GameMain::OnLogin);
  Login();
}

void GameMain::WipeOutdatedPreferences() const {
  auto& preferences = engine::Get<engine::Preferences>();
  if (preferences.GetInt(NAME_SPACE_PLAYER_PREF_VERSION) >= _playerPrefVersion) return;
  preferences.DeleteAll();
  preferences.SetInt(NAME_SPACE_PLAYER_PREF_VERSION, _playerPrefVersion);
}

void GameMain::OnActivated() {
  shared().onActivated.Remove(this, &GameMain::OnActivated);
  isActivated_ = true;
  if (auto* analytics = IAnalyticsEx::Find()) {
    analytics->Activate(shared().channelName, shared().channelUser.value_or(""));
  }
}

void GameMain::OnLogin() {
  // Two at once would be two stores writing the same index files.
  if (!init_.isDone()) return;
  GameAssetManager& assets = *GameAssetManager::instance();
  assets.onConfirmCancel.Add([] { engine::Get<engine::Host>().Quit(); });
  init_ = assets.StartTask(EnterFirstScene(isActivated_, factory));
}

}  // namespace Kestrova
