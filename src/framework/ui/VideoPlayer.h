#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/render/VideoClip.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Image;
}

namespace Nerq::UI {

/// Plays a preview film on an image. It must be prepared first; being ready is announced a frame later.
class VideoPlayer final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<VideoPlayer>& type);

  /// Readies the clip. A film given only by its address is never ready: nothing here streams films.
  void Prepare();
  /// Starts the film from its first frame, once prepared.
  void Play();
  void Stop();

  bool isPrepared() const { return isPrepared_; }
  bool isPlaying() const { return isPlaying_; }

  std::shared_ptr<engine::VideoClip> clip;
  /// Where a film would be streamed from when there is no clip.
  std::string url;
  engine::Handle<engine::ui::Image> target;
  bool isLooping = true;
  /// Raised once for each `Prepare` that succeeds.
  engine::Event<VideoPlayer*> prepareCompleted;

 private:
  void OnUpdate() override;
  void ShowFrame();

  bool isPreparing_ = false;
  bool isPrepared_ = false;
  bool isPlaying_ = false;
  float time_ = 0;
};

}  // namespace Nerq::UI
