/*
 * Tests playback of frame ranges on a skin: the component sets a start frame and a count as shader
 * values, and the shader picks the frame by the clock. Chains of transitions are timed in engine
 * steps and raise Start and End events, which the fixture records as text. Idle holds frames 0 and
 * 1 and Hit frames 2 and 3, so the range tells which clip runs and whether it rests on a single
 * frame.
 */
#include "presentation/rendering/skins/AnimatedSkinController.h"

#include "engine/render/Renderer.h"
#include "tests/presentation/rendering/RenderingTest.h"

namespace Nerq {
namespace {

using test::Shows;
using testing::ElementsAre;
using enum AnimatedSkinController::EventType;

class AnimatedSkinTest : public RenderingTest {
 protected:
  /// Both clips have two frames, and so last half a second.
  AnimatedSkinTest() {
    // This order puts Idle Start at index 0, Idle End at 1, Hit Start at 2 and Hit End at 3; tests
    // add listeners by these indexes. The skin is spawned before this body runs, so nothing it
    // raises while spawning is heard.
    for (const char* clip : {"Idle", "Hit"}) {
      for (const auto type : {Start, End}) {
        skin_._events.push_back({type, clip});
        skin_._events.back().value.Add(
            [=, this] { heard_.push_back(fmt::format("{} {}", engine::EnumName(type), clip)); });
      }
    }
  }

  static std::shared_ptr<AnimatedSkinTransition> Chain(const std::string& fields) {
    return test::MakeAsset<AnimatedSkinTransition>("{type: AnimatedSkinTransition, " + fields + "}");
  }

  // A sixteenth of a second is exact in binary, so a countdown can land on zero exactly. Four
  // steps make one frame, eight a clip.
  void Step(int frames) { engine_.Step(frames, 0.0625f); }

  std::pair<int, int> range() const {
    const engine::ShaderValues& values = skin_.object().Get<engine::Renderer>()->values;
    return {values.Get<int>("_AnimatedSkinStartFrame"), values.Get<int>("_AnimatedSkinFrameCount")};
  }

  AnimatedSkinController& skin_ = *test::Spawn(R"(
MeshRenderer: {mesh: tile, material: materials/skin}
AnimatedSkinController: {_database: {mesh: tile}, _frameCountPerSecond: 4})")
                                       .Get<AnimatedSkinController>();
  std::vector<std::string> heard_;
};

TEST_F(AnimatedSkinTest, TheShaderLoopsTheRangeByTheClock) {
  test::Display display(engine_, {16, 16});
  AddFlatCamera(1);
  for (const char* color : {"#ff0000", "#00ff00", "#ff0000"}) {
    EXPECT_THAT(display.Capture().center(), Shows(color));
    Step(4);
  }
  EXPECT_EQ(skin_.Play("Unknown", 0), -1);
  // At 4 frames a second, 0.3 s falls in the second frame of Hit; -0.1 s wraps round to 0.4 s, in
  // the same frame.
  for (const auto& [offset, color] : {std::pair(0.f, "#0000ff"), {0.3f, "#ffffff"}, {-0.1f, "#ffffff"}}) {
    EXPECT_EQ(skin_.Play("Hit", offset), 1);
    EXPECT_THAT(display.Capture().center(), Shows(color)) << offset;
  }
  skin_.Stop();
  EXPECT_THAT(display.Capture().center(), Shows("#ff0000"));
}

TEST_F(AnimatedSkinTest, AChainGoesOnAlsoWhenItsCountdownLandsOnZeroAndRestsOnItsLastFrame) {
  skin_.Play(Chain("animationName: Idle, next: {animationName: Hit, isLoop: false, offsetSeconds: 0.25}").get());
  // Play raises nothing itself; Start comes with a later step.
  EXPECT_THAT(heard_, ElementsAre());
  Step(9);
  EXPECT_THAT(heard_, ElementsAre("Start Idle"));
  Step(2);
  EXPECT_THAT(heard_, ElementsAre("Start Idle", "End Idle", "Start Hit"));
  EXPECT_EQ(range(), std::pair(2, 2));
  // The offset of 0.25 s leaves half of Hit, which is four steps, so five are enough to end it
  // where a whole clip would need eight.
  Step(5);
  EXPECT_EQ(heard_.back(), "End Hit");
  EXPECT_EQ(range(), std::pair(3, 1));
}

TEST_F(AnimatedSkinTest, OddChainsWaitOrEndWithoutHarm) {
  const auto ring = Chain("animationName: Hit");
  ring->next = ring;
  // An unknown clip holds up the chain, so its next is not reached. An offset as long as the clip
  // starts Hit but brings no end. An asset that is no chain raises nothing, and a chain that
  // follows itself reports one round and then just loops.
  const struct {
    std::shared_ptr<engine::Asset> chain;
    std::vector<std::string> heard;
  } cases[] = {{Chain("animationName: Unknown, next: {animationName: Hit}"), {}},
               {Chain("animationName: Hit, offsetSeconds: 0.5, next: {animationName: Idle}"), {"Start Hit"}},
               {skin_._database, {}},
               {ring, {"Start Hit", "End Hit"}}};
  for (const auto& c : cases) {
    skin_.Play(c.chain.get());
    Step(30);
    EXPECT_EQ(std::exchange(heard_, {}), c.heard);
  }
  EXPECT_EQ(range(), std::pair(2, 2));
  // Breaks the ring of shared pointers, which would otherwise keep itself alive.
  ring->next = nullptr;
}

TEST_F(AnimatedSkinTest, ListenersMayRestartOrStopTheChainThatRaisedThem) {
  const auto idle = Chain("animationName: Idle, next: {animationName: Hit}");
  // The end of Hit plays another chain from within its own event. The end of Idle then disables
  // the object, so the Hit that follows it in the chain must not start.
  skin_._events[3].value.Add([&] { skin_.Play(idle.get()); });
  skin_._events[1].value.Add([&] { skin_.object().SetActive(false); });
  skin_.Play(Chain("animationName: Hit, isLoop: false").get());
  Step(40);
  EXPECT_THAT(heard_, ElementsAre("Start Hit", "End Hit", "Start Idle", "End Idle"));
  EXPECT_EQ(range(), std::pair(0, 1));

  skin_._onReset.Add([&] { heard_.push_back("Reset"); });
  heard_.clear();
  // Enabling raises both events at once, without a step.
  skin_.object().SetActive(true);
  EXPECT_THAT(heard_, ElementsAre("Start Idle", "Reset"));
  EXPECT_EQ(range(), std::pair(0, 2));
}

TEST_F(AnimatedSkinTest, AnEventThatCouldNeverBeRaisedIsRefused) {
  const auto spawn = [](const std::string& events) {
    test::Spawn("AnimatedSkinController: {_database: {mesh: tile}, _events: [" + events + "]}");
  };
  // An event is known by clip and type together. The type defaults to Start, so these two differ,
  // while two plain entries for Hit clash.
  EXPECT_NO_THROW(spawn("{animationName: Hit}, {animationName: Hit, type: End}"));
  EXPECT_THROW(spawn("{animationName: Hit}, {animationName: Hit}"), engine::Error);
  EXPECT_THROW(spawn("{animationName: Unknown}"), engine::Error);
}

}  // namespace
}  // namespace Nerq
