/*
 * Names the sprite's content fields; texture and size are required, uv and border optional.
 */
#include "engine/render/Sprite.h"

#include "engine/core/Type.h"

namespace engine {

void Sprite::Describe(Type<Sprite>& type) {
  type.Required("texture", &Sprite::texture).Field("uv", &Sprite::uv);
  type.Required("size", &Sprite::size).Field("border", &Sprite::border);
}

}  // namespace engine
