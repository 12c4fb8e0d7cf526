/*
 * Measures what a frame costs while many move cases run, in time for each case and in allocations
 * over the whole loop. Both benchmarks share one body and differ in the number of cases and turns.
 */
#include <fmt/format.h>

#include "bench/harness.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/object.h"
#include "tween/cases/transform_tween_cases.h"
#include "tween/tween.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;  // seconds
// The longer benchmark steps through 20,000 frames, about 333 seconds of game time, so no case
// finishes while it is being measured.
constexpr float kLongerThanTheBenchmark = 1000.0f;

void MeasureMoveCases(benchmark::State& state, int count) {
    Object::Create("Tween").AddComponent<Corvane::Tween>().Init(count, 0, 0);
    for (int i = 0; i < count; ++i) {
        Corvane::DOMove(Object::Create("Mover").GetTransform(), Vector3(100.0f), kLongerThanTheBenchmark);
    }
    // One step outside the loop keeps the work of the first frame out of both figures.
    FrameLoop::Step(kFrame);

    std::size_t allocations = 0;
    for ([[maybe_unused]] auto _ : state) {
        const std::size_t before = Bench::AllocationCount();
        FrameLoop::Step(kFrame);
        allocations += Bench::AllocationCount() - before;
    }
    Bench::Report(fmt::format("allocations while {} move cases run", count), static_cast<double>(allocations),
                  "allocations", 0);
    Bench::ReportTime(fmt::format("one of {} move cases, a frame", count), Bench::kNanoseconds, 20, count);
}

}  // namespace

MEASURE(ThousandMoveCases, 20'000) {
    MeasureMoveCases(state, 1'000);
}

MEASURE(TenThousandMoveCases, 2'000) {
    MeasureMoveCases(state, 10'000);
}
