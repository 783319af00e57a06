#pragma once

#include <unordered_map>

#include "engine/ui/GraphicRaycaster.h"

namespace Nerq {

/// A raycaster that remembers what each pointer hit last, so that the game can ask whether a pointer is over the UI.
class GraphicRaycasterEx : public ui::GraphicRaycaster {
 public:
  static int MakePointerIdForTouch(int deviceID, int touchID);

  /// Whether the pointer's last raycast, however long ago, hit anything on an enabled raycaster of this kind.
  static bool IsHit(int pointerId);
  static bool IsHit(int deviceID, int touchID) { return IsHit(MakePointerIdForTouch(deviceID, touchID)); }
  /// Raycasts every canvas now. The ignored object does not count, but its children do.
  static bool IsHit(int pointerID, glm::vec2 screenPosition, const engine::SceneObject* ignored);

  void Raycast(const ui::Pointer& pointer, std::vector<ui::RaycastHit>& hits) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  /// How many hits the last raycast added, by pointer id.
  std::unordered_map<int, std::size_t> counts_;
};

}  // namespace Nerq
