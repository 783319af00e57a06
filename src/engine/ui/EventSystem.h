#pragma once

#include <vector>

#include "engine/ui/Pointer.h"

namespace engine {
struct Touch;
}

namespace engine::ui {

/// Turns touches into the events of "engine/ui/Pointer.h", at the start of each frame, and keeps the selection.
class EventSystem {
 public:
  /// Every hit of every canvas's raycaster, topmost first.
  std::vector<RaycastHit> Raycast(const Pointer& pointer) const;

  SceneObject* selected() const { return selected_.get(); }
  /// The object selected before hears of it. A press outside the selected object clears the selection.
  void set_selected(SceneObject* object);

  /// Sends the event to the enabled handlers on exactly this object.
  static void Click(SceneObject& object, const Pointer& pointer = {});
  static void Submit(SceneObject& object);

  void Update();

 private:
  /// A pointer that is down, and the objects that it owes events.
  struct Contact {
    Pointer pointer;
    Handle<SceneObject> pressed, clickable, draggable;
    bool isDragging = false;
    /// The hit and its ancestors, innermost first.
    std::vector<Handle<SceneObject>> hovered;
  };

  void Follow(const Touch& touch);
  void Press(Contact& contact);
  void Move(Contact& contact, glm::vec2 position);
  void Drag(Contact& contact);
  void Release(Contact& contact);
  void Hover(Contact& contact, SceneObject* innermost);
  RaycastHit TopmostHit(const Pointer& pointer) const;
  /// Whether a pointer on the middle of a pressed object would still reach it, with nothing come over it.
  bool IsUncovered(SceneObject& object) const;

  std::vector<Contact> contacts_;
  Handle<SceneObject> selected_;
};

}  // namespace engine::ui
