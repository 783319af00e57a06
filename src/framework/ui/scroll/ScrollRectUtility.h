#pragma once

#include <glm/glm.hpp>
#include <span>

#include "engine/core/Flags.h"

// Each axis is worked out by itself. The one that does not scroll has a count of 0, and so an index of 0.

namespace Nerq {

/// The measures of a scroll view whose content is made of cells of equal length.
struct ScrollRectData {
  /// How far it can scroll.
  glm::vec2 length() const { return contentLength - viewportLength; }
  glm::vec2 GetCellLength(glm::ivec2 count) const { return contentLength / glm::vec2(glm::max(count, 1)); }
  /// How far it is scrolled with its first cell at rest. A scale of 0.5 rests cells in the middle of the viewport.
  glm::vec2 GetOffset(glm::vec2 cellLength, float scale) const { return (cellLength - viewportLength) * scale; }
  /// The fractional cell at the rest point, kept within the cells.
  glm::vec2 GetIndex(glm::vec2 normalizedPosition, glm::ivec2 count, float scale) const;

  float decelerationRate = 0;
  float elasticity = 0;
  glm::vec2 contentLength;
  glm::vec2 viewportLength;
};

/// The cell that a list is on its way to.
struct ScrollRectInfo {
  /// Whether there is one.
  bool isVail = false;
  glm::ivec2 index;
};

/// The motion of a list while it drives its scroll view.
struct ScrollRectNode {
  /// Of the content, in canvas units a second.
  glm::vec2 velocity;
  glm::vec2 normalizedPosition;
  glm::vec2 index;
};

/// What a step has to report.
struct ScrollRectEvent {
  enum class Flag {
    /// Another cell is the nearest now.
    Changed = 1,
    /// The target is the nearest cell.
    SameAsInfo = 2,
  };

  int version = 0;
  engine::Flags<Flag> flag;
  glm::vec2 index{-1};
};

/// The motion of a snapping list, as pure functions that allocate nothing.
namespace ScrollRectUtility {

/// All that a step reads and writes.
struct Data {
  ScrollRectData instance;
  ScrollRectInfo info;
  ScrollRectNode node;
  ScrollRectEvent result;
};

/// The nearest cell; a half goes to the even one.
glm::ivec2 Round(glm::vec2 index);

/// Pulls the node toward the target, or else the nearest cell. True when it has written the event after `version`.
bool Step(Data& data, int version, float deltaTime, float offsetScale, glm::ivec2 count);

/// The step for cells of unequal lengths, listed row by row. It measures to the far end of the present cell, not to
/// the target, and jumps there when it has no target.
bool Step(Data& data, int version, float deltaTime, float offsetScale, std::span<const glm::vec2> cells, int columns);

/// Runs one step, and answers whether `event` must be applied: because it is new, or because the caller has lowered
/// its version to hear again where the list is.
bool Execute(int version, float deltaTime, float offsetScale, glm::ivec2 count, const ScrollRectData& data,
             const ScrollRectInfo& info, ScrollRectNode& node, ScrollRectEvent& event);

}  // namespace ScrollRectUtility
}  // namespace Nerq
