/*
 * Plays generated clips through the real mixer and judges the result by measuring samples. The
 * helpers reduce a stretch of sound to one number: its loudest point, its pitch or its largest
 * step. Tests of clips measure a waveform directly, while tests of playback go through Hear, which
 * mixes a stretch of time and then steps the engine by the same amount. Sources, one-shots and
 * plain mixer voices all meet in the fixture's one mixer, so what an earlier line started still
 * sounds in later calls of Hear.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/audio/Register.h"
#include "engine/core/Math.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace engine {
namespace {

using Samples = std::vector<float>;

// Times are in seconds and must lie within the samples, since nothing here clamps them.
Samples Between(const Samples& samples, float from, float to) {
  return {samples.begin() + RoundToInt(from * kSampleRate), samples.begin() + RoundToInt(to * kSampleRate)};
}

float Peak(const Samples& samples) {
  // With a projection, max returns the sample itself and not its size, so a trough of -0.5 needs
  // the outer abs. The samples must not be empty.
  return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Counts upward zero crossings, one per cycle for a plain wave. The result moves in steps of one
// over the window's length: 0.5 s resolves 2 Hz, 0.1 s only 10 Hz, which is why the tolerances
// differ between the tests.
float Frequency(const Samples& samples) {
  int rises = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return float(rises) * kSampleRate / samples.size();
}

// A click shows up as a step between neighbouring samples that is larger than the wave itself
// makes.
float LargestJump(const Samples& samples) {
  float largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

class AudioTest : public testing::Test {
 protected:
  static std::shared_ptr<AudioClip> Clip(const std::string& fields) {
    return test::MakeAsset<AudioClip>("{type: AudioClip, " + fields + "}");
  }

  // The tone is 0.2 s long and peaks at 0.4, the figures that later expectations build on.
  static AudioSource& Source(const std::string& fields = "") {
    const std::string tone = "clip: {layers: [{seconds: 0.2, volume: 0.4}]}";
    return *test::Spawn("{name: Source, AudioSource: {" + tone + ", " + fields + "}}").Get<AudioSource>();
  }

  /// Runs the game and the mixer side by side, and gives one side of the output.
  Samples Hear(float seconds, int side = 0) {
    // The mixer runs for the whole stretch before the engine steps, so what the game does during
    // those steps is heard in the next call.
    std::vector<glm::vec2> frames(RoundToInt(seconds * kSampleRate));
    mixer.Mix(frames);
    engine.StepSeconds(seconds);
    Samples samples;
    for (const glm::vec2& frame : frames) samples.push_back(frame[side]);
    return samples;
  }

  // Must be declared before the mixer, whose initialiser asks the engine's Audio for it.
  test::TestEngine engine{RegisterAudio};
  Mixer& mixer = Get<Audio>().StartMixing();
};

TEST_F(AudioTest, AMelodyHasItsPitchesRestsAndHolds) {
  for (const std::string wave : {"Sine", "Triangle", "Square", "Saw"}) {
    SCOPED_TRACE(wave);
    // At tempo 60 each of the five signs lasts half a second, and the bar line takes no time. Two
    // rounds make 5 s, and the last note rings 0.03 s longer.
    const auto clip = Clip("tempo: 60, layers: [{wave: " + wave + ", notes: 'A4 . | C#5 - Bb2', repeat: 2}]");
    const Samples& samples = clip->waveform()->samples;
    EXPECT_NEAR(clip->length(), 5.03f, 1e-3f);
    EXPECT_NEAR(Frequency(Between(samples, 0, 0.5f)), 440, 3);
    EXPECT_EQ(Peak(Between(samples, 0.6f, 0.99f)), 0);
    // The window crosses 1.5 s, where the hold begins, so the C#5 has to carry on through it.
    EXPECT_NEAR(Frequency(Between(samples, 1.4f, 1.9f)), 554, 3);
    EXPECT_NEAR(Frequency(Between(samples, 4.6f, 5)), 116.5f, 4);
  }
}

TEST_F(AudioTest, SlidesEnvelopesFiltersAndEchoesShapeASound) {
  const Samples zap = Clip("layers: [{pitch: 800, slide: -12, seconds: 1, decay: 1}]")->waveform()->samples;
  // A slide of -12 semitones takes 800 Hz down an octave in the second, so this last tenth falls
  // from about 429 to 400 Hz.
  EXPECT_NEAR(Frequency(Between(zap, 0.9f, 1)), 422, 15);
  // A layer that names no volume peaks at 0.5, here and in the checks below.
  EXPECT_NEAR(Peak(Between(zap, 0.5f, 0.6f)), 0.5f * std::exp(-2.0f), 0.01f);

  const auto peakThrough = [](std::string filter) {
    return Peak(
        Between(Clip("layers: [{pitch: 1000, seconds: 0.2, " + filter + "}]")->waveform()->samples, 0.1f, 0.2f));
  };
  EXPECT_LT(peakThrough("lowPass: 200"), 0.03f);
  EXPECT_LT(peakThrough("highPass: 5000"), 0.03f);
  EXPECT_NEAR(peakThrough("highPass: 100, lowPass: 10000"), 0.5f, 0.02f);

  const Samples echoed = Clip("echo: 0.5, echoSeconds: 0.2, layers: [{seconds: 0.1}]")->waveform()->samples;
  // The second echo starts at 0.4 s and has been halved twice: 0.5 * 0.5 * 0.5 = 0.125.
  EXPECT_NEAR(Peak(Between(echoed, 0.4f, 0.5f)), 0.125f, 0.01f);
}

TEST_F(AudioTest, ASeamlessTuneLoopsWithoutAClick) {
  AudioSource& source = Source("loop: true");
  source.clip = Clip("seamless: true, layers: [{notes: '. C3', release: 0.2}]");
  // The release of 0.2 s does not lengthen a seamless clip, or every round would come in late.
  EXPECT_EQ(source.clip->length(), 0.5f);
  source.Play();
  const Samples heard = Hear(2);
  // At 1.5 s the fourth round opens with the rest, so what sounds there is the C3 of the round
  // before, still in its release.
  EXPECT_GT(Peak(Between(heard, 1.5f, 1.55f)), 0.3f);
  EXPECT_LT(LargestJump(heard), 0.02f);
  EXPECT_TRUE(source.isPlaying());
}

TEST_F(AudioTest, ASoundThatIsStillBeingMadeWaitsAndThenPlaysFromItsStart) {
  const auto waveform = std::make_shared<Waveform>();
  // A negative position is a delay, here 0.05 s. It runs out during the first Hear although the
  // waveform is not ready, and no sample is skipped for the time spent waiting.
  mixer.Play({.waveform = waveform, .position = -0.05 * kSampleRate});
  EXPECT_EQ(Peak(Hear(0.1f)), 0);
  waveform->samples = {0.25f, 0.5f};
  waveform->isReady = true;
  EXPECT_THAT(Between(Hear(0.1f), 0, 3.0f / kSampleRate), testing::ElementsAre(0.25f, 0.5f, 0));
}

TEST_F(AudioTest, ATuneOutlivesAClipThatIsDroppedWhileAWorkerMakesIt) {
  const WorkerPool workers(2);
  // The temporary clip dies at the end of this statement. The pool has to exist by then, because
  // with a single worker the work would be done on the spot.
  Get<Audio>().Play(*Clip("layers: [{seconds: 20, volume: 0.4}]"), {});
  EXPECT_NEAR(Peak(Hear(0.1f)), 0.4f, 0.005f);
}

TEST_F(AudioTest, RefusesMalformedClips) {
  // Each entry has one fault: an unknown note, a negative length, an enormous one, no layers, no
  // tempo, and an echo that would not fade.
  for (const char* fields : {"layers: [{notes: 'C4 H4'}]", "layers: [{seconds: -1}]", "layers: [{seconds: 1e9}]",
                             "layers: []", "tempo: 0, layers: [{}]", "echo: 1, layers: [{}]"}) {
    EXPECT_THROW(Clip(fields), Error) << fields;
  }
}

TEST_F(AudioTest, VolumesMultiplyAndOneShotsAddUp) {
  AudioSource& source = Source("volume: 0.5");
  Get<Audio>().set_volume(0.5f);
  source.PlayOneShot(source.clip.get(), 0.5f);
  source.PlayOneShot(source.clip.get());
  // Clip 0.4, source 0.5 and master 0.5 multiply, and the two shots add 0.5 + 1. They start
  // together, so their peaks coincide at 0.15.
  EXPECT_NEAR(Peak(Hear(0.1f)), 0.4f * 0.25f * 1.5f, 0.005f);

  source.set_volume(0);
  // Volume glides to zero instead of jumping. Only 0.14 s are heard in all, so the silence that
  // follows is not just the tone's end.
  EXPECT_LT(LargestJump(Hear(0.02f)), 0.02f);
  EXPECT_EQ(Peak(Hear(0.02f)), 0);
}

TEST_F(AudioTest, AScheduledPlayWaitsUnlessItsTimeIsPast) {
  AudioSource& source = Source();
  // Puts real time past the 0.5 used at the end. Without this second it would stand near 0.4
  // there, and that play would still have to wait.
  engine.StepSeconds(1);
  Time::set_scale(0);
  source.PlayScheduled(Time::realNow() + 0.1);
  EXPECT_EQ(Peak(Hear(0.1f)), 0);
  EXPECT_GT(Peak(Hear(0.2f)), 0.3f);
  // The tone starts at 0.1 s and ends with its short tail after 0.3 s, so it is still playing here
  // and over by 0.4 s.
  EXPECT_TRUE(source.isPlaying());
  Hear(0.1f);
  EXPECT_FALSE(source.isPlaying());

  source.PlayScheduled(0.5);
  EXPECT_GT(Peak(Hear(0.02f)), 0.3f);
}

TEST_F(AudioTest, DeactivatingSilencesASource) {
  AudioSource& source = Source("playOnEnable: true, loop: true");
  EXPECT_GT(Peak(Hear(0.1f)), 0.3f);
  source.object().SetActive(false);
  source.Play();
  // Leaves time for the fade-out before silence is measured.
  Hear(0.02f);
  EXPECT_EQ(Peak(Hear(0.1f)), 0);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioTest, AHordeOfSoundsNeitherClipsNorDrownsTheMusic) {
  Source("playOnEnable: true, loop: true");
  const auto faint = Clip("layers: [{seconds: 0.1, volume: 0.01, pitch: 440}]");
  for (int i = 0; i < 100; ++i) Get<Audio>().Play(*faint, {});
  // A hundred plays of one clip are cut to the limit of voices for one clip, so the music keeps
  // its 0.4.
  EXPECT_NEAR(Peak(Hear(0.1f)), 0.4f + 0.01f * Mixer::kMaxVoicesOfOneClip, 0.005f);

  // These are fifty separate clips, which the limit for one clip does not hold back, so the total
  // itself has to be kept within 1.
  for (int i = 0; i < 50; ++i) Get<Audio>().Play(*Clip("layers: [{seconds: 0.1}]"), {});
  EXPECT_LE(Peak(Hear(0.2f)), 1);
  EXPECT_GT(Peak(Hear(0.2f)), 0.3f);
}

TEST_F(AudioTest, ASoundAtAPointComesFromItsSideAndFadesWithDistance) {
  test::Spawn("{name: Ear, AudioListener: {nearDistance: 10}}");
  const auto clip = Source().clip;
  // The point lies 40 to the right of the ear, four times the near distance, so 0.4 falls to 0.1
  // on the right. Each side needs its own play, as Hear returns one side.
  for (const auto& [side, expected] : {std::pair(0, 0.0f), std::pair(1, 0.1f)}) {
    Get<Audio>().PlayAtPoint(*clip, {40, 0, 0});
    EXPECT_NEAR(Peak(Hear(0.3f, side)), expected, 0.005f);
  }
}

TEST(AudioDevice, SourcesPlayOnWithAndWithoutOne) {
  for (const std::string driver : {"none-such", "dummy"}) {
    // Has to be set before OpenDevice, since SDL reads the variable when it picks a driver.
    setenv("SDL_AUDIODRIVER", driver.c_str(), true);
    test::TestEngine engine(RegisterAudio);
    Get<Audio>().OpenDevice();
    EXPECT_EQ(test::TakeWarnings("No sound").size(), driver == "dummy" ? 0u : 1u);

    const auto& object = test::Spawn("{name: S, AudioSource: {playOnEnable: true, clip: {layers: [{seconds: 1}]}}}");
    EXPECT_TRUE(object.Get<AudioSource>()->isPlaying());
    engine.StepSeconds(1.1f);
    EXPECT_FALSE(object.Get<AudioSource>()->isPlaying());
  }
}

}  // namespace
}  // namespace engine
