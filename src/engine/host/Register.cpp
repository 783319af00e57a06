/*
 * Adds the host modules to the engine and hooks three of them to its stages: input and pack
 * delivery take part in the input stage, and analytics hears of the shutdown.
 */
#include "engine/host/Register.h"

#include "engine/core/Engine.h"
#include "engine/host/Haptics.h"
#include "engine/host/Host.h"
#include "engine/host/Input.h"
#include "engine/host/PackDelivery.h"
#include "engine/host/Screen.h"
#include "engine/host/Telemetry.h"

namespace engine {

void RegisterHost(Engine& engine) {
  const Host& host = engine.Add<Host>();
  engine.Add<Screen>();
  Input& input = engine.Add<Input>();
  engine.Add<Haptics>();
  engine.Add<AttributionService>();
  AnalyticsService& analytics = engine.Add<AnalyticsService>();
  PackDelivery& packs = engine.Add<PackDelivery>(host);

  // The stages keep references to these modules, so none may move or go while a stage can still
  // run.
  engine.OnStage(Stage::Input, [&input] { input.BeginFrame(); });
  engine.OnStage(Stage::Input, [&packs] { packs.Update(); });
  engine.OnStage(Stage::Shutdown, [&analytics] { analytics.OnQuit(); });
}

}  // namespace engine
