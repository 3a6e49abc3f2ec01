// The oldest record layout of the vertical and strengthening bars, read through their Read:
// position pair k lands on bar 2k, direction pair k on bar k, surplus pairs are passed over,
// and a forged count fails on its data.
#include <cstdint>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_zq_jin.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

// The head every version-2 record of both classes opens with: version, owner, diameter byte
// and the spec word (grade in its top four bits).
void WriteOldestHead(sys::FileStream& s) {
    s.WriteByte(2);
    s.WriteUInt64(42);
    s.WriteByte(20);
    s.WriteUInt16(0x3000);
}

// Three bars: two position pairs (for bars 0 and 2; 3 / 2 + 3 % 2 = 2), then after the
// class's own fields three direction pairs, 3 / 2 + 3 % 2 = 2 of them read, for bars 0 and 1.
void WritePositions(sys::FileStream& s) {
    s.WriteVarInt(3);
    s.WritePoint3d({100, 0, 0});
    s.WritePoint3d({100, 0, 2900});
    s.WritePoint3d({300, 0, 10});
    s.WritePoint3d({300, 0, 2800});
}
void WriteDirections(sys::FileStream& s) {
    s.WriteVarInt(3);
    s.WritePoint2d({0, 1});
    s.WritePoint2d({0, 1}); // along u: the top leg on the direction's side
    s.WritePoint2d({1, 0});
    s.WritePoint2d({-1, 0}); // against u
}

// A whole oldest record: the head and positions, the class's fields before the direction
// list, the list, the fields after it; read from its start.
void WriteOldestRecord(sys::FileStream& s, const std::function<void(sys::FileStream&)>& before,
                       const std::function<void(sys::FileStream&)>& after) {
    WriteOldestHead(s);
    WritePositions(s);
    before(s);
    WriteDirections(s);
    after(s);
    s.Seek(0);
}

TEST(OldestBarLayout, VerticalBarsTakePositionsOnEvenBarsAndDirectionsInOrder) {
    testing::WallHost host;
    sys::FileStream s;
    WriteOldestRecord(
        s,
        [](sys::FileStream& r) {
            r.WriteVarUInt(3);   // joint kind
            r.WriteVarUInt(840); // joint length
            r.WriteVarInt(150);  // top leg
            r.WriteVarInt(0);    // bottom leg
        },
        [](sys::FileStream& r) {
            r.WriteVarInt(600); // dowel depth
            r.WriteVarInt(500); // dowel stub
            r.WriteVarUInt(0);
            r.WriteVarUInt(0);
            r.WriteWString(L"立筋");
        });

    CQiang_LiJin bar;
    bar.Read(&s);
    ASSERT_EQ(bar.points.size(), 3u);
    EXPECT_EQ(bar.points[0].top.z, 2900);
    EXPECT_EQ(bar.points[1].top.z, 0) << "odd bars get no position";
    EXPECT_EQ(bar.points[2].bottom.x, 300);
    EXPECT_EQ(bar.points[2].top.z, 2800);
    EXPECT_EQ(bar.points[0].direction.y, 1);
    EXPECT_TRUE(bar.points[0].topLegSide) << "(0,1)·(0,1) = 1 > 0";
    EXPECT_EQ(bar.points[1].direction.x, 1);
    EXPECT_FALSE(bar.points[1].topLegSide) << "(1,0)·(-1,0) = -1";
    EXPECT_TRUE(bar.points[1].bottomLegSide);
    EXPECT_EQ(bar.points[2].direction.x, 0) << "the third pair is not in the record";
    EXPECT_EQ(bar.jointLength, 840);
    EXPECT_EQ(bar.dowelStub, 500);
    EXPECT_EQ(bar.name, L"立筋");
}

TEST(OldestBarLayout, StrengtheningBarsReadTheSameLists) {
    testing::WallHost host;
    sys::FileStream s;
    WriteOldestRecord(
        s,
        [](sys::FileStream& r) {
            r.WriteVarInt(150); // top leg
            r.WriteVarInt(0);   // bottom leg
        },
        [](sys::FileStream& r) {
            r.WriteVarInt(1); // dowel
            r.WriteWString(L"增强筋");
        });

    CQiang_ZQJin bar;
    bar.Read(&s);
    ASSERT_EQ(bar.points.size(), 3u);
    EXPECT_EQ(bar.points[0].bottom.x, 100);
    EXPECT_EQ(bar.points[2].bottom.z, 10);
    EXPECT_EQ(bar.points[1].side.x, -1) << "the second of pair 1 is the side";
    EXPECT_EQ(bar.topLeg, 150);
    EXPECT_TRUE(bar.IsDowel());
}

TEST(OldestBarLayout, AForgedBarCountFailsOnItsDataAndLeavesTheBar) {
    testing::WallHost host;
    sys::FileStream s;
    WriteOldestHead(s);
    s.WriteVarInt(1 << 27);
    s.WritePoint3d({100, 0, 0});
    s.Seek(0);
    CQiang_LiJin bar;
    bar.name = L"原样";
    EXPECT_THROW(bar.Read(&s), const char*);
    EXPECT_TRUE(bar.points.empty());
    EXPECT_EQ(bar.name, L"原样");
}

} // namespace
} // namespace durvane
