/*
 * Translates authored entries into TimelineManager's streams and starts, resumes or binds a
 * timeline by name. Play first has Bind parse the entries, then hands the streams to the manager
 * with actions for pause and stop. Prepare makes these actions from the callbacks map, and the one
 * for Played is called on the spot.
 */
#include "presentation/timeline/TimelineBinder.h"

#include "engine/animation/TimelinePlayer.h"
#include "framework/ComponentManager.h"
#include "presentation/FindBelow.h"

namespace Kestrova {
namespace {

using CallbackKey = TimelineBinder::CallbackKey;
using Flag = TimelineBinder::BindingStream::Flag;

// Only the name changes and the type stays, so a repeated key's callback is raised just for a
// timeline that bears the new name.
CallbackKey GetUniqueValue(const CallbackKey& key, std::span<const CallbackKey> keys) {
  return {Nerq::NameHelper::MakeUnique(key, keys), key.type};
}

}  // namespace

void TimelineBinder::BindingStream::Describe(engine::Type<BindingStream>& type) {
  type.Field("type", &BindingStream::type)
      .Field("flag", &BindingStream::flag)
      .Field("path", &BindingStream::path)
      .Required("timelineName", &BindingStream::timelineName)
      .Field("streamName", &BindingStream::streamName)
      .Required("componentName", &BindingStream::componentName)
      .Field("root", &BindingStream::root)
      .Field("onBind", &BindingStream::onBind)
      .AfterLoad([](const BindingStream& stream) {
        // Such a stream has no target, and without one TimelineManager moves nothing, so a path
        // would have no effect.
        if (!stream.flag.Has(Flag::IsComponentFromParent) || stream.path.empty()) return;
        throw engine::Error("a stream with IsComponentFromParent cannot have a path");
      });
}

std::optional<TimelineManager::BindingStream> TimelineBinder::BindingStream::Parse(std::string_view timeline) const {
  if (timeline != timelineName) return std::nullopt;
  TimelineManager::BindingStream stream{
      .type = type, .isInvert = flag.Has(Flag::IsInvert), .name = streamName, .path = path, .root = root};
  // Nothing is looked up yet: the type is searched for at bind time, from the anchor upwards, so
  // this succeeds even if no such behaviour exists.
  if (flag.Has(Flag::IsComponentFromParent)) {
    stream.targetParentPath = componentName;
    return stream;
  }

  engine::Object* component = engine::Global<Nerq::ComponentRegistry>().Find(componentName);
  stream.target = flag.Has(Flag::UseGameObject) ? engine::TimelinePlayer::SceneObjectOf(component) : component;
  if (!stream.target) return std::nullopt;
  return stream;
}

void TimelineBinder::CallbackKey::Describe(engine::Type<CallbackKey>& type) {
  type.Required("timelineName", &CallbackKey::timelineName).Required("type", &CallbackKey::type);
}

void TimelineBinder::CallbackValue::Describe(engine::Type<CallbackValue>& type) {
  type.Field("value", &CallbackValue::value).Shorthand("value");
}

TimelineBinder::Callbacks::Callbacks() : Map(GetUniqueValue) {}

void TimelineBinder::Describe(engine::Type<TimelineBinder>& type) {
  type.Field("timelineOnStart", &TimelineBinder::timelineOnStart)
      .Field("bindingStreams", &TimelineBinder::bindingStreams)
      .Field("callbacks", &TimelineBinder::callbacks)
      .Method("PlayRightNow", &TimelineBinder::PlayRightNow)
      .Method("ResumeRightNow", &TimelineBinder::ResumeRightNow)
      .Method("BindRightNow", &TimelineBinder::BindRightNow)
      .Method("StopAll", &TimelineBinder::StopAll)
      .AfterLoad(&TimelineBinder::manager);
}

TimelineManager& TimelineBinder::manager() { return FindBelow(*this, manager_); }

engine::TimelinePlayer* TimelineBinder::Play(std::string_view timelineName) {
  using enum CallbackType;
  const auto streams = Bind(timelineName);
  if (!streams) return nullptr;
  auto* player = manager().Play(timelineName, Prepare(timelineName, Paused), Prepare(timelineName, Stopped), *streams);
  // Played is raised after the player has been started, and not at all when no player has that
  // name.
  if (player) Prepare(timelineName, Played)();
  return player;
}

void TimelineBinder::ResumeRightNow(std::string_view timelineName) {
  using enum CallbackType;
  if (manager().Resume(timelineName, Prepare(timelineName, Paused), Prepare(timelineName, Stopped))) {
    Prepare(timelineName, Played)();
  }
}

void TimelineBinder::BindRightNow(std::string_view timelineName) {
  engine::TimelinePlayer* player = manager().Find(timelineName);
  if (!player) return;
  if (const auto streams = Bind(timelineName)) TimelineManager::Bind(*player, *streams);
}

void TimelineBinder::OnStart() {
  if (!timelineOnStart.empty()) StartTask(PlayOnStart());
}

// The first try comes at once. Later frames try again, since a component that the timeline needs
// may be published after this object starts.
engine::Task TimelineBinder::PlayOnStart() {
  while (!Play(timelineOnStart)) co_await engine::NextFrame();
}

std::optional<std::vector<TimelineManager::BindingStream>> TimelineBinder::Bind(std::string_view timelineName) const {
  std::vector<TimelineManager::BindingStream> streams;
  std::vector<const BindingStream*> matches;
  for (const BindingStream& entry : bindingStreams) {
    if (const auto stream = entry.Parse(timelineName)) {
      // Streams are compared by all their fields, so one name may occur twice if something else
      // differs.
      if (std::ranges::count(streams, *stream) > 0) throw engine::Error("the stream {} is bound twice", stream->name);
      streams.push_back(*stream);
      matches.push_back(&entry);
    } else if (!entry.flag.Has(Flag::NotNeed)) {
      // With one entry for "Intro" and one for "Outro", playing "Intro" ends here at the second
      // unless that is marked NotNeed.
      return std::nullopt;
    }
  }
  // Raised after the loop, so that a failure at a late entry leaves no event of an earlier one
  // raised.
  for (const BindingStream* entry : matches) entry->onBind.Invoke();
  return streams;
}

TimelineManager::Action TimelineBinder::Prepare(std::string_view timelineName, CallbackType type) const {
  // The action may run long after this call, so it owns a copy of the name and holds the binder by
  // handle. The callback is looked up when the action runs, so later changes to the map count.
  return [binder = engine::Handle(this), key = CallbackKey{std::string(timelineName), type}] {
    if (const CallbackValue* callback = binder ? binder->callbacks.TryGetValue(key) : nullptr) callback->value.Invoke();
  };
}

}  // namespace Kestrova
