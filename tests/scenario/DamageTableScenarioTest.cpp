#include <map>
#include <set>

#include "battle-extensions/components/DamageStatistics.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/SkillDefinition.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The hero of the shipped game as the result menus' table of damage reads her, straight from the world.
struct DamageTableScenario : testing::Test, test::Scenario {};

// A bullet's damage is counted once, for the first skill that fires it; fired by skills of two rows, it would show in
// the row of a skill that never fired it.
TEST_F(DamageTableScenario, EachBulletOfHersCountsInOneRowOnly) {
  const ecs::World& world = engine::Get<ecs::World>();
  const ecs::Entity hero = world.Singleton<const ThirdPersonPlayer>().ControlledCharacter;
  const auto& skills = *world.Get<const SkillDefinitionData>(hero).definition;
  const auto& groups = *world.Get<const Mini_NewDPSComponent>(hero).skill;

  std::map<int, std::set<std::size_t>> rowsOfBullet;
  for (std::size_t row = 0; row < groups.skillGroup.size(); ++row) {
    for (const int skill : groups.skillGroup[row].skill) {
      ASSERT_LT(skill, std::ssize(skills.skills));
      for (const int bullet : skills.skills[skill].bulletIndices)
        rowsOfBullet[skills.bullets[bullet].index].insert(row);
    }
  }
  ASSERT_FALSE(rowsOfBullet.empty());
  for (const auto& [bullet, rows] : rowsOfBullet) EXPECT_EQ(rows.size(), 1u) << "bullet " << bullet;
}

}  // namespace
}  // namespace Kestrova
