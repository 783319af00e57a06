#include "engine/ui/Layout.h"

#include "engine/core/Type.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {
namespace {

/// A layout dirties the ones that depend on it. Any that still fight after this many rounds go on in the next frame.
constexpr int kMostRounds = 8;

/// The outermost objects of the layouts that must run.
struct DirtyLayouts {
  std::vector<Handle<SceneObject>> roots;
};

bool IsFitted(const SceneObject& object, int axis) {
  const auto* fitter = EnabledOn<ContentSizeFitter>(object);
  return fitter && (axis == 0 ? fitter->horizontal : fitter->vertical);
}

bool IsArranged(const SceneObject& object) {
  return object.parent() && EnabledOn<LayoutGroup>(*object.parent()) && LayoutGroup::Arranges(object);
}

void ArrangeBelow(SceneObject& object, int axis) {
  auto* group = EnabledOn<LayoutGroup>(object);
  if (!group) return;
  const std::vector<RectTransform*> items = group->items();
  group->Arrange(items, axis);
  for (RectTransform* item : items) ArrangeBelow(item->object(), axis);
}

// Widths come first, since the height of a text or a grid depends on its width.
void RunLayout(SceneObject& root) {
  RectTransform& rect = RectTransform::Of(root);
  for (int axis : {0, 1}) {
    if (IsFitted(root, axis)) {
      glm::vec2 size = rect.size();
      size[axis] = WantedLength(rect, axis);
      if (!Approximately(size[axis], rect.size()[axis])) rect.set_size(size);
    }
    ArrangeBelow(root, axis);
  }
}

}  // namespace

void LayoutElement::Describe(Type<LayoutElement>& type) {
  type.Field("flexible", &LayoutElement::flexible).Field("ignore", &LayoutElement::ignore);
}

void LayoutElement::OnEnable() {
  if (object().parent()) MarkLayoutDirty(*object().parent());
}

void LayoutElement::OnDisable() { OnEnable(); }

void ContentSizeFitter::Describe(Type<ContentSizeFitter>& type) {
  type.Field("horizontal", &ContentSizeFitter::horizontal).Field("vertical", &ContentSizeFitter::vertical);
}

void ContentSizeFitter::OnEnable() { MarkLayoutDirty(object()); }

float WantedLength(const RectTransform& rect, int axis) {
  auto* content = IsFitted(rect.object(), axis) ? EnabledOn<Measurable>(rect.object()) : nullptr;
  if (!content) return rect.size()[axis];
  return axis == 0 ? content->preferredWidth() : content->preferredHeight();
}

void MarkLayoutDirty(SceneObject& object) {
  if (!object.activeInHierarchy()) return;
  SceneObject* root = &object;
  while (IsArranged(*root)) root = root->parent();
  if (!EnabledOn<LayoutGroup>(*root) && !EnabledOn<ContentSizeFitter>(*root)) return;

  auto& roots = Global<DirtyLayouts>().roots;
  if (std::ranges::find(roots, Handle(root)) == roots.end()) roots.push_back(root);
}

void UpdateLayouts() {
  auto& roots = Global<DirtyLayouts>().roots;
  for (int round = 0; round < kMostRounds && !roots.empty(); ++round) {
    for (const Handle<SceneObject>& root : std::exchange(roots, {})) {
      // While a subtree wakes, an object can be marked before the group above it is enabled.
      if (root && root->activeInHierarchy() && !IsArranged(*root)) Guard(root.get(), [&] { RunLayout(*root); });
    }
  }
}

}  // namespace engine::ui
