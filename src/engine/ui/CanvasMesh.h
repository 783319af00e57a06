#pragma once

#include <unordered_map>
#include <vector>

#include "engine/render/ShaderValues.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Material;
class RenderContext;
}  // namespace engine

namespace engine::ui {

class CanvasGroup;
class Mask;
class Selectable;

/// All the graphics of a canvas as one mesh. Nobody has to report to it: each frame it compares the hierarchy with
/// what it saw last, and writes over the vertices of only those graphics that changed.
class CanvasMesh {
 public:
  explicit CanvasMesh(SceneObject& root) : root_(root) {}

  void Update();
  void Draw(RenderContext& context, const Material& material, const glm::mat4& toWorld, const Camera* camera);
  const Bounds& bounds() const { return mesh_.bounds(); }

 private:
  /// What an object hands down to its children.
  struct Look {
    glm::mat4 toCanvas{1};
    Color tint;
    /// The entry of the nearest mask, or -1.
    int mask = -1;
  };

  /// The part of the mesh that a graphic may fill.
  struct Slot {
    int firstVertex = 0;
    int vertexCount = 0;
    IndexRange indices;
    std::shared_ptr<const Texture> texture;
  };

  /// The behaviours of an object that matter to its drawing.
  struct Parts {
    std::size_t behaviourCount = 0;
    Handle<Graphic> graphic;
    Handle<CanvasGroup> group;
    Handle<Selectable> selectable;
    Handle<Mask> mask;
  };

  /// An active object as it was last seen, in drawing order.
  struct Entry : Parts {
    Handle<SceneObject> object;
    int parent = -1;

    glm::vec3 position, scale;
    glm::quat rotation;
    Color tint;
    float squeeze = 1;
    bool isMasking = false;
    bool isShown = false;
    Look look;
    Slot slot;
  };

  /// Neighbouring slots that one draw call covers.
  struct Batch {
    IndexRange indices;
    std::shared_ptr<const Texture> texture;
    int mask = -1;
  };

  void Visit(SceneObject& object, int parent, bool hasParentChanged);
  void Meet(SceneObject& object, int parent);
  static bool Observe(Entry& entry);
  void Inherit(int index);

  void BuildStaleMeshes();
  static bool Fits(const Entry& entry);
  void Rebatch();
  void AddToBatch(const Entry& entry);
  void Write(const Entry& entry);
  Rect ClipOf(int mask, const Camera* camera) const;

  SceneObject& root_;
  std::vector<Entry> entries_;
  /// Searching for them is slow, and whenever an object comes or goes, all those behind it are met again.
  std::unordered_map<Handle<SceneObject>, Parts> knownParts_;
  /// How many entries this frame's walk has passed.
  int visited_ = 0;
  std::vector<int> stale_;
  bool needsRebatch_ = false;
  int atlasGeneration_ = 0;

  Mesh mesh_;
  std::vector<Batch> batches_;
  ShaderValues values_;
};

}  // namespace engine::ui
