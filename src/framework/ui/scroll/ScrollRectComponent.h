#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/ScrollView.h"
#include "framework/ui/scroll/ScrollRectUtility.h"

namespace Nerq {

/// Makes the scroll view on its object snap to cells, on scaled time. The cells are the active children of the
/// content, all of one length, and count from the left or from the bottom.
class ScrollRectComponent : public engine::Behaviour, public ui::DragHandler {
 public:
  /// A cell, and the behaviour on it, if any, that hears when it becomes the nearest one.
  struct SubmitHandler {
    bool operator==(const SubmitHandler& other) const { return object == other.object; }

    engine::Handle<engine::SceneObject> object;
    engine::Handle<ui::SubmitHandler> handler;
  };

  static constexpr glm::ivec2 IndexNull{-1, -1};

  static void Describe(engine::Type<ScrollRectComponent>& type);

  /// The size of a rectangle once the layouts that are due have run; zero for none.
  static glm::vec2 GetSize(const ui::RectTransform* rect);

  /// Where in the viewport cells rest, from 0 at its start to 1 at its end.
  virtual float offsetScale() const { return 0.5f; }
  /// The number of cells on the axis that scrolls, and 0 on the other. It looks for the cells anew.
  virtual glm::ivec2 count();
  /// The cells, likewise. Empty without a scroll view or content.
  const std::vector<SubmitHandler>& submitHandlers();
  ScrollRectData data() const;
  /// The nearest cell as last reported; `IndexNull` before the start.
  glm::ivec2 index() const { return index_; }

  /// Takes over from wherever the scroll view is now.
  virtual void UpdateData();
  /// Sets off for a cell, or the nearest one that exists. A drag cancels the move.
  virtual void MoveTo(glm::ivec2 index);

  void OnBeginDrag(const ui::Pointer&) override { DisableNode(); }
  void OnDrag(const ui::Pointer&) override;
  void OnEndDrag(const ui::Pointer&) override;

  /// Carries the fractional index. Raised when the nearest cell or the cells change, before `index()` follows.
  engine::Event<glm::vec2> onChanged;

 protected:
  void OnEnable() override;
  void OnStart() override { UpdateData(); }
  void OnUpdate() override;

  /// 0 when it scrolls sideways, else 1.
  int axis() const;
  /// An index with this value on the axis that scrolls.
  glm::ivec2 OnAxis(int value) const;
  virtual float ToSubmitIndex(glm::vec2 index) const { return index[axis()]; }
  virtual void ClearTarget() { info_.isVail = false; }

 private:
  ui::ScrollView* scrollRect() const;
  glm::vec2 ReadIndex();
  void Measure();

  void EnableNode();
  void DisableNode() { node_.reset(); }
  void Drive();
  void ClampTarget();
  void Apply(ScrollRectEvent event);
  void Change(glm::vec2 index);

  SubmitHandler CellAt(int position) const;
  void TellCloseness(float position) const;

  glm::ivec2 count_;
  ScrollRectData data_;
  ScrollRectInfo info_;
  /// Absent before the start and during a drag, when the scroll view is left to itself.
  std::optional<ScrollRectNode> node_;
  ScrollRectEvent event_;
  mutable engine::Handle<ui::ScrollView> scrollRect_;
  /// The cell that was submitted last.
  SubmitHandler submitHandler_;
  std::vector<SubmitHandler> submitHandlers_;
  /// That of the event applied last. Lowering it has the nearest cell reported again.
  int version_ = 0;
  glm::ivec2 index_ = IndexNull;
};

}  // namespace Nerq
