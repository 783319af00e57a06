/*
 * Checks the screen markers that point at targets in the world. A controller on a target obtains a
 * marker from the manager, which makes it from an inactive template and takes it back when the
 * target goes. Each step the marker places itself from the target's projected position, hides its
 * image inside the middle box, and reports when the target passes behind or in front of the
 * camera. The circle clamp is also tested by itself, without a scene.
 */
#include "battle-extensions/hud/WorldRectTransform.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/RectTransform.h"
#include "tests/battle-extensions/rewards/RewardHud.h"

namespace Kestrova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// A camera at the origin looking along +Z, over a 400 x 800 overlay whose box of hiding is the middle 80 %.
struct Markers : RewardHud {
  // On 400 x 800 pixels the limits 0.1 and 0.9 make a box from 40 to 360 across and from 80 to 720
  // up.
  Markers() {
    root = &test::EnterScene(R"(
- {name: Camera, Camera: {}}
- name: Hud
  template: ui/canvas
  CanvasScaler: $none
  children:
    - name: Marker
      active: false
      rect: {size: 20}
      Notes: {}
      WorldRectTransformStyle:
        {imageObj: Image, minidisapearWithPresent: 0.1, maxDisapearWithPresent: 0.9, miniDisapearHeighPresent: 0.1,
         maxDisapearHeightPresent: 0.9, _onBackward: this.Note(behind), _onForward: this.Note(ahead),
         _onRotate: this.rotation}
      children: [{name: Image}]
- {name: Markers, WorldRectTransformManager: {_canvas: Hud, _style: Marker, _smoothTime: 0.02}}
- {name: Names, ComponentManager: {_values: [Markers]}}
- {name: Target, position: [0, 0, 10], WorldRectTransformController: Markers}
)");
    manager = Root("Markers").Get<WorldRectTransformManager>();
    target = &Root("Target");
    Step();
  }

  // Searches only the top level of the scene; a child such as Marker is not found and leads to the
  // error.
  engine::SceneObject& Root(std::string_view name) {
    for (engine::SceneObject* object : engine::Get<engine::Scenes>().roots()) {
      if (object->name() == name) return *object;
    }
    throw engine::Error("there is no {}", name);
  }
  // Meant for a target that has a marker at that moment; the first test asserts this before using
  // it.
  WorldRectTransformStyle& marker() { return *engine::Handle(manager->MarkerOf(*target)); }
  bool imageShown() { return marker().imageObj->activeSelf(); }

  engine::SceneObject* root = nullptr;
  engine::Handle<WorldRectTransformManager> manager;
  engine::SceneObject* target = nullptr;
};

TEST_F(Markers, AMarkerHidesInTheBoxAndOtherwiseRidesTheCircleTowardsItsTarget) {
  ASSERT_TRUE(manager->MarkerOf(*target));
  EXPECT_FALSE(imageShown()) << "the target is in the middle of the screen";

  target->transform().set_position({100, 0, 10});
  // The marker glides to its place with a smoothing time, so it gets 60 steps to settle before its
  // position is compared.
  Step(60);
  EXPECT_TRUE(imageShown());
  // Far to the right: the circle round (200, 400) of radius 200 holds it at the screen's right edge.
  EXPECT_NEAR(glm::distance(marker().dirRotate, glm::vec2(200, 0)), 0, 0.01f);
  const glm::vec2 at = ui::RectTransform::Of(marker().object()).anchoredPosition();
  EXPECT_NEAR(glm::distance(at, glm::vec2(200, 1)), 0, 0.5f) << "clamped into the parent's rectangle";
  EXPECT_NEAR(marker().rotation(), -45, 0.01f) << "turned from the offset's direction to the target's";
  EXPECT_THAT(test::Notes::Take(), IsEmpty());

  target->transform().set_position({0, 0, -10});
  // The event belongs to the crossing and not to the state: one step reports it, and the next,
  // with the target still behind, reports nothing.
  Step();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("behind"));
  EXPECT_TRUE(imageShown()) << "behind the camera the mirrored point lies below the screen";
  EXPECT_NEAR(glm::distance(marker().dirRotate, glm::vec2(0, -200)), 0, 0.01f);
  Step();
  EXPECT_THAT(test::Notes::Take(), IsEmpty());
  target->transform().set_position({0, 100, 10});
  Step();
  EXPECT_THAT(test::Notes::Take(), ElementsAre("ahead"));
}

TEST_F(Markers, AMarkerGoesBackToThePoolWithItsTargetAndServesTheNext) {
  const engine::Handle<WorldRectTransformStyle> first = manager->MarkerOf(*target);
  // Deactivating the target releases the marker at once, with no step in between. The marker
  // object is only switched off and kept, so the handle taken above stays usable.
  target->SetActive(false);
  EXPECT_FALSE(manager->MarkerOf(*target));
  EXPECT_FALSE(first->object().activeSelf());

  engine::SceneObject& other =
      test::Spawn("{name: Other, position: [0, 50, 10], WorldRectTransformController: Markers}");
  EXPECT_EQ(manager->MarkerOf(other), first.get()) << "reused";
  EXPECT_TRUE(first->object().activeSelf());

  other.Destroy();
  // Unlike deactivation, destruction is given two steps before the marker is expected to be free.
  Step(2);
  EXPECT_FALSE(first->object().activeSelf()) << "a destroyed target loses its marker";
}

TEST(MarkerCircle, KeepsPointsInsideAndPullsOthersToTheRim) {
  const struct {
    glm::vec2 point, expected;
  } cases[] = {{{3, 4}, {3, 4}}, {{0, 0}, {0, 0}}, {{20, 0}, {10, 0}}, {{0, -30}, {0, -10}}};
  for (const auto& c : cases) {
    EXPECT_EQ(WorldRectTransformStyle::ClampToCircle(c.point, {0, 0}, 10), c.expected)
        << c.point.x << ", " << c.point.y;
  }
}

}  // namespace
}  // namespace Kestrova
