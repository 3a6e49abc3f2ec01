// The editor's prompts on a real view window with injected input: two points from clicks
// committed as one undoable entity, the ways a point prompt ends (right button, keys, typed
// text), a keyword answer, prompts made on the UI thread, entity prompts with class
// filters, the automatic pick, the pre-selection, selection boxes, a prompt woken by the
// next command, a command failing between prompts, and a long typed value.
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_lines_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

using namespace prompttest;
using doctest::PumpFor;
using doctest::PumpUntil;
using sys::Point2d;
using sys::Point3d;
using sys::PromptEntityResult;
using sys::PromptEntitysResult;
using sys::PromptPointResult;

sys::DocumentA& Doc() {
    return *doctest::DocumentTest::CurrentDocument();
}
sys::Editor& Ed() {
    return *Doc().GetEditor();
}

// The cast is unchecked: it relies on the object behind CurrentFloorId() being a block table. The
// commands call this inside their own transaction, after AddObject, to list the new entity on the
// floor.
sys::InBlockTable& CurrentFloor() {
    sys::InDatabase* db = Doc().GetInDatabase();
    return *static_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId()));
}

Point3d PointOf(const PromptPointResult& r) {
    Point3d p;
    r.GetPoint(p);
    return p;
}

Point2d ScreenOf(const PromptPointResult& r) {
    Point2d p;
    r.GetScreenPoint(p);
    return p;
}

// What the commands of these tests report. Written on the command thread before `done`,
// read on the UI thread after it.
std::atomic<bool> g_done{false};
// Plain objects, not atomics: the store to g_done and the load that sees it true order these
// writes before the test's reads. A command that sets g_done before its last result breaks that.
PromptPointResult g_points[2];
PromptEntityResult g_entity;
// Five slots because CmdCurrentForms makes five selections in one run and reports each in its own
// slot.
PromptEntitysResult g_entities[5];
std::atomic<std::uint64_t> g_added{0};
const wchar_t* g_prompt = L"指定点";
// Like g_prompt, set by the test before it starts the command and read on the command thread. Just
// the pointer is kept, so the array behind it must outlive the command; the tests use static
// arrays.
sys::PromptFilter g_filter = nullptr;

// Call this between commands, not during one. A g_done left true from the case before would report
// a freshly started command as finished. Counters that belong to a single test, such as g_rejected
// or g_status, are not touched here.
void ResetOutcome() {
    g_done = false;
    for (PromptPointResult& r : g_points)
        r = PromptPointResult();
    g_entity = PromptEntityResult();
    for (PromptEntitysResult& r : g_entities)
        r = PromptEntitysResult();
    g_added = 0;
    g_prompt = L"指定点";
    g_filter = nullptr;
}

// A line from two picked points, added in one transaction.
void CmdTwoPoints() {
    PromptPointResult first;
    Ed().GetPointPlain(first, L"指定起点");
    // Stored before the status is looked at, so a test can also see how a declined prompt ended.
    g_points[0] = first;
    if (first.Status() == 1) {
        const Point3d a = PointOf(first);
        PromptPointResult second;
        // The base is the address of a local, which stays alive through the call because the
        // prompt returns only when it has been answered. It is also where the rubber line starts.
        Ed().GetPointFrom(second, L"指定终点", &a);
        g_points[1] = second;
        if (second.Status() == 1) {
            BeamLine line;
            line.start = a;
            line.end = PointOf(second);
            // Opened after both answers are in, so no transaction stays open while the user is
            // thinking, and a declined prompt leaves nothing to roll back.
            sys::Transaction* t = Doc().GetInDatabase()->BeginTransaction();
            // The handle is what outlasts this block: line itself goes out of scope here, and the
            // test looks the entity up by g_added.
            g_added = t->AddObject(&line);
            CurrentFloor().AppendEntity(&line);
            t->Commit();
        }
    }
    // Reached on every return from the prompts, declined or not. Setting it inside the branches
    // would leave a test waiting after a right click or a key.
    g_done = true;
}

void CmdOnePoint() {
    PromptPointResult r;
    Ed().GetPointPlain(r, g_prompt);
    g_points[0] = r;
    g_done = true;
}

class Prompts : public PromptTest {
protected:
    // The base fixture is set up first, then the shared outcome is cleared, as the globals outlive
    // a single test. Commands used by one test alone are registered in that test.
    void SetUp() override {
        PromptTest::SetUp();
        ResetOutcome();
        Register("PTWOPOINTS", &CmdTwoPoints);
        Register("PTONEPOINT", &CmdOnePoint);
    }
    // Moves the cursor over the view and waits until the view knows it there.
    void PlaceCursor(int x, int y) {
        MoveTo(x, y);
        // Input is handled while messages are pumped, so the position is polled instead of being
        // taken for granted after MoveTo. Answers by key or text depend on it, since they report
        // the point under the cursor.
        PumpUntil([&] {
            POINT p{};
            GetCursorPos(&p);
            return p.x == x && p.y == y;
        });
    }
};

TEST_F(Prompts, TwoClicksGiveTwoPointsAndOneUndoableEntity) {
    sys::Tool_GetPoint* tool = StartAndWait<sys::Tool_GetPoint>("PTWOPOINTS");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(std::wstring(tool->PromptText()), L"指定起点");
    EXPECT_EQ(Doc().RubberCursor(), nullptr) << "no base point, no rubber line";
    const POINT a = PixelOf(200, 200);
    Click(a.x, a.y);
    // Wait for the press before looking for the tool. Both prompts use the same tool type, so
    // without this the first prompt's tool, still installed, could be taken for the second's.
    ASSERT_TRUE(WaitForPresses(1));
    tool = WaitFor<sys::Tool_GetPoint>();
    ASSERT_NE(tool, nullptr);
    EXPECT_NE(Doc().RubberCursor(), nullptr) << "the rubber line from the first point";
    const POINT b = PixelOf(400, -200);
    Click(b.x, b.y);
    ASSERT_TRUE(WaitForCommand(g_done));

    EXPECT_EQ(g_points[0].Status(), 1);
    // Compared without a tolerance. This works for points that PixelOf turns into a pixel and the
    // view turns back into the same number, so a new test point must survive that round trip too.
    EXPECT_EQ(PointOf(g_points[0]).x, 200.0);
    EXPECT_EQ(PointOf(g_points[0]).y, 200.0);
    EXPECT_EQ(PointOf(g_points[0]).z, 0.0);
    EXPECT_EQ(ScreenOf(g_points[0]).x, a.x);
    EXPECT_EQ(ScreenOf(g_points[0]).y, a.y);
    EXPECT_EQ(g_points[1].Status(), 1);
    EXPECT_EQ(PointOf(g_points[1]).x, 400.0);
    EXPECT_EQ(PointOf(g_points[1]).y, -200.0);
    // A finished prompt gives back what it took: the default tool is current again and no event is
    // left for a waiting command.
    EXPECT_EQ(Doc().CurrentTool(), Doc().DefaultTool());
    EXPECT_EQ(Doc().GetInEditor()->PendingPointEvent(), nullptr);

    sys::InDatabase* db = Doc().GetInDatabase();
    auto* line = dynamic_cast<BeamLine*>(db->GetObject(g_added));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->start.x, 200.0);
    EXPECT_EQ(line->end.y, -200.0);
    // AddObject and AppendEntity share one transaction, so a single undo has to remove both. The
    // line pointer must not be used from here on, as its handle no longer finds an object.
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(db->GetObject(g_added), nullptr) << "one undo takes the whole command back";
    ASSERT_TRUE(Doc().Redo());
    EXPECT_NE(db->GetObject(g_added), nullptr);
}

// Each case runs the same one-point command and ends it differently. The expected status is 0 for
// the right button, 2 for typed text and 3 for a key, with the virtual key code as the key; a
// picked point, in the other tests, gives 1.
TEST_F(Prompts, WaysAPointPromptEnds) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas in the table cannot capture. That is why the
        // right button case works out its pixel again instead of using a local.
        void (*answer)();
        int status;
        int key;
        std::wstring text;
    };
    // The last case types full-width digits and a full-width comma and expects them back as the
    // ASCII text 100,200, so a command need not handle both forms.
    const Case cases[] = {
        {"right button", [] { Click(PixelOf(200, 200).x, PixelOf(200, 200).y, VK_RBUTTON); }, 0, 0, L""},
        {"Esc", [] { PressKey(VK_ESCAPE); }, 3, 27, L""},
        {"Space", [] { PressKey(VK_SPACE); }, 3, 32, L""},
        {"F1", [] { PressKey(VK_F1); }, 3, 112, L""},
        {"typed coordinates", [] { TypeLine(L"100,200"); }, 2, 0, L"100,200"},
        {"typed relative coordinates", [] { TypeLine(L"@50,0"); }, 2, 0, L"@50,0"},
        {"full-width coordinates", [] { TypeLine(L"\uFF11\uFF10\uFF10\uFF0C\uFF12\uFF10\uFF10"); }, 2, 0,
         L"100,200"},
    };
    const POINT at = PixelOf(200, 200);
    for (const Case& c : cases) {
        ResetOutcome();
        // Each case starts with fresh input, so nothing sent for the case before counts in this
        // one.
        ViewInputStandIn::Reset();
        ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTONEPOINT"), nullptr) << c.name;
        // Must come after the prompt is waiting and before the answer, because the assertions
        // below expect (200, 200) for keys and text.
        PlaceCursor(at.x, at.y);
        c.answer();
        ASSERT_TRUE(WaitForCommand(g_done)) << c.name;
        const PromptPointResult& r = g_points[0];
        EXPECT_EQ(r.Status(), c.status) << c.name;
        EXPECT_EQ(r.Key(), c.key) << c.name;
        EXPECT_EQ(r.TypedText(), c.text) << c.name;
        // The editor reads no typed coordinates: a key or a text answers the point under
        // the cursor; the right button answers nothing.
        EXPECT_EQ(PointOf(r).x, c.status == 0 ? 0.0 : 200.0) << c.name;
        // For example, typing @50,0 with the cursor at (200, 200) yields the text @50,0 and the
        // point (200, 200), not (250, 200). Working out coordinates from the text is left to the
        // command.
        EXPECT_EQ(PointOf(r).y, c.status == 0 ? 0.0 : 200.0) << c.name;
        EXPECT_EQ(ScreenOf(r).x, c.status == 0 ? 0.0 : at.x) << c.name;
    }
}

std::atomic<int> g_rejected{0};
std::atomic<bool> g_keyword{false};
// Offers an option letter; accepts a text that is exactly that letter in either case.
void CmdKeyword() {
    // The bound ends the command after five wrong texts, so a test that never sends the letter
    // cannot keep it asking forever.
    for (int i = 0; i < 5; ++i) {
        PromptPointResult r;
        Ed().GetPoint(r, L"指定下一点[交点(J)]", nullptr);
        // A picked point, a key or the right button ends the loop with g_keyword still false; just
        // a typed text is compared with the letter.
        if (r.Status() != 2) break;
        const std::wstring text = r.TypedText();
        if (text == L"J" || text == L"j") {
            g_keyword = true;
            break;
        }
        ++g_rejected;
    }
    g_done = true;
}

TEST_F(Prompts, KeywordIsTypedAndReadByTheCommand) {
    Register("PTKEYWORD", &CmdKeyword);
    // ResetOutcome does not clear these two, so the test does it before the command starts.
    g_rejected = 0;
    g_keyword = false;
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTKEYWORD"), nullptr);
    // Two letters where one is expected: the whole text is compared, so jj is rejected once and
    // the loop prompts again. The j typed next is accepted, which leaves g_rejected at 1.
    TypeLine(L"jj");
    ASSERT_TRUE(WaitForPresses(1));
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr) << "a text that is not the letter: asked again";
    TypeLine(L"j");
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_EQ(g_rejected.load(), 1);
    EXPECT_TRUE(g_keyword.load());
}

// A prompt waits for input that the UI thread has to handle, so waiting on that thread would block
// its own answer. The calls must therefore come back with status 0 and an emptied result.
TEST_F(Prompts, PromptsOnTheUiThreadReturnNothingAtOnce) {
    sys::Editor& editor = Ed();
    const Point3d base(1, 2, 3);
    // Filled with values that differ from an empty result, so the checks can tell a result that
    // was cleared from one that was left alone.
    PromptPointResult point(1, L"old", 5, base, Point2d(6, 7));
    for (int slot : {0, 1, 2}) {
        if (slot == 0)
            editor.GetPoint(point, L"指定点", nullptr);
        else if (slot == 1)
            editor.GetPointFrom(point, L"指定点", &base);
        else
            editor.GetPointPlain(point, L"指定点");
        EXPECT_EQ(point.Status(), 0) << slot;
        EXPECT_EQ(point.Key(), 0) << slot;
        EXPECT_EQ(point.TypedText(), L"") << slot;
        EXPECT_EQ(PointOf(point).x, 0.0) << slot;
        // Filled again for the next slot; otherwise the next call would get a result that is
        // already empty and its checks would prove nothing.
        point = PromptPointResult(1, L"old", 5, base, Point2d(6, 7));
    }
    PromptEntityResult entity(1, nullptr, 0, base, 9);
    EXPECT_EQ(editor.GetEntity(entity, L"选择", nullptr).Status(), 0);
    EXPECT_EQ(entity.EntityId(), 0u);
    PromptEntitysResult entities(1, nullptr, 0, {1, 2}, sys::Bound3d());
    // The result went in with the ids 1 and 2, so a count of 0 shows that even the form that reads
    // the pre-selection clears them and answers nothing here.
    EXPECT_EQ(editor.GetEntities(entities, L"current", nullptr).Count(), 0);
    EXPECT_EQ(editor.GetEntities(entities, L"选择", nullptr).Status(), 0);
    sys::PromptCadEntitysResult items;
    EXPECT_EQ(editor.GetCadEntities(items, L"选择", nullptr).Status(), 0);
    EXPECT_EQ(editor.GetCadEntitiesInBox(items, sys::Bound2d(Point2d(0, 0), Point2d(9, 9)), nullptr).Status(),
              0);
    sys::PromptCadEntityResult item;
    EXPECT_EQ(editor.GetCadEntity(item, L"选择", nullptr).Status(), 0);
    sys::PromptPartsResult parts;
    EXPECT_EQ(editor.GetParts(parts, L"选择", 3, nullptr).Status(), 0);
    sys::PromptLineResult line;
    EXPECT_EQ(editor.GetLine(line, L"选择", 1, nullptr).Status(), 0);
    sys::PromptLinesResult lines;
    EXPECT_EQ(editor.GetLines(lines, L"选择", 1, nullptr).Status(), 0);

    EXPECT_EQ(Doc().CurrentTool(), Doc().DefaultTool()) << "nothing was installed";
    EXPECT_EQ(Doc().GetInEditor()->PendingPointEvent(), nullptr);
}

void CmdPickEntity() {
    PromptEntityResult r;
    Ed().GetEntity(r, g_prompt, g_filter);
    g_entity = r;
    g_done = true;
}

bool OnlyWalls(sys::Entity* entity) {
    return entity->IsKindOfName("PromptTestWall");
}

// The beam and the first wall lie on the same line, so a click at (0, 0) hits both and the filter
// alone decides which one is returned.
TEST_F(Prompts, EntityPromptPicksOnlyWhatTheFilterAccepts) {
    Register("PTPICK", &CmdPickEntity);
    const std::uint64_t beam = AddLine<BeamLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    const std::uint64_t wall = AddLine<WallLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    AddLine<WallLine>(Point3d(0, 200, 0), Point3d(100, 200, 0));
    // A filter is an array ended by a null pointer. It holds either class names or the word
    // "function" followed by an entry made from a predicate, as in walls below.
    static const char* const beams[] = {"PromptTestBeam", nullptr};
    static const char* const walls[] = {"function", sys::FilterEntryOf(&OnlyWalls), nullptr};

    struct Case {
        const char* name;
        sys::PromptFilter filter;
        std::uint64_t expected;
    };
    const Case cases[] = {{"class names", beams, beam}, {"function", walls, wall}};
    for (const Case& c : cases) {
        ResetOutcome();
        ViewInputStandIn::Reset();
        g_prompt = L"^选择构件";
        g_filter = c.filter;
        sys::Tool_GetEntity* tool = StartAndWait<sys::Tool_GetEntity>("PTPICK");
        ASSERT_NE(tool, nullptr) << c.name;
        EXPECT_EQ(tool->PromptText(), L"选择构件") << c.name << ": shown without the mark";
        EXPECT_EQ(tool->Mode(), sys::Tool_GetEntity::kSingle) << c.name;
        // Only a line that the filter refuses (for the class names) or nothing at all.
        const POINT refused = c.filter == beams ? PixelOf(50, 200) : PixelOf(300, -300);
        // With the class names, (50, 200) lies on the second wall, which spans x from 0 to 100 at
        // y = 200 and is not a beam. With the function, which would accept that wall, (300, -300)
        // is used because nothing is there.
        Click(refused.x, refused.y);
        ASSERT_TRUE(WaitForPresses(1));
        EXPECT_EQ(tool->Status(), -1) << c.name << ": a miss keeps the prompt waiting";
        EXPECT_EQ(Doc().SelectionCount(), 0u) << c.name;
        const POINT both = PixelOf(0, 0);
        Click(both.x, both.y);
        ASSERT_TRUE(WaitForCommand(g_done)) << c.name;
        EXPECT_EQ(g_entity.Status(), 1) << c.name;
        EXPECT_EQ(g_entity.EntityId(), c.expected) << c.name;
        // Starts away from the expected zeros, so a GetPoint that writes nothing makes the checks
        // fail.
        Point3d pick(9, 9, 9);
        g_entity.GetPoint(pick);
        EXPECT_EQ(pick.x, 0.0) << c.name;
        EXPECT_EQ(pick.y, 0.0) << c.name;
        EXPECT_EQ(pick.z, 0.0) << c.name << ": the middle depth";
    }
}

// A prompt of the form &Point(x,y) or &Point(x,y,z) is its own answer. The reported point is the
// one written in the text, hit or miss: (50, 204) picks the wall at y = 200 from 4 units away and
// still reports y = 204.
TEST_F(Prompts, AutomaticPickNeedsNoInput) {
    Register("PTPICK", &CmdPickEntity);
    const std::uint64_t wall = AddLine<WallLine>(Point3d(0, 200, 0), Point3d(100, 200, 0));
    struct Case {
        const wchar_t* prompt;
        int status;
        std::uint64_t id;
        double x, y;
    };
    const Case cases[] = {
        {L"&Point(50,204,0)", 1, wall, 50, 204},
        {L"&Point(-300.5,-100)", 0, 0, -300.5, -100},
        // Far outside every window: the pixel is held at a bound, nothing is hit.
        {L"&Point(inf,-1e308)", 0, 0, HUGE_VAL, -1e308},
    };
    for (const Case& c : cases) {
        ResetOutcome();
        g_prompt = c.prompt;
        // Started without waiting for a tool, since this form is answered without input and there
        // is no waiting prompt to look for.
        Doc().RunCommandByName("PTPICK");
        ASSERT_TRUE(WaitForCommand(g_done));
        EXPECT_EQ(g_entity.Status(), c.status);
        EXPECT_EQ(g_entity.EntityId(), c.id);
        Point3d p;
        g_entity.GetPoint(p);
        // Plain equality also serves the infinite case, as two infinities of the same sign compare
        // equal.
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, 0.0);
        EXPECT_EQ(g_entity.TypedText(), L"");
    }
}

// The pre-selection forms around an interactive selection.
void CmdCurrentForms() {
    static const char* const beams[] = {"PromptTestBeam", nullptr};
    // The order of the five calls is the point of this command. The first three read the
    // pre-selection without using it up, the fourth asks the user, and the fifth shows that
    // nothing is left after that.
    Ed().GetEntities(g_entities[0], L"current", nullptr);
    Ed().GetEntities(g_entities[1], L"Current(color=0xFF)", nullptr);
    Ed().GetEntities(g_entities[2], L"CURRENT", beams);
    Ed().GetEntities(g_entities[3], L"选择构件", nullptr);
    Ed().GetEntities(g_entities[4], L"current", nullptr);
    g_done = true;
}

TEST_F(Prompts, CurrentAnswersThePreSelectionOnce) {
    Register("PTCURRENT", &CmdCurrentForms);
    const std::uint64_t beam = AddLine<BeamLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    const std::uint64_t wall = AddLine<WallLine>(Point3d(0, 200, 0), Point3d(100, 200, 0));
    const std::uint64_t other = AddLine<WallLine>(Point3d(0, -200, 0), Point3d(100, -200, 0));
    // Deliberately not in the order the entities were added. The results are expected as beam,
    // wall, other, which is the floor's order.
    const std::uint64_t chosen[] = {other, beam, wall};
    // A selection set from outside the view (a search), in the floor's order.
    Doc().SelectEntities(chosen, 3);
    ResetView(); // the selection zoomed to what it shows
    // The three calls before it need no input, so the tool found here belongs to the fourth call,
    // and the right click below answers that one.
    ASSERT_NE(StartAndWait<sys::Tool_GetEntity>("PTCURRENT"), nullptr);
    Click(PixelOf(300, -300).x, PixelOf(300, -300).y, VK_RBUTTON);
    ASSERT_TRUE(WaitForCommand(g_done));

    const std::vector<std::uint64_t> all = {beam, wall, other};
    EXPECT_EQ(g_entities[0].Status(), 1);
    EXPECT_EQ(g_entities[0].Ids(), all);
    EXPECT_TRUE(g_entities[0].Box().IsEmpty());
    EXPECT_EQ(g_entities[1].Ids(), all) << "set from outside the view: colour 255";
    EXPECT_EQ(g_entities[2].Ids(), std::vector<std::uint64_t>{beam}) << "filtered";
    EXPECT_EQ(g_entities[2].Status(), 1) << "a filtered choice that keeps members is an answer";
    EXPECT_EQ(g_entities[3].Status(), 0) << "right button with nothing selected";
    EXPECT_EQ(g_entities[4].Status(), 0) << "the pre-selection is used up";
    EXPECT_EQ(g_entities[4].Count(), 0);

    // A selection picked in the view does not answer the colour form.
    ResetOutcome();
    ViewInputStandIn::Reset();
    Register("PTCURRENTVIEW", [] {
        Ed().GetEntities(g_entities[0], L"current(color=0xFF)", nullptr);
        Ed().GetEntities(g_entities[1], L"current", nullptr);
        g_done = true;
    });
    // No command is running, so this click goes to the default tool and makes an ordinary
    // selection in the view.
    Click(PixelOf(50, 0).x, PixelOf(50, 0).y);
    ASSERT_TRUE(WaitForPresses(1));
    ASSERT_EQ(Doc().Selection(), std::vector<std::uint64_t>{beam}) << "the default tool picked it";
    Doc().RunCommandByName("PTCURRENTVIEW");
    ASSERT_TRUE(WaitForCommand(g_done));
    // The colour form fails for this selection but does not use it up: the plain form that follows
    // still returns the beam.
    EXPECT_EQ(g_entities[0].Status(), 0);
    EXPECT_EQ(g_entities[0].Count(), 0);
    EXPECT_EQ(g_entities[1].Ids(), std::vector<std::uint64_t>{beam});
}

void CmdSelect() {
    Ed().GetEntities(g_entities[0], g_prompt, nullptr);
    g_done = true;
}

// The box runs from x = -240 to 360 and y = -120 to 280. The beam and the first wall lie wholly
// inside, partly runs from x = 300 to 500 and so crosses the right edge, and the last wall at y =
// -300 stays below.
TEST_F(Prompts, SelectionBoxes) {
    Register("PTSELECT", &CmdSelect);
    const std::uint64_t beam = AddLine<BeamLine>(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    const std::uint64_t wall = AddLine<WallLine>(Point3d(0, 200, 0), Point3d(100, 200, 0));
    const std::uint64_t partly = AddLine<WallLine>(Point3d(300, 0, 0), Point3d(500, 0, 0));
    AddLine<WallLine>(Point3d(500, -300, 0), Point3d(600, -300, 0)); // outside both boxes
    const POINT topLeft = PixelOf(-240, 280);
    const POINT bottomRight = PixelOf(360, -120);

    // "^": the first box ends the prompt and is recorded. Left to right: what lies inside.
    g_prompt = L"^框选构件";
    sys::Tool_GetEntity* tool = StartAndWait<sys::Tool_GetEntity>("PTSELECT");
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->Mode(), sys::Tool_GetEntity::kSeveralWithBox);
    // The corner must be an empty spot: a click that hits an entity picks it instead of starting a
    // box.
    Click(topLeft.x, topLeft.y);
    ASSERT_TRUE(WaitForPresses(1));
    EXPECT_NE(Doc().RubberCursor(), nullptr) << "a click on nothing starts the box";
    // A second click within 10 pixels closes the box without picking.
    Click(topLeft.x + 10, topLeft.y + 10);
    ASSERT_TRUE(WaitForPresses(2));
    EXPECT_EQ(Doc().RubberCursor(), nullptr);
    // The closed box has not answered the prompt: -1 means still waiting, so the same tool takes
    // the real box next.
    EXPECT_EQ(tool->Status(), -1);
    Click(topLeft.x, topLeft.y);
    Click(bottomRight.x, bottomRight.y);
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_EQ(g_entities[0].Status(), 1);
    // The entity called partly is missing because it reaches x = 500, beyond the box's right edge
    // at 360.
    EXPECT_EQ(g_entities[0].Ids(), (std::vector<std::uint64_t>{beam, wall}));
    const sys::Bound3d& box = g_entities[0].Box();
    // The box is stored with its corners sorted: the clicks gave (-240, 280) and then (360, -120),
    // and the smaller y of the second one becomes min.y.
    EXPECT_EQ(box.min.x, -240.0);
    EXPECT_EQ(box.max.x, 360.0);
    EXPECT_EQ(box.min.y, -120.0);
    EXPECT_EQ(box.max.y, 280.0);

    // Several: right to left selects what the box touches; the right button ends.
    ResetOutcome();
    ViewInputStandIn::Reset();
    g_prompt = L"选择构件";
    ASSERT_NE(StartAndWait<sys::Tool_GetEntity>("PTSELECT"), nullptr);
    // The same two corners in the other order. The direction alone changes the result, from two
    // entities to three.
    Click(bottomRight.x, bottomRight.y);
    Click(topLeft.x, topLeft.y);
    ASSERT_TRUE(WaitForPresses(2));
    EXPECT_EQ(Doc().SelectionCount(), 3u);
    // With something selected, the right button accepts the selection and gives status 1. With
    // nothing selected, the same button gives status 0.
    Click(topLeft.x, topLeft.y, VK_RBUTTON);
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_EQ(g_entities[0].Status(), 1);
    EXPECT_EQ(g_entities[0].Ids(), (std::vector<std::uint64_t>{beam, wall, partly}));
    EXPECT_TRUE(g_entities[0].Box().IsEmpty()) << "no box asked for";
}

std::atomic<bool> g_otherRan{false};
void CmdOther() {
    g_otherRan = true;
}

// Prompts twice whatever the answers are.
void CmdPromptsTwice() {
    Ed().GetPointPlain(g_points[0], L"指定点");
    Ed().GetPointPlain(g_points[1], L"指定点");
    g_done = true;
}

// PTTWICE waits in its first prompt when PTOTHER is started. Both of its prompts must return with
// status 0, so that a command which ignores the answers still comes to its end and lets the next
// one run.
TEST_F(Prompts, TheNextCommandWakesAWaitingPointPrompt) {
    Register("PTOTHER", &CmdOther);
    Register("PTTWICE", &CmdPromptsTwice);
    g_otherRan = false;
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTTWICE"), nullptr);
    EXPECT_NE(Doc().GetInEditor()->PendingPointEvent(), nullptr);
    Doc().RunCommandByName("PTOTHER");
    // This flag belongs to PTTWICE, as CmdOther does not set it. Hence the separate wait for
    // g_otherRan below.
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_EQ(g_points[0].Status(), 0);
    EXPECT_EQ(g_points[1].Status(), 0) << "a prompt of a command being stopped returns at once";
    EXPECT_TRUE(PumpUntil([] { return g_otherRan.load(); }));
    EXPECT_EQ(Doc().GetInEditor()->PendingPointEvent(), nullptr);
}

// One prompt of the kind the test chose, its status and key reported.
std::atomic<int> g_kind{0};
// -2 is outside the statuses these tests expect, which run from -1 to 3, so a value that was never
// written stands out.
std::atomic<int> g_status{-2};
std::atomic<int> g_key{-2};
void CmdOtherPrompt() {
    sys::Editor& editor = Ed();
    int status = -2;
    int key = -2;
    // Takes the common base of the results, so one lambda serves every kind of prompt. It copies
    // status and key at once, because each result lives just within its own case of the switch.
    const auto take = [&](const sys::PromptResult& r) {
        status = r.Status();
        key = r.Key();
    };
    switch (g_kind.load()) {
    case 0: {
        sys::PromptPartsResult r;
        take(editor.GetParts(r, L"选择部位", 3, nullptr));
        break;
    }
    case 1: {
        sys::PromptLineResult r;
        take(editor.GetLine(r, L"选择边", 1, nullptr));
        break;
    }
    case 2: {
        sys::PromptLinesResult r;
        take(editor.GetLines(r, L"选择边", 0, nullptr));
        break;
    }
    case 3: {
        sys::PromptCadEntityResult r;
        take(editor.GetCadEntity(r, L"选择图元", nullptr));
        break;
    }
    case 4: {
        sys::PromptCadEntitysResult r;
        take(editor.GetCadEntities(r, L"选择图元", nullptr));
        break;
    }
    default: {
        PromptEntityResult r;
        take(editor.GetEntity(r, L"选择构件", nullptr));
        break;
    }
    }
    // Both values are stored before g_done, which the test waits for; the other order could let it
    // read the numbers of the previous case.
    g_status = status;
    g_key = key;
    g_done = true;
}

TEST_F(Prompts, EveryPromptToolEndsByKeysAndTheRightButton) {
    Register("PTOTHERPROMPT", &CmdOtherPrompt);
    struct Case {
        const char* name;
        int kind;
        UINT answer; // a key, or VK_RBUTTON for the right button
        int status;
        int key;
    };
    const Case cases[] = {
        {"parts, F1", 0, VK_F1, 3, 112},
        {"parts, right button with nothing picked", 0, VK_RBUTTON, 0, 0},
        {"edge, Esc", 1, VK_ESCAPE, 3, 27},
        {"edges, right button with none", 2, VK_RBUTTON, 0, 0},
        {"drawing item, Tab", 3, VK_TAB, 3, 9},
        {"drawing items, right button with none", 4, VK_RBUTTON, 0, 0},
        {"entity, Delete", 5, VK_DELETE, 3, 46},
        {"entity, right button", 5, VK_RBUTTON, 0, 0},
    };
    for (const Case& c : cases) {
        ResetOutcome();
        ViewInputStandIn::Reset();
        g_kind = c.kind;
        // The tool type differs from kind to kind, so the typed StartAndWait does not fit, and the
        // loop looks for a tool other than the default one.
        Doc().RunCommandByName("PTOTHERPROMPT");
        // Any prompt tool: one that is not the default tool, installed and waiting.
        ASSERT_TRUE(PumpUntil([&] {
            return Doc().CurrentTool() && Doc().CurrentTool() != Doc().DefaultTool();
        })) << c.name;
        // The table keeps the button in the same field as the keys, but it has to be sent as a
        // mouse click in the view and not as a key press.
        if (c.answer == VK_RBUTTON)
            Click(PixelOf(300, -300).x, PixelOf(300, -300).y, VK_RBUTTON);
        else
            PressKey(c.answer);
        ASSERT_TRUE(WaitForCommand(g_done)) << c.name;
        EXPECT_EQ(g_status.load(), c.status) << c.name;
        EXPECT_EQ(g_key.load(), c.key) << c.name;
        EXPECT_EQ(Doc().CurrentTool(), Doc().DefaultTool()) << c.name;
    }
}

// Fails with a transaction open after its first prompt.
void CmdFailsAfterAPrompt() {
    PromptPointResult r;
    Ed().GetPointPlain(r, L"指定点");
    // Neither committed nor closed here: the throw below leaves it to the code that runs the
    // command to close it, which the test checks through NestingCount().
    sys::Transaction* t = Doc().GetInDatabase()->BeginTransaction();
    BeamLine line;
    t->AddObject(&line);
    CurrentFloor().AppendEntity(&line);
    throw "err";
}

TEST_F(Prompts, ACommandFailingBetweenPromptsLeavesThePromptsWorking) {
    Register("PTFAILS", &CmdFailsAfterAPrompt);
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTFAILS"), nullptr);
    Click(PixelOf(0, 0).x, PixelOf(0, 0).y);
    // This command throws before it could set g_done, so its end is seen from the document
    // instead.
    ASSERT_TRUE(PumpUntil([&] { return !Doc().IsCommandRunning(); }));
    const std::vector<std::wstring> prompts = App().Prompts();
    ASSERT_FALSE(prompts.empty());
    // The thrown text reaches the user as a prompt with an exclamation mark in front: "err"
    // becomes "!err".
    EXPECT_EQ(prompts.back(), L"!err");
    EXPECT_EQ(Doc().CurrentTool(), Doc().DefaultTool());
    EXPECT_EQ(Doc().GetInDatabase()->CurrentTransaction().NestingCount(), 0);

    ViewInputStandIn::Reset();
    // A full command after the failure, with two prompts, a commit and an undo, shows that neither
    // the prompts nor the undo steps were disturbed by the abandoned transaction.
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTWOPOINTS"), nullptr);
    Click(PixelOf(0, 0).x, PixelOf(0, 0).y);
    ASSERT_TRUE(WaitForPresses(1));
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Click(PixelOf(100, 100).x, PixelOf(100, 100).y);
    ASSERT_TRUE(WaitForCommand(g_done));
    ASSERT_NE(Doc().GetInDatabase()->GetObject(g_added), nullptr);
    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(Doc().GetInDatabase()->GetObject(g_added), nullptr);
}

// Asks for a note, then shows it in the next prompt (which the user declines) and stores
// the note, whole, in a member.
std::atomic<bool> g_formatted{false};
void CmdRememberNote() {
    PromptPointResult r;
    Ed().GetPointPlain(r, L"输入说明");
    const std::wstring remembered = r.TypedText();
    wchar_t shown[100];
    // The return value is the full length, not what fits: three characters before the value and
    // one after it make 4, plus 255 typed ones, 259 in total. The buffer of 100 holds 99 of them
    // and the terminator.
    g_formatted = sys::FormatPromptText(shown, 100, L"说明<%ls>", remembered.c_str()) == 4 + 255;
    PromptPointResult next;
    Ed().GetPointPlain(next, shown);
    NoteEntity note;
    // Taken from the typed text and not from the shown buffer, which has lost its end by now.
    note.text = remembered;
    sys::Transaction* t = Doc().GetInDatabase()->BeginTransaction();
    g_added = t->AddObject(&note);
    CurrentFloor().AppendEntity(&note);
    t->Commit();
    g_done = true;
}

TEST_F(Prompts, ALongTypedValueIsCutOnlyWhereItIsShown) {
    Register("PTNOTE", &CmdRememberNote);
    g_formatted = false;
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("PTNOTE"), nullptr);
    std::wstring value;
    // The letters run from A to Z and start over, so a lost or shifted piece changes the text,
    // which a single repeated letter would show by its length alone.
    for (int i = 0; i < 255; ++i)
        value.push_back(static_cast<wchar_t>(L'A' + i % 26));
    TypeLine(value);
    ASSERT_TRUE(WaitForPresses(1));
    sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
    ASSERT_NE(tool, nullptr);
    // The 99 characters are the three of the opening and the first 96 of the value; the closing
    // bracket is cut off along with the rest.
    EXPECT_EQ(std::wstring(tool->PromptText()), (L"说明<" + value).substr(0, 99)) << "the shown text is cut";
    // Declining this prompt does not stop the note from being stored, as the command does not look
    // at the second answer.
    Click(PixelOf(0, 0).x, PixelOf(0, 0).y, VK_RBUTTON);
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_TRUE(g_formatted.load());
    auto* note = dynamic_cast<NoteEntity*>(Doc().GetInDatabase()->GetObject(g_added));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text, value) << "the member receives all 255 characters";
}

} // namespace
