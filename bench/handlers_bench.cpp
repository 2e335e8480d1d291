// The per-event cost of the window's handlers: one tick and one pointer move,
// with the heap allocations each makes, on the window the program builds.
#include "AllocationCounter.h"
#include "animation/window.h"
#include "design/EmbeddedRecord.h"
#include "design/FormDesignLoader.h"
#include "runtime/Application.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<Brovask_Valve> activatedWindow(bool shown) {
    auto window = std::make_unique<Brovask_Valve>(design::loadFormDesign(design::embeddedRecord()));
    if (shown)
        window->Show();
    window->Form_Activate();
    return window;
}

void reportAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs_per_iter"] = benchmark::Counter(
        static_cast<double>(allocation_counter::count() - before) /
        static_cast<double>(state.iterations()));
}

void BM_Tick(benchmark::State& state) {
    auto window = activatedWindow(state.range(0) != 0);
    const std::size_t before = allocation_counter::count();
    for (auto _ : state)
        window->Timer1_Timer();
    reportAllocations(state, before);
}
BENCHMARK(BM_Tick)->ArgName("shown")->Arg(0)->Arg(1);

void BM_PointerMove(benchmark::State& state) {
    auto window = activatedWindow(false);
    window->nm = static_cast<std::int16_t>(state.range(0));
    std::int16_t button = 0, shift = 0;
    float x = 3.5f, y = 7.25f;
    const std::size_t before = allocation_counter::count();
    for (auto _ : state) {
        x = x > 14.0f ? 0.5f : x + 0.25f;
        window->Picture1_MouseMove(button, shift, x, y);
        benchmark::DoNotOptimize(window->XYold);
    }
    reportAllocations(state, before);
}
BENCHMARK(BM_PointerMove)->ArgName("hand_drive")->Arg(0)->Arg(1);

} // namespace

int main(int argc, char** argv) {
    // No screen is needed to measure handlers.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    runtime::Application application(argv[0]);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
