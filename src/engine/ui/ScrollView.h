#pragma once

#include "engine/ui/Pointer.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Lets the player drag and fling a content rectangle about inside a viewport, which a `Mask` should clip. It runs on
/// real time, after the updates, and leaves the content alone in a frame in which code set its position.
class ScrollView : public Widget, public DragHandler {
 public:
  static void Describe(Type<ScrollView>& type);

  /// Its own rectangle, unless content names another.
  RectTransform& viewport() const { return viewport_ ? *viewport_ : rectTransform(); }

  /// 0 shows the content's left or bottom end, 1 its right or top end. It is 0 where the content does not overflow.
  glm::vec2 normalizedPosition() const;
  /// May lie beyond the ends. It stops a fling, and only moves along the axes that scroll.
  void set_normalizedPosition(glm::vec2 position);

  void OnGrab(const Pointer&) override { velocity = {}; }
  void OnBeginDrag(const Pointer& pointer) override;
  void OnDrag(const Pointer& pointer) override;
  void OnEndDrag(const Pointer& pointer) override;
  void OnWheel(glm::vec2 notches) override;

  Handle<RectTransform> content;
  bool horizontal = false;
  bool vertical = true;
  /// Of the content, in canvas units a second.
  glm::vec2 velocity;
  /// The share of a fling's speed that is left after a second.
  float decelerationRate = 0.135f;
  /// The seconds that the content takes to spring back from beyond an end.
  float elasticity = 0.1f;

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  /// A drag in progress, in the viewport's space.
  struct Grip {
    int pointerId;
    glm::vec2 pointerStart, contentStart;
    /// Where the content was at the end of the last frame.
    glm::vec2 contentBefore;
  };

  /// The content's rectangle in the viewport's space, grown about its pivot to at least the viewport's size.
  Rect contentRect() const;
  /// How far the content would lie beyond its ends after moving by `shift`.
  glm::vec2 Overshoot(glm::vec2 shift = {}) const;
  void MoveBy(glm::vec2 shift);
  void Coast(float seconds);

  Handle<RectTransform> viewport_;
  std::optional<Grip> grip_;
  bool wasPositioned_ = false;
};

}  // namespace engine::ui
