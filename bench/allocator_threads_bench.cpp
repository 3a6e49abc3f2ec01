// The program's allocator on one thread and on two: each thread makes and frees blocks of its
// own in the sizes a beam's calculation makes (some 1 800 a beam, most of them 64 bytes or
// less), writing each, and nothing is shared between the threads. Blocks per second by the
// clock on the wall: two threads should make nearly twice the blocks of one. Where they do
// not, the two threads meet inside the allocator (two such processes side by side do not slow
// each other), and the beam batch's two-thread speed-up cannot pass that ceiling either; run
// this beside beam_calc_bench before reading its two-thread rows.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int kBlocksPerRound = 1800;

// One beam's worth of blocks, made, written and freed; `seed` varies the sizes between threads.
std::uint64_t MakeAndFreeBlocks(int rounds, std::uint32_t seed) {
    std::vector<std::unique_ptr<unsigned char[]>> blocks;
    blocks.reserve(kBlocksPerRound);
    std::uint64_t sum = 0;
    for (int round = 0; round < rounds; ++round) {
        for (int i = 0; i < kBlocksPerRound; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Three blocks in four of 16-64 bytes, the rest up to 400.
            const std::size_t size = (seed >> 30) != 0 ? 16 + (seed >> 16) % 49 : 64 + (seed >> 16) % 337;
            blocks.emplace_back(new unsigned char[size]);
            std::memset(blocks.back().get(), i & 0xFF, size);
        }
        for (const auto& block : blocks)
            sum += block[1];
        blocks.clear();
    }
    return sum;
}

void BM_PrivateBlocks(benchmark::State& state) {
    const auto threads = static_cast<unsigned>(state.range(0));
    constexpr int kRounds = 200;
    std::uint64_t sink = 0;
    for (auto _ : state) {
        std::vector<std::thread> others;
        std::vector<std::uint64_t> sums(threads);
        for (unsigned t = 1; t < threads; ++t)
            others.emplace_back([&sums, t] { sums[t] = MakeAndFreeBlocks(kRounds, t + 1); });
        sums[0] = MakeAndFreeBlocks(kRounds, 1);
        for (std::thread& other : others)
            other.join();
        for (const std::uint64_t sum : sums)
            sink += sum;
    }
    benchmark::DoNotOptimize(sink);
    state.counters["blocks/s"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * threads * kRounds * kBlocksPerRound, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PrivateBlocks)->ArgName("threads")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
