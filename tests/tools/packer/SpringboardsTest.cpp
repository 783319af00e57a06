/*
 * Checks the survey that finds springboards naming a super weapon which no hero holds as a skill.
 * Inline assets are parsed, handed over together as pointers, and the error texts that come back
 * are compared.
 */
#include "tools/packer/importers/Springboards.h"

#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace packer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Springboards : testing::Test {
  /// Surveys the assets together, as the pack does, and gives each mistake's text.
  std::vector<std::string> Review(std::initializer_list<const char*> yamls) {
    std::vector<engine::Node> assets;
    for (const char* yaml : yamls) assets.push_back(test::Yaml(yaml));
    // Pointers are taken only once `assets` is full, as a further push_back could move the nodes
    // and leave them dangling.
    std::vector<const engine::Node*> pointers;
    for (const engine::Node& asset : assets) pointers.push_back(&asset);
    std::vector<std::string> mistakes;
    for (const engine::ContentError& mistake : SurveySpringboards(pointers)) mistakes.push_back(mistake.what());
    return mistakes;
  }

  test::TestEngine engine;
};

// Comet has a skill and Gale has none, so only Comet counts as held.
constexpr const char* kHero = R"(type: EntityTemplate
Mini_SwitchBulletLayerMaskAuthoring:
  superWeapon1: {name: Comet, skill: Sunstrike}
  superWeapon2: {name: Gale}
)";

TEST_F(Springboards, OnesWhoseWeaponAHeroHoldsAsASkillPassWhereverTheyStand) {
  // The first springboard comes before the hero, so the survey can't judge each asset as it meets
  // it. The second sits in a child of an asset without a type.
  EXPECT_THAT(Review({"{type: EntityTemplate, Mini_SuperWeaponSpringBoardAuthoring: {superWeaponName: Comet}}", kHero,
                      "{children: [{name: Pad, Mini_SuperWeaponSpringBoardAuthoring: {superWeaponName: Comet}}]}"}),
              IsEmpty());
}

TEST_F(Springboards, OneNamingAWeaponThatNoHeroHoldsAsASkillIsAMistakeOfItsLine) {
  EXPECT_THAT(Review({kHero, "type: EntityTemplate\nMini_SuperWeaponSpringBoardAuthoring:\n  superWeaponName: Gale\n",
                      "{Mini_SuperWeaponSpringBoardAuthoring: {superWeaponName: Missiles}}"}),
              ElementsAre("inline:3: superWeaponName: no hero holds the super weapon \"Gale\" as a skill",
                          "inline:1: superWeaponName: no hero holds the super weapon \"Missiles\" as a skill"));
}

}  // namespace
}  // namespace packer
