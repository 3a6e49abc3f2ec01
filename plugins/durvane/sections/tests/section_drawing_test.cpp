// The wall section's drawing: the vertical bars of one level and of several, the middle layer
// only with three layers, the hooks turned by a negative end text, the step dimension in real
// millimetres, the ties of a storey, and the elevation marks in the host's elevations.
#include <cwchar>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/sections/q_tu_yuan.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace durvane {
namespace {

using sys::Point2d;
using sys::QuickDraw;

// What the section draws: polylines with their colour and width, texts with their id, discs.
class Recorder final : public QuickDraw::IRender {
public:
    struct Polyline {
        std::vector<Point2d> points;
        int colour;
        double width;
    };
    struct Text {
        std::wstring text;
        Point2d at;
        int alignment;
        std::intptr_t id;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    // Transforms are dropped, so the recorded points are those passed in, before any matrix.
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int c) override { colour = c; }
    // Null is recorded too, as 0: it is the call that ends a tag.
    void SetItem(const void* item) override { items.push_back(reinterpret_cast<std::intptr_t>(item)); }
    // Strokes are kept apart by the call that drew them: DrawLine in lines, DrawBulgePolyline in
    // polylines, DrawPolyline in paths. The queries below rely on that split, for instance the
    // bars come from polylines and the ties from paths.
    void DrawLine(const Point2d& a, const Point2d& b) override { lines.push_back({{a, b}, colour, 0}); }
    void DrawBulgePolyline(const sys::PolyVertex* v, int n, double width, bool) override {
        Polyline p{{}, colour, width};
        for (int i = 0; i < n; ++i) p.points.emplace_back(v[i].point.x, v[i].point.y);
        polylines.push_back(p);
    }
    void DrawPolyline(const Point2d* p, int n, double width, bool) override {
        paths.push_back({std::vector<Point2d>(p, p + n), colour, width});
    }
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d&, double, double, double, double) override {}
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d& c, double) override {
        discs.push_back(c);
        discColours.push_back(colour);
    }
    // The key belongs to the next text only: DrawText() takes it and sets it back to 0, so a text
    // drawn without a key has id 0.
    void SetTextKey(std::uint64_t t) override { tag = t; }
    IRender* DrawText(const wchar_t* text, int length, const Point2d& at, double, double, int alignment,
                      double) override {
        texts.push_back({std::wstring(text, length), at, alignment, tag});
        tag = 0;
        return this;
    }
    IRender* DrawMText(const wchar_t* text, unsigned length, const Point2d* at, double h, double a, int al,
                       double wf, double) override {
        return DrawText(text, length, *at, h, a, al, wf);
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    std::vector<Polyline> Bars() const {
        // Bars are told by red and width 30, ties by red and width 20; a change of either in the
        // drawing empties these lists.
        std::vector<Polyline> out;
        for (const Polyline& p : polylines)
            if (p.colour == 0xFF0000 && p.width == 30) out.push_back(p);
        return out;
    }
    // The straight band of each tie (its hooks are the slanted strokes at its ends).
    std::vector<Polyline> Ties() const {
        std::vector<Polyline> out;
        for (const Polyline& p : paths)
            if (p.colour == 0xFF0000 && p.width == 20 && p.points.size() == 2 && p.points[0].y == p.points[1].y)
                out.push_back(p);
        return out;
    }
    // Every stroke of the ties' bands, hooks included.
    std::size_t TieStrokes() const {
        std::size_t n = 0;
        for (const Polyline& p : paths)
            if (p.colour == 0xFF0000 && p.width == 20) ++n;
        return n;
    }
    const Text* WithId(std::intptr_t id) const {
        // Gives the first text with the id, or null. The pointer goes into texts, so it may not
        // survive further drawing into this recorder.
        for (const Text& t : texts)
            if (t.id == id) return &t;
        return nullptr;
    }

    int colour = 0;
    std::intptr_t tag = 0;
    std::vector<Polyline> lines;
    std::vector<Polyline> polylines;
    std::vector<Polyline> paths;
    std::vector<Text> texts;
    std::vector<Point2d> discs;
    std::vector<int> discColours;
    std::vector<std::intptr_t> items;

    std::size_t Discs(int c) const {
        std::size_t n = 0;
        for (int d : discColours) n += d == c ? 1 : 0;
        return n;
    }
    std::size_t Wide(double width, int c) const {
        std::size_t n = 0;
        for (const Polyline& p : polylines) n += p.width == width && p.colour == c ? 1 : 0;
        return n;
    }
};

struct SectionDrawing : ::testing::Test {
    SectionDrawing() {
        canvas.floors = {{L"1层", 11, 0, 3000}, {L"2层", 12, 3000, 3000}, {L"3层", 13, 6000, 3000}};
        item.canvas = &canvas;
        item.x = 1000;
    }
    // ResetLevels() derives the levels from the range and the floors, so both have to be in place
    // before it; 0 to 9000 over the three floors gives three levels. Tests change a level only
    // after this call.
    void Section(std::int32_t bottom, std::int32_t top) {
        item.record.bottom = bottom;
        item.record.top = top;
        item.record.ResetLevels(canvas.floors);
    }
    PouMianTu_List canvas;
    Q_TuYuan item;
    Recorder r;
};

TEST_F(SectionDrawing, OneLevelCarriesFoundationAndRoofHooksOnTheSameBars) {
    Section(0, 3000);
    ASSERT_EQ(item.record.levels.size(), 1u);
    item.DrawSection(&r, nullptr);
    const auto bars = r.Bars();
    ASSERT_EQ(bars.size(), 2u) << "two layers: no middle bar";
    // The 200 thick wall is drawn 400 wide, from x 1000 to 1400, with the bar 80 inside the face:
    // 1320.
    const double xR = 1000 + 400 - 80;
    // The points run from the end of the foundation hook up to the end of the roof hook: (1720,
    // -400), (1320, -400), (1320, 2950), (1720, 2950). One level is both the lowest and the
    // highest, so its bars have both hooks.
    EXPECT_EQ(bars[0].points, (std::vector<Point2d>{{xR + 400, -400}, {xR, -400}, {xR, 2950}, {xR + 400, 2950}}));
    const double xL = 1000 + 80;
    EXPECT_EQ(bars[1].points, (std::vector<Point2d>{{xL - 400, -400}, {xL, -400}, {xL, 2950}, {xL - 400, 2950}}));
    // The faces stop under the roof slab.
    bool face = false;
    for (const auto& l : r.lines)
        if (l.colour == 0xFFFFFF && l.points[0] == Point2d(1000, 0) && l.points[1] == Point2d(1000, 2800)) face = true;
    EXPECT_TRUE(face);
    EXPECT_EQ(r.WithId(25), nullptr) << "no middle end text with two layers";
}

TEST_F(SectionDrawing, ThreeLayersDrawTheMiddleBarItsTextsAndLabel) {
    Section(0, 3000);
    item.record.levels[0].layers = 3;
    item.DrawSection(&r, nullptr);
    EXPECT_EQ(r.Bars().size(), 3u);
    ASSERT_NE(r.WithId(25), nullptr);
    ASSERT_NE(r.WithId(13), nullptr);
    EXPECT_EQ(r.WithId(13)->text.substr(0, 2), L"立筋");
    ASSERT_NE(r.WithId(33), nullptr);
}

TEST_F(SectionDrawing, ANegativeBottomTextTurnsTheRightHookInwardsAndIsShown) {
    Section(0, 3000);
    item.record.rightBottomText = L"-200";
    item.DrawSection(&r, nullptr);
    const double xR = 1000 + 400 - 80;
    // The first point is the end of the foundation hook: 1320 - 400 = 920, to the left, against
    // 1720 for the default text. The shown text keeps its sign.
    EXPECT_EQ(r.Bars()[0].points.front(), Point2d(xR - 400, -400));
    ASSERT_NE(r.WithId(21), nullptr);
    EXPECT_EQ(r.WithId(21)->text, L"-200");
}

TEST_F(SectionDrawing, AStoreyOf3000DrawsFourTiesAndItsLabelBelowTheHighest) {
    Section(0, 3000);
    item.DrawSection(&r, nullptr);
    std::vector<double> ys;
    for (const auto& t : r.Ties()) ys.push_back(t.points[0].y);
    // Tie lines at 50 + 600 (k + 1) = 650, 1250, 1850, 2450; each band runs the wrap radius 15
    // plus half its width 20 beside its line: 25 above.
    EXPECT_EQ(ys, (std::vector<double>{675, 1275, 1875, 2475}));
    EXPECT_EQ(r.TieStrokes(), 3 * ys.size()) << "each tie: its band and a hook at each end";
    EXPECT_EQ(r.Discs(0xFF00FF), 30u) << "15 rows on each face";
    ASSERT_NE(r.WithId(41), nullptr);
    // The highest tie line is at 2450, so the leader starts at 2430 and the label stands at 2430 +
    // 250 + 20 = 2700.
    EXPECT_EQ(r.WithId(41)->at.y, 2430 + 250 + 20) << "the leader from 20 below the highest tie";
    ASSERT_NE(r.WithId(31), nullptr);

    Recorder picked;
    // A filter turns the drawing into one for picking, which leaves the ties out.
    SectionPartFilter filter{&picked, 1};
    item.DrawSection(&picked, &filter);
    EXPECT_TRUE(picked.Ties().empty()) << "ties are never picked";
}

TEST_F(SectionDrawing, ShortStoreysDrawOneTieOrNone) {
    struct Case {
        std::int32_t top;
        std::size_t ties;
        // 20 below the highest tie line at 650, or 20 below 50 when there is no tie: 630 and 30.
        double labelFrom;
    } cases[] = {{600, 1, 630}, {1199, 1, 630}, {599, 0, 30}};
    // 600 is the limit: 599 gives no tie, and 1199 still gives one.
    for (const Case& c : cases) {
        // The floor shrinks with the section, so its one level fills the whole storey; it is set
        // before Section(), which reads it.
        canvas.floors = {{L"1层", 11, 0, c.top}};
        Section(0, c.top);
        Recorder one;
        item.DrawSection(&one, nullptr);
        EXPECT_EQ(one.Ties().size(), c.ties) << c.top;
        if (c.ties == 1) { EXPECT_EQ(one.Ties()[0].points[0].y, 650 + 25) << "the band beside the line at 650"; }
        ASSERT_NE(one.WithId(41), nullptr);
        EXPECT_EQ(one.WithId(41)->at.y, c.labelFrom + 250 + 20) << c.top;
    }
}

TEST_F(SectionDrawing, SeveralLevelsAndTheStepToAThinnerLevelInRealMillimetres) {
    Section(0, 9000);
    ASSERT_EQ(item.record.levels.size(), 3u);
    // The step below this level is 200 - 150 = 50. The third level keeps 200 and is thicker than
    // this one, so it has none.
    item.record.levels[1].thickness = 150;
    item.DrawSection(&r, nullptr);
    const auto bars = r.Bars();
    ASSERT_EQ(bars.size(), 6u);
    // Each level adds a right and a left bar, lowest level first, so 0, 2 and 4 are the right bars
    // of the three levels.
    EXPECT_EQ(bars[0].points.size(), 3u) << "the first level's bars stand in the foundation";
    EXPECT_EQ(bars[2].points.size(), 2u) << "the middle level's bars are straight";
    EXPECT_EQ(bars[4].points.size(), 3u) << "the top level's bars end in the roof hooks";
    // The id is 100 * level + 1, here level 1. The text gives the real 50, although widths are
    // drawn doubled.
    ASSERT_NE(r.WithId(101), nullptr);
    EXPECT_EQ(r.WithId(101)->text, L"50");
    // The step's dimension stands above the lower level's top (the middle level's bottom).
    std::int32_t lb = 0, lt = 3000;
    item.record.LevelRange(1, canvas.floors, lb, lt);
    EXPECT_GT(r.WithId(101)->at.y, lb) << "the step's dimension lies in the open space above the step";
    EXPECT_EQ(r.WithId(201), nullptr) << "a thicker level above draws no step";
}

TEST_F(SectionDrawing, TheElevationMarksShowTheHostsElevations) {
    // The drawing's floor starts at 0; the host has it at 3.000 m.
    testing::WallHost host;
    // Floor id 12 ties this host floor to the canvas floor below. The marks add 3000 to the
    // drawing's heights: 500 becomes 3.500 and 3000 becomes 6.000.
    host.database.AddFloor(12, 3000).bottomElevation = 3000;
    canvas.floors = {{L"2层", 12, 0, 3000}};
    Section(500, 3000);
    item.DrawSection(&r, nullptr);
    // With one level the ids from 100 on belong to the section: 101 top, 102 bottom, 103 name;
    // with more levels 101 is a level's step, as in the test above.
    ASSERT_NE(r.WithId(102), nullptr);
    EXPECT_EQ(r.WithId(102)->text, L"3.500");
    ASSERT_NE(r.WithId(101), nullptr);
    EXPECT_EQ(r.WithId(101)->text, L"6.000");
    ASSERT_NE(r.WithId(103), nullptr);
    EXPECT_EQ(r.WithId(103)->text, L"WQ1");
}

TEST_F(SectionDrawing, JointKindsDrawTheirMarksAndTheHeightsAlways) {
    Section(0, 3000);
    // Kind 4 gives a lap mark 50 wide with its text, kind 0 neither mark nor text. The height
    // texts do not depend on the kind.
    item.record.levels[0].joints.rightKind = 4;
    item.record.levels[0].joints.rightText = L"35d";
    item.record.levels[0].joints.leftKind = 0;
    item.DrawSection(&r, nullptr);
    EXPECT_EQ(r.Wide(50, 0xF08650), 1u) << "only the right lap mark";
    EXPECT_EQ(r.Discs(0xF08650), 0u);
    ASSERT_NE(r.WithId(43), nullptr);
    EXPECT_EQ(r.WithId(43)->text, L"35d");
    EXPECT_EQ(r.WithId(44), nullptr);
    ASSERT_NE(r.WithId(46), nullptr) << "the left height is shown though its mark is not";
    ASSERT_NE(r.WithId(47), nullptr);
}

TEST_F(SectionDrawing, ACopingBeamDrawsItsRowsAndStirrupAndCopingBarsTheirTicks) {
    Section(0, 3000);
    // Two top bars, two bottom bars and a stirrup make a beam: 2 dots at 2950 and 2 at 2900, so 4.
    QiangCopingSpec::Parse(item.record.levels[0].coping, L"2C18;2C16;C8@200");
    item.DrawSection(&r, nullptr);
    std::size_t beamDots = 0;
    for (std::size_t k = 0; k < r.discs.size(); ++k)
        if (r.discColours[k] == 0xFF0000 && (r.discs[k].y == 2950 || r.discs[k].y == 2900)) ++beamDots;
    EXPECT_EQ(beamDots, 4u);
    ASSERT_NE(r.WithId(51), nullptr);

    // r still holds the beam, so the bars are drawn into a recorder of their own. Without a
    // stirrup the two bars show as ticks from 3150 down to 2950.
    Recorder bars;
    QiangCopingSpec::Parse(item.record.levels[0].coping, L"2C16");
    item.DrawSection(&bars, nullptr);
    std::size_t ticks = 0;
    for (const auto& l : bars.lines)
        if (l.colour == 0x00FF00 && l.points[0].y == 3150 && l.points[1].y == 2950) ++ticks;
    EXPECT_EQ(ticks, 2u);
    ASSERT_NE(bars.WithId(51), nullptr);
}

// Copings as a stored record may hold them, beside what the coping parser gives: the label that
// edits the coping stays drawn unless a row of one bar stops the drawing.
TEST_F(SectionDrawing, StoredCopingsOfFewBarsKeepTheirLabelUnlessARowHoldsOneBar) {
    struct Case {
        const char* name;
        std::vector<std::uint16_t> top, bottom;
        bool beam;
        bool label, stirrup;
    } const cases[] = {
        // Top 1, no bottom: n = 1 / 2 = 0 and m = 0, no dots; the stirrup and label are drawn.
        {"beam of one top bar", {1}, {}, true, true, true},
        // Top 2, no bottom: n = m = 1, nothing more.
        {"beam of two top bars", {2}, {}, true, false, false},
        // Top 2, bottom 1: the bottom row of one bar would divide by zero.
        {"beam with one bottom bar", {2}, {1}, true, false, false},
        {"beam of two rows", {2}, {2}, true, true, true},
        // A group of 0 bars: c = 0, no dots; the line and the label are drawn.
        {"bars of a group of none", {0}, {}, false, true, false},
        {"bars of one", {1}, {}, false, false, false},
    };
    Section(0, 3000);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built afresh, as Append() would otherwise add to the rows of the case before.
        QiangCopingSpec coping;
        for (std::uint16_t n : c.top) coping.topBars.Append({n, 3, 18});
        for (std::uint16_t n : c.bottom) coping.bottomBars.Append({n, 3, 16});
        if (c.beam) coping.stirrup = sys::RebarSpacingSpec::FromText(L"C8@200");
        item.record.levels[0].coping = coping;
        Recorder drawn;
        item.DrawSection(&drawn, nullptr);
        EXPECT_EQ(drawn.WithId(51) != nullptr, c.label);
        std::size_t boxes = 0;
        for (const auto& p : drawn.polylines)
            if (p.colour == 0x00FF00 && p.points.size() == 4) ++boxes;
        EXPECT_EQ(boxes, c.stirrup ? 1u : 0u);
    }
}

TEST_F(SectionDrawing, StrengtheningPartsAreDrawnWithAnUpperTextAndTaggedForPicking) {
    Section(0, 3000);
    item.record.bottomParts[0].upperText = L"400";
    item.record.bottomParts[0].lowerText = L"400";
    item.record.bottomParts[1].lowerText = L"400"; // no upper text: not drawn
    item.DrawSection(&r, nullptr);
    EXPECT_NE(r.WithId(71), nullptr);
    EXPECT_EQ(r.WithId(75), nullptr);

    Recorder picked;
    // Tags are the addresses of the record's own parts, so bottomParts must not be reallocated
    // between the drawing and the comparison below.
    SectionPartFilter filter{&picked, 3};
    item.DrawSection(&picked, &filter);
    int tagged = 0;
    for (std::intptr_t t : picked.items)
        if (t == reinterpret_cast<std::intptr_t>(&item.record.bottomParts[1])) ++tagged;
    EXPECT_EQ(tagged, 1) << "bracketed though not drawn";
    // A tag left set would make whatever is drawn next count as the last part.
    EXPECT_EQ(picked.items.back(), 0) << "the tag is cleared afterwards";
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

// The section item's grips, drag and in-place text edits.
struct SectionEditing : SectionDrawing {
    // Two levels, 0 to 3000 and 3000 to 6000, so the third floor is still free for a level to be
    // added.
    SectionEditing() { Section(0, 6000); }
    // Text ids are 100 * level + field, with level 0 the lowest: 42 is the thickness of the first
    // level, 142 of the second. From 100 * level count on they belong to the section.
    void Type(int id, const wchar_t* text) {
        item.SetText(static_cast<std::uint64_t>(id), text, static_cast<unsigned>(std::wcslen(text)), &canvas);
    }
};

TEST_F(SectionEditing, TheTopGripsStretchTheHighestLevelOrAddLevels) {
    ASSERT_EQ(item.record.levels.size(), 2u);
    // The grip's number travels in the pointer value itself. The drag gives the direction and the
    // text the amount: -10 with 500 makes 6000 - 500 = 5500.
    item.MoveGrip(reinterpret_cast<void*>(std::intptr_t{2}), Point2d(0, -10), L"500", 3, &canvas);
    EXPECT_EQ(item.record.top, 5500) << "typed while dragging down";
    EXPECT_EQ(item.record.levels.size(), 2u);
    EXPECT_EQ(canvas.undoStack.Size(), 1u);
    item.MoveGrip(reinterpret_cast<void*>(std::intptr_t{1}), Point2d(0, 10), L"500", 3, &canvas);
    EXPECT_EQ(item.record.top, 5500) << "a typed text on grip 1 is ignored";
    EXPECT_EQ(canvas.undoStack.Size(), 1u) << "and records nothing";
    // A value other than the default 200 shows that the added level copies the highest one.
    item.record.levels.back().thickness = 250;
    // 5500 + 3500 = 9000 crosses into the third floor, 6000 to 9000.
    item.MoveGrip(reinterpret_cast<void*>(std::intptr_t{1}), Point2d(0, 3500), nullptr, 0, &canvas);
    EXPECT_EQ(item.record.top, 9000);
    ASSERT_EQ(item.record.levels.size(), 3u) << "a level for the third floor";
    EXPECT_EQ(item.record.levels.back().thickness, 250) << "a copy of the highest";

    Point2d drag(300, 200);
    item.ConstrainDrag(drag, Point2d());
    EXPECT_EQ(drag, Point2d(300, 0));
    std::unique_ptr<sys::QuickDraw::IShape> copy(item.Clone(nullptr));
    EXPECT_EQ(static_cast<Q_TuYuan&>(*copy).record, item.record);
    EXPECT_EQ(static_cast<Q_TuYuan&>(*copy).x, item.x);
}

TEST_F(SectionEditing, TextEditsByIdFollowTheirRules) {
    // The canvas changes are counted from here and compared with the undo records at the end: the
    // two counts have to match, refused edits included.
    const int changes = canvas.changeCount;
    Type(42, L"99");
    EXPECT_EQ(item.record.levels[0].thickness, 200) << "under 100 refused";
    EXPECT_EQ(canvas.changeCount, changes + 1) << "still a change of the canvas";
    Type(1, L"50");
    EXPECT_EQ(item.record.levels[0].offset, 0) << "no step below the lowest level";
    // The thickness comes first because the offset is computed from it: 200 below - 150 here - 20
    // typed = 30.
    Type(100 + 42, L"150");
    Type(100 + 1, L"20");
    EXPECT_EQ(item.record.levels[1].offset, 200 - 150 - 20);
    Type(91, L"1");
    Type(100 + 91, L"10");
    EXPECT_EQ(item.record.levels[0].layers, 2);
    Type(91, L"9");
    EXPECT_EQ(item.record.levels[0].layers, 9);

    item.record.rightBottomText = L"-200";
    // The minus is relative to the way the hook points now: on the stored -200 it gives 15d, and
    // on that 15d the same text gives -15d.
    Type(21, L"-15d");
    EXPECT_EQ(item.record.rightBottomText, L"15d") << "a minus on an inward hook turns it outward";
    Type(21, L"-15d");
    EXPECT_EQ(item.record.rightBottomText, L"-15d");
    Type(22, L"nosuch(2)");
    EXPECT_EQ(item.record.leftBottomText, L"200") << "a formula that does not evaluate";

    Type(11, L"C14@150");
    EXPECT_EQ(item.record.levels[0].right.vertical.Spacing(), 150);
    Type(11, L"abc");
    EXPECT_EQ(item.record.levels[0].right.vertical.Spacing(), 150);
    Type(41, L"C8@400x400矩");
    wchar_t tie[sys::RebarTieSpec::kFormatCapacity] = {};
    item.record.levels[0].ties.Format(tie, true);
    EXPECT_EQ(std::wstring(tie), L"C8@400x400矩");
    Type(61, L"C16@100");
    Type(62, L"10d");
    // Bottom parts have four ids each: 71 to 74 for part 0, 75 to 78 for part 1. This edit may
    // change only the upper text; the spacing stays 200.
    Type(77, L"500");
    EXPECT_EQ(item.record.levels[0].topParts[0].spec.Spacing(), 100);
    EXPECT_EQ(item.record.levels[0].topParts[0].bendText, L"10d");
    EXPECT_EQ(item.record.bottomParts[1].spec.Spacing(), 200) << "75..78 name bottom part 1; 77 its upper text";
    EXPECT_EQ(item.record.bottomParts[1].upperText, L"500");

    // The section's ids move with the number of levels: two levels give 200, so the name is edited
    // by 203 and 204.
    const int sectionIds = 100 * static_cast<int>(item.record.levels.size());
    Type(sectionIds + 4, L"WQ9");
    EXPECT_EQ(item.record.name, L"WQ9") << "id 4 of the section renames it as 3 does";
    EXPECT_EQ(canvas.undoStack.Size(), static_cast<std::size_t>(canvas.changeCount - changes));
}

// The limits themselves: the thickness starts at 100, the layer count holds 2 to 9. Each case
// starts from a value no typed text equals, so a refusal and a take are told apart.
TEST_F(SectionEditing, ThicknessAndLayerCountTakeOnlyTheirRange) {
    struct Case {
        int id;
        const wchar_t* text;
        int thickness;
        int layers;
    };
    // The last two numbers are the values of both fields expected afterwards, so an edit that
    // touched the other field fails as well.
    const Case cases[] = {
        {42, L"99", 250, 5},  {42, L"100", 100, 5}, {91, L"1", 250, 5},
        {91, L"10", 250, 5},  {91, L"2", 250, 2},   {91, L"9", 250, 9},
    };
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        item.record.levels[0].thickness = 250;
        item.record.levels[0].layers = 5;
        Type(c.id, c.text);
        EXPECT_EQ(item.record.levels[0].thickness, c.thickness) << "case " << k;
        EXPECT_EQ(item.record.levels[0].layers, c.layers) << "case " << k;
    }
}

TEST_F(SectionEditing, TheEnumeratorsTagOnlyTheirKind) {
    item.record.levels[0].coping = QiangCopingSpec();
    Recorder joints, parts;
    Q_TuYuan::EnumRightJoints(item, &joints);
    Q_TuYuan::EnumParts(item, &parts);
    std::size_t tagged = 0;
    for (std::intptr_t t : joints.items)
        if (t != 0) ++tagged;
    EXPECT_EQ(tagged, item.record.levels.size()) << "one right joint a level";
    EXPECT_TRUE(joints.Ties().empty()) << "no ties while picking";
}

} // namespace
} // namespace durvane

namespace durvane {
namespace {

TEST(SectionListCanvas, FloorBandsLabelsAndTheFloorAtAnElevation) {
    PouMianTu_List canvas;
    Recorder none;
    canvas.DrawBackground(&none, 0);
    EXPECT_TRUE(none.lines.empty() && none.texts.empty()) << "no floors, no background";

    canvas.floors = {{L"1层", 11, 0, 3000}, {L"2层", 12, 3000, 3300}};
    Recorder r;
    canvas.DrawBackground(&r, 0);
    ASSERT_EQ(r.lines.size(), 3u) << "each floor's bottom and the top of the highest only";
    std::vector<double> ys;
    for (const auto& line : r.lines) ys.push_back(line.points[0].y);
    // The highest floor draws its top, 3000 + 3300 = 6300, before its bottom, so the order is not
    // ascending.
    EXPECT_EQ(ys, (std::vector<double>{0, 6300, 3000}));
    EXPECT_EQ(r.lines[0].colour, 0xD2691E);
    ASSERT_EQ(r.texts.size(), 4u);
    EXPECT_EQ(r.texts[0].text, L"3.00m");
    EXPECT_EQ(r.texts[1].text, L"1层");
    EXPECT_EQ(r.texts[2].text, L"3.30m");
    // Half way up the second floor, 3000 + 3300 / 2 = 4650, less 200: 4450.
    EXPECT_EQ(r.texts[2].at, Point2d(-1000, 3000 + 1650 - 200));
    // With 1 the texts alone are drawn, without the floor lines.
    Recorder measuring;
    canvas.DrawBackground(&measuring, 1);
    EXPECT_TRUE(measuring.lines.empty());
    EXPECT_EQ(measuring.texts.size(), 4u);

    // 7 is no bound of either floor, so outputs left unwritten would show.
    std::int32_t bottom = 7, top = 7;
    // A floor holds its bottom but not its top: 3000 belongs to the second floor, 6300 to none,
    // and 0 to the first.
    EXPECT_TRUE(canvas.FloorAt(3000, bottom, top));
    EXPECT_EQ(bottom, 3000) << "a floor's top is the floor above's";
    EXPECT_EQ(top, 6300);
    EXPECT_FALSE(canvas.FloorAt(6300, bottom, top)) << "the top of the highest floor";
    EXPECT_TRUE(canvas.FloorAt(0, bottom, top));
    EXPECT_EQ(bottom, 0);
}

} // namespace
} // namespace durvane
