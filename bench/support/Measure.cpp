/*
 * Supplies the benchmarks' clock, allocation counter and result check. Linking it in replaces the
 * program's global `new` and `delete` with ones over malloc and free, and these count just while
 * CountAllocations runs.
 */
#include "bench/support/Measure.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// Counting is off while timing, so that the heap is measured at its true speed.
std::atomic<bool> isCounting = false;
// Atomic because other threads may allocate while the work runs.
std::atomic<std::int64_t> allocations = 0;

void* Counted(void* memory) {
  if (!memory) throw std::bad_alloc();
  // While counting is off, an allocation costs just this load beyond malloc, and threads do not
  // contend for the counter.
  if (isCounting.load(std::memory_order_relaxed)) ++allocations;
  return memory;
}

}  // namespace

void* operator new(std::size_t size) { return Counted(std::malloc(size)); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return Counted(std::aligned_alloc(static_cast<std::size_t>(alignment), size));
}
// The sanitizers bring their own of whatever form is left out here, and those would not pair with ours.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Counted(std::malloc(size)); }
// Blocks from malloc and aligned_alloc are both released by free, so the forms of `delete` can
// share one body.
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { std::free(memory); }

namespace bench {

double Seconds(engine::FunctionRef<void()> work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double BestSeconds(int runs, engine::FunctionRef<void()> work) {
  // With no runs the result stays infinite.
  double best = std::numeric_limits<double>::infinity();
  for (int run = 0; run < runs; ++run) best = std::min(best, Seconds(work));
  return best;
}

std::int64_t CountAllocations(engine::FunctionRef<void()> work) {
  // Calls must not nest: an inner one would zero the outer count and switch counting off early.
  allocations = 0;
  isCounting = true;
  work();
  isCounting = false;
  return allocations;
}

void PrintFigure(std::string_view name, double value) { fmt::print("{} {:.6g}\n", name, value); }

void Require(bool condition, std::string_view what) {
  if (condition) return;
  // Goes to stderr, so that stdout holds no line that could be mistaken for a figure.
  fmt::print(stderr, "The benchmark's result is wrong: {}\n", what);
  std::exit(EXIT_FAILURE);
}

}  // namespace bench
