/*
 * Checks how sounds are requested, which clip is picked and how AudioSource voices are reused.
 * Requests come from direct calls, timelines, animator states and landing particles, and lead
 * through an AudioDatabase to a list of clips. Some tests look at the real voices in the scene,
 * while others use the recorded database, whose Recorder plays nothing and only notes the clip.
 * Time moves only when a test steps the engine, and the tone lasts half a second, so the steps are
 * chosen around that length.
 */
#include <set>

#include "engine/animation/Animator.h"
#include "engine/scene/Scenes.h"
#include "framework/media/AudioManager.h"
#include "framework/media/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Nerq {
namespace {

using engine::AudioSource;
using engine::SceneObject;
using testing::ElementsAre;

/// The last letters of the names of the clips that a Recorder was handed.
struct Heard {
  std::string letters;
};

// Stands in for a voice and reports success. The clip tone/b is noted as b, so a string such as ab
// shows both what was played and in which order.
struct Recorder : engine::Object, IAudioWrapper {
  bool Play(const AudioRequest&, std::shared_ptr<engine::AudioClip> clip, IAudioMain&) override {
    engine::Global<Heard>().letters += clip->name().back();
    return true;
  }
};

class PooledAudioTest : public testing::Test {
 protected:
  PooledAudioTest() {
    // The recorded database names Recorder as text, so the type has to be registered before that
    // asset is loaded.
    engine.types().Add<Recorder>();
    test::AddAsset("tone", "{type: AudioClip, layers: [{seconds: 0.5}], assets: {a: {}, b: {}, c: {}}}");
    // Item 2 has three clips to choose from, and item 3 has none, which makes it a valid index
    // that still cannot play.
    test::AddAsset("plain", "{type: AudioDatabase, items: [[tone/a], [tone/b], [tone/a, tone/b, tone/c], []]}");
    test::AddAsset("recorded", R"({type: AudioDatabase, items: [{wrapperType: Recorder, clips: [tone/a]},
      {wrapperType: Recorder, clips: [tone/b]}, {wrapperType: Recorder, clips: [tone/c]}]})");
    plain = engine::Get<engine::AssetLibrary>().Load<AudioDatabase>("plain");
  }

  // Empties the record as it reads it, so a check sees only what was heard since the one before.
  static std::string TakeHeard() { return std::exchange(engine::Global<Heard>().letters, ""); }
  static std::vector<AudioSource*> Voices() { return engine::Get<engine::Scenes>().FindAll<AudioSource>(); }

  test::TestEngine engine{RegisterFrameworkMedia};
  std::shared_ptr<AudioDatabase> plain;
};

TEST_F(PooledAudioTest, VoicesAreMadeOnlyWhenAllAreBusy) {
  AudioMain& main = AudioMain::Of(test::Spawn("{name: Feet, AudioSource: {}}"));
  int made = 0;
  main.onInit.Add([&](AudioSource*) { ++made; });
  EXPECT_TRUE(main.Play({}, 0, plain.get()));
  // The only voice is still busy with the first request. A plain request gives up, while a forced
  // one makes a second voice.
  EXPECT_FALSE(main.Play({}, 0, plain.get()));
  EXPECT_EQ(made, 0);
  EXPECT_TRUE(main.Play({.isForce = true}, 0, plain.get()));
  EXPECT_EQ(made, 1);

  main.isFixed = true;
  EXPECT_FALSE(main.Play({}, 1, plain.get()));
  // One of the two voices is destroyed and the other finishes its half second. The next request
  // must find the one that is left, as a fixed main may not make another.
  Voices().front()->Destroy();
  engine.StepSeconds(1);
  EXPECT_TRUE(main.Play({}, 1, plain.get()));
  EXPECT_EQ(made, 1);
}

TEST_F(PooledAudioTest, AStyleIsClonedAndTheLevelPicksTheClip) {
  SceneObject& object = test::Spawn(R"({name: Feet, AudioMain: {level: 5, _styles: [Soft]},
    children: [{name: Soft, active: false, AudioSource: {volume: 0.3, loop: true}}]})");
  AudioMain& main = AudioMain::Of(object);
  EXPECT_TRUE(main.Play({.time = 2}, 2, plain.get()));
  // Child 0 is the style itself, and child 1 is the voice cloned from it, with its volume. Level 5
  // lies beyond the three clips and gives the last.
  const AudioSource& voice = *object.child(1).Get<AudioSource>();
  EXPECT_EQ(voice.clip->name(), "tone/c");
  EXPECT_EQ(voice.volume(), 0.3f);
  engine.StepSeconds(2.4f);
  EXPECT_TRUE(voice.isPlaying());

  main.level = -1;
  std::set<std::string> picked;
  // A negative level varies the clip. If the picks are even, 40 of them miss one of three clips
  // less than once in a million runs. Steps of 0.6 seconds outlast the clip, so the same voice is
  // free again.
  for (int i = 0; i < 40; ++i) {
    engine.StepSeconds(0.6f);
    main.Play({}, 2, plain.get());
    picked.insert(voice.clip->name());
  }
  EXPECT_EQ(picked.size(), 3u);
}

TEST_F(PooledAudioTest, BadRequestsPlayNothing) {
  AudioMain& main = AudioMain::Of(SceneObject::Create("Feet"));
  for (const int item : {-1, 3, 4}) EXPECT_FALSE(main.Play({}, item, plain.get())) << item;
  for (const int style : {-1, 1}) EXPECT_FALSE(main.Play({.styleIndex = style}, 0, plain.get())) << style;
  EXPECT_FALSE(main.Play({}, 0, nullptr));
  // Only the missing database is logged. The five bad indices before it fail silently, and no
  // voice is made for them.
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Error Database"));
  EXPECT_TRUE(Voices().empty());
}

TEST_F(PooledAudioTest, AComponentHeedsWeightsAndTimelinesButNotAnimators) {
  const auto& object = test::Spawn(R"(
    name: Feet
    AudioComponent: {database: recorded, items: [{itemIndex: 2, weight: 0.8}, {itemIndex: 1}]}
    Animator: {clip: {events: [{call: TriggerAudio, int: 0}]}}
    TimelinePlayer: {playOnEnable: true, timeline: {tracks: [{clips: [{animation: {events: [{call: Trigger, int: 1}]}}]}]}}
  )");
  engine.Step(3);
  // The animator's event would have played entry 0, heard as c. Only the b from the timeline's
  // entry 1 arrives.
  EXPECT_EQ(TakeHeard(), "b");
  // Entry 0 asks for a weight of 0.8, so 0.5 stays silent and exactly 0.8 plays. Entry 2 does not
  // exist and adds nothing.
  for (const float weight : {0.5f, 0.8f}) object.Get<AudioComponent>()->Play(0, weight);
  object.Get<AudioComponent>()->Play(2);
  EXPECT_EQ(TakeHeard(), "c");
}

TEST_F(PooledAudioTest, AManagerRefusedForADuplicateLeavesTheNameToItsOwner) {
  const char* managed = "{name: Feet, AudioManager: {}, AudioComponent: {database: recorded, items: [{}]}}";
  SceneObject& owner = test::Spawn(managed);
  // The refused manager is switched off while the owner is still active. If that released the
  // name, the first controller call below would find nobody.
  test::Spawn(managed).SetActive(false);
  EXPECT_EQ(test::TakeErrors("named Feet").size(), 1u);

  const AudioController& controller = SceneObject::Create("Feet").Add<AudioController>();
  controller.Play(0);
  owner.SetActive(false);
  controller.Play(0);
  // One a stands for the call made while the owner was active. The call after its deactivation is
  // silent.
  EXPECT_EQ(TakeHeard(), "a");

  SceneObject::Create("Hollow").Add<AudioManager>();
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Empty Audio Manager Hollow"));
}

TEST_F(PooledAudioTest, AStateBehaviourPlaysTheMarksThatItsTimePasses) {
  // The marks lie at 0.1 for a, 0.5 for b and 0.9 for c, although the items list them in another
  // order. Positive plays only on the way up and Negative only on the way down. A fall from 1 to
  // 0.3 gives cb under Negative but only b under Normal. Landing exactly on a mark counts, as the
  // step from 0.2 to 0.1 shows.
  const struct {
    std::string type;
    std::vector<float> times;
    /// What each time brings, closed by a comma.
    std::string heard;
  } cases[] = {
      {"Normal", {0.05f, 0.6f, 1, 0.3f, 0.2f, 0.1f}, ",ab,c,b,,a,"},
      {"Positive", {0.6f, 1, 0.3f, 1}, "ab,c,,bc,"},
      {"Negative", {1, 0.3f, 0.6f, 0}, ",cb,,ba,"},
  };
  for (const auto& c : cases) {
    const auto& object =
        test::Spawn(R"({name: Feet, Animator: {controller: {floats: T, states: [{name: Walk, behaviours: {
      AudioBehaviour: {database: recorded, blendTreeParameter: T, type: )" +
                    c.type + R"(,
        items: [{itemIndex: 2, time: 0.9}, {itemIndex: 0, time: 0.1}, {itemIndex: 1, time: 0.5}]}}}]}}})");
    // This step enters the state while T is still 0, so the first time in the row is a move from
    // there.
    engine.Step();
    std::string heard;
    for (const float time : c.times) {
      object.Get<engine::Animator>()->SetFloat("T", time);
      engine.Step();
      heard += TakeHeard() + ",";
    }
    EXPECT_EQ(heard, c.heard) << c.type;
    // The object stays in the scene, so its animator is stopped to keep it out of the next row's
    // record.
    object.Get<engine::Animator>()->set_enabled(false);
  }
}

TEST_F(PooledAudioTest, FootstepsOnAStatesOwnTimeReuseOneVoice) {
  test::Spawn(R"({name: Feet, Animator: {controller: {states: [{name: Walk, next: Walk, clip: {length: 1},
    behaviours: {AudioBehaviour: {database: plain, items: [{time: 0.3}]}}}]}}})");
  // The mark at 0.3 starts a sound that ends at 0.8. It is heard at 0.6 and over at 1.0, when the
  // next lap begins with the same voice.
  for (int step = 0; step < 3; ++step) {
    engine.StepSeconds(0.6f);
    EXPECT_THAT(Voices(), ElementsAre(testing::Property(&AudioSource::isPlaying, true)));
    engine.StepSeconds(0.4f);
    EXPECT_FALSE(Voices().at(0)->isPlaying());
  }
}

TEST_F(PooledAudioTest, EachParticleThatLandsGetsAVoiceForTheClipsLength) {
  test::Spawn(R"(
    name: Rain
    ParticleSystem: {effect: {burst: 2, gravity: 10}, triggers: [Floor]}
    ParticleAudioTrigger: {clip: tone/a, style: Drop}
    children: [{name: Floor, position: [0, -1.5, 0]}, {name: Drop, active: false, AudioSource: {}}]
  )");
  // A fall of 1.5 at gravity 10 takes about 0.55 seconds, so both particles have landed by 0.6.
  // Their clips end near 1.05, before the second check at 1.1. The inactive Drop is not among the
  // voices found.
  engine.StepSeconds(0.6f);
  ASSERT_EQ(Voices().size(), 2u);
  EXPECT_TRUE(Voices()[0]->isPlaying());
  EXPECT_LT(Voices()[0]->transform().position().y, -1);
  engine.StepSeconds(0.5f);
  EXPECT_TRUE(Voices().empty());
}

}  // namespace
}  // namespace Nerq
