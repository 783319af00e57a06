#pragma once

#include <glm/glm.hpp>

#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// A graphic under a pointer.
struct RaycastHit {
  Handle<SceneObject> object;
  /// That of the graphic's canvas; absent for an overlay.
  Handle<Camera> camera;
};

/// A finger, or the mouse while its button is down. Positions are in screen pixels.
struct Pointer {
  /// The id of the touch; never negative.
  int id = 0;
  glm::vec2 position;
  /// Since the pointer's last event.
  glm::vec2 delta;
  glm::vec2 pressPosition;
  /// The topmost hit now, and when it went down.
  RaycastHit hit;
  RaycastHit pressHit;
};

// A behaviour hears of pointers by also deriving from these. An event goes to the nearest object at or above the hit
// that has an enabled handler of its kind, and there to all of them.

/// The release goes to the object that was pressed, wherever the pointer is by then. It comes early when something
/// else, such as a list around a button, starts to drag.
class PressHandler {
 public:
  virtual void OnPointerDown(const Pointer&) {}
  virtual void OnPointerUp(const Pointer&) {}

 protected:
  ~PressHandler() = default;
};

/// A click is a press and a release on the same object, which nothing else dragged in between.
class ClickHandler {
 public:
  virtual void OnPointerClick(const Pointer& pointer) = 0;

 protected:
  ~ClickHandler() = default;
};

/// Unlike the others, these reach every object above the hit: moving onto a child is no exit. Lifting is one.
class HoverHandler {
 public:
  virtual void OnPointerEnter(const Pointer& pointer) = 0;
  virtual void OnPointerExit(const Pointer& pointer) = 0;

 protected:
  ~HoverHandler() = default;
};

/// A drag begins once the pointer has left the place of its press, and stays with the object it began on.
class DragHandler {
 public:
  /// A pointer went down that may come to drag it, whoever takes the press.
  virtual void OnGrab(const Pointer&) {}
  virtual void OnBeginDrag(const Pointer&) {}
  virtual void OnDrag(const Pointer&) {}
  virtual void OnEndDrag(const Pointer&) {}
  /// The mouse wheel turned over it; up and right are positive.
  virtual void OnWheel(glm::vec2 /*notches*/) {}

 protected:
  ~DragHandler() = default;
};

/// Acts as if clicked, when code says so or Return is pressed while it is selected.
class SubmitHandler {
 public:
  virtual void OnSubmit() = 0;

 protected:
  ~SubmitHandler() = default;
};

/// Hears when its object stops being the selected one.
class DeselectHandler {
 public:
  virtual void OnDeselect() = 0;

 protected:
  ~DeselectHandler() = default;
};

}  // namespace engine::ui
