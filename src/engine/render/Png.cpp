/*
 * Repacks a picture as RGB rows and has stb encode them into a string.
 */
#include "engine/render/Png.h"

#include <stb_image_write.h>

#include "engine/core/Error.h"
#include "engine/render/Texture.h"

namespace engine {

std::string EncodePng(const Texture& picture) {
  const glm::ivec2 size = picture.size();
  std::vector<std::byte> topDown;
  // Rows are stored bottom first, but a PNG starts at the top: a 2 by 2 picture is read from byte
  // 8, then from 0.
  for (int y = size.y - 1; y >= 0; --y) {
    for (int x = 0; x < size.x; ++x) {
      const auto rgb = picture.pixels().subspan((y * size.x + x) * 4, 3);
      topDown.insert(topDown.end(), rgb.begin(), rgb.end());
    }
  }

  std::string file;
  const auto append = [](void* file, void* bytes, int count) {
    static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), count);
  };
  // A stride of 0 tells stb that the rows are tightly packed.
  if (!stbi_write_png_to_func(append, &file, size.x, size.y, 3, topDown.data(), 0)) throw Error("cannot make a PNG");
  return file;
}

}  // namespace engine
