// The default tool (a picked selection, Delete, command names typed in the view, the right
// click that repeats the last command) and the jigs: the rubber line of a point prompt with
// a base point, aligned to it, and the command "DIM", whose dimension follows the cursor.
#include <atomic>
#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/jig/cursor_line.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/document/tool/tool_3d_look.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

using namespace prompttest;
using doctest::PumpFor;
using doctest::PumpUntil;
using sys::Point2d;
using sys::Point3d;

// Registered commands are plain functions without arguments, so they and the tests below reach the
// document through this static lookup, which dereferences the result and so needs a fixture that
// is set up.
sys::DocumentA& Doc() {
    return *doctest::DocumentTest::CurrentDocument();
}

// Shared by the whole program, so a test sets it to 0 before it waits for an exact count.
std::atomic<int> g_runs{0};
void CmdCount() {
    ++g_runs;
}

using DefaultTool = PromptTest;

TEST_F(DefaultTool, TypedNamesRunCommandsAndTheRightButtonRepeats) {
    Register("PTCOUNT", &CmdCount);
    g_runs = 0;
    Click(PixelOf(0, 0).x, PixelOf(0, 0).y); // the view takes the keyboard
    ASSERT_TRUE(WaitForPresses(1));
    TypeLine(L"\uFF50\uFF54\uFF43\uFF4F\uFF55\uFF4E\uFF54"); // "ptcount" in full-width letters
    ASSERT_TRUE(PumpUntil([] { return g_runs.load() == 1; }));
    // The counter goes up inside the command, before the command has returned. Waiting for its end
    // as well keeps the right click from arriving while the first run is still going.
    ASSERT_TRUE(PumpUntil([&] { return !Doc().IsCommandRunning(); }));
    Click(PixelOf(0, 0).x, PixelOf(0, 0).y, VK_RBUTTON);
    ASSERT_TRUE(PumpUntil([] { return g_runs.load() == 2; })) << "the right button repeats";
    ASSERT_TRUE(PumpUntil([&] { return !Doc().IsCommandRunning(); }));
    // One text differs from the registered name by a space inside it, the other by a character
    // after it. A lookup that dropped blanks or matched a prefix would raise the count to 3.
    for (const wchar_t* text : {L"pt count", L"ptcount中"}) {
        const int presses = ViewInputStandIn::Presses();
        TypeLine(text);
        ASSERT_TRUE(WaitForPresses(presses + 1));
        // There is no event to wait for when nothing should happen, so the pump gives a wrongly
        // started command time to show itself.
        PumpFor(50);
        EXPECT_EQ(g_runs.load(), 2) << "nothing runs for a text that is not a name";
    }
}

TEST_F(DefaultTool, ClickSelectsAndDeleteErasesInOneUndoableStep) {
    const std::uint64_t beam = AddLine<BeamLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    const std::uint64_t wall = AddLine<WallLine>(Point3d(0, 200, 0), Point3d(100, 200, 0));
    std::vector<int> notified;
    // The callback lambda captures nothing, so it can reach the local vector only through a static
    // pointer.
    static std::vector<int>* s_notified = nullptr;
    s_notified = &notified;
    Doc().SetSelectionCallback([](int count, int flag) {
        // Selecting by handles and clearing notify with the flag -1. Leaving those out keeps only
        // the counts that come from the two clicks, 1 and then 2.
        if (flag != -1) s_notified->push_back(count);
    });
    Click(PixelOf(50, 0).x, PixelOf(50, 0).y);
    Click(PixelOf(50, 200).x, PixelOf(50, 200).y);
    ASSERT_TRUE(WaitForPresses(2));
    EXPECT_EQ(Doc().Selection(), (std::vector<std::uint64_t>{beam, wall}));
    EXPECT_EQ(notified, (std::vector<int>{1, 2}));
    PressKey(VK_DELETE);
    ASSERT_TRUE(WaitForPresses(3));
    sys::InDatabase* db = Doc().GetInDatabase();
    EXPECT_EQ(db->GetObject(beam), nullptr);
    EXPECT_EQ(db->GetObject(wall), nullptr);
    // A single Undo has to bring back both objects, which shows that Delete made one undo record
    // and not one for each object.
    ASSERT_TRUE(Doc().Undo());
    EXPECT_NE(db->GetObject(beam), nullptr);
    EXPECT_NE(db->GetObject(wall), nullptr);
    // The callback goes first and the pointer after it: a notification between the two in the
    // other order would write through null, and one after the test through a dead vector.
    Doc().SetSelectionCallback(nullptr);
    s_notified = nullptr;
}

TEST_F(DefaultTool, OrbitToolRollsOutsideItsCircleAndLeavesOnTheRightButton) {
    // The view is 640 x 480: the circle's radius is 480 / 2 - 50 = 190 about (320, 240).
    Doc().SetTool(std::make_unique<sys::Tool_3DLook>().release()); // the document owns it
    // The pointer is borrowed from the document. It is not used after the right click below,
    // because a tool the document owns may be deleted when it is replaced.
    auto* look = dynamic_cast<sys::Tool_3DLook*>(Doc().CurrentTool());
    ASSERT_NE(look, nullptr);
    ASSERT_FALSE(App().Prompts().empty());
    EXPECT_EQ(App().Prompts().back().substr(0, 10), L"【按住鼠标左键移动】");
    // Distances from the centre (320, 240) are 60, 189, 200 and about 393 pixels. With a radius of
    // 190 the first two lie inside the circle and the last two outside.
    const struct {
        int x, y;
        bool rolls;
    } presses[] = {{320 + 60, 240, false}, {320, 240 + 189, false}, {320 + 200, 240, true}, {5, 5, true}};
    int count = 0;
    for (const auto& p : presses) {
        Click(p.x, p.y);
        ASSERT_TRUE(WaitForPresses(++count));
        EXPECT_EQ(look->Rolling(), p.rolls) << p.x << "," << p.y;
    }
    Click(320, 240, VK_RBUTTON);
    ASSERT_TRUE(WaitForPresses(++count));
    EXPECT_EQ(Doc().CurrentTool(), Doc().DefaultTool()) << "the orbit tool is gone";
}

// A point prompt with a base point, as the drawing commands make them.
std::atomic<bool> g_done{false};
sys::PromptPointResult g_point;
void CmdFromBase() {
    // The prompt gets the address of this local. That holds because the call comes back only when
    // the prompt has been answered.
    const Point3d base(100, 100, 0);
    sys::PromptPointResult r;
    Doc().GetEditor()->GetPointFrom(r, L"指定下一点", &base);
    g_point = r;
    // Set last: a test that sees the flag may then read the finished g_point, which is not atomic
    // itself.
    g_done = true;
}

using Jigs = PromptTest;

TEST_F(Jigs, RubberLineFollowsTheCursorAndAlignsToItsBase) {
    Register("PTFROMBASE", &CmdFromBase);
    g_done = false;
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTFROMBASE"), nullptr);
    // 19 pixels right of the base: the line's end takes the base's x; 40 pixels below: not y.
    const POINT near = PixelOf(100 + 19 * kScale, 100 - 40 * kScale);
    MoveTo(near.x, near.y);
    ASSERT_TRUE(PumpUntil([] { return ViewInputStandIn::FrameCount() >= 1; }));
    const drawtest::Segment& drawn = ViewInputStandIn::Frames().lines.back();
    EXPECT_EQ(drawn.a.x, 100.0);
    EXPECT_EQ(drawn.a.y, 100.0);
    EXPECT_EQ(drawn.b.x, 100.0) << "aligned to the base";
    EXPECT_EQ(drawn.b.y, 20.0);
    EXPECT_EQ(drawn.b.z, 0.0);
    // 20 pixels away: its own x.
    const POINT far = PixelOf(100 + 20 * kScale, 100 - 40 * kScale);
    MoveTo(far.x, far.y);
    ASSERT_TRUE(PumpUntil([] { return ViewInputStandIn::FrameCount() >= 2; }));
    // 20 pixels at 2 units each give 100 + 40 = 140, while 19 pixels still snapped to 100, so the
    // two moves pin the limit from both sides.
    EXPECT_EQ(ViewInputStandIn::Frames().lines.back().b.x, 140.0);
    // The click answers the same alignment.
    Click(near.x, near.y);
    // The flag is set before the command function returns, so the end of the command is awaited
    // too before the rubber cursor is checked.
    ASSERT_TRUE(PumpUntil([&] { return g_done.load() && !Doc().IsCommandRunning(); }));
    Point3d p;
    g_point.GetPoint(p);
    EXPECT_EQ(g_point.Status(), 1);
    EXPECT_EQ(p.x, 100.0);
    EXPECT_EQ(p.y, 20.0);
    EXPECT_EQ(Doc().RubberCursor(), nullptr);
}

TEST_F(Jigs, DimensionFollowsTheCursor) {
    const std::size_t entities = Floor().Entries().size();
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("DIM"), nullptr);
    // The command turned the view to the plan; the test's view again.
    Doc().View()->matrix = sys::Matrix44();
    Doc().View()->scale = kScale;
    Click(PixelOf(0, 0).x, PixelOf(0, 0).y);
    ASSERT_TRUE(WaitForPresses(1));
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    // One point: a line from it to the cursor.
    MoveTo(PixelOf(300, 100).x, PixelOf(300, 100).y);
    ASSERT_TRUE(PumpUntil([] { return ViewInputStandIn::FrameCount() >= 1; }));
    ASSERT_FALSE(ViewInputStandIn::Frames().lines.empty());
    EXPECT_EQ(ViewInputStandIn::Frames().lines.back().a.x, 0.0);
    EXPECT_EQ(ViewInputStandIn::Frames().lines.back().b.x, 300.0);
    EXPECT_EQ(ViewInputStandIn::Frames().lines.back().b.y, 100.0);
    Click(PixelOf(400, 400).x, PixelOf(400, 400).y);
    ASSERT_TRUE(WaitForPresses(2));
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);

    struct Case {
        const char* name;
        double x, y;
        bool rotated;
        double angle;
    };
    // The picked points are (0, 0) and (400, 400). At (200, 460) only x lies between them, at
    // (600, 200) only y, and in the last two cases neither does. The angle is in radians; an
    // aligned dimension also reports 0, so the rotated flag is what tells it from a horizontal
    // one.
    const Case cases[] = {
        {"between the x values: horizontal", 200, 460, true, 0.0},
        {"between the y values: vertical", 600, 200, true, 1.5707963267948966},
        {"beside both: aligned", 600, 460, false, 0.0},
        {"left of both, below: aligned", -200, -300, false, 0.0},
    };
    for (const Case& c : cases) {
        // Read before the move, so that the wait needs a newer frame and the dimension checked is
        // not the one left by the previous case.
        const int frames = ViewInputStandIn::FrameCount();
        MoveTo(PixelOf(c.x, c.y).x, PixelOf(c.x, c.y).y);
        ASSERT_TRUE(PumpUntil([&] { return ViewInputStandIn::FrameCount() > frames; })) << c.name;
        ASSERT_FALSE(ViewInputStandIn::Frames().dimensions.empty()) << c.name;
        const FrameSink::Dimension& d = ViewInputStandIn::Frames().dimensions.back();
        EXPECT_EQ(d.rotated, c.rotated) << c.name;
        EXPECT_EQ(d.angle, c.angle) << c.name;
        // The two picked points stay fixed in every case; only the position of the dimension
        // follows the cursor.
        EXPECT_EQ(d.a.x, 0.0) << c.name;
        EXPECT_EQ(d.b.x, 400.0) << c.name;
        EXPECT_EQ(d.b.y, 400.0) << c.name;
        EXPECT_EQ(d.at.x, c.x) << c.name;
        EXPECT_EQ(d.at.y, c.y) << c.name;
    }
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return !Doc().IsCommandRunning(); }));
    EXPECT_EQ(Floor().Entries().size(), entities) << "DIM creates nothing";
    EXPECT_EQ(Doc().RubberCursor(), nullptr);
}

// "DIM" reads no typed text: at "指定起点" or "指定终点" anything but a pick ends the command,
// coordinates too, and at "指定点" any answer ends it. Nothing is said.
TEST_F(Jigs, ATypedTextEndsTheDimension) {
    const std::size_t said = App().Prompts().size();
    // A failing ASSERT in here leaves only the lambda, not the test. The text goes straight to the
    // tool's OnText, without keyboard or typing box.
    const auto type = [&](const wchar_t* text) {
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        ASSERT_NE(tool, nullptr) << "no prompt for " << std::string(text, text + std::wcslen(text));
        tool->OnText(text);
    };
    struct Case {
        int picks;          // the points picked before the text
        const wchar_t* typed;
        const wchar_t* asked; // the prompt the text answers
    };
    const Case cases[] = {
        {0, L"0,0", L"指定起点"},
        {0, L"abc", L"指定起点"},
        {1, L"400,400", L"指定终点"},
        {2, L"-", L"指定点"},
    };
    for (const Case& c : cases) {
        ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("DIM"), nullptr);
        // Repeated for each case, since every start of DIM turns the view to the plan again.
        Doc().View()->matrix = sys::Matrix44();
        Doc().View()->scale = kScale;
        // The press count runs on across the cases, so each case waits relative to its own start:
        // with two picks, for presses + 1 and then presses + 2.
        const int presses = ViewInputStandIn::Presses();
        for (int i = 0; i < c.picks; ++i) {
            ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
            Click(PixelOf(400 * i, 400 * i).x, PixelOf(400 * i, 400 * i).y);
            ASSERT_TRUE(WaitForPresses(presses + i + 1));
        }
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        ASSERT_NE(tool, nullptr);
        // Makes sure that the text answers the intended prompt, and not an earlier one that is
        // still open.
        EXPECT_EQ(std::wstring(tool->PromptText()), c.asked);
        type(c.typed);
        ASSERT_TRUE(PumpUntil([&] { return !Doc().IsCommandRunning(); })) << "ended at " << c.picks;
    }
    EXPECT_EQ(App().Prompts().size(), said);
}

// A jig whose base operations answer false: no alignment anywhere.
class PlainJig final : public sys::DrawJig {
public:
    // A line from the point to itself records the cursor position that the jig was given.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override {
        draw->DrawLine3d(cursor.point, cursor.point);
    }
};

// A jig that fails while drawing: the frame goes on without it.
class FailingJig final : public sys::DrawJig {
public:
    void Draw(const sys::JigCursor&, sys::WorldDraw*) override { throw "err"; }
};

TEST_F(Jigs, TheRubberCursorPassDrawsAtTheCursor) {
    PlainJig plain;
    FrameSink sink;
    const POINT at = PixelOf(102, -54);
    // Both coordinates are multiples of the 2 units a pixel covers, 51 and 27 pixels from the
    // origin, so the way to the pixel and back loses nothing and exact comparison works.
    sys::DrawRubberCursor(Doc(), plain, &sink, at.x, at.y, 0, kScale);
    ASSERT_EQ(sink.lines.size(), 1u);
    EXPECT_EQ(sink.lines[0].a.x, 102.0) << "the pixel's own point, no base to align to";
    EXPECT_EQ(sink.lines[0].a.y, -54.0);
    EXPECT_EQ(sink.lines[0].a.z, 0.0) << "z 0 in the plan";
    FailingJig failing;
    sys::DrawRubberCursor(Doc(), failing, &sink, at.x, at.y, 0, kScale);
    // The sink is used again and still holds just the plain jig's line: the failing jig added
    // nothing, and its exception did not leave the call.
    EXPECT_EQ(sink.lines.size(), 1u);
}

} // namespace
