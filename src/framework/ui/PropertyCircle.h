#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "framework/ui/Polygon.h"

namespace Nerq::UI {

/// A radar chart of at least two properties. The first points to the right, and the others follow anticlockwise.
class PropertyCircle : public Polygon {
 public:
  /// One corner of the chart.
  struct Property {
    static void Describe(engine::Type<Property>& type);

    /// 0 at the centre, 1 at the rim.
    float value = 1;
    /// Told the corner's place in local space, each time the chart is drawn.
    engine::Event<glm::vec2> onLocate;
  };

  /// A guide ring under the chart, with its spokes. A width of 0 leaves either out.
  struct Outline {
    static void Describe(engine::Type<Outline>& type);

    float value = 1;
    float outWidth = 0;
    float inWidth = 0;
    engine::Color outColor, inColor;
  };

  static void Describe(engine::Type<PropertyCircle>& type);

  /// Where a property with this value lies, in local space.
  glm::vec2 GetPosition(int index, float value) const;

  /// Change the properties between the two calls.
  std::vector<Property>& Begin() { return _properties; }
  void End() { MarkMeshDirty(); }

 protected:
  void Draw(engine::Geometry& mesh) override;

 private:
  void DrawOutline(engine::Geometry& mesh, const Outline& outline) const;

  float _lineWidth = 2;
  engine::Color _lineColor = engine::kWhite;
  engine::Color _centerColor = engine::kBlack;
  std::vector<Property> _properties = std::vector<Property>(3);
  std::vector<Outline> _outlines;

  /// The corners, kept only for their memory.
  std::vector<glm::vec2> vertices_;
};

}  // namespace Nerq::UI
