#include "battle-extensions/components/DamageStatistics.h"
#include "battle-extensions/hud/Mini_USettlement.h"
#include "character/components/ThirdPersonPlayer.h"
#include "combat/components/EffectDamage.h"
#include "combat/components/SkillDefinition.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/components/LevelSkillDefinition.h"
#include "tests/battle-extensions/rewards/RewardHud.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;

constexpr char kHud[] = R"(
- template: ui/canvas
  SkillManager:
    _skills: [{name: Shot, title: Shot I}, {name: Blade, title: Blade II, rarity: 2}, {name: Orb, title: Orb}]
  Mini_UMainInside: {__settlements: [Panel]}
  children:
    - name: Panel
      Notes: {}
      Mini_USettlement:
        __style: Row
        __group: Rows
        __txt_timer: Timer
        __txt_damage: Damage
        __time: 1
        OnHasData: this.Note(rows)
        OnUnHasData: this.Note(none)
      children:
        - {name: Timer, template: ui/label}
        - {name: Damage, template: ui/label}
        - name: Rows
          children:
            - name: Row
              active: false
              Mini_USettlementStyle:
                {__txt_name: RowName, __txt_value: RowValue, __txt_value4s: RowDps, __txt_valueAll: RowHits,
                 __txt_progressValue: RowShare, __rarity: [Common, Rare, Epic]}
              children:
                - {name: RowName, template: ui/label}
                - {name: RowValue, template: ui/label}
                - {name: RowDps, template: ui/label}
                - {name: RowHits, template: ui/label}
                - {name: RowShare, template: ui/label}
                - {name: Common}
                - {name: Rare}
                - {name: Epic}
)";

/// A shown row as its texts read: name, damage, damage per second, hits, share.
using Row = std::vector<std::string>;

struct Settlement : RewardHud {
  Settlement() {
    // Skill 0 fires bullet 0, skill 1 bullets 1 and 2, skill 2 bullet 3, and skill 3 a bullet with no statistic.
    auto skills = std::make_shared<SkillDefinition>();
    skills->bullets = {{.index = 0}, {.index = 1}, {.index = 2}, {.index = 3}, {.index = 9}};
    skills->skills = {{.bulletIndices = {0}},
                      {.bulletIndices = {1, 2}, .preIndices = {0}},
                      {.bulletIndices = {3}},
                      {.bulletIndices = {4}}};
    hero = Spawn(R"(Mini_DPSComponent: {}, Mini_NewDPSAuthoring: [{isShow: 1, skill: [0, 1]}, {isShow: 1, skill: [2]},
        {isShow: 0, skill: [3]}, {isShow: 1, skill: [1]}])");
    world.Add(hero, SkillDefinitionData{skills});
    world.Add(hero, ecs::Buffer<EffectDamageStatistic>{{2, 100}, {1, 50}, {3, 150}, {4, 0}});
    auto names = std::make_shared<LevelSkillNameDefinition>();
    names->skills = {engine::FixedString32("Shot"), engine::FixedString32("Blade"), engine::FixedString32("Orb"),
                     engine::FixedString32("Hidden")};
    world.Create(LevelSkillNameDefinitionData{names});
    player = world.Create(ThirdPersonPlayer{hero}, ThirdPersonPlayerInputs());
    Step();
    begun = engine::Time::now();
    root = &test::EnterScene(kHud);
  }

  std::vector<Row> Rows() {
    std::vector<Row> rows;
    // Only the rows on show: the template and hidden rows are inactive.
    for (const Mini_USettlementStyle* row : test::At(*root, "Panel/Rows").GetAllInChildren<Mini_USettlementStyle>()) {
      rows.push_back({row->txt_name_->text(), row->txt_value_->text(), row->txt_value4s_->text(),
                      row->txt_valueAll_->text(), row->txt_progressValue_->text()});
    }
    return rows;
  }
  std::string TextOf(std::string_view path) { return test::At(*root, path).Get<engine::ui::Text>()->text(); }
  Mini_USettlement& panel() { return *test::At(*root, "Panel").Get<Mini_USettlement>(); }
  /// Over the run, which began with her first frame.
  std::string PerSecond(int damage) { return std::to_string(static_cast<int>(damage / (engine::Time::now() - begun))); }

  ecs::Entity hero, player;
  double begun = 0;
  engine::SceneObject* root = nullptr;
};

TEST_F(Settlement, ASampleOnEnablingListsTheGroupsThatDealtDamage) {
  EXPECT_TRUE(world.IsOn<Mini_DPSComponent>(hero)) << "enabling the panel asks for a sample";
  Step();
  EXPECT_FALSE(world.IsOn<Mini_DPSComponent>(hero)) << "one request, one sample";
  EXPECT_EQ(world.Get<Mini_DPSComponent>(hero).value, 300);
  EXPECT_EQ(world.Get<Mini_DPSBuffer>(hero).size(), 5u);
  EXPECT_EQ(world.Get<Mini_DPSBuffer>(hero)[2].parentIndex, 0);

  // Skill 2 dealt nothing and skill 3 is not shown; both groups that end on skill 1 are named after it.
  EXPECT_THAT(Rows(), ElementsAre(Row{"Blade II", "300", PerSecond(300), "6", "100"},
                                  Row{"Blade II", "200", PerSecond(200), "4", "66"}));
  EXPECT_EQ(TextOf("Panel/Damage"), "300");
  EXPECT_THAT(test::Notes::Take(), ElementsAre("rows"));
  const auto rows = test::At(*root, "Panel/Rows").GetAllInChildren<Mini_USettlementStyle>();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0]->rarity_[2]->activeSelf());
  EXPECT_FALSE(rows[0]->rarity_[0]->activeSelf());

  Step(10);
  EXPECT_FALSE(world.IsOn<Mini_DPSComponent>(hero)) << "no sample before the interval";
}

TEST_F(Settlement, SamplesAgainEachIntervalAndCanShowEachSkillsLastRow) {
  Step();
  world.Get<EffectDamageStatistic>(hero) = {{2, 100}, {1, 50}, {5, 250}, {4, 0}};
  panel().ShowOldRecordData(true);
  EXPECT_THAT(Rows(), testing::IsEmpty()) << "switching hides the rows";
  ASSERT_TRUE(StepUntil([&] { return TextOf("Panel/Damage") == "400"; }, 60));
  EXPECT_GT(engine::Time::now(), 1);
  // The two groups share skill 1's record, and the later one's row won.
  EXPECT_THAT(Rows(), ElementsAre(Row{"Blade II", "300", PerSecond(300), "6", "75"}));
}

TEST_F(Settlement, APanelThatOpensOnceTheHeroHasGoneShowsWhatSheDealtToTheEnd) {
  Step();
  test::At(*root, "Panel").SetActive(false);
  world.Get<EffectDamageStatistic>(hero) = {{2, 100}, {1, 50}, {5, 250}, {4, 0}};
  Step();
  world.Destroy(hero);
  Step();
  test::At(*root, "Panel").SetActive(true);
  Step();
  EXPECT_EQ(TextOf("Panel/Damage"), "400");
  EXPECT_THAT(Rows(), ElementsAre(Row{"Blade II", "400", PerSecond(400), "8", "100"},
                                  Row{"Blade II", "300", PerSecond(300), "6", "75"}));
}

TEST_F(Settlement, DamagePerSecondIsOverTheRunAndNotOverTheGameClock) {
  Step();
  // A restart: the game clock has gone on through the first run, and the new one has a hero of its own.
  StepSeconds(30);
  const ecs::Entity next = Spawn("Mini_DPSComponent: {}, Mini_NewDPSAuthoring: [{isShow: 1, skill: [0]}]");
  world.Add(next, SkillDefinitionData{world.Get<SkillDefinitionData>(hero)});
  world.Add(next, ecs::Buffer<EffectDamageStatistic>{{2, 100}});
  world.Destroy(hero);
  world.Get<ThirdPersonPlayer>(player).ControlledCharacter = next;
  StepSeconds(9.5f);
  Mini_USettlement::Use();
  Step();
  // 100 damage in 9.5 s of this run, where the game clock has run 40.
  ASSERT_FALSE(Rows().empty());
  EXPECT_EQ(Rows().front(), (Row{"Shot I", "100", "10", "2", "100"}));
}

TEST_F(Settlement, ASampleWithoutDamageShowsNoRows) {
  world.Get<EffectDamageStatistic>(hero) = {};
  Step();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("none"));
  EXPECT_THAT(Rows(), testing::IsEmpty());
  EXPECT_EQ(TextOf("Panel/Damage"), "0");
}

TEST_F(Settlement, SkillsWithoutBulletsAreNotCountedTwice) {
  // Three skills but two bullets: the list is always shorter than the skills, and is filled afresh each time.
  auto skills = std::make_shared<SkillDefinition>();
  skills->bullets = {{.index = 0}, {.index = 1}};
  skills->skills = {{.bulletIndices = {0}}, {.bulletIndices = {1}}, {}};
  world.Add(hero, SkillDefinitionData{skills});
  Step();
  EXPECT_EQ(world.Get<Mini_DPSComponent>(hero).value, 150);
  Mini_USettlement::Use();
  Step();
  EXPECT_EQ(world.Get<Mini_DPSComponent>(hero).value, 150);
  EXPECT_EQ(world.Get<Mini_DPSBuffer>(hero).size(), 2u);
  EXPECT_EQ(TextOf("Panel/Damage"), "150");
}

TEST_F(Settlement, ABulletThatTwoSkillsFireIsCountedOnce) {
  // Skills 0 and 1 both fire bullet 1, as the ranks of one skill do; skill 1 also fires bullet 0.
  auto skills = std::make_shared<SkillDefinition>();
  skills->bullets = {{.index = 1}, {.index = 0}};
  skills->skills = {{.bulletIndices = {0}}, {.bulletIndices = {0, 1}}, {.bulletIndices = {}}, {.bulletIndices = {}}};
  world.Add(hero, SkillDefinitionData{skills});
  Step();
  EXPECT_EQ(world.Get<Mini_DPSComponent>(hero).value, 150);
  EXPECT_EQ(TextOf("Panel/Damage"), "150");
  // The group of skills 0 and 1 dealt all of it, and is named after skill 1, which fired bullet 0.
  EXPECT_THAT(Rows(), ElementsAre(Row{"Blade II", "150", PerSecond(150), "3", "100"},
                                  Row{"Blade II", "100", PerSecond(100), "2", "66"}));
}

}  // namespace
}  // namespace Kestrova
