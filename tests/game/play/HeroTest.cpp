#include <gmock/gmock.h>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/PropertyCircle.h"
#include "tests/support/game/Game.h"

namespace Kestrova {
namespace {

/// The hero page of the lobby, used with a finger on the shipped content.
struct Heroes : testing::Test, test::Game {
  /// How far the radar chart of her tip reaches towards each corner, attack, defence and health, from 0 to 1: the
  /// filled fan's points against the rim's, as drawn.
  std::vector<float> ChartReach() const {
    auto& chart = *Find("HeroTip/Window/Body/Chart/Circle")->Get<Nerq::UI::PropertyCircle>();
    const auto& vertices = chart.mesh().vertices;
    // The fan's centre and its three points come before the three edge lines of four vertices each.
    const std::size_t centre = vertices.size() - 3 * 4 - 4;
    std::vector<float> reach;
    for (std::size_t k = 1; k <= 3; ++k) {
      const glm::vec2 point(vertices[centre + k].position);
      reach.push_back(glm::length(point - glm::vec2(vertices[centre].position)) /
                      glm::length(chart.GetPosition(int(k) - 1, 1) - chart.GetPosition(0, 0)));
    }
    return reach;
  }
};

TEST_F(Heroes, WhatSheTakesOffStaysOffAndLeavesHerRunWithoutIt) {
  EnterLobby();
  const int withHood = HealthBroughtIntoALevel();

  Relaunch();
  EnterLobby();
  Open("HeroTab");
  EXPECT_FALSE(Find("Play")) << "the levels give way to the page";
  EXPECT_EQ(TextAt("Showcase/Left/Head/Texts/Name"), "Ranger Hood");
  EXPECT_EQ(TextAt("Showcase/Right/Charm1/Texts/Name"), "Sun Charm");
  EXPECT_TRUE(Find("Bag/AllWorn")) << "the default gear is all worn";
  const std::string health = TextAt("Showcase/Stats/Health/Label");

  Open("Showcase/Left/Head");
  EXPECT_EQ(TextAt("GearTip/Window/Header/Title"), "Ranger Hood");
  EXPECT_TRUE(Find("Wear/Remove"));
  TapAndSettle("GearTip/Window/Body/Actions/Wear");
  EXPECT_FALSE(Find("GearTip"));
  EXPECT_FALSE(Find("Showcase/Left/Head/Texts")) << "the slot is empty";
  EXPECT_NE(TextAt("Showcase/Stats/Health/Label"), health);
  ASSERT_EQ(Cells("Bag/Grid/Content").size(), 1u);
  EXPECT_EQ(TextAt("Bag/Grid/Content/Cell/Texts/Name"), "Ranger Hood");
  EXPECT_TRUE(Find("Bag/Grid/Content/Cell/Red")) << "it would go on at once";
  EXPECT_FALSE(Find("Bag/AllWorn"));

  // The roster and the hero's tip show her; she is the one in use, so nothing offers to choose her.
  Open("Showcase/Heroes");
  EXPECT_EQ(TextAt("Roster/Name"), "Kestrova");
  EXPECT_EQ(TextAt("Roster/Skill/Detail"), "Shoots the nearest enemy.");
  EXPECT_TRUE(Find("Roster/Tiles/Tile/InUse"));
  EXPECT_FALSE(Find("Roster/Tiles/Tile/Choose"));
  Open("Showcase/Details");
  EXPECT_EQ(TextAt("HeroTip/Window/Header/Title"), "Kestrova");
  EXPECT_EQ(TextAt("HeroTip/Window/Body/Stats/Health/Label"), TextAt("Showcase/Stats/Health/Label"));
  Open("Skills/Tiles/Fury");
  EXPECT_EQ(TextAt("Skills/Lines/Line/Title"), "Falcon Fury");
  Open("HeroTip/Window/Close");
  Open("Roster/Back");
  EXPECT_TRUE(Find("Bag/Grid"));

  Relaunch();
  EnterLobby();
  Open("HeroTab");
  EXPECT_FALSE(Find("Showcase/Left/Head/Texts")) << "a relaunch keeps her without it";
  // A hood on a slot of the first level brings a twentieth of her base of 100.
  EXPECT_EQ(withHood, 105);
  EXPECT_EQ(HealthBroughtIntoALevel(), 100);
}

TEST_F(Heroes, HerFiguresFollowTheTextsSayWhatALevelUpGivesAndAreWhatSheEntersARunWith) {
  EnterLobby();
  Open("HeroTab");
  // Beside her head the sky is the sun's glow, which her own camera lays in behind her; further down it is blue.
  const test::Screenshot page = Capture();
  const engine::Color glow = page.At(150, 960 - 300), sky = page.At(150, 960 - 470);
  EXPECT_GT(glow.r, glow.b + 0.1f);
  EXPECT_LT(sky.r, sky.b);
  // Her base of 100 health and 100 attack, with the level-1 hood's +5% and the level-1 charm's +5%.
  EXPECT_EQ(TextAt("Showcase/Stats/Health/Label"), "105");
  EXPECT_EQ(TextAt("Showcase/Stats/Attack/Label"), "105");
  EXPECT_EQ(TextAt("Showcase/Stats/Defence/Label"), "0");
  EXPECT_FALSE(Find("Showcase/Right/Charm2/Texts")) << "the sun charm takes the first charm slot only";

  Open("Showcase/Left/Head");
  EXPECT_THAT(TextAt("Lines/Line/Value"), testing::HasSubstr("Health +5%"));
  EXPECT_EQ(TextAt("GearTip/Window/Body/Gain"), "Health 105 → 110") << "level 2 gives +10%";
  OpenAndSettle("GearTip/Window/Body/Actions/Upgrade");
  Open("GearResult/Window/Body/OK");
  EXPECT_EQ(TextAt("GearTip/Window/Body/Gain"), "Health 110 → 118") << "level 3 gives +18%";
  Open("GearTip/Window/Close");
  EXPECT_EQ(TextAt("Showcase/Stats/Health/Label"), "110") << "a level up raises what it says it does";
  EXPECT_EQ(TextAt("Showcase/Stats/Attack/Label"), "105");
  // Her tip draws the figures against 200 attack, 50 defence and 200 health.
  Open("Showcase/Details");
  EXPECT_THAT(ChartReach(), testing::Pointwise(testing::FloatNear(0.001f), {105 / 200.f, 0.f, 110 / 200.f}));
  Open("HeroTip/Window/Close");

  EXPECT_EQ(HealthBroughtIntoALevel(), 110) << "the battle starts her on the page's health";
}

TEST_F(Heroes, PlumesRaiseASlot) {
  EnterLobby();
  EXPECT_TRUE(Find("HeroTab/Red")) << "three plumes pay for the hood's slot";
  Open("HeroTab");
  EXPECT_TRUE(Find("Showcase/Left/Head/Red"));
  EXPECT_EQ(TextAt("Bag/Items/Cell/Count"), "3");
  Open("Showcase/Left/Head");
  EXPECT_EQ(TextAt("Cost/Has"), "3");
  EXPECT_EQ(TextAt("Cost/Need"), "3");
  OpenAndSettle("GearTip/Window/Body/Actions/Upgrade");
  EXPECT_EQ(TextAt("GearResult/Window/Body/Name"), "Ranger Hood");
  Open("GearResult/Window/Body/OK");
  EXPECT_TRUE(Find("GearTip")) << "the tip opens again with the new numbers";
  EXPECT_TRUE(Find("GearTip/Window/Body/Short"));
  EXPECT_FALSE(Find("GearTip/Window/Body/Actions/Upgrade")->Get<engine::ui::Button>()->interactable());
  Open("GearTip/Window/Close");
  EXPECT_EQ(TextAt("Showcase/Left/Head/Texts/Level"), "2");
  EXPECT_TRUE(Find("Bag/NoItems")) << "the plumes are spent";
  EXPECT_FALSE(Find("HeroTab/Red"));
  Relaunch();
  EnterLobby();
  Open("HeroTab");
  EXPECT_EQ(TextAt("Showcase/Left/Head/Texts/Level"), "2") << "the slot's level was saved";
}

TEST_F(Heroes, ANewPieceOfGearInTheBagShowsItsTagClearOfItsRedPoint) {
  EnterLobby();
  OpenShop();
  TapOnShelf("Welcome/Row/Offer/Buy");
  Pay();
  Await("the first gift", [&] { return Find("Popups/Rewards/Window/Body/Cells/Cell/Sunfire"); });
  CloseRewardPopup();
  Relaunch();
  PassHours(24);
  EnterLobby();
  OpenShop();
  TapOnShelf("Welcome/Row/Offer/Collect");
  CloseRewardPopup();

  Open("HeroTab");
  engine::SceneObject* name = FindReading("Bag/Grid/Content/Cell/Texts/Name", "Storm Charm");
  ASSERT_TRUE(name);
  const auto shown = [&](std::string_view part) -> engine::SceneObject* {
    for (engine::SceneObject& child : name->parent()->parent()->children()) {
      if (child.name() == part && child.activeInHierarchy()) return &child;
    }
    return nullptr;
  };
  ASSERT_TRUE(shown("New")) << "the charm has just come";
  ASSERT_TRUE(shown("Red")) << "and the plumes could raise it";
  EXPECT_TRUE(test::ScreenRectOf(*shown("New")).Intersection(test::ScreenRectOf(*shown("Red"))).empty());
}

TEST_F(Heroes, TheGuideAndItsResumedRunStartHerOnThePagesHealth) {
  Await("the hero's bar", [&] { return Find("HeroBar/Number") != nullptr; });
  Step(5);
  // A new account plays the guide before it has seen the lobby; her level-1 hood is worn there too.
  EXPECT_EQ(TextAt("HeroBar/Number"), "105") << "the guide starts her with her gear";
  ClearStage("play1");
  Await("the second stage", [&] { return IsAt("play2"); });
  Relaunch();
  EnterLobby();
  Open("HeroTab");
  EXPECT_EQ(TextAt("Showcase/Stats/Health/Label"), "105");

  Open("LevelsTab");
  Open("Continue");
  Tap("Choices/GoOn");
  AwaitScene("Level1");
  Step(5);
  EXPECT_TRUE(IsAt("play2")) << "the guide's run goes on where it was left";
  EXPECT_EQ(TextAt("HeroBar/Number"), "105") << "and on the page's health";
}

}  // namespace
}  // namespace Kestrova
