/*
 * Builds one model from a tree of shapes. Each shape makes its own primitive as a surface of
 * faces, deforms it, triangulates it into vertices and indices, then adds its mesh and its inner
 * shapes, all in its own space. The result is appended to the parent's model once for each
 * placement, so copies multiply with every level of nesting. Style passes down the tree, while
 * geometry and named parts pass up. Corners are matched by exact position throughout, so the
 * surfaces must deliver equal coordinates where faces meet.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "engine/render/Surface.h"

namespace engine {
namespace {

constexpr int kMaxCopies = 10'000;
constexpr int kMaxSides = 128;
// Counts the indices and parts of one model together.
constexpr size_t kMaxElements = 3'000'000;
/// Faces that meet more sharply than about 62° keep their edge even on a smooth shape.
constexpr float kCreaseCosine = 0.47f;

/// What a shape takes from the shapes around it unless it says otherwise.
struct Style {
  Color color;
  float glow = 0;
  bool smooth = false;
  int sides = 12;
};

/// Where one copy of a shape stands, and how bright it is.
struct Placement {
  glm::mat4 matrix;
  float brightness = 1;
};

using Point = std::array<float, 3>;

// Gives points an order, which map keys need and glm vectors lack. The match is exact, except that
// 0 and -0 count as equal.
Point KeyOf(glm::vec3 point) { return {point.x, point.y, point.z}; }

int Checked(std::string_view what, int value, int low, int high) {
  if (value < low || value > high) throw Error("{} must be from {} to {}", what, low, high);
  return value;
}

// Every primitive that is set gets built, so that two of them can be reported as an error. A shape
// with none yields an empty surface, as when it only holds a mesh or other shapes.
Surface SurfaceOf(const Shape& shape, int sides) {
  const Sweep sweep{Checked("sides", sides, 3, kMaxSides), shape.arc};
  std::vector<Surface> surfaces;
  if (shape.box) surfaces.push_back(BoxSurface(*shape.box, shape.bevel));
  if (shape.wedge) surfaces.push_back(WedgeSurface(*shape.wedge));
  if (shape.quad) surfaces.push_back(QuadSurface(*shape.quad));
  // With a height of 0 the capsule has no straight middle and is a sphere.
  if (shape.sphere) surfaces.push_back(CapsuleSurface(*shape.sphere, 0, sweep));
  if (shape.disc) surfaces.push_back(DiscSurface(*shape.disc, sweep));
  if (shape.capsule) surfaces.push_back(CapsuleSurface(shape.capsule->x, shape.capsule->y, sweep));
  if (shape.cylinder) surfaces.push_back(CylinderSurface(shape.cylinder->x, shape.cylinder->y, shape.bevel, sweep));
  if (shape.cone) surfaces.push_back(ConeSurface(shape.cone->x, shape.cone->y, sweep));
  if (shape.torus) surfaces.push_back(TorusSurface(shape.torus->x, shape.torus->y, sweep));
  if (!shape.lathe.empty()) surfaces.push_back(LatheSurface(shape.lathe, sweep));
  if (!shape.outline.empty()) surfaces.push_back(OutlineSurface(shape.outline, shape.depth, shape.bevel));
  if (surfaces.size() > 1) throw Error("a shape is one primitive; list the others under its shapes");
  return surfaces.empty() ? Surface() : std::move(surfaces.front());
}

/// Where a point lies in a box, from 0 to 1 on each axis.
glm::vec3 FractionIn(const Bounds& box, glm::vec3 point) { return (point - box.min) / glm::max(box.size(), 1e-6f); }

Bounds BoundsOf(const Surface& surface) {
  Bounds box = Bounds::Empty();
  for (const Face& face : surface) {
    for (const glm::vec3& corner : face) box.Encapsulate(corner);
  }
  return box;
}

/// Tapers and roughens. Corners that coincide move alike, so the surface stays closed.
void Deform(Surface& surface, const Shape& shape) {
  // Measured before any corner moves, since the taper depends on the height in the undeformed
  // surface.
  const Bounds box = BoundsOf(surface);
  // The seed is the number of faces, so the same shape gets the same bumps each time it is built.
  Random random = Random::FromIndex(static_cast<std::uint32_t>(surface.size()));
  std::map<Point, glm::vec3> bumps;
  for (Face& face : surface) {
    for (glm::vec3& corner : face) {
      // The key is the corner's position before it moves. The first face to reach a position
      // decides its bump, and later ones find it in the map, though a direction is drawn from the
      // generator each time.
      const glm::vec3 bump = bumps.try_emplace(KeyOf(corner), random.NextDirection()).first->second;
      // The width goes from 1 at the bottom to `taper` at the top: with a taper of 0.5, a corner
      // halfway up has its x and z multiplied by 0.75.
      const float width = glm::mix(1.f, shape.taper, FractionIn(box, corner).y);
      corner = corner * glm::vec3(width, 1, width) + bump * shape.rough;
    }
  }
}

/// The face's normal, as long as the face is large.
glm::vec3 AreaOf(const Face& face) {
  // Sums the cross products of a fan of triangles, so the length is twice the area: a 1 by 1
  // square gives 2.
  glm::vec3 area;
  for (size_t i = 2; i < face.size(); ++i) area += glm::cross(face[i - 1] - face[0], face[i] - face[0]);
  return area;
}

/// Blends a face's normal with those of the faces that meet it gently at a corner.
glm::vec3 SmoothNormal(glm::vec3 normal, const std::vector<glm::vec3>& areasAtCorner) {
  glm::vec3 sum;
  for (const glm::vec3& area : areasAtCorner) {
    // The sides of a 12-sided cylinder meet at 30° (cosine 0.87) and blend, while its caps meet
    // them at 90° (cosine 0) and stay sharp. Areas are added unnormalized, so larger faces weigh
    // more.
    if (glm::dot(NormalizeSafe(area), normal) > kCreaseCosine) sum += area;
  }
  return NormalizeSafe(sum, normal);
}

Geometry Triangulate(const Surface& surface, const Shape& shape, const Style& style) {
  // Collected for all faces first, because smoothing a corner needs every face around it.
  std::map<Point, std::vector<glm::vec3>> areasAt;
  for (const Face& face : surface) {
    for (const glm::vec3& corner : face) areasAt[KeyOf(corner)].push_back(AreaOf(face));
  }

  Geometry geometry;
  const Bounds box = BoundsOf(surface);
  // Corners share a vertex only if both position and normal match. Colour and uv follow from the
  // position alone within one surface, so they need no place in the key. A flat box thus has 8
  // corners with 3 normals each, or 24 vertices.
  std::map<std::pair<Point, Point>, std::uint32_t> shared;
  const auto indexOf = [&](glm::vec3 corner, glm::vec3 faceNormal) {
    const glm::vec3 normal = style.smooth ? SmoothNormal(faceNormal, areasAt[KeyOf(corner)]) : faceNormal;
    const auto [entry, isNew] = shared.try_emplace({KeyOf(corner), KeyOf(normal)}, geometry.vertices.size());
    if (isNew) {
      const glm::vec3 fraction = FractionIn(box, corner);
      const Color color = Mix(style.color, shape.top.value_or(style.color), fraction.y);
      // A quad has no extent along z, so its second coordinate comes from the height instead. The
      // third component carries the glow.
      const glm::vec4 uv(fraction.x, shape.quad ? fraction.y : fraction.z, style.glow, 0);
      geometry.vertices.push_back({corner, color.ToRgba8(), uv, normal});
    }
    return entry->second;
  };
  for (const Face& face : surface) {
    // One normal serves the whole face, so that the triangles cut from it don't show as facets.
    const glm::vec3 normal = NormalizeSafe(AreaOf(face), kUp);
    for (size_t i = 2; i < face.size(); ++i) {
      // A fan from the first corner covers the face only because faces are convex.
      const Face triangle{face[0], face[i - 1], face[i]};
      if (!IsSet(LengthSquared(AreaOf(triangle)))) continue;
      for (const glm::vec3& corner : triangle) geometry.indices.push_back(indexOf(corner, normal));
    }
  }
  return geometry;
}

void Append(Model& model, const Geometry& geometry, const std::vector<MeshPart>& parts,
            const Placement& placement = {glm::mat4(1)}) {
  auto& [vertices, indices] = model.geometry;
  // Tested before anything is added, and at every level of nesting, so the multiplying copies are
  // stopped early.
  if (indices.size() + geometry.indices.size() + model.parts.size() + parts.size() > kMaxElements) {
    throw Error("the mesh is too large");
  }

  const auto base = static_cast<std::uint32_t>(vertices.size());
  // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
  const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(placement.matrix)));
  const Color shade{placement.brightness, placement.brightness, placement.brightness};
  // Taken by value, since the same geometry is appended again for the next placement.
  for (Vertex vertex : geometry.vertices) {
    vertex.position = TransformPoint(placement.matrix, vertex.position);
    vertex.normal = NormalizeSafe(normalMatrix * vertex.normal, kUp);
    vertex.color = (Color::FromVector(glm::unpackUnorm4x8(vertex.color)) * shade).ToRgba8();
    vertices.push_back(vertex);
  }

  for (const std::uint32_t index : geometry.indices) indices.push_back(base + index);
  const bool isReflected = glm::determinant(placement.matrix) < 0;
  // A reflection turns the triangles inside out. Reversing the new indices restores their winding:
  // 0 1 2 3 4 5 becomes 5 4 3 2 1 0, which is the same two triangles run the other way.
  if (isReflected) std::reverse(indices.end() - std::ssize(geometry.indices), indices.end());

  for (MeshPart part : parts) {
    part.pose = placement.matrix * part.pose;
    // Parts refer to vertices by position in the list, so they shift by the same base as the
    // indices.
    part.firstVertex += static_cast<int>(base);
    model.parts.push_back(std::move(part));
  }
}

/// Replaces the placements with one set of them for each of the copies.
void Multiply(std::vector<Placement>& placements, const std::vector<Placement>& copies) {
  // Neither list is longer than kMaxCopies, so the product is at most 100,000,000 and fits an int.
  Checked("the number of copies", static_cast<int>(placements.size() * copies.size()), 1, kMaxCopies);
  std::vector<Placement> product;
  for (const Placement& copy : copies) {
    for (const Placement& placement : placements) {
      // The copy's matrix is applied last, so a copy moves about the parent's origin and not about
      // the shape's own centre.
      product.push_back({copy.matrix * placement.matrix, copy.brightness * placement.brightness});
    }
  }
  placements = std::move(product);
}

std::vector<Placement> CopiesOf(const Shape::Repeat& repeat) {
  const glm::mat4 step = ComposeMatrix(repeat.step, repeat.turn, glm::vec3(repeat.scale));
  std::vector<Placement> copies(Checked("a count", repeat.count, 1, kMaxCopies), {glm::mat4(1)});
  // The first copy stays in place and the steps accumulate: a step of 2 along x puts three copies
  // at 0, 2 and 4.
  for (size_t i = 1; i < copies.size(); ++i) copies[i].matrix = step * copies[i - 1].matrix;
  return copies;
}

std::vector<Placement> CopiesOf(const Shape::Scatter& scatter) {
  // The layout follows from the seed and the order of the draws below; reordering them would
  // rearrange existing scatters.
  Random random = Random::FromIndex(scatter.seed);
  const auto heading = [&] { return FromEulerDegrees({0, random.NextFloat(0, 360), 0}); };
  const glm::vec3 reach(scatter.area.x / 2, 0, scatter.area.y / 2);
  // Distances are drawn as squares and then rooted, which spreads the copies evenly over the
  // ring's area. For radii 0 to 10, half of them lie beyond about 7.07.
  const glm::vec2 squaredRadii = scatter.radius * scatter.radius;

  std::vector<Placement> copies(Checked("a count", scatter.count, 1, kMaxCopies));
  for (Placement& copy : copies) {
    const float distance = std::sqrt(random.NextFloat(squaredRadii.x, squaredRadii.y));
    glm::vec3 position = heading() * kForward * distance;
    // The offset within the rectangle is added to the point on the ring, so either works alone
    // when the other is zero.
    position += random.NextPoint(-reach, reach);
    const glm::vec3 scale(random.NextFloat(scatter.scale.x, scatter.scale.y));
    // A shade of 0.2 gives a brightness from 0.8 to 1.2.
    copy = {ComposeMatrix(position, heading(), scale), 1 + random.NextFloat(-scatter.shade, scatter.shade)};
  }
  return copies;
}

// Each stage copies everything before it, so the order matters: the row is repeated around the
// ring, then mirrored, then scattered as one group. A repeat of 3 in a ring of 6 with a mirror
// makes 36 placements.
std::vector<Placement> PlacementsOf(const Shape& shape) {
  std::vector<Placement> placements{{ComposeMatrix(shape.at, shape.turn, shape.scale)}};
  Multiply(placements, CopiesOf(shape.repeat));
  Multiply(placements, CopiesOf(Shape::Repeat{shape.ring, {}, FromEulerDegrees({0, 360.f / shape.ring, 0})}));
  if (shape.mirror != Shape::Mirror::None) {
    glm::mat4 reflection(1);
    // None is 0 and X is 1, so subtracting 1 gives the matrix column of the axis to flip.
    reflection[static_cast<int>(shape.mirror) - 1] *= -1;
    Multiply(placements, {{glm::mat4(1)}, {reflection}});
  }
  if (shape.scatter) Multiply(placements, CopiesOf(*shape.scatter));
  return placements;
}

void AddShape(Model& model, const Shape& shape, const Style& outer) {
  const Style style{shape.color.value_or(outer.color), shape.glow.value_or(outer.glow),
                    shape.smooth.value_or(outer.smooth), shape.sides.value_or(outer.sides)};
  Surface surface = SurfaceOf(shape, style.sides);
  // Must come before triangulating, which takes normals, colours and uvs from the moved corners.
  // The mesh and the inner shapes are not deformed.
  Deform(surface, shape);

  Model one{Triangulate(surface, shape, style)};
  if (shape.mesh) Append(one, shape.mesh->geometry(), shape.mesh->parts());
  for (const Shape& inner : shape.shapes) AddShape(one, inner, style);
  if (!shape.name.empty()) {
    // The part spans all vertices gathered so far, those of the mesh and inner shapes included.
    one.parts.push_back({.name = shape.name, .vertexCount = static_cast<int>(one.geometry.vertices.size())});
  }

  for (const Placement& placement : PlacementsOf(shape)) Append(model, one.geometry, one.parts, placement);
}

}  // namespace

void Shape::Repeat::Describe(Type<Repeat>& type) {
  type.Field("count", &Repeat::count).Field("step", &Repeat::step).Field("turn", &Repeat::turn);
  type.Field("scale", &Repeat::scale);
}

void Shape::Scatter::Describe(Type<Scatter>& type) {
  type.Field("count", &Scatter::count).Field("seed", &Scatter::seed).Field("area", &Scatter::area);
  type.Field("radius", &Scatter::radius).Field("scale", &Scatter::scale).Field("shade", &Scatter::shade);
}

void Shape::Describe(Type<Shape>& type) {
  type.Field("name", &Shape::name).Field("mesh", &Shape::mesh).Field("shapes", &Shape::shapes);
  type.Field("box", &Shape::box).Field("wedge", &Shape::wedge).Field("quad", &Shape::quad);
  type.Field("sphere", &Shape::sphere).Field("disc", &Shape::disc).Field("capsule", &Shape::capsule);
  type.Field("cylinder", &Shape::cylinder).Field("cone", &Shape::cone).Field("torus", &Shape::torus);
  type.Field("lathe", &Shape::lathe).Field("outline", &Shape::outline).Field("depth", &Shape::depth);
  type.Field("bevel", &Shape::bevel).Field("arc", &Shape::arc).Field("taper", &Shape::taper);
  type.Field("rough", &Shape::rough).Field("top", &Shape::top).Field("color", &Shape::color);
  type.Field("glow", &Shape::glow).Field("smooth", &Shape::smooth).Field("sides", &Shape::sides);
  type.Field("at", &Shape::at).Field("turn", &Shape::turn).Field("scale", &Shape::scale);
  type.Field("mirror", &Shape::mirror).Field("ring", &Shape::ring).Field("repeat", &Shape::repeat);
  type.Field("scatter", &Shape::scatter);
}

Model Compose(const Shape& shape) {
  Model model;
  AddShape(model, shape, {});
  std::map<std::string, int> copies;
  // Numbers the parts that share a name from 0 in the order they were appended, so a ring of three
  // named parts gets 0, 1 and 2.
  for (MeshPart& part : model.parts) part.copy = copies[part.name]++;
  return model;
}

}  // namespace engine
