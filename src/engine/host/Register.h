#pragma once

namespace engine {

class Engine;

void RegisterHost(Engine& engine);

}  // namespace engine
