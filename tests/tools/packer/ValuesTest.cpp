/*
 * Checks how curves and fixed-size lists and strings are read from YAML, and which input they
 * refuse.
 */
#include "engine/core/Curve.h"
#include "engine/core/FixedList.h"
#include "engine/core/FixedString.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace engine {
namespace {

TEST(ContentValues, CurveKeysJoinStraightUnlessTheyGiveSlopes) {
  EXPECT_EQ(test::Read<Curve>("3").Evaluate(9), 3);
  const auto curve = test::Read<Curve>("[[0, 0], [2, 4], [3, 0, 0], [5, 4, 0, 7]]");
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  // A quarter of the way from key 3 to key 5, with both slopes 0, the smooth step is 3/16 - 2/64 =
  // 0.15625, and 4 times that is 0.625. The 7 plays no part before key 5.
  EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.625f);
  for (const char* yaml : {"[[1, 0], [1, 2]]", "[[1]]", "[0, 1]"}) EXPECT_THROW(test::Read<Curve>(yaml), Error) << yaml;
}

TEST(ContentValues, WhatDoesNotFitInlineIsRefused) {
  using Tags = FixedList<FixedString32, 2>;
  EXPECT_EQ(test::Read<Tags>("[fire, ice]"), (Tags{"fire", "ice"}));
  EXPECT_THROW(test::Read<Tags>("[a, b, c]"), ContentError);
  // One item fits the list, so the string is what fails: its ten characters take 30 bytes in
  // UTF-8.
  EXPECT_THROW(test::Read<Tags>("[一二三四五六七八九十]"), ContentError);
}

}  // namespace
}  // namespace engine
