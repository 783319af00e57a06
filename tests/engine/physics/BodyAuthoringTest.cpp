/*
 * Checks how collision bodies written as YAML become colliders and moving bodies. The fixture
 * mounts itself as an asset source, so layer names come from a list of three. Spawn turns a YAML
 * snippet into a template and then a live entity, whose collider or later motion the tests
 * inspect. Faulty snippets go straight to the asset library, which must throw while reading them.
 */
#include "engine/ecs/TemplateLibrary.h"
#include "tests/engine/physics/Playground.h"
#include "tests/support/content/InlineContent.h"

namespace engine::physics {
namespace {

using glm::vec3;

/// Hides the game's layers behind its own.
struct BodyAuthoringTest : testing::Test, Playground, AssetSource {
  BodyAuthoringTest() {
    test::MountContent();
    Get<AssetLibrary>().Mount(*this);
  }
  ~BodyAuthoringTest() override { Get<AssetLibrary>().Unmount(*this); }

  std::optional<Node> ReadAsset(std::string_view name) override {
    if (name != "physics/layers") return std::nullopt;
    return test::Yaml("{type: LayerNames, names: [Rock, Paper, Scissors]}");
  }

  // The snippet follows the type line at top level, so it must start unindented. The two steps run
  // between the request and FindRoot. The entity is created after them, so it has not been stepped
  // yet when it is returned.
  ecs::Entity Spawn(const std::string& yaml) {
    const ecs::TemplateRef reference(test::AddUnnamedAsset("type: EntityTemplate\n" + yaml));
    world.Create(ecs::TemplateRequest{reference});
    Step(2);
    return world.Instantiate(Get<ecs::TemplateLibrary>().FindRoot(reference));
  }
};

TEST_F(BodyAuthoringTest, LayersAreWrittenByNameOrNumber) {
  // A name stands for the bit at its place in the list: Rock 1, Paper 2, Scissors 4, so Rock with
  // Scissors gives 5.
  const std::pair<const char*, std::uint32_t> cases[] = {
      {"Paper", 2}, {"[Rock, Scissors]", 5}, {"[]", 0}, {"All", ~0u}, {"-1", ~0u}, {"0x30", 48}};
  for (const auto& [yaml, bits] : cases) EXPECT_EQ(test::Read<Layers>(yaml).bits, bits) << yaml;
}

TEST_F(BodyAuthoringTest, PartsTakeWhatTheyLeaveOutFromTheBodyAndItsScale) {
  const ecs::Entity entity = Spawn(R"(
scale: [2, 1, 3]
BodyAuthoring:
  belongsTo: Paper
  friction: 0.9
  tags: 5
  parts:
    - {box: [1, 2, 4], center: [1, 0, 0], rotation: [0, 90, 0]}
    - {capsule: {radius: 0.1, height: 2}, belongsTo: Rock, response: Trigger}
    - mesh: {vertices: [[0, 0, 0], [1, 0, 0], [0, 1, 1]], triangles: [[0, 1, 2]]}
)");
  // The first box has half extents (0.5, 1, 2); a quarter turn about Y makes them (2, 1, 0.5).
  // Centred at x = 1 its corner is (3, 1, 0.5), which the scale takes to (6, 1, 1.5). The capsule
  // stays round, so its radius grows by the larger sideways factor: 0.1 * 3.
  const Collider& collider = world.Get<Collider>(entity);
  const struct {
    vec3 max;
    std::uint32_t belongsTo;
    Response response;
  } leaves[] = {
      {{6, 1, 1.5f}, 2, Response::Collide}, {{0.3f, 1, 0.3f}, 1, Response::Trigger}, {{2, 1, 3}, 2, Response::Collide}};
  ASSERT_EQ(collider.leaves().size(), 3u);
  for (int key = 0; key < 3; ++key) {
    const auto& [shape, filter, material] = collider.leaves()[key];
    EXPECT_THAT(BoundsOf(shape).max, IsNearPoint(leaves[key].max, 1e-5f));
    EXPECT_EQ(std::tuple(filter.belongsTo.bits, material.response, material.friction),
              std::tuple(leaves[key].belongsTo, leaves[key].response, 0.9f));
  }
  EXPECT_EQ(collider.tags, 5);
}

TEST_F(BodyAuthoringTest, EachKindGetsWhatItNeedsToMove) {
  const ecs::Entity floor = Spawn("BodyAuthoring: {box: [50, 1, 50], center: [0, -0.5, 0]}");
  const ecs::Entity lift = Spawn("BodyAuthoring: {kind: Kinematic, sphere: 1, velocity: {linear: [0, 5, 0]}}");
  const ecs::Entity crate = Spawn("position: [5, 3, 0]\nBodyAuthoring: {kind: Dynamic, box: 1, mass: 4}");
  const ecs::Entity hero = Spawn(R"(
position: [-5, 3, 0]
BodyAuthoring: {kind: Character, capsule: {radius: 0.4, height: 1.8}, center: [0, 0.9, 0]}
CharacterProperties: {skin: 0.1}
)");
  world.Add<test::Walker>(hero);
  StepSeconds(2);
  EXPECT_TRUE(collisionWorld.FindBody(floor)->isStatic());
  // Two seconds at speed 5 make 10, and the steps inside the two later Spawn calls lift it beyond
  // that.
  EXPECT_GT(PositionOf(lift).y, 10);
  EXPECT_THAT(world.Get<ecs::LocalToWorld>(crate).position(), IsNearPoint(vec3(5, 0.5f, 0), 0.02f));
  EXPECT_THAT(world.Get<ecs::LocalToWorld>(hero).position(), IsNearPoint(vec3(-5, 0.1f, 0), 1e-3f));
}

TEST_F(BodyAuthoringTest, MistakesAreRefused) {
  const std::pair<const char*, const char*> cases[] = {
      {"{kind: Dynamic}", "needs a sphere"},
      {"{sphere: 1, box: 1}", "one shape"},
      {"{parts: [{sphere: -1}]}", "negative size"},
      {"{capsule: {radius: 1, height: 1}}", "as high as it is wide"},
      {"{mesh: {vertices: [0, 1], triangles: [[0, 1, 2]]}}", "no vertex 2"},
      {"{sphere: 1, kind: Dynamic, mass: 0}", "positive mass"},
      {"{sphere: 1, belongsTo: Lizard}", "no collision layer \"Lizard\""}};
  for (const auto& [body, reason] : cases) {
    const Node node = test::Yaml(fmt::format("type: EntityTemplate\nBodyAuthoring: {}", body));
    // Reading alone must throw; no entity is requested.
    EXPECT_THAT([&] { Get<AssetLibrary>().Read("bad", node); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace engine::physics
