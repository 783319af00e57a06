#include "engine/core/Type.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "screens/collection/cards/CardNeighbours.h"
#include "screens/collection/roles/RoleNeighbours.h"
#include "screens/services/Mini_UMain.h"
#include "startup/lobby/LoginManager.h"
#include "tests/screens/collection/cards/CardScreen.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;

/// Stands in for the tag schools and the talents, and counts what the card screen asks of them.
class Neighbours final : public engine::Behaviour, public ICardTagSchools, public ICardTalents {
 public:
  static void Describe(engine::Type<Neighbours>&) {}

  const std::vector<std::string>& tagSchoolTargetName() const override { return names; }
  const std::vector<int>& tagSchoolCountList() const override { return counts; }
  // An index outside the list gives no name; with the two names here, 0 is Blaze and 1 is
  // Frostbite.
  std::optional<std::string> GetTagSchoolNameByIndex(int index) const override {
    if (index < 0 || index >= static_cast<int>(names.size())) return std::nullopt;
    return names[index];
  }
  void FirstTagSchoolUpdate() override { ++firstUpdates; }
  void UpdateAlwFightingValue(bool) override { ++recounts; }
  bool GetTalentRepoint() const override { return isTalentRed; }
  void CheckGold() override { ++goldChecks; }

  // The two lists run in parallel: Blaze has a count of 0 and Frostbite a count of 2.
  std::vector<std::string> names{"Blaze", "Frostbite"};
  std::vector<int> counts{0, 2};
  int firstUpdates = 0, recounts = 0, goldChecks = 0;
  bool isTalentRed = false;
};

/// A tag tier cell, which writes down what it is given.
class TierCell final : public engine::Behaviour, public ICardTagSchoolCell {
 public:
  static void Describe(engine::Type<TierCell>&) {}
  bool SetLevelSkillKeyData(const std::string& name, int count, bool) override {
    shown = fmt::format("{} {}", name, count);
    return false;
  }
  std::string shown;
};

class CardNeighbours : public CardScreen {
 protected:
  CardNeighbours() {
    game.types().Add<Neighbours, TierCell>();
    // The key shares its name with tag 1, which is how a tag finds its icon. The object is kept
    // across scenes so that it outlasts entering the menu.
    test::Spawn("SkillManager: {_keys: [{name: Frostbite, icon: ui/icons/coin}]}").KeepAcrossScenes();
  }

  void Open() {
    CardScreen::Open();
    neighbours = &menu->Find("Tables")->Add<Neighbours>();
    Mini_UMain::Instance()->ioc["MiniTagSchoolManager"] = neighbours;
    Mini_UMain::Instance()->ioc["MiniTalentManager"] = neighbours;
    for (const char* cell : {"Detail/TagCells/A", "Detail/TagCells/B"}) menu->Find(cell)->Add<TierCell>();
  }

  static bool HasIcon(engine::SceneObject& object) { return object.Get<engine::ui::Image>()->sprite() != nullptr; }

  Neighbours* neighbours = nullptr;
};

TEST_F(CardNeighbours, TilesAndTheDetailShowTheCardsTags) {
  Grant(UserRewardType::Gold, 100);
  Open();
  MiniCarLevelLoginStyle& fire = Position(0);
  // The tile was filled before the tag schools existed, so its own record is handed over again to
  // make it show the tags.
  fire.SetUserCarData(fire.GetUserCardData(), cards);
  engine::SceneObject& tile = fire.object();
  EXPECT_TRUE(tile.Find("TagA")->activeSelf());
  EXPECT_TRUE(HasIcon(*tile.Find("TagA"))) << "the key named like tag 1";
  EXPECT_FALSE(tile.Find("TagB")->activeSelf()) << "Fire carries one tag";

  fire.ShowDetial(detail);
  EXPECT_EQ(menu->Find("Detail/TagCells/A")->Get<TierCell>()->shown, "Frostbite 2");
  EXPECT_FALSE(menu->Find("Detail/TagCells/B")->activeSelf());
  EXPECT_TRUE(HasIcon(*menu->Find("Detail/KeyIcons/A")));
  EXPECT_FALSE(menu->Find("Detail/KeyIcons/B")->activeSelf());
}

TEST_F(CardNeighbours, ChangesToTheLoadoutAskForARecount) {
  Grant(UserRewardType::Gold, 100);
  Open();
  cards->CheckCardAction();
  EXPECT_EQ(neighbours->firstUpdates, 1);

  cards->ManagerDisEquiteCard(&Position(1), false);
  Settle();
  EXPECT_EQ(neighbours->recounts, 1);
  cards->SetGroupIndex(1);
  Settle();
  EXPECT_EQ(neighbours->recounts, 2);

  Position(0).ShowDetial(detail);
  // Fire can be levelled here: it has 2 spare copies, and 100 gold covers the price of 40.
  detail->UpdateLevleCard();
  Settle();
  EXPECT_EQ(neighbours->goldChecks, 1) << "the talents re-test the gold after a level-up";
}

// The new marker gives way while the red point is lit, and returns when it goes out because unseen
// cards remain.
TEST_F(CardNeighbours, TheTalentsRedPointLightsTheScreensOwn) {
  Open();
  neighbours->isTalentRed = true;
  test::Notes::Take();
  cards->SetRepointActive();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("red on", "new off")) << "no card can level up, yet the screen is red";
  neighbours->isTalentRed = false;
  cards->SetRepointActive();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("red off", "new on"));
}

TEST_F(CardNeighbours, TheRoleCacheHearsWhenTheFirstAnswerHasArrived) {
  EXPECT_EQ(FindNeighbour<IRoleCards>(), nullptr) << "no card screen yet";
  Open();
  IRoleCards* found = FindNeighbour<IRoleCards>();
  ASSERT_EQ(found, cards);
  EXPECT_TRUE(found->GetCardCanCheck()) << "the first answer has arrived";
  // Set by hand so that the event below has something to announce.
  cards->firstActiveCardUpdate = true;
  test::Notes::Take();
  found->FirstActiveCardUpdateEvent();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("first active")) << "the chain reaches the card screen's own events";

  cards->object().Destroy();
  // The lookup is repeated only after a frame, so that the destruction has taken effect.
  game.Step();
  EXPECT_EQ(FindNeighbour<IRoleCards>(), nullptr) << "a screen that has gone answers nothing";
}

}  // namespace
}  // namespace Kestrova
