#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Pointer.h"

namespace Nerq {

/// A pop-up that goes to a screen point and tells content on which sides it sticks out of a viewport, so that content
/// can flip it. It has the focus while a pointer is over it or anything retains it.
class FloatBox final : public engine::Behaviour, public ui::HoverHandler {
 public:
  /// The sides that stick out: one bit each, of which left wins over right and bottom over top.
  enum class StyleType {
    Normal = 0,
    Left = 1,
    Right = 2,
    Top = 4,
    Bottom = 8,
    LeftTop = Left | Top,
    RightTop = Right | Top,
    LeftBottom = Left | Bottom,
    RightBottom = Right | Bottom,
  };

  /// What to do on entering one case. `Normal` also stands in for every case that is not listed.
  struct Style {
    static void Describe(engine::Type<Style>& type);

    StyleType type = StyleType::Normal;
    engine::Event<> callback;
  };

  static void Describe(engine::Type<FloatBox>& type);

  /// In screen pixels. Nothing changes without a canvas, or for a point that misses the parent's plane.
  void set_position(glm::vec2 point);

  /// The caller balances these: the count may go below zero.
  void Retain();
  void Release();

  void OnPointerEnter(const ui::Pointer&) override;
  void OnPointerExit(const ui::Pointer&) override { ReleasePointer(); }

  engine::Event<> onFocus;
  engine::Event<> onDefocus;
  engine::Handle<ui::RectTransform> viewport;
  /// What is measured, when not the box's own rectangle.
  engine::Handle<ui::Graphic> graphic;
  std::vector<Style> styles;

 private:
  void OnDisable() override { ReleasePointer(); }
  void ReleasePointer();

  bool Place(glm::vec2 point, const ui::Canvas& canvas);
  engine::Rect Measure(const engine::Camera* camera) const;
  void Apply(StyleType type);

  StyleType styleType_ = StyleType::Normal;
  int count_ = 0;
  bool isPointerEnter_ = false;
};

}  // namespace Nerq
