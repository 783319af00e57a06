/*
 * Checks the list of stage rewards from login to collection. Stage flags are saved first, the
 * screen is opened next, and the login then fills one entry for each stage, joining the player
 * data's stages with the screen's display rows by key name. Collecting through an entry goes to
 * the service, so its result is checked some frames later, both in the entry and in the lobby's
 * gold or the weapon button. The tests read the entries as short strings that hold title, state
 * and count.
 */
#include <fmt/format.h>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playerdata/stored/Saved.h"
#include "screens/economy/stage/MiniUIStateRewardManager.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/economy/Menu.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

// The first level's stages are Gate (an ultra weapon), Field (15 gold) and Hill (nothing), ids 1 to 3.
constexpr std::uint32_t kGate = 1, kField = 2, kHill = 3;

// Holds the scene and the list under test. A test saves its stage flags, then calls OpenList() and
// LogIn() in that order; the entries do not exist before the login.
class StageList : public Menu {
 protected:
  /// `rows` is the list's display data, each row with an icon; by default one row for each of the three stages.
  void OpenList(const std::string& rows = "") {
    // The text goes through fmt::format, so the YAML's own braces are doubled and the single pair
    // after rewardData takes the display rows. Braces added to this scene must be doubled too.
    Open(fmt::format(R"(
- name: Stages
  MiniUIStateRewardManager:
    rewardStateItem: List/Entry
    UitraWeaponBtn: Weapons
    ultraWeaponBtnRedPoint: Weapons/Red
    firstActiveUitraWeapEvent: Weapons/Said.Text.text(first weapon)
    rewardData: {}
  children:
    - name: List
      children:
        - name: Entry
          active: false
          MiniUIStateRewardItem:
            manager: Stages
            title: Title
            tipText: Tip
            tipObj: TipBox
            canGetReward: Ready
            hasReward: Taken
            noReward: Locked
            canGetRewardImage: Ready/Icon
            canGetRewardNumText: Ready/Count
            hasRewardImage: Taken/Icon
            hasRewardNumText: Taken/Count
            noRewardImage: Locked/Icon
            noRewardNumText: Locked/Count
          children:
            - {{name: Title, Text: {{}}}}
            - {{name: Tip, Text: {{}}}}
            - {{name: TipBox, active: false}}
            - {{name: Ready, children: [{{name: Icon, Image: {{}}}}, {{name: Count, Text: {{}}}}]}}
            - {{name: Taken, children: [{{name: Icon, Image: {{}}}}, {{name: Count, Text: {{}}}}]}}
            - {{name: Locked, children: [{{name: Icon, Image: {{}}}}, {{name: Count, Text: {{}}}}]}}
    - name: Weapons
      children: [{{name: Red, active: false}}, {{name: Said, Text: {{}}}}]
)",
                     WithIcons(rows.empty() ? "[{keyName: Gate, title: Gate}, {keyName: Field, title: Field}, "
                                              "{keyName: Hill, title: Hill}]"
                                            : rows)));
    list = At("Stages").Get<MiniUIStateRewardManager>();
  }

  /// Each entry as "title state count", the count "-" when hidden.
  std::vector<std::string> Entries() const {
    std::vector<std::string> shown;
    for (const auto& entry : list->rewardStateItemList) {
      const engine::SceneObject& object = entry->object();
      // Taken is looked at first, then Ready; an entry that shows neither is reported as locked.
      const char* state = object.Find("Taken")->activeSelf()   ? "taken"
                          : object.Find("Ready")->activeSelf() ? "ready"
                                                               : "locked";
      // The count is read under Taken whatever the state is, since activeSelf() tells an object's
      // own flag and not its parent's. That is why a locked or ready Field still reads 15, while
      // Gate, whose reward is a weapon, reads "-".
      const engine::SceneObject& count = *object.Find("Taken/Count");
      shown.push_back(fmt::format("{} {} {}", object.Find("Title")->Get<engine::ui::Text>()->text(), state,
                                  count.activeSelf() ? count.Get<engine::ui::Text>()->text() : "-"));
    }
    return shown;
  }

  MiniUIStateRewardItem& Entry(int index) const { return *list->rewardStateItemList.at(index); }

  // Puts an icon in front of each title, so a test can leave icons out of its rows. A row without
  // "title:" would get none.
  static std::string WithIcons(std::string rows) {
    return engine::ReplaceAll(std::move(rows), "title:", "icon: ui/icons/coin, title:");
  }

  // Null until OpenList() has run; Entries() and Entry() go through it.
  MiniUIStateRewardManager* list = nullptr;
};

TEST_F(StageList, EntriesShowEachStageCollectedReadyOrLocked) {
  // The three stages cover the three states: Gate is unlocked and collected, Field is only
  // unlocked, and Hill has no flag at all.
  saved::EarlierStageFlag(kGate).Set({UserStage_v0::Flag::Unlock, UserStage_v0::Flag::Collected});
  saved::EarlierStageFlag(kField).Set(UserStage_v0::Flag::Unlock);
  OpenList();
  LogIn();
  EXPECT_THAT(Entries(), ElementsAre("Gate taken -", "Field ready 15", "Hill locked -"));
  EXPECT_EQ(list->currentCollectCount, 1);
  EXPECT_EQ(list->targetCollectCount, 3);
  EXPECT_NE(Entry(1).object().Find("Ready/Icon")->Get<engine::ui::Image>()->sprite(), nullptr);
}

TEST_F(StageList, AStageWithoutDisplayDataIsLoggedAndTheRestMoveUp) {
  saved::EarlierStageFlag(kField).Set(UserStage_v0::Flag::Unlock);
  // The service still lists three stages, but Field has no row here. Hill therefore takes entry 1
  // instead of 2, with its index following the new place, and the third entry keeps stateId 0.
  OpenList("[{keyName: Gate, title: Gate}, {keyName: Hill, title: Hill}]");
  LogIn();
  const std::vector<std::string> errors = test::TakeErrors("MiniUiStateManager");
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_THAT(errors[0], testing::EndsWith("Field"));
  ASSERT_EQ(list->rewardStateItemList.size(), 3u) << "one entry for each stage listed";
  EXPECT_EQ(Entry(1).object().Find("Title")->Get<engine::ui::Text>()->text(), "Hill");
  EXPECT_EQ(Entry(1).index, 1);
  EXPECT_EQ(Entry(2).stateId, 0u) << "the last entry is left unfilled";
}

TEST_F(StageList, CollectingGoldPaysTheLobbyAndARefusalChangesNothing) {
  saved::EarlierStageFlag(kField).Set(UserStage_v0::Flag::Unlock);
  OpenList();
  LogIn();
  const int before = LoginManager::instance()->gold();

  // The refused collect comes first, while Field is still ready, so a change to the wrong entry
  // would show up in the strings.
  Entry(2).GetReward();
  engine.Step(3);
  EXPECT_THAT(Entries(), ElementsAre("Gate locked -", "Field ready 15", "Hill locked -")) << "Hill is locked";

  Entry(1).GetReward();
  engine.Step(3);
  EXPECT_EQ(LoginManager::instance()->gold(), before + 15);
  EXPECT_THAT(Entries(), ElementsAre("Gate locked -", "Field taken 15", "Hill locked -"));
  // Field is already taken, so this second request must leave the gold at 15 above the start.
  Entry(1).GetReward();
  engine.Step(3);
  EXPECT_EQ(LoginManager::instance()->gold(), before + 15) << "a stage pays once";
}

TEST_F(StageList, AWeaponArmsTheButtonsFirstTimeEventOnce) {
  saved::EarlierStageFlag(kGate).Set(UserStage_v0::Flag::Unlock);
  OpenList();
  LogIn();
  // With no weapon won, this call leaves the button hidden; after Gate's reward has arrived, the
  // call with false below leaves it shown.
  list->SetFirstGetWeapPar(true);
  EXPECT_FALSE(At("Stages/Weapons").activeSelf()) << "no weapon owned yet";

  Entry(0).GetReward();
  engine.Step(3);
  EXPECT_TRUE(At("Stages/Weapons/Red").activeSelf());
  EXPECT_THAT(Entries()[0], testing::StartsWith("Gate taken"));
  list->SetFirstGetWeapPar(false);
  EXPECT_TRUE(At("Stages/Weapons").activeSelf());
  // The event writes its text into Said, which starts out empty, so reading "first weapon" there
  // proves that these two calls raised it.
  list->IsFirstActiveUitraWeap();
  list->UitraWeapBtnActive();
  EXPECT_EQ(At("Stages/Weapons/Said").Get<engine::ui::Text>()->text(), "first weapon");
}

TEST_F(StageList, TheLoginBuildsTheListOnceAndCollectingAllReadsItAgain) {
  OpenList();
  LogIn();
  EXPECT_THAT(Entries(), ElementsAre("Gate locked -", "Field locked 15", "Hill locked -"));

  saved::EarlierStageFlag(kField).Set(UserStage_v0::Flag::Unlock);
  // Invokes the login event a second time after Field was unlocked in the saved data. The entry
  // must keep its old state, as the list was already built by the first login.
  LoginManager::onAwake().Invoke({});
  engine.Step(3);
  EXPECT_THAT(Entries()[1], testing::StartsWith("Field locked")) << "a later login start does not rebuild";

  // Each call counts one more collected stage. The count starts at 0 and the target is 3, so the
  // first two calls leave the list alone; the third reaches the target and makes the list read the
  // service again, which brings Field's unlock and sets the count back to 0.
  list->CheckAllHasCollect();
  list->CheckAllHasCollect();
  engine.Step(3);
  EXPECT_THAT(Entries()[1], testing::StartsWith("Field locked")) << "two of three collected";
  list->CheckAllHasCollect();
  engine.Step(3);
  EXPECT_THAT(Entries()[1], testing::StartsWith("Field ready"));
  EXPECT_EQ(list->currentCollectCount, 0);
}

TEST_F(StageList, OnlyOneTipShowsAtATime) {
  OpenList();
  LogIn();
  Entry(0).SetTipObj();
  Entry(2).SetTipObj();
  const auto tip = [&](int index) { return Entry(index).tipObj->activeSelf(); };
  EXPECT_FALSE(tip(0));
  EXPECT_TRUE(tip(2));
  // A second call on the entry whose tip is open closes it, so SetTipObj() works as a switch.
  Entry(2).SetTipObj();
  EXPECT_FALSE(tip(2));
}

}  // namespace
}  // namespace Kestrova
