/*
 * Follows a purchase from the ledger behind IPurchaseData to the rewards that IUserData pays for
 * it. An offer goes through Buy, then CollectPurchaseItem, then CollectToken or CollectTracks, and
 * the tests assert what is refused when a step comes too early or twice. The clock moves only
 * through Player::Wait, so periods and daily locks can be checked to the second.
 */
#include "tests/playerdata/Player.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using Status = IUserData::PurchaseItems::Status;
using enum PurchaseType;

// Bits of a token's flag; 0 therefore means open and not yet collected.
constexpr int kLocked = 1, kCollected = 2;

std::vector<int> TokenFlags(Player& player, PurchaseType type, int level = 0) {
  std::vector<int> flags;
  for (const UserPurchaseToken& token : player.Do(&IUserData::QueryPurchaseTokens, type, level).values) {
    flags.push_back(token.flag.bits());
  }
  return flags;
}

TEST(PurchaseLedger, SumsThePeriodsOfAllPurchases) {
  // Deadlines add up from the Unix epoch, not from the time of purchase. Pass therefore gets 31
  // days and then 28 more, the lengths of January and February 1970, which makes 59.
  const struct {
    PurchaseType type;
    int firstDays, secondDays;
  } cases[] = {{MonthlyCard, 30, 60}, {SweepCard, 30, 60}, {Pass, 31, 59}, {GoldBank, 1, 2}, {DiamondCard, 0, 0}};
  for (const auto& c : cases) {
    Player player;
    const std::int64_t firstDeadline = engine::DateTime::FromUnixSeconds(c.firstDays * kDay).ticks;
    EXPECT_EQ(player.Buy(c.type, 1), c.firstDays == 0 ? 0 : firstDeadline);
    // Moves the clock so that the second payment has its own time, which is the one the ledger
    // must report.
    player.Wait(kHour);
    player.Buy(c.type, 1);
    // Level 0 was never bought, so its zeros show that the ledger counts each level of a type
    // apart.
    const auto outputs = player.Await<std::vector<IPurchaseData::Output>>([&](auto report) {
      return IPurchaseData::instance()->Query(0, {{c.type, 1}, {c.type, 0}}, report);
    });
    const std::int64_t paid = engine::DateTime::FromUnixSeconds(player.now).ticks;
    EXPECT_THAT(outputs, ElementsAre(testing::FieldsAre(2, c.secondDays * kDay, paid), testing::FieldsAre(0, 0, 0)));
  }
}

TEST(PaidOffers, AMonthlyCardPaysDailyFromItsCollectionUntilItRunsOut) {
  Player player;
  const auto status = [&] { return player.Do(&IUserData::QueryPurchaseItems, MonthlyCard, 0).status; };
  EXPECT_EQ(status(), Status::Invalid);
  EXPECT_FALSE(player.Do(&IUserData::CollectPurchaseItem, MonthlyCard, 0));
  player.Buy(MonthlyCard);
  EXPECT_EQ(status(), Status::Purchased);
  // Buying alone opens no token: the card has to be collected first, and its 30 days run from
  // then.
  EXPECT_FALSE(player.CollectToken(MonthlyCard));
  EXPECT_TRUE(player.Do(&IUserData::CollectPurchaseItem, MonthlyCard, 0));
  EXPECT_FALSE(player.Do(&IUserData::CollectPurchaseItem, MonthlyCard, 0));
  EXPECT_EQ(status(), Status::Valid);

  // The wait follows each round, so the loop leaves the clock exactly 30 days after the
  // collection, when the card has run out.
  for (int day = 0; day < 30; ++day, player.Wait(kDay)) {
    EXPECT_THAT(TokenFlags(player, MonthlyCard), ElementsAre(0));
    EXPECT_TRUE(player.CollectToken(MonthlyCard));
    EXPECT_THAT(TokenFlags(player, MonthlyCard), ElementsAre(kLocked));
    EXPECT_FALSE(player.CollectToken(MonthlyCard));
  }
  EXPECT_EQ(status(), Status::Invalid);
  EXPECT_FALSE(player.CollectToken(MonthlyCard));
  EXPECT_EQ(player.Int("UserDiamond"), 300 + 30 * 30);
}

TEST(PaidOffers, AUnitBoughtBelowItsThresholdWaitsForIt) {
  for (const auto& [type, level] : {std::pair{GoldBank, 0}, {Level, 1}}) {
    Player player;
    player.Buy(type, level);
    {
      // Compares the store when the inner scope closes, so the braces must end before the clock
      // and the level move on.
      const ExpectNoChange unchanged;
      EXPECT_FALSE(player.Do(&IUserData::CollectPurchaseItem, type, level));
    }
    // Longer than the one day that a GoldBank purchase lasts in the ledger, yet the unit must
    // still be waiting.
    player.Wait(3 * kDay);
    player.Clear(1, 450);
    const IUserData::PurchaseItems offer = player.Do(&IUserData::QueryPurchaseItems, type, level);
    EXPECT_EQ(offer.status, Status::Purchased);
    EXPECT_EQ(offer.exp, offer.expMax);
    EXPECT_EQ(player.Do(&IUserData::CollectPurchaseItem, type, level).value().size(), 1u);
    EXPECT_EQ(player.Lifetime("Buy"), 1);
  }
}

TEST(PaidOffers, FirstChargeTokensOpenOneADay) {
  Player player;
  player.Buy(FirstCharge);
  player.Do(&IUserData::CollectPurchaseItem, FirstCharge, 0);
  EXPECT_EQ(Total(player.CollectToken(FirstCharge), UserRewardType::Gold), 11);
  EXPECT_FALSE(player.CollectToken(FirstCharge));
  // The second token stays locked until the next day although the first is done.
  EXPECT_THAT(TokenFlags(player, FirstCharge), ElementsAre(kCollected, kLocked));
  player.Wait(kDay);
  EXPECT_EQ(Total(player.CollectToken(FirstCharge), UserRewardType::Gold), 12);
  player.Wait(kDay);
  EXPECT_FALSE(player.CollectToken(FirstCharge));
}

TEST(PaidOffers, TheFundPaysItsFreeTrackAndThePaidOneOnceBought) {
  Player player;
  EXPECT_THAT(TokenFlags(player, Fund, -1), ElementsAre(kLocked));
  EXPECT_FALSE(player.CollectTracks(Fund));
  player.Clear(1);
  EXPECT_THAT(TokenFlags(player, Fund, -1), ElementsAre(0));
  EXPECT_THAT(NamesOf(player.CollectTracks(Fund)), ElementsAre("once fund", "once free fund"));
  EXPECT_THAT(TokenFlags(player, Fund, 0), ElementsAre(kLocked));

  player.Buy(Fund);
  player.Do(&IUserData::CollectPurchaseItem, Fund, 0);
  EXPECT_EQ(Total(player.CollectTracks(Fund), UserRewardType::Gold), 22);
  EXPECT_FALSE(player.CollectTracks(Fund));
}

TEST(PaidOffers, TheFreePassRenewsItselfAndItsTokens) {
  Player player;
  // 32 days outlast any calendar month, so the second round starts in a new period with its token
  // locked again.
  for (int month = 0; month < 2; ++month, player.Wait(32 * kDay)) {
    EXPECT_THAT(TokenFlags(player, Pass, -1), ElementsAre(kLocked));
    player.Grant(UserRewardType::Active, 10);
    EXPECT_EQ(Total(player.CollectTracks(Pass), UserRewardType::Gold), 31);
    EXPECT_THAT(TokenFlags(player, Pass, -1), ElementsAre(kCollected));
  }
}

}  // namespace
}  // namespace Kestrova
