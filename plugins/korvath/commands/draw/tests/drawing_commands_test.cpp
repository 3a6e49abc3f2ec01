// The drawing commands run against a scripted editor and a span builder of the test's own:
// span-by-span drawing, arc beams and the panel's polyline drawing.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/commands/draw/barc_command.h"
#include "plugins/korvath/commands/draw/bdraw_command.h"
#include "plugins/korvath/commands/draw/polyline_beam_drawing.h"
#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/supports/tests/support_member_double.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"

namespace korvath {
namespace {

using drawtest::BuilderLog;
using drawtest::DrawHost;

// Descriptors for the member doubles: the support test below expects a member of the first class
// to be handed to the builder and one of the second to be passed over.
const sys::ClassDescriptor kColumn = {"CZhuGouJian", nullptr, nullptr};
const sys::ClassDescriptor kPier = {"ZrdXZD", nullptr, nullptr};

// The imported drawing of a test: entries it owns, handed to the editor.
class Drawing {
public:
    sys::CadEntry* Text(const wchar_t* text, double x, double y) {
        return Add(std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 200.0, 0.0, 1.0, 0));
    }
    sys::CadEntry* Line(double x1, double y1, double x2, double y2) {
        return Add(std::make_unique<sys::CadLine>(sys::Point2d(x1, y1), sys::Point2d(x2, y2)));
    }
    // A snapshot of the entries so far. Lines or texts added afterwards are not in it, so the list
    // must be handed to the editor again.
    std::vector<sys::CadEntry*> Entries() {
        std::vector<sys::CadEntry*> out;
        for (auto& e : entries_)
            out.push_back(e.get());
        return out;
    }

private:
    sys::CadEntry* Add(std::unique_ptr<sys::CadEntity> entity) {
        auto entry = std::make_unique<sys::CadEntry>();
        entry->entity = std::move(entity);
        entries_.push_back(std::move(entry));
        // Entries are held by pointer, so the address returned here stays valid while the vector
        // grows; it ends with the Drawing.
        return entries_.back().get();
    }
    std::vector<std::unique_ptr<sys::CadEntry>> entries_;
};

// Counts prompts equal to the whole text, not those that contain it.
int Count(const std::vector<std::wstring>& prompts, const std::wstring& text) {
    return static_cast<int>(std::count(prompts.begin(), prompts.end(), text));
}

// One annotation is queued for each test, so the command's second request for an annotation finds
// an empty queue and ends it. A test supplies only the point answers, then calls Run.
class SpanBySpan : public ::testing::Test {
protected:
    void SetUp() override {
        // The annotation is among the drawing's entries as well as being picked, as in a real
        // plan, so leaving it out of the texts for the builder is the command's work. The other
        // text and the line are there to be passed on.
        annotation_ = drawing_.Text(L"KL1(2) 300x600", 1500, 800);
        drawing_.Text(L"KL9 250x500", 1500, -800);
        drawing_.Line(0, 150, 6000, 150);
        host_.editor.drawing = drawing_.Entries();
        // Kept in a member because the queued pick refers to this vector's array.
        picked_ = {annotation_};
        host_.PickAnnotation(picked_);
    }
    void Run() { DrawBeamsSpanBySpan(drawtest::ScriptedBuilders(log_)); }
    std::vector<ZrdFoucs*> Beams() { return host_.database.Stored<ZrdFoucs>(); }

    DrawHost host_;
    Drawing drawing_;
    sys::CadEntry* annotation_ = nullptr;
    std::vector<sys::CadEntry*> picked_;
    BuilderLog log_;
};

TEST_F(SpanBySpan, TwoRunsWithAGapMakeOneBeamOfTwoSpans) {
    host_.Click(0, 0);
    host_.Click(2800, 0);
    host_.RightClick();
    // The gap is 400, whose square 160000 is far above kJoinDistanceSquared, so the two runs stay
    // separate spans.
    host_.Click(3200, 0);
    host_.Click(6000, 0);
    host_.RightClick();
    host_.RightClick(); // no further run
    Run();              // then the next annotation is not picked

    const std::vector<ZrdFoucs*> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    EXPECT_EQ(beams[0]->notation.Name(), L"KL1");
    ASSERT_EQ(beams[0]->SpanCount(), 2);
    EXPECT_EQ(beams[0]->spans[1].centreLine.back().point.x, 6000);
    EXPECT_EQ(log_.paths.size(), 2u); // one builder per segment
    EXPECT_EQ(log_.finished, 2);
    // The annotation's own text is not handed to the builder; the other text is.
    EXPECT_EQ(log_.textCounts, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(log_.lineCounts, (std::vector<std::size_t>{1, 1}));
    EXPECT_EQ(host_.app.shownPrompts.front(), L"①连续左键拾取跨点；②右键结束一跨绘制");
    EXPECT_EQ(Count(host_.app.shownPrompts, L""), 0); // a cancelled pick leaves the prompt
    // Once for this beam and once for the next, where no pick is left.
    EXPECT_EQ(Count(host_.editor.prompts, L"选择集中标注"), 2);
    // Seven answers were queued, and seven prompts were asked, each with a jig.
    EXPECT_EQ(host_.editor.jigGiven, std::vector<bool>(7, true));
    // The member box is the segment's box grown by the width.
    EXPECT_EQ(host_.editor.boxes[0].min.x, -300);
    EXPECT_EQ(host_.editor.boxes[1].min.x, -2800); // the texts' box: 2500 more
}

// A text typed at a span point, a pair of coordinates too, is an answer but a pick: at a
// run's start it ends the picking, at a further point it ends the run, and nothing on the
// prompt line speaks of it.
TEST_F(SpanBySpan, ATypedTextEndsThePickingOrTheRunAsAnyAnswerButAPick) {
    struct Case {
        const char* what;
        std::vector<drawtest::PointAnswer> answers;
        // First and last x of the expected spans; an empty list means that no beam is stored.
        std::vector<std::pair<double, double>> spans;
    };
    using drawtest::PointAnswer;
    const PointAnswer rightClick{0, {}, 0, L""};
    auto click = [](double x, double y) { return PointAnswer{1, {x, y}, 0, L""}; };
    auto typed = [](const wchar_t* text) { return PointAnswer{2, {}, 0, text}; };
    // Usable clicks are left behind the typed text on purpose. Were the text skipped, the clicks
    // after it would make a beam in the first case, or lengthen the run in the last, and the
    // expected counts would fail.
    const Case cases[] = {
        {"typed at the first start: no run, no beam", {typed(L"0,0"), click(0, 0), click(6000, 0), rightClick}, {}},
        {"typed at the run's second point: the run of one point is dropped",
         {click(0, 0), typed(L"6000,0"), rightClick},
         {}},
        {"typed after the run's end: the run is kept, then the start ends the picking",
         {click(0, 0), click(6000, 0), typed(L"KL1"), typed(L"9000,0"), click(9000, 0), rightClick},
         {{0, 6000}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own host and log, so answers left unused by one case cannot leak into
        // the next. The fixture's host_ is not run here.
        DrawHost host;
        host.editor.drawing = drawing_.Entries();
        host.PickAnnotation(picked_);
        for (const PointAnswer& a : c.answers)
            host.editor.points.push_back(a);
        BuilderLog log;
        DrawBeamsSpanBySpan(drawtest::ScriptedBuilders(log));
        const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
        ASSERT_EQ(beams.size(), c.spans.empty() ? 0u : 1u);
        if (!c.spans.empty()) {
            ASSERT_EQ(beams[0]->SpanCount(), static_cast<int>(c.spans.size()));
            EXPECT_EQ(beams[0]->spans[0].centreLine.front().point.x, c.spans[0].first);
            EXPECT_EQ(beams[0]->spans[0].centreLine.back().point.x, c.spans[0].second);
        }
        // The refusal for text that is not a coordinate must not show up on the prompt line.
        for (const std::wstring& said : host.app.shownPrompts)
            EXPECT_EQ(said.find(L"不是坐标"), std::wstring::npos) << said;
    }
}

// The three segments give three spans. The first two meet at a right angle, their cosine is 0, so
// the end is appended and makes three points. The third goes on in the same direction, cosine 1,
// so its end replaces (3000, 4000) by (3000, 8000) and the count stays at three.
TEST_F(SpanBySpan, SpansThatMeetAreJoinedAcrossRunsAndAtBends) {
    host_.Click(0, 0);
    host_.Click(3000, 0);
    host_.Click(3000, 4000);
    host_.RightClick();
    // The second run starts at the very point where the first one ended, which is what lets spans
    // of different runs join.
    host_.Click(3000, 4000);
    host_.Click(3000, 8000);
    host_.RightClick();
    host_.RightClick();
    Run();
    const std::vector<ZrdFoucs*> beams = Beams();
    ASSERT_EQ(beams.size(), 1u);
    ASSERT_EQ(beams[0]->SpanCount(), 1);
    // A bend at (3000, 0); straight on at (3000, 4000).
    ASSERT_EQ(beams[0]->spans[0].centreLine.size(), 3u);
    EXPECT_EQ(beams[0]->spans[0].centreLine[2].point.y, 8000);
}

TEST_F(SpanBySpan, AStartAloneEndsTheCommandWithoutABeamAndClearsThePrompt) {
    host_.Click(0, 0);
    host_.RightClick(); // at the next point: the run is dropped
    host_.RightClick(); // at the next start
    Run();
    EXPECT_TRUE(Beams().empty());
    EXPECT_EQ(host_.app.shownPrompts.back(), L"");
    // No second request: without a usable run the command ends instead of moving on to another
    // beam.
    EXPECT_EQ(Count(host_.editor.prompts, L"选择集中标注"), 1);
}

// Unlike a start alone, a complete run that yields no spans does not end the command; it goes on
// to ask for the next annotation.
TEST_F(SpanBySpan, APathWithoutSpansStoresNoBeam) {
    log_.noSpans = true;
    host_.Click(0, 0);
    host_.Click(6000, 0);
    host_.RightClick();
    host_.RightClick();
    Run();
    EXPECT_TRUE(Beams().empty());
    EXPECT_EQ(Count(host_.editor.prompts, L"选择集中标注"), 2); // the next beam is asked for
}

// The path runs from 0 to 6000. One column covers its start on this floor and one covers its end
// on the floor above, which makes two supports, or one when there is no upper floor. The column at
// 20000 lies out of reach in both cases.
TEST_F(SpanBySpan, SupportsAreFoundOnThisFloorAndTheFloorAbove) {
    struct Case {
        bool upperFloor;
        std::size_t found;
    } const cases[] = {{true, 2}, {false, 1}};
    for (const Case& c : cases) {
        DrawHost host;
        host.editor.drawing = drawing_.Entries();
        host.PickAnnotation(picked_);
        host.database.hasUpper = c.upperFloor;
        testing::FakeMember near(&kColumn, sys::Bound2d({-300, -300}, {300, 300}));
        testing::FakeMember above(&kColumn, sys::Bound2d({5700, -300}, {6300, 300}));
        testing::FakeMember far(&kColumn, sys::Bound2d({20000, 0}, {20600, 600}));
        // Lies right across the path, so only its class can keep it out of the count.
        testing::FakeMember pier(&kPier, sys::Bound2d({2000, -300}, {2600, 300}));
        host.database.Place(&near, host.database.floor);
        host.database.Place(&far, host.database.floor);
        host.database.Place(&pier, host.database.floor); // piers carry foundation beams only
        host.database.Place(&above, host.database.upper);
        host.Click(0, 0);
        host.Click(6000, 0);
        host.RightClick();
        host.RightClick();
        BuilderLog log;
        DrawBeamsSpanBySpan(drawtest::ScriptedBuilders(log));
        EXPECT_EQ(log.memberCounts, (std::vector<std::size_t>{c.found})) << c.upperFloor;
    }
}

TEST(SpanBySpanNotation, ANameAloneTakesTheDataOfTheFloorsBeamOnTheCurrentLayerFirst) {
    DrawHost host;
    host.document.layer = 3;
    ZrdFoucs other;
    // Placed first and on another layer: a search that took the first beam of that name would give
    // 250x500, and the checks for 200 and 400 would fail.
    other.SetNotationText(L"KL7 250x500");
    other.SetLayer(5);
    ZrdFoucs same;
    same.SetNotationText(L"KL7 200x400");
    same.SetLayer(3);
    host.database.Place(&other, host.database.floor);
    host.database.Place(&same, host.database.floor);
    Drawing drawing;
    std::vector<sys::CadEntry*> picked = {drawing.Text(L"KL7", 0, 500)};
    host.PickAnnotation(picked);
    host.Click(0, 0);
    host.Click(6000, 0);
    host.RightClick();
    host.RightClick();
    BuilderLog log;
    DrawBeamsSpanBySpan(drawtest::ScriptedBuilders(log));
    const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
    // The two placed beams come first in the floor's list, so the drawn one is at index 2.
    ASSERT_EQ(beams.size(), 3u);
    notation::BeamSection section;
    beams[2]->notation.GetSection(&section);
    EXPECT_EQ(section.width, 200);
    EXPECT_EQ(section.height, 400);
    // The new beam is put on the document's current layer.
    EXPECT_EQ(beams[2]->Layer(), 3);
}

// The floor holds no beam named KL7 that could lend its section, so the command returns before it
// asks for a point; the queued click is still there to show it.
TEST(SpanBySpanNotation, AnAnnotationWithoutASectionEndsTheCommandSilently) {
    DrawHost host;
    Drawing drawing;
    std::vector<sys::CadEntry*> picked = {drawing.Text(L"KL7", 0, 500)};
    host.PickAnnotation(picked);
    host.Click(0, 0);
    BuilderLog log;
    DrawBeamsSpanBySpan(drawtest::ScriptedBuilders(log));
    EXPECT_TRUE(host.database.Stored<ZrdFoucs>().empty());
    EXPECT_TRUE(host.app.messages.empty());
    EXPECT_EQ(host.editor.points.size(), 1u); // no point was asked
}

// ---- arc beams

double DistanceFromOrigin(const sys::Point2d& p) {
    // The arcs tested here are centred on the origin, so this is the radius at a point.
    return std::hypot(p.x, p.y);
}

// The points are given as start, end, then a point on the arc. All three lie on a circle of radius
// 6000, and half of the width 300 comes off it: 6000 - 150 = 5850. Two vertices are enough because
// the arc is carried by the bulge of the edge between them.
TEST(ArcSpan, TheCentreLineLiesHalfTheWidthInsideThePickedArc) {
    const BeamSpanModel span = SpanFromPickedPoints({{-6000, 0}, {6000, 0}, {0, 6000}}, 300);
    ASSERT_EQ(span.centreLine.size(), 2u);
    EXPECT_NEAR(DistanceFromOrigin(span.centreLine[0].point), 5850, 1e-6);
    EXPECT_NEAR(DistanceFromOrigin(span.centreLine[1].point), 5850, 1e-6);
    EXPECT_LT(span.centreLine[0].point.x, 0); // from the start's side
    std::vector<sys::Point2d> points;
    span.CollectEdgePoints(points, true);
    // The middle one of the collected points shows which way the arc goes: on the upper half
    // circle it is near (0, 5850), on the lower one y would be negative.
    const sys::Point2d middle = points[points.size() / 2];
    EXPECT_NEAR(DistanceFromOrigin(middle), 5850, 1e-6);
    EXPECT_GT(middle.y, 5000); // the arc bulges towards the picked point
}

// Without an arc the picked points become the vertices unchanged. The in-line case thus keeps
// three vertices in the order 0, 6000, 3000, and with width 0 even points that do lie on a circle
// stay a straight-edged line.
TEST(ArcSpan, StraightSpansRunThroughThePointsInPickingOrder) {
    struct Case {
        const char* what;
        std::vector<sys::Point2d> picked;
        int width;
    } const cases[] = {
        {"two points", {{0, 0}, {6000, 0}}, 300},
        {"a third point in line", {{0, 0}, {6000, 0}, {3000, 0}}, 300},
        {"no width", {{-6000, 0}, {6000, 0}, {0, 6000}}, 0},
    };
    for (const Case& c : cases) {
        const BeamSpanModel span = SpanFromPickedPoints(c.picked, c.width);
        ASSERT_EQ(span.centreLine.size(), c.picked.size()) << c.what;
        for (std::size_t i = 0; i < c.picked.size(); ++i) {
            EXPECT_EQ(span.centreLine[i].point.x, c.picked[i].x) << c.what;
            EXPECT_EQ(span.centreLine[i].bulge, 0.0f) << c.what;
        }
    }
}

TEST(ArcBeamCommand, PickedSpansMakeOneBeamAndACancelledEndDropsItsStart) {
    DrawHost host;
    Drawing drawing;
    std::vector<sys::CadEntry*> picked = {drawing.Text(L"KL3 300x700", 0, 500)};
    host.PickAnnotation(picked);
    // The picks come in threes: start, end, point on the arc. A right click at the third leaves
    // the span straight, and one at the second drops the start and ends the picking.
    host.Click(-6000, 0);
    host.Click(6000, 0);
    host.Click(0, 6000); // an arc span
    host.Click(6000, 0);
    host.Click(12000, 0);
    host.RightClick(); // a straight span
    host.Click(20000, 0);
    host.RightClick(); // no end: this start is dropped, the picking ends
    BARC();
    const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 1u);
    ASSERT_EQ(beams[0]->SpanCount(), 2);
    EXPECT_TRUE(beams[0]->spans[0].HasArcSegment());
    EXPECT_FALSE(beams[0]->spans[1].HasArcSegment());
    EXPECT_EQ(host.database.committed, 2); // the floor's notations, then the beam
    EXPECT_EQ(host.app.shownPrompts, (std::vector<std::wstring>{L"①指定跨起点和终点;②点取弧跨上一点", L""}));
    // One request for the annotation and eight for points, matching the eight answers queued. The
    // annotation is not asked for again, so this command draws one beam per run.
    EXPECT_EQ(host.editor.prompts,
              (std::vector<std::wstring>{L"选择集中标注", L"指定梁跨起点", L"指定梁跨终点", L"指定弧跨上的点",
                                         L"指定梁跨起点", L"指定梁跨终点", L"指定弧跨上的点", L"指定梁跨起点",
                                         L"指定梁跨终点"}));
}

// The single start has no end, so no span exists and the command stores no beam.
TEST(ArcBeamCommand, NoSpanStoresNothing) {
    DrawHost host;
    Drawing drawing;
    std::vector<sys::CadEntry*> picked = {drawing.Text(L"KL3 300x700", 0, 500)};
    host.PickAnnotation(picked);
    host.Click(0, 0);
    host.RightClick();
    BARC();
    EXPECT_TRUE(host.database.Stored<ZrdFoucs>().empty());
}

// A text typed at the arc beam's prompts, a pair of coordinates too, is an answer but a pick:
// at a span's start it ends the picking, at its end it drops that start, and at the point on
// the arc it leaves the span straight.
TEST(ArcBeamCommand, ATypedTextIsAnAnswerButAPick) {
    struct Case {
        const char* what;
        std::vector<drawtest::PointAnswer> answers;
        std::vector<bool> arcs; // per stored span
    };
    using drawtest::PointAnswer;
    auto click = [](double x, double y) { return PointAnswer{1, {x, y}, 0, L""}; };
    auto typed = [](const wchar_t* text) { return PointAnswer{2, {}, 0, text}; };
    // As in the span-by-span cases, good clicks follow the typed text in the first two cases and
    // would make an arc span if the text were passed over. In the third the text reads like a
    // point on the arc, yet the span has to stay straight; the last text then ends the picking at
    // the next start.
    const Case cases[] = {
        {"typed at the first start", {typed(L"-6000,0"), click(-6000, 0), click(6000, 0), click(0, 6000)}, {}},
        {"typed at the end", {click(-6000, 0), typed(L"6000,0"), click(6000, 0), click(0, 6000)}, {}},
        {"typed at the point on the arc",
         {click(-6000, 0), click(6000, 0), typed(L"0,6000"), typed(L"x")},
         {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawHost host;
        Drawing drawing;
        std::vector<sys::CadEntry*> picked = {drawing.Text(L"KL3 300x700", 0, 500)};
        host.PickAnnotation(picked);
        for (const PointAnswer& a : c.answers)
            host.editor.points.push_back(a);
        BARC();
        const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
        ASSERT_EQ(beams.size(), c.arcs.empty() ? 0u : 1u);
        // An empty list stands for no beam, so there is nothing further to look at.
        if (c.arcs.empty()) continue;
        ASSERT_EQ(beams[0]->SpanCount(), static_cast<int>(c.arcs.size()));
        for (std::size_t i = 0; i < c.arcs.size(); ++i)
            EXPECT_EQ(beams[0]->spans[i].HasArcSegment(), c.arcs[i]) << i;
    }
}

// ---- the panel's polyline drawing

TEST(PolylineDrawing, ANotationWithoutASectionIsReported) {
    DrawHost host;
    std::wstring text = L"KL1";
    BuilderLog log;
    EXPECT_FALSE(DrawBeamAlongPolyline(&text, drawtest::ScriptedBuilders(log)));
    ASSERT_EQ(host.app.messages.size(), 1u);
    EXPECT_EQ(host.app.messages[0].text, L"未检测到梁截面！");
    EXPECT_EQ(host.app.messages[0].caption, L"提示");
    EXPECT_TRUE(host.editor.prompts.empty());
}

TEST(PolylineDrawing, APickedNotationServesEveryBeamOfTheRun) {
    DrawHost host;
    Drawing drawing;
    std::vector<sys::CadEntry*> picked = {drawing.Text(L"KL1(2) 300x600", 0, 500)};
    host.editor.drawing = drawing.Entries();
    host.PickAnnotation(picked);
    host.Click(0, 0);
    host.Click(3000, 0);
    // The distance is sqrt(3 x 3 + 4 x 4) = 5 exactly, so the limit itself still counts as too
    // near. If the point were kept, the path would have three segments.
    host.Click(3003, 4); // within 5 of (3000, 0): ignored
    host.Click(6000, 0);
    host.RightClick(); // ends the path
    host.Click(0, 5000);
    host.Click(6000, 5000);
    host.RightClick();
    host.RightClick(); // no start: the run ends
    // Starts without a notation, so the function asks for an annotation. The picked notation is
    // written back here, which is why the second beam needs no further pick.
    std::wstring text;
    BuilderLog log;
    EXPECT_TRUE(DrawBeamAlongPolyline(&text, drawtest::ScriptedBuilders(log)));
    // Searching backwards from position 0 is a test for a prefix: the text has to begin with name
    // and section, with the span count (2) gone.
    EXPECT_EQ(text.rfind(L"KL1 300x600", 0), 0u);
    EXPECT_EQ(Count(host.editor.prompts, L"选择集中标注"), 1);
    ASSERT_EQ(log.paths.size(), 2u);
    // Two segments handed to one builder, while span-by-span drawing makes one builder per
    // segment.
    EXPECT_EQ(log.paths[0].size(), 2u); // (0,0)-(3000,0)-(6000,0): one builder for the path
    EXPECT_EQ(log.textCounts, (std::vector<std::size_t>{0, 0})); // the annotation is left out
    const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 2u);
    // The scripted builder's two spans meet at (3000, 0) and yet both remain: this command does
    // not join them as span-by-span drawing would.
    EXPECT_EQ(beams[0]->SpanCount(), 2);
    EXPECT_EQ(beams[1]->notation.Name(), L"KL1");
}

// The result tells whether the run stored a beam, not how it ended: escape during the first beam
// gives false, during the second true, with the first beam kept.
TEST(PolylineDrawing, EscapeDropsTheBeamBeingDrawnAndKeepsTheOnesBefore) {
    struct Case {
        const char* what;
        int beamsBefore;
        bool result;
    } const cases[] = {{"first beam", 0, false}, {"second beam", 1, true}};
    for (const Case& c : cases) {
        DrawHost host;
        for (int i = 0; i < c.beamsBefore; ++i) {
            // Each earlier beam has its own y, and its right click ends the path and stores it
            // before the next start is asked for.
            host.Click(0, i * 1000.0);
            host.Click(6000, i * 1000.0);
            host.RightClick();
        }
        host.Click(0, 9000);
        host.Click(6000, 9000);
        // The path already has two points, enough for a beam, so it is the key that drops it; a
        // right click here would have stored it.
        host.Key(27);
        std::wstring text = L"KL1 300x600";
        BuilderLog log;
        EXPECT_EQ(DrawBeamAlongPolyline(&text, drawtest::ScriptedBuilders(log)), c.result) << c.what;
        EXPECT_EQ(host.database.Stored<ZrdFoucs>().size(), static_cast<std::size_t>(c.beamsBefore)) << c.what;
    }
}

// A text typed at the path's prompts, a pair of coordinates too, is an answer but a pick: at
// the start it ends the run, at a further point it ends the path (a path of one point ends
// the run too).
TEST(PolylineDrawing, ATypedTextEndsTheRunOrThePath) {
    struct Case {
        const char* what;
        std::vector<drawtest::PointAnswer> answers;
        std::size_t beams;
    };
    using drawtest::PointAnswer;
    auto click = [](double x, double y) { return PointAnswer{1, {x, y}, 0, L""}; };
    auto typed = [](const wchar_t* text) { return PointAnswer{2, {}, 0, text}; };
    // In the first two cases the clicks behind the text would draw a beam if the text were
    // skipped. In the last, the first text ends the path and the second, typed at the next start,
    // ends the run.
    const Case cases[] = {
        {"typed at the start", {typed(L"0,0"), click(0, 0), click(6000, 0), typed(L"x")}, 0},
        {"typed at the second point", {click(0, 0), typed(L"6000,0"), click(6000, 0), typed(L"x")}, 0},
        {"typed after the path", {click(0, 0), click(6000, 0), typed(L"9000,0"), typed(L"0,0")}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DrawHost host;
        for (const PointAnswer& a : c.answers)
            host.editor.points.push_back(a);
        std::wstring text = L"KL1 300x600";
        BuilderLog log;
        EXPECT_EQ(DrawBeamAlongPolyline(&text, drawtest::ScriptedBuilders(log)), c.beams != 0);
        const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
        ASSERT_EQ(beams.size(), c.beams);
        if (c.beams != 0) {
            ASSERT_EQ(log.paths.size(), 1u);
            // One segment means that the typed 9000,0 was not taken as a third point.
            EXPECT_EQ(log.paths[0].size(), 1u) << "the path (0,0)-(6000,0) alone";
        }
        for (const std::wstring& said : host.app.shownPrompts)
            EXPECT_EQ(said.find(L"不是坐标"), std::wstring::npos) << said;
    }
}

// The run goes on after a path without spans: the start is asked for a second time, finds no
// answer left, and the function returns false because nothing was stored.
TEST(PolylineDrawing, NoSpanStoresNothingAndAsksForTheNextBeam) {
    DrawHost host;
    host.Click(0, 0);
    host.Click(6000, 0);
    host.RightClick();
    std::wstring text = L"KL1 300x600";
    BuilderLog log;
    log.noSpans = true;
    EXPECT_FALSE(DrawBeamAlongPolyline(&text, drawtest::ScriptedBuilders(log)));
    EXPECT_TRUE(host.database.Stored<ZrdFoucs>().empty());
    EXPECT_EQ(Count(host.editor.prompts, L"指定绘制起点"), 2);
}

// ---- with the module's span builder

// Three 600 wide columns at x = 0, 6000 and 12000, and the beam's edge lines between them.
class ColumnsAndPlan {
public:
    // The host is filled as well as referred to: the columns are placed on its lower floor and the
    // drawing is handed to its editor, so a scene must be built after its host and kept until the
    // command has run.
    explicit ColumnsAndPlan(DrawHost& host) : host_(host) {
        for (double x : {0.0, 6000.0, 12000.0}) {
            columns_.push_back(std::make_unique<testing::SupportMemberDouble>("CZhuGouJian"));
            testing::SupportMemberDouble& c = *columns_.back();
            // Outline and solid describe the same 600 x 600 column, in plan and in space, and have
            // to be changed together.
            c.outlines = MemberOutlineList{testing::Rectangle(x - 300, -300, x + 300, 300)};
            c.solid = sys::Bound3d(sys::Point3d(x - 300, -300, 0), sys::Point3d(x + 300, 300, 3000));
            c.flags[kColumnIsFrame] = true;
            host.database.Place(&c, host.database.floor);
        }
        // The edges lie 150 either side of the axis, the 300 of the notation's width, and stop at
        // the column faces: 300 to 5700 and 6300 to 11700.
        for (double y : {-150.0, 150.0}) {
            drawing_.Line(300, y, 5700, y);
            drawing_.Line(6300, y, 11700, y);
        }
        annotation = {drawing_.Text(L"KL1(2) 300x600", 1600, 1300)};
        host.editor.drawing = drawing_.Entries();
    }
    std::vector<sys::CadEntry*> annotation;

    // Short strokes across the beam, centred on its axis, as a plan draws added stirrups.
    void StirrupStrokes(const std::vector<double>& xs) {
        for (double x : xs) drawing_.Line(x, -150, x, 150);
        // The list given to the editor in the constructor does not hold the new strokes, so it is
        // replaced.
        host_.editor.drawing = drawing_.Entries();
    }

private:
    DrawHost& host_;
    // The database keeps plain pointers to the columns, so they are allocated one by one and do
    // not move when the vector grows.
    std::vector<std::unique_ptr<testing::SupportMemberDouble>> columns_;
    Drawing drawing_;
};

void ExpectSpansBetweenTheColumns(const ZrdFoucs& beam) {
    // A failed ASSERT leaves this helper only; the calling test carries on with its next
    // statement.
    ASSERT_EQ(beam.SpanCount(), 2);
    // Start and end x of each clear span, from column face to column face. The 600 between 5700
    // and 6300 is the middle column, too wide a gap for the joining to bridge.
    const double faces[2][2] = {{300, 5700}, {6300, 11700}};
    for (int i = 0; i < 2; ++i) {
        const BeamSpanModel& span = beam.spans[static_cast<std::size_t>(i)];
        ASSERT_GE(span.centreLine.size(), 2u);
        EXPECT_NEAR(span.centreLine.front().point.x, faces[i][0], 1.0) << i;
        EXPECT_NEAR(span.centreLine.back().point.x, faces[i][1], 1.0) << i;
        EXPECT_NEAR(span.centreLine.front().point.y, 0, 1.0) << i;
    }
}

TEST(WithTheSpanBuilder, SpanBySpanDrawingFromColumnToColumn) {
    DrawHost host;
    ColumnsAndPlan scene(host);
    host.PickAnnotation(scene.annotation);
    // The two clicks are at the centres of the outer columns. The builder has to cut the ends back
    // to the faces and to split the single segment at the middle column by itself.
    host.Click(0, 0);
    host.Click(12000, 0);
    host.RightClick();
    host.RightClick();
    BDraw();
    const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 1u);
    ExpectSpansBetweenTheColumns(*beams[0]);
}

TEST(WithTheSpanBuilder, PolylineDrawingFromColumnToColumn) {
    DrawHost host;
    ColumnsAndPlan scene(host);
    host.Click(0, 0);
    // Here the middle column's centre is clicked too, so the path has two segments, but the spans
    // must come out the same as from a single one.
    host.Click(6000, 0);
    host.Click(12000, 0);
    host.RightClick();
    std::wstring text = L"KL1 300x600";
    // No builder maker is passed, so the function uses its default one instead of the scripted
    // builder.
    EXPECT_TRUE(DrawBeamAlongPolyline(&text));
    const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
    ASSERT_EQ(beams.size(), 1u);
    ExpectSpansBetweenTheColumns(*beams[0]);
}

// Each drawing command hands every span it stores, with the span's first centre-line point,
// its direction and length, to the mark detection. Strokes at plan x 1300, 1350, 1400 and
// 1750, 1800, 1850 stand 1000 .. 1550 along the first span, which starts at the column face
// x = 300: two groups of three at spacing 50, their gap 1450 - 1100 = 350 (at most 4 x 300),
// so one crossing mark at (1100 + 1450) / 2 = 1275 along, 350 wide; the second span has none.
TEST(WithTheSpanBuilder, StrokesAcrossASpanBecomeACrossingMarkOfThatSpan) {
    for (const bool spanBySpan : {true, false}) {
        SCOPED_TRACE(spanBySpan ? "span by span" : "along a polyline");
        DrawHost host;
        ColumnsAndPlan scene(host);
        scene.StirrupStrokes({1300, 1350, 1400, 1750, 1800, 1850});
        host.Click(0, 0);
        if (spanBySpan) {
            // Annotations and points are answered from separate queues, so it does no harm that
            // the first click was queued before this pick.
            host.PickAnnotation(scene.annotation);
            host.Click(12000, 0);
            host.RightClick();
            host.RightClick();
            BDraw();
        } else {
            host.Click(6000, 0);
            host.Click(12000, 0);
            host.RightClick();
            std::wstring text = L"KL1 300x600";
            EXPECT_TRUE(DrawBeamAlongPolyline(&text));
        }
        const std::vector<ZrdFoucs*> beams = host.database.Stored<ZrdFoucs>();
        ASSERT_EQ(beams.size(), 1u);
        ExpectSpansBetweenTheColumns(*beams[0]);
        ASSERT_EQ(beams[0]->spans[0].marks.size(), 1u);
        // Measured along the span, not in plan: 1275 from the face at x = 300 is plan x 1575,
        // midway between the strokes at 1400 and 1750.
        EXPECT_EQ(beams[0]->spans[0].marks[0].position, 1275);
        EXPECT_EQ(beams[0]->spans[0].marks[0].width, 350);
        EXPECT_EQ(beams[0]->spans[0].marks[0].hangerFlag, 0) << "a crossing, no hanger bars";
        EXPECT_TRUE(beams[0]->spans[1].marks.empty());
    }
}

} // namespace
} // namespace korvath
