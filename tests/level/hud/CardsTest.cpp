/*
 * Checks the assets that skill and reward cards are built from, and what the cards show once they
 * are filled. The fixture's HUD has already published its own skills and keys; a test spawns
 * another manager or a card beside it, then fills the card directly or through a reward draw.
 * Skills are looked up by name across the managers, so a name can be taken only once, and a
 * manager's assets go when it is disabled.
 */
#include "level/hud/RewardManager.h"
#include "tests/level/hud/HudTest.h"
#include "tests/support/content/InlineContent.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

using Cards = test::HudTest;

TEST_F(Cards, AManagerStopsAtATakenNameAndWithdrawsOnlyItsOwn) {
  // The HUD's manager holds Shot, so this one publishes New, reports an error and does not get to
  // Late. The unknown key Odd leaves a null icon, which keeps the icons in line with the keys.
  auto& other = test::Spawn("SkillManager: {_skills: [{name: New, keys: [Fire, Odd]}, {name: Shot}, {name: Late}]}");
  EXPECT_THAT(test::TakeErrors("\"Shot\" is published already"), SizeIs(1));
  EXPECT_THAT(SkillManager::TryGetAsset("New")->keyIcons, ElementsAre(testing::NotNull(), nullptr));
  EXPECT_FALSE(SkillManager::TryGetAsset("Late"));

  other.SetActive(false);
  EXPECT_FALSE(SkillManager::TryGetAsset("New"));
  EXPECT_EQ(SkillManager::TryGetAsset("Shot")->value.name, "Shot I");
  EXPECT_THROW(test::Spawn("SkillManager: {_keys: [{name: Odd, ranks: [4, 2]}]}"), engine::Error);
}

TEST_F(Cards, ASkillCardShowsOnlyItsLastFill) {
  auto& list = test::Spawn(R"(
children:
  - {name: Weapons}
  - name: Tile
    SkillStyle: {keyStyle: Icon, levels: [One, Two], parentOverrides: [{type: Weapon, transform: Weapons}]}
    children: [{name: One}, {name: Two}, {name: Icon, active: false, SkillKeyStyle: {}}]
)");
  engine::SceneObject& tile = *list.Find("Tile");
  const auto shot = SkillManager::TryGetAsset("Shot");
  tile.Get<SkillStyle>()->SetAsset(shot->value, shot->keyIcons);
  EXPECT_THAT(tile.GetAllInChildren<SkillKeyStyle>(), SizeIs(2));

  // Levels count from 0, so 1 selects Two. One icon replaces the two of the first fill, and the
  // step lets the old ones go.
  tile.Get<SkillStyle>()->SetAsset({.level = 1, .flag = SkillStyle::ParentType::Weapon},
                                   std::span(shot->keyIcons).first(1));
  arena.Step();
  EXPECT_THAT(tile.GetAllInChildren<SkillKeyStyle>(), SizeIs(1));
  EXPECT_TRUE(!tile.Find("One")->activeSelf() && tile.Find("Two")->activeSelf());
  EXPECT_EQ(tile.parent(), list.Find("Weapons"));
  EXPECT_FALSE(tile.activeSelf()) << "it has no sprite";
}

TEST_F(Cards, AKeyCardMarksTheRankReached) {
  auto& card = test::Spawn("{LevelSkillKeyStyle: {ranks: [A, B, C]}, children: [{name: A}, {name: B}, {name: C}]}");
  // Fire has ranks at 2 and 4, so 3 is still rank 0 and 9 is rank 1, while -1 means none yet. The
  // first child stands for none, which shifts the marks by one.
  for (const auto& [count, rank] : {std::pair{1, -1}, {2, 0}, {3, 0}, {9, 1}}) {
    EXPECT_EQ(card.Get<LevelSkillKeyStyle>()->SetAsset(*SkillManager::TryGetKeyAsset("Fire"), count, true), rank);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(card.child(i).activeSelf(), i == rank + 1) << count;
  }
}

TEST_F(Cards, ADrawShowsEveryStyleForEachKnownRewardWithItsRank) {
  auto& popUp = test::Spawn(R"(
name: PopUp
RewardController:
RewardManager:
  _database: {_rewards: [{name: gold, title: Old}, {name: gem, title: Gem, rank: 1}, {name: gold, title: Gold}]}
  _pools: [{name: chest, styles: [Title, Count]}]
children:
  - {name: Title, template: ui/label, active: false, RewardStyle: {onTitle: this.Text.text, isDestroyOnDisable: true}}
  - name: Count
    template: ui/label
    active: false
    RewardStyle: {onCount: this.Text.text, ranks: [Plain, Rare]}
    children: [{name: Plain}, {name: Rare}]
)",
                            root.get());
  const auto draw = [&](const char* pool) {
    popUp.Get<RewardController>()->Apply(pool);
    // The service answers a frame after the request, so one step would be too few.
    arena.Step(2);
    return CardsIn("PopUp");
  };

  EXPECT_THAT(draw("chest"), IsEmpty());
  services->rewards = {{"gold", 5}, {"unknown", 1}, {"gem", 2}};
  EXPECT_THAT(draw("barrel"), IsEmpty());
  EXPECT_THAT(test::TakeErrors("barrel"), SizeIs(1));
  // Gold is defined twice and the later title wins. The reward without an entry gives no card, and
  // the others give one card per style in the pool's order.
  EXPECT_THAT(draw("chest"), ElementsAre("Gold", "5", "Gem", "2"));
  std::vector<std::pair<bool, bool>> marks;
  for (const RewardStyle* card : popUp.GetAllInChildren<RewardStyle>()) {
    // Title cards have no such child and are passed over, which leaves the Count cards: rank 0 for
    // gold and rank 1 for gem.
    if (const engine::SceneObject* rare = card->object().Find("Rare")) {
      marks.emplace_back(card->object().Find("Plain")->activeSelf(), rare->activeSelf());
    }
  }
  EXPECT_THAT(marks, ElementsAre(testing::Pair(true, false), testing::Pair(false, true)));

  // Disabling destroys the Title cards, which ask for it, and keeps the Count cards. With no
  // service the next draw adds nothing to them.
  popUp.SetActive(false);
  arena.Step();
  popUp.SetActive(true);
  IRewardData::instance() = nullptr;
  EXPECT_THAT(draw("chest"), ElementsAre("5", "2"));
}

}  // namespace
}  // namespace Kestrova
