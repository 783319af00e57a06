#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Flags.h"
#include "framework/Map.h"
#include "presentation/timeline/TimelineManager.h"

namespace Kestrova {

/// Plays the timelines of its object's TimelineManager by name, on objects that component managers publish.
class TimelineBinder final : public engine::Behaviour {
 public:
  /// Unless it is `NotNeed`, an entry whose target is missing, or that is another timeline's, fails the play.
  struct BindingStream {
    enum class Flag { NotNeed = 1, UseGameObject = 2, IsComponentFromParent = 4, IsInvert = 8 };

    static void Describe(engine::Type<BindingStream>& type);

    /// Nothing when it does not serve that timeline now.
    std::optional<TimelineManager::BindingStream> Parse(std::string_view timeline) const;

    TimelineManager::BindingStreamType type{};
    engine::Flags<Flag> flag;
    std::string path;
    std::string timelineName;
    std::string streamName;

    /// A published name or, with `IsComponentFromParent`, the name of a type.
    std::string componentName;
    engine::Handle<engine::SceneObject> root;
    engine::Event<> onBind;
  };

  enum class CallbackType { Played, Stopped, Paused };

  struct CallbackKey {
    static void Describe(engine::Type<CallbackKey>& type);
    auto operator<=>(const CallbackKey&) const = default;

    std::string timelineName;
    CallbackType type{};

    static constexpr auto kNameAttribute = &CallbackKey::timelineName;
  };

  struct CallbackValue {
    static void Describe(engine::Type<CallbackValue>& type);

    engine::Event<> value;
  };

  /// A key that content repeats gets a numbered timeline name.
  class Callbacks : public Nerq::Map<CallbackKey, CallbackValue> {
   public:
    Callbacks();
  };

  static void Describe(engine::Type<TimelineBinder>& type);

  TimelineManager& manager();

  /// The player that was started, or null.
  engine::TimelinePlayer* Play(std::string_view timelineName);
  void PlayRightNow(std::string_view timelineName) { Play(timelineName); }
  void ResumeRightNow(std::string_view timelineName);

  /// Binds without playing. What it moves stays moved.
  void BindRightNow(std::string_view timelineName);
  void StopAll() { manager().StopAll(); }

  /// Tried every frame from the start, until it plays.
  std::string timelineOnStart;
  std::vector<BindingStream> bindingStreams;
  Callbacks callbacks;

 private:
  void OnStart() override;
  engine::Task PlayOnStart();

  /// Raises their `onBind` events, unless a needed one fails.
  std::optional<std::vector<TimelineManager::BindingStream>> Bind(std::string_view timelineName) const;

  /// An action that raises the callback, if there is one and the binder still lives.
  TimelineManager::Action Prepare(std::string_view timelineName, CallbackType type) const;

  engine::Handle<TimelineManager> manager_;
};

}  // namespace Kestrova
