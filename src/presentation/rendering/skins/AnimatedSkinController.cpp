/*
 * Plays skin clips by writing a frame range and a clock offset to the renderer, and walks chains
 * of clips link by link. A chain goes to the Manager, which keeps one Playable per controller and
 * updates it until it is finished. The Playable starts each link through the controller's own
 * Play, counts down its seconds and raises the End event. Listeners run in the middle of these
 * steps and may stop or restart the chain, so the steps work on copies and compare run_
 * afterwards.
 */
#include "presentation/rendering/skins/AnimatedSkinController.h"

#include <map>

#include "engine/core/Lists.h"
#include "engine/core/Time.h"
#include "engine/core/Type.h"
#include "engine/render/Renderer.h"

namespace Nerq {
namespace {

constexpr engine::PropertyId kStartFrameId = "_AnimatedSkinStartFrame";
constexpr engine::PropertyId kFrameCountId = "_AnimatedSkinFrameCount";
constexpr engine::PropertyId kOffsetSecondsId = "_AnimatedSkinOffsetSeconds";
constexpr engine::PropertyId kFrameCountPerSecondId = "_AnimatedSkinFrameCountPerSecond";

constexpr int kNoAnimation = AnimatedSkinDatabase::kNoAnimation;

float Now() { return static_cast<float>(engine::Time::now()); }

}  // namespace

/// One running chain.
class AnimatedSkinController::Playable {
 public:
  // Copies the links up to the first whose id is already taken, so a chain that leads back into
  // itself still ends: A, B, A gives A and B. A null link leaves the chain empty.
  void Reset(AnimatedSkinController& controller, const AnimatedSkinTransition* link) {
    Cancel();
    controller_ = &controller;
    for (; link && std::ranges::count(transitions_, link->id(), &Transition::id) == 0; link = link->next.get()) {
      transitions_.push_back({link->id(), link->isLoop, link->offsetSeconds, link->animationName});
    }
  }

  // The new run_ tells a StartLink or EndLink that is still inside a listener's call to leave the
  // state alone. With no transitions left, index 0 is out of range and the chain is finished.
  void Cancel() {
    ++run_;
    transitions_.clear();
    MoveTo(0);
  }

  bool isFinished() const { return !controller_ || !engine::IsIndexOf(transitionIndex_, transitions_); }

  void Update() {
    if (isFinished()) return;
    // No last frame means that the link has yet to start. A countdown that lands on exactly 0 ends
    // one update later: 0.5 seconds at 0.25 a step give 0.25, then 0, then the end.
    if (!lastFrame_) {
      StartLink();
    } else if (time_ && (*time_ <= 0 || (*time_ -= engine::Time::delta()) < 0)) {
      EndLink();
    }
  }

 private:
  struct Transition {
    std::int32_t id;
    bool isLoop;
    float offsetSeconds;
    std::string animationName;
  };

  void MoveTo(int transitionIndex) {
    transitionIndex_ = transitionIndex;
    lastFrame_.reset();
    time_.reset();
  }

  void StartLink() {
    // A copy, because a listener of the Start event may clear transitions_ during Play.
    const Transition link = transitions_[transitionIndex_];
    const unsigned run = run_;
    const int index = controller_->Play(link.animationName, link.offsetSeconds);
    // An unknown clip leaves lastFrame_ empty, so the same link is tried again at the next update.
    if (run != run_ || index == kNoAnimation) return;

    const AnimatedSkinDatabase::Animation& animation = controller_->_database->animations.at(index);
    lastFrame_ = animation.startFrame + animation.frameCount - 1;
    // 45 frames at 30 a second with an offset of 0.5 leave 1 second. An offset as long as the clip
    // leaves none, so time_ stays empty.
    const float seconds = float(animation.frameCount) / controller_->_frameCountPerSecond - link.offsetSeconds;
    if (seconds > 0) time_ = seconds;
  }

  void EndLink() {
    const Transition link = transitions_[transitionIndex_];
    const unsigned run = run_;
    controller_->Raise(EventType::End, link.animationName);
    if (run != run_) return;

    // Only the last link can freeze, on a range of one frame. If it loops, the renderer's values
    // stay as they are and the clip runs on after the chain has finished.
    if (transitionIndex_ + 1 == std::ssize(transitions_) && !link.isLoop) controller_->Show(*lastFrame_, 1, -Now());
    MoveTo(transitionIndex_ + 1);
  }

  engine::Handle<AnimatedSkinController> controller_;
  std::vector<Transition> transitions_;
  int transitionIndex_ = 0;
  /// Of the link's clip, once that has started.
  std::optional<int> lastFrame_;
  /// Seconds left of the link. One that began with none never ends.
  std::optional<float> time_;
  /// Tells whether a listener has stopped or restarted the chain.
  unsigned run_ = 0;
};

/// Walks the chains of all controllers. It goes with its scene, and they are then forgotten.
class AnimatedSkinController::Manager final : public engine::Behaviour {
 public:
  /// Null until a chain has been played in this scene.
  static Manager* Find() { return engine::Global<engine::Handle<Manager>>().get(); }

  static Manager& instance() {
    auto& handle = engine::Global<engine::Handle<Manager>>();
    if (!handle) handle = &engine::SceneObject::Create("AnimatedSkinManager").Add<Manager>();
    return *handle;
  }

  void Play(AnimatedSkinController& controller, const AnimatedSkinTransition* transition) {
    std::unique_ptr<Playable>& playable = playables_[controller.id()];
    if (!playable) playable = TakeFromPool();
    playable->Reset(controller, transition);
  }

  /// Listeners call this in the middle of an update, so the entry stays until the update's end.
  void Stop(const AnimatedSkinController& controller) {
    if (const auto found = playables_.find(controller.id()); found != playables_.end()) found->second->Cancel();
  }

 private:
  void OnUpdate() override {
    for (const auto& playable : playables_ | std::views::values) playable->Update();
    for (auto& [id, playable] : playables_) {
      // The move leaves a null entry, which has to be erased below before the next update calls
      // through it.
      if (playable->isFinished()) pool_.push_back(std::move(playable));
    }
    std::erase_if(playables_, [](const auto& entry) { return !entry.second; });
  }

  std::unique_ptr<Playable> TakeFromPool() {
    if (pool_.empty()) return std::make_unique<Playable>();
    std::unique_ptr<Playable> playable = std::move(pool_.back());
    pool_.pop_back();
    return playable;
  }

  /// By their controllers' ids. Listeners may add to it while it is walked, which a std::map allows.
  std::map<std::int32_t, std::unique_ptr<Playable>> playables_;
  std::vector<std::unique_ptr<Playable>> pool_;
};

void AnimatedSkinController::Event::Describe(engine::Type<Event>& type) {
  type.Field("type", &Event::type).Required("animationName", &Event::animationName).Field("value", &Event::value);
}

void AnimatedSkinController::Describe(engine::Type<AnimatedSkinController>& type) {
  using Self = AnimatedSkinController;
  type.Field("_frameCountPerSecond", &Self::_frameCountPerSecond)
      .Field("_defaultPlayingAnimation", &Self::_defaultPlayingAnimation)
      .Field("_database", &Self::_database)
      .Field("_onReset", &Self::_onReset)
      .Field("_events", &Self::_events)
      .Method("Setup", &Self::Setup)
      .Method("Play", static_cast<void (Self::*)(engine::Object*)>(&Self::Play))
      .Method("Stop", &Self::Stop)
      .AfterLoad(&Self::Check);
}

void AnimatedSkinController::Play(engine::Object* transition) {
  // The cast gives null for any other type, and Reset then stores an empty chain.
  Manager::instance().Play(*this, dynamic_cast<AnimatedSkinTransition*>(transition));
}

int AnimatedSkinController::Play(const std::string& animationName, float offsetSeconds) {
  // At clock 12 an offset of 0.5 becomes -11.5, which puts the clip at 0.5 now and at 1.5 when the
  // clock reads 13.
  return Start(animationName, offsetSeconds - Now());
}

void AnimatedSkinController::Stop() {
  // Find rather than instance, so that stopping creates no manager.
  if (Manager* manager = Manager::Find()) manager->Stop(*this);
  Show(0, 1, 0);
}

void AnimatedSkinController::OnEnable() {
  // With a clock offset of 0 the clip follows the clock itself, so controllers with the same clip
  // and rate run in step whenever they were enabled.
  Start(_defaultPlayingAnimation, 0);
  _onReset.Invoke();
}

void AnimatedSkinController::Check() const {
  if (_frameCountPerSecond < 1) throw engine::Error("a skin plays at least one frame a second");
  for (const Event& event : _events) {
    if (_database && _database->FindAnimationIndex(event.animationName) == kNoAnimation) {
      throw engine::Error("the skin has no clip named {}", event.animationName);
    }
    // FindEvent gives the first match, so for a later duplicate it returns another entry's
    // address.
    if (FindEvent(event.type, event.animationName) != &event) {
      throw engine::Error("an event of the clip {} is listed twice", event.animationName);
    }
  }
}

int AnimatedSkinController::Start(const std::string& animationName, float clockOffset) {
  const int index = _database ? _database->FindAnimationIndex(animationName) : kNoAnimation;
  if (index == kNoAnimation) return index;
  // A copy, because a Start listener may swap the database through Setup.
  const AnimatedSkinDatabase::Animation animation = _database->animations[index];
  Raise(EventType::Start, animationName);
  Show(animation.startFrame, animation.frameCount, clockOffset);
  return index;
}

void AnimatedSkinController::Show(int startFrame, int frameCount, float clockOffset) {
  auto* renderer = object().Get<engine::Renderer>();
  if (!renderer) return;
  renderer->values.Set(kStartFrameId, startFrame);
  renderer->values.Set(kFrameCountId, frameCount);
  renderer->values.Set(kOffsetSecondsId, clockOffset);
  renderer->values.Set(kFrameCountPerSecondId, _frameCountPerSecond);
}

auto AnimatedSkinController::FindEvent(EventType type, const std::string& animationName) const -> const Event* {
  const auto found = std::ranges::find_if(
      _events, [&](const Event& event) { return event.type == type && event.animationName == animationName; });
  return found != _events.end() ? &*found : nullptr;
}

void AnimatedSkinController::Raise(EventType type, const std::string& animationName) const {
  if (const Event* event = FindEvent(type, animationName)) event->value.Invoke();
}

}  // namespace Nerq
