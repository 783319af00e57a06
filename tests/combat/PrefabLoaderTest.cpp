/*
 * Asks the prefab loader for templates by name and checks how many load requests result and when
 * an unused template is dropped. Ask goes through the loader and so counts as a use, while
 * IsLoaded looks straight into the library and leaves the loader's bookkeeping alone.
 */
#include "combat/components/PrefabLoader.h"

#include "engine/ecs/Query.h"
#include "engine/ecs/TemplateLibrary.h"
#include "tests/support/arena/Arena.h"

namespace Kestrova {
namespace {

struct Prefabs : testing::Test, test::Arena {
  ecs::Entity Ask(const char* name) {
    return engine::Get<PrefabLoader>().TryGetOrLoadPrefabRoot(ecs::TemplateRef(name));
  }
  bool IsLoaded(const char* name) { return !!engine::Get<ecs::TemplateLibrary>().FindRoot(ecs::TemplateRef(name)); }
  void KeepAsking(const char* name, int seconds) {
    for (int i = 0; i < seconds; ++i) {
      Ask(name);
      StepSeconds(1, 0.1f);
    }
  }
};

TEST_F(Prefabs, ManyRequestsMakeOneLoadAndOthersLoadsAreLeftAlone) {
  AddTemplate("a", "name: A");
  AddTemplate("b", "name: B");
  world.Create(ecs::TemplateRequest{ecs::TemplateRef("b")});
  Step();
  for (const char* name : {"a", "a", "b", ""}) Ask(name);
  Step(5);
  EXPECT_TRUE(Ask("a") && Ask("b"));
  // One request is the test's own for "b", the other the loader's for "a". The repeated "a" and
  // the empty name add none.
  EXPECT_EQ(ecs::Query<ecs::TemplateRequest>().Count(), 2);
}

TEST_F(Prefabs, AnUnusedTemplateGoesWithTheNextRequestWhileItsInstancesWorkOn) {
  engine::Global<PrefabLoaderSettings>().set_savedTime(3);
  Preload("trap",
          "BodyAuthoring: {sphere: 1, response: Trigger}, EffectAuthoring: {effects: [{damages: [{value: 4}]}]}");
  Preload("other", "name: Other");
  const ecs::Entity trap = world.Instantiate(Ask("trap"));
  KeepAsking("other", 9);
  StepSeconds(5, 0.1f);
  EXPECT_TRUE(IsLoaded("trap")) << "nothing expires without requests";
  // "other" is asked for every second and stays, while "trap" goes unasked for longer than the
  // savedTime of 3.
  KeepAsking("other", 12);
  EXPECT_FALSE(IsLoaded("trap"));
  EXPECT_TRUE(IsLoaded("other"));

  const ecs::Entity enemy = SpawnEnemy(position(trap), "EffectTargetAuthoring: 10");
  Step(2);
  // The instance outlives its template and still deals its damage: 10 - 4 = 6.
  EXPECT_EQ(hp(enemy), 6);
  EXPECT_TRUE(StepUntil([&] { return !!Ask("trap"); }, 10));
}

}  // namespace
}  // namespace Kestrova
