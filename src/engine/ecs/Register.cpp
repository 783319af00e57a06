/*
 * Installs the entity world and the modules around it in the engine, then ties them to the frame.
 * Three stages each run one outer phase of the schedule, and the input stage takes back the
 * scratch memory. Commands recorded during a frame are played by a system in the initialization
 * phase.
 */
#include "engine/ecs/Register.h"

#include "engine/core/Type.h"
#include "engine/ecs/CommandLog.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/ContentCatalog.h"
#include "engine/ecs/SceneEntities.h"
#include "engine/ecs/Schedule.h"
#include "engine/ecs/TemplateLibrary.h"
#include "engine/ecs/TransformSystems.h"
#include "engine/scene/Register.h"

namespace engine {

class ecs::CommandPlaybackSystem final : public System {
 public:
  void OnUpdate(Context& context) override { Get<CommandLog>().Play(context.world); }
};

void RegisterEcs(Engine& engine) {
  engine.Install(RegisterScene);
  engine.types().Add<ecs::EntityTemplate, ecs::EntityScene, ecs::SceneEntities>();

  auto& scratch = engine.Add<ecs::ScratchMemory>();
  auto& world = engine.Add<ecs::World>();
  engine.Add<ecs::CommandLog>();
  engine.Add<ecs::ComponentRegistry>();
  engine.Add<ecs::TemplateLibrary>();
  engine.Add<ecs::ContentCatalog>();

  auto& schedule = engine.Add<ecs::Schedule>(world);
  // Playback joins the first band while the streaming phase stays in the middle one, so template
  // loading sees a world to which the recorded commands have been applied.
  schedule.Add<ecs::CommandPlaybackSystem, ecs::InitializationPhase>().First();
  schedule.Add<ecs::TemplateLoadingSystem, ecs::StreamingPhase>().Last();
  schedule.Add<ecs::ParentSystem, ecs::TransformPhase>().First();
  schedule.Add<ecs::WorldMatrixSystem, ecs::TransformPhase>().Last();

  engine.OnStage(Stage::Input, [&] { scratch.Reset(); });
  engine.OnStage(Stage::EntityInitialization, [&] { schedule.Run<ecs::InitializationPhase>(); });
  engine.OnStage(Stage::EntitySimulation, [&] { schedule.Run<ecs::SimulationPhase>(); });
  engine.OnStage(Stage::EntityPresentation, [&] { schedule.Run<ecs::PresentationPhase>(); });
}

}  // namespace engine
