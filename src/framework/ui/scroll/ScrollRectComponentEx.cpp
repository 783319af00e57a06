/*
 * Adds a selection to the snapping list, with events for the arrows and, given a style, one toggle
 * per cell. `MoveTo` moves the selection at once and keeps the destination in `selectedIndex_`
 * while the list scrolls there; when that is null, the selection follows the nearest cell.
 * `OnListChanged` and `ClearTarget` make the switch back. The toggles are matched anew when
 * `count` finds other cells.
 */
#include "framework/ui/scroll/ScrollRectComponentEx.h"

#include "engine/core/Lists.h"
#include "engine/core/ScopeExit.h"
#include "engine/core/Type.h"
#include "framework/StyleUtility.h"

namespace Nerq {
namespace {

/// The component on the axis that scrolls, since the other is 0.
int CellOf(glm::ivec2 index) { return std::max(index.x, index.y); }

}  // namespace

void ScrollRectToggle::Describe(engine::Type<ScrollRectToggle>& type) {
  type.Field("onSelected", &ScrollRectToggle::onSelected)
      .Field("handler", &ScrollRectToggle::handler)
      .Field("index", &ScrollRectToggle::index)
      .Method("Select", &ScrollRectToggle::Select);
}

void ScrollRectToggle::Select() {
  if (handler) handler->MoveTo(index);
}

void ScrollRectComponentEx::Describe(engine::Type<ScrollRectComponentEx>& type) {
  type.Base<ScrollRectComponent>()
      .Field("onPreviousChanged", &ScrollRectComponentEx::onPreviousChanged)
      .Field("onNextChanged", &ScrollRectComponentEx::onNextChanged)
      .Field("toggleStyle", &ScrollRectComponentEx::toggleStyle)
      .Method("MoveTo", &ScrollRectComponentEx::SetTo)
      .Method("SetTo", &ScrollRectComponentEx::SetTo)
      .Method("Previous", &ScrollRectComponentEx::Previous)
      .Method("Next", &ScrollRectComponentEx::Next);
}

ScrollRectComponentEx::ScrollRectComponentEx() { onChanged.Add(this, &ScrollRectComponentEx::OnListChanged); }

glm::ivec2 ScrollRectComponentEx::selectedIndex() {
  return selectedIndex_ == IndexNull ? index() : glm::min(selectedIndex_, length() - 1);
}

int ScrollRectComponentEx::length() { return toggles_.empty() ? CellOf(count()) : std::ssize(toggles_); }

ScrollRectToggle* ScrollRectComponentEx::Get(int index) const {
  if (!engine::IsIndexOf(index, cells_)) return nullptr;
  const auto found = toggles_.find(cells_[index].object);
  return found == toggles_.end() ? nullptr : found->second.get();
}

glm::ivec2 ScrollRectComponentEx::count() {
  if (const auto& cells = submitHandlers(); cells != cells_) {
    // Stored before the call below, which can come back here through `selectedIndex()` and
    // `length()`. The lists are equal by then, so the recursion ends.
    cells_ = cells;
    OnCellsChanged();
  }
  return OnAxis(std::ssize(cells_));
}

void ScrollRectComponentEx::UpdateData() {
  selectedIndex_ = IndexNull;
  ScrollRectComponent::UpdateData();
}

void ScrollRectComponentEx::MoveTo(glm::ivec2 destination) {
  // A listener told of its selection may answer with `Select`, which leads back here; `isMoving_`
  // stops that.
  if (isMoving_ || destination == selectedIndex()) return;
  UpdateSelection(CellOf(selectedIndex()), CellOf(destination));
  selectedIndex_ = destination;
  ScrollRectComponent::MoveTo(destination);
}

// A move that is cut short, or that had nowhere to go, leaves the selection with the nearest cell.
void ScrollRectComponentEx::ClearTarget() {
  ScrollRectComponent::ClearTarget();
  // Read before the reset, after which `selectedIndex()` answers the nearest cell. A list that was
  // heading for 4 and is let go at 2 selects 2 here.
  const int selected = CellOf(selectedIndex());
  selectedIndex_ = IndexNull;
  if (selected != CellOf(index())) UpdateSelection(selected, CellOf(index()));
}

void ScrollRectComponentEx::OnListChanged(glm::vec2 index) {
  const glm::ivec2 nearest = ScrollRectUtility::Round(index);
  // Cells passed on the way to a destination select nothing. Without a destination, `index()`
  // still gives the former cell, since it is updated after this event.
  if (selectedIndex_ == IndexNull) {
    UpdateSelection(CellOf(this->index()), engine::Clamp(CellOf(nearest), 0, length() - 1));
  } else if (nearest == selectedIndex()) {
    selectedIndex_ = IndexNull;
  }
}

void ScrollRectComponentEx::OnCellsChanged() {
  // The toggles come first: `selectedIndex()` is limited by their number, and `RaiseSelected`
  // looks among them.
  if (toggleStyle) MatchToggles();
  const int last = std::ssize(cells_) - 1;
  const int selected = engine::Clamp(CellOf(selectedIndex()), 0, last);
  RaiseSelected(selected);
  onPreviousChanged.Invoke(selected > 0);
  onNextChanged.Invoke(selected < last);
}

void ScrollRectComponentEx::MatchToggles() {
  auto unclaimed = std::exchange(toggles_, {});
  // Toggles whose cells remain move over with their nodes, and a cell without one inserts nothing.
  // What is left in `unclaimed` belongs to cells that are gone.
  for (const SubmitHandler& cell : cells_) toggles_.insert(unclaimed.extract(cell.object));
  for (const auto& [cell, toggle] : unclaimed) {
    if (toggle) toggle->object().Destroy();
  }

  for (int i = 0; i < std::ssize(cells_); ++i) {
    engine::Handle<ScrollRectToggle>& toggle = toggles_[cells_[i].object];
    const bool isNew = !toggle;
    if (isNew) toggle = StyleUtility::Instantiate(toggleStyle);
    toggle->handler = this;
    toggle->index = i;
    toggle->object().set_siblingIndex(i + 1);
    // A new toggle is activated only once its handler, index and place are set.
    if (isNew) toggle->object().SetActive(true);
  }
}

void ScrollRectComponentEx::UpdateSelection(int from, int to) {
  const int last = length() - 1;
  // A move beyond the end selects the last cell, unless it starts there, and the arrows go by that cell.
  const int cell = std::min(to, last);
  // With 5 cells, going from 2 to 7 selects 4, while going from 4 to 7 selects nothing.
  if (to <= last || from < last) RaiseSelected(cell);
  // The arrows are told only when the move starts or ends at an edge: of 5 cells, 1 to 2 raises
  // neither event, and 0 to 2 raises the previous one with true.
  if (cell <= 0 || from <= 0) onPreviousChanged.Invoke(cell > 0);
  if (cell >= last || from >= last) onNextChanged.Invoke(cell < last);
}

void ScrollRectComponentEx::RaiseSelected(int cell) {
  // The former value is put back, rather than false, so that a nested call does not lift the guard
  // of the outer one.
  const engine::ScopeExit restore([this, wasMoving = std::exchange(isMoving_, true)] { isMoving_ = wasMoving; });
  if (const ScrollRectToggle* toggle = Get(cell)) toggle->onSelected.Invoke();
}

}  // namespace Nerq
