#pragma once

#include <span>
#include <vector>

#include "engine/ui/Alignment.h"
#include "engine/ui/Insets.h"
#include "engine/ui/Layout.h"

namespace engine::ui {

/// Places its active children, in their order, and again after any change to them.
class LayoutGroup : public Widget, public Measurable {
 public:
  static void Describe(Type<LayoutGroup>& type);

  /// Whether a group would place this child.
  static bool Arranges(const SceneObject& child);

  std::vector<RectTransform*> items() const;
  /// Places the items along x (axis 0) or y (1).
  virtual void Arrange(std::span<RectTransform* const> items, int axis) = 0;

  float preferredWidth() override { return ContentLength(items(), 0) + padding_.total().x; }
  float preferredHeight() override { return ContentLength(items(), 1) + padding_.total().y; }

 protected:
  /// The room that the items need, without the padding.
  virtual float ContentLength(std::span<RectTransform* const> items, int axis) const = 0;

  /// The rectangle inside the padding.
  Rect room() const { return padding_.Shrink(rectTransform().rect()); }
  /// Places an item `offset` from the left or top of a block of `blockLength`, which is aligned in the room.
  void Place(RectTransform& item, int axis, float blockLength, float offset, float length) const;

  void OnEnable() override { MarkLayoutDirty(object()); }
  void OnChildrenChanged() override { MarkLayoutDirty(object()); }

  glm::vec2 spacing_;

 private:
  Insets padding_;
  Alignment alignment_ = Alignment::Center;
};

/// A row or a column. Each item keeps the length it asks for, unless it is flexible.
class LinearLayout : public LayoutGroup {
 public:
  static void Describe(Type<LinearLayout>& type);

  void Arrange(std::span<RectTransform* const> items, int axis) override;

 protected:
  explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

 private:
  float ContentLength(std::span<RectTransform* const> items, int axis) const override;
  float FlexibilityOf(const RectTransform& item) const;
  void ArrangeAlong(std::span<RectTransform* const> items);

  int mainAxis_;
  /// Makes every item flexible, so that they share the length.
  bool expand_ = false;
  /// Makes every item as high as the row or as wide as the column.
  bool stretch_ = false;
  /// Starts from the right or the bottom instead.
  bool reverse_ = false;
};

/// A row, from the left.
class HorizontalLayout final : public LinearLayout {
 public:
  HorizontalLayout() : LinearLayout(0) {}
};

/// A column, from the top.
class VerticalLayout final : public LinearLayout {
 public:
  VerticalLayout() : LinearLayout(1) {}
};

/// Cells of one size, row by row from the top left.
class GridLayout final : public LayoutGroup {
 public:
  static void Describe(Type<GridLayout>& type);

  void Arrange(std::span<RectTransform* const> items, int axis) override;

 private:
  float ContentLength(std::span<RectTransform* const> items, int axis) const override;
  int columnCount() const;

  glm::vec2 cellSize_{100};
  /// As many as fit, unless it is given.
  std::optional<int> columns_;
  /// Cells that fill less than one row take only their own width, so that the alignment places them and not the
  /// empty rest of the row.
  bool shrink_ = false;
};

}  // namespace engine::ui
