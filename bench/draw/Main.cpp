/*
 * Measures a whole frame with ten thousand animated walkers, and the culling system alone on a
 * hundred thousand boxes. A Field supplies the engine, a camera looking straight down and a ground
 * filled with copies, and its size decides how much of that ground is in view. Both measurements
 * compare what was drawn with the expected share before they print. The culling time is also set
 * against a simple loop that tests the same boxes against the same camera.
 */
#include "bench/support/Measure.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/Schedule.h"
#include "engine/ecs/Scratch.h"
#include "engine/host/Screen.h"
#include "engine/render/Graphics.h"
#include "presentation/rendering/Register.h"
#include "presentation/rendering/components/InstanceAnimation.h"
#include "presentation/rendering/systems/RenderInstanceCullingSystem.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace {

constexpr int kRuns = 100;
constexpr float kFrame = 1.f / 60;

constexpr char kWalker[] = R"(
type: AnimatedMesh
shapes: [{sphere: 0.4, sides: 6}, {name: leg, at: [0.2, -0.3, 0], mirror: X, box: [0.1, 0.4, 0.1]}]
clips: {Walk: {length: 0.6, loop: true, tracks: {leg.rotation.x: [-35, 35, -35]}}})";

/// An engine whose camera looks down on a square of the ground about the origin.
class Field : public engine::Engine {
 public:
  explicit Field(float metres) {
    Install(Nerq::RegisterRendering);
    Install(packer::RegisterImporters);
    // With a square screen the 90 degree view is as wide as it is high. From a height of half the
    // metres it then covers exactly that many each way: 70 metres from a height of 35.
    engine::Get<engine::Screen>().set_size({512, 512});
    test::EnterScene(
        fmt::format("[{{position: [0, {}, 0], rotation: [90, 0, 0], Camera: {{fieldOfView: 90}}}}]", metres / 2));
  }

  /// Lays out rows of square patches about the origin, each filled with copies of one entity a metre apart.
  void AddPatches(std::span<const std::string> kinds, glm::ivec2 patches, int side) {
    for (const std::string& kind : kinds) test::Spawn("SceneEntities: {_entities: {children: [{" + kind + "}]}}");
    ecs::World& world = engine::Get<ecs::World>();
    // Whatever has bounds now is taken for an original and destroyed at the end, so the field must
    // hold no other such entity when this is called. The list is taken before any copy is made.
    const std::vector<ecs::Entity> originals = ecs::Query<Nerq::RenderBounds>().Entities();
    for (int patch = 0; patch < patches.x * patches.y; ++patch) {
      // Centres the patches on the origin. With 20 by 20 patches of side 5, patch 0 starts at
      // (-50, -50) and patch 21 at (-45, -45).
      const glm::vec2 corner =
          (glm::vec2(patch % patches.x, patch / patches.x) - glm::vec2(patches) / 2.f) * float(side);
      for (int i = 0; i < side * side; ++i) {
        const ecs::Entity entity = world.Instantiate(originals[patch % originals.size()]);
        world.Get<ecs::LocalTransform>(entity).position = {corner.x + i % side + 0.5f, 0, corner.y + i / side + 0.5f};
      }
    }
    // Leaves just the copies, so that the totals come out exact: 400 patches of 25 are 10,000.
    world.Destroy(originals);
  }

  const engine::DrawCounts& counts() const { return engine::Get<engine::Graphics>().counts(); }
};

void MeasureHorde() {
  const engine::WorkerPool workers;
  Field field(70);
  std::vector<std::string> kinds;
  for (int i = 0; i < 4; ++i) kinds.push_back("InstanceAnimationAuthoring: " + test::AddUnnamedAsset(kWalker));
  field.AddPatches(kinds, {20, 20}, 5);

  const ecs::Query<ecs::LocalTransform, Nerq::InstanceAnimationStatus> horde;
  const glm::quat turn = engine::FromEulerDegrees({0, 0.3f, 0});
  const auto runFrame = [&] {
    // Copies stand at half metres, so none is on the axis and each one moves in every frame; no
    // frame can reuse the last one's positions.
    horde.ParallelForEach([&](ecs::LocalTransform& local) { local.position = turn * local.position; });
    field.RunFrame(kFrame);
  };
  const double seconds = bench::BestSeconds(kRuns, runFrame);
  // Counted after the timed runs, so buffers that grow in the first frames are left out.
  const auto allocations = bench::CountAllocations([&] {
    for (int i = 0; i < kRuns; ++i) runFrame();
  });
  // The view covers 70 by 70 of the 100 by 100 metres, which is 4,900 walkers by area, plus some
  // whose bounds reach over the edge. The turning shifts the number a little, hence the margin.
  bench::Require(horde.Count() == 10'000 && std::abs(field.counts().instances - 5000) < 250, "half the horde is seen");

  bench::PrintFigure("horde_frame_us", seconds * 1e6);
  bench::PrintFigure("draw_calls", field.counts().drawCalls);
  bench::PrintFigure("allocations_per_frame", static_cast<double>(allocations) / kRuns);
}

void MeasureCulling() {
  // The edge of a 99 metre view runs through the boxes centred at 49.5 on either side. That makes
  // 100 a side, or 10,000 of the 100,000. No worker pool is made here, unlike for the horde.
  Field field(99);
  field.AddPatches(std::array{std::string("RenderAuthoring: {mesh: {box: 0.5}}")}, {40, 25}, 10);
  // One whole frame comes first, so that the world bounds and matrices read below are filled in.
  field.RunFrame(kFrame);
  const int drawn = field.counts().instances;
  const double culling = bench::BestSeconds(kRuns, [] {
    engine::Get<ecs::ScratchMemory>().Reset();
    engine::Get<ecs::Schedule>().Run<Nerq::RenderInstanceCullingSystem>();
  });
  std::ptrdiff_t culled = 0;
  ecs::Query<Nerq::RenderLocalToWorld>().ForEach(
      [&](const ecs::Buffer<Nerq::RenderLocalToWorld>& matrices) { culled += std::ssize(matrices); });

  // Copied into plain arrays beforehand, so the loop is timed without the cost of the query.
  std::vector<engine::Bounds> boxes;
  std::vector<glm::mat4> matrices;
  ecs::Query<Nerq::RenderBoundsWorld>().ForEach(
      [&](const Nerq::RenderBoundsWorld& box, const ecs::LocalToWorld& matrix) {
        boxes.push_back(box.aabb);
        matrices.push_back(matrix.value);
      });
  const Nerq::RenderFrustumPlanes frustum(*engine::Camera::Main());
  std::vector<glm::mat4> visible;
  const double bruteForce = bench::BestSeconds(kRuns, [&] {
    // Clearing keeps the capacity, so the vector grows in the first run and the best time is free
    // of that.
    visible.clear();
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      if (frustum.Intersect(boxes[i]) != Nerq::RenderFrustumPlanes::IntersectResult::Out)
        visible.push_back(matrices[i]);
    }
    bench::Keep(visible.data());
  });
  bench::Require(boxes.size() == 100'000 && drawn == 10'000 && std::ssize(visible) == drawn && culled == drawn,
                 "both find the same tenth");

  bench::PrintFigure("cull_us", culling * 1e6);
  bench::PrintFigure("brute_force_us", bruteForce * 1e6);
  bench::PrintFigure("cull_vs_brute_force", culling / bruteForce);
}

}  // namespace

int main() {
  MeasureHorde();
  MeasureCulling();
}
