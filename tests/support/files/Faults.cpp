/*
 * Brings about the accidents that stored files may meet: a process killed midway, damaged bytes
 * and a limit on writing. The kill strikes a forked child, the damage draws on the caller's
 * generator so that a seed repeats it, and the limit is restored when its object goes.
 */
#include "tests/support/files/Faults.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace test {

bool KillAfter(std::chrono::microseconds delay, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::system_error(errno, std::generic_category());
  if (child == 0) {
    // Nothing may unwind into the test runner's copy.
    [&]() noexcept { work(); }();
    // Leaves without the exit handlers and stream flushes that the child inherited from the test
    // runner.
    _exit(0);
  }
  std::this_thread::sleep_for(delay);
  // If the work is already done, the child remains a zombie until waitpid, so the id is still its
  // own; its status is then 0 and the answer false.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  const bool wasKilled = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  EXPECT_TRUE(wasKilled || status == 0) << "The process failed by itself";
  return wasKilled;
}

std::string Damage(std::string bytes, std::mt19937& random) {
  // `bytes` must not be empty, as a remainder by 0 is undefined.
  const std::size_t position = random() % bytes.size();
  switch (random() % 3) {
    case 0:
      bytes.resize(position);
      break;
    case 1:
      bytes[position] ^= static_cast<char>(1 << random() % 8);
      break;
    default:
      // Cut to what is left, so that the size stays the same: at position 8 of 10 bytes, only two
      // are overwritten.
      const std::string_view huge = std::string_view("\xff\xff\xff\x7f").substr(0, bytes.size() - position);
      bytes.replace(position, huge.size(), huge);
  }
  return bytes;
}

std::string Noise(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (char& byte : bytes) byte = static_cast<char>(random());
  return bytes;
}

FullDisk::FullDisk(std::size_t limit) {
  // By default this signal ends the process; when it is ignored, a write beyond the limit fails
  // with an error instead.
  std::signal(SIGXFSZ, SIG_IGN);
  getrlimit(RLIMIT_FSIZE, &before_);
  // Only the soft limit drops. A lowered hard limit could not be raised again without privileges.
  const rlimit full{limit, before_.rlim_max};
  setrlimit(RLIMIT_FSIZE, &full);
}

FullDisk::~FullDisk() { setrlimit(RLIMIT_FSIZE, &before_); }

}  // namespace test
