/*
 * Tests how a binder plays two timelines, lends scene objects to them and reports their course
 * through callbacks. The fixture enters a scene whose stream list each test picks; a play then
 * attaches Hero to a socket, and the stop sends it home. Callbacks leave notes with Witness, and
 * Take hands over those gathered since its last call, so each check covers only the steps just
 * before it.
 */
#include "engine/animation/TimelinePlayer.h"
#include "presentation/timeline/PlayableDirectorController.h"
#include "presentation/timeline/TimelineBinder.h"
#include "tests/presentation/Stage.h"

namespace Kestrova {
namespace {

using engine::TimelinePlayer;

struct Timelines : Stage {
  // Both arguments are YAML text, pasted into the scene as they stand. The clip of Star runs from
  // 0.5 to 1.0 s, so a step of 1.1 s passes the end. Callback keys and values pair up by position.
  void Enter(const std::string& streams, const std::string& onStart = "''") {
    test::AddAsset("second", "{type: Timeline, tracks: [{name: Star, clips: [{start: 0.5, duration: 0.5}]}]}");
    binder = test::EnterScene(R"-(
      - name: Director
        Witness: {}
        TimelineManager: {playableDirectors: [Intro, Outro]}
        TimelineBinder:
          timelineOnStart: )-" +
                              onStart + R"-(
          bindingStreams: )-" +
                              streams + R"-(
          callbacks:
            _keys: [{timelineName: Intro, type: Played}, {timelineName: Intro, type: Paused},
                    {timelineName: Intro, type: Stopped}, {timelineName: Outro, type: Played}]
            _values: [this.Note(played), this.Note(paused), this.Note(stopped), this.Note(outro)]
        children:
          - {name: Intro, TimelinePlayer: {timeline: second}, PlayableDirectorController: {},
             children: [{name: Socket, Witness: {}}]}
          - {name: Outro, TimelinePlayer: {timeline: second}}
      - {name: Home, Witness: {}, children: [{name: Hero, position: [1, 2, 3], Witness: {}}]}
      - {name: Names, active: false, ComponentManager: {_values: [Hero]}})-")
                 .Get<TimelineBinder>();
  }

  void EnterBorrowing(const std::string& onStart = "''") {
    Enter(R"-([{timelineName: Intro, streamName: Star, componentName: Hero, path: Socket, flag: UseGameObject,
                onBind: this.Note(bound)}])-",
          onStart);
  }

  // Hero can be found by its name only once Names is active; until then a play that borrows it
  // stays pending.
  void PublishHero() { At("Names").SetActive(true); }
  TimelinePlayer& intro() { return *At("Intro").Get<TimelinePlayer>(); }

  // Null until Enter has run.
  TimelineBinder* binder = nullptr;
};

TEST_F(Timelines, TheIntroWaitsForTheHeroBorrowsAndReturnsIt) {
  EnterBorrowing("Intro");
  Step(5);
  EXPECT_THAT(Witness::Take(), IsEmpty());

  PublishHero();
  Step(2);
  EXPECT_THAT(Witness::Take(), ElementsAre("bound", "played"));
  EXPECT_EQ(At("Hero").parent(), &At("Socket"));
  EXPECT_FALSE(At("Hero").activeSelf()) << "its clip has yet to begin";
  At("Hero").transform().set_localPosition({9, 9, 9});

  StepSeconds(1.1f);
  EXPECT_THAT(Witness::Take(), ElementsAre("stopped"));
  EXPECT_EQ(At("Hero").parent(), &At("Home"));
  EXPECT_THAT(At("Hero").transform().localPosition(), IsAt({1, 2, 3}));
  EXPECT_FALSE(binder->manager().StopAll());
}

TEST_F(Timelines, PlayingAgainKeepsTheFirstOriginAndALostHomeDestroys) {
  EnterBorrowing();
  PublishHero();
  binder->PlayRightNow("Intro");
  // Hero already sits in Socket here. Had this play noted that as the origin, the stop would leave
  // Hero there.
  binder->PlayRightNow("Intro");
  binder->StopAll();
  const engine::Handle hero = &At("Hero");
  EXPECT_EQ(hero->parent(), &At("Home"));

  binder->PlayRightNow("Intro");
  // Hero hangs under Socket now, so it outlives Home and goes only when the timeline stops and
  // finds no parent to return it to.
  At("Home").Destroy();
  StepSeconds(1.1f);
  EXPECT_FALSE(hero);
}

TEST_F(Timelines, CallbacksComeOncePerPlayOrResume) {
  Enter("[]");
  binder->PlayRightNow("Intro");
  binder->ResumeRightNow("Intro");
  binder->ResumeRightNow("Missing");
  // Only one of the two pauses is heard: resuming the player directly, past the binder, does not
  // arm the callbacks anew.
  intro().Pause();
  intro().Resume();
  intro().Pause();
  EXPECT_THAT(Witness::Take(), ElementsAre("played", "paused"));

  binder->ResumeRightNow("Intro");
  // Starting Outro stops Intro first. That stop is noted twice, once for the play and once for the
  // resume just above; the earlier resume of a running timeline added nothing.
  binder->PlayRightNow("Outro");
  EXPECT_THAT(Witness::Take(), ElementsAre("played", "stopped", "stopped", "outro"));
  intro().Play();
  intro().Pause();
  intro().Stop();
  EXPECT_THAT(Witness::Take(), IsEmpty());
}

TEST_F(Timelines, ATimelineStartedFromAStopKeepsWhatItBorrowed) {
  EnterBorrowing();
  PublishHero();
  binder->PlayRightNow("Intro");
  const auto again = intro().onStopped.Add([&] { binder->PlayRightNow("Intro"); });
  binder->PlayRightNow("Intro");
  StepSeconds(1.1f);
  // The listener must go before StopAll, or it would start Intro once more and Hero would stay in
  // Socket.
  intro().onStopped.Remove(again);
  EXPECT_EQ(At("Hero").parent(), &At("Socket"));
  EXPECT_TRUE(binder->manager().StopAll());
  EXPECT_EQ(At("Hero").parent(), &At("Home"));
}

TEST_F(Timelines, StreamsOfOtherTimelinesFailAPlayUnlessNotNeeded) {
  EnterBorrowing();
  PublishHero();
  // The only stream belongs to Intro, so Outro finds none of its own and does not start until
  // NotNeed lifts that demand.
  EXPECT_FALSE(binder->Play("Outro"));
  binder->bindingStreams[0].flag.Set(TimelineBinder::BindingStream::Flag::NotNeed);
  EXPECT_TRUE(binder->Play("Outro"));
  EXPECT_THAT(Witness::Take(), ElementsAre("outro"));
}

TEST_F(Timelines, BindingSetsReferencesAndCanMoveTheRigInstead) {
  Enter(R"([
      {timelineName: Intro, type: ReferenceValue, streamName: Up, componentName: Witness, flag: IsComponentFromParent},
      {timelineName: Intro, componentName: Hero, path: /, flag: IsInvert}])");
  PublishHero();
  // Two streams with the same timeline and stream name make the binding throw.
  binder->bindingStreams.push_back(binder->bindingStreams[0]);
  EXPECT_THROW(binder->BindRightNow("Intro"), engine::Error);

  binder->bindingStreams.pop_back();
  binder->BindRightNow("Intro");
  EXPECT_EQ(intro().GetReference("Up"), At("Director").Get<Witness>());
  // IsInvert turns the attachment round: Intro moves under Hero instead of Hero under Intro.
  EXPECT_EQ(At("Intro").parent(), &At("Hero"));

  auto& controller = *At("Intro").Get<PlayableDirectorController>();
  controller.set_time("0.25");
  // A decimal comma throws and leaves the time as it was.
  EXPECT_THROW(controller.set_time("0,5"), engine::Error);
  EXPECT_EQ(intro().time(), 0.25f);
}

}  // namespace
}  // namespace Kestrova
