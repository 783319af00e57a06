/*
 * Checks how a hit turns into a number made of separate digit entities. The fixture builds one
 * template for each digit and one for the leading piece, and a target whose hit message is named
 * as the one to replace. The tests hurt the target, step until pieces appear, and read them back
 * through Pieces, which tells them apart by their level value. Since one digit loads late, a test
 * can also look at the time between a hit and its number.
 */
#include <fmt/format.h>

#include "battle-extensions/components/DamageNumbers.h"
#include "character/components/ThirdPersonPlayer.h"
#include "engine/ecs/Query.h"
#include "presentation/components/Message.h"
#include "tests/battle-extensions/Field.h"

namespace Kestrova {
namespace {

using test::Heard;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kHP = static_cast<int>(EffectAttributeID::HP);
constexpr int kLeading = 10;

/// The digit templates tell themselves apart by their value; the leading piece is 10.
struct DamageNumbers : Field {
  DamageNumbers() {
    std::string table;
    // The table's order matters: the template at position n stands for digit n, and position 10
    // holds the leading piece.
    for (int digit = 0; digit <= kLeading; ++digit) {
      const std::string name = fmt::format("digits/{}", digit);
      const std::string yaml = fmt::format("EffectTargetLevel: {{value: {}}}", digit);
      // One digit loads only when it is first asked for.
      if (digit == 4) {
        AddTemplate(name, yaml);
      } else {
        Preload(name, yaml);
      }
      table += (digit ? ", " : "") + name;
    }
    Spawn("MiniEntityDamageNumComponent: {offset: [0, 2, 0], numDistance: 0.5}, MiniEntityDamageNumPrefabRences: [" +
          table + "]");
    // Two reactions carry the name that the numbers take over, on layers 1 and 8. The third has
    // another name and must still be delivered.
    target = SpawnEnemy({0, 0, 10}, R"(MiniParticalDamageShowComponent: Hurt,
        EffectTargetAuthoring: {hp: 5000, reactions: [{layerMask: 1, messageName: Hurt}, {layerMask: 8, messageName: Hurt}, {messageName: Bar}]})");
    Step(3);
  }

  /// The pieces by their template's value.
  std::vector<std::pair<int, ecs::LocalTransform>> Pieces() {
    std::vector<std::pair<int, ecs::LocalTransform>> found;
    pieces_.ForEach([&](const EffectTargetLevel& level, const ecs::LocalTransform& transform) {
      found.emplace_back(level.value, transform);
    });
    return found;
  }

  ecs::Entity target;
  ecs::Query<MiniEntityDamageTargetComponent, EffectTargetLevel, ecs::LocalTransform> pieces_;
};

TEST_F(DamageNumbers, AHitBecomesItsDigitsInsteadOfItsMessageAndWaitsForAllItsTemplates) {
  const glm::vec3 leading = position(target) + glm::vec3(0, 2, 0);
  Hurt(target, {.layerMask = 1, .value = 1234});
  Step();
  // The health message reports what is left, 5000 - 1234 = 3766.
  EXPECT_THAT(TakeMessages(target), ElementsAre(Heard{"Bar", {{kHP, 5000 - 1234}}}))
      << "the named hit message is taken out before delivery; the others stay";

  // The 4 in 1234 is the digit that loads on demand, so the number cannot appear at once. The wait
  // ends at the first piece, and by then all five must be there.
  ASSERT_TRUE(StepUntil([&] { return !Pieces().empty(); }, 100));
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 5u) << "a number appears whole";
  // This is the direction from the origin to the leading piece. The digits share it although they
  // stand further to the side, so the number lies flat.
  const glm::vec3 facing = glm::normalize(leading);
  EXPECT_EQ(pieces[0].first, kLeading);
  EXPECT_EQ(pieces[0].second.position, leading);
  const int digits[] = {1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    const auto& [digit, transform] = pieces[i + 1];
    EXPECT_EQ(digit, digits[i]);
    // The digits follow at 0.5, 1, 1.5 and 2 to the right of the leading piece.
    EXPECT_NEAR(glm::distance(transform.position, leading + glm::vec3(0.5f * (i + 1), 0, 0)), 0, 1e-4f) << i;
    EXPECT_NEAR(glm::dot(transform.forward(), facing), 1, 1e-4f);
  }
  Step(5);
  EXPECT_EQ(Pieces().size(), 5u) << "each number is made once";
}

TEST_F(DamageNumbers, AHitTakenLeavesNoneOfItsParametersBehind) {
  // This enemy has no other reaction, so both buffers must be empty after a hit. Three hits would
  // show parameters that pile up.
  const ecs::Entity boss = SpawnEnemy({0, 0, 10}, R"(MiniParticalDamageShowComponent: Hurt,
      EffectTargetAuthoring: {hp: 5000, reactions: [{layerMask: 1, messageName: Hurt}]})");
  Step(3);
  for (int hit = 0; hit < 3; ++hit) {
    Hurt(boss, {.layerMask = 1, .value = 10});
    Step();
    EXPECT_THAT(world.Get<Message>(boss), IsEmpty());
    EXPECT_THAT(world.Get<MessageParameter>(boss), IsEmpty()) << hit;
  }
}

TEST_F(DamageNumbers, ANumberStillLoadingWhenARunEndsIsNeverShown) {
  Control(SpawnCharacter({5, 0, 0}));
  Step();
  // A hit of 4 needs the one template that is not loaded yet, which leaves time to end the run
  // before the number can appear.
  Hurt(target, {.layerMask = 1, .value = 4});
  Step();
  ASSERT_TRUE(Pieces().empty()) << "the digit 4 is still loading";

  // A restart takes the hero away and spawns the next run's.
  world.Destroy(world.SingletonEntity<ThirdPersonPlayer>());
  Control(SpawnCharacter({5, 0, 0}));
  // The other tests wait at most this many steps for a number, so one that was merely late would
  // show up.
  Step(100);
  EXPECT_TRUE(Pieces().empty());
}

TEST_F(DamageNumbers, AChangeWithoutLossShowsTheLeadingPieceAlone) {
  // Healing answers with a change of 0.
  world.Get<EffectTargetHP>(target).Add(5, 8);
  world.Switch<EffectTargetHP>(target, true);
  ASSERT_TRUE(StepUntil([&] { return !Pieces().empty(); }, 100));
  // The extra steps give a digit that came late the chance to appear; the leading piece must still
  // be alone.
  Step(3);
  const auto pieces = Pieces();
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_EQ(pieces[0].first, kLeading);
}

TEST_F(DamageNumbers, NumbersShownTogetherMoveAsideOrUpUntilTheyCoverNoOtherAndKeepTheirPlaceAWhile) {
  auto& settings = world.Get<MiniEntityDamageNumComponent>(world.SingletonEntity<MiniEntityDamageNumComponent>());
  settings.numHeight = 0.8f;
  settings.holdTime = 0.3f;
  const glm::vec3 leading = position(target) + glm::vec3(0, 2, 0);
  // Takes one position per number, relative to the place of the hit. Sorting by height and then
  // from left to right makes the result independent of the order in which the pieces are found.
  const auto leadingPieces = [&] {
    std::vector<glm::vec3> found;
    for (const auto& [value, transform] : Pieces()) {
      if (value == kLeading) found.push_back(transform.position - leading);
    }
    std::ranges::sort(found, [](glm::vec3 a, glm::vec3 b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
    return found;
  };

  // Each "-7" is two pieces wide, a metre at this spacing. The hits come a frame apart.
  for (int hit = 0; hit < 4; ++hit) {
    Hurt(target, {.layerMask = 1, .value = 7});
    Step();
  }
  Step();
  const auto together = leadingPieces();
  ASSERT_EQ(together.size(), 4u);
  // Three numbers, each 1 wide, fill the row at -1, 0 and 1. The fourth finds no room beside them
  // and goes up by the height of 0.8.
  const glm::vec3 places[] = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 0.8f, 0}};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(glm::distance(together[i], places[i]), 0, 1e-4f) << i;

  // Until the hold has passed, a new number still keeps off them; then it takes the hit's own place again.
  StepSeconds(0.1f);
  Hurt(target, {.layerMask = 1, .value = 7});
  ASSERT_TRUE(StepUntil([&] { return leadingPieces().size() == 5; }, 10));
  // The last in sorted order is the rightmost of the upper row. That row already holds a number at
  // 0, so the new one stands at 1.
  EXPECT_NEAR(glm::distance(leadingPieces().back(), glm::vec3(1, 0.8f, 0)), 0, 1e-4f);
  StepSeconds(0.4f);
  Hurt(target, {.layerMask = 1, .value = 7});
  ASSERT_TRUE(StepUntil([&] { return leadingPieces().size() == 6; }, 10));
  // By now 0.4 seconds have passed, more than the hold of 0.3. The first number's piece still
  // exists, so two share the place of the hit.
  EXPECT_EQ(std::ranges::count(leadingPieces(), glm::vec3(0)), 2);
}

TEST_F(DamageNumbers, ANumberStraightAboveTheCameraRunsAlongTheCamerasRight) {
  const ecs::Entity above = SpawnEnemy({0, 0, 0}, R"(MiniParticalDamageShowComponent: Hurt,
      EffectTargetAuthoring: {hp: 50, reactions: [{layerMask: 1, messageName: Hurt}]})");
  Step(3);
  // The number is right above the origin, so the view direction is vertical and has no sideways
  // part of its own to set the digits along. The digit must still stand 0.5 along x.
  const glm::vec3 leading = position(above) + glm::vec3(0, 2, 0);
  Hurt(above, {.layerMask = 1, .value = 7});
  ASSERT_TRUE(StepUntil([&] { return Pieces().size() == 2; }, 100));
  EXPECT_NEAR(glm::distance(Pieces()[1].second.position, leading + glm::vec3(0.5f, 0, 0)), 0, 1e-4f);
}

}  // namespace
}  // namespace Kestrova
