#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Playback.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Timeline.h"
#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"

namespace engine {

/// Plays a timeline while it is enabled; disabling it stops the play. What was animated stays as it was left.
class TimelinePlayer final : public Behaviour, public IAnimated {
 public:
  enum class State { Stopped, Playing, Paused };

  static void Describe(Type<TimelinePlayer>& type);

  /// The object that a binding stands for: itself or, for a behaviour, its own. Null for anything else.
  static SceneObject* SceneObjectOf(Object* binding);

  State state() const { return state_; }
  /// In seconds. Setting it skips the events and behaviours in between; stopping puts it back to 0.
  float time() const { return time_; }
  void set_time(float time);

  /// Starts, or goes on, from `time()`.
  void Play();
  /// Each does nothing unless it changes the state.
  void Pause();
  void Resume();
  void Stop();

  /// Gives the tracks of that name an object, or a behaviour of one. An unbound track acts on the descendant at the
  /// path of its name, and a nameless one on the player's object.
  void Bind(std::string_view streamName, Object* target);
  /// What the track acts on, or null.
  Object* BindingOf(const Timeline::Track& track) const;
  /// The objects that the timeline's behaviours may ask for by name.
  void SetReference(std::string_view name, Object* target);
  Object* GetReference(std::string_view name) const;

  std::shared_ptr<Timeline> timeline;
  Clock clock = Clock::Scaled;
  bool playOnEnable = false;
  /// Raised inside the call that pauses or stops, and the second at the natural end too.
  Event<> onPaused;
  Event<> onStopped;

 private:
  struct Binding {
    static void Describe(Type<Binding>& type);

    std::string name;
    Handle<Object> target;
  };

  /// One track in the course of one play.
  struct TrackRun {
    const Timeline::Track& track;
    Handle<SceneObject> rigged;
    Rig rig;
    std::vector<std::pair<const Timeline::Clip*, std::unique_ptr<TimelineBehaviour>>> behaviours;
  };

  /// Shared with the frame in progress, since what a clip calls may stop the play or start another.
  struct Run {
    std::shared_ptr<const Timeline> timeline;
    std::vector<TrackRun> tracks;
  };

  static void Assign(std::vector<Binding>& bindings, std::string_view name, Object* target);

  void OnEnable() override;
  void OnDisable() override;
  void Advance() override;

  void BeginRun();
  /// Each handles the stretch of time from `from` to just short of `to`.
  void Animate(TrackRun& run, SceneObject& target, float from, float to);
  void RunBehaviours(TrackRun& run, Object* binding, float from, float to);

  std::vector<Binding> bindings_;
  std::vector<Binding> references_;
  std::shared_ptr<Run> run_;
  State state_ = State::Stopped;
  float time_ = 0;
};

}  // namespace engine
