/*
 * Checks how the service behaves as a whole: when its operations run, when they answer, and what
 * happens when ids, tables or the service itself are missing. Operations are coroutines, so
 * several tests make a task first, change the scene or step the device, and only then start it.
 * The later tests build scenes with the tables or the service left out, and the last feeds faulty
 * tables to the Player constructor.
 */
#include "playerdata/UserData.h"
#include "playerdata/UserDataMain.h"
#include "tests/playerdata/Player.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;

TEST(Service, KnowsThePlayerFromTheFirstUserQueryOn) {
  Player player;
  using Account = std::pair<IUserData::Status, std::uint32_t>;
  const auto check = [&] {
    return player.Await<IUserData::UserStatus>([&](auto report) { return player.data().Check("", "", report); });
  };
  const auto query = [&] {
    return player.Await<Account>([&](auto report) {
      return player.data().QueryUser("", "", [=](IUserData::Status status, std::uint32_t id) { report({status, id}); });
    });
  };

  EXPECT_EQ(check(), IUserData::UserStatus::New);
  // Asked twice because checking must not create the account; the first query does.
  EXPECT_EQ(check(), IUserData::UserStatus::New);
  const auto [status, id] = query();
  // The status stays Guide until a level has been cleared, and turns Normal below under the same
  // id.
  EXPECT_EQ(status, IUserData::Status::Guide);
  EXPECT_NE(id, 0u);
  EXPECT_EQ(check(), IUserData::UserStatus::Ok);

  player.Clear(1);
  EXPECT_EQ(query(), Account(IUserData::Status::Normal, id));
  EXPECT_EQ(player.QueryUser().first.id, id);
}

TEST(Service, WorksOneFrameAfterTheStartButTakesResultsAtOnce) {
  Player player;
  engine::Task start = player.data().ApplyLevel(0, 1, 0, nullptr);
  // Making a task does not start it: these frames pass without any effect on it.
  player.device.Step(2);
  player.data().StartCoroutine(std::move(start));
  // Starting it writes nothing yet either; the run appears with the next frame.
  EXPECT_FALSE(player.store().HasKey("UserLevelCache"));
  player.device.Step();
  EXPECT_EQ(player.store().GetString("UserLevelCache"), "Meadow,1,0,0");

  bool isRecorded = false;
  // Unlike ApplyLevel, a result is recorded within StartCoroutine itself, so no step follows
  // before the last check.
  engine::Task submit = player.data().SubmitLevel(0, {}, 1, 0, 12, [&](bool answer) { isRecorded = answer; });
  EXPECT_FALSE(isRecorded);
  player.data().StartCoroutine(std::move(submit));
  EXPECT_TRUE(isRecorded);
}

TEST(Service, EndsWithoutReportingOnWhatItDoesNotServe) {
  Player player;
  // A generic lambda fits every callback type. Await is no use here because it demands exactly one
  // answer, while Run just checks that the task ends.
  const auto never = [](const auto&) { ADD_FAILURE() << "reported"; };
  // Made by a cast from 2, the number that ActiveType gives to Month.
  const auto month = static_cast<UserActiveType>(2);
  IUserData& data = player.data();
  player.Run(data.Bind(0, "", "", never));
  player.Run(data.Unbind("", "", never));
  player.Run(data.QueryActives(0, month, never));
  player.Run(data.CollectActive(0, 1, month, never));
  player.Run(data.CollectActiveQuest(0, 1, month, never));
  player.Run(data.QueryPurchaseTokens(PurchaseType::GoldBank, 0, never));
  player.Run(data.CollectPurchaseToken(PurchaseType::Diamond, 0, never));
  player.Run(data.CollectPurchaseToken(PurchaseType::MonthlyCard, never));
}

TEST(Service, AnswersTheFailureValueForIdsThatNameNothing) {
  Player player;
  player.Do(&IUserData::QueryRoles);
  player.Do(&IUserData::QueryProducts);
  // Enough gold that a refusal comes from the id and not from the price.
  player.Grant(UserRewardType::Gold, 1000);
  const ExpectNoChange unchanged;
  // Ids start at 1, so 0 lies below the tables and 99 beyond them. The last two turn negative when
  // read as an int, -2147483648 and -1.
  for (const std::uint32_t id : {0u, 99u, 0x80000000u, 0xffffffffu}) {
    SCOPED_TRACE(id);
    EXPECT_FALSE(player.Do(&IUserData::ApplyLevel, id, 0).value.skills);
    EXPECT_FALSE(player.Do(&IUserData::ApplyStage, id).cache.skills);
    EXPECT_FALSE(player.Do(&IUserData::QueryStage, id).cache.skills);
    EXPECT_FALSE(player.Do(&IUserData::Purchase, id, 1, false));
    EXPECT_FALSE(player.Do(&IUserData::CollectActive, id, UserActiveType::Day));
    EXPECT_FALSE(player.Do(&IUserData::CollectActiveQuest, id, UserActiveType::Day));
    // Members in one list must share a signature, so the operations are split into two loops by
    // the type of their answer.
    for (const auto collect :
         {&IUserData::CollectStageReward, &IUserData::CollectAchievementQuest, &IUserData::BuyProduct}) {
      EXPECT_FALSE(player.Do(collect, id));
    }
    for (const auto command :
         {&IUserData::CollectStage, &IUserData::CollectTalent, &IUserData::UpgradeRoleTalent, &IUserData::SelectWeapon,
          &IUserData::SetCardGroup, &IUserData::UpgradeCard, &IUserData::SetRoleGroup, &IUserData::UpgradeAccessory}) {
      EXPECT_FALSE(player.Do(command, id));
    }
    // Each position gets the bad id in turn. The second call is skipped only when the first
    // succeeds, and then the check fails anyway.
    EXPECT_FALSE(player.Do(&IUserData::SetCard, id, 1, 0) || player.Do(&IUserData::SetCard, 1, id, 0));
    EXPECT_FALSE(player.Do(&IUserData::SetRole, id, 1) || player.Do(&IUserData::SetRole, 1, id));
    EXPECT_FALSE(player.Do(&IUserData::SetAccessory, id, 1, 1) || player.Do(&IUserData::SetAccessory, 1, id, id));
    EXPECT_FALSE(player.Do(&IUserData::UprankAccessory, id, std::vector<std::uint32_t>()));
    EXPECT_EQ(player.Do(&IUserData::QueryCard, id).id, 0u);
    EXPECT_EQ(player.Do(&IUserData::QueryRole, id).id, 0u);
    EXPECT_EQ(player.Do(&IUserData::QueryAccessory, id).id, 0u);
    EXPECT_THAT(player.Do(&IUserData::QueryRoleTalents, id), SizeIs(0));
    EXPECT_THAT(player.Do(&IUserData::QueryAccessoryStages, id), SizeIs(0));
    EXPECT_THAT(test::TakeWarnings(), testing::Contains(fmt::format("_cards has no row with the id {}", id)));
  }
}

TEST(Service, TablesWithoutAServiceBringTheirOwnAndUnlockEveryLevel) {
  Player player(std::nullopt);
  // Leaves the service out of the scene, so the tables have to create one.
  test::EnterScene("[{template: test/player-data, UserData: $none}]");
  // One below the highest int, so every level counts as unlocked, and Cave is listed where a new
  // player sees Meadow alone.
  EXPECT_EQ(player.Int("UserLevel"), 2147483646);
  EXPECT_THAT(NamesOf(player.Do(&IUserData::QueryLevels).levels), ElementsAre("Meadow", "Cave"));
}

TEST(Service, ReplacingOneThatWentWithItsSceneUnlocksNothing) {
  // This player's scene already had a service. That is the difference from the test before: the
  // replacement leaves the levels locked.
  Player player;
  test::EnterScene("[{template: test/player-data, UserData: $none}]");
  EXPECT_THAT(NamesOf(player.Do(&IUserData::QueryLevels).levels), ElementsAre("Meadow"));
}

TEST(Service, WithoutTablesKeepsTheRunAndLeavesDrawsPending) {
  Player player(std::nullopt);
  // Options read name:type:count. Type 7 is gold, so "Coins:7:5" becomes 5 gold once tables exist,
  // and "Gone:0:4" becomes 4 keys of the pool Gone.
  test::EnterScene(R"([{UserData: {_rewardPools: [{name: Box, options: ["Lost:2", "Coins:7:5", "Gone:0:4"]}]}}])");
  player.Run(player.data().ApplyLevel(0, 4, 2, [](const auto&) { ADD_FAILURE() << "reported"; }));
  EXPECT_EQ(player.store().GetString("UserLevelCache"), "S1,4,2,0");
  // The draw is answered by name, but nothing is credited until tables can resolve it.
  EXPECT_THAT(NamesOf(player.Do(&IUserData::ApplyReward, "Box")), ElementsAre("Lost", "Coins", "Gone"));
  EXPECT_EQ(player.Int("UserGold"), 0);
  EXPECT_FALSE(player.Do(&IUserData::CollectSignIn));
  // Several operations ran without tables, yet the error is logged once.
  EXPECT_THAT(test::TakeErrors("no UserDataMain"), SizeIs(1));

  // The unknown card is skipped, the keys of the unknown pool are kept unlisted, and nothing is granted twice.
  test::Spawn("{template: test/player-data, UserData: $none}");
  // The grant first settles the pending draw, so Coins comes ahead of the Gem that was asked for.
  EXPECT_THAT(NamesOf(player.Grant(UserRewardType::Diamond, 1, "Gem")), ElementsAre("Coins", "Gem"));
  EXPECT_THAT(test::TakeErrors("Lost"), SizeIs(1));
  // The draw was settled by the first grant, so this one returns its own reward alone and the gold
  // stays at 5.
  EXPECT_THAT(player.Grant(UserRewardType::Diamond, 1), SizeIs(1));
  EXPECT_EQ(player.Int("UserGold"), 5);
  EXPECT_EQ(player.Int("UserPurchasePoolKeyGone"), 4);
}

TEST(Service, LooksForTheTablesWhenAnOperationRunsAndNotWhenItIsMade) {
  Player player(std::nullopt);
  test::EnterScene("[{UserData: {}}]");
  UserRewards drawn;
  // Both tasks are made while no tables exist and run after the tables have been spawned.
  engine::Task start = player.data().ApplyLevel(0, 1, 0, nullptr);
  engine::Task draw = player.data().ApplyReward(0, "Crate", [&](UserRewards answer) { drawn = answer; });
  test::Spawn("{template: test/player-data, UserData: $none}");
  player.Run(std::move(start));
  player.Run(std::move(draw));
  // The level's name comes from the tables, which shows that they were looked up during the run.
  EXPECT_EQ(player.store().GetString("UserLevelCache"), "Meadow,1,0,0");
  EXPECT_THAT(drawn.value(), SizeIs(2));
}

TEST(DesignTables, AreRefusedWithTheirFault) {
  // A key with "+" adds rows to the test tables, so a second Scroll is a duplicate; without it the
  // table is replaced. Names become parts of keys, which explains the clashes: a token named
  // TimesPass0 would be saved as UserPurchaseTokenTimesPass0, the key that counts the tokens taken
  // from Pass at level 0.
  const struct {
    const char *tables, *fault;
  } cases[] = {
      {"_levels: [{name: A, stageNames: [Moon]}]", R"(_levels "A": _stages has no row named "Moon")"},
      {"_levels: [{name: A}]", "no stages"},
      {"_items+: [Scroll]", "two rows"},
      {"_items+: ['a,b']", "comma"},
      {"_stages+: [{name: '12'}]", "digits only"},
      {"_stages+: [{name: A, indirectRewards: [{name: B}, {name: B}]}]", "two rows"},
      {"_stages+: [{name: A, directRewards: [{name: Joker, type: Card, count: 1}]}]", "Joker"},
      {"_quests+: [{name: Daybreak}], _achievementQuestNames: [Daybreak]", "clash"},
      {"_purchaseTokens+: [{name: TimesPass0}]", "clash"},
      {"_activesForWeek: {questNames: [Moon]}", "Moon"},
      {"_products+: [{name: A, price: -1}]", "negative"},
      {"_purchasePoolOptions+: [{name: Fire, poolName: Silver, minCount: 2, maxCount: 1}]", "minCount"},
      {"_tip: {rewards: [{type: Gold, chance: 1}]}", "bounds"},
      {"_cards+: [{name: A, styleName: Rare, skillName: Dash}]", "no group"},
      {"_cards+: [{name: A, styleName: Rare, skillName: Slash2}]", "more than one"},
      {"_rewardPools: [{name: A, options: ['Coins:Gold']}]", "name:type:count:chance"},
  };
  for (const auto& c : cases) {
    // The tables are checked while the scene is entered, so the constructor itself throws and has
    // to run inside the lambda.
    EXPECT_THAT([&] { Player player(c.tables); }, testing::ThrowsMessage<engine::Error>(HasSubstr(c.fault)))
        << c.tables;
  }
}

}  // namespace
}  // namespace Kestrova
