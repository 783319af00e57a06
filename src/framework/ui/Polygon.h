#pragma once

#include <span>

#include "engine/ui/Graphic.h"

namespace Nerq::UI {

/// A graphic made of the plain-coloured fans and lines that a subclass draws. Later ones cover earlier ones.
class Polygon : public ui::Graphic {
 protected:
  virtual void Draw(engine::Geometry& mesh) = 0;

  /// Fills the closed outline through the points, shading from its rim to its centre.
  static void DrawFan(engine::Geometry& mesh, engine::Color color, engine::Color centerColor, glm::vec2 center,
                      std::span<const glm::vec2> points);
  /// The form for a plain array draws nothing.
  template <std::size_t Count>
  static void DrawFan(engine::Geometry&, engine::Color, engine::Color, glm::vec2, const glm::vec2 (&)[Count]) {}

  /// The line reaches half its width beyond each end, which closes the corners where lines meet.
  void DrawLine(engine::Geometry& mesh, glm::vec2 start, glm::vec2 end, engine::Color startColor,
                engine::Color endColor, float width) const;

 private:
  void OnPopulateMesh(engine::Geometry& mesh) final { Draw(mesh); }
};

}  // namespace Nerq::UI
