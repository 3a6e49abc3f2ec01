// Walls placed by points: the wall jig's points and preview, the path moved by its alignment,
// the snap onto the drawing's edge lines, and the placing command driven by scripted prompts
// (one stored wall and one transaction per wall).
#include <algorithm>
#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/commands/placement/centre_on_drawing_lines.h"
#include "plugins/durvane/commands/placement/cggq_jig.h"
#include "plugins/durvane/commands/placement/cqiang_dong_jig.h"
#include "plugins/durvane/commands/placement/cqiang_hu_jig.h"
#include "plugins/durvane/commands/placement/cqiang_jig.h"
#include "plugins/durvane/commands/placement/place_walls_by_points.h"
#include "plugins/durvane/commands/placement/wall_path_alignment.h"
#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/testing/imported_drawing.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// For coordinates of drawn shapes; paths are compared with the wider 0.01 of ExpectPath.
constexpr double kNear = 1e-6;

// Order matters: the points are compared index by index. The size check comes first because the
// loop reads both lists with one index; on a mismatch it leaves this helper, while the calling
// test goes on.
void ExpectPath(const std::vector<sys::Point2d>& path, const std::vector<sys::Point2d>& expected) {
    ASSERT_EQ(path.size(), expected.size());
    for (std::size_t i = 0; i < path.size(); ++i) {
        EXPECT_NEAR(path[i].x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(path[i].y, expected[i].y, 0.01) << i;
    }
}

// Walks the list through its states: empty, one fixed point plus copy, a rejected point, two fixed
// points plus copy.
TEST(WallJig, APointCloserThanTenMillimetresIsIgnored) {
    CQiang_Jig jig(200, false);
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
    jig.AddPoint({0, 0});
    ASSERT_EQ(jig.points.size(), 2u) << "the fixed point and its moving copy";
    EXPECT_EQ(jig.fixedCount, 1);
    EXPECT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base.x, 0.0);
    // The limit is on the squared distance: 9 mm gives 81, below 100, and is dropped; 10 mm gives
    // exactly 100 and is accepted.
    jig.AddPoint({9, 0});
    EXPECT_EQ(jig.fixedCount, 1) << "9 mm from the last fixed point";
    jig.AddPoint({10, 0});
    EXPECT_EQ(jig.fixedCount, 2) << "10 mm";
    ASSERT_EQ(jig.points.size(), 3u);
    EXPECT_EQ(jig.points[2].point.x, 10.0);
    // Entry 2 is the moving one, so the cursor changes it and leaves the fixed entries 0 and 1 as
    // they were.
    jig.UpdateCursor({500, 20, 0});
    EXPECT_EQ(jig.points[2].point.y, 20.0);
    EXPECT_FALSE(jig.GetSecondBasePoint(base));
}

// Records the filled polygons' points as well.
class FillSink final : public drawtest::RecordingSink {
public:
    std::vector<std::vector<sys::Point2d>> fills;
    // The base class is still called, so that the fill also stays in the ordinary call record.
    void FillPolygon2d(const sys::Point2d* points, int count, int fillType, double value) override {
        fills.emplace_back(points, points + count);
        RecordingSink::FillPolygon2d(points, count, fillType, value);
    }
};

// The band drawn from (0, 0) to (1000, 0), thickness 200, by alignment: its centre line's y
// (the shifted two-point polyline; the centred band is the bulged polyline of the points),
// and the marker's y range.
TEST(WallJig, TheBandLiesBesideOrOnThePickedLine) {
    struct Case {
        int alignment;
        double centreY;
        double markerLow, markerHigh;
    };
    // For thickness 200 on the right, the centre line moves by 100 to y -100, and the marker runs
    // from -100 - 0.2 * 200 = -140 to -100 - 0.5 * 200 = -200. Centred, the same distances count
    // from y 0; on the left the signs turn.
    const Case cases[] = {{0, -100, -200, -140}, {1, 0, -100, -40}, {2, 100, 140, 200}};
    for (const Case& c : cases) {
        CQiang_Jig jig(200, true);
        jig.alignment = c.alignment;
        // One fixed point is enough: Draw moves its copy to the cursor at (1000, 0), which makes
        // the one segment measured below.
        jig.AddPoint({0, 0});
        FillSink sink;
        sys::JigCursor cursor;
        cursor.point = {1000, 0, 0};
        jig.Draw(cursor, &sink);
        EXPECT_EQ(jig.points.back().point.x, 1000.0) << "the moving point follows the cursor";
        bool band = false;
        for (const drawtest::Call& call : sink.calls) {
            if (call.op == "DrawPolyline") {
                band = true;
                ASSERT_EQ(call.args.size(), 7u);
                EXPECT_EQ(call.args[1], 200.0);
                // Arguments 4 and 6 hold the y of the band's two ends; both must be on the shifted
                // line, so the band is parallel to the picked one.
                EXPECT_NEAR(call.args[4], c.centreY, kNear) << c.alignment;
                EXPECT_NEAR(call.args[6], c.centreY, kNear) << c.alignment;
            }
            // A bulged polyline counts as the band for the centred case alone; for a side
            // alignment it sets the flag back to false.
            if (call.op == "DrawBulgePolyline") band = c.alignment == CQiang_Jig::kCentred;
        }
        EXPECT_TRUE(band) << c.alignment;
        ASSERT_EQ(sink.fills.size(), 1u);
        // The start values lie far outside the drawing, so the first corner replaces both, and the
        // order of the quad's corners does not matter.
        double low = 1e9, high = -1e9;
        for (const sys::Point2d& p : sink.fills[0]) {
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        EXPECT_NEAR(low, c.markerLow, kNear) << c.alignment;
        EXPECT_NEAR(high, c.markerHigh, kNear) << c.alignment;
    }
    // With asymmetric false, Draw returns after the band and before the marker loop.
    CQiang_Jig plain(200, false);
    plain.AddPoint({0, 0});
    FillSink sink;
    plain.Draw(sys::JigCursor{}, &sink);
    EXPECT_TRUE(sink.fills.empty()) << "equal faces: no marker";
}

TEST(WallPathAlignment, TwoAndThreePointsBesideThePickedLine) {
    std::vector<sys::Point2d> two = {{3000, 0}, {0, 0}}; // as picked (0,0), (3000,0), reversed
    std::vector<sys::Point2d> a = two;
    // The reversed path runs along (-1, 0), whose perpendicular is (0, -1); half of 200 moves it
    // to y -100, the right of the picking direction.
    ShiftPathByAlignment(a, 0, 200);
    ExpectPath(a, {{3000, -100}, {0, -100}});
    a = two;
    ShiftPathByAlignment(a, 2, 200);
    ExpectPath(a, {{3000, 100}, {0, 100}});
    a = two;
    // Alignment 1 returns early and leaves the path as it is; centring is done elsewhere, by
    // CentreOnDrawingLines.
    ShiftPathByAlignment(a, 1, 200);
    ExpectPath(a, two);
    std::vector<sys::Point2d> three = {{3000, 3000}, {3000, 0}, {0, 0}};
    // The first segment runs down and moves by +100 in x, the second runs left and moves by -100
    // in y; the shifted lines cross at (3100, -100), the new corner.
    ShiftPathByAlignment(three, 0, 200);
    ExpectPath(three, {{3100, 3000}, {3100, -100}, {0, -100}});
    std::vector<sys::Point2d> straight = {{0, 0}, {1000, 0}, {2000, 0}};
    ShiftPathByAlignment(straight, 0, 200);
    // A straight corner: the shifted segments are parallel and meet halfway.
    ExpectPath(straight, {{0, 100}, {1000, 100}, {2000, 100}});
}

// A drawing of lines, as the floor's imported-drawing table gives it.
struct LineDrawing : plugintest::ImportedDrawing {
    void Add(sys::Point2d a, sys::Point2d b) { Line(a, b); }
};

TEST(CentreOnDrawingLines, ASegmentBetweenTwoEdgeLinesOneThicknessApartMovesOntoTheirMidline) {
    // The two lines lie at y 30 and 30 - gap. A gap of 200 equals the thickness, so the segment
    // moves to (30 - 170) / 2 = -70; at 210 it stays at y 0.
    for (const double gap : {200.0, 210.0}) {
        LineDrawing drawing;
        drawing.Add({0, 30}, {3000, 30});
        drawing.Add({0, 30 - gap}, {3000, 30 - gap});
        CQiang_Jig jig(200, false);
        // The points are set directly, reversed and without a moving point, the form in which
        // PlaceWallsByPoints hands them over.
        jig.points = {sys::PolyVertex(3000, 0), sys::PolyVertex(0, 0)};
        CentreOnDrawingLines(&drawing, jig);
        ASSERT_EQ(jig.points.size(), 2u);
        const double y = gap == 200.0 ? -70.0 : 0.0;
        EXPECT_NEAR(jig.points[0].point.y, y, 0.01) << gap;
        EXPECT_NEAR(jig.points[1].point.y, y, 0.01) << gap;
    }
}

// One scripted reply to a point prompt. The status decides which of the other fields the command
// reads: the point for 1, the text for 2, the key for 3.
struct Answer {
    int status = 1;
    sys::Point2d point;
    int key = 0;
    std::wstring text;
};

// Plays the user: replies leave the queues from the front, one per prompt, and each prompt text is
// kept in order. An empty queue gives a default-constructed result, so scripts end with their own
// Cancel.
class ScriptedEditor final : public korvath::testing::NullEditor {
public:
    std::deque<Answer> answers;
    std::deque<sys::CadEntity*> linePicks;
    std::vector<std::wstring> prompts;
    int standardView = -1;

    // The jig is ignored, so nothing is drawn and the moving point stays on the last fixed one
    // while a script runs.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig*) override {
        prompts.emplace_back(prompt);
        if (answers.empty()) return out = sys::PromptPointResult();
        const Answer a = answers.front();
        answers.pop_front();
        return out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, a.point.ToPoint3d(), {});
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t* prompt,
                                             sys::CadEntityFilter filter) override {
        prompts.emplace_back(prompt);
        if (linePicks.empty()) return out = sys::PromptCadEntityResult();
        sys::CadEntity* item = linePicks.front();
        linePicks.pop_front();
        // The command's own filter is applied as in a real pick: an item it refuses is used up and
        // gives a default result.
        if (filter != nullptr && !filter(item)) return out = sys::PromptCadEntityResult();
        return out = sys::PromptCadEntityResult(1, L"", 0, sys::Matrix44(), {}, item);
    }
    void SetStandardView(int number) override { standardView = number; }
};

// The four builders below use the same status codes as the command: 1 picked, 3 key, 2 typed, 0
// cancel.
Answer Pick(double x, double y) {
    return {1, {x, y}, 0, L""};
}
Answer Key(int key) {
    return {3, {}, key, L""};
}
Answer Typed(const wchar_t* text) {
    return {2, {}, 0, text};
}
Answer Cancel() {
    return {0, {}, 0, L""};
}

class PlaceWalls : public ::testing::Test {
protected:
    // The command gets its editor from the host, so the script has to be in place before
    // PlaceWallsByPoints runs.
    void SetUp() override { host.document.editor = &editor; }
    // Reads the walls back from the floor's entity list, so a wall that was made but not added to
    // the floor is missed here.
    std::vector<const CQiangGouJian*> Walls() {
        std::vector<const CQiangGouJian*> out;
        for (std::uint64_t id : host.database.Floor(WallHost::kFloor).entities)
            if (auto* w = dynamic_cast<const CQiangGouJian*>(host.database.GetObject(id))) out.push_back(w);
        return out;
    }
    static std::vector<sys::Point2d> Axis(const CQiangGouJian& wall) {
        std::vector<sys::Point2d> out;
        for (const WallPathVertex& v : wall.path) out.push_back(v.point);
        return out;
    }
    // Two rows, so that the first and last layers compared for the marker are rows 0 and 1; the
    // name and top offset show that a copy took its values from here.
    CQiangGouJian Prototype() {
        CQiangGouJian wall;
        wall.thickness = 200;
        wall.rowCount = 2;
        wall.memberName = L"Q7";
        wall.topOffset = -50;
        return wall;
    }
    WallHost host;
    ScriptedEditor editor;
};

TEST_F(PlaceWalls, EachWallIsACopyOfThePrototypeStoredInATransactionOfItsOwn) {
    // The first two cancels each close a wall of two points; the third comes at a start prompt,
    // leaves no points, and ends the command.
    editor.answers = {Pick(0, 0), Pick(3000, 0), Cancel(), Pick(0, 1000), Pick(0, 4000), Cancel(), Cancel()};
    PlaceWallsByPoints(Prototype());
    const std::vector<const CQiangGouJian*> walls = Walls();
    ASSERT_EQ(walls.size(), 2u);
    // The stored path runs against the picking order: the last pick comes first.
    ExpectPath(Axis(*walls[0]), {{3000, 0}, {0, 0}});
    ExpectPath(Axis(*walls[1]), {{0, 4000}, {0, 1000}});
    EXPECT_EQ(walls[0]->memberName, L"Q7");
    // The offset is written to the new path's vertices after the clone, so this checks that step
    // and not the clone.
    EXPECT_EQ(walls[0]->path[0].topOffset, -50);
    EXPECT_EQ(walls[0]->segments.size(), 1u);
    // Two walls make two transactions; the last pass returns before one is begun.
    EXPECT_EQ(host.database.begun, 2);
    EXPECT_EQ(host.database.commits, 2);
    EXPECT_EQ(editor.standardView, 0);
    EXPECT_EQ(editor.prompts[0], L"指定起点");
    EXPECT_EQ(editor.prompts[1], L"指定下一点[交点(J)]");
}

TEST_F(PlaceWalls, TheSpaceBarTurnsTheAlignmentWhileOnePointIsFixed) {
    // Twice: centred, left, right (alignment 0); once: left of the picking direction (2).
    editor.answers = {Pick(0, 0), Key(32), Key(32), Pick(3000, 0), Cancel(),
                      Pick(0, 0), Key(32), Pick(3000, 0), Cancel(), Cancel()};
    // Each pass makes a new jig, so the second wall starts centred again and one space gives 2;
    // going on from the first wall's 0 would give 1.
    PlaceWallsByPoints(Prototype());
    const std::vector<const CQiangGouJian*> walls = Walls();
    ASSERT_EQ(walls.size(), 2u);
    // Picked from left to right, so the right side is below the line, half of 200 away.
    ExpectPath(Axis(*walls[0]), {{3000, -100}, {0, -100}});
    ExpectPath(Axis(*walls[1]), {{3000, 100}, {0, 100}});
}

TEST_F(PlaceWalls, InputThatEndsThePoints) {
    // A space after the second point, a typed K, typed coordinates: each ends the points and
    // makes the wall from the points picked, adding none; nothing is said.
    editor.answers = {Pick(0, 0),    Pick(3000, 0), Key(32),    Pick(0, 0), Pick(1000, 0), Typed(L"K"),
                      Pick(0, 500), Pick(800, 500), Typed(L"2000,500"), Cancel()};
    // The space ends the first wall because two fixed points and the moving one make three
    // entries, and a key is taken as a turn with two.
    PlaceWallsByPoints(Prototype());
    const std::vector<const CQiangGouJian*> walls = Walls();
    ASSERT_EQ(walls.size(), 3u);
    EXPECT_EQ(host.database.commits, 3);
    ExpectPath(Axis(*walls[1]), {{1000, 0}, {0, 0}});
    ExpectPath(Axis(*walls[2]), {{800, 500}, {0, 500}});
    // Three walls ask for a start point once each, and the fourth request gets the Cancel that
    // ends the command.
    EXPECT_EQ(std::count(editor.prompts.begin(), editor.prompts.end(), L"指定起点"), 4) << "never asked again";
    EXPECT_TRUE(host.app.prompts.empty());
}

TEST_F(PlaceWalls, JTakesTheCrossingOfTwoDrawingLinesAsTheLastPoint) {
    sys::CadLine across({2000, -500}, {2000, 500});
    sys::CadLine along({0, 300}, {5000, 300});
    // The typed text ends the points before the crossing is added, so the path has one point and
    // the command returns. The Cancel is not used; the next script replaces it.
    editor.answers = {Typed(L"J"), Cancel()};
    editor.linePicks = {&across, &along};
    PlaceWallsByPoints(Prototype());
    EXPECT_TRUE(Walls().empty()) << "a crossing as the first point makes no wall";

    // The small letter works as well. The lines cross at (2000, 300), which is fixed after (0,
    // 300) and, by the reversal, comes first in the stored path.
    editor.answers = {Pick(0, 300), Typed(L"j"), Cancel()};
    editor.linePicks = {&across, &along};
    PlaceWallsByPoints(Prototype());
    const std::vector<const CQiangGouJian*> walls = Walls();
    ASSERT_EQ(walls.size(), 1u);
    ExpectPath(Axis(*walls[0]), {{2000, 300}, {0, 300}});
    EXPECT_EQ(editor.prompts.back(), L"指定起点") << "the next wall is asked for";
}

TEST(WallArcJig, AnArcThroughTheCursorAndNothingOnTheChord) {
    // The end vertex brings a bulge of 0.5, which Draw does not read: it builds its own two
    // vertices from the points.
    CQiangHu_Jig jig(200, sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(1000, 0), 0.5f));
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
    EXPECT_FALSE(jig.GetSecondBasePoint(base));
    drawtest::RecordingSink onChord;
    sys::JigCursor cursor;
    // This cursor lies on the line through both vertices, so no circle passes through the three
    // points and Draw returns before its one call.
    cursor.point = {400, 0, 0};
    jig.Draw(cursor, &onChord);
    EXPECT_TRUE(onChord.calls.empty());
    drawtest::RecordingSink off;
    // Start, cursor and end lie on the circle round (500, 0) with radius 500, so the arc is a half
    // circle below the chord.
    cursor.point = {500, -500, 0};
    jig.Draw(cursor, &off);
    ASSERT_EQ(off.calls.size(), 1u);
    EXPECT_EQ(off.calls[0].op, "DrawBulgePolyline");
    // Argument 1 is the width, here the thickness given to the jig.
    EXPECT_EQ(off.calls[0].args[1], 200.0);
}

int CountOf(const drawtest::RecordingSink& sink, const char* op) {
    int n = 0;
    for (const drawtest::Call& call : sink.calls) n += call.op == op ? 1 : 0;
    return n;
}

TEST(OpeningJig, FinishedBoxesWithDiagonalsAndOneToTheCursor) {
    CQiangDong_Jig jig;
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
    // The first two points are a finished opening; the third is the odd one, so it is the base
    // point and opens a box to the cursor.
    jig.points = {{0, 0}, {1000, 0}, {2000, 0}};
    EXPECT_TRUE(jig.GetBasePoint(base)) << "an opening waits for its end";
    EXPECT_EQ(base.x, 2000.0);
    drawtest::RecordingSink sink;
    sys::JigCursor cursor;
    cursor.point = {2800, 0, 0};
    jig.Draw(cursor, &sink);
    // 2 * (4 + 2) = 12 lines; the first one starts half of the 200 mm width below the wall line,
    // at y -100.
    EXPECT_EQ(sink.lines.size(), 12u) << "two boxes of four sides and two diagonals";
    EXPECT_NEAR(sink.lines[0].a.y, -100.0, 1e-9);
    jig.outlineOnly = true;
    drawtest::RecordingSink outline;
    jig.Draw(cursor, &outline);
    // The finished box keeps its 6 lines and the one to the cursor has its 4 sides: 10. The flag
    // acts on the open box alone.
    EXPECT_EQ(outline.lines.size(), 10u) << "no diagonals to the cursor";
    // Two points are an even count, so no opening waits and there is no base point.
    jig.points.pop_back();
    EXPECT_FALSE(jig.GetBasePoint(base));
}

TEST(ColumnWallJig, ALineACircleOrTheClosedOutline) {
    WallHost host;
    CGGQ_Jig jig;
    sys::JigCursor cursor;
    cursor.point = {300, 400, 0};
    // With no points the colour is still set once.
    drawtest::RecordingSink empty;
    jig.Draw(cursor, &empty);
    EXPECT_EQ(CountOf(empty, "SetColor"), 1);
    // A single point with bulge 1 selects the circle; the cursor at (300, 400) is sqrt(90000 +
    // 160000) = 500 from it.
    jig.points = {sys::PolyVertex(sys::Point2d(0, 0), 1.0f)};
    drawtest::RecordingSink circle;
    jig.Draw(cursor, &circle);
    ASSERT_EQ(CountOf(circle, "DrawCircle"), 1);
    for (const drawtest::Call& call : circle.calls) {
        if (call.op != "DrawCircle") continue;
        EXPECT_NEAR(call.args[3], 500.0, 1e-9) << "the radius to the cursor";
    }
    // The same single point with bulge 0 gives one line instead of a circle.
    jig.points = {sys::PolyVertex(0, 0)};
    drawtest::RecordingSink line;
    jig.Draw(cursor, &line);
    EXPECT_EQ(line.lines.size(), 1u);
    jig.points = {sys::PolyVertex(0, 0), sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000)};
    sys::Point3d p;
    EXPECT_TRUE(jig.GetSecondBasePoint(p));
    // Of the three points, the first alone has x 0, so the second base point is the start of the
    // outline.
    EXPECT_EQ(p.x, 0.0);
    drawtest::RecordingSink closed;
    jig.Draw(cursor, &closed);
    EXPECT_EQ(CountOf(closed, "DrawBulgePolyline"), 1);
    ASSERT_EQ(CountOf(closed, "DrawPolyline2d"), 1);
    for (const drawtest::Call& call : closed.calls) {
        if (call.op != "DrawPolyline2d") continue;
        // Three points plus the cursor give 4; the fill value is 1 - 10 / 100 = 0.9.
        EXPECT_EQ(call.args[0], 4.0) << "the points and the cursor";
        EXPECT_NEAR(call.args[2], 0.9, 1e-9) << "the default transparency of 10";
    }
}

TEST(WallPointVerdict, ByStatus) {
    CQiang_Jig jig(200, false);
    // The order of these calls matters, as they share one jig: here the list is empty, and the
    // pick below makes it two entries, after which the same status gives 2.
    EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(3, L"", 32, {}, {}), jig), 0) << "no point fixed";
    EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(1, L"", 0, {5, 5, 0}, {}), jig), 2);
    // Another key while one point is fixed asks again without changing the alignment, so a stray
    // key does not lose the point.
    EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(3, L"", 65, {}, {}), jig), 2);
    EXPECT_EQ(jig.alignment, CQiang_Jig::kCentred) << "only the space bar turns it";
    EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(0, L"", 0, {}, {}), jig), 1);
    // Status 2 has no case of its own in the switch and shares the default with an unknown one
    // such as -1.
    EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(2, L"x", 0, {}, {}), jig), 0);
    EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(-1, L"", 0, {}, {}), jig), 0);
}

// Typed coordinates are no point: only a pick is. Every typed text gives the verdict 0 and fixes
// nothing; the caller reads it.
TEST(WallPointVerdict, TypedCoordinatesAreNoPoint) {
    CQiang_Jig jig(200, false);
    for (const wchar_t* typed : {L"1500,-300", L"1500", L"J", L"K"}) {
        // The result also carries the point (9, 9), which must not be taken: the status alone
        // decides, so the shared jig stays empty through all four texts.
        EXPECT_EQ(HandleWallPointResult(sys::PromptPointResult(2, typed, 0, {9, 9, 0}, {}), jig), 0) << typed;
        EXPECT_TRUE(jig.points.empty()) << typed;
    }
}

} // namespace
} // namespace durvane
