#pragma once

#include <unordered_map>

#include "framework/Events.h"
#include "framework/ui/scroll/ScrollRectComponent.h"

namespace Nerq {

class ScrollRectComponentEx;

/// Stands for one cell of a list, as a page dot or a tab does.
class ScrollRectToggle final : public engine::Behaviour {
 public:
  static void Describe(engine::Type<ScrollRectToggle>& type);

  /// Moves the list to its cell.
  void Select();

  /// Raised when its cell becomes the selected one. The list ignores moves that are asked for from here.
  engine::Event<> onSelected;
  engine::Handle<ScrollRectComponentEx> handler;
  int index = 0;
};

/// A snapping list with a selected cell: the one that it is moving to, or else the nearest.
class ScrollRectComponentEx : public ScrollRectComponent {
 public:
  static void Describe(engine::Type<ScrollRectComponentEx>& type);

  ScrollRectComponentEx();

  glm::ivec2 selectedIndex();
  /// The number of toggles or, without any, of cells.
  int length();
  /// Null for a cell without a toggle.
  ScrollRectToggle* Get(int index) const;

  glm::ivec2 count() override;
  void UpdateData() override;

  /// Selects a cell and sets off for it, unless it is selected already.
  void MoveTo(glm::ivec2 destination) override;
  void MoveTo(int index) { MoveTo(OnAxis(index)); }
  void SetTo(int index) { MoveTo(index); }
  void Previous() { MoveTo(selectedIndex() - OnAxis(1)); }
  void Next() { MoveTo(selectedIndex() + OnAxis(1)); }

  /// Whether there is a cell before, or after, the selected one.
  UI::ActiveEvent onPreviousChanged, onNextChanged;
  /// Optional. It is cloned for each cell beside itself, and should be the inactive first child of its parent.
  engine::Handle<ScrollRectToggle> toggleStyle;

 protected:
  void ClearTarget() override;

 private:
  void OnListChanged(glm::vec2 index);
  void OnCellsChanged();
  void MatchToggles();
  void UpdateSelection(int from, int to);
  void RaiseSelected(int cell);

  bool isMoving_ = false;
  /// The selection while the list travels to it; `IndexNull` while it follows the list.
  glm::ivec2 selectedIndex_ = IndexNull;
  /// As of the last count.
  std::vector<SubmitHandler> cells_;
  std::unordered_map<engine::Handle<engine::SceneObject>, engine::Handle<ScrollRectToggle>> toggles_;
};

}  // namespace Nerq
