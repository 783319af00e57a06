/*
 * Builds meshes from short textual descriptions and checks the geometry that comes out. Solids are
 * judged by the volume VolumeOf adds up from their triangles, so another tessellation passes while
 * a hole or a flipped face does not. The other tests look at smoothed normals, at the pose and
 * vertex range of named parts, and at the errors for fields that contradict each other or ask for
 * too much.
 */
#include "engine/render/Mesh.h"

#include "engine/render/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class MeshTest : public testing::Test {
 protected:
  static std::shared_ptr<Mesh> Make(const std::string& fields) {
    return test::MakeAsset<Mesh>("{type: Mesh, " + fields + "}");
  }

  test::TestEngine engine_{RegisterRender};
};

/// Also checks that each normal is on its triangle's front. An open or inside-out surface gives a wrong volume.
float VolumeOf(const Geometry& geometry) {
  // Adds up the signed tetrahedra between each triangle and one common point. The cross product is
  // twice the triangle's area, hence the division by 6 and not 3. The shift by (3, 5, 7) cancels
  // on a closed surface, whose area vectors sum to zero, but shows up in the sum when a face is
  // missing.
  float volume = 0;
  for (size_t i = 0; i < geometry.indices.size(); i += 3) {
    const auto corner = [&](int n) { return geometry.vertices[geometry.indices[i + n]]; };
    const glm::vec3 area = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    volume += glm::dot(corner(0).position + glm::vec3(3, 5, 7), area) / 6;
    for (int n = 0; n < 3; ++n) EXPECT_GT(glm::dot(corner(n).normal, area), 0);
  }
  return volume;
}

TEST_F(MeshTest, SolidsAreClosedFaceOutwardAndHaveTheirVolume) {
  // A box of 2 with bevel 1 shrinks to an octahedron of 4/3. Copies add up: a wedge of 2 holds 4,
  // mirrored 8, three times round the ring 24. The negative scale and the clockwise outline would
  // come out inside-out if their winding were kept.
  const struct {
    const char* fields;
    float volume;
  } cases[] = {{"box: [1, 2, 3]", 6},
               {"box: 2, bevel: 1", 4.f / 3},
               {"box: [2, 3, 2], taper: 0", 4},
               {"wedge: [1, 2, 3]", 3},
               {"sphere: 1", 4 * kPi / 3},
               {"sphere: 1, smooth: true, scale: [1, 2, -3]", 8 * kPi},
               {"capsule: [1, 5]", 13 * kPi / 3},
               {"cylinder: [1, 2]", 2 * kPi},
               {"cone: [1, 3], smooth: true", kPi},
               {"torus: [2, 0.5]", kPi * kPi},
               {"outline: [[-1, -1], [1, -1], [1, 1], [-1, 1]], depth: 3", 12},
               {"outline: [[-1, 1], [1, 1], [1, -1], [-1, -1]], depth: 3, bevel: 9", 4},
               {"wedge: 2, at: [3, 0, 0], mirror: X, ring: 3", 24},
               {"box: 2, repeat: {count: 2, step: [5, 0, 0], scale: 0.5}", 9}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fields);
    EXPECT_NEAR(VolumeOf(Make(std::string("sides: 64, ") + c.fields)->geometry()), c.volume, c.volume * 0.015f);
  }
}

TEST_F(MeshTest, SmoothShadingRoundsGentleEdgesAndKeepsSharpOnes) {
  const auto drum = Make("cylinder: [1, 1], smooth: true");
  for (const Vertex& vertex : drum->geometry().vertices) {
    const bool isOnCap = std::abs(vertex.normal.y) > 0.999f;
    // With radius 1, a side vertex's position without its height is already its unit normal. A
    // normal blended across the rim would match neither the side nor the cap.
    EXPECT_TRUE(isOnCap || glm::distance(vertex.normal, vertex.position * glm::vec3(1, 0, 1)) < 1e-3f);
  }
}

TEST_F(MeshTest, PartsKeepTheirVerticesAndPivotsThroughMirroringAndReuse) {
  test::AddAsset("hand", "{type: Mesh, name: hand, sphere: 0.5}");
  const auto mesh = Make(R"(color: "#ff0000", glow: 0.5, shapes: [{box: 1},
      {name: arm, at: [2, 1, 0], mirror: X, shapes: [{box: 1}, {mesh: hand, at: [1, 0, 0]}]}])");

  const auto& parts = mesh->parts();
  ASSERT_EQ(parts.size(), 4);
  const MeshPart& leftHand = parts[2];
  const MeshPart& leftArm = parts[3];
  EXPECT_EQ(std::pair(leftHand.name, leftHand.copy), std::pair(std::string("hand"), 1));
  // The mirrored pose includes the reflection: the arm's local x of 1 lies at 2 + 1 = 3 and lands
  // at -3, where the reused hand is centred too.
  EXPECT_EQ(TransformPoint(leftArm.pose, {1, 0, 0}), glm::vec3(-3, 1, 0));
  EXPECT_EQ(leftArm.firstVertex + leftArm.vertexCount, mesh->geometry().vertices.size());
  const std::span vertices(mesh->geometry().vertices);
  for (const Vertex& vertex : vertices.subspan(leftHand.firstVertex, leftHand.vertexCount)) {
    EXPECT_NEAR(glm::distance(vertex.position, glm::vec3(-3, 1, 0)), 0.5f, 1e-3f);
  }
  EXPECT_EQ(vertices[leftArm.firstVertex].color, 0xff0000ff);
  EXPECT_EQ(vertices[leftArm.firstVertex].uv.z, 0.5f);
}

TEST_F(MeshTest, ScatteredCopiesStayBetweenTheRadii) {
  const auto mesh = Make("name: stone, box: 1, scatter: {count: 200, radius: [5, 8]}");
  ASSERT_EQ(mesh->parts().size(), 200);
  for (const MeshPart& part : mesh->parts()) EXPECT_NEAR(glm::length(glm::vec3(part.pose[3])), 6.5f, 1.501f);
  EXPECT_GT(mesh->bounds().size().x, 14);
}

TEST_F(MeshTest, RefusesShapesThatMakeNoSense) {
  // The last two cases multiply their counts, to 25 million copies in one shape and 81 million
  // across nested ones, though each count alone is a few thousand.
  const std::pair<const char*, const char*> cases[] = {{"box: 1, sphere: 1", "one primitive"},
                                                       {"sphere: 1, sides: 2", "sides"},
                                                       {"box: 1, ring: 0", "count"},
                                                       {"box: 1, ring: 5000, repeat: {count: 5000}", "copies"},
                                                       {"ring: 9000, shapes: [{ring: 9000, box: 1}]", "too large"}};
  for (const auto& c : cases) EXPECT_THAT([&] { Make(c.first); }, ThrowsMessage<ContentError>(HasSubstr(c.second)));
}

}  // namespace
}  // namespace engine
