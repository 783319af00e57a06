/*
 * Reads curves from content and evaluates them. Reading stores the keys first, then walks
 * neighbouring pairs to check that times rise and to give two-number keys the slope of the
 * straight line between them. Evaluation relies on that rising order for its binary search.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Codec.h"

namespace engine {
namespace {

float Slope(const Curve::Key& from, const Curve::Key& to) { return (to.value - from.value) / (to.time - from.time); }

Curve::Key ReadKey(const Node& node, Reader& reader) {
  const auto numbers = ReadAs<std::vector<float>>(node, reader);
  if (numbers.size() < 2 || numbers.size() > 4) throw ContentError(node, "a key is a time, a value and up to 2 slopes");
  if (numbers.size() == 2) return {numbers[0], numbers[1]};
  // With three numbers `back()` is the third again, so [1, 5, 2] both arrives and leaves at slope
  // 2.
  return {numbers[0], numbers[1], numbers[2], numbers.back()};
}

}  // namespace

void Codec<Curve>::Read(const Node& node, Curve& curve, Reader& reader) {
  if (node.isText()) {
    curve = Curve::Constant(ReadAs<float>(node, reader));
    return;
  }
  const std::span<const Node> items = node.items();
  curve.keys.clear();
  for (const Node& item : items) curve.keys.push_back(ReadKey(item, reader));
  for (std::size_t i = 1; i < items.size(); ++i) {
    Curve::Key& from = curve.keys[i - 1];
    Curve::Key& to = curve.keys[i];
    // Equal times would make `Slope` divide by zero. Written as a negation, the test refuses NaN
    // too.
    if (!(from.time < to.time)) throw ContentError(items[i], "the times of a curve must rise");
    if (items[i - 1].items().size() == 2) from.outTangent = Slope(from, to);
    if (items[i].items().size() == 2) to.inTangent = Slope(from, to);
  }
}

Curve Curve::Linear(float fromTime, float fromValue, float toTime, float toValue) {
  const float slope = Slope({fromTime, fromValue}, {toTime, toValue});
  return {{{fromTime, fromValue, slope, slope}, {toTime, toValue, slope, slope}}};
}

float Curve::Evaluate(float time) const {
  if (empty()) return 0;
  // Finds the first key later than `time`, so a time exactly on a key begins the segment that
  // leaves it.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  const Key& from = next[-1];
  const Key& to = *next;
  // Must come before the polynomial, where an infinite slope would yield infinity or NaN.
  if (std::isinf(from.outTangent) || std::isinf(to.inTangent)) return from.value;
  const float span = to.time - from.time;
  const float t = (time - from.time) / span;
  const float rise = to.value - from.value;
  const float leaving = from.outTangent * span;
  const float arriving = to.inTangent * span;
  // Slopes were scaled by the span because t runs from 0 to 1. Keys (0, 0) and (2, 4) with slopes
  // of 2 give a rise, leaving and arriving of 4; the higher terms cancel and t = 0.5 yields 2.
  return from.value + t * (leaving + t * (3 * rise - 2 * leaving - arriving + t * (leaving + arriving - 2 * rise)));
}

}  // namespace engine
