#pragma once

#include <sys/resource.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>

namespace test {

/// Runs `work` in a copy of this process and kills that after `delay`. True if it was still at work by then.
bool KillAfter(std::chrono::microseconds delay, const std::function<void()>& work);

/// The bytes after one random accident: cut short, a bit flipped, or a run set to a huge number.
std::string Damage(std::string bytes, std::mt19937& random);

/// Bytes of which no two runs are alike, and which do not compress.
std::string Noise(std::size_t size, unsigned seed);

/// While it lives, no file of this process can be written beyond `limit` bytes.
class FullDisk {
 public:
  explicit FullDisk(std::size_t limit = 0);
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk();

 private:
  rlimit before_;
};

}  // namespace test
