/*
 * Keeps a toggle's state, its graphics and its group in step. Clicks, submits and both setters end
 * in `Set`, which asks the group for leave, writes the state, switches the others off, updates the
 * graphics and notifies last. The group switches its members through the same setters, so each of
 * them passes the same checks.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/Type.h"

namespace engine::ui {

void Toggle::Describe(Type<Toggle>& type) {
  type.Base<Selectable>()
      .Field("isOn", &Toggle::isOn_)
      .Field("group", &Toggle::group_)
      .Field("onGraphic", &Toggle::onGraphic)
      .Field("offGraphic", &Toggle::offGraphic)
      .Field("onValueChanged", &Toggle::onValueChanged)
      .Method("isOn", &Toggle::set_isOn)
      .Method("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

ToggleGroup* Toggle::group() const { return group_.get(); }

void Toggle::set_group(ToggleGroup* group) {
  if (group_) group_->Unregister(*this);
  group_ = group;
  // A disabled toggle only remembers the group; `OnEnable` joins it later.
  if (heedsGroup()) JoinGroup();
}

void Toggle::OnEnable() {
  JoinGroup();
  ShowState();
}

void Toggle::OnDisable() {
  if (group_) group_->Unregister(*this);
  Selectable::OnDisable();
}

void Toggle::ShowState() {
  if (onGraphic) onGraphic->SetActive(isOn_);
  if (offGraphic) offGraphic->SetActive(!isOn_);
}

void Toggle::Flip() {
  if (isUsable()) set_isOn(!isOn_);
}

void Toggle::Set(bool isOn, bool notifies) {
  if (isOn == isOn_) return;
  // A toggle that does not heed its group changes freely. `JoinGroup` settles any conflict when it
  // is enabled.
  ToggleGroup* group = heedsGroup() ? group_.get() : nullptr;
  // The last toggle that is on stays on unless the group allows none.
  if (group && !isOn && !group->allowSwitchOff && !group->IsAnyOtherOn(*this)) return;

  // Must come before the others are switched off: each of them may only go off if it finds another
  // one on, and that is this one.
  isOn_ = isOn;
  if (group && isOn) group->SwitchOthersOff(*this, notifies);
  ShowState();
  if (notifies) Notify();
}

void Toggle::JoinGroup() {
  if (!group_) return;
  // Registering comes first for the same reason: the others look for one that is on among the
  // members. The toggle that joins while on wins, and the others notify their listeners.
  group_->Register(*this);
  if (isOn_) group_->SwitchOthersOff(*this);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) { type.Field("allowSwitchOff", &ToggleGroup::allowSwitchOff); }

void ToggleGroup::Register(Toggle& toggle) {
  if (std::ranges::find(toggles_, Handle(&toggle)) == toggles_.end()) toggles_.push_back(&toggle);
}

void ToggleGroup::Unregister(Toggle& toggle) { std::erase(toggles_, Handle(&toggle)); }

void ToggleGroup::SwitchOthersOff(const Toggle& toggle, bool notifies) {
  // Listeners may add and remove members.
  for (const Handle<Toggle>& other : std::vector(toggles_)) {
    if (!other || other.get() == &toggle) continue;
    notifies ? other->set_isOn(false) : other->SetIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::IsAnyOtherOn(const Toggle& toggle) const {
  // Handles may be empty, so each is tested before use.
  return std::ranges::any_of(toggles_, [&](auto& other) { return other && other.get() != &toggle && other->isOn(); });
}

}  // namespace engine::ui
