#pragma once

#include <deque>
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/ecs/Phases.h"
#include "engine/ecs/System.h"

namespace engine::ecs {

/// The type information of a mere declaration differs from file to file, but the address of this variable does not.
template <class T>
inline const std::type_info* const kStepType = &typeid(T*);

/// Names a system or a phase, for which a declaration is enough.
using StepId = const std::type_info* const*;
template <class T>
inline constexpr StepId kStepId = &kStepType<T>;

/// Where a system or a phase runs among its siblings. What this leaves open goes by order of registration.
class Placement {
 public:
  /// Joins the band that runs before, or after, all siblings outside it.
  Placement& First() { return Join(Band::First); }
  Placement& Last() { return Join(Band::Last); }
  /// Yields to the others of its band, except those that must follow it.
  Placement& Late() {
    isLate_ = true;
    return *this;
  }

  /// The others may be in any phase with an ancestor in common; ones that are not registered are ignored.
  template <class... Others>
  Placement& Before() {
    before_.insert(before_.end(), {kStepId<Others>...});
    return *this;
  }
  template <class... Others>
  Placement& After() {
    after_.insert(after_.end(), {kStepId<Others>...});
    return *this;
  }

 private:
  friend class Schedule;

  enum class Band { First, Middle, Last };

  Placement& Join(Band band) {
    band_ = band;
    return *this;
  }

  Band band_ = Band::Middle;
  bool isLate_ = false;
  std::vector<StepId> before_, after_;
};

/// Owns the systems and runs them, phase by phase:
///
///     schedule.Add<FadeSystem, ecs::TransformPhase>().Last().Before<CopySystem>();
class Schedule {
 public:
  explicit Schedule(World& world);
  ~Schedule();

  template <class T, class Phase = SimulationPhase>
  Placement& Add() {
    return AddStep(kStepId<T>, kStepId<Phase>, std::make_unique<T>());
  }
  template <class Phase, class Parent>
  Placement& AddPhase() {
    return AddStep(kStepId<Phase>, kStepId<Parent>, nullptr);
  }

  template <class T>
  T& Get() {
    return static_cast<T&>(*StepOf(kStepId<T>).system);
  }

  /// Runs one phase or system now, at the frame's time. The engine's frame does so for the three outer phases. Throws
  /// when the placements contradict one another.
  template <class T>
  void Run() {
    Run(kStepId<T>);
  }

 private:
  struct Step {
    StepId id;
    Step* parent;
    std::unique_ptr<System> system;
    Placement placement;
    std::vector<Step*> children;
    /// The siblings that must run before it.
    std::vector<const Step*> predecessors;
  };

  Placement& AddStep(StepId id, StepId parent, std::unique_ptr<System> system);
  Step* FindStep(StepId id);
  Step& StepOf(StepId id);

  void Sort();
  static void Order(Step& earlier, Step& later);
  static void SortChildren(Step& phase);

  void Run(StepId id);
  void Run(const Step& step, Context& context);
  void RunChildren(const Step& phase, Context& context);

  World& world_;
  std::deque<Step> steps_;
  bool isSorted_ = false;
};

}  // namespace engine::ecs
