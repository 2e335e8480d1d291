// The per-event cost of the window's handlers: one tick and one pointer move,
// with the heap allocations each makes, on the window the program builds;
// then what the toolkit adds when a tick's picture is painted.
#include "AllocationCounter.h"
#include "animation/window.h"
#include "design/EmbeddedRecord.h"
#include "runtime/Application.h"
#include "runtime/FormLoader.h"
#include "runtime/PictureData.h"

#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<Brovask_Valve> activatedWindow(bool shown) {
    auto window = std::make_unique<Brovask_Valve>(
        runtime::loadFormDesign(design::embeddedRecord(), Brovask_Valve::kHolderCount));
    if (shown)
        window->show();
    window->Form_Activate();
    return window;
}

// Per iteration, and in all: a few in all, however many iterations ran, are
// a one-off of the first call, not a cost of every event.
void reportAllocations(benchmark::State& state, std::size_t before) {
    const auto made = static_cast<double>(allocation_counter::count() - before);
    state.counters["allocs_per_iter"] = made / static_cast<double>(state.iterations());
    state.counters["allocs_total"] = made;
}

// On the shown window the first tick's update() makes the toolkit's dirty
// region and posts its update request: 3 allocations. No event loop runs
// here, so the request stays pending and later ticks add nothing to it; in
// the running program the repaint below follows every tick.
void BM_Tick(benchmark::State& state) {
    auto window = activatedWindow(state.range(0) != 0);
    const std::size_t before = allocation_counter::count();
    for (auto _ : state)
        window->Timer1_Timer();
    reportAllocations(state, before);
}
BENCHMARK(BM_Tick)->ArgName("shown")->Arg(0)->Arg(1);

// Without hand-drive the first move sets the fastest interval and restarts
// the toolkit's timer: 1 allocation. Later moves set the interval it has.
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

// A tick as the screen gets it: the handler, then the repaint it asks for,
// drawn into the window's backing store at once instead of at the next turn
// of the event loop.
void BM_TickAndRepaint(benchmark::State& state) {
    auto window = activatedWindow(true);
    QWidget* top = window->widget();
    // The first paint sets up the backing store and the painter's engine.
    window->Timer1_Timer();
    top->repaint();
    const std::size_t before = allocation_counter::count();
    for (auto _ : state) {
        window->Timer1_Timer();
        QCoreApplication::sendPostedEvents(top, QEvent::UpdateRequest);
    }
    reportAllocations(state, before);
}
// Qt may spread work over its own threads: the CPU time is the whole
// process's.
BENCHMARK(BM_TickAndRepaint)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

// Drawing a picture into a backing store of the X server's usual 24-bit
// format, as the picture area does: all of it (the first picture, or after a
// blank), or only where it differs from the picture before (every tick).
void BM_DrawPicture(benchmark::State& state) {
    const bool changeOnly = state.range(0) != 0;
    const runtime::FormDesign design =
        runtime::loadFormDesign(design::embeddedRecord(), Brovask_Valve::kHolderCount);
    // Holders 17 and 16: two neighbours of the cycle.
    const runtime::PictureData& shown = *design.images[2].picture.data();
    const runtime::PictureData& next = *design.images[3].picture.data();
    const QRect area = changeOnly ? next.changeFrom(shown) : next.bounds();
    QImage backingStore(next.bounds().size(), QImage::Format_RGB32);
    backingStore.fill(Qt::gray);
    const std::size_t before = allocation_counter::count();
    for (auto _ : state) {
        QPainter painter(&backingStore);
        next.paint(painter, QRegion(area));
    }
    benchmark::DoNotOptimize(backingStore.constBits());
    reportAllocations(state, before);
    state.SetLabel(std::to_string(area.width()) + " x " + std::to_string(area.height()));
}
BENCHMARK(BM_DrawPicture)
    ->ArgName("change_only")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime();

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
