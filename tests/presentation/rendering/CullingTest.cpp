/*
 * Tests which instances are culled, sorted, split into draws and given shader constants. A
 * recorder stands in for the graphics device, and entities are told apart by their x, which goes
 * both into the matrix and into the constants, so a draw that reads another instance's constants
 * shows up as a mismatch. Each Draw steps the engine once and returns the x values of that frame,
 * draw by draw. Other tests check the bounds tree and the frustum directly.
 */
#include <set>

#include "engine/core/Jobs.h"
#include "engine/core/Random.h"
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/Schedule.h"
#include "engine/render/ConstantBuffer.h"
#include "presentation/rendering/components/RenderBounds.h"
#include "presentation/rendering/components/RenderFrustumPlanes.h"
#include "presentation/rendering/components/RenderList.h"
#include "presentation/rendering/components/RenderSharedData.h"
#include "tests/presentation/rendering/RenderingTest.h"

namespace Nerq {
namespace {

using engine::Bounds;
using testing::ElementsAre;
using testing::IsEmpty;
using enum RenderFrustumPlanes::IntersectResult;

/// Constants that start with the x of their instance.
template <int kFloats>
struct Constants {
  std::array<float, kFloats> values;
};
// Small and Twin have the same layout but are separate components, so one buffer with a stride of
// 8 bytes has to serve both without mixing them up. Wide takes 100 bytes for each instance.
struct Small : Constants<2> {};
struct Twin : Constants<2> {};
struct Wide : Constants<25> {};
struct Hollow {};

/// Keeps the x of each instance drawn, and checks it against the constants that the shader would read.
class RecordingDevice final : public engine::Device {
 public:
  // Each mapping starts with new, zeroed memory, so constants of an earlier frame cannot pass for
  // fresh ones.
  std::byte* Map(const engine::ConstantBuffer& buffer, int byteCount) override {
    ++mappedCount;
    return (memory_[&buffer] = std::vector<std::byte>(byteCount)).data();
  }
  void Unmap(const engine::ConstantBuffer& buffer, int bytesWritten) override {
    --mappedCount;
    // Cutting the memory down to what was written makes the check in Bind fail for a range that
    // reaches past it.
    memory_[&buffer].resize(bytesWritten);
  }
  // Takes the first float of each stride, which is the x of the instance. A failed ASSERT returns
  // from the function, so the copy does not run on a range that is too long.
  void Bind(engine::PropertyId, const engine::ConstantBuffer& buffer, int offset, int byteCount) override {
    ASSERT_LE(byteCount, engine::ConstantBuffer::kMaxBlockSize);
    ASSERT_LE(offset + byteCount, std::ssize(memory_[&buffer]));
    for (int at = offset; at < offset + byteCount; at += buffer.stride()) {
      std::memcpy(&bound_.emplace_back(), &memory_[&buffer][at], sizeof(float));
    }
  }
  // The constants bound since the last draw must match the matrices one by one and in order.
  // Taking bound_ also empties it, so each draw with constants needs its own Bind. Draws without
  // constants are recorded but not counted in withConstants.
  void Draw(const engine::DrawCall&, std::span<const glm::mat4> matrices, const engine::ShaderValues&) override {
    EXPECT_EQ(mappedCount, 0);
    std::vector<float>& draw = draws.emplace_back();
    for (const glm::mat4& matrix : matrices) draw.push_back(matrix[3].x);
    if (bound_.empty()) return;
    EXPECT_EQ(std::exchange(bound_, {}), draw);
    withConstants += std::ssize(draw);
  }

  std::vector<std::vector<float>> draws;
  int withConstants = 0;
  int mappedCount = 0;

 private:
  std::map<const engine::ConstantBuffer*, std::vector<std::byte>> memory_;
  std::vector<float> bound_;
};

class CullingTest : public RenderingTest {
 protected:
  CullingTest() {
    engine::Get<ecs::ComponentRegistry>().Add<Small, Twin, Wide, Hollow>();
    // graphics_ takes ownership; device_ stays a plain reference and holds only as long as
    // graphics_ keeps the device.
    graphics_.set_device(std::unique_ptr<engine::Device>(&device_));
  }

  static RenderSharedData NewLook() {
    return {.mesh = test::MakeAsset<engine::Mesh>("{type: Mesh, box: 1}"),
            .material = engine::Get<engine::AssetLibrary>().Load<engine::Material>("materials/lit")};
  }

  // Only names the component: the entity must carry it as well, or it is not drawn.
  static RenderConstantType Named(std::string_view component) {
    return {component, ecs::ComponentRegistry::StableHash(component)};
  }

  ecs::Entity Add(glm::vec3 position, auto... components) {
    return world_.Create(ecs::LocalTransform{position}, ecs::LocalToWorld(),
                         RenderBounds{Bounds::Around({}, {1, 0, 1})}, look_, components...);
  }

  std::vector<std::vector<float>> Draw() {
    device_.draws.clear();
    device_.withConstants = 0;
    engine_.Step();
    return device_.draws;
  }

  RecordingDevice& device_ = *new RecordingDevice();
  RenderSharedData look_ = NewLook();
};

TEST_F(CullingTest, DrawsExactlyWhatTestingEveryBoxFindsInRandomScenes) {
  const engine::WorkerPool workers(3);
  engine::Random random = engine::Random::FromIndex(1);
  const auto turn = [&] { return engine::FromEulerDegrees(random.NextPoint(glm::vec3(0), glm::vec3(360))); };
  engine::Camera& camera = *test::Spawn("Camera: {farClip: 60}").Get<engine::Camera>();
  for (int patch = 0; patch < 40; ++patch) {
    const glm::vec3 center = random.NextPoint(glm::vec3(-50), glm::vec3(50));
    const bool isFlat = patch % 3 == 0;
    // Every third patch keeps all its boxes at one height.
    const glm::vec3 spread = glm::vec3(1, !isFlat, 1) * random.NextFloat(0, 20);
    for (int i = 0; i < 100; ++i) {
      // Queues run from 2490 to 2509, so unsorted and depth-sorted batches both take part.
      const ecs::Entity entity = Add(center + random.NextPoint(-spread, spread), RenderQueue::Of(2490 + patch / 2));
      auto& local = world_.Get<ecs::LocalTransform>(entity);
      // The scale runs from 0 to 3.6, so boxes shrunk to a point are covered too.
      if (!isFlat) local = {local.position, turn(), i % 10 * 0.4f};
    }
  }

  const ecs::Query<RenderBounds> all;
  std::size_t seenCount = 0;
  for (int round = 0; round < 30; ++round) {
    camera.transform().SetPose(random.NextPoint(glm::vec3(-30), glm::vec3(30)), turn());
    const std::vector<ecs::Entity> entities = all.Entities();
    world_.Destroy(entities[round * 97]);
    // This is never the entity just destroyed: 97 * round equals 89 * round + 1 for no whole
    // round.
    world_.Get<ecs::LocalTransform>(entities[round * 89 + 1]).position = camera.transform().ToWorld({0, 0, 5});

    std::multiset<float> drawn;
    // Draw has to run before the test of every box, since its step brings the matrices up to date
    // with the moves above. Multisets ignore the order of drawing but still count an instance that
    // is drawn twice.
    for (const auto& draw : Draw()) drawn.insert(draw.begin(), draw.end());
    std::multiset<float> seen;
    all.ForEach([&, frustum = camera.frustum()](const RenderBounds& box, const ecs::LocalToWorld& matrix) {
      if (frustum.Touches(box.aabb.Transformed(matrix.value))) seen.insert(matrix.position().x);
    });
    ASSERT_EQ(drawn, seen) << round;
    seenCount += seen.size();
  }
  // Keeps the test from passing because nothing was in view; it asks for about 67 boxes a round.
  EXPECT_GT(seenCount, 2000u);
}

TEST_F(CullingTest, TheTreeKeepsEachBoxInTheDeepestNodeThatCoversItAndFindsItAgain) {
  // Height is kept as 32 slices, here one unit each, that wrap round: y from 1 to 2 sets bits 1
  // and 2, y from 31 to 32 sets bits 31 and 0. The first box spans the tree in x and stays in the
  // root. The second reaches x 64, where the next cell of 64 units begins, so it stays a level
  // higher, in node 1. Points on the far edge belong to the last cell, node 20 of 1 + 4 + 16.
  const struct {
    Bounds box;
    int node;
    std::uint32_t slices;
  } cases[] = {{{{0, 0, 0}, {256, 0.5f, 10}}, 0, 1},
               {{{0, 1, 0}, {64, 2, 64}}, 1, 0b110},
               {{{200, 31, 250}, {210, 32, 255}}, 20, 0x80000001},
               {{{256, 0, 256}, {256, 32, 256}}, 20, ~0u}};
  for (const auto& c : cases) {
    RenderBoundsWorldChunk tree(Bounds{{0, 0, 0}, {256, 32, 256}});
    tree.Add(127, c.box);
    EXPECT_TRUE(tree.nodes()[c.node].entityMask == ecs::RowMask{1} << 127) << c.node;
    EXPECT_EQ(tree.nodes()[c.node].localFlag, c.slices);
    EXPECT_EQ(tree.nodes()[0].worldFlag, c.slices);

    // All 128 rows hold the same box but only row 127 was added, so a search may report that row
    // alone. The searches cover a range far larger than the tree, one inside it that misses each
    // box, and one wholly beyond its edge.
    const std::vector<RenderBoundsWorld> boxes(128, {c.box});
    EXPECT_TRUE(tree.Search(Bounds::Around({}, glm::vec3(1e30f)), boxes) == ecs::RowMask{1} << 127);
    EXPECT_TRUE(tree.Search({{100, 0, 100}, {110, 32, 110}}, boxes) == 0);
    EXPECT_TRUE(tree.Search({{300, 0, 0}, {400, 32, 256}}, boxes) == 0);
  }
}

TEST_F(CullingTest, TheFrustumTellsOutFromPartlyInAndMeasuresDepth) {
  // With a square screen and a field of view of 90 degrees the half width equals the distance,
  // hence 9 at the far plane. The size must be set before the frustum is built from the camera.
  engine::Get<engine::Screen>().set_size({100, 100});
  const RenderFrustumPlanes frustum(
      *test::Spawn("Camera: {fieldOfView: 90, nearClip: 1, farClip: 9}").Get<engine::Camera>());
  for (const auto& [z, result] : {std::pair(10.f, Out), {9.5f, Partial}, {5.f, In}, {0.f, Out}}) {
    EXPECT_EQ(frustum.Intersect(Bounds::Around({0, 0, z}, glm::vec3(1))), result) << z;
  }
  EXPECT_EQ(frustum.DepthOf({0, 0, 1}), 0);
  // Depth falls from 0 at the near plane to -1 at the far plane; the shift sideways does not
  // count.
  EXPECT_EQ(frustum.DepthOf({3, 0, 9}), -1);
  EXPECT_LT(glm::distance(frustum.aabb().min, {-9, -9, 1}), 1e-4f);
  EXPECT_LT(glm::distance(frustum.aabb().max, {9, 9, 9}), 1e-4f);
}

TEST_F(CullingTest, BatchesGoByQueueAndOnlyThoseAbove2500AreSortedNearestFirst) {
  AddFlatCamera(100);
  const RenderQueue sorted = RenderQueue::Of(2501);
  Add({1, 0, 30}, sorted);
  // Hollow gives this entity another set of components than 1 and 3, yet it must be sorted in
  // between them and share their draw.
  Add({2, 0, 20}, sorted, Hollow());
  Add({3, 0, 10}, sorted);
  Add({4, 0, 30}, RenderQueue{sorted.value - 1});
  Add({5, 0, 10}, RenderQueue{sorted.value - 1});
  Add({6, 0, 10});
  // Entity 6 has no queue and comes first. At 2500 entity 4 stays before 5 although it is farther
  // away; at 2501 the depths 10, 20 and 30 decide.
  EXPECT_THAT(Draw(), ElementsAre(ElementsAre(6), ElementsAre(4, 5), ElementsAre(3, 2, 1)));

  engine::Get<engine::Screen>().set_isVisible(false);
  EXPECT_THAT(Draw(), IsEmpty());
}

TEST_F(CullingTest, EveryDrawOfManyAndOfLargeBatchesGetsItsOwnConstants) {
  AddFlatCamera(20'000);
  float x = 0;
  const auto add = [&](int count, auto... components) {
    for (int i = 0; i < count; ++i) {
      ++x;
      Add({x, 0, 0}, Small{{x}}, Twin{{x}}, Wide{{x}}, components...);
    }
  };
  // Eight queues with two types make 16 batches of one instance each; the two entities without a
  // queue bring x to 18.
  for (int queue = 1; queue < 9; ++queue) {
    for (const char* type : {"Small", "Twin"}) add(1, Named(type), RenderQueue{queue});
  }
  for (const char* type : {"Small", "Twin"}) add(1, Named(type));
  Draw();
  EXPECT_EQ(device_.withConstants, x);
  EXPECT_THAT(test::TakeInfo(), ElementsAre("Create ComputeBuffer(Count: 4092, Stride: 8)"));

  add(2500, Named("Small"));
  add(2000, Named("Wide"), RenderQueue::Of(3000));
  Draw();
  EXPECT_EQ(device_.withConstants, x);
  EXPECT_EQ(test::TakeInfo("Create ComputeBuffer").size(), 2u);

  // Leaves the entities without a queue: 2501 that use Small, drawn as 1023 + 1023 + 455, and one
  // that uses Twin. The buffers at hand are enough for them, so none is created.
  ecs::Query<RenderQueue>().DestroyAll();
  EXPECT_THAT(Draw(), testing::UnorderedElementsAre(testing::SizeIs(1023), testing::SizeIs(1023), testing::SizeIs(455),
                                                    testing::SizeIs(1)));
  EXPECT_THAT(test::TakeInfo(), IsEmpty());
  EXPECT_EQ(RenderList::ComputeCount(10, 100, 256, 8), 388);
}

TEST_F(CullingTest, WhatCannotBeDrawnRightIsLeftOut) {
  AddFlatCamera(100);
  Add({1, 0, 0}, Named("Small"), Small{{1}}, RenderQueue{1});
  Add({2, 0, 0}, Named("Hollow"), Hollow());
  // No component of this name is registered, and the next entity names Small without carrying it,
  // so both are left out.
  Add({3, 0, 0}, Named("Unheard"));
  Add({4, 0, 0}, Named("Small"));
  EXPECT_THAT(Draw(), ElementsAre(ElementsAre(2), ElementsAre(1)));

  // These arrive after the registry is refreshed and the buffers are sized.
  std::function<void()> arrive = [&] {
    for (int i = 0; i < 1000; ++i) {
      // The bounds components are given at once instead of being left for a later frame to add.
      // Even so, these entities must wait for the next Draw.
      Add({5, 0, 0}, Named("Small"), Small{{5}}, RenderQueue{2}, RenderBoundsWorld(), RenderBoundsWorldChunk());
    }
    look_ = NewLook();
    Add({6, 0, 0}, RenderBoundsWorld(), RenderBoundsWorldChunk());
  };
  // The exchange puts an empty function in place before the old one runs, so the handler adds the
  // entities only in the first frame although it stays registered.
  engine_.OnStage(engine::Stage::Update, [&] { std::exchange(arrive, [] {})(); });
  EXPECT_THAT(Draw(), ElementsAre(ElementsAre(2), ElementsAre(1)));
  EXPECT_THAT(Draw(), ElementsAre(ElementsAre(2), ElementsAre(6), ElementsAre(1), testing::SizeIs(1000)));
}

TEST_F(CullingTest, CamerasComeAndGoAndEachDrawsWhatItSees) {
  engine::Camera& a = AddFlatCamera(10);
  engine::Camera& b = AddFlatCamera(10);
  b.transform().set_position({50, 0, -10});
  Add({1, 0, 0}, Named("Small"), Small{{1}});
  Add({51, 0, 0}, Named("Small"), Small{{51}});

  // Moving from one camera to the other reuses the buffer, and both together need a second one.
  // Buffers outlast a frame without cameras, since the last row creates none. When both cameras
  // are on, b draws before a.
  const struct {
    bool a, b;
    std::vector<std::vector<float>> draws;
    std::size_t newBuffers;
  } steps[] = {{true, false, {{1}}, 1},
               {false, true, {{51}}, 0},
               {true, true, {{51}, {1}}, 1},
               {false, false, {}, 0},
               {true, false, {{1}}, 0}};
  for (const auto& step : steps) {
    a.set_enabled(step.a);
    b.set_enabled(step.b);
    EXPECT_EQ(Draw(), step.draws);
    EXPECT_EQ(device_.withConstants, std::ssize(step.draws));
    EXPECT_EQ(test::TakeInfo("Create ComputeBuffer").size(), step.newBuffers);
    ecs::Query<RenderChunk>().ForEach(
        [&](const ecs::Buffer<RenderChunk>& batches) { EXPECT_EQ(batches.empty(), step.draws.empty()); });
  }
  // Two cameras have drawn but only one is still enabled, so the list of the other must be gone.
  EXPECT_EQ(ecs::Query<RenderList>().Count(), 1);
}

}  // namespace
}  // namespace Nerq
