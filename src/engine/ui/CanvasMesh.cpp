/*
 * Turns a hierarchy of graphics into one mesh and draws it in batches. Update walks the active
 * objects depth first, matching them by position against the entries of the last walk, and lists
 * the graphics to write again. It then has those build their meshes, and either writes them into
 * their old slots or, when the hierarchy, the masking or a slot no longer fits, lays out the whole
 * mesh anew. Draw relies on the batches and entries that the last Update left.
 */
#include "engine/ui/CanvasMesh.h"

#include "engine/core/Engine.h"
#include "engine/render/RenderContext.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/text/GlyphAtlas.h"

namespace engine::ui {
namespace {

constexpr PropertyId kGlyphsId = "_Glyphs";

/// Stores what is seen now, and tells whether that is news.
template <class T>
bool Note(T& seen, const T& now) {
  if (seen == now) return false;
  seen = now;
  return true;
}

template <class T>
bool IsOn(const Handle<T>& behaviour) {
  return behaviour && behaviour->isActiveAndEnabled();
}

// The translation keeps the center in place: with a center at 10 and a scale of 0.9 it is 1, and
// 10 * 0.9 + 1 is 10 again.
glm::mat4 ScaleAbout(glm::vec2 center, float scale) {
  return ComposeMatrix({center * (1 - scale), 0}, {}, {scale, scale, 1});
}

std::uint32_t Tinted(std::uint32_t rgba, Color tint) {
  return tint == kWhite ? rgba : glm::packUnorm4x8(glm::unpackUnorm4x8(rgba) * tint.ToVector());
}

}  // namespace

void CanvasMesh::Update() {
  if (Note(atlasGeneration_, Global<GlyphAtlas>().generation())) {
    for (Graphic* graphic : root_.GetAllInChildren<Graphic>()) graphic->MarkMeshDirty();
  }
  visited_ = 0;
  stale_.clear();
  Visit(root_, -1, false);
  // Entries that the walk did not reach belong to objects gone from the end of the hierarchy.
  needsRebatch_ |= visited_ != std::ssize(entries_);
  entries_.resize(visited_);
  // Parts of vanished objects pile up here. With 10 entries the 41st known object empties the map,
  // and Meet fills it again as needed.
  if (knownParts_.size() > 4 * entries_.size()) knownParts_.clear();

  // This comes before the choice below, because a mesh that outgrew its slot asks for a new
  // layout.
  BuildStaleMeshes();
  if (std::exchange(needsRebatch_, false)) return Rebatch();
  for (int index : stale_) Write(entries_[index]);
}

void CanvasMesh::Visit(SceneObject& object, int parent, bool hasParentChanged) {
  const int index = visited_++;
  const bool isKnown = index < std::ssize(entries_) && entries_[index].object.id() == object.id() &&
                       entries_[index].parent == parent && entries_[index].behaviourCount == object.behaviours().size();
  if (!isKnown) {
    // An object that came or went shifts all that follow, so the entries from here on are dropped
    // and met again.
    entries_.resize(index);
    Meet(object, parent);
  }

  // This reference must not be used once the children are visited, as meeting one may reallocate
  // the entries.
  Entry& entry = entries_[index];
  needsRebatch_ |= Note(entry.isMasking, IsOn(entry.mask));
  // Observe stands first, or the short circuit would leave the current state unrecorded. A pending
  // rebatch counts as a change because new entries have no look yet and mask indices may have
  // moved.
  const bool hasChanged = Observe(entry) || hasParentChanged || needsRebatch_;
  if (hasChanged) Inherit(index);

  // A graphic that has just been hidden is listed too, so that Write can blank its slot.
  const bool hasSwitched = Note(entry.isShown, IsOn(entry.graphic) && entry.look.tint.a > 0);
  if (hasSwitched || (entry.isShown && (hasChanged || entry.graphic->isCanvasBehind_))) stale_.push_back(index);

  for (SceneObject& child : object.children()) {
    if (child.activeSelf()) Visit(child, index, hasChanged);
  }
}

void CanvasMesh::Meet(SceneObject& object, int parent) {
  Parts& parts = knownParts_[&object];
  if (const std::size_t count = object.behaviours().size(); parts.behaviourCount != count) {
    parts = {count, object.Get<Graphic>(), object.Get<CanvasGroup>(), object.Get<Selectable>(), object.Get<Mask>()};
  }
  entries_.push_back({parts, &object, parent});
  needsRebatch_ = true;
}

/// True when the object's own pose or tint is not what it was.
bool CanvasMesh::Observe(Entry& entry) {
  const bool isSelectable = IsOn(entry.selectable);
  Color tint = isSelectable ? entry.selectable->tint() : kWhite;
  if (IsOn(entry.group)) tint.a *= Clamp01(entry.group->alpha);

  bool hasChanged = Note(entry.tint, tint);
  hasChanged |= Note(entry.squeeze, isSelectable ? entry.selectable->squeeze() : 1);
  // The root's own pose is left out: vertices are relative to the root, and Draw receives its
  // matrix separately.
  if (entry.parent < 0) return hasChanged;
  const Transform& transform = entry.object->transform();
  hasChanged |= Note(entry.position, transform.localPosition());
  hasChanged |= Note(entry.rotation, transform.localRotation());
  hasChanged |= Note(entry.scale, transform.localScale());
  return hasChanged;
}

// Parents precede their children in the walk, so the parent's look is already up to date. The
// squeeze is applied in the object's own space and passes on to its children. A mask also clips
// the graphic on its own object.
void CanvasMesh::Inherit(int index) {
  Entry& entry = entries_[index];
  Look look;
  if (entry.parent >= 0) {
    look = entries_[entry.parent].look;
    look.toCanvas *= entry.object->transform().localToParent();
  }
  if (entry.squeeze != 1) look.toCanvas *= ScaleAbout(entry.selectable->rectTransform().rect().center(), entry.squeeze);
  look.tint = look.tint * entry.tint;
  if (entry.isMasking) look.mask = index;
  entry.look = look;
}

// Graphics run code of their own here, which may change the hierarchy; that is why it is not part of the walk.
void CanvasMesh::BuildStaleMeshes() {
  for (int index : stale_) {
    const Entry& entry = entries_[index];
    if (!entry.isShown) continue;
    // Cleared before the build, so a mark made during it lasts until the next walk.
    entry.graphic->isCanvasBehind_ = false;
    entry.graphic->mesh();
    needsRebatch_ |= !Fits(entry);
  }
}

// A smaller mesh may stay in a larger slot, as Write blanks the spare indices. The texture must
// match because it decided the batch.
bool CanvasMesh::Fits(const Entry& entry) {
  const Geometry& own = entry.graphic->mesh_;
  return std::ssize(own.vertices) <= entry.slot.vertexCount && std::ssize(own.indices) <= entry.slot.indices.count &&
         entry.graphic->texture() == entry.slot.texture;
}

void CanvasMesh::Rebatch() {
  Geometry& all = mesh_.Edit();
  all.Clear();
  batches_.clear();
  for (Entry& entry : entries_) {
    // A hidden graphic keeps no room, so showing it later fails Fits and brings a new layout,
    // unless its mesh is empty.
    entry.slot = {};
    if (!entry.isShown) continue;
    const Geometry& own = entry.graphic->mesh_;
    entry.slot = {int(all.vertices.size()), int(own.vertices.size()),
                  IndexRange{int(all.indices.size()), int(own.indices.size())}, entry.graphic->texture()};
    all.vertices.resize(all.vertices.size() + own.vertices.size());
    all.indices.resize(all.indices.size() + own.indices.size());
    Write(entry);
    if (!own.indices.empty()) AddToBatch(entry);
  }
}

// Only the last batch is tried, which preserves the drawing order. Untextured slots join either
// kind: under one mask, the sequence none, A, none, B gives two batches, the first three slots
// sharing A.
void CanvasMesh::AddToBatch(const Entry& entry) {
  const Slot& slot = entry.slot;
  const auto canJoin = [&](const Batch& batch) {
    return batch.mask == entry.look.mask && (!slot.texture || !batch.texture || slot.texture == batch.texture);
  };
  if (batches_.empty() || !canJoin(batches_.back())) batches_.push_back({{slot.indices.first}, {}, entry.look.mask});
  batches_.back().indices.count += slot.indices.count;
  if (slot.texture) batches_.back().texture = slot.texture;
}

void CanvasMesh::Write(const Entry& entry) {
  const Slot& slot = entry.slot;
  Geometry& all = mesh_.Edit();
  const std::span indices = std::span(all.indices).subspan(slot.indices.first, slot.indices.count);
  // What the graphic leaves of its slot becomes triangles without area.
  std::ranges::fill(indices, slot.firstVertex);
  if (!entry.isShown) return;

  const Geometry& own = entry.graphic->mesh_;
  std::ranges::transform(own.indices, indices.begin(), [&](std::uint32_t index) { return index + slot.firstVertex; });
  // A batch may mix textured and plain graphics, so `uv.w` tells each vertex's kind.
  std::ranges::transform(own.vertices, all.vertices.begin() + slot.firstVertex, [&](Vertex vertex) {
    vertex.position = TransformPoint(entry.look.toCanvas, vertex.position);
    vertex.color = Tinted(vertex.color, entry.look.tint);
    vertex.uv.w = slot.texture ? 1 : 0;
    return vertex;
  });
}

void CanvasMesh::Draw(RenderContext& context, const Material& material, const glm::mat4& toWorld,
                      const Camera* camera) {
  values_.Set(kGlyphsId, Global<GlyphAtlas>().texture());
  for (const Batch& batch : batches_) {
    // The clip is worked out for each draw, since where a mask lies on the screen depends on the
    // camera.
    const std::optional<Rect> clip = batch.mask < 0 ? std::nullopt : std::optional(ClipOf(batch.mask, camera));
    if (clip && clip->empty()) continue;
    context.SetClip(clip);
    values_.Set(kTextureId, batch.texture);
    context.Draw({.mesh = mesh_, .material = material, .indices = batch.indices, .values = &values_}, toWorld);
  }
  context.SetClip(std::nullopt);
}

Rect CanvasMesh::ClipOf(int mask, const Camera* camera) const {
  const Entry& entry = entries_[mask];
  // Starts inside out, so the first corner sets both ends. A turned mask clips to the upright box
  // around its corners.
  Rect clip{glm::vec2(kInfinity), glm::vec2(-kInfinity)};
  for (const glm::vec3& corner : entry.mask->rectTransform().worldCorners()) {
    const glm::vec2 point = WorldToScreen(corner, camera);
    clip = {glm::min(clip.min, point), glm::max(clip.max, point)};
  }
  // The entry's own look names itself as the mask, so the next one out is found through its
  // parent.
  const int outer = entry.parent < 0 ? -1 : entries_[entry.parent].look.mask;
  return outer < 0 ? clip : clip.Intersection(ClipOf(outer, camera));
}

}  // namespace engine::ui
