/*
 * Holds geometry that is composed from content or edited in code, with a revision that marks
 * changes and bounds computed on demand.
 */
#include "engine/render/Mesh.h"

#include "engine/core/Type.h"
#include "engine/render/Shape.h"

namespace engine {

void Geometry::Clear() {
  vertices.clear();
  indices.clear();
}

void Geometry::AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d) {
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {a, b, c, d});
  // Two triangles share the diagonal from a to c: with 4 vertices already present, the indices are
  // 4, 5, 6 and 4, 6, 7.
  indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
}

void Mesh::Describe(Type<Mesh>& type) { type.ReadWith(&Mesh::Read); }

Geometry& Mesh::Edit() {
  revision_.Advance();
  bounds_.reset();
  return geometry_;
}

const Bounds& Mesh::bounds() const {
  if (!bounds_) {
    // A mesh without vertices gets default bounds, not the empty start value that the loop grows.
    bounds_ = geometry_.vertices.empty() ? Bounds() : Bounds::Empty();
    for (const Vertex& vertex : geometry_.vertices) bounds_->Encapsulate(vertex.position);
  }
  return *bounds_;
}

void Mesh::Read(const Node& node, Reader& reader) {
  const auto shape = ReadAs<Shape>(node, reader);
  try {
    // Composing comes before Edit, so a shape that fails leaves the mesh as it was.
    Model model = Compose(shape);
    Edit() = std::move(model.geometry);
    parts_ = std::move(model.parts);
  } catch (const Error& error) {
    throw ContentError(node, "{}", error.what());
  }
}

}  // namespace engine
