#pragma once

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

/// Shows a sprite in its colour, nine-sliced if the sprite has a border. Without a sprite it is a plain rectangle.
class Image : public Graphic {
 public:
  /// Which way the shown part grows with the fill amount. `Clockwise` starts at the top and does not slice.
  enum class Fill { Right, Left, Up, Down, Clockwise };

  static void Describe(Type<Image>& type);

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::shared_ptr<Sprite> sprite);

  float fillAmount() const { return fillAmount_; }
  /// Clamped to [0, 1]. A sliced sprite shrinks and keeps its ends; any other is cut off.
  void set_fillAmount(float amount);

  std::shared_ptr<const Texture> texture() const override;

 protected:
  void OnPopulateMesh(Geometry& mesh) override;

 private:
  /// The fractions of the whole that a straight fill shows.
  Rect filledPart() const;
  void AddSlices(Geometry& mesh, const Rect& rect) const;
  void AddSector(Geometry& mesh, const Rect& rect, const Rect& uv) const;
  void Shade(Geometry& mesh, const Rect& rect) const;

  std::shared_ptr<Sprite> sprite_;
  Fill fill_ = Fill::Right;
  float fillAmount_ = 1;
  /// Scales the border of a sliced sprite, and so the radius of its corners.
  float borderScale_ = 1;
  bool preserveAspect_ = false;
  /// Makes the colour a gradient from the top down to this.
  std::optional<Color> bottomColor_;
};

}  // namespace engine::ui
