/*
 * Keeps systems and phases as a tree of steps and runs it depth first. Adding a step only marks
 * the order as stale; the next run sorts the children of each phase by band, lateness, order of
 * registration and the before and after rules. Running a phase visits its children in that order,
 * and running a system calls its update if its requirements are met.
 */
#include "engine/ecs/Schedule.h"

#include <algorithm>

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace engine::ecs {
namespace {

// The id leads to the type of a pointer to the step, so the star is removed to leave the step's
// own name.
std::string NameOf(StepId id) {
  std::string name = TypeInfo::Of(**id).name;
  std::erase(name, '*');
  return name;
}

}  // namespace

Schedule::Schedule(World& world) : world_(world) {
  for (StepId id : {kStepId<InitializationPhase>, kStepId<SimulationPhase>, kStepId<PresentationPhase>}) {
    steps_.push_back({.id = id});
  }
  // A parent must be registered before its children, since AddStep throws when it cannot find the
  // parent.
  AddPhase<StreamingPhase, InitializationPhase>();
  AddPhase<FixedStepPhase, SimulationPhase>().First().Late();
  AddPhase<PhysicsPhase, FixedStepPhase>().Late();
  AddPhase<AfterPhysicsPhase, PhysicsPhase>().Late();
  AddPhase<CharacterPhysicsPhase, AfterPhysicsPhase>();
  AddPhase<TransformPhase, SimulationPhase>().Late();
}

Schedule::~Schedule() {
  while (!steps_.empty()) steps_.pop_back();
}

Placement& Schedule::AddStep(StepId id, StepId parent, std::unique_ptr<System> system) {
  if (FindStep(id)) throw Error("{} is registered twice", NameOf(id));
  isSorted_ = false;
  // Steps hold pointers to their parents, which stay valid because a deque does not move its
  // elements when it grows at the end.
  steps_.push_back({.id = id, .parent = &StepOf(parent), .system = std::move(system)});
  // The caller fills in the placement through this reference. That must happen before the next
  // Run, since only adding a step causes a new sort.
  return steps_.back().placement;
}

Schedule::Step* Schedule::FindStep(StepId id) {
  const auto step = std::ranges::find(steps_, id, &Step::id);
  return step != steps_.end() ? &*step : nullptr;
}

Schedule::Step& Schedule::StepOf(StepId id) {
  if (Step* step = FindStep(id)) return *step;
  throw Error("{} is not registered", NameOf(id));
}

void Schedule::Sort() {
  for (Step& step : steps_) {
    step.children.clear();
    step.predecessors.clear();
  }
  for (Step& step : steps_) {
    if (step.parent) step.parent->children.push_back(&step);
    for (StepId id : step.placement.before_) {
      if (Step* other = FindStep(id)) Order(step, *other);
    }
    for (StepId id : step.placement.after_) {
      if (Step* other = FindStep(id)) Order(*other, step);
    }
  }
  for (Step& step : steps_) SortChildren(step);
  isSorted_ = true;
}

/// Orders the two steps' ancestors that are siblings.
void Schedule::Order(Step& earlier, Step& later) {
  // Climbs from both steps until two different ancestors share a parent. For a system in
  // PhysicsPhase that must precede one in TransformPhase, these are FixedStepPhase and
  // TransformPhase, both children of SimulationPhase. Steps under different outer phases share no
  // parent, so the rule has no effect.
  for (Step* a = &earlier; a->parent; a = a->parent) {
    for (Step* b = &later; b->parent; b = b->parent) {
      if (a != b && a->parent == b->parent) return b->predecessors.push_back(a);
    }
  }
}

void Schedule::SortChildren(Step& phase) {
  std::vector<Step*> waiting = std::exchange(phase.children, {});
  std::ranges::stable_sort(waiting, {},
                           [](Step* step) { return std::pair(step->placement.band_, step->placement.isLate_); });
  const auto isWaiting = [&](const Step* step) { return std::ranges::find(waiting, step) != waiting.end(); };
  const auto isReady = [&](const Step* step) {
    // Only the front's band may supply the next step, so a rule cannot pull a step ahead of an
    // earlier band. Within the band, a late step can still overtake one that has to follow it.
    return step->placement.band_ == waiting.front()->placement.band_ &&
           std::ranges::none_of(step->predecessors, isWaiting);
  };
  while (!waiting.empty()) {
    const auto next = std::ranges::find_if(waiting, isReady);
    if (next == waiting.end()) {
      const Step& stuck = *waiting.front();
      // When nothing is ready the front is blocked too, so it has a waiting predecessor to name.
      throw Error("{} must run both before and after {}", NameOf(stuck.id),
                  NameOf((*std::ranges::find_if(stuck.predecessors, isWaiting))->id));
    }
    phase.children.push_back(*next);
    waiting.erase(next);
  }
}

void Schedule::Run(StepId id) {
  if (!isSorted_) Sort();
  Context context{world_, Time::now(), Time::delta()};
  Run(StepOf(id), context);
}

void Schedule::Run(const Step& step, Context& context) {
  if (step.id == kStepId<FixedStepPhase>) {
    while (Time::TakeFixedStep()) {
      // The children get a fresh context with the step's own time, and may run several times or
      // not at all in one frame.
      Context fixed{world_, Time::fixedNow(), Time::fixedStep()};
      RunChildren(step, fixed);
    }
  } else if (!step.system) {
    RunChildren(step, context);
  } else if (step.system->MeetsRequirements(world_)) {
    try {
      step.system->OnUpdate(context);
    } catch (const std::exception& error) {
      LogError("{}: {}", NameOf(step.id), error.what());
    }
  }
}

void Schedule::RunChildren(const Step& phase, Context& context) {
  for (const Step* child : phase.children) Run(*child, context);
}

}  // namespace engine::ecs
