/*
 * Drives a scroll view so that it comes to rest on a cell, and reports the nearest cell to
 * listeners and to the cell itself. While a node exists, each update measures the view, has
 * `Execute` work on the node, applies the event that results and writes the node's position back
 * to the view. A drag drops the node and reads the view instead; its end builds a new one from the
 * view's position and velocity. A change of cells lowers `version_`, so that the nearest cell is
 * reported again.
 */
#include "framework/ui/scroll/ScrollRectComponent.h"

#include "engine/core/Lists.h"
#include "engine/core/Type.h"
#include "engine/ui/Layout.h"
#include "framework/ui/scroll/IScrollRectSubmitHandler.h"

namespace Nerq {
namespace {

using ScrollRectUtility::Round;

/// A behaviour that is made for lists goes before a button or a toggle on the same cell.
ui::SubmitHandler* HandlerOf(const engine::SceneObject& cell) {
  ui::SubmitHandler* own = cell.Get<IScrollRectSubmitHandler>();
  return own ? own : cell.Get<ui::SubmitHandler>();
}

}  // namespace

void ScrollRectComponent::Describe(engine::Type<ScrollRectComponent>& type) {
  type.Method("UpdateData", &ScrollRectComponent::UpdateData);
}

glm::vec2 ScrollRectComponent::GetSize(const ui::RectTransform* rect) {
  if (!rect) return {};
  ui::UpdateLayouts();
  return rect->size();
}

glm::ivec2 ScrollRectComponent::count() { return OnAxis(std::ssize(submitHandlers())); }

const std::vector<ScrollRectComponent::SubmitHandler>& ScrollRectComponent::submitHandlers() {
  // The list is overwritten in place and compared on the way. Two cells are equal when their
  // objects are, so a new handler on the same object is taken up without counting as a change.
  std::size_t found = 0;
  bool hasChanged = false;
  if (const ui::ScrollView* view = scrollRect(); view && view->content) {
    for (engine::SceneObject& child : view->content->object().children()) {
      if (!child.activeSelf()) continue;
      if (found == submitHandlers_.size()) submitHandlers_.emplace_back();
      const SubmitHandler cell{&child, HandlerOf(child)};
      hasChanged |= std::exchange(submitHandlers_[found++], cell) != cell;
    }
  }
  // Cells that went from the end leave no differing entry behind, so the length is checked too.
  if (hasChanged || found < submitHandlers_.size()) --version_;
  submitHandlers_.resize(found);
  return submitHandlers_;
}

ScrollRectData ScrollRectComponent::data() const {
  const ui::ScrollView* view = scrollRect();
  if (!view) return {};
  return {view->decelerationRate, view->elasticity, GetSize(view->content.get()), GetSize(&view->viewport())};
}

void ScrollRectComponent::UpdateData() { EnableNode(); }

void ScrollRectComponent::MoveTo(glm::ivec2 index) { info_ = {true, index}; }

void ScrollRectComponent::OnDrag(const ui::Pointer&) {
  const glm::vec2 index = ReadIndex();
  if (Round(index) != index_) Change(index);
}

void ScrollRectComponent::OnEndDrag(const ui::Pointer&) {
  // The node comes first, since it brings `index_` up to date, and an override of `ClearTarget`
  // may go by that index.
  EnableNode();
  ClearTarget();
}

void ScrollRectComponent::OnEnable() {
  event_ = {};
  // A list that was hidden during a drag never hears of its end.
  if (!node_ && index_ != IndexNull) EnableNode();
}

void ScrollRectComponent::OnUpdate() {
  if (node_) Drive();
  TellCloseness(ToSubmitIndex(node_ ? node_->index : ReadIndex()));
}

int ScrollRectComponent::axis() const { return scrollRect() && scrollRect()->horizontal ? 0 : 1; }

glm::ivec2 ScrollRectComponent::OnAxis(int value) const {
  glm::ivec2 index;
  index[axis()] = value;
  return index;
}

ui::ScrollView* ScrollRectComponent::scrollRect() const {
  if (!scrollRect_) scrollRect_ = object().Get<ui::ScrollView>();
  return scrollRect_.get();
}

/// The fractional index at the scroll view's own position.
glm::vec2 ScrollRectComponent::ReadIndex() {
  const glm::vec2 position = scrollRect() ? scrollRect()->normalizedPosition() : glm::vec2();
  return data_.GetIndex(position, count(), offsetScale());
}

void ScrollRectComponent::Measure() {
  data_ = data();
  count_ = count();
}

void ScrollRectComponent::EnableNode() {
  // Read before `Measure`, which lowers the version when the cells differ. The change is then
  // reported even if the nearest index is the same, as another cell may now stand there.
  const int versionBefore = version_;
  Measure();
  ScrollRectNode node;
  if (const ui::ScrollView* view = scrollRect()) node = {view->velocity, view->normalizedPosition()};
  node.index = data_.GetIndex(node.normalizedPosition, count_, offsetScale());
  node_ = node;
  if (version_ != versionBefore || Round(node.index) != index_) Change(node.index);
}

void ScrollRectComponent::Drive() {
  Measure();
  if (info_.isVail) ClampTarget();
  if (ScrollRectUtility::Execute(version_, engine::Time::delta(), offsetScale(), count_, data_, info_, *node_,
                                 event_)) {
    Apply(event_);
  }
  if (ui::ScrollView* view = scrollRect()) view->set_normalizedPosition(node_->normalizedPosition);
}

void ScrollRectComponent::ClampTarget() {
  // With 5 cells, 9 becomes 4. An empty list, and the axis that does not scroll, give 0 rather
  // than -1.
  const glm::ivec2 cell = glm::clamp(info_.index, glm::ivec2(0), glm::max(count_ - 1, 0));
  if (std::exchange(info_.index, cell) != cell) --version_;
}

void ScrollRectComponent::Apply(ScrollRectEvent event) {
  // Stored before the listeners run, so that a version they lower stays lowered. The event is a
  // copy because a listener may have this component enabled anew, and `OnEnable` clears `event_`.
  version_ = event.version;
  if (event.flag.Has(ScrollRectEvent::Flag::Changed)) Change(event.index);
  // A listener may have set off for another cell by now.
  if (event.flag.Has(ScrollRectEvent::Flag::SameAsInfo) && info_.index == Round(event.index)) ClearTarget();
}

void ScrollRectComponent::Change(glm::vec2 index) {
  onChanged.Invoke(index);
  // Looked up after `onChanged`, whose listeners may have refreshed the cells. An index outside
  // the list gives an empty cell, which is remembered too, so coming back submits the same cell
  // again.
  const SubmitHandler cell = CellAt(engine::RoundToInt(ToSubmitIndex(index)));
  if (std::exchange(submitHandler_, cell) != cell && cell.handler) cell.handler->OnSubmit();
  index_ = Round(index);
}

ScrollRectComponent::SubmitHandler ScrollRectComponent::CellAt(int position) const {
  return engine::IsIndexOf(position, submitHandlers_) ? submitHandlers_[position] : SubmitHandler();
}

void ScrollRectComponent::TellCloseness(float position) const {
  const auto tell = [this](int cell, float closeness) {
    if (auto* handler = CellAt(cell).handler.As<IScrollRectSubmitHandler>()) handler->OnScrollRectDrag(closeness);
  };
  const int before = engine::FloorToInt(position), after = engine::CeilToInt(position);
  // On a whole position both distances below would be 0. At 2.25, cell 2 hears 0.75 and cell 3
  // hears 0.25.
  if (before == after) return tell(before, 1);
  tell(before, float(after) - position);
  tell(after, position - float(before));
}

}  // namespace Nerq
