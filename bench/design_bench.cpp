// The cost of the program's start-up work on its own design record: reading
// the record, and decoding its 19 pictures one after the other and in
// parallel as the program does. libjpeg-turbo's own djpeg, run on the very
// same streams, is the yardstick for the decoder.
#include "StreamFiles.h"
#include "design/DesignRecordReader.h"
#include "design/EmbeddedRecord.h"
#include "design/JpegDecoder.h"
#include "design/StoredForm.h"
#include "design/ValveDesign.h"
#include "runtime/FormLoader.h"
#include "tools/FrameEncoder.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Filled in by main before any benchmark runs.
std::vector<std::string> streamFiles;
std::string tinyStreamFile;

// The 19 JPEG streams the program carries, in stored order.
std::vector<std::span<const std::uint8_t>> streams() {
    static const design::DesignRecord record = design::readDesignRecord(design::embeddedRecord());
    std::vector<std::span<const std::uint8_t>> all;
    for (const auto& image : design::readStoredForm(record, design::valve::kImageCount).images)
        all.push_back(image.stream);
    return all;
}

// Noise on a shared machine only ever adds time, so the best of several
// repetitions is the figure to compare.
void bestOfRepetitions(benchmark::internal::Benchmark* benchmark) {
    benchmark->Repetitions(10)
        ->ReportAggregatesOnly(true)
        ->ComputeStatistics("min",
                            [](const std::vector<double>& values) {
                                return *std::min_element(values.begin(), values.end());
                            })
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
}

void BM_ReadRecord(benchmark::State& state) {
    const auto record = design::embeddedRecord();
    for (auto _ : state) {
        const design::DesignRecord parsed = design::readDesignRecord(record);
        design::StoredForm stored = design::readStoredForm(parsed, design::valve::kImageCount);
        benchmark::DoNotOptimize(stored.images.data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * record.size()));
}
BENCHMARK(BM_ReadRecord)->Apply(bestOfRepetitions)->Unit(benchmark::kMicrosecond);

// All 19 are kept until the last is decoded, as the program keeps them: a
// picture freed at once would hand its warm memory to the next one, which the
// parallel decoder, like the program, never gets.
void BM_DecodeSerial(benchmark::State& state) {
    const auto all = streams();
    std::vector<design::Pixels> pictures(all.size());
    for (auto _ : state) {
        for (std::size_t i = 0; i < all.size(); ++i)
            pictures[i] = design::decodeJpeg(all[i], design::PixelLayout::Xrgb);
        benchmark::DoNotOptimize(pictures.data());
        pictures.clear();
        pictures.resize(all.size());
    }
    state.counters["pictures"] = static_cast<double>(all.size());
}
BENCHMARK(BM_DecodeSerial)->Apply(bestOfRepetitions);

// The decoder alone: each picture is decoded into the memory of the one
// before, which is already mapped. The difference from the above is what
// first touching 19 fresh pictures costs.
void BM_DecodeSerialReusingMemory(benchmark::State& state) {
    const auto all = streams();
    design::PixelMemory spare;
    for (auto _ : state) {
        for (const auto& stream : all) {
            design::Pixels picture =
                design::decodeJpeg(stream, design::PixelLayout::Xrgb, std::move(spare));
            benchmark::DoNotOptimize(picture.row(0));
            spare = std::move(picture.bytes);
        }
    }
    state.counters["pictures"] = static_cast<double>(all.size());
}
BENCHMARK(BM_DecodeSerialReusingMemory)->Apply(bestOfRepetitions);

// What the program does at start: the record read (BM_ReadRecord: tens of
// microseconds) and every picture decoded on its own worker.
void BM_DecodeParallel(benchmark::State& state) {
    for (auto _ : state) {
        runtime::FormDesign form =
            runtime::loadFormDesign(design::embeddedRecord(), design::valve::kImageCount);
        benchmark::DoNotOptimize(form.images.data());
    }
    state.counters["pictures"] = static_cast<double>(design::valve::kImageCount);
}
// Its CPU time is every worker's: against the serial time it tells work
// added by going parallel from cores that were not free.
BENCHMARK(BM_DecodeParallel)->Apply(bestOfRepetitions)->MeasureProcessCPUTime();

// The machine's own ceiling for the parallel decode: a fixed amount of pure
// arithmetic, touching no memory, split evenly over as many threads as the
// decoder uses. On a machine whose cores are all free, its parallel time is
// 1/cores of its serial time; a shared or oversubscribed one gives less.
double spin(long steps) {
    double sum = 0;
    for (long i = 0; i < steps; ++i)
        sum += static_cast<double>(i) * 1e-9;
    return sum;
}

constexpr long kSpinSteps = 40'000'000;

void BM_ComputeSerial(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(spin(kSpinSteps));
}
BENCHMARK(BM_ComputeSerial)->Apply(bestOfRepetitions);

void BM_ComputeParallel(benchmark::State& state) {
    const long threads = std::max(1u, std::thread::hardware_concurrency());
    for (auto _ : state) {
        std::vector<std::jthread> workers;
        for (long t = 0; t < threads; ++t)
            workers.emplace_back([&] { benchmark::DoNotOptimize(spin(kSpinSteps / threads)); });
    }
    state.counters["threads"] = static_cast<double>(threads);
}
BENCHMARK(BM_ComputeParallel)->Apply(bestOfRepetitions)->MeasureProcessCPUTime();

bool runQuietly(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = -1;
    const int failed = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return failed == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) &&
           WEXITSTATUS(status) == 0;
}

// djpeg decodes with the same integer DCT and the same smooth upsampling as
// the program; its output goes nowhere, as the program's stays in memory.
void runDjpeg(benchmark::State& state, const std::vector<std::string>& files) {
    for (auto _ : state) {
        for (const std::string& file : files) {
            if (!runQuietly({"djpeg", "-dct", "int", "-outfile", "/dev/null", file})) {
                state.SkipWithError("djpeg is missing or failed (install libjpeg-turbo-progs)");
                return;
            }
        }
    }
}

void BM_Djpeg(benchmark::State& state) {
    runDjpeg(state, streamFiles);
    state.counters["pictures"] = static_cast<double>(streamFiles.size());
}
BENCHMARK(BM_Djpeg)->Apply(bestOfRepetitions)->Repetitions(20);

// The same number of djpeg runs on a 16 x 16 picture: what starting the
// command costs, apart from decoding.
void BM_DjpegStartOnly(benchmark::State& state) {
    runDjpeg(state, std::vector<std::string>(streamFiles.size(), tinyStreamFile));
    state.counters["pictures"] = static_cast<double>(streamFiles.size());
}
BENCHMARK(BM_DjpegStartOnly)->Apply(bestOfRepetitions)->Repetitions(20);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    char pattern[] = "/tmp/brovask-bench-XXXXXX";
    if (!mkdtemp(pattern))
        return 1;
    const std::string directory = pattern;
    streamFiles = stream_files::writeEmbeddedStreams(directory);
    const std::vector<std::uint8_t> grey(16 * 16 * 3, 128);
    const std::vector<std::uint8_t> tiny = tools::encodeFrame(grey, 16, 16, 16 * 3);
    tinyStreamFile = directory + "/tiny.jpg";
    std::ofstream(tinyStreamFile, std::ios::binary)
        .write(reinterpret_cast<const char*>(tiny.data()),
               static_cast<std::streamsize>(tiny.size()));

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(directory);
    return 0;
}
