// The stirrup shape: zones laid along the span's base line at the drawing level, hoop ticks
// of the outer sets, vertical drags kept below the beam, and the canvas making one shape per
// span from the stored ring groups while the groups themselves go back unchanged.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/stirrup_zone_counting.h"
#include "plugins/korvath/editor/tests/two_span_beam.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

StirrupSet OuterSet(int span, std::vector<std::uint32_t> positions, std::vector<sys::Point3d> locations,
                    std::uint8_t kind = 1) {
    StirrupSet set;
    set.kind = kind;
    set.spanIndex = span;
    set.spec = RebarSpec{3, 8};
    set.width = 250;
    set.height = 550;
    set.positions = std::move(positions);
    set.locations = std::move(locations);
    set.direction = sys::Point3d(1, 0, 0);
    return set;
}

QuickKuaShape StraightSpan(double x0, double x1) {
    QuickKuaShape span(0);
    span.axis = {{x0, 0}, {x1, 0}};
    span.width = 300;
    return span;
}

class QuickRingShapeTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = EditorState().origin;
        savedDirection_ = EditorState().direction;
        savedBottom_ = EditorState().bandBottom;
        EditorState().origin = {0, 0};
        EditorState().direction = {1, 0};
        EditorState().bandBottom = -150;
    }
    void TearDown() override {
        EditorState().origin = saved_;
        EditorState().direction = savedDirection_;
        EditorState().bandBottom = savedBottom_;
    }
    static QuickRingShape Zoned(std::vector<std::int32_t> lengths, int startOffset) {
        QuickRingShape shape(OuterSet(0, {}, {}), {}, startOffset);
        for (std::int32_t length : lengths) shape.zones.push_back({0, length, 100, 0, 2});
        return shape;
    }

private:
    sys::Point2d saved_, savedDirection_;
    double savedBottom_ = 0;
};

TEST_F(QuickRingShapeTest, ZonesFollowOneAnotherAlongTheBaseLineAtTheLevel) {
    struct Case {
        int startOffset;
        std::vector<std::int32_t> lengths;
        std::vector<double> starts; // x of each zone line's first point
        double lastEnd;
    };
    for (const Case& c : {Case{0, {1500, 2400, 1500}, {0, 1500, 3900}, 5400},
                          Case{50, {1500, 2400, 1450}, {50, 1550, 3950}, 5400},
                          Case{-100, {1500, 2400, 1500}, {-100, 1400, 3800}, 5300}}) {
        SCOPED_TRACE(c.startOffset);
        QuickRingShape shape = Zoned(c.lengths, c.startOffset);
        shape.Rebuild(-2000, StraightSpan(0, 5400), 0);
        ASSERT_EQ(shape.zoneLines.size(), 3u);
        for (std::size_t i = 0; i < 3; ++i) {
            ASSERT_EQ(shape.zoneLines[i].size(), 2u);
            EXPECT_DOUBLE_EQ(shape.zoneLines[i].front().x, c.starts[i]);
            EXPECT_DOUBLE_EQ(shape.zoneLines[i].front().y, -2000);
        }
        EXPECT_DOUBLE_EQ(shape.zoneLines[2].back().x, c.lastEnd);
        EXPECT_DOUBLE_EQ(shape.yOffset, -2000);
        EXPECT_EQ(shape.sectionWidth, 300);
    }
    // The base line ends where the zones end: zones longer than the span (after the start
    // offset) carry it on, shorter ones end it early.
    struct End {
        std::vector<std::int32_t> lengths;
        int startOffset;
        double baseEnd;
    };
    for (const End& e : {End{{1500, 2400, 1500}, 50, 5450}, End{{1500, 2400, 1100}, 0, 5000},
                         End{{1500, 2400, 1501}, 0, 5400}}) {
        SCOPED_TRACE(e.baseEnd);
        QuickRingShape shape = Zoned(e.lengths, e.startOffset);
        shape.Rebuild(-2000, StraightSpan(0, 5400), 0);
        EXPECT_DOUBLE_EQ(shape.baseLine.back().x, e.baseEnd);
        ASSERT_EQ(shape.zoneLines.back().size(), 2u);
        EXPECT_NEAR(shape.zoneLines.back().back().x, e.baseEnd, 1.0);
    }
}

TEST_F(QuickRingShapeTest, OuterSetsTickEveryHoopOnceForRunsSideBySide) {
    struct Case {
        std::vector<sys::Point3d> locations;
        int viewMode;
        std::size_t ticks;
    };
    for (const Case& c : {Case{{{1000, 0, 0}}, 0, 3}, Case{{{1000, 0, 0}}, 2, 0},
                          Case{{{1000, -100, 0}, {1003, 100, 0}}, 0, 3}, Case{{{1000, -100, 0}, {1005, 100, 0}}, 1, 6}}) {
        SCOPED_TRACE(c.ticks);
        QuickRingShape shape(OuterSet(0, {50, 150, 250}, c.locations), {}, 0);
        shape.zones.push_back({0, 5400, 100, 0, 2});
        shape.Rebuild(-2000, StraightSpan(0, 5400), c.viewMode);
        ASSERT_EQ(shape.legTicks.size(), c.ticks);
        if (c.ticks == 0) continue;
        // 40 across the run, at the hoop's station, on the drawing level.
        const Polyline2d& first = shape.legTicks.front();
        ASSERT_EQ(first.size(), 2u);
        EXPECT_DOUBLE_EQ(first.front().x, 1050);
        EXPECT_DOUBLE_EQ(first.back().x, 1050);
        EXPECT_DOUBLE_EQ(std::abs(first.front().y - first.back().y), 40);
        EXPECT_DOUBLE_EQ((first.front().y + first.back().y) / 2, c.locations.front().y - 2000);
        EXPECT_DOUBLE_EQ(shape.legTicks[2].front().x, 1250);
    }
}

TEST_F(QuickRingShapeTest, ASpanTakesOnlyItsOwnSetsEachIntoTheListOfItsKind) {
    QuickRingShape shape(OuterSet(1, {50}, {}), {}, 0);
    EXPECT_FALSE(shape.AddRingSet(OuterSet(0, {50}, {})));
    EXPECT_TRUE(shape.AddRingSet(OuterSet(1, {50}, {}, 0)));
    EXPECT_TRUE(shape.AddRingSet(OuterSet(1, {70}, {})));
    EXPECT_EQ(shape.kind1Rings.size(), 2u);
    EXPECT_EQ(shape.kind0Rings.size(), 1u);
    EXPECT_EQ(shape.spanIndex, 1);
}

TEST_F(QuickRingShapeTest, DragsAreVerticalNeverAboveTheBeamAndMoveTheShapesY) {
    QuickRingShape shape = Zoned({1500}, 0);
    shape.Rebuild(-550, StraightSpan(0, 5400), 0); // 400 below the band's bottom
    sys::Point2d delta(200, -300);
    shape.ConstrainDrag(delta, {});
    EXPECT_EQ(delta, sys::Point2d(0, -300));
    delta = {0, 1000};
    shape.ConstrainDrag(delta, {});
    EXPECT_EQ(delta, sys::Point2d(0, 400));

    BeamEditCanvas canvas;
    shape.TransformBy(sys::Matrix44::Translation(0, -300, 0), &canvas);
    EXPECT_DOUBLE_EQ(shape.zoneLines[0].front().y, -850);
    EXPECT_DOUBLE_EQ(shape.yOffset, -850);
    EXPECT_DOUBLE_EQ(shape.TopY(), -850);
    // A clone (the canvas's undo copy) moves without touching the original.
    std::unique_ptr<sys::QuickDraw::IShape> copy(shape.Clone(nullptr));
    copy->TransformBy(sys::Matrix44::Translation(0, -100, 0), nullptr);
    EXPECT_DOUBLE_EQ(shape.zoneLines[0].front().y, -850);
    EXPECT_DOUBLE_EQ(shape.TopY(), -850);
    EXPECT_DOUBLE_EQ(static_cast<QuickRingShape&>(*copy).TopY(), -950);

    std::wstring title = L"x", prompt = L"y";
    shape.Describe(title, prompt);
    EXPECT_EQ(title, L"【箍筋】");
    EXPECT_EQ(prompt, L"?箍筋");
}

struct GripCollector final : sys::QuickDraw::IGripList {
    std::vector<std::pair<int, sys::Point2d>> grips;
    sys::QuickDraw::Grip* Add(const sys::Point2d& at, void* data, bool) override {
        grips.emplace_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data)), at);
        return nullptr;
    }
    void SetKind(int) override {}
};

std::vector<std::int32_t> Lengths(const QuickRingShape& shape) {
    std::vector<std::int32_t> out;
    for (const ShapeStirrupZone& z : shape.zones) out.push_back(z.length);
    return out;
}

void* Code(int code) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(code)); }

// The shape on an off-screen canvas, laid out on a straight 5400 span.
QuickRingShape* OnCanvas(BeamEditCanvas& canvas, std::vector<std::int32_t> lengths, int spanIndex = 0) {
    auto* shape = new QuickRingShape(OuterSet(spanIndex, {50, 150}, {{1000, 0, 0}}), {}, 0);
    for (std::int32_t length : lengths) shape->zones.push_back({1, length, 100, 0, 2});
    canvas.AddShape(shape);
    shape->Rebuild(-2000, StraightSpan(0, 5400), 0);
    return shape;
}

TEST_F(QuickRingShapeTest, ZoneGripsMoveTheBoundariesAlongTheSpanEachInOneUndoStep) {
    BeamEditCanvas canvas;
    QuickRingShape* shape = OnCanvas(canvas, {1500, 2400, 1500});
    GripCollector collected;
    shape->GetGrips(&collected);
    ASSERT_EQ(collected.grips.size(), 4u);
    const double xs[] = {0, 1500, 3900, 5400};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(collected.grips[i].first, i == 0 ? 1 : static_cast<int>(i) + 1);
        EXPECT_DOUBLE_EQ(collected.grips[i].second.x, xs[i]);
    }
    struct Case {
        const char* what;
        int code;
        sys::Point2d delta;
        std::vector<std::int32_t> lengths;
        int startOffset;
    };
    const Case cases[] = {
        {"the end of zone 1 into zone 2, dropped off the line", 3, {300, 80}, {1500, 2700, 1200}, 0},
        {"the end of zone 1 beyond zone 2 swallows it", 3, {1800, 0}, {1500, 3900}, 0},
        {"the end of zone 0 before its start removes it", 2, {-1600, 0}, {3900, 1500}, 0},
        {"the start 300 back", 1, {-300, 0}, {1800, 2400, 1500}, -300},
        {"the last zone's end back into it", 4, {-400, 0}, {1500, 2400, 1100}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        shape = canvas.RingShapes().at(0);
        shape->MoveGrip(Code(c.code), c.delta, nullptr, 0, &canvas);
        shape = canvas.RingShapes().at(0);
        EXPECT_EQ(Lengths(*shape), c.lengths);
        EXPECT_EQ(shape->startOffset, c.startOffset);
        EXPECT_TRUE(shape->zonesEdited);
        // Laid again where it was, its lines following the new lengths.
        ASSERT_EQ(shape->zoneLines.size(), c.lengths.size());
        EXPECT_DOUBLE_EQ(shape->zoneLines.front().front().y, -2000);
        EXPECT_DOUBLE_EQ(shape->zoneLines.front().front().x, c.startOffset);
        ASSERT_TRUE(canvas.Undo());
        shape = canvas.RingShapes().at(0);
        EXPECT_EQ(Lengths(*shape), (std::vector<std::int32_t>{1500, 2400, 1500}));
        EXPECT_EQ(shape->startOffset, 0);
        EXPECT_FALSE(canvas.Undo()) << "one step per drop";
        ASSERT_TRUE(canvas.Redo());
        EXPECT_EQ(Lengths(*canvas.RingShapes().at(0)), c.lengths);
        ASSERT_TRUE(canvas.Undo());
    }
    // Code 0 names no boundary and records nothing.
    canvas.RingShapes().at(0)->MoveGrip(Code(0), {300, 0}, nullptr, 0, &canvas);
    EXPECT_FALSE(canvas.Undo());
}

TEST_F(QuickRingShapeTest, AZoneGripDropLaysTheShapeAgainAtItsLevelCutToWholeMillimetres) {
    struct Case {
        double level;
        double laidAt; // cut towards zero, never rounded
    } cases[] = {{-1999.6, -1999}, {-2000.4, -2000}, {250.7, 250}, {-3000, -3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        BeamEditCanvas canvas;
        QuickRingShape* shape = OnCanvas(canvas, {1500, 2400, 1500});
        shape->yOffset = c.level; // a level left by an earlier vertical drag
        shape->MoveGrip(Code(3), {300, 0}, nullptr, 0, &canvas);
        shape = canvas.RingShapes().at(0);
        EXPECT_DOUBLE_EQ(shape->yOffset, c.laidAt);
        ASSERT_FALSE(shape->zoneLines.empty());
        EXPECT_DOUBLE_EQ(shape->zoneLines.front().front().y, c.laidAt);
    }
}

TEST_F(QuickRingShapeTest, FixedEndZonesKeepTheirBoundariesWithoutGrips) {
    BeamEditCanvas canvas;
    for (std::size_t count : {3u, 4u}) {
        SCOPED_TRACE(count);
        QuickRingShape* shape = OnCanvas(canvas, std::vector<std::int32_t>(count, 1200));
        shape->zones.front().zoneKind = 4;
        shape->zones.back().zoneKind = 4;
        GripCollector collected;
        shape->GetGrips(&collected);
        // Both boundaries of each fixed zone stay: with four zones only the one between the
        // middle zones moves, with three none.
        if (count == 3) {
            EXPECT_TRUE(collected.grips.empty());
            continue;
        }
        ASSERT_EQ(collected.grips.size(), 1u);
        EXPECT_EQ(collected.grips[0].first, 3);
        EXPECT_DOUBLE_EQ(collected.grips[0].second.x, 2400);
    }
}

TEST_F(QuickRingShapeTest, TypedSpacingAndLegsChangeTheZoneAndEveryZoneWithTwoEquals) {
    BeamEditCanvas canvas;
    OnCanvas(canvas, {1500, 2400, 1500});
    OnCanvas(canvas, {1500, 2400, 1500}, 1);
    struct Case {
        const wchar_t* typed;
        bool changes;
        unsigned spacing, legs;
    };
    for (const Case& c : {Case{L"@30(1)", true, 50, 2}, Case{L"@800", true, 500, 2}, Case{L"@150(4)", true, 150, 4},
                          Case{L"@100(2)", false, 100, 2}, Case{L"abc", false, 100, 2}, Case{L"", false, 100, 2},
                          // Full-width digits, as a Chinese input method types them.
                          Case{L"@\uFF11\uFF12\uFF10(\uFF14)", true, 120, 4}}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.typed)));
        const std::wstring typed = c.typed;
        canvas.RingShapes().at(0)->SetText(1 * 256 + QuickRingShape::kSpacingLabel, typed.c_str(),
                                           static_cast<unsigned>(typed.size()), &canvas);
        const QuickRingShape& shape = *canvas.RingShapes().at(0);
        EXPECT_EQ(shape.zones[1].spacing, c.spacing);
        EXPECT_EQ(shape.zones[1].legs, c.legs);
        EXPECT_EQ(shape.zones[0].spacing, 100u) << "the other zones stay";
        EXPECT_EQ(canvas.RingShapes().at(1)->zones[1].spacing, 100u) << "and so does the other span";
        EXPECT_EQ(canvas.Undo(), c.changes);
        EXPECT_FALSE(canvas.Undo());
    }
    // Other labels' texts are not the spacing's.
    canvas.RingShapes().at(0)->SetText(1 * 256 + QuickRingShape::kCountLabel, L"@150", 4, &canvas);
    EXPECT_FALSE(canvas.Undo());

    const std::wstring every = L"==@150(4)";
    canvas.RingShapes().at(1)->SetText(1 * 256 + QuickRingShape::kSpacingLabel, every.c_str(),
                                       static_cast<unsigned>(every.size()), &canvas);
    for (QuickRingShape* shape : canvas.RingShapes()) {
        EXPECT_EQ(shape->zones[1].spacing, 150u);
        EXPECT_EQ(shape->zones[1].legs, 4u);
    }
    ASSERT_TRUE(canvas.Undo());
    for (QuickRingShape* shape : canvas.RingShapes()) EXPECT_EQ(shape->zones[1].spacing, 100u);
    EXPECT_FALSE(canvas.Undo()) << "every span in one step";
}

TEST_F(QuickRingShapeTest, TheLayoutDrawingGetsTheStirrupsOnTheirOwnLayerWithTheSpacingAlone) {
    BeamEditCanvas canvas;
    QuickRingShape* shape = OnCanvas(canvas, {1500, 2400, 1500});
    sys::VectorImage image;
    ASSERT_TRUE(shape->ExportImage(image));
    std::vector<std::wstring> texts;
    int zoneLines = 0, endTicks = 0, hoopTicks = 0;
    for (const sys::VectorImage::Item& item : image.items) {
        EXPECT_EQ(item.layer, L"箍筋");
        if (item.kind == sys::VectorImage::kText) {
            texts.push_back(item.text);
            // The count stands on its baseline 30 above the zone line, the spacing hangs 20
            // under it and the ring size 160 lower.
            const bool count = item.text == L"2\x84" L"8";
            const bool size = item.text == L"250x550";
            EXPECT_EQ(item.alignment, count ? 1 : 9);
            EXPECT_FLOAT_EQ(item.textHeight, 150.0f);
            EXPECT_FLOAT_EQ(item.values[1], count ? -1970.0f : size ? -2180.0f : -2020.0f);
            continue;
        }
        ASSERT_EQ(item.kind, sys::VectorImage::kLine);
        const bool across = std::abs(item.values[0] - item.values[3]) < 1e-3;
        if (item.color == 0x00FF00) {
            ++hoopTicks;
            EXPECT_FLOAT_EQ(item.lineWidth, 5.0f);
        } else if (across) {
            ++endTicks;
            EXPECT_EQ(item.color, 0x00FFFF);
            EXPECT_FLOAT_EQ(std::abs(item.values[1] - item.values[4]), 80.0f);
        } else {
            ++zoneLines;
            EXPECT_EQ(item.color, 0x00FFFF);
            EXPECT_FLOAT_EQ(item.lineWidth, 10.0f);
        }
    }
    // Both hoops (1050 and 1150) lie in the first zone, which alone has count and size labels.
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"2\x84" L"8", L"@100", L"250x550", L"@100", L"@100"}))
        << "the screen's legs are left out";
    EXPECT_EQ(zoneLines, 3);
    EXPECT_EQ(endTicks, 4) << "the start, then every zone's end";
    EXPECT_EQ(hoopTicks, 2);
}

// A bar record of n bars, bar i starting at x0 + 100 i.
RebarShapeEdit Legs(int span, int bars, double x0) {
    RebarShapeEdit record;
    record.Init(RebarSpec{3, 10}, sys::Point3d(0, 0, 1), 1);
    record.tag = span;
    for (int i = 0; i < bars; ++i) record.AddLineFromPoints({{x0 + 100.0 * i, -100, 300}, {x0 + 100.0 * i, 100, 300}}, nullptr);
    return record;
}

TEST_F(QuickRingShapeTest, LegAndKind10BarsJoinTheShapeOfTheirSpan) {
    QuickKuaShape first = StraightSpan(0, 5400);
    QuickKuaShape second(1);
    second.axis = {{6000, 0}, {11400, 0}};
    second.BuildOutline(300);
    first.BuildOutline(300);
    const std::vector<QuickKuaShape*> spans{&first, &second};
    QuickRingShape shape(OuterSet(1, {50}, {}), {}, 0);
    struct Case {
        const char* what;
        RebarShapeEdit record;
        int kind;
        bool taken;
    };
    const Case cases[] = {
        {"its span's index", Legs(1, 2, 100), 9, true},
        {"another span's index", Legs(0, 2, 7000), 9, false},
        {"no index, bar 3 of five inside the span", Legs(-1, 5, 5800), 10, true},
        {"no index, bar 3 of five beyond the span", Legs(-1, 5, 11200), 10, false},
        {"no index, the middle of three before the span", Legs(-1, 3, 5850), 9, false},
        {"no index, the middle of three at the span's start", Legs(-1, 3, 5901), 9, true},
        {"a group of another kind", Legs(1, 2, 7000), 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::size_t legs = shape.legBars.size(), tens = shape.kind10Bars.size();
        EXPECT_EQ(shape.AddGroupBars(c.record, c.kind, spans), c.taken);
        EXPECT_EQ(shape.legBars.size(), legs + (c.taken && c.kind == 9 ? 1 : 0));
        EXPECT_EQ(shape.kind10Bars.size(), tens + (c.taken && c.kind == 10 ? 1 : 0));
    }
    QuickRingShape empty;
    EXPECT_FALSE(empty.AddGroupBars(Legs(1, 2, 7000), 9, spans)) << "without a ring set no span is known";
}

class RingShapesOnTheCanvas : public ::testing::Test, public testing::TwoSpanBeam {
protected:
    ZrdGroupRing rings{0, OuterSet(0, {50, 150}, {{100, 0, 0}})};
    void AddRings() {
        rings.Sets().push_back(OuterSet(1, {50, 150}, {{6100, 0, 0}}));
        rings.Sets().push_back(OuterSet(1, {50, 150}, {{6100, 0, 0}}, 0));
        stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 2}, {0, 4200, 200, 0, 2}, {1, 900, 100, 0, 2}};
        stored.GetSpan(1)->stirrupZones = {{0, 6000, 200, 0, 2}};
        stored.rebarIds.push_back(host.database.AddObject(&rings));
    }
};

TEST_F(RingShapesOnTheCanvas, EachSpansSetsMakeOneShapeBelowTheRowsAndGoBackFromTheShapes) {
    AddRings();
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    double lowestRow = 0;
    for (int category : {1, 2, 3})
        for (QuickRebarRowShape* bar : Rows(*form, category))
            for (const auto& piece : bar->pieces)
                for (const sys::Point2d& p : piece) lowestRow = std::min(lowestRow, p.y);
    for (QuickRingShape* shape : shapes) {
        SCOPED_TRACE(shape->spanIndex);
        ASSERT_FALSE(shape->zoneLines.empty());
        EXPECT_LT(shape->zoneLines.front().front().y, lowestRow);
        EXPECT_LT(EditorState().rowsTop, shape->zoneLines.front().front().y);
    }
    EXPECT_EQ(shapes[0]->zoneLines.size(), 3u);
    EXPECT_DOUBLE_EQ(shapes[0]->zoneLines[1].front().x, 900);
    EXPECT_EQ(shapes[1]->kind0Rings.size(), 1u);
    EXPECT_EQ(shapes[1]->kind1Rings.size(), 1u);
    EXPECT_DOUBLE_EQ(shapes[1]->zoneLines.front().front().x, 6000);

    // Saved from the shapes: the outer sets of both spans in one group, the inner set in
    // one of its own.
    form->OnSaveAndClose();
    std::vector<std::vector<int>> groups;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRing*>(host.database.GetObject(id))) {
            groups.emplace_back();
            for (const StirrupSet& set : group->Sets()) groups.back().push_back(set.kind * 10 + set.spanIndex);
        }
    EXPECT_EQ(groups, (std::vector<std::vector<int>>{{10, 11}, {1}}));
}

// A second ring group holding a set equal to one already shown (span 1's outer hoops) adds
// no shape and no set: the span's shape holds it once, and it is saved once.
TEST_F(RingShapesOnTheCanvas, ARingEqualToOneShownIsNotShownOrSavedTwice) {
    AddRings();
    ZrdGroupRing again{0, rings.Sets().at(1)};
    stored.rebarIds.push_back(host.database.AddObject(&again));
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[1]->kind1Rings.size(), 1u);
    form->OnSaveAndClose();
    int sets = 0;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRing*>(host.database.GetObject(id))) sets += static_cast<int>(group->Sets().size());
    EXPECT_EQ(sets, 3);
}

// Laid out afresh, the stirrups lie on the row cursor below the last row and the rows' top
// is 400 below them. The band's bottom is -750: the cursor starts at -850; the top row's one
// lane there, 700 down, 200 between kinds: -1750; the side row's lane, -2650; both bottom
// bars (-200 .. 6200 and 5800 .. 12200, overlapping 400 between plain ends) in one lane:
// -3550, where the stirrups lie; the rows' top at -3950.
TEST_F(RingShapesOnTheCanvas, TheStirrupsLieOnTheCursorBelowTheRows) {
    AddRings();
    auto form = Open();
    ASSERT_DOUBLE_EQ(EditorState().bandBottom, -750);
    ASSERT_EQ(Rows(*form, 2).size(), 2u);
    EXPECT_EQ(Rows(*form, 2)[0]->barRecord.y, -2650);
    EXPECT_EQ(Rows(*form, 2)[1]->barRecord.y, -2650 - 60) << "the overlapping neighbour 60 below";
    for (QuickRingShape* shape : form->helpDraw.RingShapes()) EXPECT_DOUBLE_EQ(shape->TopY(), -3550);
    EXPECT_DOUBLE_EQ(EditorState().rowsTop, -3950);
}

TEST_F(RingShapesOnTheCanvas, ADraggedStirrupDrawingIsRememberedBySavingAndComesBackThere) {
    AddRings();
    // The first editor stays open: the database double holds the entities it wrote.
    auto form = Open();
    QuickRingShape* shape = form->helpDraw.RingShapes().at(1);
    const double laid = shape->TopY();
    ASSERT_DOUBLE_EQ(form->helpDraw.RingShapes().at(0)->TopY(), laid) << "laid on one level";
    shape->TransformBy(sys::Matrix44::Translation(0, -300, 0), &form->helpDraw);
    form->OnSaveAndClose();
    // Each span stores its drawing's y.
    EXPECT_EQ(stored.GetSpan(1)->stirrupSketchY, std::lround(laid - 300));
    EXPECT_EQ(stored.GetSpan(0)->stirrupSketchY, std::lround(laid));
    auto first = std::move(context);
    auto again = Open();
    std::vector<QuickRingShape*> shapes = again->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    // The reopened beam keeps its rows where they were stored; the stirrups still lie below
    // them, the dragged span's 300 lower than the other's.
    double lowestRow = 0;
    for (int category : {1, 2, 3})
        for (QuickRebarRowShape* bar : Rows(*again, category))
            for (const auto& piece : bar->pieces)
                for (const sys::Point2d& p : piece) lowestRow = std::min(lowestRow, p.y);
    EXPECT_LT(shapes[0]->zoneLines.front().front().y, lowestRow);
    EXPECT_DOUBLE_EQ(shapes[1]->zoneLines.front().front().y - shapes[0]->zoneLines.front().front().y, -300);
}

// Dragged 300.6 down, the working copy's span grows its stirrup drawing offset by the drag,
// truncated: -5000 - 300.6 gives -5300; the other span's stays.
TEST_F(RingShapesOnTheCanvas, ADragGrowsTheWorkingSpansDrawingOffsetByTheDrag) {
    AddRings();
    stored.GetSpan(0)->stirrupSketchY = -7000;
    stored.GetSpan(1)->stirrupSketchY = -5000;
    auto form = Open();
    QuickRingShape* shape = form->helpDraw.RingShapes().at(1);
    ASSERT_EQ(shape->spanIndex, 1);
    shape->TransformBy(sys::Matrix44::Translation(0, -300.6, 0), &form->helpDraw);
    EXPECT_EQ(copy->GetSpan(1)->stirrupSketchY, -5300);
    EXPECT_EQ(copy->GetSpan(0)->stirrupSketchY, -7000);
    shape->TransformBy(sys::Matrix44::Translation(0, 0, 0), nullptr);
    EXPECT_EQ(copy->GetSpan(1)->stirrupSketchY, -5300) << "a move without the canvas is no drag";
}

// A kept layout lays each span's stirrups at the y its span stored, wherever the rows end;
// a stored y at or above the band's bottom (no drawing is laid there: a span that never
// stored one, or a drag offset of an older save) lays them below the rows with the others.
TEST_F(RingShapesOnTheCanvas, AKeptLayoutLaysEachSpansStirrupsAtTheirStoredY) {
    AddRings();
    stored.SetHandEdited(true);
    stored.GetSpan(0)->stirrupSketchY = -9000;
    stored.GetSpan(1)->stirrupSketchY = -300;
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_GE(-300, EditorState().bandBottom) << "-300 lies in the band";
    EXPECT_DOUBLE_EQ(shapes[0]->TopY(), -9000);
    double lowestRow = 0;
    for (int category : {1, 2, 3})
        for (QuickRebarRowShape* bar : Rows(*form, category))
            for (const auto& piece : bar->pieces)
                for (const sys::Point2d& p : piece) lowestRow = std::min(lowestRow, p.y);
    EXPECT_LT(shapes[1]->TopY(), lowestRow);
    EXPECT_GT(shapes[1]->TopY(), -9000);
}

TEST_F(RingShapesOnTheCanvas, ClosingWithoutSavingLeavesTheSpansDrawingOffsetAlone) {
    AddRings();
    {
        auto form = Open();
        form->helpDraw.RingShapes().at(0)->TransformBy(sys::Matrix44::Translation(0, -300, 0), &form->helpDraw);
    }
    EXPECT_EQ(stored.GetSpan(0)->stirrupSketchY, 0);
}

TEST_F(RingShapesOnTheCanvas, TheFormsLayoutDrawingPutsTheStirrupsOnTheirLayer) {
    AddRings();
    auto form = Open();
    sys::VectorImage image;
    form->DrawLayoutDrawing(image);
    int spacingTexts = 0;
    for (const sys::VectorImage::Item& item : image.items) {
        if (item.kind != sys::VectorImage::kText || item.layer != L"箍筋") continue;
        spacingTexts += item.text.starts_with(L"@") ? 1 : 0;
        EXPECT_EQ(item.text.find(L'('), std::wstring::npos) << ::testing::PrintToString(item.text);
    }
    EXPECT_EQ(spacingTexts, 4) << "three zones in span 1, one in span 2";
    // The shapes drawn after the stirrups are not left on their layer.
    EXPECT_EQ(image.items.back().layer, L"边框线");
}

TEST_F(RingShapesOnTheCanvas, EditedZonesGoBackIntoTheSpanOnSavingAndNotOnClosing) {
    AddRings();
    stored.notation.Kind = kBeamKindKL;
    stored.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
    {
        auto form = Open();
        form->helpDraw.RingShapes().at(0)->MoveGrip(Code(3), {300, 0}, nullptr, 0, &form->helpDraw);
    }
    ASSERT_EQ(stored.GetSpan(0)->stirrupZones.size(), 3u);
    EXPECT_EQ(stored.GetSpan(0)->stirrupZones[1].length, 4200u) << "closed without 确定保存";

    auto form = Open();
    form->helpDraw.RingShapes().at(0)->MoveGrip(Code(3), {300, 0}, nullptr, 0, &form->helpDraw);
    const std::wstring typed = L"@150(4)";
    form->helpDraw.RingShapes().at(1)->SetText(QuickRingShape::kSpacingLabel, typed.c_str(),
                                                static_cast<unsigned>(typed.size()), &form->helpDraw);
    // Each edit made the span's stirrups again from its zones: span 1's dense end now ends
    // at 900 + 4500, span 2 is spaced 150 throughout.
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(shapes[0]->kind1Rings.size(), 1u);
    const std::vector<std::uint32_t>& spanOne = shapes[0]->kind1Rings[0].positions;
    for (std::uint32_t at : {900u, 1100u, 5300u, 5400u, 5500u}) EXPECT_NE(std::count(spanOne.begin(), spanOne.end(), at), 0) << at;
    EXPECT_EQ(std::count(spanOne.begin(), spanOne.end(), 1000u), 0);
    EXPECT_EQ(std::count(spanOne.begin(), spanOne.end(), 5200u), 0);
    ASSERT_EQ(shapes[1]->kind1Rings.size(), 1u);
    const std::vector<std::uint32_t> spanTwo = shapes[1]->kind1Rings[0].positions;
    ASSERT_GE(spanTwo.size(), 3u);
    EXPECT_EQ(spanTwo[1] - spanTwo[0], 150u);
    EXPECT_EQ(spanTwo[2] - spanTwo[1], 150u);
    std::size_t shown = 0;
    for (QuickRingShape* shape : shapes) shown += shape->kind0Rings.size() + shape->kind1Rings.size();
    form->OnSaveAndClose();
    const auto& first = stored.GetSpan(0)->stirrupZones;
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[0].length, 900u);
    EXPECT_EQ(first[1].length, 4500u);
    EXPECT_EQ(first[2].length, 600u);
    // The counts are those of the new rings: 900 at 100 from the span's start holds 10, the
    // 4500 at 200 after it 21 more.
    EXPECT_EQ(first[0].stirrupCount, 10u);
    EXPECT_EQ(first[1].stirrupCount, 21u);
    ASSERT_EQ(stored.GetSpan(1)->stirrupZones.size(), 1u);
    EXPECT_EQ(stored.GetSpan(1)->stirrupZones[0].spacing, 150u);
    EXPECT_EQ(stored.GetSpan(1)->stirrupZones[0].stirrupCount, 40u);
    EXPECT_EQ(stored.GetSpan(1)->stirrupZones[0].legs, 4u);
    // The beam's ring groups are the shapes' sets now, each set once, the old ones gone.
    std::size_t sets = 0;
    bool spacedAt150 = false;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRing*>(host.database.GetObject(id)))
            for (const StirrupSet& set : group->Sets()) {
                ++sets;
                EXPECT_EQ(group->OwnerId(), stored.Handle());
                spacedAt150 = spacedAt150 || (set.spanIndex == 1 && set.positions == spanTwo);
            }
    EXPECT_EQ(sets, shown);
    EXPECT_TRUE(spacedAt150);
}

TEST_F(RingShapesOnTheCanvas, AnUndoneZoneEditLeavesTheSavedZonesAsTheyWere) {
    AddRings();
    stored.notation.Kind = kBeamKindKL;
    stored.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{}, 100, 200, 2);
    auto form = Open();
    form->helpDraw.RingShapes().at(0)->MoveGrip(Code(3), {300, 0}, nullptr, 0, &form->helpDraw);
    ASSERT_TRUE(form->helpDraw.Undo());
    form->OnSaveAndClose();
    const auto& zones = stored.GetSpan(0)->stirrupZones;
    ASSERT_EQ(zones.size(), 3u);
    EXPECT_EQ(zones[1].length, 4200u);
    EXPECT_EQ(zones[2].length, 900u);
}

TEST_F(RingShapesOnTheCanvas, TheLegGroupsBarsAreShownWithTheirSpanAndGoBackAsTheyWere) {
    AddRings();
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    legs.records.push_back(Legs(-1, 3, 7000));
    legs.records.push_back(Legs(0, 2, 1000));
    stored.rebarIds.insert(stored.rebarIds.begin(), host.database.AddObject(&legs)); // before the rings
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->legBars.size(), 1u);
    EXPECT_EQ(shapes[1]->legBars.size(), 1u);
    form->OnSaveAndClose();
    int written = 0;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == ZrdGroupRebar::kStirrupLegs) {
                ++written;
                EXPECT_EQ(group->records.size(), 2u);
            }
    EXPECT_EQ(written, 1);
}

// Rings every `step` from `from` up to (not including) `to`, as one set at the span's start.
StirrupSet RingsAlong(std::uint32_t from, std::uint32_t to, std::uint32_t step, std::uint8_t kind = 1) {
    std::vector<std::uint32_t> positions;
    for (std::uint32_t p = from; p < to; p += step) positions.push_back(p);
    return OuterSet(0, std::move(positions), {{0, 0, 0}}, kind);
}

// A span 0..5400 with dense ends of 1500 at 100 and a middle of 2400 at 200, laid at -2000
// on the canvas; counts (when given) make the zones counted.
QuickRingShape* ZonedOnCanvas(BeamEditCanvas& canvas, std::vector<StirrupSet> sets, std::vector<std::uint16_t> counts = {},
                              int spanIndex = 0) {
    auto* shape = new QuickRingShape();
    shape->spanIndex = spanIndex;
    for (StirrupSet& set : sets) {
        set.spanIndex = spanIndex;
        (set.kind == 0 ? shape->kind0Rings : shape->kind1Rings).push_back(set);
    }
    shape->zones = {{1, 1500, 100, 0, 2}, {0, 2400, 200, 0, 2}, {1, 1500, 100, 0, 2}};
    for (std::size_t i = 0; i < counts.size() && i < shape->zones.size(); ++i) shape->zones[i].count = counts[i];
    canvas.AddShape(shape);
    shape->Rebuild(-2000, StraightSpan(0, 5400), 0);
    return shape;
}

void Type(QuickRingShape& shape, int zone, int flag, const std::wstring& text, BeamEditCanvas& canvas) {
    shape.SetText(static_cast<std::uint64_t>(zone * 256 + flag), text.c_str(), static_cast<unsigned>(text.size()), &canvas);
}

std::wstring Glyph(const wchar_t* spec) {
    RebarSpec parsed;
    RebarSpec::Parse(spec, &parsed);
    return parsed.Format(true);
}

TEST_F(QuickRingShapeTest, EveryZoneCountsTheRingsAndBarsLyingInItsPiece) {
    BeamEditCanvas canvas;
    // 15 rings in each dense end, 12 in the middle; inner hoops only in the middle.
    StirrupSet outer = RingsAlong(50, 1500, 100);
    for (std::uint32_t p = 1600; p < 3900; p += 200) outer.positions.push_back(p);
    for (std::uint32_t p = 3950; p < 5400; p += 100) outer.positions.push_back(p);
    StirrupSet inner = RingsAlong(1600, 3900, 200, 0);
    inner.width = 120;
    inner.height = 550;
    inner.SetSecondHeight(500);
    QuickRingShape* shape = ZonedOnCanvas(canvas, {outer, inner});
    RebarShapeEdit legs = Legs(0, 3, 2000);
    shape->legBars.push_back(legs);
    RebarShapeEdit ten = Legs(0, 2, 4200);
    ten.spec = RebarSpec{3, 12};
    shape->kind10Bars.push_back(ten);
    shape->RebuildInPlace();

    EXPECT_EQ(shape->ringCountLabels, (std::vector<std::wstring>{L"15" + Glyph(L"C8"), L"12" + Glyph(L"C8"), L"15" + Glyph(L"C8")}));
    EXPECT_EQ(shape->ringSizeLabels1, (std::vector<std::wstring>{L"250x550", L"250x550", L"250x550"}));
    EXPECT_EQ(shape->ringSizeLabels0, (std::vector<std::wstring>{L"", L"120x500/550", L""}));
    EXPECT_EQ(shape->legBarLabels, (std::vector<std::wstring>{L"", L"L-200", L""}));
    EXPECT_EQ(shape->kind10Labels, (std::vector<std::wstring>{L"", L"", L"L" + Glyph(L"C12") + L"-200"}));

    // Counted zones take their count from the zone and the spec from the first set lying in it.
    shape->zones[0].count = 16;
    shape->zones[1].count = 11;
    shape->zones[2].count = 15;
    shape->UpdateLabels();
    EXPECT_EQ(shape->ringCountLabels[0], L"16" + Glyph(L"C8"));
    EXPECT_EQ(shape->ringCountLabels[1], L"11" + Glyph(L"C8"));
    EXPECT_EQ(shape->ringSizeLabels0[1], L"120x500/550");
}

TEST_F(QuickRingShapeTest, ASingleZonesLegBarsShowTheirTwoLengthsAndLongLabelsStayBounded) {
    BeamEditCanvas canvas;
    auto* shape = new QuickRingShape(OuterSet(0, {50, 150}, {{1000, 0, 0}}), {{0, 5400, 100, 0, 2}}, 0);
    canvas.AddShape(shape);
    RebarShapeEdit legs = Legs(0, 3, 2000);
    legs.lines.front().path.front().y = -500; // 600 long; the last 650, the middle one 200
    legs.lines.front().drawn = legs.lines.front().path;
    legs.lines.back().path = {{2200, -100, 300}, {2200, 550, 300}};
    legs.lines.back().drawn = legs.lines.back().path;
    shape->legBars.push_back(legs);
    shape->Rebuild(-2000, StraightSpan(0, 5400), 0);
    EXPECT_EQ(shape->legBarLabels.at(0), L"L-600/650") << "the first and the last bar's lengths";
    // Forty records of their own lengths: whole entries that no longer fit are left out.
    shape->legBars.clear();
    for (int i = 0; i < 40; ++i) {
        RebarShapeEdit one = Legs(0, 1, 1000 + 10.0 * i);
        one.lines.front().path.back().y = 100 + 1000 + i;
        one.lines.front().drawn = one.lines.front().path;
        shape->legBars.push_back(one);
    }
    shape->UpdateLabels();
    const std::wstring& label = shape->legBarLabels.at(0);
    EXPECT_LE(label.size(), 249u);
    EXPECT_GT(label.size(), 200u);
    EXPECT_TRUE(label.starts_with(L"L-1200/L-1201/")) << ::testing::PrintToString(label);
}

// A span's stirrups recomputed after an edit go into its stirrup shape, with the counts of
// the span's zones, only when they make one stirrup shape, the shape's own; rings of two
// spans (two shapes) or of another span leave it as edited.
TEST_F(QuickRingShapeTest, RecomputedRingsReplaceTheShapesOnlyWhenTheyMakeThatOneShape) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, std::uint8_t>> sets; // span and kind of each computed set
        bool taken;
    };
    const Case cases[] = {
        {"outer and inner rings of its span", {{0, 1}, {0, 0}}, true},
        {"rings of its span and of the next", {{0, 1}, {1, 1}}, false},
        {"rings of another span", {{1, 1}}, false},
        {"no rings", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QuickRingShape shape(OuterSet(0, {50, 150}, {{100, 0, 0}}), {{0, 5400, 200, 0, 2}}, 0);
        std::vector<std::unique_ptr<ZrdGroupRing>> groups;
        for (const auto& [span, kind] : c.sets) {
            StirrupSet set = OuterSet(span, {50, 250, 450}, {{100.0 + 6000.0 * span, 0, 0}}, kind);
            if (groups.empty() || !groups.back()->TryAddSet(set)) groups.push_back(std::make_unique<ZrdGroupRing>(0, set));
        }
        const std::vector<StirrupZone> spanZones{{0, 5400, 200, 27, 2}};
        EXPECT_EQ(TakeRecomputedRings(shape, groups, spanZones), c.taken);
        ASSERT_EQ(shape.kind1Rings.size(), 1u);
        EXPECT_EQ(shape.kind1Rings.front().positions.size(), c.taken ? 3u : 2u);
        EXPECT_EQ(shape.kind0Rings.size(), c.taken ? 1u : 0u);
        EXPECT_EQ(shape.zones.front().count, c.taken ? 27 : 0);
    }
}

TEST_F(QuickRingShapeTest, ATypedSpecChangesTheZonesRingsTheSpansOrEverySpansInOneUndoStep) {
    BeamEditCanvas canvas;
    StirrupSet outer = RingsAlong(50, 5400, 100);
    QuickRingShape* first = ZonedOnCanvas(canvas, {outer}, {15, 24, 15});
    QuickRingShape* second = ZonedOnCanvas(canvas, {outer}, {15, 24, 15}, 1);
    ASSERT_EQ(first->ringCountLabels.at(1), L"24" + Glyph(L"C8"));
    const auto specs = [](const QuickRingShape& shape) {
        std::vector<std::pair<std::size_t, std::wstring>> out;
        for (const StirrupSet& set : shape.kind1Rings) out.push_back({set.positions.size(), set.spec.Format()});
        return out;
    };
    using Sets = std::vector<std::pair<std::size_t, std::wstring>>;

    // The zone alone: its rings are split off the set at its first and last ring.
    Type(*first, 1, QuickRingShape::kCountLabel, L"C10", canvas);
    EXPECT_EQ(specs(*first), (Sets{{15, L"C8"}, {24, L"C10"}, {15, L"C8"}}));
    EXPECT_EQ(first->ringCountLabels.at(1), L"24" + Glyph(L"C10"));
    EXPECT_EQ(specs(*second), (Sets{{54, L"C8"}}));
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(specs(*first), (Sets{{54, L"C8"}}));
    EXPECT_FALSE(canvas.Undo());

    // "=" the whole span, "==" every span, each one step.
    Type(*first, 1, QuickRingShape::kCountLabel, L"=C10", canvas);
    EXPECT_EQ(specs(*first), (Sets{{54, L"C10"}}));
    EXPECT_EQ(specs(*second), (Sets{{54, L"C8"}}));
    ASSERT_TRUE(canvas.Undo());
    EXPECT_FALSE(canvas.Undo());
    Type(*second, 0, QuickRingShape::kCountLabel, L"==C10", canvas);
    EXPECT_EQ(specs(*first), (Sets{{54, L"C10"}}));
    EXPECT_EQ(specs(*second), (Sets{{54, L"C10"}}));
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(specs(*first), (Sets{{54, L"C8"}}));
    EXPECT_EQ(specs(*second), (Sets{{54, L"C8"}}));
    EXPECT_FALSE(canvas.Undo()) << "every span in one step";

    // The same spec, no spec, a diameter of 0: nothing, and no undo step.
    for (const wchar_t* refused : {L"C8", L"24", L"C0", L""}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(refused)));
        Type(*first, 1, QuickRingShape::kCountLabel, refused, canvas);
        EXPECT_FALSE(canvas.Undo());
    }
}

TEST_F(QuickRingShapeTest, ATypedRingSizeNeedsAHeightAbove30AndSplitsTheSetsByRingNumber) {
    BeamEditCanvas canvas;
    // Sets of 6, 8 and 10 rings one after the other; the middle zone holds rings 10 .. 19.
    StirrupSet a = RingsAlong(50, 600, 100), b = RingsAlong(650, 1400, 100), c = RingsAlong(1450, 2400, 100);
    QuickRingShape* shape = ZonedOnCanvas(canvas, {c, a, b}, {10, 10, 4});
    for (const wchar_t* refused : {L"300x30", L"250x550", L"300", L"x600"}) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(refused)));
        Type(*shape, 1, QuickRingShape::kKind1SizeLabel, refused, canvas);
        EXPECT_FALSE(canvas.Undo());
    }
    Type(*shape, 1, QuickRingShape::kKind1SizeLabel, L"300x600", canvas);
    std::vector<StirrupSet> sets = shape->kind1Rings;
    shape->SortRingSets(sets);
    std::vector<std::size_t> sizes;
    std::vector<std::uint32_t> widths;
    for (const StirrupSet& set : sets) {
        sizes.push_back(set.positions.size());
        widths.push_back(set.width);
    }
    EXPECT_EQ(sizes, (std::vector<std::size_t>{6, 4, 4, 6, 4}));
    EXPECT_EQ(widths, (std::vector<std::uint32_t>{250, 250, 300, 300, 250}));
    EXPECT_EQ(sets[2].height, 600u);
    EXPECT_EQ(sets[2].positions.front(), 1050u) << "ring 10";
    EXPECT_EQ(sets[3].positions.back(), 1950u) << "ring 19";
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(shape->kind1Rings.size(), 3u);
    EXPECT_FALSE(canvas.Undo());

    // A tapered size keeps the larger height as the height.
    Type(*shape, 1, QuickRingShape::kKind1SizeLabel, L"=300x600/500", canvas);
    for (const StirrupSet& set : shape->kind1Rings) {
        EXPECT_EQ(set.height, 600u);
        EXPECT_EQ(set.SecondHeight(), 500u);
    }
}

TEST_F(QuickRingShapeTest, TypedLegBarLengthsFollowTheFreeEndOfTheSpan) {
    struct Case {
        const char* what;
        int side;
        std::vector<double> lengths;
        bool foundationBeam = false;
    };
    // Each leg bar runs from y = -100 to +100 (200 long); a foundation beam's legs keep their
    // upper end (y = +100) and grow downwards, any other beam's their lower end.
    for (const Case& c : {Case{"held at both ends: one length", 0, {600, 600, 600, 600, 600}},
                          Case{"the start free: rising", 1, {600, 625, 650, 675, 700}},
                          Case{"the end free: falling", 2, {700, 675, 650, 625, 600}},
                          Case{"a foundation beam, the start free", 1, {600, 625, 650, 675, 700}, true}}) {
        SCOPED_TRACE(c.what);
        const bool wasFoundation = EditorState().foundationBeam;
        EditorState().foundationBeam = c.foundationBeam;
        QuickRingShape shape(OuterSet(0, {50, 150}, {{1000, 0, 0}}), {{0, 5400, 100, 0, 2}}, 0);
        shape.legBars.push_back(Legs(0, 5, 2000));
        shape.Rebuild(-2000, StraightSpan(0, 5400), 0);
        ASSERT_EQ(shape.legBarLabels.at(0), L"L-200");
        EXPECT_TRUE(shape.ApplyText(0, QuickRingShape::kLegBarLabel, L"L-600/700", c.side));
        EditorState().foundationBeam = wasFoundation;
        std::vector<double> lengths;
        for (const RebarShapeLine& bar : shape.legBars.at(0).lines) {
            lengths.push_back(std::round(StraightBarLength(bar)));
            if (c.foundationBeam)
                EXPECT_DOUBLE_EQ(bar.path.back().y, 100) << "each bar keeps its end";
            else
                EXPECT_DOUBLE_EQ(bar.path.front().y, -100) << "each bar keeps its start";
            EXPECT_EQ(bar.path.size(), 2u);
        }
        EXPECT_EQ(lengths, c.lengths);
        EXPECT_EQ(shape.legBars.at(0).spec, (RebarSpec{3, 10})) << "the grade and diameter stay";
        shape.UpdateLabels();
        EXPECT_EQ(shape.legBarLabels.at(0), c.side == 0 ? L"L-600" : L"L-600/700");
        EXPECT_FALSE(shape.ApplyText(0, QuickRingShape::kLegBarLabel, L"L-0", c.side));
    }
}

// A span of one zone counts every leg bar in its label, wherever it lies, so a length typed
// there reaches every record too: here one whose bars stand beyond the zone's 3000.
TEST_F(QuickRingShapeTest, ALengthTypedOnTheOnlyZoneReachesEveryLegBarOfTheSpan) {
    QuickRingShape shape(OuterSet(0, {50, 150}, {{1000, 0, 0}}), {{0, 3000, 100, 0, 2}}, 0);
    shape.legBars.push_back(Legs(0, 2, 1000));
    shape.legBars.push_back(Legs(0, 2, 4000));
    shape.Rebuild(-2000, StraightSpan(0, 5400), 0);
    ASSERT_EQ(shape.legBarLabels.at(0), L"L-200");
    EXPECT_TRUE(shape.ApplyText(0, QuickRingShape::kLegBarLabel, L"L-450", 0));
    ASSERT_EQ(shape.legBars.size(), 2u) << "nothing split off";
    for (const RebarShapeEdit& record : shape.legBars)
        for (const RebarShapeLine& bar : record.lines) EXPECT_DOUBLE_EQ(std::round(StraightBarLength(bar)), 450);
}

TEST_F(QuickRingShapeTest, ALengthTypedForOneZoneMovesThatZonesBarsIntoARecordOfTheirOwn) {
    BeamEditCanvas canvas;
    QuickRingShape* shape = ZonedOnCanvas(canvas, {RingsAlong(50, 5400, 100)});
    RebarShapeEdit legs = Legs(0, 4, 1000); // at 1000 (zone 0), 1100 .. 1300 (zone 0 too)
    for (int i = 0; i < 4; ++i)
        for (auto* list : {&legs.lines[i].path, &legs.lines[i].drawn})
            for (sys::Point3d& p : *list) p.x = 1000 + 1000.0 * i; // 1000, 2000, 3000, 4000
    shape->legBars.push_back(legs);
    RebarShapeEdit ten = Legs(0, 2, 2500);
    shape->kind10Bars.push_back(ten);
    shape->RebuildInPlace();
    ASSERT_EQ(shape->legBarLabels.at(1), L"L-200");
    Type(*shape, 1, QuickRingShape::kLegBarLabel, L"L-450", canvas);
    ASSERT_EQ(shape->legBars.size(), 2u);
    EXPECT_EQ(shape->legBars[0].lines.size(), 2u) << "1000 and 4000 stay";
    ASSERT_EQ(shape->legBars[1].lines.size(), 2u);
    for (const RebarShapeLine& bar : shape->legBars[1].lines) EXPECT_DOUBLE_EQ(std::round(StraightBarLength(bar)), 450);
    for (const RebarShapeLine& bar : shape->legBars[0].lines) EXPECT_DOUBLE_EQ(std::round(StraightBarLength(bar)), 200);
    EXPECT_EQ(shape->legBarLabels.at(1), L"L-450");
    ASSERT_TRUE(canvas.Undo());
    EXPECT_EQ(shape->legBars.size(), 1u);

    // Kind-10 bars: a length alone keeps the spec, a spec alone the length, both ends moving.
    ASSERT_EQ(shape->kind10Labels.at(1), L"L" + Glyph(L"C10") + L"-200");
    Type(*shape, 1, QuickRingShape::kKind10Label, L"L-300", canvas);
    EXPECT_EQ(shape->kind10Bars.at(0).spec, (RebarSpec{3, 10}));
    EXPECT_DOUBLE_EQ(shape->kind10Bars.at(0).lines[0].path.front().y, -150);
    EXPECT_DOUBLE_EQ(shape->kind10Bars.at(0).lines[0].path.back().y, 150);
    Type(*shape, 1, QuickRingShape::kKind10Label, L"LC12-300", canvas);
    EXPECT_EQ(shape->kind10Bars.at(0).spec, (RebarSpec{3, 12}));
    EXPECT_DOUBLE_EQ(std::round(StraightBarLength(shape->kind10Bars.at(0).lines[0])), 300);
    ASSERT_TRUE(canvas.Undo());
    ASSERT_TRUE(canvas.Undo());
    EXPECT_FALSE(canvas.Undo());
    // A zone whose kind-10 label is empty has nothing to keep: no bar gets an empty spec.
    Type(*shape, 0, QuickRingShape::kKind10Label, L"LC12-500", canvas);
    EXPECT_FALSE(canvas.Undo());
}

// Zones stored without legs take them from the stirrup notation when the editor lays them
// out: the dense end zones its first legs, the middle its normal legs; zones with legs keep them.
TEST_F(RingShapesOnTheCanvas, ZonesWithoutLegsTakeTheNotationsLegsAtLayout) {
    AddRings();
    stored.notation.Kind = kBeamKindKL;
    stored.notation.Stirrups.Set(RebarSpec{3, 8}, RebarSpec{3, 10}, 100, 200, 4);
    stored.notation.Stirrups.normalLegs = 2;
    stored.GetSpan(0)->stirrupZones = {{1, 900, 100, 0, 0}, {0, 4200, 200, 0, 0}, {1, 900, 100, 0, 6}};
    auto form = Open();
    const QuickRingShape* shape = form->helpDraw.RingShapes().at(0);
    ASSERT_EQ(shape->zones.size(), 3u);
    EXPECT_EQ(shape->zones[0].legs, 4u);
    EXPECT_EQ(shape->zones[1].legs, 2u);
    EXPECT_EQ(shape->zones[2].legs, 6u) << "a zone with legs keeps them";
}

TEST_F(RingShapesOnTheCanvas, TypedSpecsAndLegLengthsAreSavedAndTheSpansEndsDecideTheSide) {
    AddRings();
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    legs.records.push_back(Legs(0, 5, 1000));
    stored.rebarIds.insert(stored.rebarIds.begin(), host.database.AddObject(&legs));
    // The side comes from the supports each span's calculation found at its ends, not from
    // where the support drawings stand: a support the second span did not find at its start
    // is not drawn there, yet the first span still ends on it.
    struct Case {
        const char* what;
        bool startSupport, secondSpanStart;
        int firstSide, secondSide;
    };
    for (const Case& c : {Case{"no support under the start", false, true, 1, 0},
                          Case{"none found at the second span's start", true, false, 0, 1}}) {
        SCOPED_TRACE(c.what);
        OpenContext(c.startSupport);
        if (!c.secondSpanStart) context->calculators[1]->leftEnd.parts.clear();
        auto form = std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
        EXPECT_EQ(form->helpDraw.StirrupSupportSide(0), c.firstSide);
        EXPECT_EQ(form->helpDraw.StirrupSupportSide(1), c.secondSide);
        EXPECT_EQ(form->helpDraw.StirrupSupportSide(7), 0);
    }
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(form->helpDraw.StirrupSupportSide(0), 0);
    const std::wstring spec = L"=C10", length = L"=L-600/700";
    shapes[1]->SetText(QuickRingShape::kCountLabel, spec.c_str(), static_cast<unsigned>(spec.size()), &form->helpDraw);
    shapes[0]->SetText(QuickRingShape::kLegBarLabel, length.c_str(), static_cast<unsigned>(length.size()), &form->helpDraw);
    form->OnSaveAndClose();
    int ringSets = 0, c10 = 0, legGroups = 0;
    for (std::uint64_t id : stored.rebarIds) {
        if (auto* group = dynamic_cast<ZrdGroupRing*>(host.database.GetObject(id)))
            for (const StirrupSet& set : group->Sets()) {
                ++ringSets;
                c10 += set.spec == (RebarSpec{3, 10}) ? 1 : 0;
                EXPECT_EQ(set.spec == (RebarSpec{3, 10}), set.spanIndex == 1);
            }
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == ZrdGroupRebar::kStirrupLegs) {
                ++legGroups;
                ASSERT_EQ(group->records.size(), 1u);
                for (const RebarShapeLine& bar : group->records[0].lines)
                    EXPECT_DOUBLE_EQ(std::round(StraightBarLength(bar)), 600) << "held at both ends: one length";
            }
    }
    EXPECT_EQ(ringSets, 3);
    EXPECT_EQ(c10, 2) << "both of span 2's sets";
    EXPECT_EQ(legGroups, 1) << "the edited group replaces the stored one";
}

// Leg bars of the same spec and lengths share a group, but not across spans whose side bars
// are of another kind (torsion or construction).
TEST_F(RingShapesOnTheCanvas, LegBarsOfSpansWithTorsionAndConstructionSideBarsAreGroupedApart) {
    AddRings();
    for (const std::uint8_t torsion : {0, 1}) {
        SCOPED_TRACE(torsion);
        auto form = Open();
        context->calculators[1]->sideBarsTorsion = torsion;
        std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
        ASSERT_EQ(shapes.size(), 2u);
        shapes[0]->legBars = {Legs(0, 2, 1000)};
        shapes[1]->legBars = {Legs(1, 2, 7000)};
        const auto groups = form->helpDraw.GatherLegBarGroups(stored.Handle());
        ASSERT_EQ(groups.size(), torsion == 0 ? 1u : 2u);
        EXPECT_EQ(static_cast<const ZrdGroupRebar&>(*groups.front()).records.size(), torsion == 0 ? 2u : 1u);
    }
}

// A span whose calculation heads a chain of further spans offers no zone grips; the others do.
TEST_F(RingShapesOnTheCanvas, ASpanHeadingAChainOfSpansHasNoZoneGrips) {
    AddRings();
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    const auto grips = [](QuickRingShape& shape) {
        GripCollector collected;
        shape.GetGrips(&collected);
        return collected.grips.size();
    };
    ASSERT_GT(grips(*shapes[0]), 0u);
    const std::size_t second = grips(*shapes[1]);
    ASSERT_GT(second, 0u);
    context->calculators[0]->members.push_back(context->calculators[1].get());
    context->calculators[1]->owner = context->calculators[0].get();
    EXPECT_EQ(grips(*shapes[0]), 0u);
    EXPECT_EQ(grips(*shapes[1]), second) << "a member of the chain keeps its grips";
}

// Partitions split at x 6000: 1 before, 2 from there on.
struct TwoPartitions final : sys::PartitionObj {
    std::int32_t Selected() const override { return 0; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    std::int32_t IndexOfPoint(const sys::Point2d* point) const override { return point->x < 6000 ? 1 : 2; }
};

// Leg bars that would share a group are kept apart by the partition their first bar starts
// in; without partitions they go together.
TEST_F(RingShapesOnTheCanvas, LegBarsInAnotherPartitionGoIntoAGroupOfTheirOwn) {
    AddRings();
    const TwoPartitions partitions;
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        auto form = Open();
        if (split) context->partitions = &partitions;
        std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
        ASSERT_EQ(shapes.size(), 2u);
        shapes[0]->legBars = {Legs(0, 2, 1000), Legs(0, 2, 5000)};
        shapes[1]->legBars = {Legs(1, 2, 7000)};
        const auto groups = form->helpDraw.GatherLegBarGroups(stored.Handle());
        ASSERT_EQ(groups.size(), split ? 2u : 1u);
        EXPECT_EQ(static_cast<const ZrdGroupRebar&>(*groups.front()).records.size(), split ? 2u : 3u);
    }
}

// A leg-bar record without a span, shown by a span's stirrups that hold inner rings only,
// goes back without a span: only outer rings give it theirs.
TEST_F(RingShapesOnTheCanvas, ALegBarRecordWithoutASpanTakesOnlyAnOuterRingsSpan) {
    ZrdGroupRing inner{0, OuterSet(0, {50, 150}, {{100, 0, 0}}, 0)};
    stored.GetSpan(0)->stirrupZones = {{0, 6000, 200, 0, 2}};
    stored.rebarIds.push_back(host.database.AddObject(&inner));
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    legs.records.push_back(Legs(-1, 5, 2000));
    stored.rebarIds.insert(stored.rebarIds.begin(), host.database.AddObject(&legs));
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 1u);
    ASSERT_TRUE(shapes[0]->kind1Rings.empty());
    ASSERT_EQ(shapes[0]->legBars.size(), 1u);
    form->OnSaveAndClose();
    std::vector<int> tags;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == ZrdGroupRebar::kStirrupLegs)
                for (const RebarShapeEdit& record : group->records) tags.push_back(record.tag);
    EXPECT_EQ(tags, (std::vector<int>{-1}));
}

// A kept leg-bar record that no stirrup shape shows (its span has none) is written back as it
// was when another span's leg bars were edited.
TEST_F(RingShapesOnTheCanvas, ALegBarRecordNoShapeShowsIsKeptWhenOtherLegBarsAreEdited) {
    AddRings();
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    legs.records.push_back(Legs(0, 5, 1000));
    legs.records.push_back(Legs(7, 2, 3000)); // no span 7
    stored.rebarIds.insert(stored.rebarIds.begin(), host.database.AddObject(&legs));
    auto form = Open();
    std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
    ASSERT_EQ(shapes.size(), 2u);
    const std::wstring length = L"=L-600/700";
    shapes[0]->SetText(QuickRingShape::kLegBarLabel, length.c_str(), static_cast<unsigned>(length.size()), &form->helpDraw);
    form->OnSaveAndClose();
    std::vector<int> spans;
    for (std::uint64_t id : stored.rebarIds)
        if (auto* group = dynamic_cast<ZrdGroupRebar*>(host.database.GetObject(id)))
            if ((group->kind & 15) == ZrdGroupRebar::kStirrupLegs)
                for (const RebarShapeEdit& record : group->records) spans.push_back(record.tag);
    std::sort(spans.begin(), spans.end());
    EXPECT_EQ(spans, (std::vector<int>{0, 7}));
}

// A span whose calculation is linked into another span's chain takes no leg-bar records; the
// records still go back on saving.
TEST_F(RingShapesOnTheCanvas, ASpanLinkedIntoAnotherSpansChainTakesNoLegBars) {
    AddRings();
    ZrdGroupRebar legs{0, ZrdGroupRebar::kStirrupLegs, false};
    legs.records.push_back(Legs(1, 2, 7000));
    stored.rebarIds.insert(stored.rebarIds.begin(), host.database.AddObject(&legs));
    for (const bool linked : {false, true}) {
        SCOPED_TRACE(linked);
        OpenContext();
        if (linked) {
            context->calculators[0]->members.push_back(context->calculators[1].get());
            context->calculators[1]->owner = context->calculators[0].get();
        }
        auto form = std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
        std::vector<QuickRingShape*> shapes = form->helpDraw.RingShapes();
        ASSERT_EQ(shapes.size(), 2u);
        EXPECT_EQ(shapes[1]->legBars.size(), linked ? 0u : 1u);
        const auto groups = form->helpDraw.GatherLegBarGroups(stored.Handle());
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(static_cast<const ZrdGroupRebar&>(*groups.front()).records.size(), 1u);
    }
}

// Ring sets of one spec and size share a group only within one partition and between spans
// of one side-bar kind.
TEST_F(RingShapesOnTheCanvas, RingSetsOfAnotherPartitionOrSideBarKindGoIntoGroupsOfTheirOwn) {
    AddRings();
    const TwoPartitions partitions;
    struct Case {
        const char* what;
        bool split;
        std::uint8_t torsion;
        std::size_t outerGroups;
    };
    for (const Case& c : {Case{"as stored", false, 0, 1}, Case{"two partitions", true, 0, 2},
                          Case{"torsion side bars in span 2", false, 1, 2}}) {
        SCOPED_TRACE(c.what);
        auto form = Open();
        if (c.split) context->partitions = &partitions;
        context->calculators[1]->sideBarsTorsion = c.torsion;
        std::size_t outerGroups = 0, innerGroups = 0;
        for (const auto& entity : form->helpDraw.GatherRingGroups(stored.Handle())) {
            const auto& group = static_cast<const ZrdGroupRing&>(*entity);
            ASSERT_FALSE(group.Sets().empty());
            (group.Sets().front().kind == 1 ? outerGroups : innerGroups) += 1;
        }
        EXPECT_EQ(outerGroups, c.outerGroups);
        EXPECT_EQ(innerGroups, 1u);
    }
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Side bars typed or pasted into a span inside the editor decide, on 确定保存, which stirrup
// groups the span's sets may join: torsion side bars (N) in span 2 keep its sets apart from
// span 1's, although the calculation that opened the editor saw construction bars there.
TEST_F(RingShapesOnTheCanvas, SideBarsChangedInTheEditorRekeyTheSavedRingGroups) {
    struct Case {
        const char* what;
        bool torsion;
        int outerGroups;
    };
    for (const Case& c : {Case{"construction side bars", false, 1}, Case{"torsion side bars pasted", true, 2}}) {
        SCOPED_TRACE(c.what);
        AddRings();
        auto form = Open();
        ASSERT_EQ(context->calculators[1]->sideBarsTorsion, 0);
        copy->GetSpan(1)->bottomNote.SideBars.SetCount(3, 12, 4, c.torsion);
        form->OnSaveAndClose();
        int outer = 0;
        for (std::uint64_t id : stored.rebarIds)
            if (auto* group = dynamic_cast<ZrdGroupRing*>(host.database.GetObject(id)))
                outer += !group->Sets().empty() && group->Sets().front().kind == 1 ? 1 : 0;
        EXPECT_EQ(outer, c.outerGroups);
        stored.rebarIds.clear();
        rings.Sets().resize(1);
    }
}

} // namespace
} // namespace korvath
