#pragma once

namespace Kestrova {

/// Marks an entity that belongs to one run of a level: it is destroyed at a restart, and whenever there is no HUD.
struct LevelObject {};

}  // namespace Kestrova
