#pragma once

#include <functional>

namespace Kestrova {

/// Asked once a frame while a scene loads; the scene is held back until it first answers false. It may be empty.
using SceneGate = std::function<bool()>;

/// The gate of a level: it holds the scene until the streamed content is installed.
bool GameSceneActivation();

}  // namespace Kestrova
