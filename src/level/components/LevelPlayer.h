#pragma once

namespace Kestrova {

/// Spawns the hero from its TemplateRequest and becomes its ThirdPersonPlayer. Removing that spawns a new hero.
struct LevelPlayer {};

}  // namespace Kestrova
