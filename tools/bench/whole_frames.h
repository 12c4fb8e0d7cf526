#pragma once

#include <benchmark/benchmark.h>

#include "engine/render/window.h"
#include "support/frames.h"

namespace Bench {

// Runs and draws one frame for each turn of the benchmark's loop, after one that is not timed.
inline void DrawWholeFrames(Window& window, benchmark::State& state) {
    const auto drawFrame = [&window] {
        RunFrames();
        window.DrawFrame();
        window.Finish();
    };
    drawFrame();
    for (auto _ : state) drawFrame();
}

}  // namespace Bench
