/*
 * Plays the idle travel screen against a clock that the tests hold, checking the time shown, the
 * rewards that build up, and the quick travels paid by energy or advert. The fixture logs in,
 * finds the screen and listens for quest messages; a test moves the clock with Wait, calls the
 * screen, lets frames pass with Settle, then compares texts, cells, energy, quests and notes.
 * Settle does not move this clock, so quick travels alone leave the elapsed time at zero. Reading
 * notes removes them, so the order of reads matters.
 */
#include <fmt/format.h>

#include "engine/core/Calendar.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/economy/purchase/MiniPurchaseManager.h"
#include "screens/economy/travel/MiniUITravelManager.h"
#include "screens/economy/travel/MiniUITravelStyle.h"
#include "screens/services/CollectTaskData.h"
#include "screens/services/Mini_Database.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/purchase/RewardMenu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using Quests = std::vector<std::pair<UserQuest::Type, int>>;

constexpr char kTravel[] = R"(
- name: Travel
  Notes: {}
  MiniUITravelManager:
    hasTravelTimesText: Time
    fullTextShowValue: Full
    EngerTravelTimesText: EnergyLeft
    AbsTravelTimesText: AdsLeft
    travelPrefabParent: Accrued
    preivewPrefabParent: Preview
    lcokSkill: Popups
    canReward: this.Note(can collect)
    noReward: this.Note(nothing yet)
    collectReward: this.Note(shown)
    UseEngerTravelTimeNoOver: this.Note(energy left)
    UseEngerTravelTimeIsOver: this.Note(energy over)
    UserAbsTravelTimeNoOver: this.Note(ads left)
    UserAbsTravelTimeIsOver: this.Note(ads over)
    playAdsFallEvent: this.Note(ad failed)
    usingEngeryTravelFallEvent: this.Note(energy refused)
    UserHasBuyFreeAbsCard: this.Note(ad-free)
    UserNoBuyFreeAbsCard: this.Note(with ads)
    UserHasSweepCard: this.Note(sweep card)
    UserNoSweepCard: this.Note(no sweep card)
  children:
    - {name: Time, Text: {}}
    - {name: EnergyLeft, Text: {}}
    - {name: AdsLeft, Text: {}}
    - {name: Accrued}
    - {name: Preview}
    - name: Cell
      MiniUITravelStyle: {icon: Icon, countText: Count}
      children: [{name: Icon, Image: {}}, {name: Count, Text: {}}]
)";

/// The travel of the shared tables: 5 coins each 10 minutes and a cap each hour (three at most), up to 10 hours; a
/// quick travel is worth an hour and costs 4 energy, twice a day, or once a day by advert.
class Travel : public RewardMenu {
 protected:
  explicit Travel(const std::string& tables = "") : RewardMenu(kTravel, tables) {
    // The clock reads the member now, which changes only in Wait. It is set before the login so
    // that the travel's start is taken from it.
    engine::Global<engine::Calendar>().set_clock([this] { return now; });
    Mini_EventManager::RegisterListener(this, &Travel::Hear);
    LogIn();
    Settle(4);
    travel = At("Travel").Get<MiniUITravelManager>();
    test::Notes::Take();
  }
  // The registration holds a pointer to this fixture, so it has to be undone before the fixture
  // goes.
  ~Travel() override { Mini_EventManager::RemoveListener(this, &Travel::Hear); }

  void Hear(CollectTaskData data) { quests.emplace_back(data.type, data.count); }
  // Negative seconds set the clock back. The one settled frame lets the screen show the new time.
  void Wait(std::int64_t seconds) {
    now = now.AddSeconds(seconds);
    Settle(1);
  }
  /// The screen's own events since the last call, without the popup's.
  static Texts Events() {
    // Takes all notes and then drops the popup's, so those are gone as well for a later read.
    Texts events = test::Notes::Take();
    std::erase_if(events, [](const std::string& note) { return note.starts_with("Outer "); });
    return events;
  }
  std::string Time() const { return At("Travel/Time").Get<engine::ui::Text>()->text(); }
  /// The item cells below a parent, as "template count".
  Texts Items(const char* parent) const {
    Texts items;
    for (const engine::SceneObject& item : At(parent).children())
      items.push_back(fmt::format("{} {}", item.name(), item.Find("Count")->Get<engine::ui::Text>()->text()));
    return items;
  }

  // A whole number of days plus 43200 seconds, so the clock starts at noon UTC in each test.
  engine::DateTime now = engine::DateTime::FromUnixSeconds(1'930'305'600);
  MiniUITravelManager* travel = nullptr;
  Quests quests;
};

TEST_F(Travel, TheTimeCountsFromTheStartUntilTheLongestTime) {
  EXPECT_EQ(Time(), "00:00:00");
  Wait(3 * 3600 + 5 * 60 + 9);
  EXPECT_EQ(Time(), "03:05:09");
  Wait(1);
  EXPECT_EQ(Time(), "03:05:10");
  // This makes 10:05:10 in all, past the ten hours that may be counted.
  Wait(7 * 3600);
  EXPECT_EQ(Time(), "Full");
  EXPECT_FALSE(travel->checkStart) << "the clock stops at the longest time";
}

TEST_F(Travel, AnAnswerPastTheLongestTimeShowsTheFullTextAtOnce) {
  Wait(11 * 3600);
  travel->QueryTravel({});
  Settle(3);
  EXPECT_EQ(Time(), "Full");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("energy left", "ads left", "can collect"));
}

TEST_F(Travel, AnAnswerShowsTheQuickTravelsLeftToday) {
  EXPECT_EQ(At("Travel/EnergyLeft").Get<engine::ui::Text>()->text(), "2");
  EXPECT_EQ(At("Travel/AdsLeft").Get<engine::ui::Text>()->text(), "1");
  // Uses up the day: two energy travels and one by advert. The clock has not moved meanwhile, so
  // the answer read below still finds nothing to collect.
  travel->EngentQualyTravel();
  travel->AbsQualyTravel();
  Settle(5);
  travel->EngentQualyTravel();
  Settle(3);
  Events();
  travel->QueryTravel({});
  Settle(3);
  EXPECT_EQ(At("Travel/EnergyLeft").Get<engine::ui::Text>()->text(), "0");
  EXPECT_EQ(At("Travel/AdsLeft").Get<engine::ui::Text>()->text(), "0");
  EXPECT_THAT(Events(), ElementsAre("energy over", "ads over", "nothing yet")) << "the day's travels are used up";
}

class LongTravel : public Travel {
 protected:
  // The longest time is 720000 seconds, or 200 hours, so the 100 hours waited below stay under it
  // and are shown as a time, not as the full text.
  LongTravel()
      : Travel(
            "_tip: {energiesPerTime: 4, intervalPerTime: 3600, maxTime: 720000, rewards: [{name: Coins, type: "
            "Gold, minCount: 5, maxCount: 5, unitTime: 600, chance: 1}]}") {}
};

TEST_F(LongTravel, HoursAreNotWrappedAtADay) {
  Wait(100 * 3600);
  EXPECT_EQ(Time(), "100:00:00");
  test::TakeErrors("更新");  // the paid items' gold bank notes its refresh
}

TEST_F(Travel, CollectingShowsEverythingAndRestartsTheTime) {
  // Two hours hold twelve units of 600 seconds at 5 coins each, so 60 coins, and one cap for each
  // hour.
  Wait(2 * 3600);
  travel->ActiveTravel();
  const Texts accrued = Items("Travel/Accrued");
  // Each cap rolls a stage of its own.
  EXPECT_THAT(accrued, ElementsAre("Coin 60", testing::StartsWith("Weapon "), testing::StartsWith("Weapon ")));
  EXPECT_THAT(test::Notes::Take(), ElementsAre("can collect"));

  travel->CollectReward();
  Settle(3);
  EXPECT_THAT(Cells(outer()), ElementsAre("Plain:Coin 60", testing::StartsWith("Weapon:Weapon ")))
      << "weapons are shown too";
  EXPECT_THAT(Events(), ElementsAre("shown", "nothing yet"));
  EXPECT_TRUE(At("Travel/Accrued").children().empty());
  EXPECT_EQ(quests, (Quests{{UserQuest::Type::Tip, 1}}));
  // The restarted time reaches the text on a further frame.
  Settle(1);
  EXPECT_EQ(Time(), "00:00:00");
  travel->RefreshTravel();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("nothing yet")) << "the travel read again starts now";
}

TEST_F(Travel, EnergyQuickTravelsSpendTheLobbysEnergyAndUseUpTheDay) {
  const int energy = Energy();
  for (int i = 0; i < 2; ++i) {
    travel->EngentQualyTravel();
    Settle(3);
  }
  EXPECT_EQ(Energy(), energy - 8);
  EXPECT_EQ(At("Travel/EnergyLeft").Get<engine::ui::Text>()->text(), "0");
  EXPECT_THAT(Events(), ElementsAre("shown", "energy left", "shown", "energy over"));
  EXPECT_EQ(quests, (Quests{{UserQuest::Type::EnergiesToUse, 4}, {UserQuest::Type::EnergiesToUse, 4}}))
      << "the travel task counts collects only, as the service does";
  // A third travel is stopped with an event of its own, and the energy stays at the 8 already
  // spent.
  travel->EngentQualyTravel();
  Settle(3);
  EXPECT_THAT(Events(), ElementsAre("energy refused"));
  EXPECT_EQ(Energy(), energy - 8);
}

TEST_F(Travel, AQuickTravelTheServiceRefusesSpendsNothing) {
  for (int i = 0; i < 2; ++i) {
    travel->EngentQualyTravel();
    Settle(3);
  }
  Events();
  quests.clear();
  // The screen thinks more are left than the service allows today.
  travel->useEngerTravelTimes_ = 5;
  const int energy = Energy();
  travel->EngentQualyTravel();
  Settle(3);
  EXPECT_EQ(Energy(), energy);
  EXPECT_EQ(travel->useEngerTravelTimes_, 5);
  EXPECT_TRUE(quests.empty());
  EXPECT_TRUE(Events().empty());
}

TEST_F(Travel, ASetBackClockShowsNoTimeRatherThanFull) {
  Wait(3600);
  // The clock now stands an hour before the start. The negative span is shown as zero, and
  // counting goes on instead of stopping as it does at the longest time.
  Wait(-2 * 3600);
  EXPECT_EQ(Time(), "00:00:00");
  EXPECT_TRUE(travel->checkStart);
  travel->QueryTravel({});
  Settle(3);
  EXPECT_EQ(Time(), "00:00:00") << "an answer read before the start counts none either";
}

class EnergyTravel : public Travel {
 protected:
  EnergyTravel()
      : Travel(
            "_tip: {energiesPerTime: 4, intervalPerTime: 3600, maxTime: 36000, rewards: ["
            "{name: Bolt, type: Energy, minCount: 3, maxCount: 3, unitTime: 3600, chance: 1},"
            "{name: Top, type: EnergyMax, minCount: 2, maxCount: 2, unitTime: 3600, chance: 1}]}") {}
};

TEST_F(EnergyTravel, EnergyComesOnceThroughTheIconsAndTheMaximumRises) {
  // One hour is one unit of both rewards: 3 energy and 2 on the maximum. The maximum rises with
  // the collect, but the energy is added after the popup closes and its icons land, which the 60
  // settled frames allow for.
  Wait(3600);
  const int energy = Energy(), energyMax = LoginManager::instance()->energyMax();
  travel->CollectReward();
  Settle(3);
  EXPECT_EQ(Energy(), energy) << "nothing before the icons land";
  EXPECT_EQ(LoginManager::instance()->energyMax(), energyMax + 2);
  Close(outer());
  Settle(60);
  EXPECT_EQ(Energy(), energy + 3);
}

TEST_F(Travel, WithASweepCardAnEnergyQuickTravelLeavesTheDaysCountAlone) {
  // The card lifts the daily count, not the price: the 4 energy are still spent, but the number
  // left stays at 2 and no event about it is raised.
  travel->hasSweepCard_ = true;
  At("Travel/EnergyLeft").Get<engine::ui::Text>()->set_text("2");
  const int energy = Energy();
  travel->EngentQualyTravel();
  Settle(3);
  EXPECT_EQ(At("Travel/EnergyLeft").Get<engine::ui::Text>()->text(), "2");
  EXPECT_EQ(Energy(), energy - 4);
  EXPECT_THAT(Events(), ElementsAre("shown"));
}

TEST_F(Travel, AnAdQuickTravelIsTakenWhileAdsAreLeft) {
  travel->AbsQualyTravel();
  Settle(5);
  EXPECT_EQ(At("Travel/AdsLeft").Get<engine::ui::Text>()->text(), "0");
  EXPECT_THAT(Events(), ElementsAre("shown", "ads over"));
  EXPECT_TRUE(quests.empty());
  // With no adverts left the call does nothing. The unfiltered read shows that no popup event came
  // either.
  travel->AbsQualyTravel();
  Settle(5);
  EXPECT_TRUE(test::Notes::Take().empty());
}

TEST_F(Travel, ThePreviewRollsWholeQuickTravels) {
  travel->hasSweepCard_ = true;
  // The fraction is dropped, so 1.5 travels roll as one hour: six units of 5 coins are 30, where
  // an hour and a half would give 45.
  travel->sweepCardMultiplier_ = 1.5f;
  travel->TravleRewardPreviewShow();
  Settle(1);
  EXPECT_THAT(Items("Travel/Preview"), ElementsAre("Coin 30", testing::StartsWith("Weapon "))) << "one hour, not 1.5";
  travel->sweepCardMultiplier_ = 2;
  travel->TravleRewardPreviewShow();
  Settle(1);
  EXPECT_THAT(Items("Travel/Preview"), ElementsAre("Coin 30", testing::_)) << "built already for this sweep state";
  // The preview is rebuilt when the card's state changes, not when the multiplier does. Without
  // the card the multiplier of 3 is ignored and 30 coins remain; turning the card on again applies
  // it, giving 90 coins and three caps.
  travel->hasSweepCard_ = false;
  travel->sweepCardMultiplier_ = 3;
  travel->TravleRewardPreviewShow();
  Settle(1);
  EXPECT_THAT(Items("Travel/Preview"), ElementsAre("Coin 30", testing::_));
  travel->hasSweepCard_ = true;
  travel->TravleRewardPreviewShow();
  Settle(1);
  EXPECT_THAT(Items("Travel/Preview"), ElementsAre("Coin 90", testing::_, testing::_, testing::_));
}

TEST_F(Travel, TheAdFreeCardBoughtInThePaidItemsIsShown) {
  // The screen is entered in the ioc map by name before the purchase. The test calls nothing on it
  // afterwards, so the ad-free note has to come out of the purchase itself.
  menu->Get<Mini_UMain>()->ioc["MiniUITravelManager"] = engine::Handle<engine::Behaviour>(travel);
  travel->SetAbsFreeCard();
  travel->SetSweepCard();
  EXPECT_THAT(Events(), ElementsAre("with ads", "no sweep card"));
  MiniPurchaseManager::instance()->BuyPurchaseToHaveLevel(PurchaseType::AdvertisingFreeCard, 0);
  Settle(6);
  EXPECT_THAT(Events(), testing::Contains("ad-free"));
}

TEST_F(Travel, ARewardCellHidesItsCountWhenThereIsNone) {
  MiniUITravelStyle& cell = *At("Travel/Cell").Get<MiniUITravelStyle>();
  const auto coin = Registered<Mini_Database>()->GetItemSprite("Coins");
  ASSERT_TRUE(coin);
  cell.SetData(coin, 12);
  EXPECT_EQ(At("Travel/Cell/Icon").Get<engine::ui::Image>()->sprite(), coin);
  EXPECT_EQ(At("Travel/Cell/Count").Get<engine::ui::Text>()->text(), "12");
  EXPECT_TRUE(At("Travel/Cell/Count").activeSelf());
  // A zero hides the count's object, and the next positive count has to show it again, so one cell
  // can be filled repeatedly.
  cell.SetData(coin, 0);
  EXPECT_FALSE(At("Travel/Cell/Count").activeSelf());
  cell.SetData(coin, 3);
  EXPECT_TRUE(At("Travel/Cell/Count").activeSelf());
}

}  // namespace
}  // namespace Kestrova
