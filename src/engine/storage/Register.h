#pragma once

namespace engine {

class Engine;

void RegisterStorage(Engine& engine);

}  // namespace engine
