#pragma once

#include "engine/ui/Widget.h"

namespace engine::ui {

/// Something that knows how much room it would like, for a fitter on its object to ask.
class Measurable {
 public:
  virtual float preferredWidth() = 0;
  /// Asked once the width is settled.
  virtual float preferredHeight() = 0;

 protected:
  ~Measurable() = default;
};

/// Tells the layout group above how to treat this object.
class LayoutElement final : public Widget {
 public:
  static void Describe(Type<LayoutElement>& type);

  /// Above 0, the object's length along a row or column is this share of the room that the others leave.
  float flexible = 0;
  /// Leaves the object where its own anchors put it.
  bool ignore = false;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Sizes its rectangle to the text or the layout group on its object.
class ContentSizeFitter final : public Widget {
 public:
  static void Describe(Type<ContentSizeFitter>& type);

  bool horizontal = false;
  bool vertical = false;

 private:
  void OnEnable() override;
};

/// The length that a rectangle asks for along x (axis 0) or y (1): the preferred one under a fitter, else its own.
float WantedLength(const RectTransform& rect, int axis);

/// Has the layouts that depend on this object run again before the frame is drawn.
void MarkLayoutDirty(SceneObject& object);

/// Runs every dirty layout now, for code that needs sizes and places at once.
void UpdateLayouts();

}  // namespace engine::ui
