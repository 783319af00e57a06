#pragma once

namespace engine {

class Engine;

/// Installs the modules `ecs::World`, `Schedule`, `ComponentRegistry`, `TemplateLibrary` and `ContentCatalog`.
void RegisterEcs(Engine& engine);

}  // namespace engine
