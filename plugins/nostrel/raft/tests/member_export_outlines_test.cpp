// The printed drawing and the drawing export hand every foundation member the print form's
// options; each draws its outline when their flag word asks for it, and nothing otherwise.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace nostrel {
namespace {

std::unique_ptr<ZrdBase> Raft() {
    auto raft = std::make_unique<ZrdRaft>();
    raft->SetOutline({{0, 0}, {10000, 0}, {10000, 8000}, {0, 8000}});
    return raft;
}

std::unique_ptr<ZrdBase> Pit() {
    auto pit = std::make_unique<ZrdCatch>();
    pit->AppendVertices({{6400, 3000}, {8400, 3000}, {8400, 4000}, {6400, 4000}});
    return pit;
}

std::unique_ptr<ZrdBase> Pier() {
    auto pier = std::make_unique<ZrdZD>();
    pier->insertPoint = {1500, 1500};
    pier->length = 3000;
    pier->width = 3000;
    return pier;
}

std::unique_ptr<ZrdBase> SlopeEdge() {
    return std::make_unique<ZrdDJ>(sys::Point2d(0, 0), sys::Point2d(2000, 0), 300, 600, 0, 600);
}

TEST(MemberExportOutlines, EachFoundationMemberDrawsItsOutlineWhenThePrintFormAsksForIt) {
    // The print form's own options: nothing in the first word, 0x1491 in the flag word (bit 0
    // set); the same with that bit cleared ("基础构件" unticked); and a record with only the
    // first word's bit 0, which asks for nothing.
    const std::uint64_t printed = static_cast<std::uint64_t>(0x1491) << 32;
    const std::uint64_t unticked = static_cast<std::uint64_t>(0x1490) << 32;
    const std::uint64_t firstWordOnly = 1;
    const struct {
        const char* member;
        std::function<std::unique_ptr<ZrdBase>()> make;
    } members[] = {{"raft", Raft}, {"pit", Pit}, {"pier", Pier}, {"slope edge", SlopeEdge}};
    for (const auto& m : members) {
        // The export's records, and the printed sheet drawn like the screen.
        for (const int kind : {sys::kDrawKindCad, sys::kDrawKindScreen}) {
            const auto drawn = [&](std::uint64_t options) {
                const std::unique_ptr<ZrdBase> member = m.make();
                drawtest::RecordingSink sink;
                sink.kind = kind;
                member->DrawInPenColor(&sink, &options);
                return sink.CallsOf("DrawLine2d").size() + sink.CallsOf("DrawPolyline").size();
            };
            EXPECT_GE(drawn(printed), 4u) << m.member << " " << kind;
            EXPECT_EQ(drawn(unticked), 0u) << m.member << " " << kind;
            EXPECT_EQ(drawn(firstWordOnly), 0u) << m.member << " " << kind;
        }
    }
}

} // namespace
} // namespace nostrel
