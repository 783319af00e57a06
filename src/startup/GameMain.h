#pragma once

#include <memory>
#include <vector>

#include "startup/login/GameUser.h"

namespace Nerq {
class IAssetBundleFactory;
}

namespace Kestrova {

/// Drives the start-up scene, from the launch through the login to the first scene that can be played.
class GameMain final : public GameUser {
 public:
  /// Keys of the configuration.
  static constexpr char LanguagePackageResourcePath[] = "LanguagePackageResourcePath";
  static constexpr char AssetPath[] = "AssetPath";
  static constexpr char AssetScenePath[] = "AssetScenePath";
  static constexpr char DefaultSceneName[] = "DefaultSceneName";
  static constexpr char DefaultLevelSceneName[] = "DefaultLevelSceneName";
  static constexpr char ContentSet[] = "ContentSet";
  static constexpr char ContentPackPath[] = "ContentPackPath";

  /// Keys of the preference store, or their beginnings.
  static constexpr char NAME_SPACE_SCENE[] = "GameMainScene";
  static constexpr char NAME_SPACE_LEVEL[] = "GameMainLevel";
  static constexpr char NAME_SPACE_PLAYER_PREF_VERSION[] = "PlayerPrefVersion";

  static void Describe(engine::Type<GameMain>& type);

  /// How often a level, or one of its scenes, has been started on this device.
  static int GetSceneTimes(const std::string& sceneName);
  static void IncrementSceneTimes(const std::string& sceneName);
  static int GetLevelTimes(const std::string& levelName);
  static void IncrementLevelTimes(const std::string& levelName);

  /// Listeners append the tasks that must be done before the login, which then run one after the other.
  engine::Event<std::vector<engine::Task>&> onStart;
  /// Opens the store's archives; null for the default.
  std::shared_ptr<Nerq::IAssetBundleFactory> factory;

 private:
  engine::Handle<IGameUserData> userData() const override;
  void BindFactory(Nerq::IAssetBundleFactory* bound);

  void OnStart() override { StartTask(Launch()); }
  engine::Task Launch();
  void WipeOutdatedPreferences() const;
  void OnActivated();
  void OnLogin();

  /// Raising it wipes every player's progress.
  int _playerPrefVersion = 1;
  /// The account was created in this run.
  bool isActivated_ = false;
  engine::TaskHandle init_;
};

}  // namespace Kestrova
