/*
 * Follows level runs from start to payment and checks what each step stores. ApplyLevel or
 * ApplyStage spends energy and opens a run, Enter and Quit report its progress, and CollectLevel
 * pays for the stages passed and closes it, so a second collection is refused. Stage ids count
 * from 1 across the levels, while Enter and the stored keys use an index from 0 within a level.
 * Some tests write the run, the energy or the flags straight into the store to begin from an exact
 * state.
 */
#include "tests/playerdata/Player.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// For each listed stage, the bits of its reward flags, or "locked".
std::vector<std::string> Road(Player& player) {
  std::vector<std::string> road;
  for (const UserLevel& level : player.Do(&IUserData::QueryLevels).levels) {
    for (const UserStage& stage : level.stages) {
      EXPECT_EQ(stage.id, road.size() + 1);
      // A stage carries either its rewards, while locked, or their flags, once open. An open stage
      // without rewards therefore gives an empty string and not "locked".
      EXPECT_NE(stage.rewards.has_value(), stage.rewardFlags.has_value());
      road.push_back(stage.rewardFlags ? "" : "locked");
      if (!stage.rewardFlags) continue;
      // The digits are 0 for a reward not yet earned, 1 for one that can be collected and 3 for
      // one already collected.
      for (const auto flag : *stage.rewardFlags) road.back() += fmt::to_string(flag.bits());
    }
  }
  return road;
}

TEST(Levels, TheGuideRunPaysOnceAndOpensTheNextLevel) {
  Player player;
  EXPECT_THAT(Road(player), ElementsAre("0000", "locked", "locked"));
  EXPECT_FALSE(player.Do(&IUserData::ApplyLevel, 2, 0).value.skills);

  const UserRewards granted = player.Clear(1, 120);
  ASSERT_THAT(granted.value(), SizeIs(12));
  EXPECT_EQ(granted->at(1), (UserReward{"Frost", 2, UserRewardType::Card, 3}));
  EXPECT_EQ(granted->back(), (UserReward{"", 0, UserRewardType::Gold, 120}));
  EXPECT_FALSE(player.Do(&IUserData::CollectLevel));
  // The level itself pays 50 gold, and the run brings the 120 passed to Clear.
  EXPECT_EQ(player.QueryUser().first.gold, 170);
  EXPECT_EQ(player.QueryUser().second.value, 28);
  EXPECT_EQ(player.QueryUser().second.max, 32);
  EXPECT_THAT(Road(player), ElementsAre("1100", "1", "", "0", "locked"));

  // A repeated clear pays just the run's own gold, here 0, and does not raise the level again.
  EXPECT_THAT(player.Clear(1).value(), ElementsAre(UserReward{"", 0, UserRewardType::Gold, 0}));
  EXPECT_EQ(player.Int("UserLevel"), 1);
  EXPECT_THAT(NamesOf(player.Do(&IUserData::QuerySkills)), ElementsAre("Frost"));
}

TEST(Levels, ARunThatEndsMidwayPaysTheStagesItPassed) {
  Player player;
  player.Do(&IUserData::ApplyLevel, 1, 0);
  EXPECT_EQ(player.Enter(1), 3) << "cleared, and at the first try";
  EXPECT_TRUE(player.Quit(1, 9));
  EXPECT_THAT(NamesOf(player.Do(&IUserData::CollectLevel)), ElementsAre("once gate", "Frost", "Silver", ""));
  EXPECT_THAT(Road(player), ElementsAre("1000", "0", "locked"));

  // Declared after the payment, so that the guard covers just the two calls below, which have no
  // run to act on.
  const ExpectNoChange unchanged;
  EXPECT_EQ(player.Enter(2), 0);
  EXPECT_FALSE(player.Quit(2));
}

TEST(Levels, AStageListedTwicePaysItsDirectRewardsOnce) {
  Player player("_levels: [{name: A, stageNames: [Depths]}, {name: B, stageNames: [Mouth, Depths]}]");
  EXPECT_EQ(Total(player.Clear(1), UserRewardType::Gold), 70);
  // Depths was already paid for in the first level, so its second listing adds nothing.
  EXPECT_EQ(Total(player.Clear(2), UserRewardType::Gold), 0);
}

TEST(Levels, StartAtTheLastStageThatKeepsNoRun) {
  // The requested stage falls back to the nearest entry at or before it. The entries are 0 and 1,
  // so 2 and 99 both lead to 1, and a negative request leads to 0.
  for (const auto& [closest, entry] : {std::pair{-3, 0}, {0, 0}, {1, 1}, {2, 1}, {99, 1}}) {
    Player player;
    const IUserData::LevelProperty property = player.Do(&IUserData::ApplyLevel, 1, closest);
    EXPECT_EQ(property.stage, entry) << closest;
    EXPECT_EQ(property.spawnerAttribute.hp, entry == 1 ? 1.5f : 0);
  }
}

TEST(Levels, AStartWithoutEnergyChangesNothing) {
  Player player;
  // One unit is too little for either start. The refusal shows as optionals without a value, and
  // nothing may be stored.
  player.store().SetInt("UserEnergy", 1);
  const ExpectNoChange unchanged;
  EXPECT_FALSE(player.Do(&IUserData::ApplyLevel, 1, 0).value.attributes);
  EXPECT_FALSE(player.Do(&IUserData::ApplyStage, 1).cache.skills);
}

TEST(Levels, AStageContinuesWithTheStateItWasEnteredIn) {
  Player player;
  EXPECT_EQ(player.Do(&IUserData::ApplyStage, 1).cache, IUserData::StageCache::Empty());
  player.Enter(1, {"Fire1"});
  player.Enter(2, {"Fire2", "Dash"});

  const IUserData::StageCache saved{7, 8, 9, {{std::string("Fire2"), "Dash"}}};
  const IUserData::Stage stage = player.Do(&IUserData::QueryStage, 3);
  EXPECT_EQ(std::tuple(stage.energy, stage.levelEnergy, stage.cache), std::tuple(3, 5, saved));
  EXPECT_EQ(player.Do(&IUserData::ApplyStage, 3).cache, saved);
  // Fire1 was saved on entering this stage, yet the cache is empty: id 2 is index 1, an entry
  // where a run starts afresh.
  EXPECT_EQ(player.Do(&IUserData::ApplyStage, 2).cache, IUserData::StageCache::Empty());
  EXPECT_EQ(player.Lifetime("Stage"), 3);
}

TEST(Levels, ResultsAfterARestartGoToTheStageThatWasPlayed) {
  Player player;
  player.Do(&IUserData::ApplyLevel, 1, 0);
  player.Enter(1, {}, 5);
  player.Enter(2, {}, 6);
  // The player goes back from stage 2 and plays the first stage again, so 40 and then 41 belong to
  // index 0. Crediting them to the furthest stage reached would create the key checked last.
  EXPECT_EQ(player.Enter(1, {}, 40, true), 7);
  player.Do(&IUserData::SubmitLevel, engine::Flags<IUserData::StageFlag>(), 0, 41, 0);
  EXPECT_EQ(player.Int("UserStageKillCountMeadow,0"), 41);
  EXPECT_EQ(player.Int("UserStageKillCountMeadow,1"), 6);
  EXPECT_FALSE(player.store().HasKey("UserStageKillCountMeadow,2"));
}

// A stored run holds the level's name, its id, the stage and the gold. Stage 9 is clamped to the
// end, which pays 50 + 4 and raises the level; stage -2 is clamped to 0 and pays just the 4. Level
// 2 is not open yet and id 0 does not exist, so those runs are dropped, and the stored run is
// removed in each case.
TEST(Levels, ARunOutsideTheTablesIsClampedOrDropped) {
  const struct {
    const char* run;
    int gold, level;
  } cases[] = {{"Meadow,1,9,4", 54, 1}, {"Meadow,1,-2,4", 4, 0}, {"Cave,2,2,4", 0, 0}, {"Moon,0,1,4", 0, 0}};
  for (const auto& c : cases) {
    Player player;
    player.store().SetString("UserLevelCache", c.run);
    EXPECT_EQ(player.Do(&IUserData::CollectLevel).has_value(), c.gold > 0) << c.run;
    EXPECT_EQ(player.Int("UserGold"), c.gold) << c.run;
    EXPECT_EQ(player.Int("UserLevel"), c.level) << c.run;
    EXPECT_FALSE(player.store().HasKey("UserLevelCache"));
  }
}

TEST(Levels, ARunOfALevelThatTheTablesHaveLostIsDropped) {
  Player player;
  player.store().SetInt("UserLevel", 2);
  player.store().SetString("UserLevelCache", "Moon,3,1,4");
  EXPECT_FALSE(player.Do(&IUserData::CollectLevel));
  EXPECT_EQ(player.Int("UserLevel"), 2);
}

// Nothing changes unless 32 is set. A start then clears it, ApplyLevel also clears 1, and 12 is
// added if 64 is set and 8 is not. So 99 becomes 64 + 2 + 12 = 78 after a level and 79 after a
// stage, while 107 already has the 8 and becomes 74 and 75.
TEST(Levels, AStartStepsTheFirstTimeFlags) {
  const struct {
    int before, afterLevel, afterStage;
  } cases[] = {{3, 3, 3},
               {96 + 3, 64 + 2 + 12, 64 + 3 + 12},
               {32 + 1, 0, 1},
               {8 + 96 + 3, 8 + 64 + 2, 8 + 64 + 3},
               {8 + 64 + 3, 8 + 64 + 3, 8 + 64 + 3}};
  Player player;
  for (const auto& c : cases) {
    // A day refills the energy that the two starts in each pass spend.
    player.Wait(kDay);
    player.store().SetInt("UserFlag", c.before);
    player.Do(&IUserData::ApplyLevel, 1, 0);
    EXPECT_EQ(player.Int("UserFlag"), c.afterLevel) << c.before;
    // The reported flag depends on sharing a bit with 19109: 78 shares the 4, while 74 shares
    // none.
    EXPECT_EQ(player.Do(&IUserData::QueryLevels).flag.bits(), (c.afterLevel & 19109) != 0) << c.before;
    player.store().SetInt("UserFlag", c.before);
    player.Do(&IUserData::ApplyStage, 1);
    EXPECT_EQ(player.Int("UserFlag"), c.afterStage) << c.before;
  }
}

TEST(StageRewards, UnlockByTheBestResultsAndAreCollectedOnce) {
  Player player;
  player.Do(&IUserData::ApplyStage, 1);
  // The second start means that the clear is no longer at the first try, so reward 2 stays at 0 to
  // the end.
  player.Do(&IUserData::ApplyStage, 1);
  player.Enter(1, {}, 29);
  player.Quit(3);
  player.Do(&IUserData::CollectLevel);
  EXPECT_EQ(Road(player)[0], "1000");
  EXPECT_FALSE(player.Do(&IUserData::CollectStageReward, 4));

  player.Do(&IUserData::ApplyLevel, 1, 0);
  player.Enter(1, {}, 30, true);
  // A weaker result afterwards must not take back what the 30 kills opened; 29 were one too few.
  player.Enter(1, {}, 2);
  EXPECT_EQ(Road(player)[0], "1011");
  // Reward ids run on across stages: four in the first, one in the second and none in the third
  // make this the sixth.
  EXPECT_EQ(player.Do(&IUserData::QueryStage, 4).rewards.at(0).id, 6u);
  EXPECT_FALSE(player.Do(&IUserData::CollectStageReward, 6));
  EXPECT_THAT(NamesOf(player.Do(&IUserData::CollectStageReward, 3)), ElementsAre("Scroll"));
  EXPECT_FALSE(player.Do(&IUserData::CollectStageReward, 3));
  EXPECT_THAT(NamesOf(player.Do(&IUserData::CollectStageRewards)),
              ElementsAre("once clear", "Cannon", "once field clear"));
  EXPECT_FALSE(player.Do(&IUserData::CollectStageRewards));
  EXPECT_EQ(Road(player)[0], "3033");
}

TEST(EarlierLists, PayGoldAndWeaponsForTheStagesPassed) {
  Player player;
  EXPECT_FALSE(player.Do(&IUserData::CollectStage, 1));
  EXPECT_FALSE(player.Do(&IUserData::SelectWeapon, 2));
  player.Clear(1);
  const std::vector<UserStage_v0> stages = player.Do(&IUserData::QueryStages);
  ASSERT_THAT(NamesOf(stages), ElementsAre("Gate", "Field", "Hill"));
  EXPECT_EQ(stages[0].rewardType, UserStage_v0::RewardType::Weapon);
  EXPECT_EQ(stages[1].rewardCount, 15);

  // Collecting Gate gives the weapon that can be selected below, and the other two pay 10 and 15
  // gold on top of the 50 from the level. Once all three are collected, the list moves on to the
  // next level's stages.
  for (const int id : {1, 2, 3}) EXPECT_TRUE(player.Do(&IUserData::CollectStage, id));
  EXPECT_FALSE(player.Do(&IUserData::CollectStage, 1));
  EXPECT_EQ(player.Int("UserGold"), 50 + 10 + 15);
  EXPECT_THAT(NamesOf(player.Do(&IUserData::QueryStages)), ElementsAre("Mouth", "Depths"));

  EXPECT_TRUE(player.Do(&IUserData::SelectWeapon, 2));
  EXPECT_FALSE(player.Do(&IUserData::SelectWeapon, 1));
  EXPECT_THAT(player.Do(&IUserData::QueryWeapons),
              ElementsAre(testing::FieldsAre("Gate", 2u, UserWeapon::Flag::Selected)));
}

}  // namespace
}  // namespace Kestrova
