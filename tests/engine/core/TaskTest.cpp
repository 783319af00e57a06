/*
 * Runs coroutines on a host behaviour and compares the order of their traces with the engine's
 * frames. Count leaves a mark at each step and at its end, Then chains a call onto another task,
 * and Await wraps one thing to wait for. A task runs at once up to its first wait, and engine.Step
 * carries it on from there. Time itself is tested at the end.
 */
#include "engine/core/Task.h"

#include "engine/core/ScopeExit.h"
#include "engine/core/Type.h"
#include "engine/scene/Behaviour.h"
#include "tests/support/TestEngine.h"

namespace engine {
namespace {

using testing::ElementsAre;

class Tasks : public testing::Test {
 protected:
  // The name is taken by value because the coroutine outlives the call that starts it.
  Task Count(std::string name, int steps) {
    // Runs when the coroutine's frame goes, so a stopped task leaves this mark just as a finished
    // one does.
    const ScopeExit ended([&] { trace.push_back(name + " ended"); });
    for (int step = 0; step < steps; ++step) {
      trace.push_back(name + std::to_string(step));
      co_await NextFrame();
    }
  }

  Task Then(Task first, std::function<void()> call) {
    co_await std::move(first);
    call();
  }

  template <class Awaited>
  Task Await(Awaited awaited) {
    co_await awaited;
  }

  // Declared before the engine and so destroyed after it, since tasks that end along with the
  // engine still write here.
  std::vector<std::string> trace;
  test::TestEngine engine;
  Behaviour& host = SceneObject::Create("Host").Add<Behaviour>();
};

TEST_F(Tasks, StepAtOnceThenOnceAFrameInStartOrder) {
  // Waiting for the next frame does not depend on the time scale.
  Time::set_scale(0);
  host.StartTask(Count("a", 2));
  host.StartTask(Then(Count("b", 1), [&] { host.StartTask(Count("c", 2)); }));
  EXPECT_THAT(trace, ElementsAre("a0", "b0"));
  engine.Step();
  // When b ends, c starts within the same frame and takes its first step at once, but not its
  // second.
  EXPECT_THAT(trace, ElementsAre("a0", "b0", "a1", "b ended", "c0"));
  EXPECT_TRUE(host.StartTask(Count("d", 0)).isDone());
}

TEST_F(Tasks, WaitForTheirOwnClockOrForAnotherTask) {
  Time::set_scale(0);
  const TaskHandle scaled = host.StartTask(Await(Seconds(0.09)));
  const TaskHandle real = host.StartTask(Await(RealSeconds(0.09)));
  const TaskHandle follower = host.StartTask(Await(scaled));
  // Four frames fall short of 0.09 s and the fifth passes it. The scaled wait stands still
  // meanwhile, and its follower with it.
  engine.Step(4);
  EXPECT_FALSE(real.isDone());
  engine.Step();
  EXPECT_TRUE(real.isDone());
  EXPECT_FALSE(follower.isDone());
  // Waiting for a task that is already done does not cost a frame.
  EXPECT_TRUE(host.StartTask(Await(real)).isDone());

  Time::set_scale(1);
  engine.Step(5);
  EXPECT_TRUE(follower.isDone());
}

TEST_F(Tasks, EndForGoodWhenTheHostIsDeactivatedEvenFromInside) {
  host.StartTask(Count("other", 9));
  // The inner call switches the host off while its own task is running. Nothing after it may run,
  // so the outer call fails the test if it is reached.
  host.StartTask(Then(Then(Count("own", 1), [&] { host.object().SetActive(false); }), [] { FAIL(); }));
  engine.Step();
  EXPECT_THAT(trace, ElementsAre("other0", "own0", "other1", "own ended", "other ended"));

  EXPECT_TRUE(host.StartTask(Count("late", 1)).isDone());
  EXPECT_EQ(test::TakeErrors("inactive").size(), 1u);
  host.object().SetActive(true);
  engine.Step();
  // Switching the host on again does not bring back the tasks it had.
  EXPECT_EQ(trace.size(), 5u);
}

TEST_F(Tasks, WaitForAConditionOrEndAtOnceWhenStopped) {
  bool isReady = false;
  const TaskHandle waiting =
      host.StartTask(Then(Await(Until([&] { return isReady; })), [&] { trace.push_back("ready"); }));
  const TaskHandle counting = host.StartTask(Count("a", 9));
  EXPECT_TRUE(host.StartTask(Await(Until([] { return true; }))).isDone());
  engine.Step(2);
  EXPECT_FALSE(waiting.isDone());
  isReady = true;
  engine.Step();
  EXPECT_TRUE(waiting.isDone());

  counting.Stop();
  EXPECT_TRUE(counting.isDone());
  // The waiting task was started first, so its mark comes before a3. Stop ends the other without a
  // further frame.
  EXPECT_THAT(trace, ElementsAre("a0", "a1", "a2", "ready", "a3", "a ended"));
  engine.Step();
  EXPECT_EQ(trace.size(), 6u);
  // A handle without a task counts as done, so nobody waits on it forever.
  EXPECT_TRUE(TaskHandle().isDone());
}

TEST_F(Tasks, AnErrorEndsOnlyItsOwnTask) {
  const TaskHandle failing =
      host.StartTask(Then(Then(Await(NextFrame()), [] { throw Error("broken"); }), [] { FAIL(); }));
  const TaskHandle sound = host.StartTask(Count("a", 3));
  engine.Step();
  EXPECT_TRUE(failing.isDone());
  EXPECT_FALSE(sound.isDone());
  EXPECT_THAT(test::TakeErrors(), ElementsAre("Host (Behaviour): broken"));
}

TEST_F(Tasks, RepeatingCallsDoNotDrift) {
  int once = 0, repeats = 0;
  host.CallLater(0.5f, [&] { ++once; });
  host.CallEvery(0, 0.05f, [&] { ++repeats; });
  engine.StepSeconds(10.02f);
  EXPECT_EQ(once, 1);
  // One call at 0 and 200 more up to 10 s. Timing each repeat from the late frame that ran the
  // last one would lose some.
  EXPECT_EQ(repeats, 201);
}

TEST(Time, ClampsLongFramesAndNeverDropsAStep) {
  test::TestEngine engine;
  int steps = 0;
  engine.OnStage(Stage::EntitySimulation, [&] {
    while (Time::TakeFixedStep()) ++steps;
  });
  // A single frame of 30 s: game time moves by 0.1 s only, while real time takes it all.
  engine.Step(1, 30);
  EXPECT_FLOAT_EQ(Time::delta(), 0.1f);
  EXPECT_EQ(Time::realNow(), 30);
  engine.Step(6000, 1 / 60.0f);
  // 0.1 s from the long frame and 100 s from the others make 100.1 s, or 5005 steps of 0.02 s.
  EXPECT_EQ(steps, 5005);
  EXPECT_DOUBLE_EQ(Time::fixedNow(), steps * double{Time::fixedStep()});

  Time::set_scale(0);
  engine.Step(10);
  EXPECT_EQ(steps, 5005);
}

}  // namespace
}  // namespace engine
