/*
 * Checks the player data's rules for cards, rewards, roles, talents and accessories through
 * IUserData's methods. A test starts with its own Player, grants what it needs, calls the method
 * under test through Do and compares the answer with the stored values or the lifetime counters
 * that feed quests. The first QueryCards or QueryRoles also grants the defaults, so several tests
 * call one just for that. ExpectNoChange is declared where the stored data must stay as it is from
 * then on.
 */
#include <set>

#include "engine/core/Random.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "tests/playerdata/Player.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using IDs = std::vector<std::uint32_t>;

TEST(Cards, DefaultsAreGrantedAndPlacedOnce) {
  Player player;
  // The first query grants the defaults but still answers with a flag of 0; the flags appear from
  // the second one on, which may change nothing more.
  EXPECT_EQ(player.Do(&IUserData::QueryCards).flag.bits(), 0);
  const ExpectNoChange unchanged;
  const IUserData::Cards cards = player.Do(&IUserData::QueryCards);
  EXPECT_EQ(cards.flag.bits(), 3 + 8);
  EXPECT_EQ(cards.capacity, 3);
  ASSERT_THAT(NamesOf(cards.cards), ElementsAre("Fire", "Frost", "Wind"));
  EXPECT_EQ(cards.cards[0].count, 2);
  EXPECT_THAT(cards.cards[0].skillNames, ElementsAre("Fire1", "Fire2"));
  EXPECT_THAT(cards.cards[2].groups.value(), ElementsAre(UserCard::Group{1, 2}, UserCard::Group{2, 2}));
  EXPECT_THAT(NamesOf(cards.cardStyles.at(0).levels), ElementsAre("I", "II"));
}

TEST(Cards, GuideThePlayerThroughUpgradingAndReplacing) {
  Player player;
  const auto flag = [&] { return player.Do(&IUserData::QueryCards).flag.bits(); };
  // Called for its effect: the defaults have to be in place before Storm arrives as the fourth
  // card.
  flag();
  player.Grant(UserRewardType::Card, 2, "Storm");
  EXPECT_EQ(flag(), 3 + 8 + 16);
  EXPECT_EQ(player.Lifetime("Cards"), 7);
  EXPECT_EQ(player.Lifetime("Cards1"), 2);
  // The one extra place turns the flag's 8 into 4 and leaves the rest alone.
  player.Grant(UserRewardType::CardsCapacity, 1);
  EXPECT_EQ(flag(), 3 + 4 + 16);

  EXPECT_FALSE(player.Do(&IUserData::QueryCard, 4).groups);
  // Puts card 4 into group 2 at position 3, the place that the added capacity opened; the defaults
  // hold 0 to 2.
  EXPECT_TRUE(player.Do(&IUserData::SetCard, 4, 2, 3));
  EXPECT_THAT(player.Do(&IUserData::QueryCard, 4).groups.value(), ElementsAre(UserCard::Group{2, 3}));
  player.Grant(UserRewardType::Card, 1, "Void");
  EXPECT_EQ(flag(), 1);
}

TEST(Cards, UpgradeOnlyWhenOwnedAffordableAndBelowTheTop) {
  Player player;
  player.Do(&IUserData::QueryCards);
  player.Grant(UserRewardType::Gold, 39);
  // The price is 40: with 39 gold the upgrade is refused, and one more coin makes it pass. It also
  // uses up Fire's two copies, which leaves level 1 with no copies and no gold.
  EXPECT_FALSE(player.Do(&IUserData::UpgradeCard, 1));
  player.Grant(UserRewardType::Gold, 1);
  EXPECT_TRUE(player.Do(&IUserData::UpgradeCard, 1));
  const UserCard fire = player.Do(&IUserData::QueryCard, 1);
  EXPECT_EQ(std::tuple(fire.level, fire.count, player.Int("UserGold")), std::tuple(1, 0, 0));

  player.Grant(UserRewardType::Gold, 500);
  EXPECT_FALSE(player.Do(&IUserData::UpgradeCard, 1));
  // Gold is plentiful here, but card 4 is not owned until Storm is granted below.
  EXPECT_FALSE(player.Do(&IUserData::UpgradeCard, 4));
  player.Grant(UserRewardType::Card, 1, "Storm");
  EXPECT_TRUE(player.Do(&IUserData::UpgradeCard, 4));
  EXPECT_FALSE(player.Do(&IUserData::UpgradeCard, 4));
  // Of the six attempts the two that succeeded count, Fire's and Storm's.
  EXPECT_EQ(player.Lifetime("CardToUpgrade"), 2);
}

TEST(Rewards, NoCopiesOfACardAreNothing) {
  Player player;
  const ExpectNoChange unchanged;
  // A count of 0 gives an empty list of rewards and not an entry with no copies; type 11 in the
  // next line gives nothing either.
  EXPECT_THAT(player.Grant(UserRewardType::Card, 0, "Fire"), SizeIs(0));
  EXPECT_THAT(player.Grant(static_cast<UserRewardType>(11), 5), SizeIs(0));
}

TEST(Rewards, SkipANameThatTheTablesLackAndGrantTheRestOnce) {
  Player player;
  const Rewards& rewards = UserDataMain::instance()->rules().rewards;
  const UserReward coins{"", 1, UserRewardType::Gold, 5};
  // The unknown name in the middle costs one error and its own reward, not those after it. Equal
  // rewards stay separate entries, 5 and 5, and add up to 10 gold.
  EXPECT_THAT(rewards.ApplyRewards(
                  {{"", UserRewardType::Gold, 5}, {"Retired", UserRewardType::Card, 1}, {"", UserRewardType::Gold, 5}}),
              ElementsAre(coins, coins));
  EXPECT_THAT(test::TakeErrors("Retired"), SizeIs(1));
  EXPECT_THAT(rewards.ApplyRewards({}), SizeIs(0));
  EXPECT_EQ(player.Int("UserGold"), 10);
}

TEST(Rewards, GradesBeyondTheThirdCountForNoOtherQuest) {
  // The added stages take Cap from a top of 2 to a top of 5, so that grades above the third can be
  // granted at all.
  Player player(R"(_cardStyles+: [Epic, Mythic, Divine], _cardDefaults: [],
      _cards+: [{name: Sun, styleName: Divine, skillName: Sun1}], _skills+: [{name: Sun1, group: Sun}],
      _accessoryStages+: [{accessoryName: Cap}, {accessoryName: Cap}, {accessoryName: Cap}])");
  player.Grant(UserRewardType::Card, 1, "Sun");
  // A card of a high grade must not spill over into the accessories' counter.
  EXPECT_EQ(player.Lifetime("Accessories"), 0);
  player.GrantAccessory("Cap", 5);
  player.Do(&IUserData::UprankAccessory, player.GrantAccessory("Cap", 4), IDs());
  // Two grants and one raise from stage 4 to 5 make 3. The counters for single grades and for
  // slots must not move along with grades this high.
  EXPECT_EQ(player.Lifetime("Accessories"), 3);
  EXPECT_EQ(player.Lifetime("Accessories3"), 1);
  EXPECT_EQ(player.Lifetime("AccessorySlotToUpgrade"), 0);
}

TEST(Rewards, OpenTheShopAndTheRolesOnlyAfterTheGuideLevel) {
  Player player;
  for (const int level : {0, 1}) {
    player.store().SetInt("UserLevel", level);
    player.Grant(UserRewardType::PurchasePoolKey, 1, "Silver");
    player.GrantAccessory("Cap");
    // Multiplying by the level gives both expectations: 0 before the guide level is done and 3 +
    // 49152 after it.
    EXPECT_EQ(player.Int("UserFlag"), level * (3 + 49152));
  }
}

TEST(Rewards, AnAccessoryGetsAStageItsKindHasAndAnUnusedId) {
  Player player;
  IDs ids;
  // Pairs of requested and expected stage: -1 becomes 0, 2 is kept, and 7 is cut to Cap's highest
  // stage, 2.
  for (const auto& [designed, stage] : {std::pair{-1, 0}, {2, 2}, {7, 2}}) {
    // The same seed before each grant offers the same first number again, so the ids differ only
    // if a taken one is drawn anew.
    engine::Global<engine::GlobalRandom>().Seed(5);
    ids.push_back(player.GrantAccessory("Cap", designed));
    EXPECT_EQ(player.Do(&IUserData::QueryAccessory, ids.back()).stage, stage);
  }
  // Ids are stored per name and stage, separated by commas in the order of granting.
  EXPECT_EQ(player.store().GetString("UserAccessoryIDsCap,2"), fmt::format("{},{}", ids[1], ids[2]));
  EXPECT_THAT(std::set(ids.begin(), ids.end()), SizeIs(3));
}

TEST(Rewards, AnAccessoryNeverGetsTheIdOfAnEmptySlot) {
  const engine::Random zeroFirst(0x88004000);
  // Draws from a copy, so zeroFirst still has its 0 to give. The check guards the test's premise:
  // should the generator change, this line fails and the test does not pass for nothing.
  ASSERT_EQ(engine::Random(zeroFirst).NextInt(), 0);
  Player player;
  engine::Random& random = engine::Global<engine::GlobalRandom>();
  // Set after the Player exists, so that nothing in its construction can use up the zero. An id of
  // 0 stands for an empty slot and could not be looked up.
  random = zeroFirst;
  EXPECT_EQ(player.Do(&IUserData::QueryAccessory, player.GrantAccessory("Cap")).name, "Cap");
}

TEST(Rewards, APoolPicksOneOptionForEachUnitOfChance) {
  Player player;
  std::map<std::string, int> picks;
  for (int draw = 0; draw < 200; ++draw) {
    const std::vector<std::string> names = NamesOf(player.Do(&IUserData::ApplyReward, "Crate"));
    // The pool holds two units of chance, so a draw gives one name from each pair. The assertion
    // also guards the two index accesses below.
    ASSERT_THAT(names, ElementsAre(testing::AnyOf("Coins", "Gems"), testing::AnyOf("Cap", "Laser")));
    ++picks[names[0] + names[1]];
  }
  // Four combinations over 200 draws make about 50 each when the odds are even; more than 30
  // leaves room for chance and still catches an option that is hardly drawn. Moon, below, gives a
  // value that holds an empty list.
  EXPECT_THAT(picks, testing::AllOf(SizeIs(4), testing::Each(testing::Pair(testing::_, testing::Gt(30)))));
  EXPECT_THAT(player.Do(&IUserData::ApplyReward, "Moon").value(), SizeIs(0));
}

TEST(Roles, DefaultsAreGrantedAndEquippedOnce) {
  Player player;
  player.Do(&IUserData::QueryRoles);
  const ExpectNoChange unchanged;
  const IUserData::Roles roles = player.Do(&IUserData::QueryRoles);
  EXPECT_THAT(roles.items, ElementsAre(UserItem{"Scroll", 1, 2}));
  ASSERT_THAT(NamesOf(roles.roles), ElementsAre("Knight"));
  EXPECT_THAT(roles.roles[0].skillNames, ElementsAre("Slash1", "Slash2", "Guard1", "Dash"));
  EXPECT_THAT(roles.roles[0].groupIDs, ElementsAre(1, 2));
  EXPECT_FALSE(roles.roles[0].attributes);
  ASSERT_THAT(NamesOf(roles.accessories), ElementsAre("Cap", "Cannon"));
  EXPECT_THAT(roles.accessories[1].groups, ElementsAre(UserAccessory::Group{1, 2}, UserAccessory::Group{2, 2}));
  // The slot's name is part of the key, and the value is the id of the accessory placed in it,
  // here the cannon.
  EXPECT_EQ(player.Int("UserRoleGroupSpare,超级武器槽2"), static_cast<int>(roles.accessories[1].id));
  EXPECT_THAT(NamesOf(roles.accessoryStyles.at(1).levels), ElementsAre("Weapon I", "Weapon II"));
  // A role that the player does not have comes back with id 0.
  EXPECT_EQ(player.Do(&IUserData::QueryRole, 2).id, 0u);
}

TEST(Roles, ChoosingTheGroupsOwnRoleTakesItOut) {
  Player player;
  player.Do(&IUserData::QueryRoles);
  // SetRole toggles: role 1 already stands in group 1, so choosing it takes it out and leaves
  // group 2; the same call again puts it back.
  EXPECT_TRUE(player.Do(&IUserData::SetRole, 1, 1));
  EXPECT_THAT(player.Do(&IUserData::QueryRole, 1).groupIDs, ElementsAre(2));
  EXPECT_TRUE(player.Do(&IUserData::SetRole, 1, 1));
  EXPECT_THAT(player.Do(&IUserData::QueryRole, 1).groupIDs, ElementsAre(1, 2));
  EXPECT_TRUE(player.Do(&IUserData::SetRoleGroup, 2));
  EXPECT_EQ(player.Do(&IUserData::QueryRoles).selectedGroupID, 2u);
}

TEST(Talents, ShowOnceNoOtherFeatureWaits) {
  Player player;
  // Pairs of stored flags and expected answer. With 4, 8, 32 and 64 all set the talents stay
  // hidden; without 32 the answer is 3, without 4 it is 1. The list is present exactly when the
  // answer is not 0.
  for (const auto& [menu, flag] : {std::pair{0, 0}, {12 + 96, 0}, {12 + 64, 3}, {8 + 96, 1}}) {
    player.store().SetInt("UserFlag", menu);
    const IUserData::Talents talents = player.Do(&IUserData::QueryTalents);
    EXPECT_EQ(talents.flag.bits(), flag) << menu;
    ASSERT_EQ(talents.talents.has_value(), flag != 0) << menu;
    if (talents.talents) {
      EXPECT_THAT(NamesOf(talents.talents), ElementsAre("Vigour", "", "Edge"));
    }
  }
}

TEST(Talents, AreBoughtOnceAndCountForTheirRoles) {
  Player player;
  player.Do(&IUserData::QueryRoles);
  player.Grant(UserRewardType::Role, 1, "Mage");
  player.Grant(UserRewardType::Gold, 250);
  player.store().SetInt("UserFlag", 12);
  EXPECT_TRUE(player.Do(&IUserData::UpgradeRoleTalent, 2));
  // Buying a role's talent leaves the flags alone; CollectTalent below is what turns 12 into 8.
  EXPECT_EQ(player.Int("UserFlag"), 12);
  EXPECT_FALSE(player.Do(&IUserData::CollectTalent, 2));
  EXPECT_TRUE(player.Do(&IUserData::CollectTalent, 3));
  // The 250 gold is used up by now. Only the collected talent enters the lifetime count, which is
  // why it ends at 1 after two purchases.
  EXPECT_FALSE(player.Do(&IUserData::CollectTalent, 1));
  EXPECT_EQ(std::tuple(player.Int("UserFlag"), player.Int("UserGold"), player.Lifetime("Talents")),
            std::tuple(8, 0, 1));

  // The roles differ by 0.5, which counts for role 1 alone; the other 0.25 applies to both.
  EXPECT_EQ(player.Do(&IUserData::QueryRole, 1).skillGroupDamage, 0.75f);
  EXPECT_EQ(player.Do(&IUserData::QueryRole, 2).skillGroupDamage, 0.25f);
  EXPECT_EQ(player.Do(&IUserData::QueryRoleTalents, 1).at(0).flag, UserTalent::Flag::Collected);
}

TEST(Accessories, GoIntoSlotsOfTheirStyleAndComeOffAgain) {
  Player player;
  const std::uint32_t cap = player.GrantAccessory("Cap");
  // The last two arguments are group and slot. Slot 2 takes the cannon's style, so a cap is
  // refused there and fits slot 1.
  EXPECT_FALSE(player.Do(&IUserData::SetAccessory, cap, 1, 2));
  EXPECT_TRUE(player.Do(&IUserData::SetAccessory, cap, 2, 1));
  EXPECT_THAT(player.Do(&IUserData::QueryAccessory, cap).groups, ElementsAre(UserAccessory::Group{2, 1}));
  // The same call again takes the cap off, and the slot's key is removed from the store rather
  // than set to 0.
  EXPECT_TRUE(player.Do(&IUserData::SetAccessory, cap, 2, 1));
  EXPECT_FALSE(player.store().HasKey("UserRoleGroupSpare,头饰槽"));
}

TEST(Accessories, SlotsLevelUpForItemsUntilTheTop) {
  Player player;
  player.Grant(UserRewardType::Item, 2, "Scroll");
  EXPECT_TRUE(player.Do(&IUserData::UpgradeAccessory, 1));
  EXPECT_FALSE(player.Do(&IUserData::UpgradeAccessory, 1));
  player.Grant(UserRewardType::Item, 10, "Scroll");
  EXPECT_TRUE(player.Do(&IUserData::UpgradeAccessory, 1));
  // The two upgrades take 5 of the 12 scrolls, so the 7 left would pay for either once more: this
  // refusal comes from the top level and not from a lack of items.
  EXPECT_FALSE(player.Do(&IUserData::UpgradeAccessory, 1));
  EXPECT_EQ(player.Int("UserAccessorySlotLevel头饰槽"), 2);
  EXPECT_EQ(player.Int("UserItemCountScroll"), 7);
}

TEST(Smithy, ConsumesTheSourcesAndKeepsTheDestinationsId) {
  Player player;
  IDs caps;
  for (int i = 0; i < 4; ++i) caps.push_back(player.GrantAccessory("Cap"));
  // Equipped before the raises, so that the test can see the slot follow the accessory through
  // both.
  player.Do(&IUserData::SetAccessory, caps[1], 1, 1);
  EXPECT_THAT(NamesOf(player.Do(&IUserData::QueryAccessoryStages, caps[1])), ElementsAre("Fine", "Grand"));

  EXPECT_EQ(player.Do(&IUserData::UprankAccessory, caps[1], IDs{caps[2]}).value().name, "Grand");
  // The source is gone and the raised cap has moved to another stage's list, which leaves the
  // first and the last id here.
  EXPECT_EQ(player.store().GetString("UserAccessoryIDsCap,0"), fmt::format("{},{}", caps[0], caps[3]));
  EXPECT_EQ(player.Do(&IUserData::QueryAccessory, caps[2]).id, 0u);
  EXPECT_EQ(player.Lifetime("Accessories"), 4 + 2);

  // This raise needs no sources and reaches the top: the call succeeds, but there is no further
  // stage to name, so the name is empty.
  EXPECT_EQ(player.Do(&IUserData::UprankAccessory, caps[1], IDs()).value().name, "");
  // A list that loses its last id is removed together with its key.
  EXPECT_FALSE(player.store().HasKey("UserAccessoryIDsCap,1"));
  const UserAccessory raised = player.Do(&IUserData::QueryAccessory, caps[1]);
  EXPECT_EQ(raised.stage, 2);
  EXPECT_THAT(raised.groups, SizeIs(1));
  EXPECT_EQ(player.Lifetime("Accessories1"), 1);
}

TEST(Smithy, RefusesUnfitSourcesAndTheTopStage) {
  Player player;
  const std::uint32_t cap = player.GrantAccessory("Cap"), other = player.GrantAccessory("Cap");
  const std::uint32_t top = player.GrantAccessory("Cap", 2), otherTop = player.GrantAccessory("Cap", 2);
  const std::uint32_t cannon = player.GrantAccessory("Cannon");
  const ExpectNoChange unchanged;
  // Next to a fit source come, in turn, the destination itself, the same source twice, one of
  // another stage, one of another kind and an id that was not granted. One unfit source must
  // refuse the whole call and leave the fit one in place.
  for (const std::uint32_t unfit : {cap, other, top, cannon, 77u}) {
    EXPECT_FALSE(player.Do(&IUserData::UprankAccessory, cap, IDs{other, unfit}));
  }
  // Here the source matches in kind and stage; the refusal is due to the destination, which has no
  // stage above it.
  EXPECT_FALSE(player.Do(&IUserData::UprankAccessory, top, IDs{otherTop}));
}

}  // namespace
}  // namespace Kestrova
