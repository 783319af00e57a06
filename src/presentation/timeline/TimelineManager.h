#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine {
class TimelinePlayer;
}

namespace Kestrova {

/// Plays one of its timelines at a time, on objects that exist only at run time and that it may borrow meanwhile.
class TimelineManager final : public engine::Behaviour {
 public:
  /// Whether a stream binds a track or sets a reference.
  enum class BindingStreamType { GenericBinding, ReferenceValue };

  struct BindingStream {
    bool operator==(const BindingStream&) const = default;

    BindingStreamType type{};

    /// Moves the anchor into the target, instead of the target into the anchor.
    bool isInvert = false;
    std::string name;

    /// The descendant to move under, or "/" for the object itself. When empty, nothing is moved.
    std::string path;

    /// Without a target, the type of a behaviour to look for from the anchor upwards.
    std::string targetParentPath;
    engine::Handle<engine::Object> target;

    /// The anchor; the player's object unless given.
    engine::Handle<engine::SceneObject> root;
  };

  /// Where a moved object came from.
  struct Origin {
    /// An object whose parent is gone by now is destroyed.
    void Restore() const;

    engine::Handle<engine::SceneObject> instance;
    engine::Handle<engine::SceneObject> parent;
    glm::vec3 position;
    glm::quat rotation;
    glm::vec3 scale;
  };

  /// May be empty. Each is called at most once.
  using Action = std::function<void()>;
  using Streams = std::span<const BindingStream>;

  static void Describe(engine::Type<TimelineManager>& type);

  /// Answers the origins of what it moved, in order.
  static std::vector<Origin> Bind(engine::TimelinePlayer& player, Streams streams);

  /// The first player on an object of that name, or null.
  engine::TimelinePlayer* Find(std::string_view name) const;

  /// Stops any other timeline first. What the streams move goes back when this one stops. False without a player.
  bool Play(engine::TimelinePlayer* player, Action onPaused, Action onStopped, Streams streams);

  /// The player that was started, or null.
  engine::TimelinePlayer* Play(std::string_view name, Action onPaused, Action onStopped, Streams streams);

  /// False unless the player is paused.
  bool Resume(engine::TimelinePlayer* player, Action onPaused, Action onStopped);
  bool Resume(std::string_view name, Action onPaused, Action onStopped);

  /// Whether a timeline was playing.
  bool StopAll();

  std::vector<engine::Handle<engine::TimelinePlayer>> playableDirectors;

 private:
  /// One timeline from its start to its stop, however often it is played in between.
  struct Performance {
    void End();

    /// Null once it has ended.
    engine::Handle<engine::TimelinePlayer> player;
    std::vector<Origin> origins;
  };

  std::shared_ptr<Performance> current_ = std::make_shared<Performance>();
};

}  // namespace Kestrova
