// What the benches of members drawing a floor share: a frame of the floor, every member drawn
// into a recording sink in the render mode asked (0 the plan, 1 the 3D view of the formwork
// edition, its solids), the calls counted and the sink emptied after each member; and the growth
// of such frames from a floor of 1 000 members to one of 10 000, pair by pair (`growth`).
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "bench/paired_ratios.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity.h"

namespace bench {

inline constexpr int kPlanMode = 0;
inline constexpr int kSolidMode = 1;
inline constexpr std::size_t kDrawLookAhead = 4;
// The lines of the member asked for, as the program's handle table asks for them.
inline constexpr std::uintptr_t kDrawLookAheadLines = 4;

inline std::size_t DrawFrame(drawtest::RecordingSink& sink, const std::vector<sys::Entity*>& members, int mode) {
    sink.mode = mode;
    std::size_t calls = 0;
    sys::DrawLookAhead blocks(mode);
    for (std::size_t i = 0; i < members.size(); ++i) {
        sys::Entity* member = members[i];
        // As the program's floor loops do: the member a few on asked for while this one draws,
        // and the one half as far on for the blocks its class says its drawing reads.
        if (i + kDrawLookAhead < members.size()) {
            const auto ahead = reinterpret_cast<std::uintptr_t>(members[i + kDrawLookAhead]);
            for (std::uintptr_t line = 0; line < kDrawLookAheadLines; ++line)
                __builtin_prefetch(reinterpret_cast<const void*>(ahead + 64 * line));
        }
        const std::size_t near = i + sys::DrawLookAhead::kDistance;
        blocks.Next(near < members.size() ? members[near] : nullptr);
        member->WorldDraw(&sink, 0);
        calls += sink.calls.size() + sink.pen.size();
        sink.calls.clear();
        sink.lines.clear();
        sink.texts.clear();
        sink.strips.clear();
        sink.pen.clear();
    }
    return calls;
}

// One floor of a growth measure: its members, and what makes the floor's host the library's
// before each frame (and counts a change of the model, where the host counts them, so that the
// frame is the first after an edit).
struct DrawnFloor {
    std::function<void()> prepare;
    std::vector<sys::Entity*> members;
};

// The frames' growth in the mode from `few` to `many`.
inline void TimeFrameGrowth(benchmark::State& state, const DrawnFloor& few, const DrawnFloor& many, int mode) {
    drawtest::RecordingSink sink;
    const auto frame = [&sink, mode](const DrawnFloor& floor) {
        return GrowthCase{floor.prepare, [&sink, &floor, mode] { return DrawFrame(sink, floor.members, mode); }};
    };
    TimeGrowth(state, frame(few), frame(many));
}

// The same in the mode the benchmark's first argument names.
inline void TimeFrameGrowth(benchmark::State& state, const DrawnFloor& few, const DrawnFloor& many) {
    TimeFrameGrowth(state, few, many, static_cast<int>(state.range(0)));
}

} // namespace bench
