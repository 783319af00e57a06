/*
 * Follows a spin from the weights on the hero to the skills it holds. A spin draws an entry and
 * the widget shows it; Fly turns a won upgrade into a choice in the LevelSkill buffer, described
 * by LevelSkillVersion, and a tap on a card changes the held skills, while Claim pays the gold. A
 * second path starts from a stage name and takes a final form without cards, raising the stage
 * when its icon lands. The last test checks the errors for prizes that name unknown skills.
 */
#include "battle-extensions/systems/SlotSystem.h"
#include "combat/components/Skill.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "level/components/LevelSkillDefinition.h"
#include "tests/battle-extensions/slots/SlotMachine.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;
using Result = MiniUISlotsInstance::MiniUISlotsResultType;

class Slots : public test::SlotMachine {
 protected:
  /// Gives the hero just these skills.
  void Hold(std::initializer_list<std::string_view> names) {
    // The order of the names is the order of the slots, which cards refer to by activeIndex. The
    // step lets the systems and the HUD see the change.
    held().clear();
    for (const std::string_view name : names) held().push_back({SkillOf(name), 1});
    arena.Step();
  }

  /// Changes what the machine knows of a skill.
  void SetFinals(std::string_view skill, Mini_SlotSkill::Skill entry) {
    auto& component = arena.world.Get<Mini_SlotSkillComponent>(hero);
    // The component holds a shared definition, so a changed copy replaces it instead of an edit in
    // place. The name is carried over because callers leave it out; every other field they omit
    // falls back to its default.
    auto changed = std::make_shared<Mini_SlotSkill>(*component.skill);
    entry.name = changed->skill.at(SkillOf(skill)).name;
    changed->skill.at(SkillOf(skill)) = entry;
    component.skill = changed;
  }

  /// Changes a skill's weight in the spin.
  void SetSlotWeight(std::string_view skill, float weight) {
    auto& data = arena.world.Get<LevelSkillDefinitionData>(hero);
    // Copied and swapped in for the same reason as in SetFinals.
    auto changed = std::make_shared<LevelSkillDefinition>(*data.definition);
    changed->skillGroups.at(SkillOf(skill)).weight = weight;
    data.definition = changed;
  }

  // Returns a copy, so the result outlives later changes to the buffer.
  std::vector<LevelSkill> cards() {
    const auto& buffer = arena.world.Get<LevelSkill>(hero);
    return {buffer.begin(), buffer.end()};
  }
  const LevelSkillVersion& version() { return arena.world.Get<LevelSkillVersion>(hero); }
  // The buffer's on switch, not its content, tells whether a choice is open.
  bool isChoiceOn() { return arena.world.IsOn<LevelSkill>(hero); }

  /// The spin's log line.
  void ExpectDrawn(std::string_view name) { EXPECT_THAT(test::TakeInfo("摇出来的技能"), ElementsAre(HasSubstr(name))); }
};

// index is the skill offered, originIndex the skill it replaces and activeIndex the slot of that
// skill. Both of the latter are -1 for a card that replaces nothing.
MATCHER_P4(IsCard, index, originIndex, activeIndex, damageScale, "") {
  return arg.index == index && arg.originIndex == originIndex && arg.activeIndex == activeIndex &&
         arg.damageScale == damageScale;
}

TEST_F(Slots, AWonUpgradeBecomesALevelUpChoiceOnceItsIconFlies) {
  odds().goldWeight_B = 1;
  odds().goldCount_B = 7;
  Spin();
  ExpectDrawn("Shot2");
  EXPECT_THAT(TakeEvents(), UnorderedElementsAre("taken", "1 lit", "2 lit", "3 lit", "one level"));
  // One level symbol and two gold symbols fill the three reels.
  EXPECT_EQ(machine->upLevelTypeCount, 1);
  EXPECT_EQ(machine->goldTypeCount, 2);
  EXPECT_EQ(TextOf("Machine/Won/Label"), "Shot II");
  const auto bar = LevelManager::instance()->GetActiveSkill(0, 0);
  ASSERT_EQ(bar.size(), 3u);
  EXPECT_EQ(machine->targetSkillObj.get(), &bar[1]->object()) << "the icon flies to the slot's second card";
  EXPECT_FALSE(isChoiceOn()) << "the choice waits for the icon";

  Tap("Fly");
  arena.Step();
  EXPECT_THAT(cards(), ElementsAre(IsCard(SkillOf("Shot2"), SkillOf("Shot1"), 0, 1.0f)));
  EXPECT_EQ(version().selection, 0);
  // One card goes with priority 4 and two with 5, the entries of the HUD's selection datas that
  // have a card style.
  EXPECT_EQ(version().priority, 4);
  EXPECT_EQ(version().count, 1);
  EXPECT_EQ(version().entity, hero);
  Tap("Shot II", "Offer");
  ASSERT_TRUE(arena.StepUntil([&] { return !isChoiceOn(); }, 100));
  EXPECT_THAT(HeldNames(), ElementsAre("Shot2"));

  EXPECT_EQ(status().gold, 0);
  Tap("Claim");
  EXPECT_EQ(status().gold, 7);
  Tap("Claim");
  EXPECT_EQ(status().gold, 7) << "claimed once";
}

TEST_F(Slots, ATwoWayUpgradeOffersBothNextSkillsTheSecondFirst) {
  // One weighted branch is enough to open the fork: Storm keeps weight 0 and is offered all the
  // same.
  SetSlotWeight("Lance", 1);
  Hold({"Storm", "Shot2"});
  status().stage = 1;
  odds().rewardWeight_C = 1;
  Spin();
  // For a fork the log names the skill being upgraded; with a single next skill it names that one.
  ExpectDrawn("Shot2");
  EXPECT_EQ(machine->skillName, "Shot2");
  // The number of level symbols follows the stage: 1 at stage 0, 2 at stage 1 and 3 at stage 3.
  EXPECT_EQ(machine->upLevelTypeCount, 2);
  EXPECT_EQ(machine->goldTypeCount, 0);

  Tap("Fly");
  arena.Step();
  const int shot2 = SkillOf("Shot2");
  EXPECT_THAT(cards(), ElementsAre(IsCard(SkillOf("Storm"), shot2, 1, 1.0f), IsCard(SkillOf("Lance"), shot2, 1, 1.0f)));
  EXPECT_EQ(version().selection, 1);
  EXPECT_EQ(version().priority, 5);
  Tap("Lance", "Offer");
  ASSERT_TRUE(arena.StepUntil([&] { return !isChoiceOn(); }, 100));
  // Lance takes Shot2's place in slot 1, and Storm in slot 0 is untouched.
  EXPECT_THAT(HeldNames(), ElementsAre("Storm", "Lance"));
}

TEST_F(Slots, AFinalFormIsAnUpgradeWithTheDamageScaleOfItsGroup) {
  SetFinals("Shot1", {.finallyIndex1 = SkillOf("Nova")});
  // Closes the ordinary upgrade, leaving Nova as the one entry that can be drawn.
  SetSlotWeight("Shot2", 0);
  SetSlotWeight("Nova", 1);
  status().stage = 3;
  Spin();
  ExpectDrawn("Nova");
  EXPECT_EQ(machine->upLevelTypeCount, 3);
  Tap("Fly");
  arena.Step();
  // The scale 2.5 comes from Nova's group Weapons; the Shot group gives 1.
  EXPECT_THAT(cards(), ElementsAre(IsCard(SkillOf("Nova"), SkillOf("Shot1"), 0, 2.5f)));
  EXPECT_EQ(version().selection, 2);
  EXPECT_EQ(version().priority, 4);
}

TEST_F(Slots, OfferTheEmptyEntryOnlyWhenNothingCanBeUpgraded) {
  odds().goldWeight = 0;
  odds().rewardWeight = 1;
  odds().rewardWeight_A = 1;
  Spin();
  ExpectDrawn("Shot2");  // The upgrade is the only entry with weight.

  // Storm has no next skill, and Shot2's next skills are given no weight: neither is open.
  for (const auto held : {"Storm", "Shot2"}) {
    SCOPED_TRACE(held);
    Hold({held});
    TakeEvents();
    // Otherwise the second round's wait would be met at once by the pool recorded in the first.
    rewards->pools.clear();
    Spin();
    ExpectDrawn("空");
    // The order counts here: the reels go dark, the sevens are announced, then all three light up.
    EXPECT_THAT(TakeEvents(),
                ElementsAre("taken", "1 dim", "2 dim", "3 dim", "three sevens", "1 lit", "2 lit", "3 lit"));
    EXPECT_FALSE(machine->upSkillActive);
    EXPECT_TRUE(arena.StepUntil([&] { return !rewards->pools.empty(); }, 10));
    EXPECT_THAT(rewards->pools, ElementsAre("Chest"));
    Tap("Fly");
    Tap("Claim");
    EXPECT_FALSE(isChoiceOn()) << "three sevens are not won";
    EXPECT_EQ(status().gold, 0);
  }
}

TEST_F(Slots, AClaimAddsTheGoldOfTheLatestSpinOnly) {
  Hold({"Storm"});
  odds().goldWeight = 1;
  odds().goldWeight_C = 1;
  odds().goldCount_C = 3;
  Spin();
  ExpectDrawn("金币");
  const test::Lines events = TakeEvents();
  EXPECT_THAT(events, testing::Contains("one gold"));
  EXPECT_EQ(std::ranges::count_if(events, [](const std::string& line) { return line.ends_with("lit"); }), 1);
  // The 3 gold of the first spin was never claimed. The next result replaces it, so the claim
  // below pays 9 and not 12.
  odds().goldCount_C = 9;
  Spin();
  ExpectDrawn("金币");
  Tap("Claim");
  EXPECT_EQ(status().gold, 9);

  // A near miss shows gold symbols, which are claimed as nothing.
  odds().goldWeight = 0;
  odds().rewardWeight = 1;
  odds().rewardWeight_B = 1;
  // Leaves B as the only reward outcome with weight, which makes the spin a near miss.
  odds().rewardWeight_A = odds().rewardWeight_C = 0;
  Spin();
  ExpectDrawn("空");
  Tap("Claim");
  EXPECT_EQ(status().gold, 9);
}

TEST_F(Slots, ARestartDropsWhatTheLastRunWonAndHadNotYetTaken) {
  odds().goldWeight_B = 1;
  odds().goldCount_B = 7;
  Spin();
  ExpectDrawn("Shot2");
  Restart();

  Tap("Fly");
  Tap("Claim");
  arena.Step(3);
  EXPECT_FALSE(isChoiceOn()) << "the upgrade was the last hero's";
  EXPECT_EQ(status().gold, 0);
}

}  // namespace
}  // namespace Kestrova

namespace Kestrova {
namespace {

TEST_F(Slots, AnUpgradeWonWhileAChoiceIsOpenWaitsForIt) {
  // A pickup's choice is on show.
  arena.world.Get<LevelSkill>(hero).push_back({.index = SkillOf("Storm")});
  // Buffer, version and switch together make up an open choice, so all three are set by hand. The
  // value serves as its serial number: it stays 1 while this choice is open and becomes 2 when the
  // won upgrade takes over.
  arena.world.Get<LevelSkillVersion>(hero) = {.value = 1, .count = 1, .priority = 4, .selection = -1, .entity = hero};
  arena.world.Switch<LevelSkill>(hero, true);
  arena.Step();
  Spin();

  ExpectDrawn("Shot2");
  Tap("Fly");
  arena.Step(3);
  EXPECT_THAT(cards(), ElementsAre(IsCard(SkillOf("Storm"), -1, -1, 1.0f)));
  EXPECT_EQ(version().value, 1);

  Tap("Storm", "Offer");
  // Waits for the new value because the next choice follows the first; waiting for the switch to
  // go off could miss the change.
  ASSERT_TRUE(arena.StepUntil([&] { return version().value == 2; }, 100));
  EXPECT_THAT(HeldNames(), ElementsAre("Shot1", "Storm"));
  // The pickup was appended as slot 1, so the upgrade still refers to Shot1 in slot 0.
  EXPECT_THAT(cards(), ElementsAre(IsCard(SkillOf("Shot2"), SkillOf("Shot1"), 0, 1.0f)));
  Tap("Shot II", "Offer");
  ASSERT_TRUE(arena.StepUntil([&] { return !isChoiceOn(); }, 100));
  EXPECT_THAT(HeldNames(), ElementsAre("Shot2", "Storm"));
}

TEST_F(Slots, AFinalDrawTakesTheFormThatTheStageFixes) {
  SetFinals("Shot2", {.finallyIndex1 = SkillOf("Lance"),
                      .finallyIndex2 = SkillOf("Storm"),
                      .firstSkillWeight = 10,
                      .weight = 1,
                      .stage = {{"glade", 0}, {"0", 0}},
                      .excludeStage = {{"boss", 0}, {"keep", 5}}});
  const struct {
    std::string stage;
    std::string expected;
  } cases[] = {{"boss", "Storm"}, {"keep", "Lance"}, {"glade", "Storm"}, {"0", "Lance"}, {"", "Lance"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stage);
    // Every round raises the stage by one, so it is compared with its value at the start of the
    // round.
    const int stage = status().stage;
    Hold({"Shot2"});
    machine->FinalSkillActiveStageName(c.stage);
    arena.Step();
    EXPECT_THAT(cards(), ElementsAre(IsCard(SkillOf(c.expected), SkillOf("Shot2"), 0, 1.0f)));
    EXPECT_EQ(version().selection, -1) << "no panel";
    EXPECT_EQ(version().priority, -1) << "no cards: the form is taken at once";
    ASSERT_TRUE(arena.StepUntil([&] { return !isChoiceOn(); }, 10));
    EXPECT_THAT(HeldNames(), ElementsAre(c.expected));
    EXPECT_TRUE(arena.StepUntil([&] { return status().stage == stage + 1; }, 100)) << "once the icon is in";
  }
}

TEST_F(Slots, AFinalFormFliesIntoItsSlotOverTheSkillItReplaces) {
  SetFinals("Shot2", {.finallyIndex1 = SkillOf("Nova"), .weight = 1});
  Hold({"Storm", "Shot2"});
  // The first argument is the held slot: Shot2 sits in slot 1, behind Storm. The result has one
  // card per style, in the order Slot, Bar, Rack.
  const auto rack = LevelManager::instance()->GetActiveSkill(1, 0);
  ASSERT_EQ(rack.size(), 3u);
  engine::Handle<engine::SceneObject> slot = &rack[2]->object();
  // Blanked so that the title found on the copy below must have been written for the flight and
  // not left over from this card.
  slot->GetInChildren<ui::Text>()->set_text("");
  machine->FinalSkillActiveStageName("keep");
  arena.Step();

  EXPECT_EQ(machine->newLittleIconObj, slot) << "a weapon goes to the third card";
  EXPECT_FALSE(slot->activeSelf());
  const engine::Handle<engine::SceneObject> old = machine->oldLittleIconObj;
  ASSERT_TRUE(old);
  EXPECT_TRUE(old->activeSelf());
  EXPECT_EQ(old->parent(), slot->parent());
  // The copy stands directly before the hidden slot under the same parent, so it takes the slot's
  // place in the layout while the icon flies.
  EXPECT_EQ(old->siblingIndex() + 1, slot->siblingIndex());
  EXPECT_EQ(old->GetInChildren<ui::Text>()->text(), "Shot II") << "the copy shows the skill being replaced";
  // The inactive template Flying is not counted, so the single entry is the copy in flight.
  const auto flying = At("Flight").GetAllInChildren<MiniUISlotsStyle>();
  ASSERT_EQ(flying.size(), 1u);

  // At 0.12 s the first leg of 0.1 s is over and the second, which ends at 0.2 s, is under way.
  arena.StepSeconds(0.12f);
  EXPECT_TRUE(flying[0]->startMoveLeft) << "down, then left";
  EXPECT_EQ(status().stage, 0);
  ASSERT_TRUE(arena.StepUntil([&] { return status().stage == 1; }, 20));
  EXPECT_TRUE(slot->activeSelf());
  EXPECT_FALSE(old->activeSelf());
  // The stage goes up as the icon arrives, which may be a little short of the slot; the exact
  // position is checked ten steps later.
  EXPECT_LT(glm::distance(flying[0]->transform().position(), slot->transform().position()), 0.1f);
  arena.Step(10);
  EXPECT_FALSE(flying[0]->startMoeve);
  EXPECT_EQ(flying[0]->transform().position(), slot->transform().position()) << "it snaps to the end";
  EXPECT_EQ(status().stage, 1) << "the stage goes up once";
}

TEST_F(Slots, AFinalDrawWithoutACandidateShowsAndAppliesNothing) {
  // Shot1, the only skill held, has no final form here.
  machine->FinalSkillActiveStageName("keep");
  arena.Step(3);
  EXPECT_FALSE(isChoiceOn());
  EXPECT_THAT(At("Flight").GetAllInChildren<MiniUISlotsStyle>(), IsEmpty());
  EXPECT_FALSE(machine->finalSkillAssetActive);
}

}  // namespace
}  // namespace Kestrova

namespace Kestrova {
namespace {

TEST_F(Slots, AFlightThatTakesNoTimeEndsAtOnceEvenWhileTheClockStands) {
  machine->destoryTimeDown = machine->destoryTimeLeft = 0;
  SetFinals("Shot1", {.finallyIndex1 = SkillOf("Storm"), .weight = 1});
  machine->FinalSkillActiveStageName("keep");
  arena.Step();
  // With the clock stopped no time passes in the steps below, so the flight can end only if a
  // duration of zero counts as already over.
  engine::Time::set_scale(0);
  arena.Step(3);
  EXPECT_EQ(status().stage, 1);
  const auto flying = At("Flight").GetAllInChildren<MiniUISlotsStyle>();
  ASSERT_EQ(flying.size(), 1u);
  EXPECT_EQ(flying[0]->transform().position(), machine->newLittleIconObj->transform().position());
}

}  // namespace
}  // namespace Kestrova

namespace Kestrova {
namespace {

TEST_F(Slots, APrizeThatNamesNoSkillIsAMistakeOfItsLine) {
  // The unknown name appears in turn as the key of an entry, as its first form and as its second;
  // in the last row Shot2 exists, so only Ray is reported.
  const struct {
    const char* skills;
    const char* missing;
  } cases[] = {{"{Comet: {}}", "Comet"},
               {"{Shot1: {finally1: Comet}}", "Comet"},
               {"{Shot1: {finally1: Shot2, finally2: Ray}}", "Ray"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.skills);
    // The line break puts the prizes on the second line of the text, which is the line the error
    // must name with ":2:".
    const std::string hero = fmt::format(
        "BulletAuthoring: {{targets: {{self: {{}}}}, bullets: {{}}}}, SkillAuthoring: {{skills: {{Shot1: {{}}, Shot2: "
        "{{}}}}}},\n"
        "    Mini_SlotSkillAuthoring: {{skills: {}}}",
        c.skills);
    EXPECT_THAT(
        [&] { arena.Spawn(hero); },
        testing::ThrowsMessage<engine::Error>(testing::AllOf(
            testing::HasSubstr(":2:"), testing::HasSubstr(fmt::format("there is no skill \"{}\"", c.missing)))));
  }
}

}  // namespace
}  // namespace Kestrova
