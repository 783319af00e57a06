/*
 * Registers the image's texture under one name, as a field and through its setter.
 */
#include "engine/ui/RawImage.h"

#include "engine/core/Type.h"

namespace engine::ui {

void RawImage::Describe(Type<RawImage>& type) {
  type.Base<Graphic>().Field("texture", &RawImage::texture_).Method("texture", &RawImage::set_texture);
}

}  // namespace engine::ui
