/*
 * Checks the helpers for dates, vector maths, searching, the scene hierarchy and time formatting.
 * The date test replaces the engine's clock and time zone, so its results do not depend on the
 * machine. The others call a helper directly and compare the result with values worked out by
 * hand.
 */
#include <gmock/gmock.h>

#include <thread>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/scene/SceneObject.h"
#include "framework/CollectionUtility.h"
#include "framework/DateTimeUtility.h"
#include "framework/Math.h"
#include "framework/Register.h"
#include "framework/TimeSpanFormat.h"
#include "framework/TransformUtility.h"
#include "tests/support/TestEngine.h"

namespace Nerq {
namespace {

using engine::DateTime;

TEST(DateTimeUtility, JudgesStampsInLocalTime) {
  // The first of this month is a Sunday.
  const auto march = [](int day, int hour) { return DateTime::FromDate(2026, 3, day, hour); };
  // The rows show the limits. Today means less than 24 hours apart, even across midnight: 23 hours
  // pass and 24 fail. A week turns over between Saturday the 7th and Sunday the 8th. A month needs
  // the same calendar month and less than 30 days, so the 1st at 9 still counts on the 31st at 8
  // but not at 9.
  const struct {
    DateTime stamp, now;
    bool isToday, isThisWeek, isThisMonth;
  } cases[] = {
      {march(2, 23), march(3, 22), true, true, true},   {march(2, 23), march(3, 23), false, true, true},
      {march(3, 22), march(3, 1), true, true, true},    {march(8, 1), march(8, 9), true, true, true},
      {march(7, 23), march(8, 1), true, false, true},   {march(2, 23), march(9, 1), false, false, true},
      {march(2, 9), march(10, 9), false, false, true},  {march(6, 9), march(3, 9), false, true, true},
      {march(9, 9), march(6, 9), false, false, true},   {march(1, 9), march(31, 8), false, false, true},
      {march(1, 9), march(31, 9), false, false, false}, {march(1, 1).AddHours(-2), march(1, 1), true, false, false},
  };

  const test::TestEngine engine;
  constexpr int kZoneHours = 8;
  auto& calendar = engine::Global<engine::Calendar>();
  calendar.set_zone([](DateTime) { return kZoneHours * 3600; });
  // The clock runs in universal time, so the zone's eight hours are taken off the local time that
  // a row gives.
  const auto setLocalTime = [&](DateTime local) { calendar.set_clock([=] { return local.AddHours(-kZoneHours); }); };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stamp.ToText() + " read at " + c.now.ToText());
    setLocalTime(c.stamp);
    const std::uint32_t stamp = DateTimeUtility::GetSeconds();
    setLocalTime(c.now);
    EXPECT_EQ(DateTimeUtility::IsToday(stamp), c.isToday);
    EXPECT_EQ(DateTimeUtility::IsThisWeek(stamp), c.isThisWeek);
    EXPECT_EQ(DateTimeUtility::IsThisMonth(stamp), c.isThisMonth);
  }

  // Eight hours and one second into 1970 by local time is one second after the epoch, so the stamp
  // leaves the zone out.
  setLocalTime(DateTime::FromDate(1970, 1, 1, kZoneHours, 0, 1));
  EXPECT_EQ(DateTimeUtility::GetSeconds(), 1u);
}

TEST(Math, InterlockedAddLosesNothingBetweenThreads) {
  glm::vec3 sum{0, 5, 0};
  const auto add = [&] {
    for (int i = 0; i < 50'000; ++i) Math::InterlockedAdd(sum, {1, 0, -2});
  };
  { const std::jthread first(add), second(add); }
  // Both threads were joined at the end of the block above, so the sum is final: 2 x 50,000 steps
  // plus this one give 100,001. The call returns the sum after its own addition.
  EXPECT_EQ(Math::InterlockedAdd(sum, {1, 0, 0}), glm::vec3(100'001, 5, -200'000));
}

TEST(Math, ConvertsRotationsTheShortWay) {
  const glm::quat quarterTurn = Math::FromToRotation(engine::kForward, engine::kRight);
  EXPECT_LT(glm::distance(Math::ToAngular(quarterTurn), {0, engine::kPi / 2, 0}), 1e-5f);
  // A quaternion and its negative describe the same turn, and both must give the same short angle.
  EXPECT_EQ(Math::ToAngular(-quarterTurn), Math::ToAngular(quarterTurn));
  // A turn as small as two degrees is treated as none.
  EXPECT_EQ(Math::ToAngular(engine::FromEulerDegrees({0, 2, 0})), glm::vec3());
  EXPECT_EQ(Math::FromToRotation(engine::kUp, engine::kUp), glm::quat());
  // Opposite directions have no single axis between them, and the result is the same as for equal
  // directions.
  EXPECT_EQ(Math::FromToRotation(engine::kUp, -engine::kUp), glm::quat());
}

TEST(CollectionUtility, FindsTheLastElementNotGreater) {
  // Of equal elements the last one wins, so 3 gives index 2. A value below the first element gives
  // -1.
  const std::pair<int, int> cases[] = {{0, -1}, {1, 0}, {2, 0}, {3, 2}, {4, 2}, {5, 3}, {9, 3}};
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(CollectionUtility::BinarySearch(std::array{1, 3, 3, 5}, value), expected) << value;
  }
  EXPECT_EQ(CollectionUtility::BinarySearch(std::vector<int>(), 1), -1);
}

TEST(TransformUtility, WalksUpAndDownTheHierarchy) {
  const test::TestEngine engine(RegisterFramework);
  auto& root = engine::SceneObject::Create("Root");
  auto& arm = engine::SceneObject::Create("Arm", &root);
  auto& hand = engine::SceneObject::Create("Hand", &arm);
  auto& leg = engine::SceneObject::Create("Leg", &root);

  int index = 0;
  EXPECT_TRUE(TransformUtility::FindNode(root, leg, index));
  // The index counts nodes depth first: Root 0, Arm 1, Hand 2, Leg 3. After a failed search it
  // holds the number of nodes visited, two under Arm.
  EXPECT_EQ(index, 3);
  EXPECT_FALSE(TransformUtility::FindNode(arm, leg, index));
  EXPECT_EQ(index, 2);

  EXPECT_TRUE(TransformUtility::ContainsInParent(&hand, &root));
  EXPECT_TRUE(TransformUtility::ContainsInParent(&hand, nullptr));
  EXPECT_FALSE(TransformUtility::ContainsInParent(&arm, &hand));
  EXPECT_FALSE(TransformUtility::ContainsInParent(nullptr, &root));
}

TEST(TimeSpanFormat, FillsItsPartsAndKeepsTheRest) {
  // 90,125.9 seconds are one day, one hour, two minutes and 5.9 seconds, with the fraction cut
  // off. A backslash makes the next letter literal, and one at the very end is kept.
  EXPECT_EQ(FormatTimeSpan(R"(d\d hh:mm:s\)", 90'125.9), R"(1d 01:02:5\)");
  EXPECT_EQ(FormatTimeSpan("mm:ss", -3), "00:00");
}

}  // namespace
}  // namespace Nerq
