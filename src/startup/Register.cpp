/*
 * Gathers what the start-up part of the game needs registered with the engine. It first installs
 * the registrations of audio, the entity system, the UI framework, configuration and player data,
 * then adds its own types to the registry in groups: start-up, channels, loading, asset packs,
 * lobby, analytics and platform.
 */
#include "startup/Register.h"

#include "engine/audio/Register.h"
#include "engine/core/Type.h"
#include "engine/ecs/Register.h"
#include "framework/ui/Register.h"
#include "playerdata/Register.h"
#include "startup/GameMain.h"
#include "startup/GameSceneManager.h"
#include "startup/SettingManager.h"
#include "startup/analytics/AttributionAnalytics.h"
#include "startup/analytics/EventAnalytics.h"
#include "startup/configuration/Register.h"
#include "startup/loading/AssetObject.h"
#include "startup/loading/GameAssetManager.h"
#include "startup/lobby/LoginManager.h"
#include "startup/login/TTChannel.h"
#include "startup/packs/AssetPackManagers.h"
#include "startup/platform/DeviceVibration.h"
#include "startup/platform/RiRazCanvasAdapterManager.h"

namespace Kestrova {

void RegisterStartup(engine::Engine& engine) {
  engine.Install(engine::RegisterAudio);
  engine.Install(engine::RegisterEcs);
  engine.Install(Nerq::RegisterFrameworkUi);
  engine.Install(RegisterConfiguration);
  engine.Install(RegisterPlayerData);

  engine::TypeRegistry& types = engine.types();
  // GameUser, the base that GameMain names in its Describe, is not in this list.
  types.Add<GameMain, GameSceneManager, SettingManager>();
  types.Add<GameChannel, GameChannelSingleton, GameChannelSelector, TTChannel>();
  types.Add<GameAssetManager, GameProgressbar, GameAssetObject>();
  types.Add<AndroidAssetPackManager, AssetPackManager, ContentAssetPackManager>();
  types.Add<LoginManager, LevelStyle, StageStyle, StageRewardStyle>();
  // Analytics passes reports on and the other three receive them. Their common base AnalyticsBase
  // is left out; its constructor is protected, so it serves for deriving only.
  types.Add<Analytics, EventAnalytics, AttributionAnalytics, EmptyAnalytics>();
  types.Add<DeviceVibration, RiRazCanvasAdapterManager>();
}

}  // namespace Kestrova
