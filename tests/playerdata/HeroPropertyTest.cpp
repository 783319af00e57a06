/*
 * Checks how a hero's property is put together when a run starts and how it is rebuilt from saved
 * skills when a run continues. Start applies level 1 and returns the property made from the
 * selected role, talents, accessories and cards. Continue starts the same level, because a stage
 * can be entered only during a run, then saves a list of skill names on entering a stage and
 * applies that stage to take the list up again. Where ElementsAre is used, the order of the
 * entries is checked too.
 */
#include "tests/playerdata/Player.h"

namespace Kestrova {
namespace {

using testing::Contains;
using testing::ElementsAre;
using enum UserAttributeType;

IUserData::Skill One(const char* name, float damage) { return {UserSkillType::Individual, name, damage}; }
IUserData::Skill Group(const char* name, float damage) { return {UserSkillType::Group, name, damage}; }
UserAttributeData Bonus(UserAttributeType type, float value) { return {type, value}; }

/// A knight with a cap, a cannon in both weapon slots, three cards, and the talents Vigour and Valour.
class Hero : public Player {
 public:
  // The two queries provide the first role and cards; a player who has not made them starts a
  // level without either. The gold pays for the talents here and, with the scrolls, for upgrades
  // in the tests.
  Hero() {
    Do(&IUserData::QueryRoles);
    Do(&IUserData::QueryCards);
    Grant(UserRewardType::Gold, 1000);
    Grant(UserRewardType::Item, 10, "Scroll");
    Do(&IUserData::CollectTalent, 1);
    Do(&IUserData::CollectTalent, 2);
  }

  void Wear(const std::string& kind, int slotID, int stage = 0) {
    EXPECT_TRUE(Do(&IUserData::SetAccessory, GrantAccessory(kind, stage), 1, slotID));
  }

  IUserData::Property Start() { return Do(&IUserData::ApplyLevel, 1, 0).value; }

  IUserData::Property Continue(std::vector<std::string> skills) {
    Start();
    // Enter counts stages from 0 and ApplyStage takes ids from 1, so 2 here and 3 below mean the
    // same stage.
    Enter(2, std::move(skills));
    return Do(&IUserData::ApplyStage, 3).value;
  }
};

TEST(HeroProperty, AddsUpRoleTalentsAccessoriesAndCards) {
  Hero hero;
  hero.Wear("Cap", 1, 2);
  hero.Wear("Laser", 3);
  hero.Do(&IUserData::UpgradeAccessory, 3);
  hero.Do(&IUserData::UpgradeAccessory, 3);
  hero.Do(&IUserData::UpgradeCard, 1);
  // A position of -1 takes card 2 out of group 1, so its skill is absent below.
  hero.Do(&IUserData::SetCard, 2, 1, -1);

  const IUserData::Property property = hero.Start();
  EXPECT_EQ(property.name, "KnightView");
  EXPECT_EQ(property.spawnerLayerMask, 2 | 4);
  // The bonuses are added up before the factor applies to the whole sum: 1 + 5 + 7 + 5 = 18,
  // doubled to 36.
  EXPECT_THAT(*property.attributes,
              ElementsAre(Bonus(Hp, 0.25 + 1), Bonus(Attack, (1 + 5 + 7 + 5) * 2), Bonus(Defence, 1.5)));
  // Skills come from the role, then the accessories, then the cards, each followed by its group if
  // it has one. A group can have more than its skill: Fire1 has 1 and Fire 1 + 4.
  EXPECT_THAT(*property.skills,
              ElementsAre(One("Slash1", 0.5), Group("Slash", 0.5), One("Guard1", 0.5), Group("Guard", 0.5),
                          One("Dash", 0.5), One("Cannon1", 0), Group("Cannon", 0), One("Laser1", 2), Group("Laser", 2),
                          One("Fire1", 1), Group("Fire", 1 + 4), One("Wind1", 0), Group("Wind", 0)));
}

TEST(HeroProperty, APieceInBothSlotsOfItsStyleGivesItsSkillOnce) {
  Hero hero;
  const IUserData::Property property = hero.Start();
  EXPECT_EQ(std::ranges::count(*property.skills, One("Cannon1", 0)), 1) << "the default cannon is in both weapon slots";
  EXPECT_EQ(std::ranges::count(*property.skills, Group("Cannon", 0)), 1);
}

TEST(HeroProperty, FollowsTheSelectedGroups) {
  Hero hero;
  hero.Do(&IUserData::SetRole, 2, 2);
  hero.Do(&IUserData::SetCard, 4, 2, 3);
  // What is placed in group 2 must not count until that group is selected.
  EXPECT_THAT(NamesOf(hero.Start().skills), testing::Not(Contains("Storm1")));
  hero.Do(&IUserData::SetRoleGroup, 2);
  hero.Do(&IUserData::SetCardGroup, 2);
  EXPECT_THAT(NamesOf(hero.Start().skills), testing::IsSupersetOf({"Spark1", "Storm1"}));
}

TEST(HeroProperty, WithoutARoleKeepsTheGeneralTalentsAndBothLists) {
  Player player;
  player.Grant(UserRewardType::Gold, 150);
  player.Do(&IUserData::CollectTalent, 1);
  player.Do(&IUserData::CollectTalent, 2);
  const IUserData::Property property = player.Do(&IUserData::ApplyLevel, 1, 0).value;
  EXPECT_EQ(property.name, "");
  // The list is present but empty, unlike that of a refused start, which has no value at all.
  EXPECT_THAT(property.skills.value(), ElementsAre());
  EXPECT_THAT(property.attributes.value(), ElementsAre(Bonus(Hp, 0.25)));
}

TEST(SavedRun, KeepsTheRanksOfSkillsWhoseSourcesAreInPlace) {
  Hero hero;
  // Slash2 and Fire2 keep their rank and Unknown is dropped. Wind1 was not saved but joins at its
  // first rank, because its card is in place.
  const IUserData::Property property = hero.Continue({"Fire2", "Unknown", "Slash2"});
  EXPECT_THAT(*property.skills, testing::IsSupersetOf({One("Slash2", 0.5), One("Fire2", 0.5), One("Wind1", 0)}));
  EXPECT_THAT(NamesOf(property.skills), testing::Not(Contains("Unknown")));
}

TEST(SavedRun, IsRebuiltWithTheRolesBonusesOnceWhenTheRoleHasChanged) {
  Hero hero;
  hero.Do(&IUserData::SetRole, 2, 1);
  hero.Do(&IUserData::UpgradeAccessory, 3);
  // The saved skills decide the role, not the current selection: Slash2 and Guard1 lead back to
  // the knight although role 2 is now selected.
  const IUserData::Property property = hero.Continue({"Slash2", "Guard1", "Cannon3", "Fire2"});
  EXPECT_EQ(property.name, "KnightView");
  EXPECT_EQ(property.spawnerLayerMask, 2);
  // The cap has no skill to be saved by, yet it still counts.
  EXPECT_THAT(*property.attributes, ElementsAre(Bonus(Hp, 0.25 + 1), Bonus(Attack, 1 + 6)));
  EXPECT_THAT(*property.skills, ElementsAre(One("Slash2", 0.5), Group("Slash", 0.5), Group("Guard", 0.5),
                                            One("Dash", 0.5), One("Guard1", 0.5), One("Cannon3", 1), Group("Cannon", 1),
                                            One("Fire2", 0.5), Group("Fire", 0.5)));
}

// A saved super weapon becomes the one now worn and keeps its rank as far as that has one, so
// Cannon3 becomes Laser2. Boom has no rank and becomes Laser1. Mine gives Boom without a group,
// and Stick has no skill, so nothing replaces the cannon.
TEST(SavedRun, FollowsAChangeOfSuperWeapon) {
  const struct {
    const char *worn, *saved;
    std::vector<std::string> expected;
  } cases[] = {
      {"Cannon", "Cannon2", {"Cannon2", "Cannon"}},
      {"Laser", "Cannon1", {"Laser1", "Laser"}},
      {"Laser", "Cannon2", {"Laser2", "Laser"}},
      {"Laser", "Cannon3", {"Laser2", "Laser"}},
      {"Laser", "Boom", {"Laser1", "Laser"}},
      {"Mine", "Cannon2", {"Boom"}},
      {"Stick", "Cannon2", {}},
  };
  // Each case is copied because its expected list is extended below.
  for (auto c : cases) {
    Hero hero;
    hero.Wear("Stick", 2);
    hero.Wear(c.worn, 3);
    // The card is not placed, so the property holds nothing but the saved skills.
    c.expected.insert(c.expected.end(), {"Void1", "Void"});
    const IUserData::Property property = hero.Continue({c.saved, "Void1"});
    EXPECT_EQ(NamesOf(property.skills), c.expected) << c.saved << " with " << c.worn;
    EXPECT_EQ(property.name, "");
  }
}

TEST(SavedRun, DropsEachSkillOfAStyleWhoseLastSlotHoldsAnAccessoryWithoutOne) {
  Hero hero;
  const std::uint32_t stick = hero.GrantAccessory("Stick");
  hero.Do(&IUserData::SetAccessory, stick, 1, 2);
  hero.Do(&IUserData::SetAccessory, stick, 1, 2);
  hero.Wear("Stick", 3);
  EXPECT_EQ(NamesOf(hero.Continue({"Cannon2", "Laser1", "Void1"}).skills), (std::vector<std::string>{"Void1", "Void"}));
}

}  // namespace
}  // namespace Kestrova
