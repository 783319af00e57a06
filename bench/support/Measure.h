#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/FunctionRef.h"

namespace bench {

/// The seconds that one call takes.
double Seconds(engine::FunctionRef<void()> work);

/// The seconds of the fastest of several calls: the one that the rest of the machine disturbed least.
double BestSeconds(int runs, engine::FunctionRef<void()> work);

/// How often `operator new` ran during the call, on any thread.
std::int64_t CountAllocations(engine::FunctionRef<void()> work);

/// Prints one `figure value` line.
void PrintFigure(std::string_view name, double value);

/// Ends the benchmark with an error unless it has really done its work.
void Require(bool condition, std::string_view what);

/// Keeps the optimiser from dropping the work that produced the memory.
inline void Keep(const void* memory) { asm volatile("" : : "r"(memory) : "memory"); }

}  // namespace bench
