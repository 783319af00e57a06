/*
 * Plays random moves against the player data service on a real save file, and after each move
 * holds the save against books kept by the test. A step copies the store, runs one entry of the
 * move table, adds the reported gains to the books, then checks the change, the balances and the
 * collection. Gains must be booked before the collection is checked, because that check compares
 * holdings with the booked totals. Clock jumps and relaunches come before the copy, so their
 * effects are not blamed on the move.
 */
#include <random>
#include <set>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "playerdata/UserDataMain.h"
#include "playerdata/rules/Rules.h"
#include "tests/playerdata/Player.h"
#include "tests/support/files/TemporaryFolder.h"

namespace Kestrova {
namespace {

using Values = engine::Preferences::Values;
using enum UserRewardType;

/// What an operation said it did.
struct Outcome {
  bool isDone = true;
  UserRewards granted;
  /// The gold it took or gave beside what it listed; absent when its answer does not say.
  std::optional<int> otherGold = 0;
  /// The one key that it may change even when it refuses.
  std::string scratchKey;
};

// The price stays apart from the listed rewards, so a purchase for 30 that lists 200 gold means
// -30 here and 200 in the list. A refusal claims no change of gold.
Outcome Granted(const UserRewards& rewards, int price = 0) {
  return {rewards.has_value(), rewards, rewards ? -price : 0};
}
// For operations that list no rewards. A negative price is a gain: three card draws pass -30 and
// so claim 30 gold.
Outcome Paid(bool isDone, int price = 0) { return {isDone, {}, isDone ? -price : 0}; }

int IntIn(const Values& values, const std::string& key, int fallback = 0) {
  const auto found = values.find(key);
  return found == values.end() ? fallback : std::get<int>(found->second);
}

/// Plays at random on a real save file, and keeps books of its own on what the service has reported.
class Soak {
 public:
  explicit Soak(unsigned seed) : random_(seed) {
    Launch();
    // These amounts repeat the card and item defaults of the tables, so both must change together.
    // The ids of the default accessories are known only to the service, so they are read from its
    // answer below.
    Book(Granted({{{"Fire", 1, Card, 3}, {"Frost", 2, Card, 1}, {"Wind", 3, Card, 1}, {"Scroll", 1, Item, 2}}}));
    player_->Do(&IUserData::QueryCards);
    for (const UserAccessory& worn : player_->Do(&IUserData::QueryRoles).accessories) accessories_.insert(worn.id);
  }

  /// Until then the clock stands still, so no energy regenerates.
  void StartClock() { isClockRunning_ = true; }

  void Step() {
    if (isClockRunning_ && OneIn(8)) JumpClock();
    if (OneIn(150)) Relaunch();

    const Values before = Player::store().values();
    const std::size_t move = random_() % moves_.size();
    // The number is the position in moves_, and appears in a failure of any check of this step.
    SCOPED_TRACE(fmt::format("move {}", move));
    const Outcome outcome = moves_[move]();
    if (outcome.isDone) succeeded_.insert(move);
    Book(outcome);
    CheckChange(before, outcome);
    CheckBalances();
    CheckCollection();
  }

  // A move that was refused throughout a run would have tested only its refusal, so it counts as a
  // failure.
  void ExpectEveryMoveSucceeded() const {
    for (std::size_t move = 0; move < moves_.size(); ++move) EXPECT_TRUE(succeeded_.contains(move)) << move;
  }

 private:
  // Both ends are included: Pick(-1, 3) has five outcomes. The range must hold at least one
  // number, because its size is the divisor.
  int Pick(int low, int high) { return low + static_cast<int>(random_() % (high - low + 1)); }
  bool OneIn(int count) { return Pick(1, count) == 1; }
  /// Also 0, and one beyond the table.
  std::uint32_t AnyID(int count) { return Pick(0, count + 1); }
  // Needs at least one owned accessory, or Pick would get an empty range.
  std::uint32_t AnyAccessory() { return *std::next(accessories_.begin(), Pick(0, accessories_.size() - 1)); }
  UserActiveType AnyPeriod() { return static_cast<UserActiveType>(Pick(0, 1)); }
  PurchaseType AnyOffer() { return static_cast<PurchaseType>(Pick(0, 8)); }
  PurchaseType AnyTrack() { return OneIn(2) ? PurchaseType::Fund : PurchaseType::Pass; }
  static const design::Catalog& catalog() { return UserDataMain::instance()->rules().catalog; }

  // The old player is destroyed before the new one is built, so progress has to come back from the
  // file opened next. Reseeding from random_ ties the engine's global generator to the seed of the
  // soak.
  void Launch() {
    player_.emplace();
    Player::store().Open(folder_ / "save.db");
    engine::Global<engine::GlobalRandom>().Seed(random_());
  }

  void Relaunch() {
    const Values before = Player::store().values();
    const std::int64_t now = player_->now;
    const std::vector<std::string> answers = AskForAccessories();
    Launch();
    // The clock is carried over by hand, or a relaunch would be a clock jump as well. The answers
    // compared below include those for accessories that Uprank has used up.
    player_->now = now;
    EXPECT_EQ(Player::store().values(), before);
    EXPECT_EQ(AskForAccessories(), answers);
  }

  /// These answers come from the index of ids, which is all that a service keeps in memory.
  std::vector<std::string> AskForAccessories() {
    std::vector<std::string> answers;
    for (const std::uint32_t id : everOwned_) {
      const UserAccessory accessory = player_->Do(&IUserData::QueryAccessory, id);
      answers.push_back(fmt::format("{}: {} {}", id, accessory.name, accessory.stage));
    }
    return answers;
  }

  void JumpClock() {
    // 1 and 299 fall short of the 300 that the tables give as the energy's uintTime, so one such
    // jump cannot fill a whole unit by itself. The two negative jumps put the clock back, and the
    // same checks must hold then.
    constexpr int kJumps[] = {1, 299, kHour, kHour, 23 * kHour, kDay, 6 * kDay, 31 * kDay, -kHour, -2 * kDay};
    player_->Wait(kJumps[random_() % std::size(kJumps)]);
  }

  // Cards and items are totalled by name in one map, so a card and an item must not share a name.
  // An accessory must arrive with a nonzero id that is not already owned, and a second win of a
  // "once" reward fails at the insert.
  void Book(const Outcome& outcome) {
    for (const UserReward& reward : outcome.granted.value_or(std::vector<UserReward>())) {
      if (reward.type == Card || reward.type == Item) granted_[reward.name] += reward.count;
      EXPECT_TRUE(reward.type != Accessory || (reward.id != 0 && accessories_.insert(reward.id).second));
      EXPECT_TRUE(!reward.name.starts_with("once") || wonOnce_.insert(reward.name).second) << reward.name;
    }
  }

  static void CheckChange(Values before, const Outcome& outcome) {
    Values after = Player::store().values();
    // The part of the gold change that no listed reward explains. Buying a Scroll for 30 leaves
    // -30, which must equal otherGold. When otherGold is absent, a gain of 15 passes, but a loss
    // of 5 is compared with 0 and fails.
    const int unlisted = IntIn(after, "UserGold") - IntIn(before, "UserGold") - Total(outcome.granted, Gold);
    EXPECT_EQ(unlisted, outcome.otherGold.value_or(std::max(unlisted, 0)));
    EXPECT_LE(IntIn(after, "UserLevel"), std::min(IntIn(before, "UserLevel") + 1, catalog().levels.size()));

    constexpr std::string_view kNeverFalling[] = {
        "UserStageFlag",         "UserStageKillCount", "UserCardLevel",      "UserAccessorySlotLevel", "UserTalentFlag",
        "UserActiveAchievement", "PurchaseTimes",      "AdvertisementTimes", "UserPurchaseItem"};
    // The loop runs over the old keys, so a stage flag is first checked in the step after the one
    // that created it.
    for (const auto& [key, value] : before) {
      const auto isFamily = [&](std::string_view prefix) { return key.starts_with(prefix); };
      if (key != "UserLevel" && std::ranges::none_of(kNeverFalling, isFamily)) continue;
      // The fallback of -1 lies below any count, so a key that disappears fails too, even if it
      // held 0.
      EXPECT_GE(IntIn(after, key, -1), std::get<int>(value)) << key;
      if (!isFamily("UserStageFlag")) continue;
      EXPECT_THAT(IntIn(after, key), testing::AnyOf(1, 3, 5, 7));
      // Bits once set must stay set. Going from 3 to 5 passes as a rise above, but 3 & ~5 is 2,
      // the lost bit, and fails here.
      EXPECT_EQ(std::get<int>(value) & ~IntIn(after, key), 0);
    }

    if (outcome.isDone) return;
    // A refusal must leave the rest of the store as it was. The scratch key goes from both copies,
    // so it may change, appear or vanish.
    before.erase(outcome.scratchKey);
    after.erase(outcome.scratchKey);
    EXPECT_EQ(after, before);
  }

  void CheckBalances() const {
    // Balances are worked out again from the lifetime counters, so a gain or cost that reaches
    // only one of the two shows up here.
    EXPECT_EQ(Player::Int("UserGold"), Player::Lifetime("GoldsToGet") - Player::Lifetime("GoldsToUse"));
    EXPECT_EQ(Player::Int("UserDiamond"), Player::Lifetime("DiamondsToGet") - Player::Lifetime("DiamondsToUse"));
    // Energy starts at the 30 of the tables. With 10 bought and 12 used, 28 are booked, and a save
    // of 31 means that 3 have regenerated. That number must be 0 while the clock stands still, and
    // may not be negative later.
    const int booked = 30 + Player::Lifetime("EnergiesToBuy") - Player::Lifetime("EnergiesToUse");
    const int regenerated = Player::store().GetInt("UserEnergy", 30) - booked;
    EXPECT_TRUE(isClockRunning_ ? regenerated >= 0 : regenerated == 0) << regenerated;
    for (const char* key :
         {"UserGold", "UserDiamond", "UserEnergy", "UserPurchasePoolKeySilver", "UserItemCountScroll"}) {
      EXPECT_GE(Player::Int(key), 0) << key;
    }
    for (const auto& [key, consumed] : Player::store().values()) {
      if (!key.starts_with("UserPurchaseItem")) continue;
      // The two counters of an offer differ only in the prefix of their keys. What was consumed
      // may not exceed what was bought.
      EXPECT_LE(std::get<int>(consumed), Player::Int(engine::ReplaceAll(key, "UserPurchaseItem", "PurchaseTimes")));
    }
    EXPECT_LE(Player::Int("UserTipAdTip"), Player::Int("AdvertisementTimesTip"));
    EXPECT_LE(Player::Int("UserEnergyAdEnergy"), Player::Int("AdvertisementTimesEnergy"));
    EXPECT_LE(Player::Int("UserProductAdProductClip"), Player::Int("AdvertisementTimesProductClip"));
    EXPECT_TRUE(PendingRewards().empty());
  }

  void CheckCollection() {
    const IUserData::Cards cards = player_->Do(&IUserData::QueryCards);
    for (const UserCard& card : cards.cards) {
      const UserCardStyle& style = cards.cardStyles[card.styleID - 1];
      // Counts the card itself, its spare copies and those spent on the levels reached. Three
      // booked Fire at level 0 leave a count of 2; the first Common level takes 2, which gives 1 +
      // 0 + 2, again 3.
      int copies = 1 + card.count;
      for (int level = 0; level < card.level; ++level) copies += style.levels.at(level).count;
      EXPECT_GE(card.count, 0);
      EXPECT_EQ(copies, granted_[card.name]) << card.name;
    }

    const IUserData::Roles roles = player_->Do(&IUserData::QueryRoles);
    // Scrolls spent on slots are added back from the level table: a Hat slot at level 2 has taken
    // 2 + 3. This relies on Scroll being the item of every accessory level in the tables.
    int scrolls = Player::Int("UserItemCountScroll");
    for (const UserAccessorySlot& slot : roles.accessorySlots) {
      const UserAccessoryStyle& style = roles.accessoryStyles[slot.styleID - 1];
      for (int level = 0; level < slot.level; ++level) scrolls += style.levels.at(level).itemCount;
    }
    EXPECT_EQ(scrolls, granted_["Scroll"]);

    // A multiset keeps an id that is listed twice, which a set would hide. Both containers are
    // sorted, so they can be compared id by id.
    std::multiset<std::uint32_t> listed;
    for (const UserAccessory& accessory : roles.accessories) {
      listed.insert(accessory.id);
      EXPECT_EQ(UserDataMain::instance()->rules().accessoryStore.TryGetAccessory(accessory.id).value().stage,
                accessory.stage);
    }
    EXPECT_TRUE(std::ranges::equal(listed, accessories_));
    everOwned_.insert(listed.begin(), listed.end());
  }

  Outcome CollectRun() {
    const UserRewards rewards = player_->Do(&IUserData::CollectLevel);
    // Collecting must succeed exactly when the books hold a run, and the last reward must be that
    // run's gold. The exchange empties the books, so collecting again without a new run must be
    // refused.
    EXPECT_EQ(rewards ? std::optional(rewards->back().count) : std::nullopt, std::exchange(runGold_, std::nullopt));
    return Granted(rewards);
  }

  Outcome StartRun(const IUserData::Property& property) {
    // A new run replaces one that was not collected, and a refused start leaves the earlier one in
    // place.
    if (property.skills) runGold_ = 0;
    return {property.skills.has_value()};
  }

  Outcome EndRun() {
    const int gold = Pick(0, 90);
    // Without a run the books stay empty, so CollectRun goes on expecting a refusal.
    if (runGold_) runGold_ = gold;
    return {player_->Quit(Pick(0, 4), gold)};
  }

  Outcome EnterStage() {
    std::vector<std::string> skills;
    while (!OneIn(4)) skills.push_back(catalog().skills.Find(Pick(1, catalog().skills.size()))->name);
    if (runGold_) runGold_ = 0;
    return {player_->Enter(Pick(1, 3), skills, Pick(0, 40), OneIn(3)) != 0};
  }

  Outcome CollectStageRewards() {
    if (OneIn(10)) return Granted(player_->Do(&IUserData::CollectStageRewards));
    return Granted(player_->Do(&IUserData::CollectStageReward, AnyID(6)));
  }

  Outcome BuyProduct() {
    const std::uint32_t id = AnyID(4);
    // Product 1, the Bundle, is the only one priced in gold; the others cost diamonds, an ad or
    // nothing.
    Outcome outcome = Granted(player_->Do(&IUserData::BuyProduct, id), id == 1 ? 30 : 0);
    outcome.scratchKey = "UserProductSeed";
    return outcome;
  }

  Outcome DrawCards() {
    const int times = Pick(-1, 3);
    const auto drawn = player_->Do(&IUserData::Purchase, AnyID(1), times, false);
    // The answer holds items, not rewards, so Book would not see these cards. The negative price
    // below stands for the 10 gold that the Silver pool gives with a draw.
    for (const UserItem& card : drawn.value_or(std::vector<UserItem>())) granted_[card.name] += card.count;
    return Paid(drawn.has_value(), -10 * times);
  }

  Outcome UpgradeCard() {
    // Read before the upgrade, because the old level decides the price: 40 for Fire at level 0, 80
    // at level 1.
    const UserCard card = player_->Do(&IUserData::QueryCard, AnyID(5));
    if (!player_->Do(&IUserData::UpgradeCard, card.id)) return {false};
    return Paid(true, catalog().CardLevels(catalog().cards[card.name].styleName).After(card.level)->gold);
  }

  Outcome BuyTalent() {
    const std::uint32_t id = AnyID(3);
    if (!player_->Do(OneIn(2) ? &IUserData::CollectTalent : &IUserData::UpgradeRoleTalent, id)) return {false};
    // Both operations share the talents, so one taken through either must not be granted again
    // through the other.
    EXPECT_TRUE(wonOnce_.insert(catalog().talents.Find(id)->name).second);
    return Paid(true, catalog().talents.Find(id)->gold);
  }

  Outcome Uprank() {
    std::vector<std::uint32_t> sources(Pick(1, 2));
    for (std::uint32_t& source : sources) source = AnyAccessory();
    if (!player_->Do(&IUserData::UprankAccessory, AnyAccessory(), sources)) return {false};
    // Random picks may name one accessory twice. If that were accepted, the second erase would
    // return 0 and fail. The target stays in the books under its id.
    for (const std::uint32_t source : sources) EXPECT_EQ(accessories_.erase(source), 1u);
    return {};
  }

  Outcome Browse() {
    player_->QueryUser();
    player_->Do(&IUserData::QueryLevels);
    player_->Do(&IUserData::QueryProducts);
    player_->Do(&IUserData::QueryPurchaseTokens, AnyTrack(), -1);
    player_->QueryTravel();
    return {};
  }

  // Rewards are claimed by other moves, so paying and watching must leave the gold alone.
  Outcome PayOrWatch() {
    player_->Buy(AnyOffer(), Pick(0, 1));
    const auto type = static_cast<AdvertisementType>(Pick(0, 4));
    player_->WatchAd(type, type == AdvertisementType::Product ? "Clip" : "");
    return {};
  }

  // Declared before the player and therefore destroyed after it, so the folder outlives the player
  // that uses it.
  test::TemporaryFolder folder_;
  std::mt19937 random_;
  std::optional<Player> player_;
  bool isClockRunning_ = false;

  // Everything ever received, by name; spending does not lower it.
  std::map<std::string, int> granted_;
  std::set<std::uint32_t> accessories_;
  std::set<std::uint32_t> everOwned_;
  std::set<std::string> wonOnce_;
  std::optional<int> runGold_;
  std::set<std::size_t> succeeded_;

  // Traces and succeeded_ use positions in this list, and adding or reordering moves changes what
  // a seed plays. The lambdas hold this, so a Soak must not be copied or moved.
  const std::vector<std::function<Outcome()>> moves_ = {
      [&] { return Browse(); },
      [&] { return PayOrWatch(); },
      [&] { return StartRun(player_->Do(&IUserData::ApplyLevel, AnyID(2), Pick(-1, 4)).value); },
      [&] { return StartRun(player_->Do(&IUserData::ApplyStage, AnyID(5)).value); },
      [&] { return EnterStage(); },
      [&] { return EndRun(); },
      [&] { return CollectRun(); },
      [&] { return Granted(player_->Do(&IUserData::ApplyReward, "Crate")); },
      [&] { return CollectStageRewards(); },
      [&] {
        // The answer does not tell the gold, so only a loss can be caught.
        return Outcome{player_->Do(&IUserData::CollectStage, AnyID(5)), {}, std::nullopt};
      },
      [&] { return Paid(player_->Do(&IUserData::SelectWeapon, AnyID(2))); },
      [&] { return Granted(player_->Do(&IUserData::CollectSignIn)); },
      [&] { return Granted(player_->Do(&IUserData::CollectActive, AnyID(2), AnyPeriod())); },
      [&] { return Granted(player_->Do(&IUserData::CollectActiveQuest, AnyID(2), AnyPeriod())); },
      [&] { return Granted(player_->Do(&IUserData::CollectAchievementQuest, AnyID(6))); },
      [&] { return Paid(player_->Do(OneIn(2) ? &IUserData::BuyEnergies : &IUserData::BuyEnergiesAd)); },
      [&] { return BuyProduct(); },
      [&] { return DrawCards(); },
      [&] { return Granted(player_->Do(&IUserData::CollectPurchaseItem, AnyOffer(), Pick(0, 1))); },
      [&] { return Granted(player_->CollectToken(OneIn(2) ? PurchaseType::FirstCharge : PurchaseType::MonthlyCard)); },
      [&] { return Granted(player_->CollectTracks(AnyTrack())); },
      [&] { return Granted(player_->CollectTravel()); },
      [&] { return Granted(player_->Do(OneIn(2) ? &IUserData::UseTip : &IUserData::UseTipAd)); },
      [&] { return Paid(true, -player_->CollectGoldBox()); },
      [&] { return UpgradeCard(); },
      [&] { return Paid(player_->Do(&IUserData::SetCard, AnyID(5), AnyID(2), Pick(-1, 3))); },
      [&] { return Paid(player_->Do(OneIn(2) ? &IUserData::SetCardGroup : &IUserData::SetRoleGroup, AnyID(2))); },
      [&] { return Paid(player_->Do(&IUserData::SetRole, AnyID(2), AnyID(2))); },
      [&] { return BuyTalent(); },
      [&] { return Paid(player_->Do(&IUserData::SetAccessory, AnyAccessory(), AnyID(2), AnyID(3))); },
      [&] { return Paid(player_->Do(&IUserData::UpgradeAccessory, AnyID(3))); },
      [&] { return Uprank(); },
  };
};

TEST(Soak, NothingIsLostOrDoubledByRandomPlayClockJumpsAndRelaunches) {
  for (const unsigned seed : {1, 2, 3}) {
    Soak soak(seed);
    for (int step = 0; step < 2000; ++step) {
      // The first 200 steps check the energy exactly; the clock jumps of the rest allow only a
      // lower bound.
      if (step == 200) soak.StartClock();
      soak.Step();
      // The checks in a step do not stop the test by themselves. After one fails the books no
      // longer match the save, so later failures would only repeat it.
      ASSERT_FALSE(HasFailure()) << "seed " << seed << ", step " << step;
    }
    soak.ExpectEveryMoveSucceeded();
  }
}

}  // namespace
}  // namespace Kestrova
