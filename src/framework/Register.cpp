/*
 * Installs the scene registration first, then adds the ComponentManager of plain behaviours under
 * its type name.
 */
#include "framework/Register.h"

#include "engine/core/Type.h"
#include "engine/scene/Register.h"
#include "framework/ComponentManager.h"

namespace Nerq {

void RegisterFramework(engine::Engine& engine) {
  engine.Install(engine::RegisterScene);
  engine.types().Add<ComponentManager<>>("ComponentManager");
}

}  // namespace Nerq
