/*
 * Connects the game's requests for sound to a `Mixer` and, if there is one, to the SDL device that
 * draws from it. The mixer's existence is the switch: without it, `Play`, `Stop` and `SetVolume`
 * return before doing any work. SDL calls `FillDeviceBuffer` on its own thread, so the mixer has
 * to exist before the device opens and outlast it.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace engine {
namespace {

void FillDeviceBuffer(void* mixer, Uint8* bytes, int byteCount) {
  // A stereo frame is two floats, 8 bytes, so 4096 bytes make 512 frames.
  static_cast<Mixer*>(mixer)->Mix({reinterpret_cast<glm::vec2*>(bytes), byteCount / sizeof(glm::vec2)});
}

}  // namespace

Audio::Audio() = default;

Audio::~Audio() {
  if (device_ == 0) return;
  // Closing ends the callbacks, and only after this body does the member `mixer_` go.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void Audio::OpenDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return LogWarning("No sound: {}", SDL_GetError());

  const SDL_AudioSpec format{.freq = kSampleRate,
                             .format = AUDIO_F32SYS,
                             .channels = 2,
                             .samples = 512,
                             .callback = FillDeviceBuffer,
                             .userdata = &StartMixing()};
  device_ = SDL_OpenAudioDevice(nullptr, false, &format, nullptr, 0);
  // SDL opens a device paused, so it has to be released before anything sounds.
  if (device_ != 0) return SetPaused(false);

  LogWarning("No sound: {}", SDL_GetError());
  mixer_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mixer& Audio::StartMixing() {
  if (!mixer_) mixer_ = std::make_unique<Mixer>();
  mixer_->SetMasterVolume(volume_);
  return *mixer_;
}

void Audio::SetPaused(bool isPaused) {
  if (device_ != 0) SDL_PauseAudioDevice(device_, isPaused);
}

void Audio::set_volume(float volume) {
  volume_ = Clamp01(volume);
  if (mixer_) mixer_->SetMasterVolume(volume_);
}

void Audio::Play(const AudioClip& clip, const Sound& sound) {
  // Returns before `waveform()`, which would start the synthesis.
  if (!mixer_) return;
  const glm::vec2 gain = sound.position ? AudioListener::GainFrom(*sound.position) : glm::vec2(1);
  // `volumeScale` is fixed into the gain, while `volume` stays apart so that `SetVolume` can
  // replace it later. A delay becomes a negative position, counted in samples.
  mixer_->Play({.waveform = clip.waveform(),
                .gain = gain * sound.volumeScale,
                .pitch = PitchRatio(random_.NextFloat(-clip.variation, clip.variation)),
                .loop = sound.loop,
                .position = -sound.delaySeconds * kSampleRate,
                .owner = sound.owner ? sound.owner->id() : 0,
                .volume = sound.volume});
}

void Audio::Stop(const Object& owner) {
  if (mixer_) mixer_->Stop(owner.id());
}

void Audio::SetVolume(const Object& owner, float volume) {
  if (mixer_) mixer_->SetVolume(owner.id(), volume);
}

}  // namespace engine
