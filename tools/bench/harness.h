#pragma once

#include <cstddef>
#include <string>

#include <benchmark/benchmark.h>

// The benchmarks behind `make bench`. Add a file to this folder:
//
//     MEASURE(MoveCases, 2000) {
//         ...set up...
//         const std::size_t before = Bench::AllocationCount();
//         for (auto _ : state) {
//             ...one pass over 10,000 cases...
//         }
//         Bench::Report("allocations in a steady pass", Bench::AllocationCount() - before, "allocations", 0);
//         Bench::ReportTime("one move case", Bench::kNanoseconds, 20, 10'000);
//     }
//
// Each body runs exactly once, in a process of its own, so it may use the engine's static state freely.
// Lower is better for every figure.
namespace Bench {

struct TimeUnit {
    const char* symbol;
    double seconds;
};

inline constexpr TimeUnit kSeconds{"s", 1};
inline constexpr TimeUnit kMilliseconds{"ms", 1e-3};
inline constexpr TimeUnit kNanoseconds{"ns", 1e-9};

// Reports a figure that the benchmark has worked out itself.
void Report(std::string name, double value, std::string unit, double target);

// Reports the real time of one turn of the `state` loop, divided by the number of items that a turn handles.
void ReportTime(std::string name, TimeUnit unit, double target, int itemsPerIteration = 1);

// How often this process has called operator new so far.
std::size_t AllocationCount();

// The most memory that this process has had resident, in megabytes.
double PeakMemoryMegabytes();

// Used by MEASURE.
bool Register(const char* name, void (*body)(benchmark::State&), int iterations);

}  // namespace Bench

#define MEASURE(name, iterations)                                                             \
    static void Measure##name(benchmark::State& state);                                       \
    static const bool kRegistered##name = Bench::Register(#name, &Measure##name, iterations); \
    static void Measure##name(benchmark::State& state)
