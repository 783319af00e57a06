/*
 * Checks the shapes that content writes and turns them into collider leaves. Describe names the
 * fields and registers Check to run after a load, and the geometry code relies on what Check rules
 * out. AddLeaves settles one filter and one material, and gives both to every shape that Shapes
 * returns, with the scale already worked in.
 */
#include "engine/physics/authoring/ShapeAuthoring.h"

#include "engine/core/Type.h"

namespace engine::physics {

void ShapeAuthoring::UprightCapsule::Describe(Type<UprightCapsule>& type) {
  type.Required("radius", &UprightCapsule::radius).Required("height", &UprightCapsule::height);
}

void ShapeAuthoring::TriangleMesh::Describe(Type<TriangleMesh>& type) {
  type.Required("vertices", &TriangleMesh::vertices).Required("triangles", &TriangleMesh::triangles);
}

void ShapeAuthoring::Describe(Type<ShapeAuthoring>& type) {
  type.Field("sphere", &ShapeAuthoring::sphere)
      .Field("capsule", &ShapeAuthoring::capsule)
      .Field("box", &ShapeAuthoring::box)
      .Field("mesh", &ShapeAuthoring::mesh)
      .Field("center", &ShapeAuthoring::center)
      .Field("rotation", &ShapeAuthoring::rotation)
      .Field("belongsTo", &ShapeAuthoring::belongsTo)
      .Field("collidesWith", &ShapeAuthoring::collidesWith)
      .Field("group", &ShapeAuthoring::group)
      .Field("response", &ShapeAuthoring::response)
      .Field("friction", &ShapeAuthoring::friction)
      .Field("restitution", &ShapeAuthoring::restitution)
      .AfterLoad(&ShapeAuthoring::Check);
}

void ShapeAuthoring::Check() const {
  // No shape at all passes, and then gives no leaves.
  if (sphere.has_value() + capsule.has_value() + box.has_value() + mesh.has_value() > 1) {
    throw Error("give one shape here, and any others under \"parts\"");
  }
  // The absolute value is taken per component, so a box of (1, -2, 1) is refused. Zero sizes pass.
  if ((sphere && *sphere < 0) || (capsule && capsule->radius < 0) || (box && glm::abs(*box) != *box)) {
    throw Error("a shape cannot have a negative size");
  }
  if (capsule && capsule->height < 2 * capsule->radius) throw Error("a capsule is at least as high as it is wide");
  if (friction && *friction < 0) throw Error("friction cannot be negative");
  if (!mesh) return;
  for (const glm::uvec3& corners : mesh->triangles) {
    // Shapes subscripts the vertices without a check of its own. With 4 vertices, index 3 passes
    // and 4 throws.
    const unsigned highest = std::max({corners.x, corners.y, corners.z});
    if (highest >= mesh->vertices.size()) throw Error("the mesh has no vertex {}", highest);
  }
}

// Round shapes stay round, and a turned box stays a box: each takes the stretch along its own axes.
std::vector<Shape> ShapeAuthoring::Shapes(glm::vec3 scale) const {
  // The scale comes last and so moves the center too: (1, 0, 0) under a scale of (2, 1, 1) lands
  // at (2, 0, 0).
  const auto place = [&](glm::vec3 point) { return (center + rotation * point) * scale; };
  const auto stretch = [&](glm::vec3 axis) { return glm::length(rotation * axis * scale); };
  const float widening = std::max(stretch(kRight), stretch(kForward));

  if (sphere) return {Capsule::Sphere(place({}), *sphere * std::max(widening, stretch(kUp)))};
  if (box) {
    return {Box{{place({}), rotation}, *box / 2.0f * glm::vec3(stretch(kRight), stretch(kUp), stretch(kForward))}};
  }
  if (capsule) {
    const float radius = capsule->radius * widening;
    // The radius comes off each half of the height. Height 2 and radius 0.5 put the ends 0.5 from
    // the middle. Stretched sideways by 3, the radius is 1.5, 1 - 1.5 is held at 0, and a sphere
    // is left.
    const glm::vec3 end = rotation * kUp * std::max(capsule->height / 2 * stretch(kUp) - radius, 0.0f);
    return {Capsule{place({}) - end, place({}) + end, radius}};
  }
  std::vector<Shape> shapes;
  if (mesh) {
    for (const glm::uvec3& corners : mesh->triangles) {
      const auto vertex = [&](int corner) { return place(mesh->vertices[corners[corner]]); };
      shapes.push_back(Triangle{vertex(0), vertex(1), vertex(2)});
    }
  }
  return shapes;
}

void ShapeAuthoring::AddLeaves(std::vector<Leaf>& leaves, const ShapeAuthoring& whole, glm::vec3 scale) const {
  Filter filter;
  Material material;
  // The later source wins, field by field: a friction of 0.8 in the whole holds unless this part
  // gives its own. Where neither speaks, the default stays.
  for (const ShapeAuthoring* source : {&whole, this}) {
    filter = {source->belongsTo.value_or(filter.belongsTo), source->collidesWith.value_or(filter.collidesWith),
              source->group.value_or(filter.group)};
    material = {source->response.value_or(material.response), source->friction.value_or(material.friction),
                source->restitution.value_or(material.restitution)};
  }
  for (const Shape& shape : Shapes(scale)) leaves.push_back({shape, filter, material});
}

}  // namespace engine::physics
