#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "presentation/rendering/skins/AnimatedSkinDatabase.h"

namespace Nerq {

/// Tells the renderer on its object which baked frames to loop, and from when. The shader does the rest by the clock.
class AnimatedSkinController final : public engine::Behaviour {
 public:
  enum class EventType { Start, End };

  /// Raised when a clip starts, or when a link of a chain has played it through.
  struct Event {
    static void Describe(engine::Type<Event>& type);

    EventType type = EventType::Start;
    std::string animationName;
    engine::Event<> value;
  };

  static void Describe(engine::Type<AnimatedSkinController>& type);

  void Setup(std::shared_ptr<AnimatedSkinDatabase> database) { _database = std::move(database); }
  /// Starts the chain of an AnimatedSkinTransition at the next update. Anything else only cancels the running one.
  void Play(engine::Object* transition);
  /// Loops a clip from now on, and gives its index in the database. An unknown name changes nothing.
  int Play(const std::string& animationName, float offsetSeconds);
  /// Ends the chain and shows the very first frame.
  void Stop();

  int _frameCountPerSecond = 30;
  std::string _defaultPlayingAnimation = "Idle";
  std::shared_ptr<AnimatedSkinDatabase> _database;
  engine::Event<> _onReset;
  std::vector<Event> _events;

 private:
  class Playable;
  class Manager;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

  void Check() const;
  /// `clockOffset` is added to the clock to give the time within the clip.
  int Start(const std::string& animationName, float clockOffset);
  void Show(int startFrame, int frameCount, float clockOffset);
  const Event* FindEvent(EventType type, const std::string& animationName) const;
  void Raise(EventType type, const std::string& animationName) const;
};

}  // namespace Nerq
