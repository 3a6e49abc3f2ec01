// How the GL benchmarks time their frames: one frame first (a list's or a solid's first
// draw may do one-off work), then "fps", frames per second of wall time; or two kinds of
// frame in turn, so that a busy machine slows both alike, with the milliseconds of each
// and "ratio", the first's time over the second's. Each frame must be finished
// (glFinish) before it returns.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

template <class Frame>
void TimeFrames(benchmark::State& state, Frame frame) {
    frame();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state)
        frame();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    state.counters["fps"] = static_cast<double>(state.iterations()) / seconds.count();
}

// The counters are `firstCounter` and "bare_ms": the second kind is the bare frame.
template <class First, class Bare>
void TimeInTurn(benchmark::State& state, const std::string& firstCounter, First first, Bare bare) {
    first();
    bare();
    std::chrono::duration<double> firstTime{0}, bareTime{0};
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        first();
        const auto t1 = std::chrono::steady_clock::now();
        bare();
        const auto t2 = std::chrono::steady_clock::now();
        firstTime += t1 - t0;
        bareTime += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters[firstCounter] = firstTime.count() * 1000.0 / n;
    state.counters["bare_ms"] = bareTime.count() * 1000.0 / n;
    state.counters["ratio"] = firstTime.count() / bareTime.count();
}
