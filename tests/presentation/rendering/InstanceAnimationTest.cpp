/*
 * Tests clips played by many instances of one mesh, from the content that defines them to the
 * pixels on screen. An entity's status holds a clip and a time; a step moves the time on and turns
 * it into a pixel offset that selects the instance's frame. Messages switch the clip, and status
 * and messages are toggled off once they have nothing left to do. The mesh used most, tile, has
 * Idle in frames 0 and 1 and Hit in frames 2 and 3, a tenth of a second each.
 */
#include "engine/core/Jobs.h"
#include "presentation/components/PostMessage.h"
#include "presentation/rendering/AnimatedMesh.h"
#include "tests/presentation/rendering/RenderingTest.h"

namespace Nerq {
namespace {

using Kestrova::Message;
using Kestrova::MessageParameter;
using test::Shows;
using testing::HasSubstr;
using testing::ThrowsMessage;

class InstanceAnimationTest : public RenderingTest {
 protected:
  // Returns the first animated entity of the world, so it finds the new one for certain only if
  // there was none before.
  ecs::Entity AddAnimated(const std::string& authoring) {
    AddEntities("[{InstanceAnimationAuthoring: " + authoring + "}]");
    return ecs::Query<InstanceAnimationStatus>().First();
  }

  int FrameOf(ecs::Entity entity) {
    constexpr int kPixelsPerTileFrame = 5;
    // Frame 2 of tile, for example, starts at offset 10.
    return world_.Get<RenderSkinnedData>(entity).pixelOffset / kPixelsPerTileFrame;
  }
};

TEST_F(InstanceAnimationTest, ClipsLoopOrRestOnTheirLastFrame) {
  using enum InstanceAnimationDefinition::Clip::WrapMode;
  // The clip has 10 frames from 20 on, at 30 a second. Loop at 0.5 s is 15 frames in, and 15 % 10
  // = 5 gives 25. Normal at 0.4 s is 12 frames in, past the end, so it rests on 29 and no longer
  // plays. The huge time must be limited before it becomes a whole number, which could not hold
  // it.
  const struct {
    InstanceAnimationDefinition::Clip::WrapMode mode;
    float time;
    int frame;
    bool isPlaying;
  } cases[] = {{Loop, 0.5f, 25, true}, {Normal, 0.3f, 29, true}, {Normal, 0.4f, 29, false}, {Normal, 1e30f, 29, false}};
  for (const auto& c : cases) {
    // Starts with the wrong answer, so an Evaluate that leaves it unset fails.
    bool isPlaying = !c.isPlaying;
    EXPECT_EQ((InstanceAnimationDefinition::Clip{"", c.mode, 20, 10}.Evaluate(c.time, 30, isPlaying)), c.frame);
    EXPECT_EQ(isPlaying, c.isPlaying) << c.time;
  }
}

TEST_F(InstanceAnimationTest, AnEndedMissingOrEmptyClipGivesWayToTheDefaultOrStops) {
  const ecs::Entity tile = AddAnimated("{mesh: tile, startClip: Hit, messages: [Hit]}");
  auto& status = world_.Get<InstanceAnimationStatus>(tile);
  EXPECT_EQ(FrameOf(tile), 2);
  // Three steps make 0.21 s, just past the 0.2 s of Hit. The status already stands at the start of
  // Idle while the last frame of Hit still shows.
  engine_.Step(3, 0.07f);
  EXPECT_EQ(FrameOf(tile), 3);
  EXPECT_EQ(status.clipIndex, 0);
  EXPECT_EQ(status.time, 0);

  auto& data = world_.Get<InstanceAnimationDefinitionData>(tile);
  // The definition is held by a shared pointer, so the test changes a copy and leaves other
  // holders alone.
  auto definition = std::make_shared<InstanceAnimationDefinition>(*data.definition);
  definition->clips.push_back({"Empty", InstanceAnimationDefinition::Clip::WrapMode::Loop, 0, 0});
  data.definition = definition;
  // No clip, a clip without frames and an index past the end all give way to clip 0. None of them
  // has a frame to show, so frame 3 stays.
  for (const int clip : {-1, 2, 3}) {
    status = {clip};
    engine_.Step();
    EXPECT_EQ(status.clipIndex, 0) << clip;
    EXPECT_EQ(FrameOf(tile), 3) << clip;
  }

  // Without a default, the end of Hit toggles the status off, and an entity in that state leaves
  // its messages unread.
  data.defaultClipIndex = -1;
  status = {1};
  engine_.StepSeconds(0.3f);
  Kestrova::PostMessage(world_, tile, {.name = "Hit"});
  engine_.Step();
  EXPECT_FALSE(world_.IsOn<InstanceAnimationStatus>(tile));
  EXPECT_EQ(world_.Get<Message>(tile).size(), 1u);
}

TEST_F(InstanceAnimationTest, MatchingMessagesAreConsumedWithTheirParametersAndTheLaterEntryWins) {
  const ecs::Entity tile =
      AddAnimated("{mesh: tile, messages: [Idle, {messageName: Play, messageValue: tile, clipName: Hit}]}");
  world_.Add<MessageParameter>(tile);
  const auto value = world_.Get<InstanceAnimationMessage>(tile).back().messageValue;
  Kestrova::PostMessage(world_, tile, {7, "Play", value}, {{0, 1}, {1, 2}});
  // This message matches too and is posted later, but the order of the authored entries decides,
  // so Hit wins over Idle.
  Kestrova::PostMessage(world_, tile, {0, "Idle"}, {{0, 3}});
  // Lacks the value that the entry for Play asks for, so it is not consumed and keeps Message
  // toggled on.
  Kestrova::PostMessage(world_, tile, {8, "Play"}, {{0, 4}});
  engine_.Step();
  EXPECT_EQ(world_.Get<InstanceAnimationStatus>(tile).clipIndex, 1);
  EXPECT_THAT(world_.Get<Message>(tile), testing::ElementsAre(testing::Field(&Message::key, 8)));
  EXPECT_EQ(world_.Get<MessageParameter>(tile).size(), 2u);
  EXPECT_TRUE(world_.IsOn<Message>(tile));

  world_.Get<Message>(tile) = {{0, "Idle"}};
  engine_.Step();
  EXPECT_EQ(world_.Get<InstanceAnimationStatus>(tile).clipIndex, 0);
  EXPECT_FALSE(world_.IsOn<Message>(tile));
}

TEST_F(InstanceAnimationTest, WorkersSwitchTheTogglesOfNeighboursIndependently) {
  const engine::WorkerPool workers(3);
  const ecs::Entity original = AddAnimated("{mesh: tile, messages: [Hit]}");
  // Set before copying, so that the copies have no default either.
  world_.Get<InstanceAnimationDefinitionData>(original).defaultClipIndex = InstanceAnimationDefinition::kNoClip;
  for (int i = 0; i < 600; ++i) {
    const ecs::Entity tile = world_.Instantiate(original);
    // Taking every third one puts entities whose toggles change next to others whose toggles do
    // not.
    if (i % 3 == 0) Kestrova::PostMessage(world_, tile, {.name = "Hit"});
  }
  engine_.Step(4, 0.1f);
  EXPECT_EQ(ecs::Query<Message>().Count(), 0);
  // 200 of the 601 entities, the original included, have played Hit to its end and are off; the
  // others go on with Idle.
  EXPECT_EQ(ecs::Query<InstanceAnimationStatus>().Count(), 401);
}

TEST_F(InstanceAnimationTest, PartsMoveAboutTheirPivotsAndCarryThoseInside) {
  // The arm pivots at x 1 and its mirror image at -1, with a hand 2 further out, so at rest the
  // reach is -3 to 3. Turning arm by 90 degrees lifts both hands to y 2, as the mirrored arm turns
  // the opposite way; arm#2 alone moves only the mirrored one. Moving the hand by 1 happens along
  // the turned arm, so y becomes 3. The last case scales 3 to 6 and covers the whole path in z.
  const struct {
    const char* tracks;
    engine::Bounds reach;
  } cases[] = {{"{}", {{-3, 0, 0}, {3, 0, 0}}},
               {"{arm.rotation.z: 90}", {{-1, 2, 0}, {1, 2, 0}}},
               {"{arm#2.rotation.z: -90}", {{-1, -2, 0}, {3, 0, 0}}},
               {"{arm.rotation.z: 90, hand.position.x: 1}", {{-1, 3, 0}, {1, 3, 0}}},
               {"{scale: 2, position.z: [0, 1]}", {{-6, 0, 0}, {6, 0, 1}}}};
  for (const auto& c : cases) {
    const auto mesh = test::MakeAsset<AnimatedMesh>(fmt::format(R"(
type: AnimatedMesh
shapes: [{{name: arm, at: [1, 0, 0], mirror: X, shapes: [{{name: hand, at: [2, 0, 0], box: 0.01}}]}}]
clips: {{Wave: {{length: 1, tracks: {}}}}})",
                                                                c.tracks));
    EXPECT_LT(glm::distance(mesh->bounds().min, c.reach.min), 0.02f) << c.tracks;
    EXPECT_LT(glm::distance(mesh->bounds().max, c.reach.max), 0.02f) << c.tracks;
  }
}

TEST_F(InstanceAnimationTest, MistakesInContentAreRefused) {
  // Each entry adds one mistake to a mesh with the single part arm. It has no mirror image, so
  // there is no arm#2.
  const std::pair<const char*, const char*> meshes[] = {
      {"clips: {}", "needs clips"},
      {"clips: {A: {tracks: {leg.scale: 1}}}", "no part named leg"},
      {"clips: {A: {tracks: {arm#2.scale: 1}}}", "no part named arm#2"},
      {"clips: {A: {tracks: {arm.flash: 1}}}", "arm.flash is no"},
      {"clips: {A: {length: 1e9}}", "too many frames"},
      {"clips: {A: {}}, frameRate: 0", "expected 1 to"}};
  for (const auto& [rest, reason] : meshes) {
    const std::string yaml = fmt::format("{{type: AnimatedMesh, name: arm, box: 1, {}}}", rest);
    EXPECT_THAT([&] { test::MakeAsset<AnimatedMesh>(yaml); }, ThrowsMessage<engine::Error>(HasSubstr(reason)));
  }
  for (const char* authoring : {"{mesh: tile, startClip: Fly}", "{mesh: tile, messages: [Fly]}"}) {
    EXPECT_THAT([&] { AddAnimated(authoring); }, ThrowsMessage<engine::Error>(HasSubstr("no clip named Fly")));
  }
  EXPECT_THAT([] { AddEntities("[{RenderAuthoring: {mesh: tile, constants: {bufferName: A, component: Gone}}}]"); },
              ThrowsMessage<engine::Error>(HasSubstr("Gone is no component")));
}

TEST_F(InstanceAnimationTest, EachOfSeveralDrawsShowsItsOwnInstancesFrames) {
  constexpr int kSide = 50;
  const engine::WorkerPool workers(3);
  test::Display display(engine_, glm::ivec2(kSide * 4));
  engine::Camera& camera = AddFlatCamera(kSide);
  const ecs::Entity original = AddAnimated("tile");
  // An irregular pattern of frames 0 to 3, so a draw that starts at the wrong instance shows wrong
  // colours.
  const auto frameAt = [](int x, int y) { return (x * x + y * 7) % 11 % 4; };
  for (int i = 0; i < kSide * kSide; ++i) {
    const ecs::Entity tile = world_.Instantiate(original);
    const int frame = frameAt(i % kSide, i / kSide);
    world_.Get<ecs::LocalTransform>(tile).position = {glm::vec2(i % kSide, i / kSide) - (kSide - 1) / 2.f, 0};
    // Frame 3, for example, becomes clip 1 at 0.1 s, which is its second frame.
    world_.Set(tile, InstanceAnimationStatus{frame / 2, frame % 2 * 0.1f});
  }
  // The original would lie over the middle of the grid and add one more instance.
  world_.Destroy(original);

  const test::Screenshot shot = display.Capture();
  // 2500 instances at no more than 1023 a draw make 1023 + 1023 + 454.
  EXPECT_EQ(graphics_.counts().drawCalls, 3);
  constexpr const char* kColors[] = {"#ff0000", "#00ff00", "#0000ff", "#ffffff"};
  for (int y = 0; y < kSide; ++y) {
    // A tile covers 4 by 4 pixels, and the 2 added to each coordinate samples its middle.
    for (int x = 0; x < kSide; ++x) ASSERT_THAT(shot.At(x * 4 + 2, y * 4 + 2), Shows(kColors[frameAt(x, y)])) << x << y;
  }

  // Facing away from the grid, the camera must have every instance culled.
  camera.transform().set_rotation(engine::FromEulerDegrees({0, 180, 0}));
  engine_.Step();
  EXPECT_EQ(graphics_.counts().instances, 0);
}

TEST_F(InstanceAnimationTest, AHordeWalksOnItsShadows) {
  test::Display display(engine_);
  test::AddAsset("imp", R"(
type: AnimatedMesh
color: "#e8503a"
sides: 6
shapes:
  - name: body
    at: [0, 0.35, 0]
    shapes:
      - {sphere: 0.4, at: [0, 0.3, 0], smooth: true}
      - {box: [0.1, 0.14, 0.05], at: [0.14, 0.38, 0.33], mirror: X, color: "#fff3d0", glow: 1}
      - {name: wing, at: [0.3, 0.45, -0.1], mirror: X, shapes: [{wedge: [0.45, 0.08, 0.35], at: [0.22, 0, 0]}]}
  - {name: leg, at: [0.16, 0.35, 0], mirror: X, shapes: [{box: [0.14, 0.35, 0.16], at: [0, -0.17, 0]}]}
clips:
  Walk:
    length: 0.6
    loop: true
    tracks:
      leg#1.rotation.x: [-35, 35, -35]
      leg#2.rotation.x: [35, -35, 35]
      wing.rotation.z: [-20, 40, -20]
  Hit: {tracks: {flash: {0: "#ffffff", 0.2: "#ffffff00"}, scale: {0: [1.2, 0.8, 1.2], 0.2 Out: 1}}})");
  test::EnterScene(R"(
- {position: [0, 6, -8], rotation: [35, 0, 0], Camera: {fieldOfView: 50, background: "#bfdbf2"}}
- {MeshRenderer: {mesh: {disc: 30, color: "#7cc257"}, material: materials/lit}})");
  // The animation is authored on the root but shown by its child Body, so the status and the
  // renderer belong to different entities. The shadow is a second child.
  AddEntities(R"([{InstanceAnimationAuthoring: {mesh: imp, renderer: Body}, children: [{name: Body, scale: 0.9},
      {position: [0, 0.02, 0], RenderAuthoring: {mesh: {disc: 0.6}, material: materials/shadow}}]}])");
  const ecs::Entity original = ecs::Query<InstanceAnimationStatus>().First();
  for (int i = 0; i < 80; ++i) {
    const ecs::Entity imp = world_.Instantiate(original);
    // Eight columns 1.4 apart, centred on x 0. The whole-number division i / 8 gives the row, and
    // the turns spread from 120 to 239 degrees.
    world_.Set(imp, ecs::LocalTransform{{i % 8 * 1.4f - 4.9f, 0, i / 8 * 1.6f - 4},
                                        engine::FromEulerDegrees({0, 120 + i * 17 % 120, 0})});
    // Every ninth imp starts clip 1; the others are spread over clip 0 by 0.07 s each, so that
    // they do not move in step.
    world_.Set(imp, i % 9 == 0 ? InstanceAnimationStatus{1} : InstanceAnimationStatus{0, i * 0.07f});
  }
  world_.Destroy(original);
  display.Capture().Save("horde");
  // The ground, the bodies and the shadows take one draw each for all 80 imps.
  EXPECT_EQ(graphics_.counts().drawCalls, 3);
}

}  // namespace
}  // namespace Nerq
