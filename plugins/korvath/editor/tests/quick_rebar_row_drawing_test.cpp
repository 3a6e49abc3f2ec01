// A bar row as the editor canvas shows it: the outline of a freely drawn bar, the side the
// hooks of a downward side row bend to, the joint zones under the row, and the labels,
// markers and strokes the row draws, each text under the tag its edit answers to; and the
// lengths typed over those labels.
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"

namespace korvath {
namespace {

using sys::Point2d;

struct DrawnText {
    std::wstring text;
    Point2d at;
    double height = 0;
    int alignment = 0;
    std::intptr_t tag = 0;
};

struct DrawnPath {
    std::vector<Point2d> points;
    double width = 0;
    int colour = 0;
};

// Records the texts and paths drawn, in order, with the tag and colour they were drawn in.
class RowRecorder final : public sys::QuickDraw::IRender {
public:
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int color) override { colour = color; }
    void SetItem(const void*) override {}
    void DrawLine(const Point2d&, const Point2d&) override { ++lines; }
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const Point2d* points, int count, double width, bool) override {
        paths.push_back({std::vector<Point2d>(points, points + count), width, colour});
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t t) override { tag = t; }
    IRender* DrawText(const wchar_t* text, int length, const Point2d& position, double height, double, int alignment,
                      double) override {
        texts.push_back({std::wstring(text, length), position, height, alignment, tag});
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0.0; }

    const DrawnText* Tagged(std::uint64_t wanted) const {
        for (const DrawnText& t : texts)
            if (static_cast<std::uint64_t>(t.tag) == wanted) return &t;
        return nullptr;
    }

    std::vector<DrawnText> texts;
    std::vector<DrawnPath> paths;
    std::intptr_t tag = 0;
    int colour = 0;
    int lines = 0;
};

class RowDrawingTest : public ::testing::Test {
protected:
    void SetUp() override {
        BeamEditorState& state = EditorState();
        state.origin = Point2d(0, 0);
        state.direction = Point2d(1, 0);
        state.mode = 0;
        state.step = 0; // drops are not snapped unless a test asks
        state.highlightLines.clear();
    }
    void TearDown() override { EditorState().highlightLines.clear(); }

    // One bar of C25 from x0 to x1 at height 500, laid out at y = 1000.
    static RebarShapeEdit Straight(double x0, double x1, std::uint8_t position = 1) {
        RebarShapeEdit record;
        record.Init(RebarSpec{3, 25}, sys::Point3d(0, 0, 1), position);
        record.SetKind(1);
        record.AddLineFromPoints({{x0, 0, 500}, {x1, 0, 500}}, nullptr);
        record.y = 1000;
        return record;
    }

    testing::HostFixture host;
};

TEST_F(RowDrawingTest, AFreelyDrawnBarKeepsItsDrawnPointsMovedByItsY) {
    RebarShapeEdit record;
    record.positionCode = 6;
    record.spec = RebarSpec{3, 20};
    record.AddLineFromPoints({{0, -3000, 0}, {600, -3000, 0}, {600, -2000, 0}}, nullptr);
    record.y = 250;
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    // Its bend stays: (0, -2750), (600, -2750), (600, -1750).
    EXPECT_EQ(row.outline, (std::vector<Point2d>{{0, -2750}, {600, -2750}, {600, -1750}}));
}

TEST_F(RowDrawingTest, AFreelyDrawnBarDraggedTwiceIsLaidOutWhereItWasDropped) {
    RebarShapeEdit record;
    record.positionCode = 6;
    record.AddLineFromPoints({{0, -3000, 0}, {600, -3000, 0}}, nullptr);
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    // Two drops, 500 and 300 up (sideways parts are dropped): laid out again at −3000 + 800.
    sys::QuickDraw canvas;
    for (double dy : {500.0, 300.0}) {
        Point2d delta(40, dy);
        row.ConstrainDrag(delta, Point2d());
        EXPECT_EQ(delta, Point2d(0, dy));
        row.TransformBy(sys::Matrix44::Translation(delta.x, delta.y, 0), &canvas);
    }
    row.Rebuild(true);
    EXPECT_EQ(row.outline, (std::vector<Point2d>{{0, -2200}, {600, -2200}}));
}

TEST_F(RowDrawingTest, HooksBendAwayFromTheRowsBarsUnlessTheyPointDown) {
    const struct {
        int kind;
        double axisZ;
        double hookY; // the outer hook point: 1000 ∓ 200
    } cases[] = {
        {QuickRebarRowShape::kTop, 1, 800},     {QuickRebarRowShape::kBottom, 1, 1200},
        {QuickRebarRowShape::kSide, 1, 800},    {QuickRebarRowShape::kSide, -1, 1200},
    };
    for (const auto& c : cases) {
        RebarShapeEdit record = Straight(0, 6000);
        record.startAxis = record.endAxis = sys::Point3d(0, 0, c.axisZ);
        record.startShape.SetSingleSegment(200, -90);
        QuickRebarRowShape row(record, c.kind);
        row.Rebuild(true);
        ASSERT_EQ(row.outline.size(), 3u);
        EXPECT_DOUBLE_EQ(row.outline[0].y, c.hookY) << "row kind " << c.kind << ", axis z " << c.axisZ;
    }
}

// Collects the grips a shape offers, by code.
class GripRecorder final : public sys::QuickDraw::IGripList {
public:
    sys::QuickDraw::Grip* Add(const Point2d& at, void* data, bool) override {
        grips.emplace_back(static_cast<int>(reinterpret_cast<std::intptr_t>(data)), at);
        return nullptr;
    }
    void SetKind(int) override {}
    std::vector<std::pair<int, Point2d>> grips;
};

TEST_F(RowDrawingTest, AHookOf135DegreesIsATickAndASlantedStroke) {
    // A 120 hook at the start of a top row at y 1000: a 60 tick down at right angles to the
    // bar, to (0, 940), then the stroke turned 45° further, towards the bar:
    // (0 + 120 × 0.7071, 940 − 120 × 0.7071) = (84.85, 855.15).
    RebarShapeEdit record = Straight(0, 6000);
    RebarShapeCode::BuildEnd(&record.startShape, 6, 0, 25, 120, 0);
    ASSERT_TRUE(record.startShape.IsHook());
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    ASSERT_EQ(row.outline.size(), 4u);
    EXPECT_NEAR(row.outline[0].x, 84.85, 0.01);
    EXPECT_NEAR(row.outline[0].y, 855.15, 0.01);
    EXPECT_NEAR(row.outline[1].x, 0.0, 1e-9);
    EXPECT_NEAR(row.outline[1].y, 940.0, 1e-9);
    EXPECT_EQ(row.outline[2], Point2d(0, 1000));
    // The start reference is the tick's end; the start grip stays on the straight bar.
    EXPECT_EQ(*row.StartReference(), row.outline[1]);
    GripRecorder grips;
    row.GetGrips(&grips);
    ASSERT_EQ(grips.grips.size(), 2u);
    EXPECT_EQ(grips.grips[0], std::make_pair(int{QuickRebarRowShape::kStartGrip}, Point2d(0, 1000)));
    // The hook's label names the stroke's length.
    RowRecorder render;
    row.Draw(&render, false);
    const DrawnText* hook = render.Tagged((1u << 3) + 6);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->text, L"120");
}

TEST_F(RowDrawingTest, EachJointHasAZoneAHundredBelowTheRowAroundItsCut) {
    // A 9000 bar with a lap of 600 after 1000 and a butt weld of no length 4000 further on:
    // cuts at 1000 + 300 = 1300 and 300 + 4000 + 0 = 4300 beyond, at 5600; the lap's zone
    // runs 300 either side (1000 to 1600), the weld's the least 50 either side (5550 to 5650).
    RebarShapeEdit record = Straight(0, 9000);
    record.joints.resize(2);
    record.joints[0].kind = RebarJoint::kLap;
    record.joints[0].gap = 1000;
    record.joints[0].length = 600;
    record.joints[1].kind = RebarJoint::kButtWeld;
    record.joints[1].gap = 4000;
    record.joints[1].length = 0;
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    ASSERT_EQ(row.jointZones.size(), 2u);
    EXPECT_EQ(row.jointZones[0], (std::vector<Point2d>{{1000, 900}, {1600, 900}}));
    EXPECT_EQ(row.jointZones[1], (std::vector<Point2d>{{5550, 900}, {5650, 900}}));
    EXPECT_EQ(row.pieces.size(), 3u);

    // Selected, the row hands its zones to the canvas's foreground once, however often it
    // repaints.
    RowRecorder render;
    row.Draw(&render, true);
    row.Draw(&render, true);
    std::size_t zones = 0;
    for (const auto& line : EditorState().highlightLines)
        if (line == row.jointZones[0] || line == row.jointZones[1]) ++zones;
    EXPECT_EQ(zones, 2u);
}

TEST_F(RowDrawingTest, EveryJointIsLabelledEvenWhereItsMarkIsAPoint) {
    // One joint 3000 along a 9000 bar. A lap or a sleeve reaches at least 75 either side of
    // its cut, so its mark is a line; a weld of no length marks a single point, which draws
    // nothing: its label is then all that shows the joint, on screen and in the layout
    // drawing, and what the user types over to change it.
    const struct {
        std::uint8_t kind;
        std::int16_t length;
        wchar_t type; // the label's first character
        bool lineMark;
    } cases[] = {
        {RebarJoint::kLap, 600, L'搭', true},
        {RebarJoint::kSleeve, 0, L'套', true},
        {RebarJoint::kButtWeld, 0, L'对', false},
        {RebarJoint::kButtWeld, 100, L'对', true},
    };
    for (const auto& c : cases) {
        RebarShapeEdit record = Straight(0, 9000);
        record.joints.resize(1);
        record.joints[0].kind = c.kind;
        record.joints[0].gap = 3000;
        record.joints[0].length = c.length;
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        ASSERT_EQ(row.pieces.size(), 2u);
        ASSERT_EQ(row.jointMarks.size(), 1u);
        EXPECT_EQ(row.jointMarks[0].size() >= 2, c.lineMark) << int(c.kind) << " " << c.length;
        RowRecorder screen;
        row.Draw(&screen, false);
        const DrawnText* label = screen.Tagged((1u << 3) + 2);
        ASSERT_NE(label, nullptr) << int(c.kind) << " " << c.length;
        EXPECT_EQ(label->text.substr(0, 1), std::wstring(1, c.type));
        EXPECT_EQ(label->at, row.pieces[0].back() - Point2d(0, 120)) << "120 under the end of the piece before it";
        sys::VectorImage image;
        ASSERT_TRUE(row.ExportImage(image));
        std::size_t written = 0;
        for (const sys::VectorImage::Item& item : image.items)
            if (item.kind == sys::VectorImage::kText && !item.text.empty() && item.text[0] == c.type) ++written;
        EXPECT_EQ(written, 1u) << int(c.kind) << " " << c.length;
    }
}

TEST_F(RowDrawingTest, TheLayoutDrawingTakesARowsStrokesAsSingleLines) {
    // 6000 with a 200 hook at the start (outline (0, 800), (0, 1000), (6000, 1000)), a lap of
    // 600 at 3000 and a sleeve end: the outline is written as its two segments, width 10; the
    // joint's mark (300 either way of its middle) and the sleeve's stroke (100 into the bar)
    // as lines of width 30; nothing as a polyline.
    RebarShapeEdit record = Straight(0, 6000);
    record.startShape.SetSingleSegment(200, -90);
    RebarShapeCode::BuildEnd(&record.endShape, 7, 0, 0, 0, 0);
    record.joints.resize(1);
    record.joints[0].kind = RebarJoint::kLap;
    record.joints[0].gap = 3000;
    record.joints[0].length = 600;
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.colour = 0x0FFFFF;
    row.Rebuild(true);
    ASSERT_EQ(row.outline.size(), 3u);
    sys::VectorImage image;
    ASSERT_TRUE(row.ExportImage(image));
    std::vector<const sys::VectorImage::Item*> outline, thick;
    for (const sys::VectorImage::Item& item : image.items) {
        EXPECT_NE(item.kind, sys::VectorImage::kPolyline);
        EXPECT_EQ(item.layer, L"钢筋");
        if (item.kind != sys::VectorImage::kLine) continue;
        if (item.lineWidth == 10.0f) outline.push_back(&item);
        if (item.lineWidth == 30.0f) thick.push_back(&item);
    }
    ASSERT_EQ(outline.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k) {
        EXPECT_EQ(outline[k]->color, 0x0FFFFF);
        EXPECT_FLOAT_EQ(outline[k]->values[0], static_cast<float>(row.outline[k].x));
        EXPECT_FLOAT_EQ(outline[k]->values[1], static_cast<float>(row.outline[k].y));
        EXPECT_FLOAT_EQ(outline[k]->values[3], static_cast<float>(row.outline[k + 1].x));
        EXPECT_FLOAT_EQ(outline[k]->values[4], static_cast<float>(row.outline[k + 1].y));
    }
    ASSERT_EQ(row.jointMarks.size(), 1u);
    EXPECT_EQ(thick.size(), row.jointMarks[0].size() - 1 + 1) << "the mark's segments and the sleeve's stroke";
}

TEST_F(RowDrawingTest, OnlyAHighlightedRowIsRedASelectedOneKeepsItsColour) {
    struct Case {
        bool highlighted;
        bool selected;
        int colour;
    };
    const Case cases[] = {
        {false, false, 0x0FFFFF},
        {false, true, 0x0FFFFF}, // the canvas marks the selection itself
        {true, false, 0xFF0000},
        {true, true, 0xFF0000},
    };
    for (const Case& c : cases) {
        QuickRebarRowShape row(Straight(0, 6000), QuickRebarRowShape::kTop);
        row.highlighted = c.highlighted;
        row.Rebuild(true);
        RowRecorder render;
        row.Draw(&render, c.selected);
        ASSERT_FALSE(render.paths.empty());
        EXPECT_EQ(render.paths.front().colour, c.colour) << c.highlighted << c.selected;
    }
}

TEST_F(RowDrawingTest, APlainRowShowsItsLengthOverItAndItsCountAndSpecUnderIt) {
    RebarShapeEdit record = Straight(0, 6000);
    record.AddLineFromPoints({{0, 40, 500}, {6000, 40, 500}}, nullptr);
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    RowRecorder render;
    row.Draw(&render, false);
    ASSERT_FALSE(render.paths.empty());
    EXPECT_EQ(render.paths.front().points, row.outline);
    EXPECT_DOUBLE_EQ(render.paths.front().width, 20.0);
    // Piece 0, segment ending at point 1: tag (1 << 24) + (1 << 3) + 5.
    const DrawnText* length = render.Tagged((1u << 24) + (1u << 3) + 5);
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->text, L"6000");
    EXPECT_EQ(length->at, Point2d(3000, 1050));
    EXPECT_DOUBLE_EQ(length->height, 250.0);
    EXPECT_EQ(length->alignment, 1);
    const DrawnText* count = render.Tagged((1u << 3) + 1);
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text.substr(0, 1), L"2") << "two bars";
    EXPECT_EQ(count->at, Point2d(3000, 880));
    EXPECT_EQ(count->alignment, 5);
    EXPECT_EQ(render.Tagged((1u << 24) + (1u << 3) + 3), nullptr) << "no hook, no bracketed length";
}

TEST_F(RowDrawingTest, AHookedPieceShowsItsLengthWithTheHookInBracketsAndItsHookSegment) {
    // 6000 straight with a 200 hook, bend adjustment 0: the piece is 6000, with the hook
    // 6200.
    RebarShapeEdit record = Straight(0, 6000);
    record.startShape.SetSingleSegment(200, -90);
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    RowRecorder render;
    row.Draw(&render, false);
    // The straight segment ends at outline point 2.
    const DrawnText* length = render.Tagged((2u << 24) + (1u << 3) + 5);
    const DrawnText* withHook = render.Tagged((2u << 24) + (1u << 3) + 3);
    ASSERT_NE(length, nullptr);
    ASSERT_NE(withHook, nullptr);
    EXPECT_EQ(length->text, L"6000");
    EXPECT_EQ(length->alignment, 2);
    EXPECT_EQ(withHook->text, L"[6200]");
    EXPECT_EQ(withHook->alignment, 0);
    EXPECT_EQ(withHook->at, Point2d(3000, 1060));
    // The hook hangs from (0, 1000) to (0, 800); a top row writes its segment next to the bar
    // 20 off it, on the side away from the bar's end: (−20, 900).
    const DrawnText* hook = render.Tagged((1u << 3) + 6);
    ASSERT_NE(hook, nullptr);
    EXPECT_EQ(hook->text, L"200");
    EXPECT_NEAR(hook->at.x, -20.0, 1e-9);
    EXPECT_NEAR(hook->at.y, 900.0, 1e-9);
}

TEST_F(RowDrawingTest, SleevedAndThreadedEndsDrawTheirMarkers) {
    // Standard ends 7 to 11 are the sleeve, the reverse sleeve, the thread, the reverse
    // thread and the mechanical coupler (kinds 4, 5, 6, 7 and 9).
    const struct {
        std::uint8_t standardEnd;
        std::size_t strokes;
        double firstWidth;
    } cases[] = {{7, 1, 50.0}, {8, 2, 50.0}, {9, 3, 20.0}, {10, 3, 20.0}, {11, 2, 20.0}};
    for (const auto& c : cases) {
        RebarShapeEdit record = Straight(0, 6000);
        RebarShapeCode::BuildEnd(&record.endShape, c.standardEnd, 0, 0, 0, 0);
        ASSERT_TRUE(record.endShape.IsSymbolEnd());
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        RowRecorder render;
        row.Draw(&render, false);
        std::vector<const DrawnPath*> markers;
        for (const DrawnPath& p : render.paths)
            if (p.colour == 0x00FFFF && p.points.size() == 2) markers.push_back(&p);
        ASSERT_EQ(markers.size(), c.strokes) << "standard end " << int(c.standardEnd);
        EXPECT_DOUBLE_EQ(markers.front()->width, c.firstWidth);
    }
}

TEST_F(RowDrawingTest, ALengthTypedOverASegmentOfAFreelyDrawnBarSetsThatSegment) {
    RebarShapeEdit record;
    record.positionCode = 6;
    record.spec = RebarSpec{3, 20};
    record.AddLineFromPoints({{0, -3000, 0}, {600, -3000, 0}, {600, -2000, 0}}, nullptr);
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    // The first segment ends at point 1; typed 800 it grows by 200 and the leg moves along.
    const std::wstring typed = L"800";
    row.SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kSegmentLabel, 0, 1), typed.c_str(), 3, nullptr);
    EXPECT_EQ(row.outline, (std::vector<Point2d>{{0, -3000}, {800, -3000}, {800, -2000}}));
}

// Over a freely drawn bar's segment the text's leading number, cut, is the segment's length; a
// text that begins with "-" lays it off at the segment's start. Nothing is said.
TEST_F(RowDrawingTest, AFreelyDrawnBarsSegmentTakesTheLeadingNumber) {
    korvath::testing::HostFixture host;
    const auto typedOver = [](const std::wstring& typed) {
        RebarShapeEdit record;
        record.positionCode = 6;
        record.spec = RebarSpec{3, 20};
        record.AddLineFromPoints({{0, -3000, 0}, {600, -3000, 0}, {600, -2000, 0}}, nullptr);
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        row.SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kSegmentLabel, 0, 1), typed.c_str(),
                    static_cast<unsigned>(typed.size()), nullptr);
        return row.outline;
    };
    const std::vector<Point2d> at800 = {{0, -3000}, {800, -3000}, {800, -2000}};
    EXPECT_EQ(typedOver(L"800"), at800);
    const struct {
        const wchar_t* typed;
        const wchar_t* same;
    } cases[] = {
        {L"800.9", L"800"}, {L"800mm", L"800"}, {L"+800", L"800"}, {L" -800", L"800"},
        {L"-800.5", L"-800"}, {L"abc", L"0"}, {L"-abc", L"-0"},
    };
    for (const auto& c : cases) EXPECT_EQ(typedOver(c.typed), typedOver(c.same)) << c.typed;
    EXPECT_NE(typedOver(L"-800"), at800) << "laid off at the start";
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(RowDrawingTest, APieceTypedZeroGivesUpTheJointEndingIt) {
    // A 9000 bar with a butt weld of no length after 4000: pieces 0-4000 and 4000-9000.
    // Typed 0 over either label of piece 0 the weld goes and the bar stays 9000 long; a
    // number of 255 digits is read from its first 254, too long for a length: nothing changes.
    struct Case {
        int item;
        const wchar_t* typed;
        std::size_t joints;
    };
    const Case cases[] = {
        {QuickRebarRowShape::kPieceLabel, L"0", 0u},
        {QuickRebarRowShape::kSegmentLabel, L"0", 0u},
        {QuickRebarRowShape::kPieceLabel, L"4500", 1u},
        {QuickRebarRowShape::kPieceLabel, nullptr, 1u},
    };
    const std::wstring longNumber(255, L'9');
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        RebarShapeEdit record = Straight(0, 9000);
        record.joints.resize(1);
        record.joints[0].kind = RebarJoint::kButtWeld;
        record.joints[0].gap = 4000;
        record.joints[0].length = 0;
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        const std::wstring typed = cases[k].typed != nullptr ? std::wstring(cases[k].typed) : longNumber;
        const int point = cases[k].item == QuickRebarRowShape::kSegmentLabel ? 1 : 0;
        row.SetText(QuickRebarRowShape::LabelTag(cases[k].item, 0, point), typed.c_str(),
                    static_cast<unsigned>(typed.size()), nullptr);
        EXPECT_EQ(row.barRecord.joints.size(), cases[k].joints) << "case " << k;
        EXPECT_DOUBLE_EQ(row.barRecord.lines.front().path.back().x, 9000.0) << "case " << k;
    }
}

// The count and spec label of a row of role 5 (one C25 bar): what it shows, the grade as its
// glyph (129 + grade), and full-width or "%%13d" forms read as the grade's letter.
TEST_F(RowDrawingTest, ACountAndSpecTypedOverItsLabelReadsTheGradeGlyph) {
    const struct {
        const wchar_t* typed;
        std::size_t bars;
        int grade;
        int diameter;
    } cases[] = {
        {L"4C20", 4, 3, 20},
        {L"4\u008420", 4, 3, 20}, // the label's own form of C20
        {L"\uFF14\uFF23\uFF12\uFF10", 4, 3, 20}, // 4C20 in full width
        {L"4%%13220", 4, 3, 20},
        {L"=3\u008318", 3, 2, 18},
        {L"\u008522", 1, 4, 22}, // a spec alone keeps the bars
        {L"abc", 1, 3, 25},
    };
    for (const auto& c : cases) {
        QuickRebarRowShape row(Straight(0, 6000, 5), QuickRebarRowShape::kBottom);
        row.Rebuild(true);
        const std::wstring typed = c.typed;
        row.SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kCountLabel, 0), typed.c_str(),
                    static_cast<unsigned>(typed.size()), nullptr);
        EXPECT_EQ(row.barRecord.lines.size(), c.bars) << c.typed;
        EXPECT_EQ(row.barRecord.spec.grade, c.grade) << c.typed;
        EXPECT_EQ(row.barRecord.spec.DiameterMm(), c.diameter) << c.typed;
    }
}

// A piece's label keeps only the "+", "-" and digits of its text ("4,500" and "45a00" are 4500,
// "abc" is 0); a segment's label reads the leading number ("4,500" is 4, "4500.9" 4500). Each
// edits the 9000 bar with its weld after 4000 as the plain number would, without a word; a
// length past what an int holds is refused on the prompt line and the bar stays as it was.
TEST_F(RowDrawingTest, ALabelsTextEditsTheBarAsItsNumberDoes) {
    korvath::testing::HostFixture host;
    const struct {
        int item;
        const wchar_t* typed;
        const wchar_t* same; // the plain text it reads as; null: refused, the bar unchanged
        const wchar_t* prompt; // null: nothing said
    } cases[] = {
        {QuickRebarRowShape::kPieceLabel, L"45a00", L"4500", nullptr},
        {QuickRebarRowShape::kPieceLabel, L"4,500", L"4500", nullptr},
        {QuickRebarRowShape::kPieceLabel, L"4500.9", L"45009", nullptr},
        {QuickRebarRowShape::kPieceLabel, L"abc", L"0", nullptr},
        {QuickRebarRowShape::kPieceLabel, L"长-3000", L"-3000", nullptr},
        {QuickRebarRowShape::kSegmentLabel, L"4,500", L"4", nullptr},
        {QuickRebarRowShape::kSegmentLabel, L"4500.9", L"4500", nullptr},
        {QuickRebarRowShape::kSegmentLabel, L"4500mm", L"4500", nullptr},
        {QuickRebarRowShape::kSegmentLabel, L"abc", L"0", nullptr},
        {QuickRebarRowShape::kPieceLabel, L"+3000000000", nullptr,
         L"长度 3000000000 不在 -2147483647～2147483647 之间，请重新输入"},
        {QuickRebarRowShape::kSegmentLabel, L"3e9", nullptr,
         L"长度 3000000000 不在 -2147483647～2147483647 之间，请重新输入"},
    };
    const auto typedOver = [](int item, const std::wstring& typed) {
        RebarShapeEdit record = Straight(0, 9000);
        record.joints.resize(1);
        record.joints[0].kind = RebarJoint::kButtWeld;
        record.joints[0].gap = 4000;
        record.joints[0].length = 0;
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        const int point = item == QuickRebarRowShape::kSegmentLabel ? 1 : 0;
        row.SetText(QuickRebarRowShape::LabelTag(item, 0, point), typed.c_str(), static_cast<unsigned>(typed.size()),
                    nullptr);
        return row.barRecord;
    };
    // The bar has no start hook: a text over its hook label changes nothing.
    const RebarShapeEdit untouched = typedOver(QuickRebarRowShape::kStartHookLabel, L"300");
    ASSERT_EQ(untouched.joints.at(0).gap, 4000);
    for (const auto& c : cases) {
        host.app.prompts.clear();
        const RebarShapeEdit edited = typedOver(c.item, c.typed);
        const std::vector<std::wstring> said =
            c.prompt != nullptr ? std::vector<std::wstring>{c.prompt} : std::vector<std::wstring>{};
        EXPECT_EQ(host.app.prompts, said) << c.typed;
        const RebarShapeEdit expected = c.same != nullptr ? typedOver(c.item, c.same) : untouched;
        EXPECT_EQ(edited.joints.size(), expected.joints.size()) << c.typed;
        if (!edited.joints.empty() && !expected.joints.empty()) {
            EXPECT_EQ(edited.joints[0].gap, expected.joints[0].gap) << c.typed;
        }
        EXPECT_EQ(edited.lines.front().path, expected.lines.front().path) << c.typed;
    }
    // The plain number itself: 4500 over the piece moves the weld.
    EXPECT_EQ(typedOver(QuickRebarRowShape::kPieceLabel, L"4500").joints.at(0).gap, 4500);
}

// A hook segment's text: an optional J with a turn, then the leading number of a length cut to
// the millimetre, read without a word; a text with neither leaves the 200 mm leg at +90. A turn
// or a length past what a segment word keeps (8 bits of degrees, 23 bits of millimetres with
// the sign) would spill into its other fields: refused on the prompt line.
TEST_F(RowDrawingTest, AHookSegmentTextIsAnAngleAndALeadingLength) {
    const struct {
        const wchar_t* typed;
        int length;
        int turn;
        const wchar_t* prompt; // null: nothing said
    } cases[] = {
        {L"J45 300", 300, 45, nullptr},
        {L"j45   300", 300, 45, nullptr},
        {L"J45", 200, 45, nullptr},
        {L"J-45 100", 100, -45, nullptr},
        {L"300", 300, 90, nullptr},
        {L"250.6", 250, 90, nullptr},
        {L"12ab", 12, 90, nullptr},
        {L"J4x 300", 200, 4, nullptr},
        {L"J45 3x", 3, 45, nullptr},
        {L"abc", 200, 90, nullptr},
        {L"0", 200, 90, nullptr},
        {L" J45 300", 200, 90, nullptr},
        {L"", 200, 90, nullptr},
        {L"J300 100", 200, 90, L"角度 300 不在 -255～255 之间，请重新输入"},
        {L"5000000", 200, 90, L"长度 5000000 不在 -4194303～4194303 之间，请重新输入"},
        {L"J45 -5000000", 200, 90, L"长度 -5000000 不在 -4194303～4194303 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        host.app.prompts.clear();
        RebarShapeEdit record = Straight(0, 6000);
        record.startShape.SetSingleSegment(200, -90);
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        const std::wstring typed = c.typed;
        row.SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kStartHookLabel, 0), typed.c_str(),
                    static_cast<unsigned>(typed.size()), nullptr);
        int length = 0;
        row.barRecord.startShape.SegmentLength(0, &length);
        EXPECT_EQ(length, c.length) << c.typed;
        EXPECT_EQ(row.barRecord.startShape.SegmentTurn(0), c.turn) << c.typed;
        const std::vector<std::wstring> said = c.prompt != nullptr ? std::vector<std::wstring>{c.prompt}
                                                                   : std::vector<std::wstring>{};
        EXPECT_EQ(host.app.prompts, said) << c.typed;
    }
}

TEST_F(RowDrawingTest, ALengthTypedOverAHookedBarsSegmentMovesOnlyItsPlainEnd) {
    // 6000 straight with a hook at the start, typed 6500: the end moves 500, the hooked start
    // stays; typed "+6500" the change would go to the end too.
    RebarShapeEdit record = Straight(0, 6000);
    record.startShape.SetSingleSegment(200, -90);
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    const std::wstring typed = L"6500";
    row.SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kSegmentLabel, 0, 2), typed.c_str(), 4, nullptr);
    ASSERT_NE(row.StartReference(), nullptr);
    EXPECT_DOUBLE_EQ(row.StartReference()->x, 0.0);
    EXPECT_DOUBLE_EQ(row.EndReference()->x, 6500.0);
}

TEST_F(RowDrawingTest, TypingBackTheLabelOfASegmentOfABentPieceLeavesThePiece) {
    // A bar bent in plan (view mode 1): 3000 along, 1000 across, 3000 along.
    EditorState().mode = 1;
    RebarShapeEdit record;
    record.Init(RebarSpec{3, 25}, sys::Point3d(0, 0, 1), 1);
    record.SetKind(1);
    record.AddLineFromPoints({{0, 0, 500}, {3000, 0, 500}, {3000, 1000, 500}, {6000, 1000, 500}}, nullptr);
    record.y = 1000;
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    ASSERT_EQ(row.pieces.size(), 1u);
    const int shown = row.ShownSegmentLength(0, 2, false);
    EXPECT_EQ(shown, 1000);
    const std::wstring typed = std::to_wstring(shown);
    row.SetText(QuickRebarRowShape::LabelTag(QuickRebarRowShape::kSegmentLabel, 0, 2), typed.c_str(),
                static_cast<unsigned>(typed.size()), nullptr);
    EXPECT_NEAR(row.barRecord.lines.front().path.back().x, 6000.0, 1.0);
    EXPECT_NEAR(row.barRecord.lines.front().path.front().x, 0.0, 1.0);
    EditorState().mode = 0;
}

TEST_F(RowDrawingTest, TheEndShapeToolPicksTheEndThePickMeans) {
    // 9000 with a 200 bend at the start (hanging from (0, 1000) to (0, 800)) and two joints
    // cutting it at 3000 and 6000. On the middle piece the nearer end is meant: from
    // (4400, 1000) the start's hook tip (0, 800) lies 4404.5 away and the end (9000, 1000)
    // 4600; from (4600, 1000) the end lies 4400 away and the start 4604.3.
    RebarShapeEdit record = Straight(0, 9000);
    record.startShape.SetSingleSegment(200, -90);
    record.joints.resize(2);
    record.joints[0].kind = record.joints[1].kind = RebarJoint::kButtWeld;
    record.joints[0].gap = record.joints[1].gap = 3000;
    QuickRebarRowShape jointed(record, QuickRebarRowShape::kTop);
    jointed.Rebuild(true);
    ASSERT_EQ(jointed.pieces.size(), 3u);
    const struct {
        Point2d at;
        int end; // 1 start, 0 end
    } cases[] = {
        {{8, 900}, 1},      // by the start's bend
        {{1500, 1000}, 1},  // on the first piece
        {{4400, 1000}, 1},  // on the middle piece, nearer the start
        {{4600, 1000}, 0},  // on the middle piece, nearer the end
        {{7500, 1000}, 0},  // on the last piece
        {{9004, 1000}, 0},  // just past the end
    };
    for (const auto& c : cases) {
        const std::optional<bool> picked = jointed.EndAt(c.at);
        EXPECT_EQ(picked ? (*picked ? 1 : 0) : -1, c.end) << c.at.x << ", " << c.at.y;
    }
    // One piece of two straight points: the nearer half decides.
    QuickRebarRowShape plain(Straight(0, 6000), QuickRebarRowShape::kTop);
    plain.Rebuild(true);
    EXPECT_EQ(plain.EndAt({2999, 1000}), std::optional<bool>(true));
    EXPECT_EQ(plain.EndAt({3001, 1000}), std::optional<bool>(false));
}

TEST_F(RowDrawingTest, AJointDraggedAboveTheRowKeepsThePieceItGrowsWithinTheStockLength) {
    // Stock bars of 9000; a 16000 bar joined by a butt weld of no length after 8000, so two
    // pieces of 8000. Dragged 2000 towards the start above the row, the second piece would
    // be 10000: the joint stops where it is 9000, at 16000 − 9000 = 7000. Dragged 2000 the
    // other way the first piece would be 10000 and stops at 9000. Below the row the drag is
    // taken as dropped: 8000 − 2000 = 6000.
    YC_Table& table = ModuleBeamSettings().rawMaterialTable;
    const YC_Table kept = table;
    YCRow only;
    only.stockLengths = {9000};
    table.rows = {only};
    const struct {
        Point2d delta;
        int gap;
    } cases[] = {{{-2000, 100}, 7000}, {{2000, 100}, 9000}, {{-2000, -100}, 6000}};
    for (const auto& c : cases) {
        RebarShapeEdit record = Straight(0, 16000);
        record.joints.resize(1);
        record.joints[0].kind = RebarJoint::kButtWeld;
        record.joints[0].gap = 8000;
        record.joints[0].length = 0;
        QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
        row.Rebuild(true);
        row.MoveGrip(reinterpret_cast<void*>(std::intptr_t{4}), c.delta, nullptr, 0, nullptr);
        ASSERT_EQ(row.barRecord.joints.size(), 1u);
        EXPECT_EQ(row.barRecord.joints[0].gap, c.gap) << "dragged by " << c.delta.x << ", " << c.delta.y;
    }
    table = kept;
}

TEST_F(RowDrawingTest, AJointDroppedOnASlopingPartIsMeasuredAlongTheBar) {
    // In the profile view a bar level for 3000 and then rising 300 over 3000, with a weld of
    // no length after 1000. Dropped halfway up the slope, the joint lies 3000 + 1/2 x
    // sqrt(3000^2 + 300^2) = 3000 + 1507.5 along the bar: gap int(4507.5) = 4507 (measured
    // in plan it would be 4500).
    EditorState().mode = 2;
    RebarShapeEdit record = Straight(0, 6000);
    record.lines.clear();
    record.AddLineFromPoints({{0, 0, 500}, {3000, 0, 500}, {6000, 0, 800}}, nullptr);
    record.joints.resize(1);
    record.joints[0].kind = RebarJoint::kButtWeld;
    record.joints[0].gap = 1000;
    record.joints[0].length = 0;
    QuickRebarRowShape row(record, QuickRebarRowShape::kTop);
    row.Rebuild(true);
    ASSERT_EQ(row.outline.size(), 3u);
    ASSERT_FALSE(row.pieces.empty());
    const Point2d target = Point2d::MidPoint(row.outline[1], row.outline[2]);
    row.MoveGrip(reinterpret_cast<void*>(std::intptr_t{4}), target - row.pieces[0].back(), nullptr, 0, nullptr);
    ASSERT_EQ(row.barRecord.joints.size(), 1u);
    EXPECT_EQ(row.barRecord.joints[0].gap, 4507);
}

TEST_F(RowDrawingTest, AnEndDraggedPastTheWholeBarTakesTheRowOffTheCanvasUntilUndone) {
    // A bar of two segments, level from 0 to 3000 and rising 300 to 6000, in the profile
    // view, whose outline follows the rise (the 100 least length holds only for a single
    // segment): its start dragged in by 7000 takes both segments (3000 and 3015), leaving
    // the first bar one point.
    BeamEditCanvas canvas;
    EditorState().mode = 2;
    RebarShapeEdit record = Straight(0, 6000);
    record.lines.clear();
    record.AddLineFromPoints({{0, 0, 500}, {3000, 0, 500}, {6000, 0, 800}}, nullptr);
    auto owned = std::make_unique<QuickRebarRowShape>(record, QuickRebarRowShape::kTop);
    QuickRebarRowShape* row = owned.get();
    row->Rebuild(true);
    canvas.AddShape(owned.release());
    const auto removed = [&] {
        for (const auto& entry : canvas.shapes)
            if (entry != nullptr && entry->shape == row) return (entry->flags & sys::QuickDraw::kRemoved) != 0;
        return true;
    };
    row->MoveGrip(reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kStartGrip}), {7000, 0}, nullptr, 0, &canvas);
    ASSERT_LT(row->barRecord.lines.front().path.size(), 2u);
    EXPECT_TRUE(removed()) << "a bar of no length would be written back";
    ASSERT_TRUE(canvas.Undo());
    EXPECT_FALSE(removed());
    auto* back = dynamic_cast<QuickRebarRowShape*>(canvas.shapes.front()->shape);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->barRecord.lines.front().path.size(), 3u);

    // A drop that leaves the bar a length keeps the row: the start moves in by 1000.
    back->MoveGrip(reinterpret_cast<void*>(std::intptr_t{QuickRebarRowShape::kStartGrip}), {1000, 0}, nullptr, 0, &canvas);
    EXPECT_FALSE((canvas.shapes.front()->flags & sys::QuickDraw::kRemoved) != 0);
    EXPECT_DOUBLE_EQ(back->barRecord.lines.front().path.front().x, 1000.0);
}

} // namespace
} // namespace korvath
