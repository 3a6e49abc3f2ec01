// Picking and snapping in the view: the entity nearest in depth and its selection rules,
// box selection, grips only in plan, the snaps a point prompt lands on (end point,
// midpoint, intersection), holding a snap, the snap switch, a turned plan, the edge search
// and edge picks of the edge prompt, parts of the entities a command hides, and the point
// a click receives without a snap.
#include <algorithm>
#include <cmath>
#include <new>
#include <numbers>
#include <string>

#include "tolvek/sys/builtin/zr_axis_grid.h"
#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/entity_outlines.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/document/tool/tool_get_entity_line.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/document/tool/tool_selection_box.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

using namespace prompttest;
using doctest::PumpFor;
using doctest::PumpUntil;
using sys::Point3d;

// A closed outline (its vertices at z = 0) that it draws and hands out as property 4; each
// edge is named as a part (the edge's number from 1) while it draws.
class OutlineEntity final : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) OutlineEntity(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteByte(0);
        stream->WriteUInt32(static_cast<std::uint32_t>(points.size()));
        for (const sys::Point2d& p : points) {
            stream->WriteDouble(p.x);
            stream->WriteDouble(p.y);
        }
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadByte();
        points.resize(std::min<std::uint32_t>(stream->ReadUInt32(), 1000));
        for (sys::Point2d& p : points) {
            p.x = stream->ReadDouble();
            p.y = stream->ReadDouble();
        }
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        const std::size_t n = points.size();
        for (std::size_t i = 0; i < n; ++i) {
            draw->SetEntity(i + 1);
            draw->DrawLine2d(points[i], points[(i + 1) % n]);
        }
    }
    bool GetProperty(int key, void* out) const override {
        if (key != sys::kPropertyOutlines) return false;
        auto& outlines = *static_cast<sys::EntityOutlines*>(out);
        outlines.emplace_back();
        for (const sys::Point2d& p : points)
            outlines.back().emplace_back(p.x, p.y, 0.0);
        return true;
    }

    std::vector<sys::Point2d> points;
};

const sys::ClassDescriptor OutlineEntity::ClassDesc = {"PickTestOutline", &sys::Entity::ClassDesc,
                                                       &OutlineEntity::Create};

std::atomic<bool> g_done{false};
sys::PromptPointResult g_point;
sys::PromptLineResult g_line;

void CmdOnePoint() {
    sys::PromptPointResult r;
    doctest::DocumentTest::CurrentDocument()->GetEditor()->GetPointPlain(r, L"指定点");
    g_point = r;
    g_done = true;
}

void CmdOneEdge() {
    sys::PromptLineResult r;
    doctest::DocumentTest::CurrentDocument()->GetEditor()->GetLine(r, L"选择边", 0, nullptr);
    g_line = r;
    g_done = true;
}

// Adds lines one by one, each in its own transaction, while the view goes on searching.
std::atomic<bool> g_started{false};

void CmdBusyCommits() {
    g_started = true; // the command holds the model from here
    sys::DocumentA* doc = doctest::DocumentTest::CurrentDocument();
    sys::InDatabase* db = doc->GetInDatabase();
    for (int i = 0; i < 8; ++i) {
        BeamLine line;
        line.start = Point3d(-100, i, 0);
        line.end = Point3d(100, i, 0);
        sys::Transaction* t = db->BeginTransaction();
        t->AddObject(&line);
        static_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()))->AppendEntity(&line);
        t->Commit();
        Sleep(1);
    }
    g_done = true;
}

class Picks : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        sys::DocumentA::SetSnapSwitch(true);
        g_done = false;
        g_point = sys::PromptPointResult();
        g_line = sys::PromptLineResult();
        Register("PICKONEPOINT", &CmdOnePoint);
        Register("PICKONEEDGE", &CmdOneEdge);
        Register("PICKBUSY", &CmdBusyCommits);
    }
    void TearDown() override {
        sys::DocumentA::SetSnapSwitch(true);
        PromptTest::TearDown();
    }

    bool Select(double x, double y, int mode) {
        const POINT p = PixelOf(x, y);
        const RECT box = sys::PickBoxAt(p.x, p.y);
        return Doc().SelectAt(&p, &box, mode, false, nullptr);
    }
    std::uint64_t AddOutline(std::vector<sys::Point2d> points) {
        OutlineEntity e;
        e.points = std::move(points);
        return AddObject(e);
    }
    // Pumps until the view shows a snap of that kind.
    bool WaitForSnap(int kind) {
        return PumpUntil([&] { return Doc().Snap().kind == kind && !Doc().IsPickThreadRunning(); });
    }
    // The cursor put at the pixel until the snap of that kind shows. A search that a view
    // message halts, or that starts while the command still works on the model on its way
    // into the prompt (a search never waits for it), is not started again before the next
    // move, as a user's next move would, so a search that ended without it gets one more
    // move, a pixel aside and back.
    bool MoveUntilSnap(POINT at, int kind) {
        for (int attempt = 0; attempt < 3; ++attempt) {
            if (attempt > 0) MoveTo(at.x + 1, at.y);
            MoveTo(at.x, at.y);
            PumpFor(50); // the move reaches the view and starts a search
            PumpUntil([&] { return Doc().Snap().kind == kind || !Doc().IsPickThreadRunning(); });
            if (Doc().Snap().kind == kind) return WaitForSnap(kind);
        }
        return WaitForSnap(kind);
    }
    std::vector<std::uint64_t> Selection() { return Doc().Selection(); }
};

TEST_F(Picks, TheEntityNearestInDepthAndTheSelectionRules) {
    const std::uint64_t low = AddLine<BeamLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    const std::uint64_t high = AddLine<BeamLine>(Point3d(0, -100, 500), Point3d(0, 100, 500));

    // Both pass under the origin: the one nearer the viewer wins.
    ASSERT_TRUE(Select(0, 0, 0));
    EXPECT_EQ(Selection(), std::vector<std::uint64_t>{high});
    EXPECT_TRUE(Entry(high)->flags & sys::kEntrySelected);

    // Add: the other one joins.
    ASSERT_TRUE(Select(60, 0, 10));
    EXPECT_EQ(Selection(), (std::vector<std::uint64_t>{high, low}));
    // A pick of a selected entity without Shift swaps it with the last one.
    ASSERT_TRUE(Select(0, 0, 0));
    EXPECT_EQ(Selection(), (std::vector<std::uint64_t>{low, high}));

    // Shift takes a selected entity out.
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    PumpUntil([] { return GetKeyState(VK_SHIFT) < 0; });
    ASSERT_TRUE(Select(60, 0, 0));
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    PumpUntil([] { return GetKeyState(VK_SHIFT) >= 0; });
    EXPECT_EQ(Selection(), std::vector<std::uint64_t>{high});
    EXPECT_FALSE(Entry(low)->flags & sys::kEntrySelected);

    // Replace: the pick is all that stays selected.
    ASSERT_TRUE(Select(60, 0, 11));
    EXPECT_EQ(Selection(), std::vector<std::uint64_t>{low});
    EXPECT_FALSE(Entry(high)->flags & sys::kEntrySelected);

    // Nothing under the box.
    EXPECT_FALSE(Select(300, 300, 10));
    EXPECT_EQ(Selection(), std::vector<std::uint64_t>{low});
}

TEST_F(Picks, AWindowBoxTakesWhatLiesInsideACrossingBoxAlsoWhatItTouches) {
    const std::uint64_t inside = AddLine<BeamLine>(Point3d(20, 20, 0), Point3d(80, 80, 0));
    const std::uint64_t crossing = AddLine<BeamLine>(Point3d(50, -100, 0), Point3d(50, 300, 0));
    AddLine<BeamLine>(Point3d(500, 500, 0), Point3d(600, 500, 0)); // outside
    const POINT a = PixelOf(0, 0), b = PixelOf(100, 100);
    const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};

    ASSERT_TRUE(Doc().SelectAt(&a, &box, 2, false, nullptr));
    EXPECT_EQ(Selection(), std::vector<std::uint64_t>{inside});
    Doc().ClearSelection(false);
    ASSERT_TRUE(Doc().SelectAt(&a, &box, 1, false, nullptr));
    EXPECT_EQ(Selection(), (std::vector<std::uint64_t>{inside, crossing}));
}

// Members are drawn on the axis grid's lines, at its depth: a click or a box meant for a
// member takes the member, and the grid only where nothing else is hit.
TEST_F(Picks, TheAxisGridGivesWayToTheMembersOnItsLines) {
    // The grid's lines x = 0 and y = 0 pass through the view, from -1000 or so onwards.
    sys::ZrAxisGrid gridEntity(sys::Point2d(0, 0), 0.0, 6, 3);
    const std::uint64_t grid = AddObject(gridEntity);
    const std::uint64_t beam = AddLine<BeamLine>(Point3d(100, 0, 0), Point3d(300, 0, 0));
    struct Case {
        const char* what;
        sys::Point2d from, to; // a click when equal, else a box (mode 1: crossing)
        std::vector<std::uint64_t> selected;
    };
    const Case cases[] = {
        {"a click on the member over the line", {200, 0}, {200, 0}, {beam}},
        {"a click on the line alone", {-200, 0}, {-200, 0}, {grid}},
        {"a crossing box over both", {150, -50}, {250, 50}, {beam}},
        {"a crossing box over the line alone", {-250, -50}, {-150, 50}, {grid}},
    };
    for (const Case& c : cases) {
        Doc().ClearSelection(false);
        if (c.from.x == c.to.x && c.from.y == c.to.y) {
            ASSERT_TRUE(Select(c.from.x, c.from.y, 0)) << c.what;
        } else {
            const POINT a = PixelOf(c.from.x, c.from.y), b = PixelOf(c.to.x, c.to.y);
            const RECT box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
            ASSERT_TRUE(Doc().SelectAt(&a, &box, 1, false, nullptr)) << c.what;
        }
        EXPECT_EQ(Selection(), c.selected) << c.what;
    }
}

TEST_F(Picks, GripsAreShownOnlyWhereTheViewLooksAlongZ) {
    AddLine<BeamLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    const POINT p = PixelOf(0, 0);
    const RECT box = sys::PickBoxAt(p.x, p.y);
    ASSERT_TRUE(Doc().SelectAt(&p, &box, 10, true, nullptr));
    EXPECT_TRUE(Doc().GripsShown());

    Doc().ClearSelection(false);
    // Turned about x: the z axis no longer maps onto itself, though the line still lies
    // under the origin.
    Doc().View()->matrix = sys::Matrix44::Rotation(1.0, 0.0, 0.0, 0.5);
    ASSERT_TRUE(Doc().SelectAt(&p, &box, 10, true, nullptr));
    EXPECT_FALSE(Doc().GripsShown());
}

TEST_F(Picks, APointPromptLandsExactlyOnTheSnapUnderTheCursor) {
    // The crossing lies a quarter along each line, their midpoints far from it.
    AddLine<BeamLine>(Point3d(0, 50, 0), Point3d(400, 50, 0));
    AddLine<BeamLine>(Point3d(100, -50, 0), Point3d(100, 350, 0));
    struct Case {
        const char* name;
        Point3d cursor; // the model point the cursor is put over
        int kind;
        Point3d snapped;
    };
    const Case cases[] = {
        {"end point", {6, 56, 0}, 1, {0, 50, 0}},
        {"midpoint", {204, 46, 0}, 4, {200, 50, 0}},
        {"intersection", {104, 54, 0}, 8, {100, 50, 0}},
    };
    for (const Case& c : cases) {
        g_done = false;
        ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PICKONEPOINT"), nullptr) << c.name;
        const POINT at = PixelOf(c.cursor.x, c.cursor.y);
        ASSERT_TRUE(MoveUntilSnap(at, c.kind)) << c.name << ": kind " << Doc().Snap().kind;
        EXPECT_EQ(Doc().SnapLabelText(c.kind), Doc().SnapLabelText(Doc().Snap().kind));
        Click(at.x, at.y);
        ASSERT_TRUE(WaitForCommand(g_done)) << c.name;
        ASSERT_EQ(g_point.Status(), 1) << c.name;
        Point3d p;
        g_point.GetPoint(p);
        // End points and midpoints come through exactly; the depth sink lifts a crossing from
        // window pixels back onto the line, which may leave the last bits.
        const double tolerance = c.kind == 8 ? 1e-9 : 0.0;
        EXPECT_NEAR(p.x, c.snapped.x, tolerance) << c.name;
        EXPECT_NEAR(p.y, c.snapped.y, tolerance) << c.name;
        EXPECT_NEAR(p.z, c.snapped.z, tolerance) << c.name;
        EXPECT_EQ(Doc().Snap().kind, 0) << c.name << ": the snap was used";
    }
}

TEST_F(Picks, ASnapHoldsWithinSixPixelsAndTheSwitchTurnsSnappingOff) {
    AddLine<BeamLine>(Point3d(0, 0, 0), Point3d(200, 0, 0));
    const POINT end = PixelOf(0, 0);
    Doc().StartPickThread(nullptr, nullptr, end.x + 2, end.y);
    ASSERT_TRUE(WaitForSnap(1));
    EXPECT_EQ(Doc().Snap().point, Point3d(0, 0, 0));

    Doc().StartPickThread(nullptr, nullptr, end.x + 5, end.y - 6);
    EXPECT_EQ(Doc().Snap().kind, 1) << "held";
    EXPECT_FALSE(Doc().IsPickThreadRunning()) << "no new search";
    Doc().StartPickThread(nullptr, nullptr, end.x + 7, end.y);
    EXPECT_EQ(Doc().Snap().kind, 0) << "a new search";
    ASSERT_TRUE(WaitForSnap(1));

    Doc().StopPickThread();
    sys::DocumentA::SetSnapSwitch(false);
    Doc().StartPickThread(nullptr, nullptr, end.x + 2, end.y);
    EXPECT_FALSE(Doc().IsPickThreadRunning());
    PumpFor(50);
    EXPECT_EQ(Doc().Snap().kind, 0);
}

TEST_F(Picks, InATurnedPlanTheSnapIsInModelCoordinates) {
    AddLine<BeamLine>(Point3d(100, 0, 0), Point3d(100, 200, 0));
    Doc().View()->planRotation = std::numbers::pi / 2;
    Point3d at;
    Doc().WorldToScreen(Point3d(100, 0, 0), &at, 1);
    Doc().StartPickThread(nullptr, nullptr, static_cast<int>(std::lround(at.x)) + 3,
                          static_cast<int>(std::lround(at.y)));
    ASSERT_TRUE(WaitForSnap(1));
    EXPECT_NEAR(Doc().Snap().point.x, 100.0, 1e-9);
    EXPECT_NEAR(Doc().Snap().point.y, 0.0, 1e-9);
}

TEST_F(Picks, TheEdgePromptFindsAndPicksOutlineEdges) {
    // A triangle: three edges, the last from the third vertex back to the first.
    const std::uint64_t id = AddOutline({{0, 0}, {200, 0}, {0, 200}});
    g_done = false;
    ASSERT_NE(StartAndWait<sys::Tool_GetEntityLine>("PICKONEEDGE"), nullptr);
    // The hover finds the edge, even with the snap switch off.
    sys::DocumentA::SetSnapSwitch(false);
    const POINT onHypotenuse = PixelOf(104, 104);
    ASSERT_TRUE(MoveUntilSnap(onHypotenuse, 128));
    EXPECT_EQ(Doc().Snap().point, Point3d(200, 0, 0));
    EXPECT_EQ(Doc().Snap().second, Point3d(0, 200, 0));
    Click(onHypotenuse.x, onHypotenuse.y);
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_EQ(g_line.Status(), 1);

    // A crossing box over the whole triangle lists each edge once.
    std::vector<sys::SegmentRecord> edges;
    const POINT a = PixelOf(-20, -20), b = PixelOf(220, 220);
    const RECT box{a.x, b.y, b.x, a.y};
    ASSERT_TRUE(Doc().PickCadSegments(&a, &box, 1, false, &edges));
    ASSERT_TRUE(Doc().PickCadSegments(&a, &box, 1, false, &edges));
    ASSERT_EQ(edges.size(), 3u);
    EXPECT_EQ(edges[2].entityId, id);
    EXPECT_EQ(edges[2].segment.start, Point3d(0, 200, 0));
    EXPECT_EQ(edges[2].segment.end, Point3d(0, 0, 0));
}

TEST_F(Picks, PartsArePickedOnlyOnTheEntitiesACommandHides) {
    const std::uint64_t id = AddOutline({{0, 0}, {200, 0}, {200, 200}, {0, 200}});
    const POINT onSecond = PixelOf(203, 100);
    const RECT box = sys::PickBoxAt(onSecond.x, onSecond.y);
    std::vector<sys::DepthHit> parts;
    EXPECT_FALSE(Doc().PickEntitiesAt(&onSecond, &box, &parts)) << "nothing hidden";

    std::vector<sys::Entity*> hidden{static_cast<sys::Entity*>(Doc().GetInDatabase()->GetObject(id))};
    Doc().SetHiddenEntities(&hidden);
    ASSERT_TRUE(Doc().PickEntitiesAt(&onSecond, &box, &parts));
    ASSERT_EQ(parts.size(), 1u);
    EXPECT_EQ(parts[0], (sys::DepthHit{id, 2}));

    // A command's own drawing: a point area picks around its window position.
    std::vector<sys::DepthHit> hits;
    const sys::Bound3d area(Point3d(100, 0, 0));
    EXPECT_EQ(Doc().HitTestEntity(nullptr, hidden[0], area, &hits), 1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].object, 1u);
    Doc().SetHiddenEntities(nullptr);
}

TEST_F(Picks, WithoutASnapAClickTakesWholeMillimetresAlignedToTheReference) {
    Doc().View()->scale = 1.7;
    const int x = 420, y = 173;
    Point3d raw;
    ASSERT_TRUE(Doc().ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.5f, &raw));
    const Point3d p = Doc().CursorPoint(nullptr, x, y, false);
    EXPECT_EQ(p.x, std::trunc(raw.x));
    EXPECT_EQ(p.y, std::trunc(raw.y));
    EXPECT_EQ(p.z, 0.0);

    // The reference 19 pixels off in x is taken, 20 pixels off in y is not.
    const Point3d reference(p.x + 19 * 1.7, p.y + 20 * 1.7, 0.0);
    Doc().SetSnapReferences(&reference, nullptr);
    const Point3d aligned = Doc().CursorPoint(nullptr, x, y, true);
    EXPECT_EQ(aligned.x, reference.x);
    EXPECT_EQ(aligned.y, p.y);
    EXPECT_EQ(sys::DocumentA::SnapLabelText(64), std::wstring(L"未和"));
    EXPECT_EQ(sys::DocumentA::SnapLabelText(16), std::wstring(L"垂足"));
}

TEST_F(Picks, AClickBeforeItsSearchAnsweredLandsOnTheSnapAtItsPixel) {
    // A click that comes before the search of the last move has answered, as on a busy
    // machine: the snap at the click's pixel, not the pixel's point cut to the millimetre
    // (a crossing at 100 seen from a pixel at 104 would otherwise give 104, a point at
    // 99.99999 even 99).
    AddLine<BeamLine>(Point3d(0, 50, 0), Point3d(400, 50, 0));
    AddLine<BeamLine>(Point3d(100, -50, 0), Point3d(100, 350, 0));
    struct Case {
        const char* name;
        Point3d cursor;
        Point3d taken;
        double tolerance;
    };
    const Case cases[] = {
        {"a crossing", {104, 54, 0}, {100, 50, 0}, 1e-9},
        {"an end point", {6, 56, 0}, {0, 50, 0}, 0.0},
        {"nothing near", {-300, -300, 0}, {-300, -300, 0}, 0.0},
    };
    for (const Case& c : cases) {
        Doc().StopPickThread();
        ASSERT_EQ(Doc().Snap().kind, 0) << c.name;
        const POINT at = PixelOf(c.cursor.x, c.cursor.y);
        const Point3d p = Doc().CursorPoint(nullptr, at.x, at.y, true);
        EXPECT_NEAR(p.x, c.taken.x, c.tolerance) << c.name;
        EXPECT_NEAR(p.y, c.taken.y, c.tolerance) << c.name;
        EXPECT_EQ(Doc().Snap().kind, 0) << c.name << ": the snap was used";
    }
    // With the snap switch off the click keeps its pixel's point.
    sys::DocumentA::SetSnapSwitch(false);
    const POINT at = PixelOf(104, 54);
    EXPECT_EQ(Doc().CursorPoint(nullptr, at.x, at.y, true).x, 104.0);
}

// A snap found on the way holds while the cursor moves a few pixels on: a click where the
// cursor came to rest takes the snap at its own pixel. The corner of a member at (90, 0), five
// pixels left of an axis crossing at (100, 0), drawn before the axes: a search twelve pixels
// left of the crossing finds the corner alone (the vertical axis lies outside its box); the
// cursor moves on onto the crossing, the corner is held, and the click takes the crossing,
// which the vertical axis, drawn after the corner, offers there.
TEST_F(Picks, AClickWhereTheCursorCameToRestTakesTheSnapThere) {
    AddLine<BeamLine>(Point3d(90, 0, 0), Point3d(90, 300, 0));
    AddLine<BeamLine>(Point3d(0, 0, 0), Point3d(400, 0, 0));
    AddLine<BeamLine>(Point3d(100, -200, 0), Point3d(100, 200, 0));
    const POINT crossing = PixelOf(100, 0);
    Doc().StartPickThread(nullptr, nullptr, crossing.x - 12, crossing.y);
    ASSERT_TRUE(WaitForSnap(1));
    EXPECT_EQ(Doc().Snap().point, Point3d(90, 0, 0));
    Doc().StartPickThread(nullptr, nullptr, crossing.x, crossing.y);
    EXPECT_EQ(Doc().Snap().kind, 1) << "held";
    const Point3d p = Doc().CursorPoint(nullptr, crossing.x, crossing.y, true);
    EXPECT_EQ(p, Point3d(100, 0, 0));
    EXPECT_EQ(Doc().Snap().kind, 0) << "the snap was used";

    // A click on the pixel the shown snap was found for takes it as it was shown.
    Doc().StartPickThread(nullptr, nullptr, crossing.x - 12, crossing.y);
    ASSERT_TRUE(WaitForSnap(1));
    EXPECT_EQ(Doc().CursorPoint(nullptr, crossing.x - 12, crossing.y, true), Point3d(90, 0, 0));
}

// No search reads the floor while a command commits to it, undo is refused while the command
// holds the model, and the view waits for neither (run with ThreadSanitizer).
TEST_F(Picks, SearchesNeverRunWhileACommandCommits) {
    AddLine<BeamLine>(Point3d(-100, -50, 0), Point3d(100, -50, 0));
    const POINT origin = PixelOf(0, 0);
    g_done = false;
    g_started = false;
    Doc().RunCommandByName("PICKBUSY");
    int step = 0;
    bool undoRefused = true;
    ASSERT_TRUE(PumpUntil(
        [&] {
            // Ctrl+Z while the command holds the model: refused, never run under it.
            if (g_started.load() && !g_done.load() && step % 3 == 0)
                undoRefused = undoRefused && !Doc().Undo();
            if (!Doc().IsPickThreadRunning()) {
                Doc().StartPickThread(nullptr, nullptr, origin.x + (step % 19) - 9,
                                      origin.y + (step % 7) * 8);
                ++step;
            }
            return g_done.load() && !Doc().IsCommandRunning();
        },
        3 * kBound));
    Doc().StopPickThread();
    EXPECT_TRUE(undoRefused);
    EXPECT_EQ(Floor().Entries().size(), 9u);
    EXPECT_TRUE(Doc().Undo()) << "the view changes the model once the command has ended";
}

} // namespace
