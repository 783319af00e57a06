#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"

namespace Nerq::UI {

using ActiveEvent = engine::Event<bool>;
using StringEvent = engine::Event<std::string>;
using FloatEvent = engine::Event<float>;
using IntEvent = engine::Event<int>;
using SpriteEvent = engine::Event<std::shared_ptr<engine::Sprite>>;
/// Carries a point in screen pixels.
using PointerEvent = engine::Event<glm::vec2>;

}  // namespace Nerq::UI
