/*
 * Appends coloured triangles and quads to a mesh that may already hold other shapes.
 */
#include "framework/ui/Polygon.h"

namespace Nerq::UI {
namespace {

constexpr float kShortestDirection = 1e-5f;

engine::Vertex VertexAt(glm::vec2 point, engine::Color color) { return {{point, 0}, color.ToRgba8()}; }

// Gives zero for a vector too short to normalize, which would otherwise yield NaN. A line whose
// ends coincide thus shrinks to a quad without area.
glm::vec3 DirectionOf(glm::vec3 vector) {
  return glm::length(vector) < kShortestDirection ? glm::vec3() : glm::normalize(vector);
}

}  // namespace

void Polygon::DrawFan(engine::Geometry& mesh, engine::Color color, engine::Color centerColor, glm::vec2 center,
                      std::span<const glm::vec2> points) {
  if (points.empty()) return;
  const std::uint32_t hub = mesh.vertices.size();
  const std::uint32_t count = points.size();
  mesh.vertices.push_back(VertexAt(center, centerColor));
  for (std::uint32_t i = 0; i < count; ++i) {
    mesh.vertices.push_back(VertexAt(points[i], color));
    // Indices start at the hub, not at 0, because of what the mesh already holds. With hub 0 and 3
    // points the triangles are 0 1 2, 0 2 3 and 0 3 1, where the modulo closes the outline.
    mesh.indices.insert(mesh.indices.end(), {hub, hub + 1 + i, hub + 1 + (i + 1) % count});
  }
}

void Polygon::DrawLine(engine::Geometry& mesh, glm::vec2 start, glm::vec2 end, engine::Color startColor,
                       engine::Color endColor, float width) const {
  const glm::vec3 direction = DirectionOf({end - start, 0});
  const glm::vec2 along = direction * (width / 2);
  const glm::vec2 across = DirectionOf(glm::cross(transform().forward(), direction)) * (width / 2);
  mesh.AddQuad(VertexAt(start - across - along, startColor), VertexAt(start + across - along, startColor),
               VertexAt(end + across + along, endColor), VertexAt(end - across + along, endColor));
}

}  // namespace Nerq::UI
