/*
 * Controls the lifetime of single-instance objects and runs the work queued for each stage. Making
 * a single adds its release function to one shared list, and the destructor runs the shutdown work
 * before releasing from the back of that list. The modules added in the constructor therefore
 * outlive those installed later.
 */
#include "engine/core/Engine.h"

#include <algorithm>

#include "engine/core/Asset.h"
#include "engine/core/Error.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"
#include "engine/core/TypeInfo.h"

namespace engine {
namespace {

std::vector<void (*)()>& Releases() {
  static std::vector<void (*)()> releases;
  return releases;
}

}  // namespace

void detail::OwnSingle(void (*release)()) { Releases().push_back(release); }

void detail::ThrowNotInstalled(const std::type_info& type) {
  throw Error("the module {} is not installed", TypeInfo::Of(type).name);
}

Engine::Engine() {
  Time::state_ = {};
  Add<TypeRegistry>();
  Add<AssetLibrary>();
  auto& tasks = Add<TaskScheduler>();
  OnStage(Stage::Tasks, [&tasks] { tasks.Step(); });
  OnStage(Stage::Shutdown, [&tasks] { tasks.StopAll(); });
}

Engine::~Engine() {
  Run(Stage::Shutdown);
  // Drops the callbacks while the modules still exist, since destroying what they captured may
  // need them.
  stages_ = {};
  // A destructor may call another global back to life, so the list is drained rather than walked.
  while (!Releases().empty()) {
    const auto release = Releases().back();
    // Popped before the call, because the release may append a new entry that would otherwise be
    // popped in its place.
    Releases().pop_back();
    release();
  }
}

void Engine::Install(Registration registration) {
  if (std::ranges::find(installed_, registration) != installed_.end()) return;
  // Recorded before the call, so registrations that install each other in a circle stop here.
  installed_.push_back(registration);
  registration(*this);
}

TypeRegistry& Engine::types() { return Get<TypeRegistry>(); }

void Engine::OnStage(Stage stage, std::function<void()> work) {
  stages_[static_cast<std::size_t>(stage)].push_back(std::move(work));
}

void Engine::RunFrame(float realDelta) {
  Time::BeginFrame(realDelta);
  for (int stage = 0; stage <= static_cast<int>(Stage::Commit); ++stage) Run(static_cast<Stage>(stage));
}

void Engine::Run(Stage stage) {
  const auto& works = stages_[static_cast<std::size_t>(stage)];
  // The size is read again on each pass, so work added to this stage while it runs is reached too.
  // Appending to a deque leaves the running function where it is.
  for (std::size_t i = 0; i < works.size(); ++i) Guard(nullptr, works[i]);
}

}  // namespace engine
