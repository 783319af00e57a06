/*
 * Turns touches into press, drag, click and hover events on scene objects. Update feeds each touch
 * to Follow, which keeps one Contact from the touch's beginning to its end and takes it through
 * Press, Move and Release. The contact remembers whom it owes events, so an up, an end of drag or
 * an exit still reaches the right object when the pointer is elsewhere by then. Targets come from
 * the topmost raycast hit, climbing through its parents to the nearest enabled handler.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Engine.h"
#include "engine/host/Input.h"
#include "engine/host/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Canvases.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

/// How far a pointer strays before it drags, as a share of the screen's shorter side.
constexpr float kDragThreshold = 0.015f;

// A hit on a child without such a handler counts for the nearest ancestor that has one enabled. An
// empty hit gives null, which Send ignores.
template <class Handler>
SceneObject* NearestWith(const RaycastHit& hit) {
  SceneObject* object = hit.object.get();
  while (object && !EnabledOn<Handler>(*object)) object = object->parent();
  return object;
}

template <class Handler, class... Parameters>
void Send(Handle<SceneObject> object, void (Handler::*event)(Parameters...), const auto&... arguments) {
  if (!object) return;
  for (Behaviour* behaviour : object->GetAll<Behaviour>()) {
    auto* handler = dynamic_cast<Handler*>(behaviour);
    // Checked right before each call, so a behaviour that an earlier handler has just switched off
    // is skipped.
    if (handler && behaviour->isActiveAndEnabled()) Guard(behaviour, [&] { (handler->*event)(arguments...); });
  }
}

// Measures the straight distance from the press, not the path travelled. On a 1920 by 1080 screen
// the limit is 0.015 * 1080 = 16.2.
bool HasStrayed(const Pointer& pointer) {
  const glm::vec2 screen = Get<Screen>().size();
  return glm::distance(pointer.position, pointer.pressPosition) > kDragThreshold * std::min(screen.x, screen.y);
}

}  // namespace

std::vector<RaycastHit> EventSystem::Raycast(const Pointer& pointer) const {
  std::vector<RaycastHit> hits;
  // The list runs back to front and raycasters append, so going through it in reverse puts the
  // front canvas's hits first.
  for (const Handle<Canvas>& canvas : Get<Canvases>().backToFront() | std::views::reverse) {
    if (auto* raycaster = EnabledOn<GraphicRaycaster>(canvas->object())) raycaster->Raycast(pointer, hits);
  }
  return hits;
}

void EventSystem::set_selected(SceneObject* object) {
  // The new selection is stored before the old object hears of it, so a handler that asks for
  // selected() sees the new one.
  if (object != selected()) Send(std::exchange(selected_, object), &DeselectHandler::OnDeselect);
}

void EventSystem::Click(SceneObject& object, const Pointer& pointer) {
  Send(&object, &ClickHandler::OnPointerClick, pointer);
}

void EventSystem::Submit(SceneObject& object) { Send(&object, &SubmitHandler::OnSubmit); }

void EventSystem::Update() {
  const auto& input = Get<Input>();
  for (const Touch& touch : input.touches()) Follow(touch);
  if (input.wheel() != glm::vec2()) {
    const RaycastHit hit = TopmostHit({.id = Touch::kMouse, .position = input.pointer()});
    Send(NearestWith<DragHandler>(hit), &DragHandler::OnWheel, input.wheel());
  }
  // Runs after the touches, so a press that has just cleared the selection leaves Return nothing
  // to submit.
  if (selected_ && input.WentDown(Key::Return)) Submit(*selected_);
}

void EventSystem::Follow(const Touch& touch) {
  if (touch.phase == Touch::Phase::Began) {
    return Press(contacts_.emplace_back(Contact{{touch.id, touch.position, {}, touch.position}}));
  }
  const auto contact = std::ranges::find(contacts_, touch.id, [](const Contact& c) { return c.pointer.id; });
  // A touch whose beginning made no contact is ignored.
  if (contact == contacts_.end()) return;
  // The last position counts too, so the release is judged by what lies under the pointer at the
  // end.
  Move(*contact, touch.position);
  if (touch.phase == Touch::Phase::Ended) {
    Release(*contact);
    contacts_.erase(contact);
  }
}

void EventSystem::Press(Contact& contact) {
  Pointer& pointer = contact.pointer;
  pointer.pressHit = pointer.hit = TopmostHit(pointer);
  SceneObject* under = pointer.hit.object.get();
  Hover(contact, under);
  if (selected_ && !(under && under->IsWithin(*selected_))) set_selected(nullptr);

  // These may be three different objects: for a button inside a scrolling list, the button is
  // pressed and clickable while the list is draggable.
  contact.pressed = NearestWith<PressHandler>(pointer.hit);
  contact.clickable = NearestWith<ClickHandler>(pointer.hit);
  contact.draggable = NearestWith<DragHandler>(pointer.hit);
  Send(contact.pressed, &PressHandler::OnPointerDown, pointer);
  Send(contact.draggable, &DragHandler::OnGrab, pointer);
}

void EventSystem::Move(Contact& contact, glm::vec2 position) {
  Pointer& pointer = contact.pointer;
  pointer.delta = position - std::exchange(pointer.position, position);
  pointer.hit = TopmostHit(pointer);
  // Done even when the pointer rests, since objects can move beneath it.
  Hover(contact, pointer.hit.object.get());
  if (contact.draggable && pointer.delta != glm::vec2()) Drag(contact);
}

void EventSystem::Drag(Contact& contact) {
  if (!contact.isDragging) {
    if (!HasStrayed(contact.pointer)) return;
    contact.isDragging = true;
    // Scrolling a list by one of its buttons must not click the button. An object that takes both
    // drags and clicks stays clickable.
    if (contact.clickable != contact.draggable) contact.clickable = nullptr;
    if (contact.pressed != contact.draggable) {
      // The pressed object gets its up event early, and the null left behind keeps Release from
      // sending a second one.
      Send(std::exchange(contact.pressed, nullptr), &PressHandler::OnPointerUp, contact.pointer);
    }
    Send(contact.draggable, &DragHandler::OnBeginDrag, contact.pointer);
  }
  // The move that crosses the threshold sends both the begin and the first drag.
  Send(contact.draggable, &DragHandler::OnDrag, contact.pointer);
}

void EventSystem::Release(Contact& contact) {
  const Pointer& pointer = contact.pointer;
  Send(contact.pressed, &PressHandler::OnPointerUp, pointer);
  // A finger that slid off takes its click back. One that never dragged keeps it when what it pressed has only moved
  // from under it, as a button of a window that is still popping up does, with nothing else to click come under the
  // finger (as a cell of a list that glides on would) nor over the button.
  if (SceneObject* clickable = contact.clickable.get()) {
    const SceneObject* under = NearestWith<ClickHandler>(pointer.hit);
    const bool hasMovedAway = !contact.isDragging && !HasStrayed(pointer) && !under && IsUncovered(*clickable);
    if (clickable == under || hasMovedAway) Click(*clickable, pointer);
  }
  if (contact.isDragging) Send(contact.draggable, &DragHandler::OnEndDrag, pointer);
  // Without an innermost object, everything still hovered gets its exit.
  Hover(contact, nullptr);
}

// Only the difference between the old and new chains is told. Going from one child to its sibling
// sends an exit and an enter to those two and nothing to their common parent.
void EventSystem::Hover(Contact& contact, SceneObject* innermost) {
  std::vector<Handle<SceneObject>> hovered;
  for (SceneObject* object = innermost; object; object = object->parent()) hovered.push_back(object);
  const auto sendToThoseNotIn = [&](const auto& objects, const auto& others, auto event) {
    for (const Handle<SceneObject>& object : objects) {
      if (std::ranges::find(others, object) == others.end()) Send(object, event, contact.pointer);
    }
  };
  sendToThoseNotIn(contact.hovered, hovered, &HoverHandler::OnPointerExit);
  sendToThoseNotIn(hovered, contact.hovered, &HoverHandler::OnPointerEnter);
  contact.hovered = std::move(hovered);
}

bool EventSystem::IsUncovered(SceneObject& object) const {
  const auto* rect = object.Get<RectTransform>();
  if (!rect) return false;
  const auto corners = rect->worldCorners();
  const Canvas* canvas = Canvas::Of(object);
  // Corners 0 and 2 lie opposite each other, so half their sum is the middle.
  const glm::vec2 middle = WorldToScreen((corners[0] + corners[2]) * 0.5f, canvas ? canvas->camera() : nullptr);
  return NearestWith<ClickHandler>(TopmostHit({.position = middle})) == &object;
}

RaycastHit EventSystem::TopmostHit(const Pointer& pointer) const {
  const std::vector<RaycastHit> hits = Raycast(pointer);
  return hits.empty() ? RaycastHit() : hits.front();
}

}  // namespace engine::ui
