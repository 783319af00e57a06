/*
 * Fixes the conventions that the rest of the engine's arithmetic relies on: rounding, axis order,
 * interpolation and the random sequence. Expected values are worked out by hand or compared with
 * an equivalent matrix, and bad input such as NaN has a defined result as well.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Random.h"

namespace engine {
namespace {

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();

bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-4f; }

TEST(Math, RoundsHalvesToEvenAndSaturates) {
  // 2^31 is one more than an int holds, so it ends at INT_MAX. NaN rounds to 0, whereas Clamp
  // below turns it into the upper limit.
  const std::pair<float, int> cases[] = {{2.5f, 2},          {3.5f, 4},         {-0.5f, 0}, {-1.6f, -2},
                                         {0x1p31f, INT_MAX}, {-1e20f, INT_MIN}, {kNan, 0}};
  for (const auto& [value, expected] : cases) EXPECT_EQ(RoundToInt(value), expected) << value;
  EXPECT_EQ(TruncateToInt<std::uint32_t>(-3.0), 0u);
  EXPECT_EQ(Clamp(kNan, 0, 7), 7);
}

TEST(Math, EulerAnglesTurnAboutZThenXThenYAndReadBack) {
  EXPECT_TRUE(Near(FromEulerDegrees({0, 90, 0}) * kForward, kRight));
  // Z turns right to up, X turns up to forward, and Y turns forward to right again. Another order
  // would end elsewhere.
  EXPECT_TRUE(Near(FromEulerDegrees({90, 90, 90}) * kRight, kRight));
  // At a pitch of 90 or -90 the turns about Y and Z merge, so those cases have a Z of 0 to read
  // back unambiguously.
  for (const glm::vec3& degrees : {glm::vec3(10, -120, 45), {-80, 170, -100}, {90, 30, 0}, {-90, -60, 0}}) {
    EXPECT_LT(glm::distance(ToEulerDegrees(FromEulerDegrees(degrees)), degrees), 0.01f) << degrees.x;
  }
}

TEST(Math, LookRotationAimsForwardAndSurvivesDegenerateInput) {
  const glm::quat look = LookRotationSafe({3, 4, 0});
  EXPECT_TRUE(Near(look * kForward, {0.6f, 0.8f, 0}));
  // Up is what remains of the world's up at a right angle to the view: (-0.48, 0.36, 0), scaled to
  // length 1.
  EXPECT_TRUE(Near(look * kUp, {-0.8f, 0.6f, 0}));
  // No direction, one parallel to up, and ones that are not finite all give the identity, whose w
  // comes first in glm.
  for (const glm::vec3& forward : {glm::vec3(), kUp, glm::vec3(kNan), glm::vec3(kInfinity)}) {
    EXPECT_EQ(LookRotationSafe(forward), glm::quat(1, 0, 0, 0));
  }
}

TEST(Math, SmoothDampArrivesWithinItsSpeedAndNeverOvershoots) {
  float value = 0, velocity = 0;
  for (int frame = 0; frame < 600; ++frame) {
    const float next = SmoothDamp(value, 10, velocity, 0.2f, 4, 0.02f);
    // A speed of 4 allows 0.08 in a step of 0.02 s.
    ASSERT_LE(next - value, 4 * 0.02f + 1e-4f);
    value = next;
  }
  EXPECT_NEAR(value, 10, 1e-3f);
  // This speed would carry the value far past 1 within the step, so it has to stop exactly on the
  // target.
  velocity = 1000;
  EXPECT_EQ(SmoothDamp(0, 1, velocity, 0.2f, kInfinity, 0.02f), 1);
}

TEST(Math, PosesAndBoxesAgreeWithMatrices) {
  const Pose outer{{1, 2, 3}, FromEulerDegrees({0, 90, 0})};
  const Pose inner{{0, 0, 5}, FromEulerDegrees({30, 0, 60})};
  const glm::vec3 point(1, -2, 4);
  EXPECT_TRUE(Near((outer * inner).TransformPoint(point), TransformPoint(outer.ToMatrix() * inner.ToMatrix(), point)));
  EXPECT_TRUE(Near((inner.Inverse() * inner).TransformPoint(point), point));

  const Bounds box = Bounds{{0, 0, 0}, {1, 2, 4}}.Transformed(outer.ToMatrix());
  // The turn sends z to x and x to -z, so the box spans 0 to 4, 0 to 2 and -1 to 0 before the move
  // by (1, 2, 3).
  EXPECT_TRUE(Near(box.min, {1, 2, 2}));
  EXPECT_TRUE(Near(box.max, {5, 4, 3}));
}

TEST(Random, DrawsTheStateBeforeEachStep) {
  // Each draw moves the state on, so the expected numbers hold only in this order.
  Random random(1);
  EXPECT_EQ(random.NextBits(), 270369u);
  EXPECT_EQ(random.NextInt(), INT_MIN + 67634689);
  EXPECT_EQ(random.NextFloat(), (2647435461u >> 9) / 0x1p23f);
  EXPECT_EQ(random.NextInt(-10, 90), -3);
  EXPECT_EQ(Random::FromIndex(0).NextBits(), 1349503032u);
}

TEST(Curve, InterpolatesBetweenKeysAndHoldsOutsideThem) {
  const Curve curve{{{1, 2, 0, 0}, {3, 6, 0, 4}, {5, 6, 0, kInfinity}, {6, 9, 0, 0}}};
  // At 1.5 the flat tangents give 2 + 4 * 0.15625 = 2.625. At 4 the outgoing slope of 4 lifts the
  // middle by 1. The infinite slope holds 6 until the next key.
  const std::pair<float, float> cases[] = {{-5, 2}, {1.5f, 2.625f}, {3, 6}, {4, 7}, {5.9f, 6}, {6, 9}, {50, 9}};
  for (const auto& [time, expected] : cases) EXPECT_FLOAT_EQ(curve.Evaluate(time), expected) << time;
  EXPECT_FLOAT_EQ(Curve::Linear(0, 10, 4, 2).Evaluate(1), 8);
}

TEST(Color, ReadsHexadecimalText) {
  // Red is in the lowest byte, and a missing alpha counts as ff.
  EXPECT_EQ(Color::TryParse("#FF8001")->ToRgba8(), 0xff0180ffu);
  EXPECT_EQ(Color::TryParse("#00000033")->a, 0.2f);
  for (const char* text : {"", "ff8001", "#ff80", "#ff80zz", "#-f8001"}) EXPECT_FALSE(Color::TryParse(text)) << text;
}

}  // namespace
}  // namespace engine
