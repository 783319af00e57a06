/*
 * Checks the list of lifetime achievements: what its rows show, how a reward is collected and
 * where the go-to button leads. The list keeps its own quest records, which messages on the event
 * bus change at once, while the rows are drawn when the panel opens and again when the service
 * answers. The tests log in first, open the panel and then tap the buttons of a row found by its
 * tip.
 */
#include "engine/core/Text.h"
#include "engine/ui/Image.h"
#include "playerdata/stored/Saved.h"
#include "screens/economy/activities/Mini_CAchievement.h"
#include "screens/services/Mini_EventManager.h"
#include "screens/services/Mini_UMain.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using Type = UserQuest::Type;

class Achievements : public Menu {
 protected:
  Achievements() {
    Open(R"(
- {name: Shop, NotingShop: {}}
- name: Lifetime
  Mini_CAchievement: {view: Panel, mini_cActive: Guide, moveIconEffectData: {index: 0}}
  children:
    - {name: Guide, Mini_CActive: {activeGuideEvent: [Cards.SetActive(true)], guideEvent: [{type: AchievementCard, index: 0}]}}
    - {name: Cards, active: false}
    - name: Panel
      active: false
      Mini_VAchievement: {style: List/Row, group: List}
      children:
        - name: List
          VerticalLayout: {}
          children:
            - )" +
         engine::ReplaceAll(kRow, "\n", "\n              ") + "\n");
    list = At("Lifetime").Get<Mini_CAchievement>();
    // The shop is entered under the name by which rewards are passed on, so a collected reward
    // shows up in its figure.
    menu->Get<Mini_UMain>()->ioc["MiniStoreLoginManager"] =
        engine::Handle<engine::Behaviour>(At("Shop").Get<NotingShop>());
  }

  std::vector<std::string> Shown() const { return Rows("Lifetime/Panel/List"); }
  engine::SceneObject& Row(std::string_view tip) const { return RowOf("Lifetime/Panel/List", tip); }

  Mini_CAchievement* list = nullptr;
};

TEST_F(Achievements, ShowProgressFromTheBusAtTheNextOpeningAndThenTheServicesAnswer) {
  LogIn();
  SetOpen("Lifetime/Panel", true);
  EXPECT_THAT(Shown(), ElementsAre("Pioneer 9 unfinished", "Scholar 9 unfinished", "Dressed 0 unfinished",
                                   "Polished 0 unfinished", "Gleaming 0 unfinished", "Company 0 unfinished"));

  Mini_EventManager::TriggerEvent(CollectTaskData{Type::AchievementCard, 1});
  // The message has raised the second record, Scholar, though its row still shows the old state.
  EXPECT_EQ(list->model_->GetUserQuestData()->at(1).count, 1);
  Mini_EventManager::TriggerEvent(CollectTaskData{Type::AchievementCard, 0});
  EXPECT_THAT(Shown().at(1), "Scholar 9 unfinished") << "drawn only when the list opens";
  SetOpen("Lifetime/Panel", false);
  // Activates the panel without letting a frame pass, so the row is seen as drawn from the list's
  // own records before the service's answer replaces it.
  At("Lifetime/Panel").SetActive(true);
  EXPECT_THAT(Shown().at(1), "Scholar 9 ready");
  // The service measures the cards as they stand, and no card here has changed.
  engine.Step(3);
  EXPECT_THAT(Shown().at(1), "Scholar 9 unfinished");
}

TEST_F(Achievements, ShowTheFirstRewardsPictureWhereTheTablesHaveOne) {
  LogIn();
  SetOpen("Lifetime/Panel", true);
  EXPECT_NE(Row("Pioneer").Find("Icon")->Get<engine::ui::Image>()->sprite(), nullptr);
  EXPECT_EQ(Row("Scholar").Find("Icon")->Get<engine::ui::Image>()->sprite(), nullptr);
  EXPECT_EQ(Row("Dressed").Find("Icon")->Get<engine::ui::Image>()->sprite(), nullptr) << "it has no reward at all";
}

TEST_F(Achievements, CollectingMarksOnlyThatQuestAndFliesFromItsRow) {
  // Set before the login, this makes Pioneer ready to collect; in the first test it is unfinished.
  saved::UnlockedLevel().set_value(1);
  LogIn();
  SetOpen("Lifetime/Panel", true);
  ASSERT_EQ(Shown().at(0), "Pioneer 9 ready");

  finger.Tap(*Row("Scholar").Find("Collect"));
  engine.Step(3);
  EXPECT_EQ(list->moveIconEffectData_.source.get(), nullptr) << "a refused collect flies nothing";

  finger.Tap(*Row("Pioneer").Find("Collect"));
  // The loading screen is up from the tap until the answer, which the next steps bring.
  EXPECT_TRUE(IsLoading());
  engine.Step(3);
  EXPECT_FALSE(IsLoading());
  EXPECT_THAT(Shown(), ElementsAre("Pioneer 9 collected", "Scholar 9 unfinished", "Dressed 0 unfinished",
                                   "Polished 0 unfinished", "Gleaming 0 unfinished", "Company 0 unfinished"));
  EXPECT_EQ(list->moveIconEffectData_.source.get(), &Row("Pioneer"));
  EXPECT_EQ(At("Shop").Get<NotingShop>()->diamonds, 9) << "the reward reaches the shop's figure";
  // Asks the service itself, which shows that the collection was stored and not just drawn.
  const auto stored =
      Ask<std::vector<UserQuest>>([](IUserData& service, auto report) { return service.QueryAchievements(0, report); });
  EXPECT_TRUE(stored.at(0).flag.Has(UserQuest::Flag::Collected));
}

// The guide has one entry, for AchievementCard, which runs its event 0 and shows Cards. Company's
// type has no entry, so its button does nothing; Scholar is of that type.
TEST_F(Achievements, GoToOpensTheScreenOfTheQuestType) {
  LogIn();
  SetOpen("Lifetime/Panel", true);
  finger.Tap(*Row("Company").Find("Goto"));
  EXPECT_FALSE(At("Lifetime/Cards").activeSelf());
  finger.Tap(*Row("Scholar").Find("Goto"));
  EXPECT_TRUE(At("Lifetime/Cards").activeSelf());
}

}  // namespace
}  // namespace Kestrova
