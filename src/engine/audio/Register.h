#pragma once

namespace engine {

class Engine;

void RegisterAudio(Engine& engine);

}  // namespace engine
