#pragma once

#include "engine/ui/RectTransform.h"

namespace engine::ui {

class Canvas;

/// A behaviour that lives in a rectangle. Whoever overrides a callback of a widget also calls the one it replaces.
class Widget : public Behaviour {
 public:
  RectTransform& rectTransform() const;
  /// The canvas that it is drawn on, if any.
  Canvas* canvas() const;

 protected:
  /// The local rectangle changed while the widget was enabled.
  virtual void OnRectChanged() {}

 private:
  friend class RectTransform;

  mutable Handle<RectTransform> rectTransform_;
};

/// The object's first behaviour of a type or an interface that is active and enabled.
template <class T>
T* EnabledOn(const SceneObject& object) {
  for (Behaviour& behaviour : object.behaviours()) {
    if (T* match = behaviour.isActiveAndEnabled() ? dynamic_cast<T*>(&behaviour) : nullptr) return match;
  }
  return nullptr;
}

}  // namespace engine::ui
