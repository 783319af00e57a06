/*
 * Runs one timeline at a time and lends scene objects to it. Play binds the streams, notes in the
 * current Performance where moved objects came from, hooks up listeners and then starts the
 * player. When the player stops, the Performance puts the objects back before the caller's action
 * runs.
 */
#include "presentation/timeline/TimelineManager.h"

#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Type.h"
#include "framework/NameHelper.h"

namespace Kestrova {
namespace {

using Action = TimelineManager::Action;
using BindingStream = TimelineManager::BindingStream;
using Origin = TimelineManager::Origin;
using engine::SceneObject;
using engine::TimelinePlayer;

// The listener needs its own token, which Add returns only after the lambda is built, so both
// share it through a pointer.
engine::ListenerToken ListenOnce(engine::Event<>& event, Action action) {
  const auto token = std::make_shared<engine::ListenerToken>();
  return *token = event.Add([&event, token, action = std::move(action)] {
    event.Remove(*token);
    if (action) action();
  });
}

/// Hears the next pause, unless the next stop comes first, and that stop.
void Watch(TimelinePlayer& player, Action onPaused, Action onStopped) {
  const engine::ListenerToken paused = ListenOnce(player.onPaused, std::move(onPaused));
  // Without this removal, a pause in a later run would still call this run's action.
  ListenOnce(player.onStopped, [&player, paused, onStopped = std::move(onStopped)] {
    player.onPaused.Remove(paused);
    if (onStopped) onStopped();
  });
}

std::optional<Origin> Attach(const BindingStream& stream, SceneObject& anchor) {
  SceneObject* target = TimelinePlayer::SceneObjectOf(stream.target.get());
  if (stream.path.empty() || !target) return std::nullopt;

  // With the target Sword, the anchor Hero and the path "Hand", Sword goes under Hero's Hand.
  // Inverted, Hero goes under Sword's Hand.
  SceneObject& moved = stream.isInvert ? anchor : *target;
  SceneObject& host = stream.isInvert ? *target : anchor;
  SceneObject* socket = stream.path == "/" ? &host : host.Find(stream.path);
  if (!socket) {
    engine::LogWarning("{} has no {} to attach {} to", host.name(), stream.path, moved.name());
    return std::nullopt;
  }

  const engine::Transform& local = moved.transform();
  // Must be read before SetParent, which replaces the parent. The local pose is kept, so an offset
  // of (0, 1, 0) now counts from the socket.
  const Origin origin{&moved, moved.parent(), local.localPosition(), local.localRotation(), local.localScale()};
  moved.SetParent(socket, engine::Keep::LocalPose);
  return origin;
}

engine::Object* ValueOf(const BindingStream& stream, const SceneObject& anchor) {
  if (stream.target || stream.targetParentPath.empty()) return stream.target.get();
  // The nearest match wins, beginning with the anchor itself. Without one the stream is bound to
  // null.
  for (const SceneObject* object = &anchor; object; object = object->parent()) {
    if (engine::Behaviour* found = object->Get(stream.targetParentPath)) return found;
  }
  return nullptr;
}

}  // namespace

void TimelineManager::Origin::Restore() const {
  if (!instance) return;
  // A handle that was set but no longer resolves means that the parent was destroyed. An object
  // that had no parent has an unset handle and goes back to the top level.
  if (parent.isSet() && !parent) return instance->Destroy();
  instance->transform().SetLocal(position, rotation, scale);
  instance->SetParent(parent.get(), engine::Keep::LocalPose);
}

void TimelineManager::Performance::End() {
  player = nullptr;
  // The list is emptied before anything is restored, so a second End, as StopAll makes after the
  // stop listener's, moves nothing again.
  for (const Origin& origin : std::exchange(origins, {})) origin.Restore();
}

void TimelineManager::Describe(engine::Type<TimelineManager>& type) {
  type.Field("playableDirectors", &TimelineManager::playableDirectors).Method("StopAll", &TimelineManager::StopAll);
}

std::vector<Origin> TimelineManager::Bind(TimelinePlayer& player, Streams streams) {
  std::vector<Origin> origins;
  for (const BindingStream& stream : streams) {
    SceneObject& anchor = stream.root ? *stream.root : player.object();
    if (const auto origin = Attach(stream, anchor)) origins.push_back(*origin);

    if (stream.type == BindingStreamType::ReferenceValue) {
      player.SetReference(stream.name, ValueOf(stream, anchor));
    } else {
      player.Bind(stream.name, ValueOf(stream, anchor));
    }
  }
  return origins;
}

TimelinePlayer* TimelineManager::Find(std::string_view name) const {
  const int index = Nerq::NameHelper::IndexOf(playableDirectors, name);
  return index == -1 ? nullptr : playableDirectors[index].get();
}

bool TimelineManager::Play(TimelinePlayer* player, Action onPaused, Action onStopped, Streams streams) {
  if (!player) return false;
  // Playing the current player again keeps its Performance, and with it the first origins.
  if (current_->player.get() != player) {
    StopAll();
    current_ = std::make_shared<Performance>(Performance{player});
  }

  // An object that was borrowed already now lies in the rig, which is not where it belongs.
  const auto performance = current_;
  for (const Origin& origin : Bind(*player, streams)) {
    // If Sword came from Chest and now hangs under Hand, a second play reports Hand as its origin.
    // That is dropped, so the stop returns Sword to Chest.
    const bool isKnown = std::ranges::count(performance->origins, origin.instance, &Origin::instance) > 0;
    if (!isKnown) performance->origins.push_back(origin);
  }

  // Hooked up before the player starts, so that nothing it reports on starting is missed. The
  // listener holds its own Performance, as current_ may be another by then.
  Watch(*player, std::move(onPaused), [performance, onStopped = std::move(onStopped)] {
    performance->End();
    if (onStopped) onStopped();
  });
  player->Play();
  return true;
}

TimelinePlayer* TimelineManager::Play(std::string_view name, Action onPaused, Action onStopped, Streams streams) {
  TimelinePlayer* player = Find(name);
  Play(player, std::move(onPaused), std::move(onStopped), streams);
  return player;
}

bool TimelineManager::Resume(TimelinePlayer* player, Action onPaused, Action onStopped) {
  if (!player || player->state() != TimelinePlayer::State::Paused) return false;
  // A pause listener is spent once it has fired, so the next pause needs a new one.
  Watch(*player, std::move(onPaused), std::move(onStopped));
  player->Resume();
  return true;
}

bool TimelineManager::Resume(std::string_view name, Action onPaused, Action onStopped) {
  return Resume(Find(name), std::move(onPaused), std::move(onStopped));
}

bool TimelineManager::StopAll() {
  // Held here because a stop listener may start another timeline and replace current_; End must
  // still reach the one being stopped.
  const auto performance = current_;
  if (!performance->player) return false;
  performance->player->Stop();

  // A player without a timeline never started, and so reports no stop.
  performance->End();
  return true;
}

}  // namespace Kestrova
