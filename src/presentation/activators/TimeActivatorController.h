#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace Kestrova {

/// Something that a TimeActivatorController switches on when its turn comes.
class ITimeActivator {
 public:
  /// One that is not available when its turn comes is passed over.
  virtual bool isVail() const = 0;
  virtual bool isActive() const = 0;
  virtual void set_isActive(bool value) = 0;

  /// Smaller codes come first; equal ones, in the order they were added.
  virtual int sortCode() = 0;

 protected:
  ~ITimeActivator() = default;
};

/// Switches its activators on one after another, in real time.
class TimeActivatorController final : public engine::Behaviour {
 public:
  using Activator = engine::Handle<ITimeActivator>;

  static void Describe(engine::Type<TimeActivatorController>& type);

  /// Switching on starts a run, or does so when the controller is next enabled. Switching off switches all off.
  bool isActive() const { return isActive_; }
  void set_isActive(bool value);

  /// Lets a timed run switch on all that are left once its present wait is over.
  void ActivateRightNow() { isActivateRightNow_ = true; }

  /// Both offer the activator to the run in progress, or start one. False when it is not new, or not registered.
  bool Add(Activator activator);
  bool Refresh(Activator activator);
  bool Remove(Activator activator) { return std::erase(activators_, activator) > 0; }

  /// The seconds between two activations; without any, one comes each frame.
  float time = 0;

  /// Whether it is on for just as long as it is enabled.
  bool isActivateOnEnable = false;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void Offer(Activator activator);
  void StartRun();
  bool StopRun();
  engine::Task Run();
  bool Next();

  std::vector<Activator> activators_;

  /// The order of the run, and the next place in it.
  std::vector<Activator> buffer_;
  std::size_t index_ = 0;

  /// Still set while the controller is being disabled, when the engine has ended the task already.
  std::optional<engine::TaskHandle> run_;
  bool isActive_ = false;
  bool isActivateRightNow_ = false;

  /// A run was asked for while the controller was disabled.
  bool isActivateOnEnable_ = false;
};

}  // namespace Kestrova
