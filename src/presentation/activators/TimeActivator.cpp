/*
 * Connects an object to its controller: creation registers it, being shown by something else
 * offers it for a turn again, and destruction removes it. The controller's switch arrives as a
 * flag that is passed on to listeners, and the two subclasses differ only in the code they sort
 * by.
 */
#include "presentation/activators/TimeActivator.h"

#include "engine/core/Random.h"
#include "engine/core/Type.h"
#include "framework/TransformUtility.h"

namespace Kestrova {

void TimeActivator::Describe(engine::Type<TimeActivator>& type) {
  type.Field("isVailOnDisable", &TimeActivator::isVailOnDisable)
      .Field("onActive", &TimeActivator::onActive)
      .Field("_controller", &TimeActivator::_controller)
      .Method("isActive", &TimeActivator::set_isActive);
}

void TimeActivator::set_isActive(bool value) {
  if (std::exchange(isActiveCache_, value) == value) return;
  onActive.Invoke(value);

  // A listener may have switched it back.
  isActive_ = isActiveCache_;
}

void TimeActivator::OnCreate() {
  if (isVailOnDisable) object().SetActive(false);
  if (_controller) _controller->Add(this);
}

void TimeActivator::OnEnable() {
  // When a listener of onActive shows the object, the cache is already true, so both flags are
  // false only if something else showed it.
  const bool isShownByOthers = !isActiveCache_ && !isActive_;
  if (isShownByOthers && isVailOnDisable && _controller) _controller->Refresh(this);
}

void TimeActivator::OnDestroy() {
  if (_controller) _controller->Remove(this);
}

int HierarchyActivator::sortCode() {
  // -1 marks a place not yet looked up. The search starts at the topmost parent, so codes are
  // comparable between activators under the same root.
  if (sortCode_ == -1) {
    const engine::SceneObject* root = &object();
    while (root->parent()) root = root->parent();
    Nerq::TransformUtility::FindNode(*root, object(), sortCode_);
  }
  return sortCode_;
}

void RandomActivator::OnStart() {
  using Limits = std::numeric_limits<int>;
  sortCode_ = engine::Global<engine::GlobalRandom>().NextInt(Limits::min(), Limits::max());
}

}  // namespace Kestrova
