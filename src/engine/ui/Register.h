#pragma once

namespace engine {

class Engine;

void RegisterUi(Engine& engine);

}  // namespace engine
