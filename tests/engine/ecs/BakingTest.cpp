/*
 * Follows entities from text to the running world. Content names components or authoring records,
 * the registry finds their types, and baking turns them into a template whose instances are copied
 * into the world. Scenes bring entities in the same way, either written in place or streamed
 * through the catalog. The small components below each stand for one kind of field or mistake, and
 * most tests read the outcome from the Number values left in the world.
 */
#include "engine/ecs/ComponentRegistry.h"
#include "engine/ecs/ContentCatalog.h"
#include "engine/ecs/EntityTemplate.h"
#include "engine/ecs/TemplateLibrary.h"
#include "engine/ecs/Transforms.h"
#include "engine/storage/Files.h"
#include "tests/engine/ecs/EcsFixture.h"
#include "tests/support/content/InlineContent.h"
#include "tests/support/files/TemporaryFolder.h"

namespace engine::ecs {
namespace {

struct WeaponDefinition {
  std::vector<int> damages;

  static void Describe(Type<WeaponDefinition>& type) { type.Field("damages", &WeaponDefinition::damages); }
};

// Has one field for each way of pointing at something: shared data, another entity, a template by
// name, and an asset.
struct Weapon {
  std::shared_ptr<const WeaponDefinition> definition;
  Entity muzzle;
  TemplateRef bullet;
  Handle<Asset> skin;

  static constexpr auto kKind = kToggle;
  // Names the fields that hold entities, so that an instance's muzzle is its own and not the
  // template's.
  static constexpr std::array kEntityFields{&Weapon::muzzle};
  static void Describe(Type<Weapon>& type) {
    type.Field("definition", &Weapon::definition).Field("muzzle", &Weapon::muzzle);
    type.Field("bullet", &Weapon::bullet).Field("skin", &Weapon::skin);
  }
};

struct Waypoint {
  Entity entity;

  static constexpr auto kKind = kBuffer;
  static constexpr std::array kEntityFields{&Waypoint::entity};
  // The shorthand lets content write a bare entity name in place of a record with one field.
  static void Describe(Type<Waypoint>& type) { type.Field("entity", &Waypoint::entity).Shorthand("entity"); }
};

// Describes an entity field without listing it in kEntityFields, a mistake that baking has to
// refuse.
struct Forgetful {
  Entity entity;

  static void Describe(Type<Forgetful>& type) { type.Field("entity", &Forgetful::entity); }
};

// Exists only in content: Bake puts other components on the entity in its place, such as 24 for
// two dozens.
struct NumberAuthoring {
  int dozens = 0;

  static void Describe(Type<NumberAuthoring>& type) { type.Field("dozens", &NumberAuthoring::dozens); }
  void Bake(Baker& baker) const {
    // Thrown while the content is being read, and reported there with the line of this record.
    if (dozens < 0) throw Error("dozens must not be negative");
    baker.Add(Number{dozens * 12});
    // Depends on the Weapon of the same entity, which is found although the tank below writes it
    // after this record.
    if (baker.Find<Weapon>()) baker.AddSwitchedOff<Armed>();
  }
};

class BakingTest : public EcsFixture {
 protected:
  // Types must be registered before any content that names them is read.
  BakingTest() { Get<ComponentRegistry>().Add<Marked, Weapon, Waypoint, Forgetful, NumberAuthoring>(); }

  TemplateLibrary& library = Get<TemplateLibrary>();
};

TEST_F(BakingTest, ARequestedTemplateLoadsAndItsInstancesOutliveItsRelease) {
  test::AddAsset("shell", "{type: EntityTemplate}");
  test::AddAsset("tank", R"(
type: EntityTemplate
position: [1, 0, 0]
NumberAuthoring: {dozens: 2}
Weapon: {definition: {damages: [3, 4]}, muzzle: Turret/Muzzle, bullet: shell, skin: shell}
Waypoint: [this, Turret]
switchedOff: [Weapon]
children:
  - name: Turret
    scale: [1, 2, 1]
    active: false
    children: [{name: Muzzle, position: [0, 1, 0], Marked: }]
)");
  const TemplateRef reference("tank");
  // The request keeps the template loaded; once it is destroyed, the template may go.
  const Entity request = world.Create(TemplateRequest{reference});
  engine.Step();
  EXPECT_TRUE(library.IsLoading(reference));
  engine.Step();
  const Entity root = library.FindRoot(reference);
  // The template's own entities exist by now, but ordinary queries do not see them.
  EXPECT_THAT(NumbersOf<>(), IsEmpty());

  const Entity tank = world.Instantiate(root);
  world.Destroy(request);
  engine.Step();
  // The root goes with the request, while the instance made from it stays whole.
  EXPECT_FALSE(world.Exists(root) || library.FindRoot(reference) || library.IsLoading(reference));

  // Both toggles are there but off: Weapon through switchedOff, Armed through Bake.
  EXPECT_THAT((NumbersOf<Present<Weapon, Armed>, None<Weapon, Armed>>()), ElementsAre(24));
  const Weapon& weapon = world.Get<Weapon>(tank);
  EXPECT_THAT(weapon.definition->damages, ElementsAre(3, 4));
  EXPECT_EQ(weapon.bullet, TemplateRef("shell"));
  EXPECT_TRUE(weapon.skin);
  // The muzzle is disabled because its parent Turret is inactive in the content.
  EXPECT_TRUE(world.Has<Marked>(weapon.muzzle) && world.Has<Disabled>(weapon.muzzle));
  // The turret's scale doubles the muzzle's height of 1, and the tank adds 1 along x. Column 3
  // holds the position.
  EXPECT_EQ(ComputeLocalToWorld(world, weapon.muzzle)[3], glm::vec4(1, 2, 0, 1));
  // The name this has to mean the instance and not the template it was copied from.
  EXPECT_EQ(world.Get<Waypoint>(tank)[0].entity, tank);
  EXPECT_EQ(world.Get<Waypoint>(tank)[1].entity, world.Get<Parent>(weapon.muzzle).entity);
}

TEST_F(BakingTest, AnUnknownTemplateIsReportedOnce) {
  world.Create(TemplateRequest{TemplateRef("nowhere")});
  // Several frames, so that an attempt repeated in each would show up as more than one error.
  engine.Step(5);
  EXPECT_THAT(test::TakeErrors("nowhere"), SizeIs(1));
  EXPECT_FALSE(library.IsLoading(TemplateRef("nowhere")));
}

TEST_F(BakingTest, MistakesAreRefusedWithTheirLine) {
  const struct {
    const char *line, *reason;
  } cases[] = {{"Wepon: {}", "no component or authoring record named Wepon"},
               {"Marked: {value: 1}", "Marked has nothing for content to set"},
               {"Weapon: {muzzle: Nowhere}", "no entity at \"Nowhere\""},
               {"Forgetful: {entity: this}", "lists no kEntityFields"},
               {"switchedOff: [Marked]", "Marked is not a toggle"},
               {"NumberAuthoring: {dozens: -1}", "dozens must not be negative"}};
  for (const auto& c : cases) {
    const Node node = test::Yaml(fmt::format("type: EntityTemplate\nname: Bad\n{}", c.line));
    EXPECT_THAT([&] { Get<AssetLibrary>().Read("bad", node); },
                testing::ThrowsMessage<ContentError>(AllOf(testing::HasSubstr(":3:"), testing::HasSubstr(c.reason))));
  }
}

TEST_F(BakingTest, AScenesEntitiesComeAndGoWithIt) {
  // Belongs to no scene and so has to survive the change of scenes.
  world.Create(Number{1});
  test::EnterScene(R"(
- SceneEntities:
    _entities:
      children:
        - {name: Guard, NumberAuthoring: {dozens: 1}, Waypoint: [Post]}
        - {name: Post, Marked: }
)");
  EXPECT_THAT(NumbersOf<None<Parent>>(), ElementsAre(1, 12));
  EXPECT_EQ(world.Singleton<Waypoint>()[0].entity, world.SingletonEntity<Marked>());
  test::EnterScene("[{name: Lobby}]");
  EXPECT_THAT(NumbersOf<>(), ElementsAre(1));
}

TEST_F(BakingTest, AScenesEntitiesStandWhereItsObjectStands) {
  test::EnterScene(R"(
- position: [2, 0, 3]
  rotation: [0, 90, 0]
  SceneEntities:
    _entities:
      children:
        - {name: Rider, position: [0, 0, 1], NumberAuthoring: {dozens: 1}, children: [{name: Hat, position: [0, 1, 0], Marked: }]}
)");
  const auto& rider = world.Get<LocalTransform>(world.SingletonEntity<Number>());
  // The object's turn of 90 degrees sends the rider's (0, 0, 1) to (1, 0, 0), and the object's
  // position is added to that.
  EXPECT_NEAR(glm::distance(rider.position, glm::vec3(3, 0, 3)), 0, 1e-5f);
  EXPECT_NEAR(glm::distance(rider.forward(), glm::vec3(1, 0, 0)), 0, 1e-5f);
  EXPECT_EQ(world.Get<LocalTransform>(world.SingletonEntity<Marked>()).position, glm::vec3(0, 1, 0))
      << "a child keeps its place on its parent";
}

TEST_F(BakingTest, AComponentIsFoundByTheHashOfItsName) {
  const auto& registry = Get<ComponentRegistry>();
  EXPECT_EQ(registry.FindType(ComponentRegistry::StableHash("Weapon")), &ComponentTypeOf<Weapon>());
  EXPECT_EQ(registry.FindType(ComponentRegistry::StableHash("Unheard")), nullptr);
}

TEST_F(BakingTest, StreamedContentComesThroughTheCatalogAndAMissingOneStillSettles) {
  auto& catalog = Get<ContentCatalog>();
  const test::TemporaryFolder folder;
  // Used both for writing the packed files and for finding them, so the two agree on every path.
  const auto remap = [&](const std::string& path) { return folder.path() / path; };
  // Relies on the order of the states, in which those before Ready are still unsettled.
  EXPECT_LT(catalog.state(), ContentCatalog::State::Ready);

  catalog.Install(remap);
  // A missing catalog is a final state with one error, so nothing waits for it endlessly. A later
  // Install may still succeed.
  EXPECT_EQ(catalog.state(), ContentCatalog::State::Missing);
  EXPECT_THAT(test::TakeErrors("catalog"), SizeIs(1));

  const Node assets = test::Yaml("{forest: {type: EntityScene, children: [{NumberAuthoring: {dozens: 3}}]}}");
  for (const auto& [path, bytes] : ContentCatalog::Pack(assets)) ReplaceFile(remap(path), bytes);
  catalog.Install(remap);
  EXPECT_EQ(catalog.state(), ContentCatalog::State::Ready);
  test::EnterScene("[{SceneEntities: {_streamed: forest}}]");
  // Three dozens from the streamed scene, baked like those written in place.
  EXPECT_THAT(NumbersOf<>(), ElementsAre(36));
}

}  // namespace
}  // namespace engine::ecs
