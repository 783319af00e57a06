#include "presentation/Register.h"

#include "combat/Register.h"
#include "engine/audio/Register.h"
#include "engine/core/Engine.h"
#include "engine/host/Register.h"
#include "framework/ui/Register.h"

namespace Kestrova {

void RegisterPresentation(engine::Engine& engine) {
  engine.Install(engine::RegisterAudio);
  engine.Install(engine::RegisterHost);
  engine.Install(Nerq::RegisterFrameworkUi);
  engine.Install(RegisterCombat);
}

}  // namespace Kestrova
