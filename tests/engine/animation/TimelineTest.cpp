/*
 * Plays one timeline with an animated actor, an object that is shown for a while and a behaviour
 * that speaks, and checks their state as time passes. The stage's own Probe hears the cue and the
 * player's callbacks, so a single list shows how these follow each other.
 */
#include "engine/animation/TimelinePlayer.h"
#include "tests/engine/animation/Probe.h"

namespace engine {
namespace {

using State = TimelinePlayer::State;
using testing::ElementsAre;

/// Speaks once to the probe that the player knows as "Listener".
struct Cue : TimelineBehaviour {
  static void Describe(Type<Cue>& type) { type.Field("text", &Cue::text); }

  void ProcessFrame(TimelinePlayer& player, float, Object*) override {
    // Runs for each frame of the clip, so the text is emptied as it is spoken. The cast throws if
    // the reference is not a Probe.
    if (!text.empty()) dynamic_cast<Probe&>(*player.GetReference("Listener")).Say(std::exchange(text, ""));
  }

  std::string text;
};

class TimelineTest : public testing::Test {
 protected:
  TimelineTest() {
    engine.types().Add<Cue>();
    // The actor's clip spans 0.2 to 1.0 s and Flash shows from 0.25 to 0.45. The cue at 0.51 lasts
    // 0.01 s and falls between two frames of 0.1 s, yet it must be played.
    SceneObject& stage = test::Spawn(R"(
      name: Stage
      Probe: {}
      children: [{name: Actor, Probe: {}}, {name: Understudy, Probe: {}}, {name: Flash}]
      TimelinePlayer:
        references: [{name: Listener, target: this.Probe}]
        onPaused: this.Say(paused)
        onStopped: this.Say(stopped)
        timeline:
          tracks:
            - name: Actor
              clips:
                - start: 0.2
                  animation: {ease: Linear, tracks: {level: {0: 2, 0.8: 10}}, events: [{time: 0.8, call: Whole}]}
            - {name: Flash, clips: [{start: 0.25, duration: 0.2}]}
            - clips: [{start: 0.51, duration: 0.01, behaviours: {Cue: {text: cue}}}]
    )");
    player = stage.Get<TimelinePlayer>();
  }

  Probe& ProbeAt(std::string_view path) { return *player->object().Find(path)->Get<Probe>(); }
  const std::vector<std::string>& calls() { return player->object().Get<Probe>()->calls; }
  bool isFlashing() { return player->object().Find("Flash")->activeSelf(); }
  void Step(int tenths) { engine.Step(tenths, 0.1f); }

  test::TestEngine engine{RegisterProbe};
  TimelinePlayer* player;
};

TEST_F(TimelineTest, PlaysEachKindOfClipAndStopsAtItsEnd) {
  player->Play();
  Step(1);
  // The clip has not begun at 0.1 s, but its first key already holds. At 0.4 s it is 0.2 s in: 2 +
  // 8 * 0.25 = 4.
  EXPECT_EQ(ProbeAt("Actor").level, 2);
  EXPECT_FALSE(isFlashing());
  Step(3);
  EXPECT_NEAR(ProbeAt("Actor").level, 4, 1e-4f);
  EXPECT_TRUE(isFlashing());

  Step(8);
  EXPECT_EQ(ProbeAt("Actor").level, 10);
  EXPECT_FALSE(isFlashing());
  EXPECT_THAT(ProbeAt("Actor").calls, ElementsAre("Timeline 1"));
  EXPECT_EQ(player->state(), State::Stopped);

  player->Play();
  Step(7);
  // The second play speaks the cue again, so the text emptied in the first one has been restored.
  EXPECT_THAT(calls(), ElementsAre("cue", "stopped", "cue"));
}

TEST_F(TimelineTest, PausesSeeksAndStopsReportingEachChangeOnce) {
  // Neither call reports anything, as the player has not been started.
  player->Resume();
  player->Stop();
  player->Play();
  Step(3);
  player->Pause();
  player->Pause();
  Step(20);
  EXPECT_NEAR(player->time(), 0.3f, 1e-5f);

  player->set_time(0.7f);
  player->Resume();
  Step(1);
  EXPECT_NEAR(ProbeAt("Actor").level, 8, 1e-4f);
  player->object().SetActive(false);
  // The seek from 0.3 to 0.7 jumped over the cue, which stays unspoken. Deactivation counts as a
  // stop.
  EXPECT_THAT(calls(), ElementsAre("paused", "stopped"));
}

TEST_F(TimelineTest, ABoundTrackMovesItsBindingUntilThatIsGone) {
  player->Bind("Actor", &ProbeAt("Understudy"));
  player->Play();
  Step(4);
  EXPECT_NEAR(ProbeAt("Understudy").level, 4, 1e-4f);
  ProbeAt("Understudy").object().Destroy();
  Step(8);
  // With its binding destroyed the track moves nothing; it does not fall back to the object of its
  // own name.
  EXPECT_EQ(ProbeAt("Actor").level, 0);
}

}  // namespace
}  // namespace engine
