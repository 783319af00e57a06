/*
 * Records changes to the world in command buffers and checks the entities after the engine has
 * stepped, since a recorded command has no effect until then. The tests record through a buffer
 * opened with the test class, step, and compare the numbers left in the world. WithKey yields a
 * recorder for the same buffer whose commands are sorted by that key before recording order
 * counts.
 */
#include "engine/ecs/CommandLog.h"
#include "tests/engine/ecs/EcsFixture.h"

namespace engine::ecs {
namespace {

class CommandsTest : public EcsFixture {
 protected:
  const Commands commands = Get<CommandLog>().OpenBuffer();
};

TEST_F(CommandsTest, PlayByBufferThenSignedKeyThenRecordingOrder) {
  const Commands later = Get<CommandLog>().OpenBuffer();
  int number = 0;
  // Numbers 0 to 4 follow the list. The buffer opened first plays first, keyless commands falling
  // between keys -1 and 1, which gives 3, 2, 4, 1; then later plays its 0, whose key of -9 counts
  // only within its own buffer.
  for (const Commands& recorder : {later.WithKey(-9), commands.WithKey(1), commands, commands.WithKey(-1), commands}) {
    recorder.Add(recorder.Create(), Number{number++});
  }
  EXPECT_THAT(NumbersOf<>(), IsEmpty());
  engine.Step(2);
  EXPECT_THAT(NumbersOf<>(), ElementsAre(3, 2, 4, 1, 0));
}

TEST_F(CommandsTest, PlaceholdersRecordedByWorkersResolveInTheOrderOfOneThread) {
  const WorkerPool workers(4);
  const Entity original = world.Create(IsTemplate{}, Number{}, Marked{});
  CreateNumbered(3000);
  const std::vector<int> expected = NumbersOf<>();

  Query<Number>().ParallelForEach([&](Entity entity, const Number& number) {
    const Entity copy = commands.Instantiate(original);
    // Key 1 puts these after the keyless Instantiate, so the placeholder stands for a real entity
    // by the time they play.
    commands.WithKey(1).Set(copy, number);
    commands.WithKey(1).Add(entity, Target{copy});
  });
  engine.Step();

  EXPECT_EQ(NumbersOf<Marked>(), expected);
  int matching = 0;
  Query<Number, Target>().ForEach([&](const Number& number, const Target& target) {
    matching += world.Get<Number>(target.entity).value == number.value;
  });
  EXPECT_EQ(matching, 3000);
}

TEST_F(CommandsTest, EachCommandDoesWhatTheWorldWould) {
  const Entity entity = world.Create(Number{1}, Marked{}, Buffer<Note>{{1}});
  // Adding without a value must keep the Number{1} already there.
  commands.Add<Number>(entity);
  // Set must not add a component the entity lacks, hence None<Target> below.
  commands.Set(entity, Target{});
  commands.Remove<Marked>(entity);
  commands.Set(entity, Buffer<Note>{{2}, {3}});
  commands.Add(entity, Armed{4});
  commands.Switch<Armed>(entity, false);
  commands.SetEnabled(entity, false);
  engine.Step();

  EXPECT_THAT((NumbersOf<Disabled, Present<Armed>, None<Armed, Marked, Target>>()), ElementsAre(1));
  EXPECT_THAT(world.Get<Note>(entity), ElementsAre(Note{2}, Note{3}));
}

TEST_F(CommandsTest, CommandsOnTheDeadDoNothingAndLetGoOfTheirValues) {
  const auto resource = std::make_shared<int>();
  const Entity entity = world.Create(Number{1});
  commands.Destroy(entity);
  commands.Destroy(entity);
  commands.Add(entity, Holder{resource});
  commands.Add(commands.Instantiate(entity), Holder{resource});
  // Key -1 plays before the keyless Create, so this Add finds no entity and must drop its value.
  commands.WithKey(-1).Add(commands.Create(), Holder{resource});
  engine.Step();

  EXPECT_THAT(NumbersOf<>(), IsEmpty());
  EXPECT_EQ(resource.use_count(), 1);
}

}  // namespace
}  // namespace engine::ecs
