/*
 * Runs a timeline's tracks against scene objects, one frame at a time. A play that starts from the
 * stopped state builds a `Run`, which holds its own copies of the clips' behaviours; each
 * `Advance` then moves `time_` on and takes every track through activation, animation and
 * behaviours, in that order. Events and behaviours may call back into the player, so a frame keeps
 * its own hold on the run and gives up once `run_` is another. The player is registered with
 * `Playback` only between `OnEnable` and `OnDisable`.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/core/Math.h"
#include "engine/core/Type.h"

namespace engine {
namespace {

using Clip = Timeline::Clip;

void Activate(const Timeline::Track& track, SceneObject& target, float time) {
  // A track without activation clips leaves the object's active state alone instead of switching
  // it off.
  if (std::ranges::none_of(track.clips, &Clip::isActivation)) return;
  target.SetActive(std::ranges::any_of(
      track.clips, [&](const Clip& clip) { return clip.isActivation() && clip.start <= time && time <= clip.end(); }));
}

}  // namespace

void TimelinePlayer::Binding::Describe(Type<Binding>& type) {
  type.Required("name", &Binding::name).Required("target", &Binding::target);
}

void TimelinePlayer::Describe(Type<TimelinePlayer>& type) {
  type.Field("timeline", &TimelinePlayer::timeline)
      .Field("clock", &TimelinePlayer::clock)
      .Field("playOnEnable", &TimelinePlayer::playOnEnable)
      .Field("bindings", &TimelinePlayer::bindings_)
      .Field("references", &TimelinePlayer::references_)
      .Field("onPaused", &TimelinePlayer::onPaused)
      .Field("onStopped", &TimelinePlayer::onStopped)
      .Method("time", &TimelinePlayer::set_time)
      .Method("Play", &TimelinePlayer::Play)
      .Method("Pause", &TimelinePlayer::Pause)
      .Method("Resume", &TimelinePlayer::Resume)
      .Method("Stop", &TimelinePlayer::Stop);
}

SceneObject* TimelinePlayer::SceneObjectOf(Object* binding) {
  // A null binding passes through both casts as null, so the caller needs no check of its own.
  auto* behaviour = dynamic_cast<Behaviour*>(binding);
  return behaviour ? &behaviour->object() : dynamic_cast<SceneObject*>(binding);
}

void TimelinePlayer::set_time(float time) { time_ = Clamp(time, 0, timeline ? timeline->duration() : 0); }

void TimelinePlayer::Play() {
  if (!timeline) return;
  // Only a stopped player gets a new run; a paused one goes on with the behaviour copies it has,
  // and their state.
  if (state_ == State::Stopped) BeginRun();
  state_ = State::Playing;
}

void TimelinePlayer::Pause() {
  if (state_ != State::Playing) return;
  state_ = State::Paused;
  onPaused.Invoke();
}

void TimelinePlayer::Resume() {
  if (state_ == State::Paused) state_ = State::Playing;
}

void TimelinePlayer::Stop() {
  if (state_ == State::Stopped) return;
  // All state is reset before the event is raised, so a listener may call `Play` and get a fresh
  // run from 0.
  state_ = State::Stopped;
  time_ = 0;
  run_.reset();
  onStopped.Invoke();
}

void TimelinePlayer::Bind(std::string_view streamName, Object* target) { Assign(bindings_, streamName, target); }

void TimelinePlayer::SetReference(std::string_view name, Object* target) { Assign(references_, name, target); }

Object* TimelinePlayer::GetReference(std::string_view name) const {
  const auto found = std::ranges::find(references_, name, &Binding::name);
  return found == references_.end() ? nullptr : found->target.get();
}

void TimelinePlayer::Assign(std::vector<Binding>& bindings, std::string_view name, Object* target) {
  // Keeps one entry a name. A null target is stored too, and `BindingOf` then answers null instead
  // of searching by path.
  std::erase_if(bindings, [&](const Binding& binding) { return binding.name == name; });
  bindings.push_back({std::string(name), target});
}

void TimelinePlayer::OnEnable() {
  Get<Playback>().Add(this);
  if (playOnEnable) Play();
}

void TimelinePlayer::OnDisable() {
  Get<Playback>().Remove(this);
  Stop();
}

void TimelinePlayer::BeginRun() {
  run_ = std::make_shared<Run>();
  run_->timeline = timeline;
  for (const Timeline::Track& track : timeline->tracks) {
    // The track reference here and the clip pointers below point into the timeline, which the
    // run's shared pointer keeps alive.
    run_->tracks.push_back({track});
    for (const Clip& clip : track.clips) {
      for (const auto& behaviour : clip.behaviours) {
        run_->tracks.back().behaviours.emplace_back(&clip, CopyScript(*behaviour));
      }
    }
  }
}

void TimelinePlayer::Advance() {
  if (state_ != State::Playing) return;
  // Keeps the run alive through this frame even if a callback resets `run_`.
  const std::shared_ptr<Run> run = run_;
  const float duration = run->timeline->duration();
  const float from = time_;
  const float to = time_ += Playback::Delta(clock);

  for (TrackRun& track : run->tracks) {
    Object* binding = BindingOf(track.track);
    if (SceneObject* target = SceneObjectOf(binding)) {
      // Cut to the duration so that a clip reaching the end leaves its object active: with a
      // duration of 5 and a step to 5.02, it is tested at 5, which the inclusive end accepts.
      Activate(track.track, *target, std::min(to, duration));
      Animate(track, *target, from, to);
    }
    RunBehaviours(track, binding, from, to);
    if (run != run_) return;
  }
  // Reads the members again, since a callback may have moved the time or paused. A player paused
  // past its end stops on the first frame after `Resume`.
  if (time_ > duration && state_ == State::Playing) Stop();
}

Object* TimelinePlayer::BindingOf(const Timeline::Track& track) const {
  const auto found = std::ranges::find(bindings_, track.name, &Binding::name);
  if (found != bindings_.end()) return found->target.get();
  return track.name.empty() ? &object() : object().Find(track.name);
}

void TimelinePlayer::Animate(TrackRun& run, SceneObject& target, float from, float to) {
  // The first animation's first pose holds until it starts, and each one's last pose until the next does.
  const Clip* current = nullptr;
  std::vector<AnimationEvent> events;
  for (const Clip& clip : run.track.clips) {
    if (!clip.animation) continue;
    // The last clip in list order that has started wins. With starts at 1 and 4, time 0.5 shows
    // the first clip's opening pose, and time 4 the second clip.
    if (!current || clip.start <= to) current = &clip;
    // The stretch excludes its upper end, so a limit of exactly the duration would lose an event
    // on the clip's last instant.
    const float justPastTheEnd = std::nextafter(clip.duration, kInfinity);
    clip.animation->CollectEvents(from - clip.start, std::min(to - clip.start, justPastTheEnd), 1, events);
  }
  if (!current) return;

  // A rig built for another object cannot be reused, so a track bound anew in mid-play starts with
  // an empty one.
  if (std::exchange(run.rigged, &target) != Handle(&target)) run.rig = {};
  run.rig.Sample(target, *current->animation, Clamp(to - current->start, 0, current->duration), 1);
  run.rig.EndLayer(1);
  run.rig.Apply();
  for (AnimationEvent& event : events) {
    event.source = AnimationEvent::Source::Timeline;
    event.SendTo(target);
  }
}

void TimelinePlayer::RunBehaviours(TrackRun& run, Object* binding, float from, float to) {
  for (const auto& [clip, behaviour] : run.behaviours) {
    // The frame that crosses the end still counts, with its time cut to the end: for a clip from 1
    // to 3, a step from 2.9 to 3.1 passes 2, and the next step is skipped.
    if (!(clip->start < to && from <= clip->end())) continue;
    Guard(this, [&] { behaviour->ProcessFrame(*this, std::min(to, clip->end()) - clip->start, binding); });
  }
}

}  // namespace engine
