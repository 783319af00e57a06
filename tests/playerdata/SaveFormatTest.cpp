/*
 * Pins the layout of the save and how the service copes with a damaged one. PlayEverything fills
 * the store through the public operations; one test compares the result with literal keys and
 * values, and another spoils that same save and runs QueryEverything and PlayEverything over it.
 * The remaining tests plant single bad values and check what is still read, what is logged and
 * what stays stored. A failure in the literal keys or enum names means that existing saves would
 * no longer be read as before.
 */
#include <random>

#include "engine/core/Enum.h"
#include "engine/core/Text.h"
#include "playerdata/stored/Active.h"
#include "tests/playerdata/Player.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using Values = engine::Preferences::Values;

/// Touches every family of keys.
void PlayEverything(Player& player) {
  // The first user query creates the account; until then Check answers New. Its id is stored under
  // UserLevelID.
  player.QueryUser();
  player.Do(&IUserData::QueryLevels);
  player.Do(&IUserData::QueryRoles);
  player.Do(&IUserData::QueryCards);
  player.Do(&IUserData::ApplyStage, 1);
  // Entering a stage records two things: the 31 kills go under the index of the stage just
  // cleared, "Meadow,0", and the skills go into the cache of the one entered, "Meadow,1".
  player.Enter(1, {"Fire2", "Cannon2"}, 31, true);
  // No skills this time, so the cache of "Meadow,2" holds the three numbers alone, "9,8,7".
  player.Enter(2);
  player.Quit(3, 400);
  player.Do(&IUserData::CollectLevel);
  player.Do(&IUserData::CollectStageReward, 1);
  player.Do(&IUserData::CollectStage, 1);
  player.Do(&IUserData::SelectWeapon, 2);
  player.Do(&IUserData::CollectActiveQuest, 1, UserActiveType::Day);
  player.Do(&IUserData::CollectActive, 1, UserActiveType::Week);
  player.Do(&IUserData::CollectAchievementQuest, 1);
  player.Do(&IUserData::CollectSignIn);
  // The adverts are reported before the product, energy and tip calls below, so that the save
  // holds the watched count, AdvertisementTimesProductClip, as well as the used one,
  // UserProductAdProductClip.
  player.WatchAd(AdvertisementType::Product, "Clip");
  player.WatchAd(AdvertisementType::Energy);
  player.WatchAd(AdvertisementType::Tip);
  player.Do(&IUserData::BuyProduct, 3);
  player.Do(&IUserData::BuyProduct, 2);
  player.Do(&IUserData::BuyEnergiesAd);
  player.Do(&IUserData::UseTipAd);
  player.Do(&IUserData::Purchase, 1, 1, false);
  // The order matters: the item can be collected once it is bought, and its token once the item is
  // collected.
  player.Buy(PurchaseType::FirstCharge);
  player.Do(&IUserData::CollectPurchaseItem, PurchaseType::FirstCharge, 0);
  player.CollectToken(PurchaseType::FirstCharge);
  // Nothing buys this Pass. Its free track, level -1, enters itself in the ledger, which is where
  // PurchaseTimesPass-1 and its deadline of 31 days come from.
  player.Do(&IUserData::QueryPurchaseTokens, PurchaseType::Pass, -1);
  player.CollectTracks(PurchaseType::Pass);
  player.CollectTravel();
  player.CollectGoldBox();
  player.Do(&IUserData::CollectTalent, 1);
  player.Do(&IUserData::UpgradeAccessory, 1);
  player.Do(&IUserData::UpgradeCard, 2);
  player.Do(&IUserData::SetRoleGroup, 2);
  player.Do(&IUserData::SetCardGroup, 2);
  // This run is left uncollected on purpose of the save: CollectLevel already took the first one,
  // and "Cave,2,1,17" should remain, being the level's name and id, the stage and the gold.
  player.Do(&IUserData::ApplyLevel, 2, 0);
  player.Quit(1, 17);
}

void QueryEverything(Player& player) {
  // The answers are dropped throughout, since Await already fails the test unless exactly one
  // arrives.
  player.Await<IGameUserData::UserStatus>([&](auto report) { return player.data().Check("", "", report); });
  player.Await<IUserData::Status>([&](auto report) {
    return player.data().QueryUser("", "", [=](IUserData::Status status, std::uint32_t) { report(status); });
  });
  // Also does the arithmetic on the stored energy, so that extreme numbers go through it.
  player.QueryUser().second.current();
  player.Do(&IUserData::QueryLevels);
  player.Do(&IUserData::QueryStages);
  player.Do(&IUserData::QuerySkills);
  player.Do(&IUserData::QueryWeapons);
  player.Do(&IUserData::QuerySignIn);
  player.Do(&IUserData::QueryActives, UserActiveType::Day);
  player.Do(&IUserData::QueryActives, UserActiveType::Week);
  player.Do(&IUserData::QueryAchievements);
  player.Do(&IUserData::QueryEnergies);
  player.Do(&IUserData::QueryProducts);
  player.Do(&IUserData::QueryPurchases);
  player.Do(&IUserData::QueryCards);
  player.Do(&IUserData::QueryCard, 1);
  player.Do(&IUserData::QueryRole, 1);
  player.Do(&IUserData::QueryTalents);
  player.Do(&IUserData::QueryRoleTalents, 1);
  player.QueryTravel().Generate(0);
  player.Await<UserTip>([&](auto report) { return player.data().QueryTip(0, report); });
  // Ids start at 1 and the indexes in keys at 0, so stages 2 and 3 are the ones cached as
  // "Meadow,1" and "Meadow,2".
  for (const int stageID : {2, 3}) player.Do(&IUserData::QueryStage, stageID);
  for (const auto& [type, level] : {std::pair{PurchaseType::FirstCharge, 0}, {PurchaseType::Pass, -1}}) {
    player.Do(&IUserData::QueryPurchaseItems, type, level);
    player.Do(&IUserData::QueryPurchaseTokens, type, level);
  }
  // Takes the ids from the answer, so whatever a spoilt list still yields is looked up as well.
  for (const UserAccessory& accessory : player.Do(&IUserData::QueryRoles).accessories) {
    player.Do(&IUserData::QueryAccessory, accessory.id);
    player.Do(&IUserData::QueryAccessoryStages, accessory.id);
  }
}

TEST(SaveFormat, KeepsItsKeysAndTexts) {
  Player player;
  PlayEverything(player);
  // The start time, 1930305600, still fits an int, whose highest value is 2147483647.
  const int now = static_cast<int>(player.now);
  // Puts the time in front of a value, as in "1930305600,1". UserProductSeed is stamped twice and
  // reads time, time, 2.
  const auto stamped = [&](std::string_view value) { return fmt::format("{},{}", now, value); };
  const Values expected = {
      {"UserLevel", 1},
      {"UserFlag", 58842},
      {"UserGold", 643},
      {"UserDiamond", 104},
      {"UserLevelCache", "Cave,2,1,17"},
      {"UserStageFlagMeadow,0", 7},
      {"UserStageCacheTimesMeadow,0", 1},
      {"UserStageKillCountMeadow,0", 31},
      {"UserStageCacheMeadow,1", "Fire2,Cannon2,9,8,7"},
      {"UserStageCacheMeadow,2", "9,8,7"},
      {"userStageRewardFlagMeadow,0,Clear", 3},
      {"UserLevelStageFlagGate", 1},
      {"UserLevelStageFlag1", 3},
      {"UserSkills", "Frost"},
      {"UserWeapons", "Gate"},
      {"UserWeaponSelected", 2},
      {"UserEnergy", 35},
      {"UserEnergyTime", now},
      {"UserEnergyMax", 2},
      {"UserEnergiesBuyTimesByDiamond", 1},
      {"UserActiveAchievementLogin", 1},
      {"UserActiveDayLogin", stamped("1")},
      {"UserActiveWeekEnergiesToBuy", stamped("13")},
      {"UserActiveMonthUnknown", stamped("15")},
      {"UserActivesActiveWeekSmall", stamped("1")},
      {"UserActivesQuestDayVisit", stamped("1")},
      {"UserActivesQuestPioneer", 1},
      {"UserSignInActiveFirst", stamped("1")},
      {"UserProductSeed", stamped(stamped("2"))},
      {"UserPurchasePoolKeySilver", 1},
      {"UserPurchasePoolTimesSilver", 1},
      {"PurchaseTimesPass-1", 1},
      {"PurchaseDeadlinePass-1", 31 * kDay},
      {"PurchasePayTimePass-1", now},
      {"UserPurchaseItemFirstCharge0", 1},
      {"UserPurchaseTokenWelcome", 1},
      {"UserPurchaseTokenSecondsFirstCharge0", now},
      {"UserPurchaseTokenTimesFirstCharge0", 1},
      {"AdvertisementTimesProductClip", 1},
      {"UserProductAdProductClip", 1},
      {"UserEnergyAdEnergy", 1},
      {"UserTipAdTip", 1},
      {"UserTip", 0},
      {"UserTipTime", now},
      {"UserTipUsed", stamped("1,0")},
      {"UserRoleGroup", "Spare"},
      {"UserRoleGroupMain", "Knight"},
      {"UserRoleCountMage", 1},
      {"UserItemCountScroll", 6},
      {"UserTalentFlagVigour", 1},
      {"UserAccessorySlotLevel头饰槽", 1},
      {"UserCardGroup", "Spare"},
      {"UserCardGroupMain,Wind", 2},
      {"UserCardLevelFrost", 1},
      {"UserCardCountFrost", 1},
      {"UserCardsCapacity", 4},
  };
  // Checks entry by entry, so a failure names the one that is missing, and further keys may exist
  // in the store.
  for (const auto& entry : expected) EXPECT_THAT(player.store().values(), testing::Contains(entry));
  // The id is unsigned and the store holds an int, so they are compared by their bits.
  EXPECT_EQ(player.Int("UserLevelID"), static_cast<int>(player.QueryUser().first.id));
  // A list holds an accessory's id in decimal, and a slot the int with the same bits.
  const std::uint32_t cap = engine::TryParse<std::uint32_t>(player.store().GetString("UserAccessoryIDsCap,0")).value();
  // With the same bits an id above 2147483647 becomes negative: 4000000000 would be stored in a
  // slot as -294967296.
  EXPECT_EQ(player.Int("UserRoleGroupMain,头饰槽"), static_cast<int>(cap));
  EXPECT_EQ(player.Int("UserRoleGroupSpare,超级武器槽2"), player.Int("UserRoleGroupMain,超级武器槽1"));
}

/// Each member as its name and value.
template <class E>
std::string Spelled() {
  std::vector<std::string> members;
  for (const engine::Enumerator& member : engine::Enumerators<E>()) {
    members.push_back(fmt::format("{}={}", member.name, member.value));
  }
  return engine::Join(members, " ");
}

// The numbers are compared too, so a member inserted in the middle fails here because it shifts
// all that follow.
TEST(SaveFormat, SpellsTheMembersThatKeysAreMadeOf) {
  // Keys hold these names, so renaming a member would orphan what was saved under it.
  EXPECT_EQ(Spelled<ActiveType>(), "Day=0 Week=1 Month=2 Achievement=3");
  EXPECT_EQ(Spelled<UserQuest::Type>(),
            "Login=0 Talents=1 CardToUpgrade=2 Cards=3 Cards1=4 Cards2=5 Cards3=6 Accessories=7 Accessories1=8 "
            "Accessories2=9 Accessories3=10 AccessorySlotToUpgrade=11 AccessoryToUprank=12 Purchase=13 Purchases=14 "
            "Tip=15 Stage=16 KillCount=17 KillBoss=18 GoldsToGet=19 GoldsToUse=20 DiamondsToGet=21 DiamondsToUse=22 "
            "EnergiesToUse=23 EnergiesToBuy=24 Buy=25 AchievementLevels=26 AchievementCard=27 "
            "AchievementAccessoryStyles=28 AchievementAccessorySlot=29 AchievementAccessorySlots=30 "
            "AchievementRoles=31 Unknown=32");
  EXPECT_EQ(Spelled<PurchaseType>(),
            "FirstCharge=0 AdvertisingFreeCard=1 DiamondCard=2 MonthlyCard=3 SweepCard=4 Fund=5 Pass=6 Level=7 "
            "GoldBank=8 Diamond=9 Energy=10 Other=11");
  EXPECT_EQ(Spelled<AdvertisementType>(), "Tip=0 PurchasedPool=1 Product=2 Gold=3 Energy=4 Other=5");
}

TEST(MalformedValues, NeverKeepAnOperationFromReporting) {
  // Built in a function of its own, so that this player and its device are gone before the next
  // ones start; the values are returned as a copy.
  const Values saved = [] {
    Player player;
    PlayEverything(player);
    return player.store().values();
  }();
  constexpr int kLowest = std::numeric_limits<int>::min(), kHighest = std::numeric_limits<int>::max();
  const std::string now = fmt::to_string(kFirstSecond);
  // Numbers are also written under keys that held text, and the other way round. The entries that
  // begin with `now` carry a current time, so that reading gets past the stamp to the extreme
  // numbers behind it.
  const engine::Preferences::Value spoilt[] = {
      kLowest,
      kHighest,
      -1,
      0,
      99,
      "",
      ",",
      ",,,,",
      "x",
      "1,x",
      "1,2,3,4,5,6",
      "\xff\xfe",
      "99999999999,1",
      now,
      now + ",-2147483648,-2147483648",
      now + ",2147483647,2147483647",
      "Cave,2,-2147483648,-2147483648",
  };

  // All keys at once, then a random tenth of them, so that spoilt values also meet sound ones.
  std::mt19937 random(1);
  // A remainder by 1 is always 0, so the first pass spoils every key. The three passes with 10
  // differ because the generator runs on, and the fixed seed makes them repeat from run to run.
  for (const int oneIn : {1, 10, 10, 10}) {
    for (const engine::Preferences::Value& value : spoilt) {
      Player player;
      for (const auto& [key, sound] : saved) {
        const engine::Preferences::Value& chosen = random() % oneIn == 0 ? value : sound;
        // The store has a setter for each type, so the type held by the chosen value decides which
        // one is called.
        if (const int* number = std::get_if<int>(&chosen)) player.store().SetInt(key, *number);
        if (const auto* text = std::get_if<std::string>(&chosen)) player.store().SetString(key, *text);
      }
      // Queries come first, while the spoilt values are still in place; the operations after them
      // overwrite many.
      QueryEverything(player);
      // Collects the spoilt run itself, before PlayEverything submits one of its own.
      player.Do(&IUserData::CollectLevel);
      player.Do(&IUserData::ApplyStage, 3);
      PlayEverything(player);
      // How many errors are logged depends on the value and on the keys drawn, so the number is
      // not compared.
      test::TakeErrors("Cannot use the saved");
    }
  }
}

TEST(MalformedValues, ReadAsAbsentAndStayStored) {
  Player player;
  // Whatever the first role query stores must be there before the snapshot is taken, or it would
  // count as a change.
  player.Do(&IUserData::QueryRoles);
  // Five different faults follow: a word for a number, too few fields, a stamp that is no time, an
  // unknown group and an unknown weapon beside a known one.
  player.store().SetString("UserLevelCache", "Meadow,1,two,0");
  player.store().SetString("UserStageCacheMeadow,2", "1,2");
  player.store().SetString("UserActiveDayGoldsToGet", "soon,5");
  player.store().SetString("UserRoleGroup", "Retired");
  player.store().SetString("UserWeapons", "Retired,Gate");
  // Taken after the planting, so it proves that reading neither repairs nor erases a bad value.
  const ExpectNoChange unchanged;
  EXPECT_FALSE(player.Do(&IUserData::CollectLevel));
  EXPECT_EQ(player.Do(&IUserData::QueryStage, 3).cache, IUserData::StageCache::Empty());
  EXPECT_EQ(player.Do(&IUserData::QueryActives, UserActiveType::Day).quests.at(1).count, 0);
  // An unknown group name falls back to the group with id 1.
  EXPECT_EQ(player.Do(&IUserData::QueryRoles).selectedGroupID, 1u);
  EXPECT_THAT(NamesOf(player.Do(&IUserData::QueryWeapons)), ElementsAre("Gate"));
  // One error for each planted value.
  EXPECT_THAT(test::TakeErrors("Cannot use the saved"), SizeIs(5));
}

TEST(MalformedValues, CostAnAccessoryListOnlyItsBadEntries) {
  // Without default accessories the two lists below are all that the player owns.
  Player player("_accessoryDefaults: []");
  // "x" is no number and 0 is no id, which leaves 5, 4000000000 and 7.
  player.store().SetString("UserAccessoryIDsCap,0", "5,x,0,4000000000,7");
  // Lists 5 a second time, under another name; the total of three shows that it counts once.
  player.store().SetString("UserAccessoryIDsCannon,0", "5");
  EXPECT_THAT(player.Do(&IUserData::QueryRoles).accessories, SizeIs(3));
  EXPECT_TRUE(player.Do(&IUserData::UprankAccessory, 4'000'000'000, std::vector<std::uint32_t>{7}));
  // The upranked accessory and the 7 spent on it leave this list, while the unusable entries stay
  // as they were.
  EXPECT_EQ(player.store().GetString("UserAccessoryIDsCap,0"), "5,x,0");
  EXPECT_THAT(test::TakeErrors("UserAccessoryIDs"), testing::Not(SizeIs(0)));
}

}  // namespace
}  // namespace Kestrova
