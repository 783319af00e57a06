/*
 * Times nested scopes and totals them by path. A sample appends its name to the shared path when
 * it opens and cuts it back when it closes, so samples must close in reverse order.
 */
#include "engine/core/Profiler.h"

#include <fmt/format.h>

#include "engine/core/Engine.h"

namespace engine {

std::string Profiler::Report() const {
  std::string text;
  for (const auto& [path, total] : totals_) {
    const std::chrono::duration<double, std::micro> time = total.time;
    text += fmt::format("{}: {} calls of {:.2f} us\n", path, total.calls, time.count() / total.calls);
  }
  return text;
}

ProfileSample::ProfileSample(std::string_view name) {
  Profiler& profiler = Global<Profiler>();
  if (!profiler.isOn) return;
  profiler_ = &profiler;
  outerPathSize_ = profiler.path_.size();
  profiler.path_.append(outerPathSize_ == 0 ? "" : "/").append(name);
  start_ = Profiler::Clock::now();
}

ProfileSample::~ProfileSample() {
  if (!profiler_) return;
  // Read before the map lookup, to keep that cost out of this sample.
  const auto time = Profiler::Clock::now() - start_;
  Profiler::Total& total = profiler_->totals_[profiler_->path_];
  ++total.calls;
  total.time += time;
  profiler_->path_.resize(outerPathSize_);
}

}  // namespace engine
