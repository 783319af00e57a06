#pragma once

#include <memory>

#include "engine/render/Device.h"

namespace engine {

/// A device that draws with OpenGL ES 3.0. The calling thread's context must stay current for as long as it lives.
std::unique_ptr<Device> OpenGlDevice();

}  // namespace engine
