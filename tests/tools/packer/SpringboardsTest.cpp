#include "tools/packer/importers/Springboards.h"

#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"

namespace packer {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Springboards : testing::Test {
  /// Notes the assets as the pack meets them, and gives the review's findings.
  std::vector<std::string> Review(std::initializer_list<const char*> assets) {
    for (const char* yaml : assets) CheckSpringboards(engine::Asset(), test::Yaml(yaml));
    return ReviewSpringboards();
  }

  test::TestEngine engine;
};

constexpr const char* kHero = R"(type: EntityTemplate
Mini_SwitchBulletLayerMaskAuthoring:
  superWeapon1: {name: Comet, skill: Sunstrike}
  superWeapon2: {name: Gale}
)";

TEST_F(Springboards, OnesWhoseWeaponAHeroHoldsAsASkillPassWhereverTheyStand) {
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
