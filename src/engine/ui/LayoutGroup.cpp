/*
 * Places child rectangles in a row, a column or a grid, one axis at a time. Each layout works out
 * the length of its whole block of content and an offset for every item within it, and Place turns
 * these into a position that respects the alignment. Flexible items in a linear layout share what
 * the fixed ones and the gaps leave over.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Type.h"

namespace engine::ui {
namespace {

// The check for zero matters, since count is unsigned and count - 1 would wrap around.
float GapsBetween(std::size_t count, float spacing) { return count == 0 ? 0 : float(count - 1) * spacing; }

}  // namespace

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("padding", &LayoutGroup::padding_)
      .Field("spacing", &LayoutGroup::spacing_)
      .Field("alignment", &LayoutGroup::alignment_);
}

bool LayoutGroup::Arranges(const SceneObject& child) {
  const auto* element = EnabledOn<LayoutElement>(child);
  return child.activeSelf() && !(element && element->ignore);
}

std::vector<RectTransform*> LayoutGroup::items() const {
  std::vector<RectTransform*> items;
  for (SceneObject& child : object().children()) {
    if (Arranges(child)) items.push_back(&RectTransform::Of(child));
  }
  return items;
}

void LayoutGroup::Place(RectTransform& item, int axis, float blockLength, float offset, float length) const {
  const Rect inside = room();
  const float blockStart = inside.min[axis] + (inside.size()[axis] - blockLength) * PivotOf(alignment_)[axis];
  // Offsets count from the left along x but from the top along y. In a block of 60 that starts at
  // 20, an item of height 20 at offset 0 spans 60 to 80.
  item.SetSpan(axis, blockStart + (axis == 0 ? offset : blockLength - offset - length), length);
}

void LinearLayout::Describe(Type<LinearLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("expand", &LinearLayout::expand_)
      .Field("stretch", &LinearLayout::stretch_)
      .Field("reverse", &LinearLayout::reverse_);
}

void LinearLayout::Arrange(std::span<RectTransform* const> items, int axis) {
  if (axis == mainAxis_) return ArrangeAlong(items);
  for (RectTransform* item : items) {
    const float length = stretch_ ? room().size()[axis] : WantedLength(*item, axis);
    // Each item is its own block across the main axis, so each is aligned by itself.
    Place(*item, axis, length, 0, length);
  }
}

float LinearLayout::ContentLength(std::span<RectTransform* const> items, int axis) const {
  float length = axis == mainAxis_ ? GapsBetween(items.size(), spacing_[axis]) : 0;
  for (const RectTransform* item : items) {
    if (axis != mainAxis_) {
      length = std::max(length, WantedLength(*item, axis));
    } else if (FlexibilityOf(*item) <= 0) {
      length += WantedLength(*item, axis);
    }
  }
  return length;
}

float LinearLayout::FlexibilityOf(const RectTransform& item) const {
  const auto* element = EnabledOn<LayoutElement>(item.object());
  if (element && element->flexible > 0) return element->flexible;
  return expand_ ? 1 : 0;
}

void LinearLayout::ArrangeAlong(std::span<RectTransform* const> items) {
  float shares = 0;
  for (const RectTransform* item : items) shares += FlexibilityOf(*item);
  const float fixedLength = ContentLength(items, mainAxis_);
  // In a room of 300 with spacing 10, a fixed item of 80 and two with shares 1 and 3 leave 300 -
  // 100 = 200, split into 50 and 150. If the fixed content overflows, flexible items get no
  // length.
  const float spare = shares > 0 ? std::max(room().size()[mainAxis_] - fixedLength, 0.f) : 0;

  float offset = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    RectTransform* item = items[reverse_ ? items.size() - 1 - i : i];
    const float share = FlexibilityOf(*item);
    const float length = share > 0 ? spare * share / shares : WantedLength(*item, mainAxis_);
    Place(*item, mainAxis_, fixedLength + spare, offset, length);
    offset += length + spacing_[mainAxis_];
  }
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>()
      .Field("cellSize", &GridLayout::cellSize_)
      .Field("columns", &GridLayout::columns_)
      .Field("shrink", &GridLayout::shrink_);
}

void GridLayout::Arrange(std::span<RectTransform* const> items, int axis) {
  const int columns = columnCount();
  const float blockLength = ContentLength(items, axis);
  for (int i = 0; i < std::ssize(items); ++i) {
    // Fills row by row: with 3 columns, item 4 goes to column 1 of row 1.
    const int place = axis == 0 ? i % columns : i / columns;
    Place(*items[i], axis, blockLength, float(place) * (cellSize_[axis] + spacing_[axis]), cellSize_[axis]);
  }
}

// A row that is not full is as wide as a full one, so that cells keep their places as more are added; only a grid
// that shrinks and has less than one row is narrower.
float GridLayout::ContentLength(std::span<RectTransform* const> items, int axis) const {
  const std::size_t columns = columnCount();
  const std::size_t rowLength = shrink_ ? std::min(columns, items.size()) : columns;
  // Rounds the rows up, so 7 items in 3 columns take 3 rows.
  const std::size_t count = axis == 0 ? rowLength : (items.size() + columns - 1) / columns;
  return float(count) * cellSize_[axis] + GapsBetween(count, spacing_[axis]);
}

int GridLayout::columnCount() const {
  // The last column needs no gap after it, so one spacing is added to the width: 320 holds three
  // cells of 100 with gaps of 10, as 330 / 110 = 3. The 0.01 keeps rounding errors from losing a
  // column that just fits.
  const int fitting = FloorToInt((room().width() + spacing_.x + 0.01f) / (cellSize_.x + spacing_.x));
  // At least one column, since callers divide by the result.
  return std::max(columns_.value_or(fitting), 1);
}

}  // namespace engine::ui
