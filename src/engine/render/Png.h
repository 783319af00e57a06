#pragma once

#include <string>

namespace engine {

class Texture;

/// The bytes of a PNG file of an RGBA8 picture as it looks over black.
std::string EncodePng(const Texture& picture);

}  // namespace engine
