// The raft rebar object's outline, bar count and lines, label point, kind from layer codes,
// layer, list line, typed queries, its groups' range and count, and the rebar list.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace nostrel {
namespace {

// Bars along x, 3000 long, spread along y over width w at the spacing.
void ZrdAddRebarGeometrySpread(ZrdAddRebar& o, double w, const wchar_t* spec = L"C12@200") {
    o.spec = sys::RebarAltSpacingSpec::FromText(spec);
    o.barDir = sys::Point3d(1, 0, 0);
    o.spreadDir = sys::Point3d(0, 1, 0);
    o.firstStart = sys::Point3d(0, 0, 0);
    o.lastStart = sys::Point3d(0, w, 0);
    // Equal first and last lengths make the outline a rectangle of 3000 by w with its far corner
    // at (3000, w). Tests that need other lengths overwrite both fields after this call.
    o.firstLength = o.lastLength = 3000;
}

TEST(ZrdAddRebarGeometry, BarCountByWidthAndSpacing) {
    struct Case {
        double w;
        int bars;
    };
    // A width up to 50 takes one bar and 51 takes two. Beyond that each full 200 adds a bar, and a
    // remainder over 90 adds one more: 290 is 200 + 90 and stays at 2 bars, 291 is 200 + 91 and
    // takes 3. Likewise 1090 leaves 90 and keeps the 6 bars of 1000, while 1100 leaves 100 and
    // gets 7.
    for (const Case& c : {Case{1000, 6}, Case{1090, 6}, Case{1100, 7}, Case{50, 1}, Case{51, 2}, Case{150, 2},
                          Case{200, 2}, Case{290, 2}, Case{291, 3}}) {
        ZrdAddRebar o;
        ZrdAddRebarGeometrySpread(o, c.w);
        EXPECT_EQ(o.BarCount(), c.bars) << c.w;
    }
    ZrdAddRebar narrow;
    ZrdAddRebarGeometrySpread(narrow, 30);
    // A width of 30 would give a single bar by the rule above; two groups raise the count to two,
    // one bar for each.
    narrow.groups.resize(2);
    EXPECT_EQ(narrow.BarCount(), 2) << "a narrow spread of two groups";
    ZrdAddRebar none;
    ZrdAddRebarGeometrySpread(none, 1000, L"");
    EXPECT_EQ(none.BarCount(), 0);
}

TEST(ZrdAddRebarGeometry, TheLastBarLiesOnTheLastStart) {
    ZrdAddRebar o;
    ZrdAddRebarGeometrySpread(o, 1100);
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    ASSERT_EQ(lines.size(), 7u);
    // The bars keep the full spacing from the first start, 0 to 1000, and what is left of the
    // width goes into the last gap, here 100, instead of being shared over all gaps.
    for (int i = 0; i < 6; ++i) EXPECT_DOUBLE_EQ(lines[static_cast<std::size_t>(i)].start.y, 200.0 * i);
    EXPECT_DOUBLE_EQ(lines.back().start.y, 1100);
    EXPECT_DOUBLE_EQ(lines.back().end.x, 3000);
    std::vector<ZrdAddRebar::BarLine> shifted;
    // With true the two outer bars move in by 1, from 0 to 1 and from 1100 to 1099, while the
    // inner ones keep their places, so the second bar stays at 200.
    o.BarLines(&shifted, true);
    EXPECT_DOUBLE_EQ(shifted.front().start.y, 1) << "moved in by the direction's perpendicular";
    EXPECT_DOUBLE_EQ(shifted.back().start.y, 1099);
    EXPECT_DOUBLE_EQ(shifted[1].start.y, 200);
    // The label sits on a real bar, not at the middle of the width: index 7 / 2 = 3 lies at 3 *
    // 200 = 600, where half the width would be 550.
    const sys::Point2d label = o.LabelPoint();
    EXPECT_DOUBLE_EQ(label.x, 1500);
    EXPECT_DOUBLE_EQ(label.y, 600) << "the middle of bar 3 of 7";
    ZrdAddRebar one;
    ZrdAddRebarGeometrySpread(one, 40);
    // The vector still holds the seven lines from above; emptying it lets the size check count
    // this object's line alone.
    lines.clear();
    one.BarLines(&lines, false);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_DOUBLE_EQ(lines[0].start.y, 20) << "one bar in the middle";
}

TEST(ZrdAddRebarGeometry, RadialBars) {
    ZrdAddRebar o;
    ZrdAddRebarGeometrySpread(o, 0);
    o.kindFlags = ZrdAddRebar::kRadialBars;
    o.firstStart = sys::Point3d(0, 0, 0);
    o.lastStart = sys::Point3d(0, 1000, 0);
    o.firstLength = 301;
    o.lastLength = 900;
    // For radial bars this field holds the number of bars, so neither the width nor the spacing
    // decides the count.
    o.defaultGroup.rangeFirst = 4;
    EXPECT_EQ(o.BarCount(), 4);
    std::vector<ZrdAddRebar::BarLine> lines;
    o.BarLines(&lines, false);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_DOUBLE_EQ(lines[3].start.x, 300) << "301 / 3 in whole millimetres";
    EXPECT_DOUBLE_EQ(lines[3].end.x, 900);
    // The radial label takes the middle of the first length without that rounding: 301 / 2 =
    // 150.5.
    EXPECT_EQ(o.LabelPoint(), sys::Point2d(150.5, 0));
    o.defaultGroup.owner = &o;
    std::uint16_t multiplier = 0;
    EXPECT_EQ(o.defaultGroup.GetCount(&multiplier, 0), 4);
    int first = -1, last = -1;
    // The 4 in rangeFirst is a count here, so the range runs over indices 0 to 3 and does not
    // begin at bar 4.
    o.defaultGroup.BarRange(&first, &last);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 3);
}

TEST(ZrdAddRebarGeometry, GroupRangesAndCounts) {
    ZrdAddRebar o;
    ZrdAddRebarGeometrySpread(o, 1100); // 7 bars
    ZrdAddRebar::ChildRebar g;
    // This group stands outside the object's own list, so it is linked by hand; its ranges below
    // follow the owner's bar count, first 7 and then 6.
    g.owner = &o;
    struct Case {
        std::uint8_t flags;
        int first, last, count;
    };
    // Parity goes by the bar's index from 0. Of bars 0 to 6 the even ones are 0, 2, 4, 6 and the
    // odd ones 1, 3, 5, so the odd range also starts and ends on odd indices. Without flags the
    // group takes all 7.
    for (const Case& c : {Case{ZrdAddRebar::ChildRebar::kEvenBars, 0, 6, 4}, Case{ZrdAddRebar::ChildRebar::kOddBars, 1, 5, 3},
                          Case{0, 0, 6, 7}}) {
        g.flags = c.flags;
        int first = -1, last = -1;
        g.BarRange(&first, &last);
        EXPECT_EQ(first, c.first) << int(c.flags);
        EXPECT_EQ(last, c.last) << int(c.flags);
        EXPECT_EQ(g.GroupBarCount(), c.count) << int(c.flags);
    }
    ZrdAddRebarGeometrySpread(o, 1000); // 6 bars
    g.flags = ZrdAddRebar::ChildRebar::kExplicitRange;
    g.rangeFirst = 3;
    // The stored end may lie past the last bar: 9 is held to index 5, which leaves bars 3, 4 and
    // 5.
    g.rangeLast = 9;
    int first = -1, last = -1;
    g.BarRange(&first, &last);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(last, 5);
    EXPECT_EQ(g.GroupBarCount(), 3);
    // A range that starts behind the last bar counts as empty; plain arithmetic on the clipped end
    // would give 5 - 7 + 1 = -1.
    g.rangeFirst = 7;
    EXPECT_EQ(g.GroupBarCount(), 0);
    // An even and an odd group of one range share its bars: range 3..5 of 6 bars holds
    // position 4 (even, 1 bar) and positions 3, 5 (odd, 2 bars).
    g.rangeFirst = 3;
    g.flags = ZrdAddRebar::ChildRebar::kExplicitRange | ZrdAddRebar::ChildRebar::kEvenBars;
    EXPECT_EQ(g.GroupBarCount(), 1);
    g.flags = ZrdAddRebar::ChildRebar::kExplicitRange | ZrdAddRebar::ChildRebar::kOddBars;
    EXPECT_EQ(g.GroupBarCount(), 2);
    o.spec = sys::RebarAltSpacingSpec::FromText(L"C12/14@200");
    sys::GradeDiameter spec;
    g.flags = ZrdAddRebar::ChildRebar::kOddBars;
    g.GetGradeDiameter(&spec);
    EXPECT_EQ(spec.DiameterInt(), 14) << "odd bars take the second diameter";
    g.flags = ZrdAddRebar::ChildRebar::kEvenBars;
    g.GetGradeDiameter(&spec);
    EXPECT_EQ(spec.DiameterInt(), 12);
}

TEST(ZrdAddRebarServices, KindFromLayerCode) {
    struct Case {
        int code;
        int kind;
        bool y;
    };
    // The codes follow no formula, so each pair stands for itself. Codes 23 and 24 give the same
    // kind 4 and differ in direction alone, as 0 and 1 do for kind 0.
    for (const Case& c : {Case{-3, 0, false}, Case{0, 0, false}, Case{1, 0, true}, Case{3, 2, true}, Case{5, 1, true},
                          Case{10, 5, false}, Case{11, 6, false}, Case{13, 3, true}, Case{15, 8, true},
                          Case{20, 15, false}, Case{21, 11, false}, Case{22, 12, false}, Case{23, 4, true},
                          Case{24, 4, false}}) {
        ZrdAddRebar o;
        // Both flags are set beforehand so that a conversion which merely merged its bits into the
        // old value would fail below.
        o.kindFlags = ZrdAddRebar::kLockedBit | ZrdAddRebar::kOutlineOnly;
        o.SetKindFromLayerCode(c.code);
        EXPECT_EQ(o.RebarKind(), c.kind) << c.code;
        EXPECT_EQ(!o.IsXDirection(), c.y) << c.code;
        EXPECT_FALSE(o.IsLocked()) << "the whole byte is replaced";
    }
    ZrdAddRebar kept;
    kept.kindFlags = 7;
    // Code 26 leaves the byte as it was, and 27 adds the direction bit and keeps kind 7, unlike
    // the codes in the table, which replace everything.
    kept.SetKindFromLayerCode(26);
    EXPECT_EQ(kept.kindFlags, 7);
    kept.SetKindFromLayerCode(27);
    EXPECT_EQ(kept.kindFlags, 7 | ZrdAddRebar::kYDirection);
}

class LayerDocument final : public korvath::testing::NullDocument {
public:
    // The value differs from the 5 which the test passes to SetLayer, so the result tells where
    // the layer came from.
    std::int64_t CurrentLayer() override { return 9; }
};
class LayerApplication final : public korvath::testing::NullApplication {
public:
    LayerDocument document;
    sys::Document* GetDocument() override { return &document; }
};

TEST(ZrdAddRebarServices, TheLayerFollowsTheKind) {
    LayerApplication app;
    // The application has to be in place before SetLayer asks for the current layer. Being
    // declared after app, the scope also ends before app is destroyed.
    korvath::testing::ScopedAppInstance scope(&app);
    ZrdAddRebar o;
    o.kindFlags = 2;
    // The argument is not taken over for either kind tested: kind 2 goes to layer 1, and kind 12
    // below to the current layer.
    o.SetLayer(5);
    EXPECT_EQ(o.Layer(), 1);
    o.kindFlags = 12;
    o.SetLayer(5);
    EXPECT_EQ(o.Layer(), 9) << "the document's current layer";
    EXPECT_STREQ(o.DisplayName(), L"筏板:底加筋");
    o.kindFlags = 14;
    EXPECT_STREQ(o.DisplayName(), L"");
}

TEST(ZrdAddRebarServices, ListLinesAndEntries) {
    ZrdAddRebar a;
    a.kindFlags = 11;
    a.label = L"JJ1";
    a.SetLayer(0);
    wchar_t text[200] = {};
    // A count of 1 is left out of the line, while 3 is written behind the label as "(3个)".
    a.ListText(text, 1);
    EXPECT_STREQ(text, L"面加筋 JJ1 图层0");
    a.kindFlags = 12;
    a.ListText(text, 3);
    EXPECT_STREQ(text, L"底加筋 JJ1(3个) 图层0");
    // The text stops at 199 characters, which with the terminator fills the array of 200 exactly.
    a.label.assign(400, L'L');
    a.ListText(text, 1);
    EXPECT_EQ(std::wstring(text).size(), 199u) << "a long label is cut";
    ZrdAddRebar b, c;
    b.label = c.label = L"JJ2";
    b.kindFlags = c.kindFlags = 11;
    b.spec = c.spec = sys::RebarAltSpacingSpec::FromText(L"C12@200");
    // Label, kind and spec agree here; below, a change of spacing from 200 to 150 is enough to
    // make separate entries.
    EXPECT_TRUE(b.SameListEntry(c));
    c.spec = sys::RebarAltSpacingSpec::FromText(L"C12@150");
    EXPECT_FALSE(b.SameListEntry(c));
}

TEST(ZrdAddRebarServices, TypedQueries) {
    ZrdAddRebar o;
    ZrdAddRebarGeometrySpread(o, 1000);
    // Raising the first start must not disturb the plan queries, which give x and y; the height
    // comes back through TopElevation at the end.
    o.firstStart.z = 2500;
    sys::Bound2d box;
    ASSERT_TRUE(o.GetProperty(2, &box));
    EXPECT_EQ(box.max, sys::Point2d(3000, 1000));
    std::vector<std::vector<sys::PolyVertex>> polylines;
    ASSERT_TRUE(o.GetProperty(4, &polylines));
    ASSERT_EQ(polylines.size(), 1u);
    ASSERT_EQ(polylines[0].size(), 4u);
    EXPECT_EQ(polylines[0][2].point, sys::Point2d(3000, 1000));
    std::int32_t grade = 77;
    EXPECT_TRUE(o.GetProperty(1001, &grade));
    EXPECT_TRUE(o.GetProperty(1002, &grade));
    // The two queries before may have written to grade, so it is set again to show that a refused
    // query leaves its output alone. Callers have to check the result before they use the value.
    grade = 77;
    EXPECT_FALSE(o.GetProperty(3, &grade));
    EXPECT_EQ(grade, 77) << "untouched";
    EXPECT_EQ(o.TopElevation(), 2500) << "no floor: its storey height is 0";
}

struct ListDouble final : sys::HandledTableOnlyAdd {
    // The pointers refer to groups inside the tested object, which must outlive this list.
    std::vector<sys::ZrRebarBase*> bars;
    void AddRebar(sys::ZrRebarBase* bar) override { bars.push_back(bar); }
    void AddRebarId(std::uint64_t) override {}
};

struct Halves final : sys::PartitionObj {
    // Partition 2 is selected and points are split at x = 1000. Edges give 0, so a match in this
    // double can come from a point alone.
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 1000 ? 1 : 2; }
};

TEST(ZrdAddRebarServices, TheRebarList) {
    ZrdAddRebar o;
    ListDouble all;
    EXPECT_EQ(o.CollectRebar(&all, 0, nullptr), 1);
    ASSERT_EQ(all.bars.size(), 1u);
    EXPECT_EQ(all.bars[0], &o.defaultGroup);
    // Once the object has groups of its own, they are listed instead of the default group: three
    // entries, not four.
    o.groups.resize(3);
    ListDouble three;
    o.CollectRebar(&three, 0, nullptr);
    ASSERT_EQ(three.bars.size(), 3u);
    EXPECT_EQ(three.bars[2], &o.groups[2]);
    ZrdAddRebar radial;
    radial.kindFlags = ZrdAddRebar::kRadialBars;
    radial.barDir = sys::Point3d(1, 0, 0);
    radial.firstLength = 600; // label at x 300: partition 1, not the selected 2
    Halves halves;
    ListDouble none;
    EXPECT_EQ(radial.CollectRebarIn(&none, &halves), 0);
    EXPECT_TRUE(none.bars.empty());
    // The label moves to 1500 + 600 / 2 = 1800, which lies in the selected partition 2.
    radial.firstStart = sys::Point3d(1500, 0, 0);
    EXPECT_EQ(radial.CollectRebarIn(&none, &halves), 1);
}

// Edges left of x = 1000 lie in partition 1, the others in 2.
struct EdgeHalves final : sys::PartitionObj {
    std::int32_t Selected() const override { return 2; }
    std::int32_t IndexOfEdge(const sys::PolyVertex* v, const sys::Point2d* next) const override {
        // The middle of the edge decides: one from 0 to 2400 has it at 1200 and belongs to 2, one
        // from 0 to 900 has it at 450 and belongs to 1.
        return (v->point.x + next->x) / 2 < 1000 ? 1 : 2;
    }
    std::int32_t IndexOfPoint(const sys::Point2d*) const override { return 0; }
};

TEST(ZrdAddRebarServices, APartitionedListTakesTheGroupsWithAPieceInItsPartition) {
    ZrdAddRebar o;
    ZrdAddRebarGeometrySpread(o, 1000);
    o.firstLength = o.lastLength = 2400; // mostly in partition 2
    EdgeHalves halves;
    ListDouble across;
    EXPECT_EQ(o.CollectRebarIn(&across, &halves), 1);
    ZrdAddRebar left;
    ZrdAddRebarGeometrySpread(left, 1000);
    left.firstLength = left.lastLength = 900;
    ListDouble none;
    EXPECT_EQ(left.CollectRebarIn(&none, &halves), 0);
    // Cut at a joint: only the piece past it lies in partition 2.
    RaftJoint joint;
    joint.SetType(2);
    joint.position = 600;
    // Uncut, a bar of 1800 has its middle at 900 and would count for partition 1. Cut at 600, its
    // pieces have their middles at 300 and 1200, and the second one brings the group into the
    // list.
    left.firstLength = left.lastLength = 1800;
    left.defaultGroup.joints = {joint};
    ListDouble cut;
    EXPECT_EQ(left.CollectRebarIn(&cut, &halves), 1);
}

} // namespace
} // namespace nostrel
