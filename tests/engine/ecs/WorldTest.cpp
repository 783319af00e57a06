/*
 * Exercises creating, changing, copying and destroying entities directly on the world, with no
 * engine step in between. It covers stale handles, shared and per-chunk values, components that
 * outlast their entity, and groups treated as one. A long random run compares the world with a
 * plain model, while a shared_ptr's use count reveals copies that were leaked or destroyed twice.
 */
#include <optional>
#include <random>

#include "tests/engine/ecs/EcsFixture.h"

namespace engine::ecs {
namespace {

using WorldTest = EcsFixture;

// Entities with equal teams share chunks, and a chunk stores the value once; equality decides
// which belong together.
struct Team {
  std::string name;

  bool operator==(const Team&) const = default;
  static constexpr auto kKind = kShared;
};

struct Total {
  int value;

  static constexpr auto kKind = kPerChunk;
};

// Keeps a destroyed entity's slot occupied until it is removed.
struct Receipt {
  int value;

  static constexpr auto kKind = kCleanup;
};

TEST_F(WorldTest, NullAndDeadHandlesAnswerAbsentAndChangeNothing) {
  const Entity dead = world.Create(Number{1}, Armed{});
  world.Destroy(dead);
  const Entity heir = world.Create(Number{2}, Armed{});
  // Without a reused index the loop would not show that a stale handle leaves the slot's new owner
  // alone.
  ASSERT_EQ(heir.index, dead.index);

  for (const Entity entity : {dead, Entity(), Entity{-1, 1}, Entity{99, 1}}) {
    world.Add(entity, Number{3});
    world.Set(entity, Number{4});
    world.Switch<Armed>(entity, false);
    world.Remove<Number>(entity);
    world.SetEnabled(entity, false);
    world.Destroy(entity);
    EXPECT_FALSE(world.Exists(entity) || world.Has<Number>(entity) || world.IsOn<Armed>(entity));
    EXPECT_FALSE(world.Instantiate(entity));
    EXPECT_EQ(world.Add<Number>(entity), nullptr);
    EXPECT_THROW(world.Get<Number>(entity), Error);
  }
  // The heir keeps its 2 and its switched-on Armed, though dead has the same index.
  EXPECT_THAT(NumbersOf<Armed>(), ElementsAre(2));
}

TEST_F(WorldTest, RandomChangesAgreeWithASimpleModelAndLeakNothing) {
  // A missing isArmed means no Armed at all, while false means present but switched off. Empty
  // notes stand for a missing buffer as well.
  struct Model {
    int number;
    std::optional<bool> isArmed;
    std::optional<std::string> team;
    Buffer<Note> notes;
  };
  const auto resource = std::make_shared<int>();
  std::vector<std::pair<Entity, Model>> models;
  // The fixed seed repeats the same 20000 steps in each run.
  std::minstd_rand random(7);

  for (int step = 0; step < 20000; ++step) {
    if (models.empty() || random() % 8 == 0) {
      models.push_back({world.Create(Number{step}, Holder{resource}), {step}});
      continue;
    }
    const std::size_t index = random() % models.size();
    // Copied rather than referenced, because the emplace_back under case 1 may reallocate models.
    // The copy is written back after the switch.
    auto [entity, model] = models[index];
    switch (random() % 8) {
      case 0:
        world.Destroy(entity);
        RemoveAtSwapBack(models, index);
        // Skips the write-back, since index now belongs to the entity swapped in, or to none.
        continue;
      case 1:
        models.emplace_back(world.Instantiate(entity), model);
        break;
      case 2:
        world.Add(entity, Armed{});
        // Adding Armed again must not switch it back on, so a present false stays false.
        model.isArmed = model.isArmed.value_or(true);
        break;
      case 3:
        world.Switch<Armed>(entity, false);
        if (model.isArmed) model.isArmed = false;
        break;
      case 4:
        world.Remove<Armed>(entity);
        model.isArmed.reset();
        break;
      case 5:
        model.team = std::string(20, "abc"[random() % 3]);
        world.Add(entity, Team{*model.team});
        break;
      case 6:
        // Add hands back the existing buffer or a new one, so notes pile up across steps.
        world.Add<Note>(entity)->push_back(model.notes.emplace_back(Note{step}));
        break;
      default:
        world.Set(entity, Holder{resource});
    }
    models[index].second = model;
  }

  for (const auto& [entity, model] : models) {
    ASSERT_EQ(world.Get<Number>(entity).value, model.number);
    ASSERT_EQ(world.Has<Armed>(entity) ? std::optional(world.IsOn<Armed>(entity)) : std::nullopt, model.isArmed);
    ASSERT_EQ(world.Has<Team>(entity) ? std::optional(world.Get<Team>(entity).name) : std::nullopt, model.team);
    // For an entity without notes this adds an empty buffer, which equals the model's empty one.
    ASSERT_EQ(*world.Add<Note>(entity), model.notes);
  }
  // One reference for each living entity plus the local one. Instantiate adds a reference, and
  // setting a Holder again replaces one.
  EXPECT_EQ(resource.use_count(), std::ssize(models) + 1);
  Query<Number>().DestroyAll();
  EXPECT_EQ(resource.use_count(), 1);
}

TEST_F(WorldTest, ChunksHoldOneSharedValueAndTheirOwnPerChunkValue) {
  CreateNumbered(130, Team{"red"});
  const Entity blue = world.Create(Number{5}, Team{"blue"});
  const Query<Number, Team> query;
  query.AddToAll(Total{});
  // Total is one value for the whole chunk, so it sums that chunk's numbers: 0 to 127 make 8128,
  // and 128 + 129 make 257.
  query.ForEach([](const Number& number, Total& total) { total.value += number.value; });

  std::vector<std::string> chunks;
  query.ForEachChunk([&](const Chunk& chunk) {
    chunks.push_back(fmt::format("{} {} {} {}", chunk.Find<Team>()->name, chunk.Values<Number>().size(),
                                 chunk.Find<Total>()->value, chunk.Bytes(ComponentTypeOf<Number>()).size()));
  });
  // 130 red entities fill one chunk of 128 and start another with 2; blue gets its own. The last
  // figure is the size in bytes, 128 * 4 = 512.
  EXPECT_THAT(chunks, ElementsAre("red 128 8128 512", "red 2 257 8", "blue 1 5 4"));
  EXPECT_THAT(world.SharedValues<Team>(), ElementsAre(Team{"red"}, Team{"blue"}));

  const auto version = world.OrderVersion<Team>();
  world.Set(blue, Team{"blue"});
  world.Create(Number{});
  // Neither setting an equal value nor creating an entity without a Team counts as a change of
  // order.
  EXPECT_EQ(world.OrderVersion<Team>(), version);
  world.Set(blue, Team{"red"});
  EXPECT_NE(world.OrderVersion<Team>(), version);
  // The last blue entity has turned red, so its value is dropped from the list.
  EXPECT_THAT(world.SharedValues<Team>(), ElementsAre(Team{"red"}));
}

TEST_F(WorldTest, ACleanupComponentOutlivesDestructionAndIsNotCopied) {
  const Entity entity = world.Create(Number{1}, Receipt{7}, Disabled{});
  EXPECT_FALSE(world.Has<Receipt>(world.Instantiate(entity)));

  world.Destroy(entity);
  world.Destroy(entity);
  world.Add(entity, Marked{});
  // The entity counts as dead and refuses new components, yet its Receipt can still be read.
  EXPECT_FALSE(world.Exists(entity) || world.Has<Marked>(entity));
  EXPECT_EQ(world.Get<Receipt>(entity).value, 7);

  const Query<Receipt, None<Number>> remains;
  // Found without WithDisabled, so destruction has removed Disabled along with Number.
  EXPECT_THAT(remains.Entities(), ElementsAre(entity));
  remains.RemoveFromAll<Receipt>();
  // Removing the last cleanup component frees the index for the next entity.
  EXPECT_EQ(world.Create().index, entity.index);
}

TEST_F(WorldTest, ALinkedGroupIsInstantiatedEnabledAndDestroyedAsOne) {
  const Entity outsider = world.Create();
  const Entity part = world.Create(IsTemplate{}, Number{2}, Target{outsider});
  const Entity root = world.Create(IsTemplate{}, Number{1}, Target{part});
  // The group lists its root as well as the part.
  world.Add(root, Buffer<LinkedEntity>{{root}, {part}});
  EXPECT_THAT(NumbersOf<>(), IsEmpty());

  const Entity copy = world.Instantiate(root);
  // Handles to members of the group are redirected to their copies, while one to an outsider stays
  // as it is.
  const Entity copiedPart = world.Get<Target>(copy).entity;
  EXPECT_NE(copiedPart, part);
  EXPECT_EQ(world.Get<Target>(copiedPart).entity, outsider);
  // The templates stay hidden from the query; their copies are not templates and show up.
  EXPECT_THAT(NumbersOf<>(), ElementsAre(1, 2));

  world.SetEnabled(copy, false);
  EXPECT_THAT(NumbersOf<Disabled>(), UnorderedElementsAre(1, 2));
  world.Destroy(copy);
  EXPECT_FALSE(world.Exists(copiedPart));
  EXPECT_THAT(NumbersOf<WithTemplates>(), SizeIs(2));
}

TEST_F(WorldTest, ASingletonIsNeitherATemplateNorDisabled) {
  world.Create(Number{1}, IsTemplate{});
  world.Create(Number{2}, Disabled{});
  // Entities that ordinary queries skip do not count, so there is no singleton until the third is
  // created.
  EXPECT_EQ(world.FindSingleton<Number>(), nullptr);
  world.Create(Number{3}, Marked{});
  EXPECT_EQ(world.Singleton<Number>().value, 3);
}

}  // namespace
}  // namespace engine::ecs
