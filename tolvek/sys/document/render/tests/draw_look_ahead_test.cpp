// The frame's floor loops ask the members of a class that files a draw prefetch for the blocks
// their drawing reads, two entries and one entry before each is drawn, read from the asks
// against the draws the recording objects log; a class that files none is drawn as before; and
// nothing past the floor's entries is looked at (the entries held without spare room, so that a
// read past them is one past their block).
#include <cstdint>
#include <vector>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/document/tests/render_fixture.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/pick/display_mode.h"

namespace {

using namespace rendertest;

struct Ask {
    std::uint64_t tag;
    int step;
    int renderMode;
    std::size_t drawnBefore; // draws logged in the frame when asked
    bool operator==(const Ask&) const = default;
};

std::vector<Ask>& Asks() {
    static std::vector<Ask> asks;
    return asks;
}

void RecordAsk(const sys::HandledObject& member, int renderMode, int step) {
    const auto& recording = static_cast<const RecordingMember&>(member);
    Asks().push_back({recording.data.tag, step, renderMode, Log().size()});
}

class DrawLookAhead : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Asks().clear();
        sys::RegisterDrawPrefetch(&RecordingMember::ClassDesc, &RecordAsk);
    }
    void TearDown() override {
        sys::ForgetDrawPrefetch(&RecordingMember::ClassDesc);
        RenderTest::TearDown();
    }
    // The current floor's entries without spare room behind them.
    void TrimEntries() {
        static_cast<sys::InBlockTable*>(Db().GetObject(Db().CurrentFloorId()))->Entries().shrink_to_fit();
    }
    std::vector<std::uint64_t> DrawnTags(const std::vector<DrawCall>& calls) {
        std::vector<std::uint64_t> tags;
        for (const DrawCall& call : calls)
            tags.push_back(call.tag);
        return tags;
    }
};

TEST_F(DrawLookAhead, APlanFrameAsksEachMemberTwoAndOneEntriesBeforeItIsDrawn) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    // Entries 0-5: members 1, 3, 4, 6 and plain entities 2, 5, which file nothing.
    AddMember(1);
    AddEntity(2);
    AddMember(3);
    AddMember(4);
    AddEntity(5);
    AddMember(6);
    TrimEntries();
    Asks().clear();
    const std::vector<DrawCall> calls = Frame();
    EXPECT_EQ(DrawnTags(calls), (std::vector<std::uint64_t>{1, 2, 3, 4, 5, 6}));
    const std::vector<Ask> expected = {
        {3, sys::kPrefetchOwnBlocks, 0, 0}, {3, sys::kPrefetchTheirBlocks, 0, 1},
        {4, sys::kPrefetchOwnBlocks, 0, 1}, {4, sys::kPrefetchTheirBlocks, 0, 2},
        {6, sys::kPrefetchOwnBlocks, 0, 3}, {6, sys::kPrefetchTheirBlocks, 0, 4},
    };
    EXPECT_EQ(Asks(), expected);

    // Without the class's function the same frame is drawn, and nothing is asked.
    sys::ForgetDrawPrefetch(&RecordingMember::ClassDesc);
    Asks().clear();
    const std::vector<DrawCall> unasked = Frame();
    EXPECT_TRUE(Asks().empty());
    ASSERT_EQ(unasked.size(), calls.size());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        EXPECT_EQ(unasked[i].tag, calls[i].tag);
        EXPECT_EQ(unasked[i].colorMode, calls[i].colorMode);
        EXPECT_EQ(unasked[i].renderMode, calls[i].renderMode);
        EXPECT_EQ(unasked[i].lineWidth, calls[i].lineWidth);
    }
}

TEST_F(DrawLookAhead, FloorsOfOneToThreeEntriesAskOnlyTheirOwnMembers) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    for (std::uint64_t tag = 1; tag <= 3; ++tag) {
        AddMember(tag);
        TrimEntries();
        Asks().clear();
        Frame();
        if (tag < 3) {
            EXPECT_TRUE(Asks().empty()) << tag << " entries";
        } else {
            EXPECT_EQ(Asks(), (std::vector<Ask>{{3, sys::kPrefetchOwnBlocks, 0, 0},
                                                {3, sys::kPrefetchTheirBlocks, 0, 1}}));
        }
    }
}

// The floor's 3D model asks the members it compiles, in render mode 1.
TEST_F(DrawLookAhead, TheFloorsThreeDModelAsksTheMembersItDrawsInItsMode) {
    REQUIRE_OFFSCREEN_GL(HasContext());
    for (std::uint64_t tag = 1; tag <= 4; ++tag)
        AddMember(tag);
    AddEntity(5);
    TrimEntries();
    sys::StoreDisplayMode(sys::kDisplayFloor3d);
    Asks().clear();
    Frame();
    // Each pass over the model's members (the entity is none) asks as the plan does.
    const std::vector<Ask>& asks = Asks();
    ASSERT_FALSE(asks.empty());
    ASSERT_EQ(asks.size() % 4, 0u);
    for (std::size_t pass = 0; pass < asks.size() / 4; ++pass) {
        const std::size_t d = asks[4 * pass].drawnBefore;
        EXPECT_EQ(d % 4, 0u);
        const std::vector<Ask> expected = {
            {3, sys::kPrefetchOwnBlocks, 1, d},
            {3, sys::kPrefetchTheirBlocks, 1, d + 1},
            {4, sys::kPrefetchOwnBlocks, 1, d + 1},
            {4, sys::kPrefetchTheirBlocks, 1, d + 2},
        };
        EXPECT_EQ(std::vector<Ask>(asks.begin() + 4 * pass, asks.begin() + 4 * pass + 4), expected)
            << "pass " << pass;
    }
    sys::StoreDisplayMode(sys::kDisplayFloor);
}

} // namespace
