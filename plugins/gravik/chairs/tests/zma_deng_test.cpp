// The chair group of a slab: its frame over the slab, the count of a rectangular and of a
// staggered grid, the label and the rebar-list row, the property edits that lay it out
// again, and its stored record.
#include <gtest/gtest.h>

#include "plugins/gravik/chairs/zma_deng.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

Gravik Slab(double width, double height, std::int32_t thickness) {
    std::vector<sys::Point2d> points = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    Gravik slab(points.data(), 4, false);
    slab.SetThickness(thickness);
    return slab;
}

class Shapes final : public sys::ZrRebarBase::Perform {
public:
    std::vector<int> special, straight;
    void FreeShape(const sys::RebarShapeVertex*, int, int, int) override {}
    void Polyline(const sys::RebarShapeVertex*, int, int, int) override {}
    void Stirrup(std::uint64_t, std::uint64_t, int, int, int) override {}
    void StraightBar(std::uint64_t length, int end1, int end2, int last) override {
        straight = {static_cast<int>(length), end1, end2, last};
    }
    void Special(const int values[4], int kind) override { special = {values[0], values[1], values[2], kind}; }
};

TEST(Chairs, ARectangularGridOverA3000By4000Slab) {
    const Gravik slab = Slab(3000, 4000, 120);
    ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
    chairs.LayOut();
    EXPECT_EQ(chairs.startX, 300);
    EXPECT_EQ(chairs.startY, 300);
    EXPECT_EQ(chairs.extentX, 3000);
    EXPECT_EQ(chairs.extentY, 4000);
    EXPECT_EQ(chairs.columns, 6);
    EXPECT_EQ(chairs.rows, 7);
    EXPECT_EQ(chairs.count, 35) << "5 × 7 inside; the far lines are not strictly inside";
    EXPECT_EQ(chairs.LabelText(), L"马凳80高 35个");
    EXPECT_EQ(chairs.labelOffset, sys::Point2d(0, 0));
    std::wstring row;
    chairs.AppendDescription(&row);
    EXPECT_EQ(row, L"600x600矩");
    Shapes shapes;
    chairs.DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(shapes.special, (std::vector<int>{100, 80, 100, 2}));
}

TEST(Chairs, AStaggeredGridAddsTheShiftedPositions) {
    const Gravik slab = Slab(3000, 4000, 120);
    ZMaDeng chairs(L"马凳", L"C8@600*600梅", slab, L"S/2", 40);
    chairs.LayOut();
    EXPECT_EQ(chairs.pattern, 0);
    EXPECT_EQ(chairs.count, 35 + 24) << "the second pass at (600, 600) + k·600 inside: 4 × 6";
}

class Listed final : public sys::HandledTableOnlyAdd {
public:
    std::vector<sys::ZrRebarBase*> rows;
    void AddRebar(sys::ZrRebarBase* bar) override { rows.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

// Partition 1 below y = 700, 2 above it; the list shows partition 2.
class HalvesAt700 final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->y < 700 ? 1 : 2; }
};

TEST(Chairs, TheGroupListsInThePartitionOfItsLabel) {
    const HalvesAt700 partitions;
    // The label point of the 1000 × 1000 slab is (500, 500); hooks sit 300 above it.
    for (const auto& [type, listed] : {std::pair{L"马凳", 0}, std::pair{L"S钩", 1}}) {
        const Gravik slab = Slab(1000, 1000, 120);
        ZMaDeng chairs(type, L"C8@600*600矩", slab, L"S/2", 40);
        Listed list;
        EXPECT_EQ(chairs.CollectRebarIn(&list, &partitions), listed);
        EXPECT_EQ(list.rows.size(), static_cast<std::size_t>(listed));
        EXPECT_EQ(chairs.CollectRebarIn(&list, nullptr), 1) << "without partitions every group lists";
        EXPECT_EQ(chairs.CollectRebar(&list, 0, nullptr), 1);
    }
}

TEST(Chairs, HooksSitAboveTheirLabelAndListAsStraightBars) {
    const Gravik slab = Slab(3000, 4000, 150);
    ZMaDeng hooks(L"S钩", L"C12@600*600矩", slab, L"S/2", 30);
    EXPECT_EQ(hooks.labelOffset, sys::Point2d(0, 300));
    Shapes shapes;
    hooks.DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(shapes.straight, (std::vector<int>{120, -2, 2, 100}));
    hooks.type = L"马凳";
    hooks.DescribeShape(&shapes, 0, 0);
    EXPECT_EQ(shapes.special[0], 120) << "ten diameters";
}

// A number typed over a chair row is the value's whole number ("1200ab" is 1200, a text without
// one 0, which lays no chairs), nothing said; one its 16 bits cannot keep (70000 would wrap to
// 4464, -32769 to 32767) is refused, the chairs keeping what they had.
TEST(Chairs, ANumberRowTakesTheWholeNumberAndRefusesOnlyWhatItsSixteenBitsCannotKeep) {
    const Gravik slab = Slab(3000, 4000, 120);
    ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
    chairs.LayOut();
    const int count = chairs.count;
    for (const wchar_t* typed : {L"70000", L"-32769"}) {
        sys::Variant value = sys::Variant::FromString(typed);
        EXPECT_FALSE(chairs.SetProperty(L"X间距", &value)) << static_cast<const void*>(typed);
        EXPECT_EQ(chairs.count, count);
    }
    sys::Variant none = sys::Variant::FromString(L"abc");
    EXPECT_TRUE(chairs.SetProperty(L"X间距", &none));
    EXPECT_EQ(chairs.spacingX, 0);
    EXPECT_EQ(chairs.count, 0) << "a spacing of 0 lays no chairs";
    sys::Variant lettered = sys::Variant::FromString(L"1200ab");
    EXPECT_TRUE(chairs.SetProperty(L"X间距", &lettered));
    EXPECT_EQ(chairs.spacingX, 1200);
    sys::Variant deduction = sys::Variant::FromString(L"40000");
    EXPECT_FALSE(chairs.SetProperty(L"高度扣减", &deduction));
    sys::Variant spacing = sys::Variant::FromString(L"1200");
    EXPECT_TRUE(chairs.SetProperty(L"X间距", &spacing));
    EXPECT_EQ(chairs.columns, (3000 - 600) / 1200 + 2);
}

// A negative number fits the row's 16 bits and is stored as typed, a spacing row laying the
// grid out again by the same rule as any other spacing. The 3000 x 4000 slab, C8@600*600矩,
// start S/2 = 300 each way, 40 deducted; the rows stay y = 300 + 600j, j = 0..6 (7 inside).
TEST(Chairs, ANegativeNumberIsStoredAndLaidOutByTheRule) {
    const struct {
        const char* working;
        std::vector<std::pair<const wchar_t*, const wchar_t*>> edits;
        std::int32_t thickness, spacingX, spacingY;
        std::uint16_t columns, rows, count;
        const wchar_t* label;
    } cases[] = {
        {"板厚 -100: no new layout, height -100 - 40 = -140", {{L"板厚", L"-100"}}, -100, 600, 600, 6, 7, 35,
         L"马凳-140高 35个"},
        {"X间距 -600: trunc((3000 - 600) / -600) + 2 = -4 + 2 < 0, no column", {{L"X间距", L"-600"}}, 120, -600, 600,
         0, 7, 0, L"马凳80高 0个"},
        {"Y间距 -600: trunc((4000 - 600) / -600) + 2 = -5 + 2 < 0, no row", {{L"Y间距", L"-600"}}, 120, 600, -600, 6,
         0, 0, L"马凳80高 0个"},
        {"X起步距 2000, then X间距 -600: trunc((3000 - 4000) / -600) + 2 = 1 + 2 = 3 columns at x = 2000, 1400, "
         "800, all inside: 3 x 7 = 21 (with 600: trunc(-1000 / 600) + 2 = 1 column, 7 chairs)",
         {{L"X起步距", L"2000"}, {L"X间距", L"-600"}}, 120, -600, 600, 3, 7, 21, L"马凳80高 21个"},
    };
    for (const auto& c : cases) {
        const Gravik slab = Slab(3000, 4000, 120);
        ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
        chairs.LayOut();
        for (const auto& [row, typed] : c.edits) {
            sys::Variant value = sys::Variant::FromString(typed);
            EXPECT_TRUE(chairs.SetProperty(row, &value)) << c.working;
        }
        EXPECT_EQ(chairs.thickness, c.thickness) << c.working;
        EXPECT_EQ(chairs.spacingX, c.spacingX) << c.working;
        EXPECT_EQ(chairs.spacingY, c.spacingY) << c.working;
        EXPECT_EQ(chairs.columns, c.columns) << c.working;
        EXPECT_EQ(chairs.rows, c.rows) << c.working;
        EXPECT_EQ(chairs.count, c.count) << c.working;
        EXPECT_EQ(chairs.LabelText(), c.label) << c.working;
    }
}

// The start formula's value kept to the 16 bits the record gives it, held at their nearest end
// when past them, so the grid the project reads back is the grid laid. The 3000 x 4000 slab,
// C8@600*600矩: columns (3000 - 2s) / 600 + 2, rows (4000 - 2s) / 600 + 2, a chair counted where
// it lies strictly inside.
TEST(Chairs, AStartPastSixteenBitsIsHeldAtTheirEndAndComesBackAsLaid) {
    const struct {
        const wchar_t* formula;
        const char* working;
        std::int32_t start;
        std::uint16_t columns, rows, count;
    } cases[] = {
        {L"S/2", "300: 6 x 7 at 300 + 600k, all inside", 300, 6, 7, 35},
        {L"32767", "(3000 - 65534) / 600 + 2 < 0: no column, no chair", 32767, 0, 0, 0},
        {L"S*100", "60000 held at 32767, not wrapped to -5536 nor taken as 0 (which lays 4 x 6 = 24 from the "
                   "edge): no chair",
         32767, 0, 0, 0},
        {L"-32768", "(3000 + 65536) / 600 + 2 = 116 columns at -32768 + 600k, inside for k = 55..59 (232 .. "
                    "2632): 5; (4000 + 65536) / 600 + 2 = 117 rows, inside for j = 55..61 (232 .. 3832): 7; 35",
         -32768, 116, 117, 35},
        {L"0-S*100", "-60000 held at -32768: as above", -32768, 116, 117, 35},
    };
    for (const auto& c : cases) {
        const Gravik slab = Slab(3000, 4000, 120);
        ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, c.formula, 40);
        chairs.LayOut();
        EXPECT_EQ(chairs.startX, c.start) << c.working;
        EXPECT_EQ(chairs.startY, c.start) << c.working;
        EXPECT_EQ(chairs.columns, c.columns) << c.working;
        EXPECT_EQ(chairs.rows, c.rows) << c.working;
        EXPECT_EQ(chairs.count, c.count) << c.working;
        sys::FileStream s;
        chairs.Write(&s);
        s.Seek(0);
        ZMaDeng back;
        back.Read(&s);
        EXPECT_EQ(back.startX, c.start) << c.working;
        back.LayOut();
        EXPECT_EQ(back.count, c.count) << "laid again from the record: " << c.working;
    }
}

TEST(Chairs, SpacingEditsLayOutAgainAndZeroDividesNothing) {
    const Gravik slab = Slab(3000, 4000, 120);
    ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
    chairs.LayOut();
    sys::Variant zero = sys::Variant::FromInt(0);
    EXPECT_TRUE(chairs.SetProperty(L"X间距", &zero));
    EXPECT_EQ(chairs.count, 0);
    sys::Variant spacing = sys::Variant::FromInt(1200);
    EXPECT_TRUE(chairs.SetProperty(L"X间距", &spacing));
    EXPECT_EQ(chairs.columns, (3000 - 600) / 1200 + 2);
    EXPECT_EQ(chairs.count, 3 * 7) << "300, 1500 and 2700 across";
    sys::Variant thickness = sys::Variant::FromInt(200);
    EXPECT_TRUE(chairs.SetProperty(L"板厚", &thickness));
    EXPECT_EQ(chairs.count, 21) << "the thickness changes the label, not the count";
    EXPECT_EQ(chairs.LabelText(), L"马凳160高 21个");
    sys::Variant bad = sys::Variant::FromString(L"xyz");
    EXPECT_FALSE(chairs.SetProperty(L"级别直径", &bad));
    EXPECT_EQ(chairs.bar.DiameterInt(), 8);
}

// Slabs that are not rectangles: the frame's corner and extents come from the whole outline.
TEST(Chairs, TheFrameOfAnOutlineThatIsNoRectangle) {
    const struct {
        const char* name;
        std::vector<sys::Point2d> outline;
        std::int32_t extentX, extentY;
        std::uint16_t columns, rows, count;
    } cases[] = {
        // L of 6000 × 3000 below and 3000 × 3000 above on the left; the corner at (0, 0) is
        // square, the frame runs along X and Y from (0, 0), 6000 × 6000. Start 600/2 = 300:
        // (6000 − 600) / 600 + 2 = 11 lines each way at 300 + 600·k. Strictly inside: below
        // y = 3000 the rows 300 … 2700 (5) × the columns 300 … 5700 (10) = 50; above it the
        // rows 3300 … 5700 (5) × the columns 300 … 2700 (5) = 25; 75 in all.
        {"L", {{0, 0}, {6000, 0}, {6000, 3000}, {3000, 3000}, {3000, 6000}, {0, 6000}}, 6000, 6000, 11, 11, 75},
        // Parallelogram leaning right by 1200 over 3000: no square corner at (0, 0); the first
        // edge gives X = (1, 0), Y = (0, 1); extents 5200 (the far top corner) and 3000.
        // Columns (5200 − 600) / 600 + 2 = 9, rows (3000 − 600) / 600 + 2 = 6. A row at y lies
        // between x = 0.4·y and 4000 + 0.4·y: y 300 → x 300 … 3900 (7); 900 → 900 … 3900 (6);
        // 1500 → 900 … 4500 (7); 2100 → 900 … 4500 (7); 2700 → 1500 … 4500 (6); 3300 is out:
        // 33 chairs.
        {"parallelogram", {{0, 0}, {4000, 0}, {5200, 3000}, {1200, 3000}}, 5200, 3000, 9, 6, 33},
    };
    for (const auto& c : cases) {
        Gravik slab(c.outline.data(), static_cast<int>(c.outline.size()), false);
        slab.SetThickness(120);
        ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
        chairs.LayOut();
        EXPECT_EQ(chairs.origin, sys::Point2d(0, 0)) << c.name;
        EXPECT_EQ(chairs.directionX, sys::Point2d(1, 0)) << c.name;
        EXPECT_EQ(chairs.directionY, sys::Point2d(0, 1)) << c.name;
        EXPECT_EQ(chairs.extentX, c.extentX) << c.name;
        EXPECT_EQ(chairs.extentY, c.extentY) << c.name;
        EXPECT_EQ(chairs.columns, c.columns) << c.name;
        EXPECT_EQ(chairs.rows, c.rows) << c.name;
        EXPECT_EQ(chairs.count, c.count) << c.name;
    }
}

TEST(Chairs, AnExclusionOfTwoPointsExcludesNothing) {
    const Gravik slab = Slab(3000, 4000, 120);
    ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
    chairs.exclusion = {{0, 0}, {3000, 4000}};
    chairs.LayOut();
    EXPECT_EQ(chairs.count, 35);
    chairs.exclusion = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    chairs.LayOut();
    EXPECT_EQ(chairs.count, 35 - 4) << "300 and 900 each way lie inside the corner square";
}

std::vector<std::uint8_t> Saved(const ZMaDeng& chairs) {
    sys::FileStream s;
    chairs.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(Chairs, TheRecordComesBackAndANewerOneIsRefused) {
    const Gravik slab = Slab(3000, 4000, 120);
    ZMaDeng chairs(L"马凳", L"C8@600*600矩", slab, L"S/2", 40);
    chairs.LayOut();
    chairs.number = L"MD1";
    chairs.SetLayer(2);
    std::vector<std::uint8_t> bytes = Saved(chairs);
    ZMaDeng back;
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    back.Read(&s);
    EXPECT_EQ(Saved(back), bytes);
    EXPECT_EQ(back.count, 35);
    EXPECT_EQ(back.Layer(), 2);
    EXPECT_FALSE(back.IsEqual(&chairs)) << "the working polygon is not stored";
    bytes[0] = 3;
    ZMaDeng refused;
    sys::FileStream n;
    n.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    n.Seek(0);
    EXPECT_THROW(refused.Read(&n), const char*);
    EXPECT_EQ(Saved(refused), Saved(ZMaDeng()));
}

} // namespace
} // namespace gravik
