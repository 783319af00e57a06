#pragma once

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Shows a whole texture, such as one that a camera draws into.
class RawImage : public Graphic {
 public:
  static void Describe(Type<RawImage>& type);

  std::shared_ptr<const Texture> texture() const override { return texture_; }
  void set_texture(std::shared_ptr<const Texture> texture) { Change(texture_, texture); }

 private:
  std::shared_ptr<const Texture> texture_;
};

}  // namespace engine::ui
