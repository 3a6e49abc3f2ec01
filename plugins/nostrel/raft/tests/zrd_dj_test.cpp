// The slope edge: its size texts and slope angle, its record, copying and comparison, the top
// it takes from the rafts it runs along, and its solid with mitres at joints.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/slope_edge_solids.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

// Gives the edge's whole record as bytes, so a test can compare two edges by what they save. The
// bytes are copied out because the stream's buffer ends with this function.
std::vector<std::uint8_t> ZrdDjSaved(const ZrdDJ& edge) {
    sys::FileStream s;
    edge.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reads into an edge the caller already holds, so a test can still look at that edge after Read
// has thrown.
void ZrdDjLoad(const std::vector<std::uint8_t>& bytes, ZrdDJ& edge) {
    sys::FileStream s;
    // The qualified call names the MemoryStream version of Write, which takes a block of raw
    // bytes. An empty vector is skipped, so its data pointer is not handed on.
    if (!bytes.empty()) s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Read must start at the first byte, which holds the record's version.
    s.Seek(0);
    edge.Read(&s);
}

// The texts of the slope edge's rows 高, 宽 and 斜宽: the number at the start of the text cut
// to whole millimetres (no number 0), held to the row's limits without a word; 斜宽 typed as
// "J" and an angle (held to 20..90°) is the run height × tan(90° − angle), truncated:
// 600 × tan 30° = 346.4, 600 × tan 60° = 1039.2, 600 × tan 70° = 1648.5 (j10 counts as 20°).
// A 宽 or 斜宽 that would leave neither a width nor a slope changes nothing.
TEST(SlopeEdgeText, EachSizeRowTakesItsLeadingNumberHeldToItsLimits) {
    // Carries the expected value of all three sizes, so a row that also changes another row's
    // field fails.
    struct Case {
        const wchar_t* row;
        const wchar_t* text;
        int width, slopeWidth, height; // from an edge of width 300, run 100, height 600
    };
    // Some cases traced: J95 is held to 90°, and tan 0° gives a run of 0; Jx has no number, so 0
    // is held to 20° and gives 1648. 高 goes from 50 to 10000, so "-5" and "abc" both store 50,
    // while 宽 and 斜宽 may go down to 0.
    const Case cases[] = {
        {L"斜宽", L"J45", 300, 600, 600},     {L"斜宽", L"J60", 300, 346, 600},
        {L"斜宽", L"J30", 300, 1039, 600},    {L"斜宽", L"j20", 300, 1648, 600},
        {L"斜宽", L"j10", 300, 1648, 600},    {L"斜宽", L"J95", 300, 0, 600},
        {L"斜宽", L"J90", 300, 0, 600},       {L"斜宽", L"Jx", 300, 1648, 600},
        {L"斜宽", L"250", 300, 250, 600},     {L"斜宽", L"250ab", 300, 250, 600},
        {L"斜宽", L"20000", 300, 10000, 600}, {L"斜宽", L"-5", 300, 0, 600},
        {L"斜宽", L"abc", 300, 0, 600},       {L"高", L"20", 300, 100, 50},
        {L"高", L"20000", 300, 100, 10000},   {L"高", L"-5", 300, 100, 50},
        {L"高", L"300ab", 300, 100, 300},     {L"高", L"abc", 300, 100, 50},
        {L"高", L"700.5", 300, 100, 700},     {L"宽", L"450.9", 450, 100, 600},
        {L"宽", L"12000", 10000, 100, 600},   {L"宽", L"-5", 0, 100, 600},
        {L"宽", L"abc", 0, 100, 600},
    };
    for (const Case& c : cases) {
        // A new edge for each case, so no case starts from the sizes the last one stored. The run
        // is given as 100 directly, with the angle argument left at 0.
        ZrdDJ edge({0, 0}, {2000, 0}, 300, 100, 0, 600);
        sys::Variant value = sys::Variant::FromString(c.text);
        // The call reports success even for text without a number. It also writes the stored
        // number back into value, which is compared further down.
        EXPECT_TRUE(edge.SetProperty(c.row, &value)) << testing::PrintToString(c.text);
        EXPECT_EQ(edge.width, c.width) << testing::PrintToString(c.text);
        EXPECT_EQ(edge.slopeWidth, c.slopeWidth) << testing::PrintToString(c.text);
        EXPECT_EQ(edge.height, c.height) << testing::PrintToString(c.text);
        const int shown = std::wstring(c.row) == L"高"   ? c.height
                          : std::wstring(c.row) == L"宽" ? c.width
                                                         : c.slopeWidth;
        EXPECT_EQ(std::wstring(value.GetString()), std::to_wstring(shown)) << "the row shows what was stored";
    }
    // 10000 × tan 70° = 27474: held at 10000.
    ZrdDJ high({0, 0}, {2000, 0}, 300, 100, 0, 10000);
    // The upper limit applies to the computed run as well as to a typed one.
    sys::Variant j20 = sys::Variant::FromString(L"J20");
    EXPECT_TRUE(high.SetProperty(L"斜宽", &j20));
    EXPECT_EQ(high.slopeWidth, 10000);
    // With no width, a slope of 0 would leave no section: the previous run stays.
    ZrdDJ narrow({0, 0}, {2000, 0}, 0, 400, 0, 600);
    // 600 × tan 0° = 0, which together with the width of 0 is refused, though the call still
    // returns true.
    sys::Variant j90 = sys::Variant::FromString(L"J90");
    EXPECT_TRUE(narrow.SetProperty(L"斜宽", &j90));
    EXPECT_EQ(narrow.slopeWidth, 400);
    // The same rule from the other side: an angle of 90° gives a run of 0, so the width of 300 is
    // all that is left and cannot be set to 0.
    ZrdDJ flat({0, 0}, {2000, 0}, 300, 0, 90, 600);
    ASSERT_EQ(flat.slopeWidth, 0);
    sys::Variant zero = sys::Variant::FromString(L"0");
    EXPECT_TRUE(flat.SetProperty(L"宽", &zero));
    EXPECT_EQ(flat.width, 300);
}

// A run given as 0 is worked out from the angle and the height. The width of 100 steps in when
// that run is 0 too, as at 90°.
TEST(SlopeEdgeConstruction, NoWidthAndNoSlopeGivesAWidthOf100) {
    const ZrdDJ edge({0, 0}, {1000, 0}, 0, 0, 90, 600);
    EXPECT_EQ(edge.slopeWidth, 0);
    EXPECT_EQ(edge.width, 100);
    // 600 × tan(90° − 45°) = 600, so this edge has a section without any width.
    const ZrdDJ sloped({0, 0}, {1000, 0}, 0, 0, 45, 600);
    EXPECT_EQ(sloped.slopeWidth, 600);
}

// The common sample for the record and copy tests. Its values differ from those the edits in the
// copy test put in, so each edit is a real change.
ZrdDJ FullEdge() {
    ZrdDJ edge({100, 200}, {3100, 200}, 300, 600, 0, 600);
    // The top byte, 0xC2, does not come back from the record: after reading, the colour value is
    // 0x123456.
    edge.SetColor(sys::Color(0xC2123456u));
    edge.topOffset = -1500;
    edge.flags = ZrdBase::kSpacingByProjection;
    return edge;
}

TEST(SlopeEdgeRecord, VersionOneReadsBackVersionZeroKeepsTheColourANewerOneIsRefused) {
    const ZrdDJ edge = FullEdge();
    const std::vector<std::uint8_t> bytes = ZrdDjSaved(edge);
    EXPECT_EQ(bytes.at(0), 1);
    ZrdDJ back;
    ZrdDjLoad(bytes, back);
    EXPECT_EQ(back.topOffset, -1500);
    EXPECT_EQ(back.end, sys::Point2d(3100, 200));
    EXPECT_EQ(back.GetColor().Value(), 0x123456u);
    // Saving again and comparing all bytes also covers the saved fields that are not checked one
    // by one above.
    EXPECT_EQ(ZrdDjSaved(back), bytes);

    // Makes a version 0 record out of the version 1 bytes: the version byte becomes 0 and the last
    // four bytes, which hold the colour, are cut off.
    std::vector<std::uint8_t> old = bytes;
    old[0] = 0;
    old.resize(old.size() - 4);
    ZrdDJ fromOld;
    // Taken before loading, because a record without a colour must leave the one the constructor
    // gave.
    const std::uint32_t colour = fromOld.GetColor().Value();
    ZrdDjLoad(old, fromOld);
    EXPECT_EQ(fromOld.GetColor().Value(), colour);
    EXPECT_EQ(fromOld.height, 600);

    std::vector<std::uint8_t> newer = bytes;
    newer[0] = 2;
    // A version above 1 makes Read throw, and the edge must still save to the same bytes
    // afterwards.
    ZrdDJ kept = FullEdge();
    EXPECT_ANY_THROW(ZrdDjLoad(newer, kept));
    EXPECT_EQ(ZrdDjSaved(kept), bytes);
}

TEST(SlopeEdgeCopy, CloneCopiesRefusesAnotherClassAndEveryFieldCompares) {
    const ZrdDJ edge = FullEdge();
    ZrdDJ copy;
    edge.Clone(&copy);
    EXPECT_TRUE(edge.IsEqual(&copy));
    // An entity of another class as the target: Clone must throw instead of writing into it.
    ZrdCatch pit;
    try {
        edge.Clone(&pit);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdDJ err !");
    }
    // Each edit changes one field of a fresh sample, for example width 300 to 1 or topOffset −1500
    // to 0, so a field left out of IsEqual shows up by its index in the failure text.
    void (*edits[])(ZrdDJ&) = {
        [](ZrdDJ& e) { e.width = 1; },  [](ZrdDJ& e) { e.slopeWidth = 1; },
        [](ZrdDJ& e) { e.height = 1; }, [](ZrdDJ& e) { e.start.y = 0; },
        [](ZrdDJ& e) { e.end.x = 0; },  [](ZrdDJ& e) { e.topOffset = 0; },
        [](ZrdDJ& e) { e.flags = 0; },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        ZrdDJ other = FullEdge();
        edits[i](other);
        EXPECT_FALSE(edge.IsEqual(&other)) << i;
    }
    wchar_t text[200];
    ZrdDJ locked({0, 0}, {1000, 0}, 300, 600, 0, 600);
    locked.SetLocked(true);
    // The count is passed by pointer and opens the label as "(3个)". The three sizes follow, then
    // the lock mark.
    const int three = 3;
    locked.FormatGroupLabel(text, &three);
    EXPECT_EQ(std::wstring(text), L"(3个) 300*600*600 [锁]");
    EXPECT_STREQ(locked.MemberName(), L"0");
}

// Builds a rectangular raft with its corners counter-clockwise, provided x0 < x1 and y0 < y1.
ZrdRaft RectRaft(double x0, double y0, double x1, double y1, int topOffset, int thickness) {
    ZrdRaft raft;
    // Whatever outline a new raft has is dropped, so it ends up with exactly these four vertices.
    raft.outline.clear();
    for (sys::Point2d p : {sys::Point2d(x0, y0), {x1, y0}, {x1, y1}, {x0, y1}}) {
        RaftOutlineVertex v;
        v.point = p;
        raft.outline.push_back(v);
    }
    raft.topOffset = topOffset;
    // The thickness is held in 16 bits, so the argument must lie within 0 to 65535.
    raft.thickness = static_cast<std::uint16_t>(thickness);
    return raft;
}

// The two rafts meet along y = 0, from x = 0 to 4000, and the edge runs on that line. The third
// raft touches it nowhere.
TEST(SlopeEdgeTop, OneRaftEdgeGivesItsTopTwoRaftsTheDeeperBottomRaisedByTheHeight) {
    const ZrdRaft upper = RectRaft(0, 0, 4000, 3000, 0, 800);
    const ZrdRaft lower = RectRaft(0, -3000, 4000, 0, 0, 1500);
    const ZrdRaft far = RectRaft(10000, 0, 14000, 3000, 0, 800);
    ZrdDJ edge({1000, 0}, {3000, 0}, 300, 600, 0, 600);
    edge.SetTopFromRafts({&far}, 0);
    EXPECT_EQ(edge.topOffset, 0);
    // A value no raft would give, so the next check passes only if the call really sets the top.
    edge.topOffset = 77;
    edge.SetTopFromRafts({&upper}, 0);
    EXPECT_EQ(edge.topOffset, upper.TopElevation());
    // Both rafts have the same top offset, but the lower one is 1500 thick against 800, so its
    // bottom is the deeper and decides the result.
    edge.SetTopFromRafts({&upper, &lower}, 0);
    EXPECT_EQ(edge.topOffset, lower.BottomElevation() + 600);
    // An edge 2 mm beside the segment does not count, nor one overlapping it by under 5 mm.
    ZrdDJ beside({1000, 2}, {3000, 2}, 300, 600, 0, 600);
    beside.SetTopFromRafts({&upper}, 0);
    EXPECT_EQ(beside.topOffset, 0);
    // The raft's edge ends at x = 4000, so the overlap is 4000 − 3996 = 4 mm.
    ZrdDJ touching({3996, 0}, {6000, 0}, 300, 600, 0, 600);
    touching.SetTopFromRafts({&upper}, 0);
    EXPECT_EQ(touching.topOffset, 0);
}

TEST(SlopeEdgeSolid, WithoutWidthATriangularPrismWithWidthAQuadrangularOne) {
    const ZrdDJ triangle({0, 0}, {2000, 0}, 0, 600, 0, 600);
    const ZrdDJ trapezoid({0, 0}, {2000, 0}, 300, 600, 0, 600);
    auto solids = BuildSlopeEdgeSolids({&triangle}, 0);
    ASSERT_EQ(solids.size(), 1u);
    // Three section points at each of the two ends make 6 vertices; three sides and two end caps
    // make 5 faces. With four section points it is 8 and 6.
    EXPECT_EQ(solids[0]->VertexCount(), 6);
    EXPECT_EQ(solids[0]->Faces().size(), 5u);
    // Coordinates are in millimetres but the volume is in cubic metres, hence the 1e-9: here 0.36.
    EXPECT_NEAR(solids[0]->Volume(), 0.5 * 600 * 600 * 2000 * 1e-9, 1e-9);
    solids = BuildSlopeEdgeSolids({&trapezoid}, 0);
    EXPECT_EQ(solids[0]->VertexCount(), 8);
    EXPECT_EQ(solids[0]->Faces().size(), 6u);
    // (300 + 900) / 2 × 600 × 2000 mm³; a face turned inwards would change the sign.
    EXPECT_NEAR(solids[0]->Volume(), 0.72, 1e-9);
    // The top is at 0 and the solid reaches down by the height of 600.
    EXPECT_NEAR(solids[0]->BoundingBox().min.z, -600, 1e-9);
}

TEST(SlopeEdgeSolid, TwoEdgesAtARightAngleShareAMitreAndCollinearOnesKeepSquareEnds) {
    // Counter-clockwise round a raft corner: the strips lie on the left, inside.
    const ZrdDJ first({0, 0}, {2000, 0}, 300, 600, 0, 600);
    const ZrdDJ second({2000, 0}, {2000, 2000}, 300, 600, 0, 600);
    auto solids = BuildSlopeEdgeSolids({&first, &second}, 0);
    ASSERT_EQ(solids.size(), 2u);
    // The first's end cap lies on the diagonal plane through (2000, 0) at 45°.
    const sys::Point3d& outerTop = *solids[0]->Vertex(4 + 2);
    EXPECT_NEAR(outerTop.x, 2000 - 900, 1e-6);
    EXPECT_NEAR(outerTop.y, 900, 1e-6);
    // Vertex 2 of the second solid is on its start cap and must be the same point, so the two
    // solids meet without a gap or an overlap.
    const sys::Point3d& secondOuterTop = *solids[1]->Vertex(2);
    EXPECT_NEAR(secondOuterTop.x, 1100, 1e-6);
    EXPECT_NEAR(secondOuterTop.y, 900, 1e-6);

    // Continues the first edge in the same direction, so its end cap stays square at x = 2000.
    const ZrdDJ next({2000, 0}, {4000, 0}, 300, 600, 0, 600);
    solids = BuildSlopeEdgeSolids({&first, &next}, 0);
    EXPECT_NEAR(solids[0]->Vertex(4 + 2)->x, 2000, 1e-9);
    // 2 mm apart they are not joined.
    const ZrdDJ apart({2000, 2}, {2000, 2000}, 300, 600, 0, 600);
    solids = BuildSlopeEdgeSolids({&first, &apart}, 0);
    EXPECT_NEAR(solids[0]->Vertex(4 + 2)->x, 2000, 1e-9);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

// Notes the position and index of each grip offered through AddGrip and creates no records.
class ZrdDjGripList final : public sys::GripArray {
public:
    std::vector<std::pair<sys::Point3d, int>> added;
    sys::GripRecord* AddGrip(const sys::Point3d& p, int index) override {
        added.push_back({p, index});
        return nullptr;
    }
    // The ready grip is handed over with its ownership, so it is deleted here or it would leak.
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        delete grip;
        return nullptr;
    }
};

TEST(SlopeEdgeGrips, ASmallSidewaysDragKeepsTheLineAndAnEndStays50Away) {
    ZrdDJ edge({0, 0}, {2000, 0}, 300, 600, 0, 600);
    ZrdDjGripList grips;
    edge.GetGrips(&grips);
    ASSERT_EQ(grips.added.size(), 2u);
    // Index 2 is the end and 1 the start. The move is an offset from the grip's own position:
    // (2500, 70) is put back on the line as (2500, 0).
    sys::Grip endGrip(sys::Point3d(2000, 0, 0), 2);
    edge.MoveGrip(&endGrip, {sys::Point3d(500, 70, 0), 1.0}, false, true);
    EXPECT_EQ(edge.end, sys::Point2d(2500, 0));
    sys::Grip startGrip(sys::Point3d(0, 0, 0), 1);
    // The start would come to x = 2480, 20 short of the end at 2500, so it is held at 2500 − 50 =
    // 2450.
    edge.MoveGrip(&startGrip, {sys::Point3d(2480, 10, 0), 1.0}, false, true);
    EXPECT_NEAR(edge.start.x, 2450, 1e-9);
    EXPECT_NEAR(edge.start.y, 0, 1e-9);
    // The offset still counts from the grip's (0, 0), not from the start now at 2450. At 300
    // sideways the line is no longer kept.
    edge.MoveGrip(&startGrip, {sys::Point3d(0, 300, 0), 1.0}, false, true);
    EXPECT_EQ(edge.start, sys::Point2d(0, 300));
    edge.SetLocked(true);
    ZrdDjGripList none;
    edge.GetGrips(&none);
    EXPECT_TRUE(none.added.empty());
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

TEST(SlopeEdgeDrawing, BothOutlinesHatchedAndForExportTheirLines) {
    ZrdDJ edge({0, 0}, {2000, 0}, 300, 600, 0, 600);
    drawtest::RecordingSink plan;
    edge.WorldDraw(&plan, 0);
    EXPECT_EQ(plan.CallsOf("DrawPolyline").size(), 2u);
    EXPECT_EQ(plan.CallsOf("FillPolygon2d").size(), 1u);
    drawtest::RecordingSink cad;
    cad.kind = sys::kDrawKindCad;
    // The cast holds only as long as DrawInPenColor just reads the options, since the array itself
    // is const.
    const std::uint32_t options[2] = {0, 1};
    edge.DrawInPenColor(&cad, const_cast<std::uint32_t*>(options));
    // Two outlines with four sides each.
    EXPECT_EQ(cad.lines.size(), 8u);
    drawtest::RecordingSink off;
    const std::uint32_t none[2] = {1, 0};
    edge.DrawInPenColor(&off, const_cast<std::uint32_t*>(none));
    EXPECT_TRUE(off.lines.empty());
    edge.SetLocked(true);
    drawtest::RecordingSink locked;
    edge.WorldDraw(&locked, 0);
    // While locked, the hatch goes out as one vertex buffer and takes the place of the polylines.
    EXPECT_EQ(locked.CallsOf("DrawVertexBuffer").size(), 1u);
    EXPECT_TRUE(locked.CallsOf("DrawPolyline").empty());
}

} // namespace
} // namespace nostrel
