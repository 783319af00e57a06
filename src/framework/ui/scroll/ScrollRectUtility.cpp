/*
 * Moves a snapping list by one time step. A step measures how far the content is from its resting
 * place, turns that into velocity and position, and derives the fractional index again, which
 * Report compares with the cell from before. Execute does this on copies and writes back the node
 * and, if needed, the event. Nothing is kept here, so the caller must hand the same node to the
 * next step.
 */
#include "framework/ui/scroll/ScrollRectUtility.h"

#include <numeric>

#include "engine/core/Math.h"

namespace Nerq {

glm::vec2 ScrollRectData::GetIndex(glm::vec2 normalizedPosition, glm::ivec2 count, float scale) const {
  const glm::vec2 cellLength = GetCellLength(count);
  // With a content of 500, a viewport of 200, five cells and a scale of 0.5, the offset is (100 -
  // 200) * 0.5 = -50. Scrolled by 150, the index is (150 + 50) / 100 = 2.
  const glm::vec2 index = (normalizedPosition * length() - GetOffset(cellLength, scale)) / cellLength;
  const glm::vec2 last = glm::max(count - 1, 0);
  return {engine::Clamp(index.x, 0, last.x), engine::Clamp(index.y, 0, last.y)};
}

namespace ScrollRectUtility {
namespace {

using Flag = ScrollRectEvent::Flag;

/// A distance as a share of the scrollable length; none along an axis that cannot scroll.
glm::vec2 Normalize(glm::vec2 distance, const ScrollRectData& data) {
  const glm::vec2 length = data.length();
  // With flags, mix picks components and does not blend, so the quotient of a zero length is
  // dropped.
  return glm::mix(glm::vec2(), distance / length, glm::bvec2(engine::IsSet(length.x), engine::IsSet(length.y)));
}

void Pull(Data& data, glm::vec2 distance, float deltaTime) {
  const auto blend = float(std::pow(double(data.instance.decelerationRate), double(deltaTime)));
  // A positive distance means scrolled too far, hence the minus below. A distance of 30 with an
  // elasticity of 0.1 aims at 300 units a second.
  data.node.velocity += (distance / data.instance.elasticity - data.node.velocity) * blend;
  data.node.normalizedPosition -= Normalize(data.node.velocity, data.instance) * deltaTime;
}

bool Report(Data& data, int version, glm::ivec2 oldCell) {
  const glm::ivec2 cell = Round(data.node.index);
  engine::Flags<Flag> flag;
  flag.Set(Flag::Changed, cell != oldCell);
  // Holds at each step that ends nearest to the target, not just on arrival, so events go on until
  // the target is cleared.
  flag.Set(Flag::SameAsInfo, data.info.isVail && cell == data.info.index);
  if (flag.bits() == 0) return false;

  if (flag.Has(Flag::SameAsInfo)) data.node.velocity = {};
  data.result = {version + 1, flag, data.node.index};
  return true;
}

// Each axis sheds the cells that it has passed. With widths of 100, 50 and 80, a position of 120
// gives 1 + 20 / 50 = 1.4.
glm::vec2 IndexAmong(std::span<const glm::vec2> cells, glm::vec2 position) {
  glm::vec2 index;
  for (const glm::vec2& cell : cells) {
    const glm::bvec2 isPast = glm::greaterThan(position, cell);
    if (!glm::any(isPast)) return index + position / cell;
    index += glm::vec2(isPast);
    position -= glm::vec2(isPast) * cell;
  }
  return index;
}

}  // namespace

glm::ivec2 Round(glm::vec2 index) { return {engine::RoundToInt(index.x), engine::RoundToInt(index.y)}; }

bool Step(Data& data, int version, float deltaTime, float offsetScale, glm::ivec2 count) {
  const ScrollRectData& view = data.instance;
  const glm::ivec2 oldCell = Round(data.node.index);
  const glm::vec2 target = data.info.isVail ? data.info.index : oldCell;
  const glm::vec2 cellLength = view.GetCellLength(count);
  const glm::vec2 offset = view.GetOffset(cellLength, offsetScale);

  Pull(data, view.length() * data.node.normalizedPosition - offset - cellLength * target, deltaTime);
  data.node.index = view.GetIndex(data.node.normalizedPosition, count, offsetScale);
  return Report(data, version, oldCell);
}

bool Step(Data& data, int version, float deltaTime, float offsetScale, std::span<const glm::vec2> cells, int columns) {
  // Without cells, the clamp below would have crossed bounds and back() nothing to return.
  if (cells.empty()) return false;
  const ScrollRectData& view = data.instance;
  const glm::ivec2 oldCell = Round(data.node.index);
  const auto passed = cells.first(engine::Clamp(oldCell.x + columns * oldCell.y + 1, 1, std::ssize(cells)));
  const glm::vec2 offset = view.GetOffset(passed.back(), offsetScale);
  const glm::vec2 end = std::accumulate(passed.begin(), passed.end(), glm::vec2());
  const glm::vec2 distance = offset + view.length() * data.node.normalizedPosition - end;

  if (data.info.isVail) {
    Pull(data, distance, deltaTime);
  } else {
    data.node.normalizedPosition -= Normalize(distance, view);
  }
  data.node.index = IndexAmong(cells, data.node.normalizedPosition * view.length() - offset);
  return Report(data, version, oldCell);
}

bool Execute(int version, float deltaTime, float offsetScale, glm::ivec2 count, const ScrollRectData& data,
             const ScrollRectInfo& info, ScrollRectNode& node, ScrollRectEvent& event) {
  Data step{data, info, node, event};
  const bool isNew = Step(step, version, deltaTime, offsetScale, count);
  node = step.node;
  if (isNew) {
    event = step.result;
  } else if (version != event.version) {
    // The old event may name a cell that a drag has left since, and its arrival would cancel a newer target.
    event = {event.version, Flag::Changed, node.index};
  }
  // A caller at version 4 with an event at 5 gets true even after a quiet step. Once it has taken
  // over 5, quiet steps answer false.
  return version != event.version;
}

}  // namespace ScrollRectUtility
}  // namespace Nerq
