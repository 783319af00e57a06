#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Mesh.h"

namespace engine {

/// One entry of a mesh in content: a primitive, another mesh or more shapes, and where its copies stand.
/// docs/content/art.md explains the fields.
struct Shape {
  enum class Mirror { None, X, Y, Z };

  /// Copies in a row, a ring or a spiral: each is the one before it, moved about the parent's origin.
  struct Repeat {
    static void Describe(Type<Repeat>& type);

    int count = 1;
    glm::vec3 step;
    glm::quat turn;
    float scale = 1;
  };

  /// Copies strewn over level ground, each with a random heading.
  struct Scatter {
    static void Describe(Type<Scatter>& type);

    int count = 1;
    int seed = 0;
    glm::vec2 area;
    glm::vec2 radius;
    glm::vec2 scale{1, 1};
    float shade = 0;
  };

  static void Describe(Type<Shape>& type);

  std::string name;

  std::optional<glm::vec3> box;
  std::optional<glm::vec3> wedge;
  std::optional<glm::vec2> quad;
  std::optional<float> sphere;
  std::optional<float> disc;
  std::optional<glm::vec2> capsule;
  std::optional<glm::vec2> cylinder;
  std::optional<glm::vec2> cone;
  std::optional<glm::vec2> torus;
  std::vector<glm::vec2> lathe;
  std::vector<glm::vec2> outline;
  std::shared_ptr<Mesh> mesh;
  std::vector<Shape> shapes;

  float depth = 0.1f;
  float bevel = 0;
  float arc = 360;
  float taper = 1;
  float rough = 0;
  std::optional<Color> top;

  // These four pass down to the shapes inside.
  std::optional<Color> color;
  std::optional<float> glow;
  std::optional<bool> smooth;
  std::optional<int> sides;

  glm::vec3 at;
  glm::quat turn;
  glm::vec3 scale{1};
  Mirror mirror = Mirror::None;
  int ring = 1;
  Repeat repeat;
  std::optional<Scatter> scatter;
};

/// What shapes come to.
struct Model {
  Geometry geometry;
  std::vector<MeshPart> parts;
};

/// Throws when a shape makes no sense, or the result would be too large to draw.
Model Compose(const Shape& shape);

}  // namespace engine
