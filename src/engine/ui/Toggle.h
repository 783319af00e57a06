#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

/// A control that a click or a submit switches on and off. It is a member of its group while it is enabled.
class Toggle : public Selectable, public ClickHandler, public SubmitHandler {
 public:
  static void Describe(Type<Toggle>& type);

  bool isOn() const { return isOn_; }
  /// Raises `onValueChanged` on a real change, after the group has switched the others off.
  void set_isOn(bool isOn) { Set(isOn, true); }
  /// The same, but neither this toggle nor the others raise anything.
  void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

  ToggleGroup* group() const;
  void set_group(ToggleGroup* group);

  void OnPointerClick(const Pointer&) override { Flip(); }
  void OnSubmit() override { Flip(); }

  Event<bool> onValueChanged;
  /// Objects that are active only while it is on, and only while it is off.
  Handle<SceneObject> onGraphic, offGraphic;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Whether a change of state concerns the group.
  virtual bool heedsGroup() const { return isActiveAndEnabled(); }
  /// Tells the listeners of a change.
  virtual void Notify() { onValueChanged.Invoke(isOn_); }
  /// Brings the graphics in line with the state.
  void ShowState();

  /// Writing these raises nothing, shows nothing and tells no group.
  bool isOn_ = false;
  Handle<ToggleGroup> group_;

 private:
  void Flip();
  void Set(bool isOn, bool notifies);
  void JoinGroup();
};

/// Lets at most one of its toggles be on. It works whether or not it is active itself.
class ToggleGroup final : public Behaviour {
 public:
  static void Describe(Type<ToggleGroup>& type);

  /// Neither changes the state of any toggle, and registering twice does no harm.
  void Register(Toggle& toggle);
  void Unregister(Toggle& toggle);

  /// Switches off every member but this one.
  void SwitchOthersOff(const Toggle& toggle, bool notifies = true);
  bool IsAnyOtherOn(const Toggle& toggle) const;

  /// Whether the one that is on may be switched off, leaving none.
  bool allowSwitchOff = false;

 private:
  std::vector<Handle<Toggle>> toggles_;
};

}  // namespace engine::ui
