/*
 * Checks how entities with an InstanceAuthoring get a scene object from an InstanceManager, follow
 * it through their life and give it back. A request is served some frames after the spawn, either
 * from the pool or with a new copy of the template, and the copy returns to the pool when its
 * entity is destroyed or disabled. The tests therefore step until ViewOf finds an object, then
 * compare object addresses and child counts to tell a reused copy from a new one.
 */
#include "combat/components/Delays.h"
#include "engine/core/Jobs.h"
#include "engine/ecs/Query.h"
#include "presentation/instances/InstanceManager.h"
#include "tests/presentation/Stage.h"

namespace Kestrova {
namespace {

struct Instances : Stage {
  std::vector<ecs::Entity> SpawnWave(int count) {
    std::vector<ecs::Entity> wave(count);
    for (ecs::Entity& entity : wave) entity = Spawn("InstanceAuthoring: Slime");
    return wave;
  }

  // Waits for the last entity alone, at most 20 steps, then collects the views in the order of the
  // wave. An entity that has none yet gives a null entry.
  std::vector<SceneObject*> StepUntilShown(const std::vector<ecs::Entity>& wave) {
    EXPECT_TRUE(StepUntil([&] { return ViewOf(wave.back()) != nullptr; }, 20));
    std::vector<SceneObject*> views;
    for (ecs::Entity entity : wave) views.push_back(ViewOf(entity));
    return views;
  }

  // Works on entities that already have their view, since the flag sits on the component that
  // links the two. The step after each one puts the copies into the pool in the order of the wave,
  // which the test of the pool's order relies on.
  void DestroySilently(const std::vector<ecs::Entity>& wave) {
    for (ecs::Entity entity : wave) {
      world.Get<CopyMatrixToTransformInstanceID>(entity).isSendMessageOnDestroy = false;
      world.Destroy(entity);
      Step();
    }
  }

  // The template is itself a child of the manager and is not counted.
  int copyCount() const { return manager.childCount() - 1; }

  // Initialised after the Stage base, so the Witness type and the assets are registered before
  // this scene is read. The manager stands at height 5 to tell world positions from local ones.
  SceneObject& manager = test::EnterScene(R"(
    - position: [0, 5, 0]
      InstanceManager:
        _prefabs:
          - {name: Slime, gameObject: Slime, destroyMessageName: Hear, destroyMessageValue: battle/parameters,
             destroyTime: 0.5}
      children: [{name: Slime, active: false, scale: 3, Witness: {}}])");
};

TEST_F(Instances, AppearInTheNextFrameAndFollowTheirEntityWithoutItsScale) {
  const ecs::Entity entity = Spawn("position: [1, 2, 3], rotation: [0, 90, 0], scale: 2, InstanceAuthoring: Slime");
  Step();
  EXPECT_FALSE(ViewOf(entity));
  const ecs::Entity latecomer = Spawn("InstanceAuthoring: Slime");
  Step();
  EXPECT_FALSE(ViewOf(latecomer)) << "served along with an older request";
  ASSERT_TRUE(ViewOf(entity) && ViewOf(entity)->activeInHierarchy());

  const engine::Transform& transform = ViewOf(entity)->transform();
  // The world position counts: below a manager at height 5, a height of 2 means a local height of
  // -3. The scale stays the template's 3, untouched by the entity's 2.
  EXPECT_THAT(transform.position(), IsAt({1, 2, 3}));
  EXPECT_THAT(transform.forward(), IsAt({1, 0, 0}));
  EXPECT_THAT(transform.scale(), IsAt({3, 3, 3}));

  ViewOf(entity)->SetParent(nullptr);
  position(entity).x = 8;
  Step();
  EXPECT_THAT(transform.position(), IsAt({8, 2, 3}));
}

TEST_F(Instances, FollowOnAllWorkersEvenWhenOneIsCarriedByAnother) {
  const engine::WorkerPool workers(3);
  const auto wave = SpawnWave(300);
  const auto views = StepUntilShown(wave);
  // The first view now hangs below the last, which moves to x 299. It must still end at x 0,
  // whichever of the two is written first.
  views.front()->SetParent(views.back());
  for (int i = 0; i < std::ssize(wave); ++i) position(wave[i]) = {i, 0, 1};
  Step();
  for (int i = 0; i < std::ssize(wave); ++i) ASSERT_THAT(views[i]->transform().position(), IsAt({i, 0, 1})) << i;
}

TEST_F(Instances, PlayTheirDestroyMessageLeaveTemplatesAndAreReusedAfterTheDelay) {
  AddTemplate("splat", "scale: 4, DelayDestroy: {time: 100}");
  const ecs::Entity entity = SpawnShown("position: [1, 0, 3], InstanceAuthoring: {name: Slime, prefabs: [splat]}");
  SceneObject* view = ViewOf(entity);
  Step();
  EXPECT_EQ(InstanceManager::activeCount(), 1);

  world.Destroy(entity);
  StepSeconds(0.4f);
  // Nothing follows the colon because the posted asset holds no values. The count drops at once,
  // although the copy stays visible for its destroyTime.
  EXPECT_THAT(Witness::Take(), ElementsAre("Slime:"));
  EXPECT_EQ(InstanceManager::activeCount(), 0);
  const ecs::Query<DelayDestroy> splats;
  ASSERT_EQ(splats.Count(), 1);
  EXPECT_THAT(position(splats.First()), IsAt({1, 0, 3}));
  // The splat takes the place of the entity and does not keep its template's scale of 4.
  EXPECT_EQ(world.Get<ecs::LocalTransform>(splats.First()).scale, 1);

  // The delay runs on game time: 0.4 s of 0.5 s are spent, a second with the clock stopped adds
  // nothing, and 0.2 s more complete it.
  engine::Time::set_scale(0);
  StepSeconds(1);
  EXPECT_TRUE(view->activeSelf());
  engine::Time::set_scale(1);
  StepSeconds(0.2f);
  EXPECT_FALSE(view->activeSelf());
  EXPECT_EQ(ViewOf(SpawnShown("InstanceAuthoring: Slime")), view);
}

TEST_F(Instances, GoBackSilentlyWhileTheirEntityIsDisabled) {
  AddTemplate("splat", "DelayDestroy: {time: 100}");
  const ecs::Entity entity = Spawn("InstanceAuthoring: {name: Slime, prefabs: [splat]}");
  // After one frame the entity still waits for its object, after four it has it. Both ways must
  // leave the one copy inactive in the pool.
  for (const int framesEnabled : {1, 4}) {
    Step(framesEnabled);
    world.SetEnabled(entity, false);
    Step();
    EXPECT_FALSE(ViewOf(entity));
    EXPECT_FALSE(manager.child(1).activeSelf());
    world.SetEnabled(entity, true);
  }
  Step(3);
  EXPECT_EQ(ViewOf(entity), &manager.child(1));
  EXPECT_EQ(copyCount(), 1);

  DestroySilently({entity});
  Step(20);
  EXPECT_THAT(Witness::Take(), IsEmpty());
  // Silence concerns the message alone: the destroyed entity still leaves its splat. A count of 1
  // also shows that disabling it twice left none.
  EXPECT_EQ(ecs::Query<DelayDestroy>().Count(), 1);
}

TEST_F(Instances, ComeFromTheNewestOfThePoolAndNeverFromItsDead) {
  auto wave = SpawnWave(5);
  const auto made = StepUntilShown(wave);
  DestroySilently(wave);

  wave = SpawnWave(3);
  // The copies went back in the order 0 to 4, so the newest three are 4, 3 and 2, and the first
  // entity gets the newest.
  EXPECT_THAT(StepUntilShown(wave), ElementsAre(made[4], made[3], made[2]));

  made[0]->Destroy();
  wave = SpawnWave(40);
  const auto views = StepUntilShown(wave);
  EXPECT_EQ(views.front(), made[1]);
  EXPECT_THAT(views, testing::Each(testing::NotNull()));
  // Of five copies one is destroyed, three are in use and one is pooled. The 40 entities take that
  // one and 39 new ones: 4 + 39 = 43.
  EXPECT_EQ(copyCount(), 43);
  EXPECT_EQ(InstanceManager::activeCount(), 43);
}

TEST_F(Instances, OfABatchFillTheRequestFromItsLastEntityBackwards) {
  const auto views = StepUntilShown(SpawnWave(3));
  EXPECT_THAT(views, ElementsAre(&manager.child(3), &manager.child(2), &manager.child(1)));
}

TEST_F(Instances, AskAgainWhenTheTemplateIsGoneAndAPooledCopyComesBack) {
  const auto first = SpawnWave(1);
  SceneObject* pooled = StepUntilShown(first).front();
  // The first child is the template, so from here on no new copy can be made and the entity has to
  // wait for a pooled one.
  manager.child(0).Destroy();
  Step();

  const ecs::Entity entity = Spawn("InstanceAuthoring: Slime");
  Step(5);
  ASSERT_FALSE(ViewOf(entity));
  DestroySilently(first);
  ASSERT_TRUE(StepUntil([&] { return ViewOf(entity) != nullptr; }, 10));
  EXPECT_EQ(ViewOf(entity), pooled);
}

TEST_F(Instances, AskAgainWhenTheCopyTheyWaitForIsDestroyed) {
  const auto first = SpawnWave(1);
  SceneObject* pooled = StepUntilShown(first).front();
  DestroySilently(first);

  const ecs::Entity entity = Spawn("InstanceAuthoring: Slime");
  Step();
  ASSERT_FALSE(ViewOf(entity));
  // The entity has asked but has no view yet, so the copy dies between the request and its
  // delivery.
  pooled->Destroy();
  ASSERT_TRUE(StepUntil([&] { return ViewOf(entity) != nullptr; }, 10));
  EXPECT_TRUE(ViewOf(entity)->activeInHierarchy());
  EXPECT_EQ(copyCount(), 1);
}

TEST_F(Instances, OfEntitiesThatDiedWaitingArePooled) {
  const auto wave = SpawnWave(3);
  Step();
  world.Destroy(wave);
  Step(4);
  StepUntilShown(SpawnWave(3));
  // The copies made for the three dead entities serve the next three; without pooling there would
  // be six.
  EXPECT_EQ(copyCount(), 3);
}

TEST_F(Instances, AllGoWithTheirManager) {
  const auto shown = SpawnWave(2);
  StepUntilShown(shown);
  DestroySilently({shown[0]});
  // With 200 requests two steps are not enough, so the manager is disabled while some are still
  // open. Disabling serves them at once, and the copies are gone a few steps later.
  const auto waiting = SpawnWave(200);
  Step(2);
  ASSERT_FALSE(ViewOf(waiting.back()));

  manager.Get<InstanceManager>()->set_enabled(false);
  EXPECT_TRUE(ViewOf(waiting.back()));
  Step(6);
  EXPECT_EQ(copyCount(), 0);
  EXPECT_EQ(InstanceManager::activeCount(), 0);

  world.Destroy(shown[1]);
  SpawnWave(1);
  Step(3);
  // The error belongs to the entity spawned after the manager went.
  EXPECT_THAT(test::TakeErrors(), ElementsAre("The prefab Slime can not been found!"));
  EXPECT_THAT(test::TakeWarnings(), IsEmpty()) << "an entity may outlive the manager of its object";
  EXPECT_EQ(InstanceManager::activeCount(), 0);

  // The manager's own object is not one of its instances, so this must fail with a warning.
  InstanceManager::Destroy(&manager, false);
  EXPECT_THAT(test::TakeWarnings(), ElementsAre(fmt::format("Destroy {} has been failed!", manager.id())));
}

TEST_F(Instances, KeepTheirManagerWhenASecondOneFailsOnTheName) {
  SceneObject& second = test::Spawn(
      "{InstanceManager: {_prefabs: [{name: Slime, gameObject: B}]}, children: [{name: B, active: false}]}");
  EXPECT_EQ(test::TakeErrors("Slime").size(), 1u);
  // Switching off the manager that failed must not take the name away from the first one.
  second.SetActive(false);
  EXPECT_EQ(ViewOf(SpawnShown("InstanceAuthoring: Slime"))->parent(), &manager);

  // Here B is not marked inactive, unlike the templates above, and the spawn must throw.
  EXPECT_THROW(test::Spawn("{InstanceManager: {_prefabs: [{name: Awake, gameObject: B}]}, children: [{name: B}]}"),
               engine::Error);
}

}  // namespace
}  // namespace Kestrova
