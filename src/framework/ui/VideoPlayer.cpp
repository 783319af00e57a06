/*
 * Shows a clip as a run of sprites on an image, picking the frame from the time played. `Prepare`
 * only marks the work, the next update announces it, and `Play` does nothing before that, so
 * callers start the film from the event or later.
 */
#include "framework/ui/VideoPlayer.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/ui/Image.h"

namespace Nerq::UI {

void VideoPlayer::Describe(engine::Type<VideoPlayer>& type) {
  type.Field("clip", &VideoPlayer::clip)
      .Field("url", &VideoPlayer::url)
      .Field("target", &VideoPlayer::target)
      .Field("isLooping", &VideoPlayer::isLooping)
      .Method("Prepare", &VideoPlayer::Prepare)
      .Method("Play", &VideoPlayer::Play)
      .Method("Stop", &VideoPlayer::Stop);
}

void VideoPlayer::Prepare() {
  isPlaying_ = false;
  isPrepared_ = false;
  isPreparing_ = clip && !clip->frames.empty();
}

void VideoPlayer::Play() {
  if (!isPrepared_) return;
  isPlaying_ = true;
  time_ = 0;
  ShowFrame();
}

void VideoPlayer::Stop() { isPlaying_ = false; }

void VideoPlayer::OnUpdate() {
  if (isPreparing_) {
    isPreparing_ = false;
    isPrepared_ = true;
    // Both flags are settled first, so a listener may call `Play` or `Prepare` right here.
    prepareCompleted.Invoke(this);
    return;
  }
  if (!isPlaying_) return;
  // The clip may be taken away while it plays; the film then simply ends.
  if (!clip) {
    isPlaying_ = false;
    return;
  }
  time_ += engine::Time::delta();
  if (time_ >= clip->duration()) {
    if (!isLooping) {
      isPlaying_ = false;
      return;
    }
    // The overshoot is kept: 2.1 s into a 2 s loop goes on at 0.1 s. With a clip of no length,
    // `fmod` would yield NaN.
    time_ = clip->duration() > 0 ? std::fmod(time_, clip->duration()) : 0;
  }
  ShowFrame();
}

void VideoPlayer::ShowFrame() {
  if (!target || !clip || clip->frames.empty()) return;
  const auto index = static_cast<std::size_t>(time_ * clip->frameRate);
  // At 10 frames a second, 0.25 s shows frame 2.
  target->set_sprite(clip->frames[std::min(index, clip->frames.size() - 1)]);
}

}  // namespace Nerq::UI
