#pragma once

#include <chrono>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// Adds up where the main thread's time goes. There is one, in `Global`, and it does nothing until it is switched on.
class Profiler {
 public:
  /// A line for each sample, with its calls and its mean time. A nested one goes by its path, as "Outer/Inner".
  std::string Report() const;

  bool isOn = false;

 private:
  friend class ProfileSample;
  using Clock = std::chrono::steady_clock;

  struct Total {
    int calls = 0;
    Clock::duration time{};
  };

  /// Of the innermost open sample.
  std::string path_;
  std::map<std::string, Total> totals_;
};

/// Times the rest of its scope for the Profiler. Not for jobs.
class ProfileSample {
 public:
  explicit ProfileSample(std::string_view name);
  ProfileSample(const ProfileSample&) = delete;
  ~ProfileSample();

 private:
  /// Null when it was off.
  Profiler* profiler_ = nullptr;
  std::size_t outerPathSize_ = 0;
  Profiler::Clock::time_point start_;
};

}  // namespace engine
