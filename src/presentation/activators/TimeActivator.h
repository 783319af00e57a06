#pragma once

#include "engine/core/Event.h"
#include "presentation/activators/TimeActivatorController.h"

namespace Kestrova {

/// An activator that shows its object through whatever is wired to `onActive`. It belongs to its controller from its
/// creation to its destruction.
class TimeActivator : public engine::Behaviour, public ITimeActivator {
 public:
  static void Describe(engine::Type<TimeActivator>& type);

  bool isVail() const override { return isVailOnDisable || isActiveAndEnabled(); }
  bool isActive() const override { return isActive_; }
  void set_isActive(bool value) override;

  /// Hides the object when it is created, and lets it have its turn while hidden.
  bool isVailOnDisable = true;
  engine::Event<bool> onActive;
  engine::Handle<TimeActivatorController> _controller;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDestroy() override;

  /// The two differ while `onActive` is being raised.
  bool isActiveCache_ = false;
  bool isActive_ = false;
};

/// Takes its turn by its place in a depth-first walk of its hierarchy, as of its first run.
class HierarchyActivator final : public TimeActivator {
 public:
  int sortCode() override;

 private:
  int sortCode_ = -1;
};

/// Takes its turn at random. The draw needs an active object, so those that start hidden all sort as 0.
class RandomActivator final : public TimeActivator {
 public:
  int sortCode() override { return sortCode_; }

 private:
  void OnStart() override;

  int sortCode_ = 0;
};

}  // namespace Kestrova
