/*
 * Works the talent page as a player does: it taps, lets frames pass and reads labels or looks for
 * nodes. One test learns a talent and follows its effect into the hero's figures, a level and a
 * relaunch. The other takes a card out of the loadout and follows the power and a school's tiers
 * and carriers. Both read a figure before the change and compare it with a later one, so the order
 * of steps matters.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "playerdata/stored/MenuFlag.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The talent page and the schools of the loadout, used with a finger on the shipped content.
struct Talents : testing::Test, test::Game {
  /// Taps, then lets the answer of the player data arrive and the page's spinner go.
  void TapUntilTheSpinnerGoes(std::string_view path) {
    Tap(path);
    // The wait below ends as soon as no spinner is found, which could be so before the tap has
    // brought one up; hence two frames first.
    Step(2);
    Await("the spinner to go", [&] { return !Find("TalentsBusy"); });
  }

  // std::stoi stops at the first character that is no digit, and throws if the label does not
  // begin with a number.
  int Power() const { return std::stoi(TextAt("Strength/Power")); }

  /// A device whose player has won cards and been through their lessons, and has this much gold more; her next run
  /// opens the talents.
  void PastTheCardLessons(int gold) {
    EditSave([&](engine::Preferences& store) {
      const int flags = static_cast<int>(MenuFlag::CardsUnlock);
      const int lessons = static_cast<int>(MenuFlag::UnlockFirst);
      store.SetInt("UserFlag", (store.GetInt("UserFlag") | flags) & ~lessons);
      store.SetInt("UserGold", store.GetInt("UserGold") + gold);
    });
    EnterLobby();
  }
};

TEST_F(Talents, ATalentLearntOnThePageGoesWithTheHeroIntoLevelsAndIsKept) {
  EnterLobby();
  Open("TalentsTab");
  EXPECT_TRUE(Find("Learnt/Locked")) << "talents open later";
  EXPECT_FALSE(Find("Upcoming/Learn"));
  // 150 gold pays for the first talent at 100 and leaves 50, short of the 200 that the second
  // costs.
  PastTheCardLessons(150);
  const int before = HealthBroughtIntoALevel();

  Open("TalentsTab");
  EXPECT_FALSE(Find("Learnt/Locked"));
  EXPECT_EQ(TextAt("Upcoming/Price/Label"), "100");
  EXPECT_FALSE(Find("Upcoming/Why")) << "the first talent waits for no stage";
  EXPECT_EQ(TextAt("Upcoming/Gain"), "Health 105 → 115") << "Hardy's +10% of her base health";
  EXPECT_TRUE(Find("TalentsTab/Red"));
  const int power = Power();
  TapUntilTheSpinnerGoes("Upcoming/Learn");
  EXPECT_EQ(TextAt("TalentDetail/Window/Header/Title"), "Hardy");
  EXPECT_EQ(TextAt("Property/Value"), "+10%");
  EXPECT_EQ(TextAt("Purse/Gold/Label"), "50");
  StepSeconds(0.5f);
  Tap("TalentDetail/Window/Body/Next");
  EXPECT_TRUE(Find("Ends/Last")) << "there is no talent after the newest";
  StepSeconds(1.5f);
  EXPECT_EQ(Power(), power + 20) << "Hardy's battle value";

  Tap("TalentDetail/Window/Close");
  StepSeconds(1);
  EXPECT_FALSE(Find("TalentDetail")) << "the detail has slid back into its card";
  EXPECT_EQ(TextAt("Grid/Content/Card/Name"), "Hardy");
  EXPECT_TRUE(Find("Grid/Content/Card/Picture/Hardy"));
  EXPECT_LT(Find("Grid/Content/Card")->siblingIndex(), Find("Grid/Content/P0")->siblingIndex())
      << "the gaps fill up the row after the talents learnt";
  EXPECT_EQ(TextAt("Upcoming/Price/Label"), "200");
  EXPECT_EQ(TextAt("Upcoming/Why"), "Reach stage 2 of Sunny Glade first.");
  EXPECT_FALSE(Find("Upcoming/Learn")->Get<engine::ui::Selectable>()->interactable());
  EXPECT_FALSE(Find("TalentsTab/Red"));

  // Whatever is read from here on must have been stored, as nothing that the page held in memory
  // outlives the relaunch.
  Relaunch();
  EnterLobby();
  Open("TalentsTab");
  EXPECT_EQ(TextAt("Grid/Content/Card/Name"), "Hardy");
  EXPECT_EQ(TextAt("Upcoming/Price/Label"), "200");
  EXPECT_EQ(Power(), power + 20);
  EXPECT_EQ(TextAt("Upcoming/Gain"), "Attack 105 → 115") << "Keen's, though its stage is not open yet";
  Open("HeroTab");
  EXPECT_EQ(TextAt("Showcase/Stats/Health/Label"), "115");
  EXPECT_EQ(TextAt("Showcase/Stats/Attack/Label"), "105") << "Hardy leaves her attack alone";
  EXPECT_EQ(HealthBroughtIntoALevel(), before + 10) << "a tenth of her base of 100";
}

TEST_F(Talents, TheSchoolsFollowTheLoadoutAndTheirDetailListsTheCardsThatCarryThem) {
  EnterLobby();
  Open("TalentsTab");
  const int power = Power();
  EXPECT_EQ(TextAt("Strength/Schools/Storm/Title"), "Storm");
  Open("Strength/Schools/Storm");
  EXPECT_EQ(TextAt("TagDetail/Window/Header/Title"), "Storm");
  EXPECT_EQ(TextAt("Tiers/T0/Text"), "Your arrows sometimes call down lightning.");
  EXPECT_TRUE(Find("Tiers/T0/Done")) << "the quill fan and the wing blades reach the first tier";
  EXPECT_FALSE(Find("Tiers/T1/Done"));
  // Carriers are numbered from zero, so C1 without C2 means that two cards carry the school.
  EXPECT_TRUE(Find("Carriers/C1"));
  EXPECT_FALSE(Find("Carriers/C2")) << "the egg bomb carries no storm";
  Tap("TagDetail/Window/Close");
  StepSeconds(0.5f);

  Open("CardsTab");
  Open("P1");
  TapAndSettle("Remove");
  Open("TalentsTab");
  // The power read at the start is rebuilt from the present one, and the cast drops the fraction
  // as the label does. Were the label 905 now, (905 + 100) * 1.1 = 1105.5 would have to have been
  // shown as 1105.
  StepSeconds(1.5f);
  // With two of its cards Storm multiplied the sum by 1.1; the wing blades took 100 of the sum with them.
  EXPECT_EQ(power, static_cast<int>(static_cast<float>(Power() + 100) * 1.1f));
  // The tier was reached with two carriers, so with one left its mark has to go.
  Open("Strength/Schools/Storm");
  EXPECT_FALSE(Find("Tiers/T0/Done"));
  EXPECT_TRUE(Find("Carriers/C0"));
  EXPECT_FALSE(Find("Carriers/C1"));
}

}  // namespace
}  // namespace Kestrova
