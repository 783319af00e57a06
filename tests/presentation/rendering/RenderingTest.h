#pragma once

#include "engine/ecs/Query.h"
#include "engine/ecs/Transforms.h"
#include "engine/render/Graphics.h"
#include "presentation/rendering/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/render/Display.h"
#include "tools/packer/importers/Register.h"

namespace Nerq {

/// A white tile, one metre across. Its frames flash red, green and blue, and then leave it white.
inline constexpr char kTile[] = R"(
type: AnimatedMesh
quad: 1
glow: 1
frameRate: 10
clips:
  Idle: {length: 0.2, loop: true, ease: Linear, tracks: {flash: ["#ff0000", "#00ff00", "#ff0000"]}}
  Hit: {length: 0.1, tracks: {flash: ["#0000ff", "#ffffff00"]}})";

class RenderingTest : public testing::Test {
 protected:
  RenderingTest() { test::AddAsset("tile", kTile); }

  /// Adds a list of entities to the scene.
  static void AddEntities(const std::string& list) {
    test::Spawn("SceneEntities: {_entities: {children: " + list + "}}");
  }

  /// A camera that sees a square of so many metres about the origin, from behind it.
  static engine::Camera& AddFlatCamera(float metres, const std::string& behaviours = "") {
    const std::string yaml =
        fmt::format("{{position: [0, 0, -10], Camera: {{orthographicSize: {}}}, {}}}", metres / 2, behaviours);
    return *test::Spawn(yaml).Get<engine::Camera>();
  }

  test::TestEngine engine_{RegisterRendering, packer::RegisterImporters};
  ecs::World& world_ = engine::Get<ecs::World>();
  engine::Graphics& graphics_ = engine::Get<engine::Graphics>();
};

}  // namespace Nerq
