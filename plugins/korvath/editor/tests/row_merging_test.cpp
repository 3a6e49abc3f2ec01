// The editor's merge state of the bar rows (归并), the stirrups inside a support switched by a
// double click, the ends snapping to span ends, and the lap coverage handed to a recomputed
// span, on the two-span beam KL1 of the editor's tests (columns at 0, 6000 and 12000).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/calc_stirrup_zone.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {
namespace {

using testing::HoopsOf;
using testing::Row;

// The calculator's line at a span end: through the end point, out of the span.
void AimEnd(SpanEnd& end, const sys::Point2d& origin, const sys::Point2d& outward) {
    end.origin = origin;
    end.direction = outward;
}

class RowMergingTest : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    BeamEditorState saved = {};
    std::uint8_t savedLabel = ModuleBeamSettings().label;
    std::uint8_t savedSpacing = ModuleBeamSettings().topFloorLLStirrupSpacing;
    void SetUp() override {
        EditorState().step = 0;
        stored.notation.SetTopBars(L"4C25");
    }
    void TearDown() override {
        EditorState().mode = 0;
        ModuleBeamSettings().label = savedLabel;
        ModuleBeamSettings().topFloorLLStirrupSpacing = savedSpacing;
    }
    static std::vector<std::size_t> LineCounts(const std::vector<QuickRebarRowShape*>& rows) {
        std::vector<std::size_t> out;
        for (const QuickRebarRowShape* row : rows) out.push_back(row->barRecord.lines.size());
        return out;
    }
};

// Off, the four top bars (4C25 in a 300 wide section) are four items, one column each: the
// columns lie as far apart as the bars across the beam (40) scaled by a lane step (700) per
// bar spacing of the notation, (300 - 50) / (4 - 1) = 83.3, that is 40 x 700 / 83.3 = 336.
// On again, they are one item of four bars.
TEST_F(RowMergingTest, OffShowsEachTopBarAsItsOwnColumnAndOnMergesThemAgain) {
    auto form = Open();
    ASSERT_EQ(LineCounts(Rows(*form, 1)), (std::vector<std::size_t>{4}));
    copy->ToggleMerge(1);
    form->helpDraw.RebuildRows();
    std::vector<QuickRebarRowShape*> top = Rows(*form, 1);
    ASSERT_EQ(LineCounts(top), (std::vector<std::size_t>{1, 1, 1, 1}));
    std::vector<int> ys;
    for (const QuickRebarRowShape* row : top) ys.push_back(row->barRecord.y);
    std::sort(ys.begin(), ys.end());
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_NEAR(ys[i] - ys[i - 1], 336, 1) << i;
    // The side row is laid out in lanes whatever its state, below the top columns.
    ASSERT_EQ(Rows(*form, 3).size(), 1u);
    EXPECT_LT(Rows(*form, 3)[0]->barRecord.y, ys.front());

    copy->ToggleMerge(1);
    form->helpDraw.RebuildRows();
    EXPECT_EQ(LineCounts(Rows(*form, 1)), (std::vector<std::size_t>{4}));
}

// A bent beam's unmerged bottom row: each bar an item, chained end to end with the bar that
// goes on from it along its line, one chain a lane, 700 apart.
TEST_F(RowMergingTest, OffOnABentBeamChainsEachBottomBarWithTheOneThatGoesOnFromIt) {
    auto form = Open();
    EditorState().mode = 1;
    copy->ToggleMerge(2);
    form->helpDraw.RebuildRows();
    const std::vector<QuickRebarRowShape*> bottom = Rows(*form, 2);
    ASSERT_EQ(LineCounts(bottom), (std::vector<std::size_t>(6, 1)));
    std::set<int> lanes;
    for (const QuickRebarRowShape* row : bottom) {
        // Neighbours overlapping at the middle column lie at y and 60 below it.
        const int y = row->barRecord.y;
        lanes.insert(StartX(*row) < 0 ? y : y + 60);
    }
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_EQ(*std::next(lanes.begin()) - *lanes.begin(), 700);
    for (const QuickRebarRowShape* first : bottom) {
        if (StartX(*first) >= 0) continue;
        const auto next = std::count_if(bottom.begin(), bottom.end(), [&](const QuickRebarRowShape* r) {
            return StartX(*r) == 5800 && r->barRecord.y == first->barRecord.y - 60;
        });
        EXPECT_EQ(next, 1) << "each bar of span 1 goes on with one of span 2";
    }
}

// Before the lanes are chosen a free-drawn bar (code 6) is drawn afresh, its hook counted
// in where its straight part starts: A (0 .. 4000, a start hook) and B (3700 .. 8000) of the
// merged top row overlap by 300 between plain ends, within a lane's gap of 700, and share a
// lane, A at its y and B 60 below.
TEST_F(RowMergingTest, FreeDrawnBarsAreDrawnAfreshBeforeTheirLanesAreChosen) {
    RebarShapeEdit a = Row(1, 6, 1, 0, 4000, 0);
    a.startShape.SetSingleSegment(375, 90);
    top.records = {a, Row(1, 6, 1, 3700, 8000, 0)};
    auto form = Open();
    const std::vector<QuickRebarRowShape*> rows = Rows(*form, 1);
    ASSERT_EQ(rows.size(), 2u);
    const QuickRebarRowShape* hooked = rows[0]->barRecord.startShape.SegmentCount() == 1 ? rows[0] : rows[1];
    const QuickRebarRowShape* plain = hooked == rows[0] ? rows[1] : rows[0];
    EXPECT_EQ(hooked->barRecord.y - plain->barRecord.y, 60);
}

// The same beam turned a quarter round, running along plan y: its bars are chained as they
// are drawn along the beam, so the unmerged bottom row lies as on the beam along x, each bar
// of span 1 going on with one of span 2 60 below it, in three lanes 700 apart.
TEST_F(RowMergingTest, OffOnABentBeamAlongPlanYChainsItsBarsAsAlongX) {
    const auto turn = [](sys::Point2d p) { return sys::Point2d(-p.y, p.x); };
    const auto turnRecords = [&](ZrdGroupRebar& group) {
        for (RebarShapeEdit& record : group.records)
            for (RebarShapeLine& line : record.lines)
                for (BarPolyline* list : {&line.path, &line.drawn})
                    for (sys::Point3d& p : *list) {
                        const sys::Point2d q = turn({p.x, p.y});
                        p = sys::Point3d(q.x, q.y, p.z);
                    }
    };
    stored.spans.clear();
    stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(0, 6000)));
    stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 6000), sys::Point2d(0, 12000)));
    for (ZrdGroupRebar* group : {&top, &side, &bottom}) turnRecords(*group);
    OpenContext();
    for (SupportPart& column : columns)
        for (sys::Point2d& v : column.vertices) v = turn(v);
    auto form = std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
    EditorState().mode = 1;
    copy->ToggleMerge(2);
    form->helpDraw.RebuildRows();
    const std::vector<QuickRebarRowShape*> bottom = Rows(*form, 2);
    ASSERT_EQ(LineCounts(bottom), (std::vector<std::size_t>(6, 1)));
    const auto along = [](const QuickRebarRowShape& row) { return row.barRecord.lines.front().path.front().y; };
    std::set<int> lanes;
    for (const QuickRebarRowShape* row : bottom) lanes.insert(along(*row) < 0 ? row->barRecord.y : row->barRecord.y + 60);
    ASSERT_EQ(lanes.size(), 3u);
    EXPECT_EQ(*std::next(lanes.begin()) - *lanes.begin(), 700);
    for (const QuickRebarRowShape* first : bottom) {
        if (along(*first) >= 0) continue;
        const auto next = std::count_if(bottom.begin(), bottom.end(), [&](const QuickRebarRowShape* r) {
            return along(*r) == 5800 && r->barRecord.y == first->barRecord.y - 60;
        });
        EXPECT_EQ(next, 1) << "each bar of span 1 goes on with one of span 2";
    }
}

// Stored unmerged, the rows open one bar an item.
TEST_F(RowMergingTest, ABeamStoredUnmergedOpensWithEachBarOnItsOwn) {
    stored.ToggleMerge(1);
    auto form = Open();
    EXPECT_EQ(LineCounts(Rows(*form, 1)), (std::vector<std::size_t>{1, 1, 1, 1}));
    EXPECT_EQ(LineCounts(Rows(*form, 2)), (std::vector<std::size_t>{3, 3}));
}

// Three equal single-bar items of row 1, side by side, go back as one item of three bars.
TEST_F(RowMergingTest, ThreeEqualTopBarsAreSavedAsOneItemOfThree) {
    top.records.clear();
    for (int i = 0; i < 3; ++i) {
        RebarShapeEdit bar = Row(1, 1, 1, -200, 12200, 560);
        for (sys::Point3d& p : bar.lines.front().path) p.y = 60.0 * i;
        for (sys::Point3d& p : bar.lines.front().drawn) p.y = 60.0 * i;
        top.records.push_back(bar);
    }
    auto form = Open();
    ASSERT_TRUE(copy->IsMergeOn(1));
    ASSERT_EQ(Rows(*form, 1).size(), 3u);
    form->OnSaveAndClose();
    std::vector<std::size_t> written;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == ZrdGroupRebar::kTopBars)
                for (const RebarShapeEdit& record : group->records) written.push_back(record.lines.size());
    EXPECT_EQ(written, (std::vector<std::size_t>{3}));
}

// Three top bars side by side with a 90° end hook of 300, 300 and 450: saving merges the two
// of 300 into one item of two bars and keeps the one of 450 as an item of its own, still
// hooked 450.
TEST_F(RowMergingTest, TopBarsWithHooksOfOtherLengthsAreSavedAsItemsOfTheirOwn) {
    top.records.clear();
    const int hooks[] = {300, 300, 450};
    for (int i = 0; i < 3; ++i) {
        RebarShapeEdit bar = Row(1, 1, 1, -200, 12200, 560);
        for (sys::Point3d& p : bar.lines.front().path) p.y = 60.0 * i;
        for (sys::Point3d& p : bar.lines.front().drawn) p.y = 60.0 * i;
        bar.endShape.SetSingleSegment(hooks[i], 90);
        top.records.push_back(bar);
    }
    auto form = Open();
    ASSERT_EQ(Rows(*form, 1).size(), 3u);
    form->OnSaveAndClose();
    std::vector<std::pair<std::size_t, int>> written; // (bars, end hook length)
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == ZrdGroupRebar::kTopBars)
                for (const RebarShapeEdit& record : group->records) {
                    std::vector<int> lengths;
                    record.endShape.Lengths(lengths);
                    written.emplace_back(record.lines.size(), lengths.empty() ? 0 : lengths.front());
                }
    std::sort(written.begin(), written.end());
    EXPECT_EQ(written, (std::vector<std::pair<std::size_t, int>>{{1, 450}, {2, 300}}));
}

// The merge test of two rows: the same bar and outlines whose straight segments agree within
// 5 in x and in direction.
TEST_F(RowMergingTest, TheMergeTestTakesRowsOfOneBarLyingAlike) {
    auto form = Open();
    const auto row = [](double x1, int hook, const wchar_t* name) {
        RebarShapeEdit bar = Row(1, 1, 1, -200, x1, 560);
        if (hook != 0) bar.endShape.SetSingleSegment(hook, 90);
        bar.SetName(name);
        auto shape = std::make_unique<QuickRebarRowShape>(bar, 1);
        shape->Rebuild(true);
        return shape;
    };
    const auto base = row(12200, 300, L"上1排(通长)");
    struct Case {
        const char* what;
        std::unique_ptr<QuickRebarRowShape> other;
        bool same;
    };
    Case cases[] = {
        {"the same bar", row(12200, 300, L"上1排(通长)"), true},
        {"the end 5 further", row(12205, 300, L"上1排(通长)"), true},
        {"the end 6 further", row(12206, 300, L"上1排(通长)"), false},
        {"a hook of 450", row(12200, 450, L"上1排(通长)"), false},
        {"no hook", row(12200, 0, L"上1排(通长)"), false},
        {"another name", row(12200, 300, L"上1排(支座1)"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(base->IsSameRow(*c.other), c.same);
        EXPECT_EQ(c.other->IsSameRow(*base), c.same);
    }
}

// A double click on the middle support (a 500 x 500 column) gives the stirrups of span 1 a
// last zone and those of span 2 a first zone inside it, each as deep as the calculator finds
// the column along that span's line: span 1 runs square into it (500), span 2's line crosses
// it at cos = 0.8 (500 / 0.8 = 625); at the settings' spacing with the notation's legs
// (none: 2); a second one takes both away. With the spacing 0 nothing changes.
TEST_F(RowMergingTest, ADoubleClickOnASupportSwitchesTheStirrupsInsideItOnAndOff) {
    ZrdGroupRing rings{0, HoopsOf(0)};
    rings.Sets().push_back(HoopsOf(1));
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.GetSpan(1)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    auto form = Open();
    AimEnd(context->calculators[0]->rightEnd, {6000, 0}, {1, 0});
    AimEnd(context->calculators[1]->leftEnd, {6000, 0}, {-0.8, 0.6});
    std::vector<QuickPillarShape*> supports = form->helpDraw.SupportShapes();
    ASSERT_EQ(supports.size(), 3u);
    QuickPillarShape& middle = *supports[1];
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    const std::size_t undoBefore = form->helpDraw.undoStack.Size();

    ModuleBeamSettings().topFloorLLStirrupSpacing = 0;
    EXPECT_TRUE(middle.OnDoubleClick(sys::Point2d(6000, 0), &form->helpDraw));
    EXPECT_EQ(shapes[0]->zones.size(), 3u);
    EXPECT_EQ(form->helpDraw.undoStack.Size(), undoBefore);

    ModuleBeamSettings().topFloorLLStirrupSpacing = 150;
    ASSERT_TRUE(middle.OnDoubleClick(sys::Point2d(6000, 0), &form->helpDraw));
    ASSERT_EQ(shapes[0]->zones.size(), 4u);
    EXPECT_EQ(shapes[0]->zones.back().zoneKind, 8);
    EXPECT_EQ(shapes[0]->zones.back().length, 500);
    EXPECT_EQ(shapes[0]->zones.back().spacing, 150);
    EXPECT_EQ(shapes[0]->zones.back().legs, 2);
    ASSERT_EQ(shapes[1]->zones.size(), 4u);
    EXPECT_EQ(shapes[1]->zones.front().zoneKind, 8);
    EXPECT_EQ(shapes[1]->zones.front().length, 625);
    EXPECT_EQ(shapes[1]->startOffset, -625);
    EXPECT_EQ(form->helpDraw.undoStack.Size(), undoBefore + 1);

    middle.OnDoubleClick(sys::Point2d(6000, 0), &form->helpDraw);
    EXPECT_EQ(shapes[0]->zones.size(), 3u);
    EXPECT_EQ(shapes[1]->zones.size(), 3u);
    EXPECT_EQ(shapes[1]->zones.front().zoneKind, 1);
    EXPECT_EQ(shapes[1]->startOffset, 0);
    form->helpDraw.Undo();
    EXPECT_EQ(form->helpDraw.RingShapes()[0]->zones.size(), 4u);

    // The stirrup row has its title too, at the top of the stirrup drawing.
    std::vector<std::wstring> titles;
    for (const BeamEditCanvas::RowTip& tip : form->helpDraw.RowTips()) titles.push_back(tip.title);
    EXPECT_EQ(titles, (std::vector<std::wstring>{L"面筋", L"腰筋", L"底筋", L"箍筋"}));
}

// At the beam's end support (spacing 150) the nearest stirrup drawing left of it, span 2's
// and not span 1's, gains a last zone inside it, as deep as the calculator finds the support
// along span 2's line (the 500 column), at the spacing and with the legs of span 2's stirrup
// notation (4), and is laid again at its y; nothing lies right of it. At the start support
// span 1's drawing gains a first zone and starts 500 before its span. Without stirrup
// drawings a double click changes nothing.
TEST_F(RowMergingTest, ADoubleClickOnAnEndSupportChangesTheNearestStirrupsBesideItOnly) {
    ModuleBeamSettings().topFloorLLStirrupSpacing = 150;
    stored.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 4);
    {
        auto bare = Open();
        ASSERT_TRUE(bare->helpDraw.RingShapes().empty());
        EXPECT_EQ(bare->helpDraw.ToggleSupportStirrups(*bare->helpDraw.SupportShapes().at(2)), 0);
        EXPECT_EQ(bare->helpDraw.undoStack.Size(), 0u);
    }
    ZrdGroupRing rings{0, HoopsOf(0)};
    rings.Sets().push_back(HoopsOf(1));
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 4}, {0, 4200, 200, 0, 4}, {1, 900, 100, 0, 4}};
    stored.GetSpan(1)->stirrupZones = {{1, 900, 100, 0, 4}, {0, 4200, 200, 0, 4}, {1, 900, 100, 0, 4}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    auto form = Open();
    AimEnd(context->calculators[0]->leftEnd, {0, 0}, {-1, 0});
    AimEnd(context->calculators[1]->rightEnd, {12000, 0}, {1, 0});
    const std::vector<QuickPillarShape*> supports = form->helpDraw.SupportShapes();
    ASSERT_EQ(supports.size(), 3u);
    ASSERT_EQ(supports[2]->endKind, QuickPillarShape::kEndSupport);
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[1]->spanIndex, 1);
    const double level = shapes[1]->TopY();

    EXPECT_EQ(form->helpDraw.ToggleSupportStirrups(*supports[2]), 1);
    shapes = form->helpDraw.RingShapes();
    EXPECT_EQ(shapes[0]->zones.size(), 3u);
    ASSERT_EQ(shapes[1]->zones.size(), 4u);
    const ShapeStirrupZone& last = shapes[1]->zones.back();
    EXPECT_EQ(last.zoneKind, 8);
    EXPECT_EQ(last.length, 500);
    EXPECT_EQ(last.spacing, 150);
    EXPECT_EQ(last.legs, 4);
    EXPECT_EQ(shapes[1]->startOffset, 0);
    EXPECT_DOUBLE_EQ(shapes[1]->TopY(), level);

    EXPECT_EQ(form->helpDraw.ToggleSupportStirrups(*supports[0]), 1);
    shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes[0]->zones.size(), 4u);
    EXPECT_EQ(shapes[0]->zones.front().zoneKind, 8);
    EXPECT_EQ(shapes[0]->zones.front().length, 500);
    EXPECT_EQ(shapes[0]->startOffset, -500);
    EXPECT_EQ(shapes[1]->zones.size(), 4u);
    EXPECT_EQ(form->helpDraw.undoStack.Size(), 2u);
}

// Where the calculator finds no depth of the support on one side (span 1's end line runs at
// y = 400, beside the 500 column, whose faces are at y = +-250), that side keeps its zones
// though the column is listed at the span's end; the other side (span 2's start, square
// into the column: 500) still switches.
TEST_F(RowMergingTest, ASupportSideWhoseDepthTheCalculatorFindsNoneOfIsLeftAlone) {
    ModuleBeamSettings().topFloorLLStirrupSpacing = 150;
    ZrdGroupRing rings{0, HoopsOf(0)};
    rings.Sets().push_back(HoopsOf(1));
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.GetSpan(1)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    auto form = Open();
    AimEnd(context->calculators[0]->rightEnd, {6000, 400}, {1, 0});
    AimEnd(context->calculators[1]->leftEnd, {6000, 0}, {-1, 0});
    const std::vector<QuickPillarShape*> supports = form->helpDraw.SupportShapes();
    ASSERT_EQ(supports.size(), 3u);
    EXPECT_EQ(form->helpDraw.ToggleSupportStirrups(*supports[1]), 1);
    const std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->zones.size(), 3u);
    EXPECT_EQ(shapes[0]->zones.back().zoneKind, 1);
    ASSERT_EQ(shapes[1]->zones.size(), 4u);
    EXPECT_EQ(shapes[1]->zones.front().length, 500);
    EXPECT_EQ(shapes[1]->startOffset, -500);
    // At the end support, span 2's line runs beside the column too (y = 400) and nothing
    // lies beyond it: neither side has a depth, nothing changes and no undo step is left.
    AimEnd(context->calculators[1]->rightEnd, {12000, 400}, {1, 0});
    const std::size_t undo = form->helpDraw.undoStack.Size();
    EXPECT_EQ(form->helpDraw.ToggleSupportStirrups(*supports[2]), 0);
    EXPECT_EQ(shapes[1]->zones.size(), 4u);
    EXPECT_EQ(form->helpDraw.undoStack.Size(), undo);
}

// A top bar of C25 ends at 4000 in span 1: picked, it notes the span's right end its
// anchorage is measured to; its end goes where it is dropped, also within 37 x 25 = 925 of
// that span end.
TEST_F(RowMergingTest, APickedBarEndNotesTheSpanEndAndGoesWhereItIsDropped) {
    top.records[0] = Row(1, 1, 4, -200, 4000, 560);
    auto form = Open();
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_FALSE(spans.empty());
    const double right = spans.front()->Right();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    form->helpDraw.OnShapePicked(row, *row->EndReference());
    ASSERT_TRUE(row->endSnap.has_value());
    EXPECT_DOUBLE_EQ(*row->endSnap, right);
    void* endGrip = reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kEndGrip});
    row->MoveGrip(endGrip, sys::Point2d(500, 0), nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(EndX(*row), 4500);
    row->MoveGrip(endGrip, sys::Point2d(right - 4500 - 900, 0), nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(EndX(*row), right - 900);
    // Dropped at 11000, in span 2 from 6000 to 12000 (1000 from its right end, 5000 from its
    // left), the end's anchorage is measured to span 2's right end from then on.
    ASSERT_GE(spans.size(), 2u);
    row->MoveGrip(endGrip, sys::Point2d(11000 - EndX(*row), 0), nullptr, 0, &form->helpDraw);
    EXPECT_DOUBLE_EQ(EndX(*row), 11000);
    ASSERT_TRUE(row->endSnap.has_value());
    EXPECT_DOUBLE_EQ(*row->endSnap, spans[1]->Right());
}

// With added stirrups at laps, a lap moved by hand is covered when the span's stirrups are
// made again: the lap of 1000 at 3000 along the top row from its start at -200 covers
// -200 + 3000 = 2800 to 3800 of span 1, a stretch of extra stirrups there.
TEST_F(RowMergingTest, ARecomputedSpanGetsAddedStirrupsOverAnEditedLap) {
    ModuleBeamSettings().label |= 1;
    stored.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
    top.records[0].InsertJoint(3000, 1000, RebarJoint::kLap);
    ZrdGroupRing rings{0, HoopsOf(0)};
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&rings));
    auto form = Open();
    const BeamEditCanvas::StirrupCoverage coverage = form->helpDraw.CollectTopBottomCoverage();
    ASSERT_EQ(coverage.size(), 2u);
    ASSERT_EQ(coverage[0].size(), 1u);
    EXPECT_EQ(coverage[0][0].start, 2800);
    EXPECT_EQ(coverage[0][0].length, 1000u);
    EXPECT_TRUE(coverage[1].empty());
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 1u);
    form->helpDraw.RegenerateStirrups(*shapes[0]);
    bool covered = false;
    for (const CalcStirrupZone& zone : context->calculators[0]->stirrupZones)
        covered = covered || (zone.kind == CalcStirrupZone::kExtraRange && zone.length == 1000 &&
                              zone.start == static_cast<std::int32_t>(coverage[0][0].start));
    EXPECT_TRUE(covered);

    ModuleBeamSettings().label &= static_cast<std::uint8_t>(~1u);
    EXPECT_TRUE(form->helpDraw.CollectTopBottomCoverage().empty()) << "no added stirrups at laps: no map";
}

// Profile mode (a roof beam whose spans follow their top profiles): span 1 rises from 3000
// to 3600 at its middle and falls back, span 2 is level at 3000. Each span is drawn along its
// profile, the highest elevation (3600) at the band's bottom and span 1's ends 600 below it;
// its lower edge lies its height (600) below. The rows are spaced 200 plus the profile's
// rise of 600 apart.
TEST_F(RowMergingTest, InProfileModeTheSpansAreDrawnAlongTheirTopProfiles) {
    OpenContext();
    copy->shapeMode = static_cast<std::uint8_t>(copy->shapeMode | ZrdFoucs::kShapeTopProfile);
    context->roofSpanFlag = true;
    copy->GetSpan(0)->topProfile = {{0, 0, 3000}, {3000, 0, 3600}, {6000, 0, 3000}};
    copy->GetSpan(1)->topProfile = {{6000, 0, 3000}, {12000, 0, 3000}};
    for (auto& c : context->calculators) c->section.height = 600;
    auto form = std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
    EXPECT_EQ(EditorState().mode, 2);
    std::vector<QuickKuaShape*> spans;
    form->helpDraw.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    ASSERT_EQ(spans.size(), 2u);
    const std::vector<sys::Point2d>& outline = spans[0]->profileOutline;
    ASSERT_EQ(outline.size(), 6u);
    const double y0 = outline[1].y;
    EXPECT_DOUBLE_EQ(outline[0].y, y0 - 600);
    EXPECT_DOUBLE_EQ(outline[2].y, y0 - 600);
    EXPECT_DOUBLE_EQ(outline[3].x, 6000) << "the lower edge ends on the profile's end vertical";
    EXPECT_DOUBLE_EQ(outline[5].x, 0);
    // Under the ridge the mitred lower edge lies 600 x sqrt(1 + 0.2^2) = 611.9 below the top.
    EXPECT_NEAR(outline[4].y, y0 - 611.9, 0.1);
    EXPECT_NEAR(EditorState().profileTop - EditorState().profileBottom, 600, 1e-9);
    EXPECT_LE(EditorState().bandBottom, outline[3].y);
    EditorState().mode = 0;
}

// A selected row shows its anchorages: the top row from -200 to 12200 stands in the first
// column (-250 to 250) and the last (11750 to 12250): its parts from -200 to 250 and from
// 11750 to 12200. A cleared selection drops them.
TEST_F(RowMergingTest, ASelectedRowShowsItsPartsInsideTheSupportsItsEndsStandIn) {
    auto form = Open();
    QuickRebarRowShape* row = Rows(*form, 1)[0];
    std::vector<std::vector<sys::Point2d>> outlines;
    row->SelectedOutlines(outlines);
    ASSERT_EQ(outlines.size(), 2u);
    EXPECT_DOUBLE_EQ(outlines[0].front().x, -200);
    EXPECT_DOUBLE_EQ(outlines[0].back().x, 250);
    EXPECT_DOUBLE_EQ(outlines[1].front().x, 11750);
    EXPECT_DOUBLE_EQ(outlines[1].back().x, 12200);
    EditorState().highlightLines = outlines;
    form->helpDraw.OnSelectionChanged(0);
    EXPECT_TRUE(EditorState().highlightLines.empty());
}

} // namespace
} // namespace korvath
