/*
 * Tests how MiniSoundManager shares a few voices among named sounds, and the components that
 * trigger those sounds. The fixture has four sounds with different priorities and busy times and
 * allows two voices; Voices() shows which clip each voice plays. The tests fill the pool, let time
 * pass or work the screen controls, then compare that list. ButtonSound is tested apart, since it
 * plays through a source of its own.
 */
#include "engine/animation/TimelinePlayer.h"
#include "screens/services/MiniSoundManager.h"
#include "screens/services/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Sound : public testing::Test {
 protected:
  Sound() {
    // Each clip has its own name, so a voice's clip tells which sound it took. They last 3
    // seconds, so a voice can come free before its clip has ended.
    test::AddAsset("tones", "{type: AudioClip, layers: [{seconds: 3}], assets: {a: {}, b: {}, c: {}, d: {}}}");
    menu = &test::EnterScene(R"(
- name: Menu
  MiniSoundDatabase:
    _soundManagerDataDatase:
      - {targetName: Click, audioClip: tones/a, resetTime: 0.5, priority: 1}
      - {targetName: Low, audioClip: tones/b, resetTime: 5, priority: 0}
      - {targetName: High, audioClip: tones/c, resetTime: 5, priority: 2}
      - {targetName: Other, audioClip: tones/d, resetTime: 5, priority: 2}
  MiniSoundManager: {cardLevelDatabase: this, auidoPrefab: Voice, maxAudioSourceLength: 2}
  children:
    - {name: Voices, children: [{name: Voice, active: false, MiniSoundStyle: {audioSource: this}, AudioSource: {}}]}
)");
    manager = menu->Get<MiniSoundManager>();
  }

  /// The clip that each voice plays, or "-" where it is free.
  std::vector<std::string> Voices() const {
    std::vector<std::string> clips;
    for (const auto& voice : manager->soundPrefabArray) {
      clips.push_back(voice->object().activeSelf() ? voice->audioSource->clip->name() : "-");
    }
    return clips;
  }

  test::TestEngine engine{RegisterScreensServices};
  engine::SceneObject* menu = nullptr;
  MiniSoundManager* manager = nullptr;
};

// The third sound finds both voices busy. Low has priority 0, Click 1, High and Other 2. After Low
// and High, Other takes the voice of Low. After High and Other, which tie, it takes the earlier
// voice, and even Low gets it: the priority of the newcomer itself does not matter.
TEST_F(Sound, AFullPoolGivesTheLowestPriorityAndThenTheEarliestVoiceAway) {
  const struct {
    const char *first, *second, *third;
    std::vector<std::string> heard;
  } cases[] = {
      {"Low", "High", "Other", {"tones/d", "tones/c"}},
      {"High", "Low", "Other", {"tones/c", "tones/d"}},
      {"High", "Other", "Low", {"tones/b", "tones/d"}},
      {"Other", "High", "Click", {"tones/a", "tones/c"}},
  };
  for (const auto& c : cases) {
    // Longer than the longest resetTime of 5 s, so each case starts with both voices free and
    // fills them from the first.
    engine.StepSeconds(6);
    manager->PlayMiniSound(c.first);
    // A frame between the sounds gives them different start times, which decide a tie in priority.
    engine.Step();
    manager->PlayMiniSound(c.second);
    engine.Step();
    manager->PlayMiniSound(c.third);
    EXPECT_EQ(Voices(), c.heard) << c.first << ", " << c.second << ", " << c.third;
  }
  EXPECT_EQ(manager->soundPrefabArray.size(), 2u);
}

// resetTime decides when a voice is free, not the clip: Click holds its voice for 0.5 s although
// the clip lasts 3. It is busy at 0.48 s and free at 0.52 s.
TEST_F(Sound, AVoiceIsBusyForItsSoundsTimeAndAFreeOneIsTakenFirst) {
  manager->PlayMiniSound("Click");
  engine.StepSeconds(0.48f);
  EXPECT_THAT(Voices(), ElementsAre("tones/a"));
  EXPECT_TRUE(manager->soundPrefabArray[0]->audioSource->isPlaying()) << "the clip is longer";
  engine.StepSeconds(0.04f);
  EXPECT_THAT(Voices(), ElementsAre("-"));

  manager->PlayMiniSound("High");
  EXPECT_THAT(Voices(), ElementsAre("tones/c")) << "the free voice is used; none is made";
}

// Each failed request logs its own message and takes no voice, so the two known sounds get the
// first and second.
TEST_F(Sound, AnUnknownNameIsReportedAndPlaysNothing) {
  manager->PlayMiniSound("Boom");
  manager->PlayMiniSound("Click");
  manager->PlayMiniSound("Boom");
  manager->PlayMiniSound("Low");
  manager->PlayMiniSound("Boom");
  EXPECT_THAT(test::TakeErrors(),
              ElementsAre("Can not Find Boom SoundClip", "Can not Find Boom SoundClip", "Can not Find Boom SoundClip"));
  EXPECT_THAT(Voices(), ElementsAre("tones/a", "tones/b"));
}

TEST_F(Sound, TriggersPlayOnClicksTogglesEnablingEventsAndTimelines) {
  engine::SceneObject& screen = test::Spawn(R"(
name: Screen
children:
  - {name: Buy, Button: {}, MiniSoundButton: {targetAudioName: Click}}
  - {name: Music, Toggle: {isOn: true}, MiniSoundToggle: {targetAudioName: Low}}
  - {name: Popup, active: false, MiniSoundActive: {targetAudioName: High}}
  - {name: Events, MiniSoundEvent: {}}
  - name: Intro
    TimelinePlayer:
      playOnEnable: true
      timeline: {tracks: [{clips: [{duration: 1, behaviours: {MiniSoundPlayableTrackAsset: {targetAudioName: Click}}}]}]}
)");
  // Outlasts the 0.5 s of Click. Had the toggle sounded at the start because it is on, Low would
  // still hold a second voice for its 5 s.
  engine.StepSeconds(0.6f);
  EXPECT_THAT(Voices(), ElementsAre("-")) << "the timeline's clip played once; the toggle stayed quiet";

  screen.Find("Buy")->Get<engine::ui::Button>()->OnSubmit();
  engine::ui::Toggle& music = *screen.Find("Music")->Get<engine::ui::Toggle>();
  music.set_isOn(false);
  music.set_isOn(true);
  EXPECT_THAT(Voices(), ElementsAre("tones/a", "tones/b"));

  // Lets the 5 s of Low run out, so the popup gets the first voice and the event the second.
  engine.StepSeconds(5.1f);
  screen.Find("Popup")->SetActive(true);
  screen.Find("Events")->Get<MiniSoundEvent>()->SetSoundEvent("Low");
  EXPECT_THAT(Voices(), ElementsAre("tones/c", "tones/b"));
}

TEST_F(Sound, TriggersWithoutTheServiceOrTheirControlSaySo) {
  engine::SceneObject& screen = test::Spawn("{name: Plain, MiniSoundButton: {targetAudioName: Click}}");
  engine.Step();
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Plain  this No ButtonComponent To AddMiniSound"));

  // The service is removed first, so the event component created afterwards has no manager to play
  // through and must report that.
  menu->SetActive(false);
  menu->Destroy();
  engine.Step();
  test::Spawn("{name: Late, MiniSoundEvent: {}}", &screen);
  engine.Step();
  screen.Find("Late")->Get<MiniSoundEvent>()->SetSoundEvent("Click");
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Can not Find MiniSoundManagerInstance"));
}

TEST_F(Sound, AButtonSoundPlaysThroughAnObjectOfItsOwn) {
  engine::SceneObject& button = test::Spawn("{name: Close, Button: {}, ButtonSound: {clickSound: tones/a}}");
  engine.Step();
  // A handle turns false once its object is gone, so it can still be tested after the button is
  // destroyed.
  const engine::Handle<engine::AudioSource> player = button.Get<ButtonSound>()->soundPlayer;
  ASSERT_TRUE(player);
  EXPECT_EQ(player->object().name(), "SoundPlayer");
  // The player is a root object, so destroying the button does not reach it as a child. The last
  // check shows that it goes with the button all the same.
  EXPECT_EQ(player->object().parent(), nullptr);
  button.Get<engine::ui::Button>()->OnSubmit();
  EXPECT_TRUE(player->isPlaying());

  button.Destroy();
  engine.Step();
  EXPECT_FALSE(player);
}

}  // namespace
}  // namespace Kestrova
