/*
 * Drives a player's economy through IUserData and checks what it pays, refuses and stores, from
 * energy and quests to the shop, draws, travel and the gold box. The tests build fresh Player
 * objects, move the clock with Wait, call methods through Do and then read the reply or the stored
 * keys. A refusal comes back as false or as an optional without a value, while a success that pays
 * nothing holds an empty list, and several tests depend on that difference. Statement order
 * matters, because many calls are first refused and then repeated once their condition is met.
 */
#include "tests/playerdata/Player.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using enum UserRewardType;

// One unit takes 300 seconds and regeneration stops at 30; unused seconds are carried by dating
// the tick back. In the row {10, 450} the wait gives one unit with 150 seconds over, so 11 - 5 =
// 6. From 29 the same wait fills the last place and still carries 150, but 9000 seconds run past
// the cap and carry nothing. A balance of 45 is kept although it is above the cap, and a clock set
// back gives no units.
TEST(Energy, RegeneratesWholeUnitsAndCarriesTheRest) {
  const struct {
    int stored, secondsAway, afterSpendingFive, secondsCarried;
  } cases[] = {{10, 299, 5, 299}, {10, 450, 6, 150}, {29, 450, 25, 150}, {29, 9000, 25, 0},
               {45, 9000, 40, 0}, {10, -9000, 5, 0}, {4, 300, 0, 0}};
  for (const auto& c : cases) {
    Player player;
    player.QueryUser();
    player.store().SetInt("UserEnergy", c.stored);
    player.Wait(c.secondsAway);
    player.Do(&IUserData::ApplyLevel, 1, 0);
    const UserEnergy energy = player.QueryUser().second;
    EXPECT_EQ(energy.value, c.afterSpendingFive) << c.stored << " after " << c.secondsAway << " s";
    EXPECT_EQ(energy.tick, engine::DateTime::FromUnixSeconds(player.now - c.secondsCarried).ticks);
    // Each carry is below 300, so 600 more seconds add exactly two units. The row that starts at
    // 45 expects 42 here, so current() may pass 30.
    player.Wait(600);
    EXPECT_EQ(energy.current(), energy.value + 2);
  }
}

TEST(Energy, PacketsShareOneLifetimeCount) {
  Player player;
  EXPECT_FALSE(player.Do(&IUserData::BuyEnergies));
  EXPECT_FALSE(player.Do(&IUserData::BuyEnergiesAd));
  // Two ads are watched, so the later refusal of BuyEnergiesAd comes from the count and not from a
  // lack of ads.
  player.WatchAd(AdvertisementType::Energy);
  player.WatchAd(AdvertisementType::Energy);
  player.Grant(Diamond, 60);
  EXPECT_TRUE(player.Do(&IUserData::BuyEnergiesAd));
  EXPECT_TRUE(player.Do(&IUserData::BuyEnergies));
  EXPECT_FALSE(player.Do(&IUserData::BuyEnergiesAd));
  EXPECT_TRUE(player.Do(&IUserData::BuyEnergies));
  player.Wait(9 * kDay);
  EXPECT_FALSE(player.Do(&IUserData::BuyEnergies));
  // Ads and diamonds draw on one count, now 3. The last two numbers are what it leaves of three
  // purchases by diamonds, 3 - 3 = 0, and of two by ad, 2 - 3 = -1. Nine days do not restore them.
  EXPECT_THAT(player.Do(&IUserData::QueryEnergies), testing::FieldsAre(10, 20, 0, -1));
  // The player starts with 30 and gains three packets of 10. The two bought with diamonds cost 20
  // each.
  EXPECT_EQ(player.Int("UserEnergy"), 60);
  EXPECT_EQ(player.Int("UserDiamond"), 20);
}

TEST(Currencies, StopAtTheLargestBalance) {
  Player player;
  player.Grant(Gold, 2'000'000'000);
  // Four billion does not fit in an int, so the sum must stop at 2,147,483,647 instead of
  // wrapping. The part cut off must not be booked as gold spent.
  player.Grant(Gold, 2'000'000'000);
  EXPECT_EQ(player.Int("UserGold"), std::numeric_limits<int>::max());
  EXPECT_EQ(player.Lifetime("GoldsToUse"), 0);
}

TEST(Quests, CountByTheDayTheWeekAndForLife) {
  Player player;
  const auto earned = [&](UserActiveType type) {
    return player.Do(&IUserData::QueryActives, type).quests.back().count;
  };
  player.Grant(Gold, 50);
  player.Wait(kDay);
  player.Grant(Gold, 20);
  EXPECT_EQ(earned(UserActiveType::Day), 20);
  EXPECT_EQ(earned(UserActiveType::Week), 70);
  // This is six days after the start and in another week, so the weekly count of 50 + 20 begins
  // again while the lifetime count stays.
  player.Wait(5 * kDay);
  EXPECT_EQ(earned(UserActiveType::Week), 0);
  EXPECT_EQ(player.Lifetime("GoldsToGet"), 70);
}

TEST(Quests, AndChestsAreCollectedOnceInEachPeriod) {
  Player player;
  // The wait is in the loop's step, so the second pass runs a day later and must be refused and
  // paid like the first, except for the weekly chest.
  for (int day = 0; day < 2; ++day, player.Wait(kDay)) {
    EXPECT_FALSE(player.Do(&IUserData::CollectActiveQuest, 1, UserActiveType::Day));
    EXPECT_FALSE(player.Do(&IUserData::CollectActive, 1, UserActiveType::Day));
    // QueryLevels also counts as the day's login, which fulfils quest 1. The 10 points of that
    // quest then open chest 1, so the quest has to be collected before the chest.
    player.Do(&IUserData::QueryLevels);
    EXPECT_EQ(Total(player.Do(&IUserData::CollectActiveQuest, 1, UserActiveType::Day), Active), 10);
    EXPECT_FALSE(player.Do(&IUserData::CollectActiveQuest, 1, UserActiveType::Day));
    EXPECT_EQ(Total(player.Do(&IUserData::CollectActive, 1, UserActiveType::Day), Gold), 30);
    EXPECT_FALSE(player.Do(&IUserData::CollectActive, 1, UserActiveType::Day));
    EXPECT_EQ(player.Do(&IUserData::CollectActive, 1, UserActiveType::Week).has_value(), day == 0);

    const IUserData::Actives today = player.Do(&IUserData::QueryActives, UserActiveType::Day);
    // Opening a chest does not spend the points, so all 10 remain.
    EXPECT_EQ(today.exp, 10);
    EXPECT_EQ(today.actives.at(0).flag, UserActive::Flag::Collected);
    EXPECT_EQ(std::tuple(today.quests.at(0).id, today.quests[0].flag.bits(), today.quests.at(1).flag.bits()),
              std::tuple(1u, 1, 0));
  }
}

TEST(SignIn, OpensTheChestsOfThisWeeksLoginDays) {
  Player player;
  // The waits add up to 0, 23 and 24 hours, so three logins count as two days.
  for (const int hours : {0, 23, 1}) {
    player.Wait(hours * kHour);
    player.Do(&IUserData::QueryLevels);
  }
  EXPECT_EQ(player.Do(&IUserData::QuerySignIn).day, 2);
  // One call pays every open chest: 1 gold for the first day and 2 for the second.
  EXPECT_EQ(Total(player.Do(&IUserData::CollectSignIn), Gold), 1 + 2);
  EXPECT_FALSE(player.Do(&IUserData::CollectSignIn));
  EXPECT_EQ(player.Do(&IUserData::QuerySignIn).actives.at(1).flag, UserActive::Flag::Collected);

  player.Wait(7 * kDay);
  player.Do(&IUserData::QueryLevels);
  EXPECT_EQ(Total(player.Do(&IUserData::CollectSignIn), Gold), 1);
}

TEST(Achievements, AreMeasuredFromTheCollectionAndCollectedOnce) {
  Player player;
  const auto progress = [&] {
    std::vector<int> counts;
    for (const UserQuest& quest : player.Do(&IUserData::QueryAchievements)) counts.push_back(quest.count);
    return counts;
  };
  EXPECT_THAT(progress(), testing::Each(0));
  EXPECT_FALSE(player.Do(&IUserData::CollectAchievementQuest, 1));

  player.Clear(1);
  player.Do(&IUserData::UpgradeCard, 2);
  player.GrantAccessory("Cannon", 1);
  player.GrantAccessory("Laser");
  player.Grant(Item, 2, "Scroll");
  for (const int slot : {1, 2, 2, 3}) player.Do(&IUserData::UpgradeAccessory, slot);
  EXPECT_THAT(progress(), ElementsAre(1, 1, 2, 2, 1, 1));
  EXPECT_TRUE(player.Do(&IUserData::CollectAchievementQuest, 1));
  // A collected achievement stays collected, unlike the quests of a day or a week.
  player.Wait(40 * kDay);
  EXPECT_FALSE(player.Do(&IUserData::CollectAchievementQuest, 1));
}

TEST(Shop, ListsTheProductsThatTheDaysSeedPicks) {
  // These seeds roll about 0.70 and 0.00.
  const std::pair<std::uint32_t, std::vector<std::string>> cases[] = {{994669515, {"C"}}, {1, {"A", "B"}}};
  for (const auto& [seed, names] : cases) {
    Player player("_products: [{name: A, chance: 0.5}, {name: B, chance: 0.625}, {name: C, chance: 0.875}]");
    player.store().SetString("UserProductSeed", fmt::format("{},{},0", player.now, seed));
    // A roll of 0.70 is above 0.5 and 0.625 and lists C alone. A roll of 0.00 is below all three
    // chances, yet C is left out, so the products are not simply each compared with that one roll.
    EXPECT_EQ(NamesOf(player.Do(&IUserData::QueryProducts)), names);
  }
}

TEST(Shop, TakesEachCurrencyAndSellsDayProductsOnce) {
  Player player;
  for (const int id : {1, 2, 3}) EXPECT_FALSE(player.Do(&IUserData::BuyProduct, id));
  player.WatchAd(AdvertisementType::Product, "Clip");
  // No currency is granted in this test, so the order matters: the ad opens product 3, and the
  // earlier purchases have to provide what the later ones cost.
  for (const int id : {3, 2, 1, 1}) EXPECT_THAT(player.Do(&IUserData::BuyProduct, id).value(), SizeIs(1));
  // Product 4 pays nothing but still counts as sold, so a second attempt is refused.
  EXPECT_THAT(player.Do(&IUserData::BuyProduct, 4).value(), SizeIs(0));
  for (const int id : {2, 3, 4}) EXPECT_FALSE(player.Do(&IUserData::BuyProduct, id));
  EXPECT_EQ(std::pair(player.Int("UserGold"), player.Int("UserDiamond")), std::pair(140, 15));
  EXPECT_EQ(player.Do(&IUserData::QueryProducts).at(1).flag, UserProduct::Flag::Collected);

  player.Wait(kDay);
  EXPECT_TRUE(player.Do(&IUserData::BuyProduct, 2));
}

// Keys are used first and each missing one costs 100 diamonds, so 3 keys and 700 diamonds cover 10
// draws. With 699 the whole purchase is refused and both balances stay. In the last row 42,949,673
// * 100 is 4,294,967,300, which would wrap to 4 in 32 bits and seem affordable with 5 diamonds.
TEST(Draws, ArePaidWithKeysAndThenWithDiamonds) {
  const struct {
    int keys, diamonds, times;
    bool isSold;
    int keysLeft, diamondsLeft;
  } cases[] = {{3, 700, 10, true, -1, 0},      {12, 5, 10, true, 2, 5}, {10, 5, 10, true, 0, 5},
               {3, 699, 10, false, 3, 699},    {3, 5, 0, false, 3, 5},  {3, 5, -4, false, 3, 5},
               {0, 5, 42'949'673, false, 0, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{} draws with {} keys", c.times, c.keys));
    Player player;
    player.Grant(PurchasePoolKey, c.keys, "Silver");
    player.Grant(Diamond, c.diamonds);
    EXPECT_EQ(player.Do(&IUserData::Purchase, 1, c.times, false).has_value(), c.isSold);
    // The default of -1 tells a removed key from a stored 0. Paying partly with diamonds removes
    // it, while spending exactly 10 of 10 leaves 0.
    EXPECT_EQ(player.store().GetInt("UserPurchasePoolKeySilver", -1), c.keysLeft);
    EXPECT_EQ(player.Int("UserGold"), c.isSold ? 100 : 0);
    const IUserData::Purchases purchases = player.Do(&IUserData::QueryPurchases);
    EXPECT_EQ(purchases.diamond, c.diamondsLeft);
    EXPECT_THAT(purchases.poolKeys, SizeIs(c.keysLeft > 0));
  }
}

TEST(Draws, OfferOnlyTheOptionsWhoseWindowsAreOpen) {
  Player player(R"(_purchasePools: [{name: Silver}, {name: Other}], _purchasePoolOptions: [
      {name: Fire, poolName: Silver, chance: 1, minCount: 1, maxCount: 2, maxTimes: 2},
      {name: Wind, poolName: Silver, chance: 1, minCount: 1, maxCount: 1, minTimes: 1},
      {name: Void, poolName: Silver, chance: 1, minCount: 1, maxCount: 1, minLevel: 1},
      {name: Frost, poolName: Other, chance: 1, minCount: 1, maxCount: 1},
      {name: Storm, poolName: Silver, chance: 1}])");
  // Fire is open for the first two draws and Wind from the second on, so the three draws give
  // Fire, then Fire and Wind, then Wind. Void needs level 1, and Frost belongs to the other pool.
  const UserItem fire{"Fire", 1, 1}, wind{"Wind", 3, 1};
  EXPECT_THAT(player.Do(&IUserData::Purchase, 1, 3, false).value(), ElementsAre(fire, fire, wind, wind));
  EXPECT_EQ(player.Lifetime("Purchase"), 3);
}

TEST(Travel, GrantsWhatItsPreviewShowsAndRestarts) {
  Player player;
  player.store().SetInt("UserLevel", 1);
  const IUserData::Tip travel = player.QueryTravel();
  player.Wait(2 * kDay);
  const std::vector<UserRewardData> preview = travel.Generate(0);
  // An argument of 0 measures the time up to now. Two days are longer than maxTime, so both calls
  // must give the same rewards.
  EXPECT_EQ(preview, travel.Generate(travel.maxTime));
  EXPECT_THAT(NamesOf(preview), testing::UnorderedElementsAre("Coins", "Cap", "Cap", "Cap", "Scroll"));

  const UserRewards granted = player.CollectTravel();
  EXPECT_EQ(NamesOf(granted), NamesOf(preview));
  EXPECT_EQ(Total(granted, Gold), 60 * 5);
  EXPECT_EQ(Total(granted, Item), std::ranges::find(preview, Item, &UserRewardData::type)->count);
  // Collecting restarts the travel at the present time, so the next call succeeds with an empty
  // list. After the clock goes back a day the elapsed time is negative, and the result must still
  // be empty.
  EXPECT_THAT(player.CollectTravel().value(), SizeIs(0));
  player.Wait(-kDay);
  EXPECT_THAT(player.CollectTravel().value(), SizeIs(0));
}

TEST(Travel, RollsAsItAlwaysHasAndNeverGrantsAClosedReward) {
  // The first roll from this start is exactly 0.
  IUserData::Tip travel{.maxTime = 100, .ticks = 140644741, .rewards = {{}, {"Coins", Gold, 10, 1000, 0, 25, 0.9f}}};
  // The first reward is all defaults and must stay out even at a roll of 0, which a comparison
  // that accepts equality with a zero chance would let through. The literal 3066 pins the sequence
  // of rolls, so changing their number or order breaks it.
  EXPECT_THAT(travel.Generate(100), ElementsAre(UserRewardData{"Coins", Gold, 3066}));
}

TEST(Travel, QuickOnesAreLimitedByTheDayUnlessThereIsASweepCard) {
  Player player;
  EXPECT_FALSE(player.Do(&IUserData::UseTipAd));
  player.WatchAd(AdvertisementType::Tip);
  player.WatchAd(AdvertisementType::Tip);
  for (const auto use : {&IUserData::UseTipAd, &IUserData::UseTip, &IUserData::UseTip}) {
    EXPECT_EQ(Total(player.Do(use), Gold), 6 * 5);
  }
  // One watched ad is still unused, so it is the daily limit that refuses here.
  EXPECT_FALSE(player.Do(&IUserData::UseTipAd));
  EXPECT_FALSE(player.Do(&IUserData::UseTip));

  player.Buy(PurchaseType::SweepCard);
  player.Do(&IUserData::CollectPurchaseItem, PurchaseType::SweepCard, 0);
  EXPECT_EQ(Total(player.Do(&IUserData::UseTip), Gold), 12 * 5);
  // Three uses were paid with energy at 4 each; the one by ad cost none.
  EXPECT_EQ(player.Int("UserEnergy"), 30 - 3 * 4);
  player.Wait(kDay);
  EXPECT_EQ(player.QueryTravel().timesFromEnergy, 2);
  EXPECT_TRUE(player.Do(&IUserData::UseTipAd));
}

TEST(Travel, AQuickOneWorthNothingLeavesTheAccruedTravelAlone) {
  // A zero interval makes the quick travel worth no time, so the hour that has accrued must not
  // show up in its rewards.
  Player player("_tip: {intervalPerTime: 0}");
  player.QueryTravel();
  player.Wait(kHour);
  EXPECT_THAT(player.Do(&IUserData::UseTip).value(), SizeIs(0));
}

// The box already holds 10 gold and gains one for each 60 seconds. After 150 seconds it pays 10 +
// 2 and carries 30 seconds over. After 9030 it stops at 100 and drops the remainder, and a clock
// set back pays just the stored 10.
TEST(GoldBox, PaysWholeUnitsUpToItsCap) {
  const struct {
    int secondsAway, gold, secondsCarried;
  } cases[] = {{150, 12, 30}, {9030, 100, 0}, {-9000, 10, 0}};
  for (const auto& c : cases) {
    Player player;
    player.store().SetInt("UserTip", 10);
    const auto box = player.Await<UserTip>([&](auto report) { return player.data().QueryTip(0, report); });
    EXPECT_THAT(box, testing::FieldsAre(10, 100, 60'000u, engine::DateTime::FromUnixSeconds(player.now).ticks));
    player.Wait(c.secondsAway);
    EXPECT_EQ(player.CollectGoldBox(), c.gold);
    EXPECT_EQ(player.Int("UserTipTime"), player.now - c.secondsCarried);
    EXPECT_EQ(player.CollectGoldBox(), 0);
    EXPECT_EQ(player.Int("UserGold"), c.gold);
  }
}

}  // namespace
}  // namespace Kestrova
