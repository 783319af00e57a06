#pragma once

namespace engine {

class Engine;

void RegisterScene(Engine& engine);

}  // namespace engine
