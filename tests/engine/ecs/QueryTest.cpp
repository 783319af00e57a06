/*
 * Checks which entities a query selects, what its loops hand to their bodies, and how chunks,
 * change filters and worker threads affect them. Numbers identify the entities, so expected lists
 * can be read against the order of creation. The chunk tests rely on 128 of these entities filling
 * a chunk.
 */
#include <numeric>

#include "engine/ecs/Atomic.h"
#include "engine/ecs/ParallelQueue.h"
#include "tests/engine/ecs/EcsFixture.h"

namespace engine::ecs {
namespace {

using QueryTest = EcsFixture;

// While switched on, it claims its entity's Number: Unclaimed<Number> passes over that entity
// unless the query names Steering itself.
struct Steering {
  using WriteGroup = Number;
  static constexpr auto kKind = kToggle;
};

TEST_F(QueryTest, TermsSelectByPresenceAndToggle) {
  world.Create(Number{0});
  world.Create(Number{1}, Armed{});
  world.Switch<Armed>(world.Create(Number{2}, Armed{}), false);
  world.Create(Number{3}, Marked{}, Steering{});
  world.Switch<Steering>(world.Create(Number{4}, Marked{}, Steering{}), false);
  world.Create(Number{5}, Armed{}, Disabled{});

  EXPECT_THAT(NumbersOf<Armed>(), ElementsAre(1));
  EXPECT_THAT(NumbersOf<Present<Armed>>(), ElementsAre(1, 2));
  EXPECT_THAT((NumbersOf<None<Armed, Marked>>()), ElementsAre(0, 2));
  // None<Armed> accepts a switched-off Armed, whereas None<Present<Armed>> rejects it too, so 2
  // drops out here.
  EXPECT_THAT(NumbersOf<None<Present<Armed>>>(), ElementsAre(0, 3, 4));
  EXPECT_THAT((NumbersOf<Any<Armed, Steering>>()), ElementsAre(1, 3));
  EXPECT_THAT((NumbersOf<Any<All<Present<Armed>, None<Armed>>, Marked>>()), ElementsAre(2, 3, 4));
  EXPECT_THAT((NumbersOf<Armed, WithDisabled>()), ElementsAre(1, 5));
  EXPECT_THAT(NumbersOf<Unclaimed<Number>>(), ElementsAre(0, 1, 2, 4));
  EXPECT_THAT((NumbersOf<Unclaimed<Number>, Steering>()), ElementsAre(3));
}

TEST_F(QueryTest, ALoopGetsWhatItsParametersAskFor) {
  const Query<Number> query;
  const Entity plain = world.Create(Number{1});
  const Entity noted = world.Create(Number{2}, Buffer<Note>{{10}});
  world.Switch<Note>(noted, false);

  // A pointer parameter does not narrow the query: it is null for plain, giving 1 + 100 + index,
  // and still set for noted although its Note is off, giving 2 + 10.
  query.ForEach([](Buffer<Note>* notes, Entity entity, Number& number) {
    number.value += notes ? notes->front().value : 100 + entity.index;
  });
  EXPECT_THAT(NumbersOf<>(), ElementsAre(101 + plain.index, 12));

  // A reference cannot be null, so a loop over an entity without notes must throw.
  EXPECT_THROW(query.ForEach([](const Buffer<Note>&) {}), Error);
  // Destroying entities while looping over them is refused, and the query stays usable afterwards.
  EXPECT_THROW(query.ForEach([&](Entity entity) { world.Destroy(entity); }), Error);
  world.Destroy(plain);
  EXPECT_EQ(query.First(), noted);
}

TEST_F(QueryTest, ChunkIndicesDoNotShiftWithToggles) {
  const auto entities = CreateNumbered(300, Armed{});
  const Query<Armed> armed;
  armed.SwitchAll<Armed>(false);
  // Chunk 0 has no match and is skipped but keeps its index. Chunk 1 covers 128 to 255 and matches
  // three; chunk 2 matches 299, with three matches before it.
  for (const int i : {191, 192, 255, 299}) world.Switch<Armed>(entities[i], true);

  std::vector<std::array<int, 3>> chunks;
  armed.ForEachChunk([&](const Chunk& c) { chunks.push_back({c.index(), c.firstMatchIndex(), c.matchCount()}); });
  EXPECT_EQ(chunks, (std::vector<std::array<int, 3>>{{1, 0, 3}, {2, 3, 1}}));
  EXPECT_THAT(NumbersOf<Armed>(), ElementsAre(191, 192, 255, 299));
}

TEST_F(QueryTest, AChangeFilterPassesOnlyChunksWrittenOrRearrangedSinceItsLastLoop) {
  const auto entities = CreateNumbered(200, Armed{});
  const Query<Number, Changed<Number>> changed;
  const auto visits = [&] {
    int count = 0;
    changed.ForEach([&](Number&) { ++count; });
    return count;
  };

  EXPECT_EQ(visits(), 200);
  // Reading Number, writing another component and looping over const Number must not count as
  // changes. Nor may the filter's own loop, although it takes Number by mutable reference.
  world.Find<const Number>(entities[0]);
  world.Get<Armed>(entities[0]).value = 1;
  NumbersOf<>();
  EXPECT_EQ(visits(), 0);
  world.Get<Number>(entities[150]).value = 1;
  // Entity 150 lies in the second chunk, and all 200 - 128 = 72 entities there pass, not just the
  // one written.
  EXPECT_EQ(visits(), 72);
  world.Destroy(entities[3]);
  // The hole is filled from within the first chunk, so 127 entities pass and the second chunk
  // stays unchanged.
  EXPECT_EQ(visits(), 127);
  EXPECT_EQ(visits(), 0);
}

TEST_F(QueryTest, WorkersShareFieldsTogglesAndCollectionsWithTheResultOfOneThread) {
  const WorkerPool workers(4);
  constexpr int kCount = 5000;
  const auto entities = CreateNumbered(kCount, Armed{});
  const Entity total = world.Create(Armed{});
  const Query<Number, Armed> query;
  ParallelQueue<int> queue;
  ParallelMultiMap<int, int> byRemainder;

  query.ParallelForEach([&](const Number& number) {
    AtomicAdd(world.Get<Armed>(total).value, 2);
    // Number 0 switches off entity 4999 and so on, often before that entity's turn. The loop must
    // still visit all 5000, which the total of 2 * kCount proves.
    world.Switch<Armed>(entities[kCount - 1 - number.value], false);
    queue.Push(number.value);
    byRemainder.Add(number.value % 2000, number.value);
  });
  queue.Push(kCount);
  // Lookups come after Publish. Remainder 7 then yields 7, 2007 and 4007 in ascending order,
  // whichever worker added them.
  byRemainder.Publish();

  std::vector<int> ascending(kCount + 1);
  std::iota(ascending.begin(), ascending.end(), 0);
  EXPECT_TRUE(std::ranges::equal(queue.Drain(), ascending));
  EXPECT_TRUE(queue.Drain().empty());
  EXPECT_EQ(world.Get<Armed>(total).value, 2 * kCount);
  EXPECT_TRUE(query.IsEmpty());
  EXPECT_EQ(byRemainder.keys().size(), 2000u);
  EXPECT_TRUE(std::ranges::equal(byRemainder.Find(7), std::array{7, 2007, 4007}));
  EXPECT_TRUE(byRemainder.Find(-1).empty());
}

}  // namespace
}  // namespace engine::ecs
