#pragma once

namespace engine {

class Engine;

void RegisterRender(Engine& engine);

}  // namespace engine
