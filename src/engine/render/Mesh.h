#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Revision.h"
#include "engine/render/ShaderValues.h"

namespace engine {

class Reader;

/// The one vertex layout, which every shader reads.
struct Vertex {
  glm::vec3 position;
  /// From `Color::ToRgba8`.
  std::uint32_t color = 0xffffffff;
  /// Texture coordinates in xy. The rest is the shader's: composed meshes put their glow in z.
  glm::vec4 uv;
  glm::vec3 normal;
};

/// A run of a mesh's indices, three for each triangle.
struct IndexRange {
  int first = 0;
  int count = 0;
};

/// Triangles, whose front is the side from which their corners run clockwise.
struct Geometry {
  /// Keeps the memory, so that refilling allocates nothing.
  void Clear();
  /// The corners run clockwise.
  void AddQuad(const Vertex& a, const Vertex& b, const Vertex& c, const Vertex& d);

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;
};

/// A named shape of a composed mesh with everything inside it, which an animation can move as one.
struct MeshPart {
  std::string name;
  /// Tells apart, from 0, the parts that got one name by mirroring or repetition.
  int copy = 0;
  /// From the part's own space, whose origin is its pivot, to the mesh's. It reflects for a mirrored copy.
  glm::mat4 pose{1};
  int firstVertex = 0;
  int vertexCount = 0;
};

/// Geometry to draw: composed from shapes in content, or filled in code as often as every frame.
class Mesh : public Asset {
 public:
  static void Describe(Type<Mesh>& type);

  const Geometry& geometry() const { return geometry_; }
  /// What is changed through this reaches the device before the mesh's next draw. Ask again for each change.
  Geometry& Edit();

  const Bounds& bounds() const;
  /// For a mesh whose vertices a shader moves. It holds until the next edit.
  void set_bounds(const Bounds& bounds) { bounds_ = bounds; }
  /// A part comes after the parts inside it.
  const std::vector<MeshPart>& parts() const { return parts_; }
  const Revision& revision() const { return revision_; }

  /// What any shader that draws it should know of it. They take precedence over the material's.
  ShaderValues values;

 private:
  void Read(const Node& node, Reader& reader);

  Geometry geometry_;
  std::vector<MeshPart> parts_;
  mutable std::optional<Bounds> bounds_;
  Revision revision_;
};

}  // namespace engine
