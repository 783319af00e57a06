/*
 * Checks the panel that shows one talent in detail: it slides out of a tapped card, steps to the
 * neighbouring talents and slides back on closing. A test opens the menu with bought talents, taps
 * a card and then drives the panel directly. Results are read from the panel's texts and position
 * and from the shared notes; taking the notes empties them, so a test does that just before the
 * step it wants to judge.
 */
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "tests/screens/collection/talents/TalentScreen.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

class TalentDetail : public TalentScreen {
 protected:
  /// Three bought talents, their cards spread out along x.
  void OpenThree() {
    Bought(3);
    Unlock(false);
    Open();
    // The distinct places at x 10, 20 and 30 tell which card the panel starts from or returns to.
    for (int i = 0; i < 3; ++i) Card(i).transform().set_position({10.0f * (i + 1), 0, 0});
    Notes::Take();
  }

  MiniTalentCardStyle& Card(int index) const { return *talents->hasActiveTalentCardList.at(index); }
  glm::vec3 PanelAt() const { return detail->transform().position(); }
};

TEST_F(TalentDetail, ATapSlidesThePanelOutOfTheCardAndShowsTheTalent) {
  OpenThree();
  Card(1).ShowDetialData();
  EXPECT_EQ(PanelAt(), glm::vec3(20, 0, 0));
  EXPECT_THAT(Notes::Take(), ElementsAre("shown Talent2"));
  EXPECT_EQ(Text("Detail/Name"), "Talent2");
  EXPECT_EQ(Text("Detail/Intro"), "About2");
  EXPECT_EQ(Text("Detail/Line/Title"), "Title2");
  EXPECT_EQ(Text("Detail/Line/Value"), "Value2");
  EXPECT_NE(menu->Find("Detail/Line/Icon")->Get<engine::ui::Image>()->sprite(), nullptr);

  // 5 units a second cover half of the way to the open place in a second; the slide still ends on it then.
  game.StepSeconds(0.5f);
  // The path from (20, 0) to (0, 10) is about 22.36 long, so 2.5 units along it take x down by
  // about 2.24, to 17.76.
  EXPECT_NEAR(PanelAt().x, 20 - 2.5f * 20 / glm::length(glm::vec2(20, 10)), 0.2f);
  game.StepSeconds(0.6f);
  EXPECT_EQ(PanelAt(), glm::vec3(0, 10, 0));
  EXPECT_FALSE(detail->reStart);
}

TEST_F(TalentDetail, BrowsingStopsAtBothEnds) {
  OpenThree();
  Card(0).ShowDetialData();
  Notes::Take();
  detail->RightTalentShow();
  EXPECT_THAT(Notes::Take(), ElementsAre("right end"));
  EXPECT_EQ(Text("Detail/Name"), "Talent1");

  detail->LeftTalentShow();
  // Left goes up the list, from index 0 to 1, and frees the right side, which had reported its
  // end.
  EXPECT_THAT(Notes::Take(), ElementsAre("left Talent1", "shown Talent2", "right free"));
  detail->LeftTalentShow();
  EXPECT_EQ(Text("Detail/Name"), "Talent3");
  Notes::Take();
  detail->LeftTalentShow();
  EXPECT_THAT(Notes::Take(), ElementsAre("left end"));
  detail->RightTalentShow();
  EXPECT_THAT(Notes::Take(), ElementsAre("left Talent3", "shown Talent2", "left free"));
}

TEST_F(TalentDetail, ClosingSlidesBackIntoTheCardShownLast) {
  OpenThree();
  Card(0).ShowDetialData();
  game.StepSeconds(1.1f);
  detail->LeftTalentShow();
  detail->LeftTalentShow();
  Notes::Take();
  detail->CloseTalentDetial();
  game.StepSeconds(1.1f);
  // Browsing moved on from the first card to the third, so the panel returns to x 30, not to the x
  // 10 it came from.
  EXPECT_EQ(PanelAt(), glm::vec3(30, 0, 0));
  EXPECT_THAT(Notes::Take(), ElementsAre("left Talent3"));
}

TEST_F(TalentDetail, ThePanelKeepsOnePictureAndATalentWithoutLinesKeepsTheLastLine) {
  Bought(2);
  Unlock(false);
  Open("",
       "[{prefabTargetName: Art, name: Talent1, detials: [{titleValue: Sharp}]}, {prefabTargetName: Art, name: "
       "Talent2}]");
  Card(0).ShowDetialData();
  Card(0).ShowDetialData();
  Card(1).ShowDetialData();
  Settle();
  // The first card was shown twice and the second once, yet a single picture remains.
  EXPECT_EQ(menu->Find("Detail/Picture")->childCount(), 1);
  EXPECT_EQ(Text("Detail/Line/Title"), "Sharp");
  talents->QueryTalent();
  Settle();
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Card(i).prefabParent->childCount(), 1) << "a reused card, " << i;
}

}  // namespace
}  // namespace Kestrova
