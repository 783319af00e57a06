#pragma once

#include <array>
#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Camera;
class Node;
class Reader;
}  // namespace engine

namespace engine::ui {

/// Gives its object a rectangle that hangs from anchors in the nearest rectangle above it; `rect` in content.
/// It keeps the transform's x and y in step, and moving the transform moves the anchored position.
class RectTransform final : public Behaviour, TransformObserver {
 public:
  static void Describe(Type<RectTransform>& type);

  /// The object's rect transform. An object without one is given one that fills its parent.
  static RectTransform& Of(SceneObject& object);
  ~RectTransform() override;

  /// The nearest one above. Objects without a rectangle may stand between.
  RectTransform* parent() const;

  /// In local space, whose origin is the pivot.
  Rect rect() const;
  glm::vec2 size() const;
  void set_size(glm::vec2 size);

  /// Fractions of the parent's rectangle, which may lie outside [0, 1].
  glm::vec2 anchorMin() const { return anchorMin_; }
  glm::vec2 anchorMax() const { return anchorMax_; }
  void set_anchorMin(glm::vec2 anchor) { SetAnchors(anchor, anchorMax_); }
  void set_anchorMax(glm::vec2 anchor) { SetAnchors(anchorMin_, anchor); }
  void SetAnchors(glm::vec2 min, glm::vec2 max);

  /// The fraction of its own rectangle that it is placed, turned and scaled by.
  glm::vec2 pivot() const { return pivot_; }
  void set_pivot(glm::vec2 pivot);
  /// From the pivot's place between the anchors to the pivot.
  glm::vec2 anchoredPosition() const { return anchoredPosition_; }
  void set_anchoredPosition(glm::vec2 position);
  /// How much larger it is than the space between its anchors.
  glm::vec2 sizeDelta() const { return sizeDelta_; }
  void set_sizeDelta(glm::vec2 sizeDelta);

  /// Covers `length` from `start` in the parent's local space, along x (axis 0) or y (1).
  void SetSpan(int axis, float start, float length);

  /// Clockwise from the bottom left.
  std::array<glm::vec3, 4> worldCorners() const;

  /// Where a screen point meets the rectangle's plane; nothing when it looks past it. `camera` is that of the
  /// canvas: null for an overlay, whose world is the screen.
  std::optional<glm::vec3> ScreenToWorld(glm::vec2 point, const Camera* camera) const;
  std::optional<glm::vec2> ScreenToLocal(glm::vec2 point, const Camera* camera) const;
  bool ContainsScreenPoint(glm::vec2 point, const Camera* camera) const;

 private:
  void Read(const Node& node, Reader& reader);
  void WatchTransform();
  void OnCreate() override { WatchTransform(); }
  void OnEnable() override { Place(); }
  void OnParentChanged() override { Place(); }
  void OnTransformChanged() override;

  Rect parentRect() const;
  glm::vec2 anchorPoint() const;
  void Place();
  static void PlaceChildren(SceneObject& object);

  glm::vec2 anchorMin_{0};
  glm::vec2 anchorMax_{1};
  glm::vec2 pivot_{0.5f};
  glm::vec2 anchoredPosition_;
  glm::vec2 sizeDelta_;
  /// The local position last seen, by which a move from outside is told from a turn or a scaling.
  std::optional<glm::vec2> placedAt_;
  std::optional<Rect> announcedRect_;
};

/// The screen point of a point on a canvas with this camera, or with none.
glm::vec2 WorldToScreen(glm::vec3 point, const Camera* camera);

}  // namespace engine::ui

namespace ui = engine::ui;
