// The floor loops' prefetch of a beam reads only what the beam holds.
#include <cstddef>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/tests/query_beam_fixture.h"
#include "plugins/korvath/beam/tests/span_drawing_sink.h"
#include "tolvek/sys/entity/draw_prefetch.h"

namespace korvath {
namespace {

// No span, one, or more than the prefetch asks for, each span's centre line, anchors and
// outline built by a plan drawn once and then held without spare room, so that a read past
// any of them is one past its block; in the plan and the solid mode and at both steps.
TEST(BeamPrefetch, ThePrefetchReadsNoSpanTheBeamDoesNotHold) {
    for (const std::size_t count : {0u, 1u, 5u}) {
        testing::QueryBeamFixture f;
        for (std::size_t i = 0; i < count; ++i) f.AddSpan(4000);
        testing::SpanDrawingSink first;
        f.beam->WorldDraw(&first, 0);
        f.beam->spans.shrink_to_fit();
        for (BeamSpanModel& span : f.beam->spans) {
            span.centreLine.shrink_to_fit();
            span.labelAnchors.shrink_to_fit();
            span.outlineCache.shrink_to_fit();
        }
        for (const int mode : {0, 1})
            for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
                ZrdFoucs::PrefetchDrawing(*f.beam, mode, step);
        testing::SpanDrawingSink again;
        f.beam->WorldDraw(&again, 0);
        EXPECT_EQ(f.beam->spans.size(), count) << "the beam itself is untouched";
        EXPECT_EQ(again.calls.size(), first.calls.size()) << "the plan drawn after it is the one before";
    }
}

} // namespace
} // namespace korvath
