/*
 * Plays the lobby against the shipped tables. One scenario starts a run and checks that the hero
 * holds as many skills as the lobby names for the level. The other collects rewards, takes the
 * free product and upgrades an accessory through the player-data service. Both enter the lobby
 * first, and Ask hands back the service's answer, so the steps run strictly in order.
 */
#include "combat/components/Skill.h"
#include "level/components/LevelShared.h"
#include "tests/support/game/Scenario.h"

namespace Kestrova {
namespace {

/// The lobby's tables and the level values that it hands a run, asked of the player-data service and read from the
/// world straight.
struct LobbyScenario : testing::Test, test::Scenario {};

TEST_F(LobbyScenario, TheDefaultRoleAndCardsNameSkillsThatTheHeroHas) {
  EnterLobby();
  Ask<IUserData::Roles>(&IUserData::QueryRoles);
  const auto cards = Ask<IUserData::Cards>(&IUserData::QueryCards).cards;
  Tap("Play");
  AwaitScene("Level1");
  Step(5);
  const std::size_t named = engine::Global<LevelPlayerShared>().activeSkills.size();
  // With three cards the sum is 4 + 3 + 1 = 8. Giving the default role another skill, or another
  // charm, means changing these constants too.
  EXPECT_EQ(named, 4 + cards.size() + 1)
      << "the role's arrows, fury and two boons, the cards' and the default charm's super weapon";
  EXPECT_EQ(world().Get<const SkillActiveIndex>(hero()).size(), named);
}

TEST_F(LobbyScenario, TheShippedTablesPayOutEverywhere) {
  EnterLobby();
  EXPECT_THAT(Ask<UserRewards>(&IUserData::CollectSignIn), testing::Optional(testing::SizeIs(1)));
  EXPECT_TRUE(Ask<UserRewards>(&IUserData::CollectActiveQuest, 1u, UserActiveType::Day));
  EXPECT_TRUE(Ask<UserRewards>(&IUserData::CollectActive, 1u, UserActiveType::Day));
  EXPECT_TRUE(Ask<bool>(&IUserData::CollectTalent, 1u));
  EXPECT_THAT(Ask<UserRewards>(&IUserData::UseTip), testing::Optional(testing::Not(testing::IsEmpty())));

  const auto products = Ask<std::vector<UserProduct>>(&IUserData::QueryProducts);
  ASSERT_EQ(products.size(), 5u);
  const auto gift = std::ranges::find(products, UserCurrencyType::Free, &UserProduct::currencyType);
  EXPECT_TRUE(Ask<UserRewards>(&IUserData::BuyProduct, gift->id));

  Ask<IUserData::Roles>(&IUserData::QueryRoles);
  EXPECT_TRUE(Ask<bool>(&IUserData::UpgradeAccessory, 1u));
}

}  // namespace
}  // namespace Kestrova
