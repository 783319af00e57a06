#pragma once

namespace engine {

class Engine;

void RegisterAnimation(Engine& engine);

}  // namespace engine
