/*
 * Checks where the HUD's two springboard markers stand and when they are hidden. The fixture
 * enters a scene with a camera, a player and the marker manager. The tests spawn boards into it as
 * inline YAML, step the engine and read the markers back as named children of the manager. A
 * change to the boards shows in the markers after the next step, so expectations on positions
 * follow one.
 */
#include <fmt/format.h>

#include "battle-extensions/Register.h"
#include "battle-extensions/hud/MiniUIBouncerShow.h"
#include "presentation/Register.h"
#include "tests/support/TestEngine.h"
#include "tests/support/content/InlineContent.h"
#include "tools/packer/importers/Register.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A camera at the origin that looks along +Z, the player beside it, and the two springboard markers, 2 and 3 m above
/// their targets.
class Markers : public testing::Test {
 protected:
  Markers() {
    test::EnterScene(R"(
      - {name: Camera, Camera: {}}
      - {name: Player, position: [0, 0, 1], PlayerPosition: {}}
      - name: Hud
        MiniUIBouncerShowManager: {style: Marker, supBounceStyle: Weapon, activeNomalShow: true, activeSupShow: true}
        children:
          - {name: Marker, MiniUIBouncerShowStyle: {offset: [0, 2, 0]}}
          - {name: Weapon, MiniUIBouncerShowStyle: {offset: [0, 3, 0]}})");
    engine.Step();
    manager = MiniUIBouncerShowManager::Instance();
  }

  /// A springboard's object at a point.
  engine::SceneObject& Board(glm::vec3 at, bool isSup = false, const std::string& name = "Board") {
    // Doubled braces are fmt escapes for single ones. `render: this` gives the control the
    // renderer on its own object, without which the board never counts as in view.
    return test::Spawn(fmt::format(R"({{name: {}, position: [{}, {}, {}],
        MeshRenderer: {{mesh: {{disc: 0.5}}, material: materials/shadow}},
        MiniUIBouncerShowControl: {{render: this, isSup: {}}}}})",
                                   name, at.x, at.y, at.z, isSup));
  }

  glm::vec3 PositionOf(std::string_view name) { return manager->object().Find(name)->transform().position(); }
  bool IsShown(std::string_view name) { return manager->object().Find(name)->activeSelf(); }

  // Built before the constructor body runs, so the component types that the scene names are
  // registered by the time it is entered.
  test::TestEngine engine{packer::RegisterImporters, RegisterPresentation, RegisterBattleExtensions};
  engine::Handle<MiniUIBouncerShowManager> manager;
};

TEST_F(Markers, PointAtTheNearestBoardInViewElseAtTheLastOne) {
  // From the player at (0, 0, 1) the three boards are about 9.2, 13.0 and 4.1 m away.
  auto& ahead = Board({2, 0, 10});
  auto& further = Board({-1, 0, 14});
  auto& behind = Board({1, 0, -3});
  engine.Step();
  EXPECT_EQ(PositionOf("Marker"), glm::vec3(2, 2, 10)) << "the one behind is nearer, but out of view";
  EXPECT_TRUE(IsShown("Marker"));

  ahead.SetActive(false);
  further.SetActive(false);
  engine.Step();
  EXPECT_EQ(PositionOf("Marker"), glm::vec3(1, 2, -3));
  EXPECT_TRUE(IsShown("Marker"));

  // With no board left, the marker falls back to its bare offset, (0, 2, 0), and is hidden.
  behind.SetActive(false);
  engine.Step();
  EXPECT_EQ(PositionOf("Marker"), glm::vec3(0, 2, 0));
  EXPECT_FALSE(IsShown("Marker"));
  EXPECT_FALSE(IsShown("Weapon")) << "there are no super-weapon boards";
}

TEST_F(Markers, TakeTheFirstOfTwoAtTheSameDistance) {
  Board({1.5f, 0, 9});
  Board({-1.5f, 0, 9});
  Board({0, 0, -20}, true);
  // Distance counts from the player at z = 1: this board and the next are both 4 m away, so the
  // first one wins. Measured from the camera, the next would be nearer, at 3 m against 5 m.
  Board({0, 0, 5}, true);
  Board({0, 0, -3}, true);
  engine.Step();
  EXPECT_EQ(PositionOf("Marker"), glm::vec3(1.5f, 2, 9));
  EXPECT_EQ(PositionOf("Weapon"), glm::vec3(0, 3, 5)) << "a super-weapon board need not be in view";
  EXPECT_TRUE(IsShown("Weapon"));
}

TEST_F(Markers, AKindSwitchedOffStaysWhereItWas) {
  auto& weapon = Board({0, 0, 8}, true);
  engine.Step();
  // The second argument picks the super-weapon kind. Its marker is no longer updated from here on,
  // so neither the board's move nor its loss shows.
  manager->SetActiveShow(false, true);
  weapon.transform().set_position({5, 0, 5});
  weapon.SetActive(false);
  engine.Step();
  EXPECT_EQ(PositionOf("Weapon"), glm::vec3(0, 3, 8));
  EXPECT_TRUE(IsShown("Weapon"));

  // The guide's package control switches it back on.
  manager->object().Find("Weapon")->SetActive(false);
  test::Spawn("{name: Guide, MiniUIBouncerShowControl: {isPacakge: true, isSup: true}}");
  // This holds before any step, because spawning the control is enough to switch the kind on.
  EXPECT_TRUE(manager->activeSupShow);
  EXPECT_TRUE(IsShown("Weapon"));
  engine.Step();
  EXPECT_FALSE(IsShown("Weapon")) << "no super-weapon board is registered";
}

TEST_F(Markers, ABoardWithoutARendererIsNeverInView) {
  test::Spawn("{name: Bare, position: [0, 0, 6], MiniUIBouncerShowControl: {}}");
  engine.Step();
  EXPECT_THAT(test::TakeErrors(), ElementsAre(HasSubstr("GameRender Bare")));
  EXPECT_EQ(PositionOf("Marker"), glm::vec3(0, 2, 6)) << "the last one listed";
}

}  // namespace
}  // namespace Kestrova
