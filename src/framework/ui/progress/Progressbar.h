#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "framework/Events.h"

namespace Nerq::UI {

/// Shows a fraction, from 0 for empty to 1 for full, which it does not clamp. Screens hold their bars by this type,
/// and content picks the kind.
class Progressbar : public engine::Behaviour {
 public:
  /// A closed range of values. Its callback is raised when the value enters it from another range, or at first.
  struct Event {
    static void Describe(engine::Type<Event>& type);

    float min = 0;
    float max = 0;
    FloatEvent onCallback;
  };

  static void Describe(engine::Type<Progressbar>& type);

  /// The object that stands for the whole bar.
  virtual engine::SceneObject* root() { return object().parent(); }

  /// The value set last, except that image and animator bars answer the eased one that they show.
  virtual float value() const { return _value; }
  virtual void set_value(float value);
  /// Jumps to a value, without easing and without the two change events.
  virtual void Reset(float value);
  /// Throws, and changes nothing, when the text is no number.
  void Parse(std::string_view text);

  /// Raised before the new value is stored.
  engine::Event<> onIncrement, onDecrement;
  /// Of ranges that overlap, the first counts.
  std::vector<Event> events;

 protected:
  Progressbar() = default;

  float _value = 0;

 private:
  void EnterRange(float value);

  int eventIndex_ = -1;
};

/// A bar whose shown value follows the one that was set, on scaled time. While it is not enabled, it jumps.
class EasedProgressbar : public Progressbar {
 public:
  void set_value(float value) override;
  void Reset(float value) override;

  /// About the seconds that it takes to catch up.
  float smoothTime = 0;

 protected:
  /// Moves the shown value on by one frame.
  void Ease(float maxSpeed);

  float shownValue_ = 0;

 private:
  float velocity_ = 0;
};

}  // namespace Nerq::UI
