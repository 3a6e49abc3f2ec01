// The entity editing commands through the document with injected input: the selection
// (pre-selected or asked for, bars dropped), "Copy" with several placements, "Move",
// "Rotate" by pick and by typed angle, "Mirror", "Erase", the draw order, the edit events
// and one undo step per commit; the drag preview and the matrices of "Mirror" and "Align".
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/command/align_matrix.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/mold_polyline_form.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/jig/entity_draw_jig.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity_line.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace {

using namespace edittest;
using sys::Entity;
using sys::Point2d;
using sys::Point3d;

constexpr double kPi = 3.14159265358979323846;

using EditCommands = EditTest;

// The Add calls come first, then Select, then the command: a selection made beforehand makes the
// command skip its entity prompt and start at the base point. PointAnswer gives back the text of
// the prompt it answered, so one call both feeds a pick and checks which step the command had
// reached.
TEST_F(EditCommands, MoveTakesThePreSelectionAndIsOneUndoableStep) {
    const std::uint64_t a = AddMark(-200, 100);
    const std::uint64_t b = AddMark(-200, 160);
    const std::uint64_t bar = AddBar(-260, 100);
    const std::vector<std::uint64_t> selection{a, b, bar};
    Select(selection);
    // Read after the additions, because adding an entity is an undo step too; counted earlier, the
    // difference would not be the command's own single step.
    const int undos = UndoCount();

    document_->RunCommandByName("Move");
    EXPECT_EQ(PointAnswer(0, -300), L"指定基点") << "a pre-selection is not asked for again";
    EXPECT_EQ(PointAnswer(300, -100), L"指定下一点");
    ASSERT_TRUE(WaitIdle());

    // The offset is the second point less the base, (300, -100) - (0, -300) = (300, 200). So a
    // goes from (-200, 100) to (100, 300), and b from y 160 to 360. These whole numbers have exact
    // doubles, which is why EXPECT_EQ serves without a tolerance.
    EXPECT_EQ(Stored<Mark>(a)->data.at.x, 100.0);
    EXPECT_EQ(Stored<Mark>(a)->data.at.y, 300.0);
    EXPECT_EQ(Stored<Mark>(b)->data.at.y, 360.0);
    EXPECT_EQ(Stored<MarkBar>(bar)->data.at.x, -260.0) << "a bar follows its member, never the command";
    const auto log = EventLog::Take();
    EXPECT_EQ(EventsOf(log, a), (std::vector<int>{Entity::kEventBeforeMove, Entity::kEventAfterMove}));
    EXPECT_EQ(UndoCount(), undos + 1);
    // One Undo has to bring back both marks, which shows that they were moved in a single commit.
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Stored<Mark>(a)->data.at.x, -200.0);
    EXPECT_EQ(Stored<Mark>(b)->data.at.y, 160.0);
}

TEST_F(EditCommands, WithoutASelectionTheCommandAsksAndACancelEndsIt) {
    AddMark(-200, 100);
    struct Case {
        const char* name;
        const wchar_t* prompt;
    };
    const Case cases[] = {{"Copy", L"选择要复制的构件"},
                          {"Move", L"选择要移动的构件"},
                          {"Rotate", L"选择要旋转的构件"},
                          {"Mirror", L"选择要镜像的构件"},
                          {"Erase", L"选择要删除的构件"}};
    for (const Case& c : cases) {
        document_->RunCommandByName(c.name);
        sys::Tool_GetEntity* tool = WaitFor<sys::Tool_GetEntity>();
        ASSERT_NE(tool, nullptr) << c.name;
        EXPECT_EQ(tool->PromptText(), c.prompt) << c.name;
        EXPECT_EQ(tool->Mode(), sys::Tool_GetEntity::kSeveral) << c.name;
        // A right click with nothing picked yet cancels the prompt and the command. After a pick
        // the same click confirms the selection instead, as InteractiveSelectionThenMove uses it.
        ClickModel(400, 400, VK_RBUTTON);
        ASSERT_TRUE(WaitIdle()) << c.name;
    }
    // The five cancelled commands must leave no empty undo steps behind; the count of 1 comes from
    // AddMark alone.
    EXPECT_EQ(UndoCount(), 1) << "only the entity's own addition";
}

TEST_F(EditCommands, InteractiveSelectionThenMove) {
    const std::uint64_t a = AddMark(-200, 100);
    document_->RunCommandByName("Move");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(-180, 100); // on the mark's line
    // The place of this click does not matter for the selection: it confirms what the left click
    // before it picked, and the command goes on to the base point.
    ClickModel(400, 400, VK_RBUTTON);
    EXPECT_EQ(PointAnswer(0, -300), L"指定基点");
    PointAnswer(100, -300);
    ASSERT_TRUE(WaitIdle());
    // Moved by (100, 0), from the base (0, -300) to (100, -300): x goes from -200 to -100.
    EXPECT_EQ(Stored<Mark>(a)->data.at.x, -100.0);
}

// The command goes back to the placement prompt after a placement, so the test has to end it with
// a right click. Each placement that takes effect commits by itself, while one too close to the
// base is passed over without ending the command.
TEST_F(EditCommands, CopyPlacesUntilCancelledEachPlacementItsOwnStep) {
    const std::uint64_t mark = AddMark(-200, 100, 0.5);
    const std::uint64_t member = AddMember(-200, 200, 12, true);
    const std::uint64_t bar = AddBar(-260, 100);
    const std::vector<std::uint64_t> selection{mark, member, bar};
    Select(selection);
    const std::size_t before = Listed().size();
    const int undos = UndoCount();

    document_->RunCommandByName("Copy");
    EXPECT_EQ(PointAnswer(0, -300), L"指定基点");
    EXPECT_EQ(PointAnswer(200, -100), L"指定下一点(Ctrl+C复制到剪贴板)");
    // The distance to the base is about 5.7, from (4, 4). The counts below prove that it left
    // neither copies nor an undo step.
    PointAnswer(4, -296); // within 10 of the base: nothing
    PointAnswer(-200, -400);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    ClickModel(0, 0, VK_RBUTTON);
    ASSERT_TRUE(WaitIdle());

    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), before + 4) << "two placements of the mark and the member, no bars";
    EXPECT_EQ(UndoCount(), undos + 2);
    // Offsets are measured from the base (0, -300), not from the placement before. The first is
    // (200, 200): the mark at (-200, 100) gives (0, 300) and the member at (-200, 200) gives (0,
    // 400). The second is (-200, -100), giving (-400, 0) and (-400, 100).
    const double expected[][2] = {{0, 300}, {0, 400}, {-400, 0}, {-400, 100}};
    for (std::size_t i = 0; i < 4; ++i) {
        const std::uint64_t h = listed[before + i];
        // New entries are appended in the order of the selection, so even indices are marks and
        // odd ones members. Stored is asked for the matching type, and a change in that order
        // would break the reads below.
        const Point3d at = i % 2 == 0 ? Stored<Mark>(h)->data.at : Stored<MarkMember>(h)->data.at;
        EXPECT_EQ(at.x, expected[i][0]) << i;
        EXPECT_EQ(at.y, expected[i][1]) << i;
        if (i % 2 == 0) {
            EXPECT_NEAR(Stored<Mark>(h)->data.angle, 0.5, 1e-9);
        } else {
            EXPECT_FALSE(Stored<MarkMember>(h)->locked) << "copies of a member come unlocked";
            EXPECT_EQ(Stored<MarkMember>(h)->bars, 0) << "and without bars";
        }
    }
    EXPECT_TRUE(Stored<MarkMember>(member)->locked) << "the original stays as it was";
    EXPECT_EQ(Stored<MarkMember>(member)->bars, 12);
    const auto log = EventLog::Take();
    // A copy reports its creation and no move events, although it lands away from its original.
    EXPECT_EQ(EventsOf(log, listed[before]), std::vector<int>{Entity::kEventCreated});
    EXPECT_EQ(Stored<Mark>(listed[before])->heard, 1) << "the stored copy is the one told";
    EXPECT_EQ(Stored<Mark>(listed[before + 2])->heard, 1);
    EXPECT_EQ(document_->CopySource(), nullptr);

    // With two undo steps for two placements, one Undo takes away the last mark and member and
    // leaves the first pair: before + 2.
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Listed().size(), before + 2) << "the last placement goes alone";
}

TEST_F(EditCommands, ASelectionOfBarsEndsCopyAfterTheBasePoint) {
    // Bars are dropped from the selection, which leaves nothing to copy here. The command still
    // asks for its base point and ends after that, so the test gives one point and then waits for
    // idle.
    const std::uint64_t bar = AddBar(-260, 100);
    Select({bar});
    document_->RunCommandByName("Copy");
    PointAnswer(0, -300);
    ASSERT_TRUE(WaitIdle()) << "no placement prompt";
    EXPECT_EQ(Listed().size(), 1u);
}

TEST_F(EditCommands, RotateByTypedDegreesAndByPick) {
    struct Case {
        const char* name;
        std::wstring typed; // empty: a pick
        double x, y;        // where the mark ends up
        double angle;
    };
    // The mark starts at (100, 0) along x, turned about the origin: a typed angle turns
    // counter-clockwise (0 and a negative one turn nothing, below).
    const Case cases[] = {
        {"90 degrees", L"90", 0, 100, kPi / 2},
        {"45 degrees", L"45", 70.710678118654755, 70.710678118654755, kPi / 4},
        {"a pick far enough", L"", -100, 0, kPi},
        {"a pick within 30 pixels", L"", 100, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh mark for each case keeps the start at (100, 0). Marks from earlier cases stay in
        // the floor, but the pre-selection and the handle keep them out of the result.
        const std::uint64_t mark = AddMark(100, 0);
        Select({mark});
        document_->RunCommandByName("Rotate");
        PointAnswer(0, 0);
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        ASSERT_NE(tool, nullptr) << c.name;
        EXPECT_EQ(std::wstring(tool->PromptText()), L"指定下一点或输入角度") << c.name;
        // The expected x chooses the pick. For -100 the click goes to (-300, 0), 150 pixels left
        // of the base, whose direction is a half turn. Otherwise it goes to (50, 0), which is
        // inside the 30 pixel limit and turns nothing.
        if (!c.typed.empty())
            Type(c.typed);
        else if (c.x < 0)
            ClickModel(-300, 0);
        else
            ClickModel(50, 0); // 25 pixels from the base
        ASSERT_TRUE(WaitIdle()) << c.name;
        const Mark* turned = Stored<Mark>(mark);
        // The degrees are turned with the factor 0.01745329252, not exactly pi / 180.
        EXPECT_NEAR(turned->data.at.x, c.x, 1e-6) << c.name;
        EXPECT_NEAR(turned->data.at.y, c.y, 1e-6) << c.name;
        // The sign is dropped because a half turn may be stored as pi or as -pi, which are the
        // same direction.
        EXPECT_NEAR(std::fabs(turned->data.angle), c.angle, 1e-6) << c.name;
        const std::vector<int> events = EventsOf(EventLog::Take(), mark);
        // An unturned mark must not hear of a rotation at all, not even the event before it.
        if (c.angle != 0.0)
            EXPECT_EQ(events, (std::vector<int>{Entity::kEventBeforeRotate, Entity::kEventAfterRotate}))
                << c.name;
        else
            EXPECT_TRUE(events.empty()) << c.name;
    }
}

// The angle typed at "指定下一点或输入角度" is the decimal number at the start of the text in
// degrees, turned when above 0 (of any size) and by the factor 0.01745329252; 0, a negative
// angle or no number turns nothing, and the command commits and ends without a word. An angle
// that reads as infinite would store no coordinates at all: it turns nothing too.
TEST_F(EditCommands, RotateByTheTypedDecimalWhenAboveNothing) {
    // The expected positions are worked out with the same factor that the command uses.
    constexpr double kFactor = 0.01745329252;
    struct Case {
        const wchar_t* typed;
        double degrees; // 0: nothing turns
    };
    // Reading stops at the first character that does not belong to the number: "30ab" gives 30,
    // and "0,100" gives 0 rather than a point. A leading space is skipped, an exponent counts, and
    // 400 is above a full turn. The smallest angle, 0.00001 degrees, moves the end of a radius of
    // 100 by about 0.0000175, which is still more than the tolerance of 1e-6.
    const Case cases[] = {
        {L"90", 90},    {L"30ab", 30},  {L"1e2", 100},  {L"400", 400}, {L" 45.5", 45.5},
        {L"0", 0},      {L"-90", 0},    {L"abc", 0},    {L"", 0},      {L"0,100", 0},
        {L"1e999", 0},  {L"nan", 0},    {L"0.00001", 0.00001},
    };
    const std::size_t said = App().Prompts().size();
    for (const Case& c : cases) {
        const std::uint64_t mark = AddMark(100, 0);
        Select({mark});
        document_->RunCommandByName("Rotate");
        PointAnswer(0, 0);
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
        Type(c.typed);
        // The command must be idle after a single typed text, even one without a number; a second
        // prompt would keep it busy and fail here.
        ASSERT_TRUE(WaitIdle()) << "not asked again: " << c.degrees;
        const Mark* turned = Stored<Mark>(mark);
        const double angle = c.degrees * kFactor;
        EXPECT_NEAR(turned->data.at.x, 100 * std::cos(angle), 1e-6) << c.degrees;
        EXPECT_NEAR(turned->data.at.y, 100 * std::sin(angle), 1e-6) << c.degrees;
        const std::vector<int> events = EventsOf(EventLog::Take(), mark);
        // Checks both directions: a turn has to be announced, and a text that turns nothing has to
        // stay silent.
        EXPECT_EQ(events.empty(), c.degrees == 0) << c.degrees;
    }
    EXPECT_EQ(App().Prompts().size(), said);
}

// No point prompt of the edit commands reads coordinates: a typed text at "指定基点" ends the
// command, one at the next point ends it with nothing moved, copied or mirrored (the copy's
// placements end there). Nothing is said.
TEST_F(EditCommands, TypedTextsAtThePointPromptsEndTheCommand) {
    struct Case {
        const char* name;
        const wchar_t* base; // typed; null: a pick at (0, -300)
        const wchar_t* next; // typed at the next point
    };
    // Each case types one text, either at the base point or at the next point. "Rotate" has no
    // case for the next point, because a text typed there is an angle. The last case holds 300,0
    // in full-width digits, which are not read as coordinates either.
    const Case cases[] = {
        {"Move", L"0,-300", nullptr},      {"Copy", L"abc", nullptr},
        {"Mirror", L"0,0", nullptr},       {"Rotate", L"0,0", nullptr},
        {"Move", nullptr, L"300,-100"},    {"Copy", nullptr, L"300,-100"},
        {"Mirror", nullptr, L"0,300"},     {"Move", nullptr, L"\uFF13\uFF10\uFF10,\uFF10"},
    };
    const std::size_t said = App().Prompts().size();
    for (const Case& c : cases) {
        const std::uint64_t mark = AddMark(-200, 100);
        const std::size_t before = Listed().size();
        Select({mark});
        document_->RunCommandByName(c.name);
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr) << c.name;
        // With a typed base the command is already over, so a next point is asked for only when
        // the base is picked.
        if (c.base) {
            Type(c.base);
        } else {
            EXPECT_EQ(PointAnswer(0, -300), L"指定基点") << c.name;
            ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr) << c.name;
            Type(c.next);
        }
        ASSERT_TRUE(WaitIdle()) << c.name;
        EXPECT_EQ(Listed().size(), before) << c.name;
        EXPECT_EQ(Stored<Mark>(mark)->data.at.x, -200.0) << c.name;
        EXPECT_EQ(Stored<Mark>(mark)->data.at.y, 100.0) << c.name;
        EventLog::Take();
    }
    EXPECT_EQ(App().Prompts().size(), said);
}

// A mark that takes care of moves, turns and mirrors itself (answers true before them).
class SelfMover final : public Mark {
public:
    // A descriptor of its own lets the object be stored and found as a SelfMover; its second entry
    // names Mark's descriptor as the parent, and its third is the function that creates an
    // instance.
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) SelfMover(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // Mark's version runs first and its answer is dropped. This override writes nothing to
    // EventLog itself, so the base call has to stay for the test to see the events. True means
    // that the entity did the edit itself; here it changes nothing, so a changed position can come
    // only from the command.
    bool OnEditEvent(int event, std::uint32_t stamp) override {
        Mark::OnEditEvent(event, stamp);
        return event == kEventBeforeMove || event == kEventBeforeRotate || event == kEventBeforeMirror;
    }
};
const sys::ClassDescriptor SelfMover::ClassDesc = {"EditTestSelfMover", &Mark::ClassDesc, &SelfMover::Create};

TEST_F(EditCommands, AnEntityThatMovesItselfIsLeftAlone) {
    SelfMover self;
    self.data.at = Point3d(-200, 100, 0);
    const std::uint64_t handle = AddObject(self);
    const std::size_t before = Listed().size();
    struct Case {
        const char* name;
        double x, y; // the second point
        int event;
    };
    const Case cases[] = {{"Move", 300, -100, Entity::kEventBeforeMove},
                          {"Rotate", 300, -100, Entity::kEventBeforeRotate},
                          {"Mirror", 300, -100, Entity::kEventBeforeMirror}};
    // The same entity serves all three commands, which works because none of them may change it.
    // The second point lies (300, 200) from the base, well beyond the 30 pixels below which
    // "Rotate" and "Mirror" do nothing.
    for (const Case& c : cases) {
        Select({handle});
        document_->RunCommandByName(c.name);
        PointAnswer(0, -300);
        PointAnswer(c.x, c.y);
        ASSERT_TRUE(WaitIdle()) << c.name;
        EXPECT_EQ(Stored<SelfMover>(handle)->data.at.x, -200.0) << c.name;
        // Take also empties the log: otherwise the second command would find the event of the
        // first one in front of its own.
        EXPECT_EQ(EventsOf(EventLog::Take(), handle), std::vector<int>{c.event})
            << c.name << ": no after-event";
        // For "Mirror" the answer true also means that no mirrored copy is added.
        EXPECT_EQ(Listed().size(), before) << c.name;
    }
}

TEST_F(EditCommands, MirrorAddsMirroredCopiesAndLeavesTheSelection) {
    const std::uint64_t mark = AddMark(100, 100);
    const std::uint64_t member = AddMember(100, 200, 5, true);
    const std::vector<std::uint64_t> selection{mark, member};
    const std::size_t before = Listed().size();

    // A second point within 30 pixels of the base mirrors nothing.
    Select(selection);
    document_->RunCommandByName("Mirror");
    PointAnswer(0, 0);
    // 50 units are 25 pixels in this view, under the limit of 30, so the command ends without a
    // copy.
    EXPECT_EQ(PointAnswer(0, 50), L"指定下一点");
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Listed().size(), before);

    // Across the y axis.
    Select(selection);
    document_->RunCommandByName("Mirror");
    PointAnswer(0, 0);
    PointAnswer(0, 300);
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), before + 2);
    EXPECT_EQ(Stored<Mark>(mark)->data.at.x, 100.0) << "the selection stays";
    const Mark* copy = Stored<Mark>(listed[before]);
    ASSERT_NE(copy, nullptr);
    // Across the y axis x changes sign and y stays: (100, 100) becomes (-100, 100). The direction
    // along x turns to point the other way, an angle of pi or -pi, hence the absolute value below.
    EXPECT_NEAR(copy->data.at.x, -100.0, 1e-9);
    EXPECT_NEAR(copy->data.at.y, 100.0, 1e-9);
    EXPECT_NEAR(std::fabs(copy->data.angle), kPi, 1e-9) << "the direction mirrored too";
    const MarkMember* memberCopy = Stored<MarkMember>(listed[before + 1]);
    ASSERT_NE(memberCopy, nullptr);
    EXPECT_FALSE(memberCopy->locked);
    EXPECT_EQ(memberCopy->bars, 0);
    const auto log = EventLog::Take();
    // The log covers both runs of the command, so a single event shows that the run with the short
    // axis told the mark nothing. The original hears the event before the mirroring and the copy
    // the one after it.
    EXPECT_EQ(EventsOf(log, mark), std::vector<int>{Entity::kEventBeforeMirror});
    EXPECT_EQ(EventsOf(log, listed[before]), std::vector<int>{Entity::kEventAfterMirror});
    EXPECT_EQ(copy->heard, 1) << "the stored copy is the one told";
    // Both copies go with one Undo, so the mirroring was one step.
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Listed().size(), before);
}

TEST_F(EditCommands, EraseLeavesBarsAndUndoBringsTheRestBack) {
    const std::uint64_t mark = AddMark(100, 100);
    const std::uint64_t bar = AddBar(100, 200);
    const std::vector<std::uint64_t> selection{mark, bar};
    Select(selection);
    document_->RunCommandByName("Erase");
    // "Erase" has no point prompts: with a pre-selection it runs to its end without further input.
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Stored<Mark>(mark), nullptr);
    EXPECT_NE(Stored<MarkBar>(bar), nullptr);
    EXPECT_EQ(EventsOf(EventLog::Take(), mark), std::vector<int>{Entity::kEventErased});
    ASSERT_TRUE(document_->Undo());
    // The erased entity comes back under its old handle, so handles held elsewhere find it again.
    EXPECT_NE(Stored<Mark>(mark), nullptr);
}

TEST_F(EditCommands, DrawOrderMovesTheEntryOfThePickedEntity) {
    const std::uint64_t a = AddMark(-200, 100);
    const std::uint64_t b = AddMark(-200, 200);
    const std::uint64_t c = AddMark(-200, 300);
    document_->RunCommandByName("ToFront");
    sys::Tool_GetEntity* tool = WaitFor<sys::Tool_GetEntity>();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(tool->PromptText(), L"选择对象");
    ClickModel(-180, 100);
    ASSERT_TRUE(WaitIdle());
    // The list order is the draw order. "ToFront" takes a's entry out and puts it at the end: a,
    // b, c becomes b, c, a.
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{b, c, a}));
    document_->RunCommandByName("ToAfter");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(-180, 300);
    ASSERT_TRUE(WaitIdle());
    // "ToAfter" is the opposite: the picked c goes to the start of the list, and b, c, a becomes
    // c, b, a.
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{c, b, a}));
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Listed(), (std::vector<std::uint64_t>{b, c, a}));
}

TEST_F(EditCommands, CommandsThatNeedAFloorAskNothingWithoutOne) {
    sys::InDatabase* db = document_->GetInDatabase();
    // The document refuses to start commands without a floor, so the function runs here on a
    // thread of its own, as the command thread would.
    const std::uint64_t floor = db->CurrentFloorId();
    // Floor id 0 stands for no current floor. The old id is kept so that it can be put back after
    // the loop.
    db->CurrentBuilding().SetCurrentFloorId(0);
    ASSERT_EQ(db->CurrentFloorId(), 0u);
    for (sys::CommandFunction f : {&sys::__ToFront, &sys::__ToAfter, &sys::__LockRebar, &sys::__UnlockRebar,
                                   &sys::__PlacePartitionA, &sys::__PlacePartitionB}) {
        // The lambda captures nothing, so it converts to a plain thread function; the command
        // therefore travels through the void pointer parameter and is cast back to its own type
        // before the call.
        HANDLE thread = CreateThread(
            nullptr, 0,
            [](LPVOID p) -> DWORD {
                reinterpret_cast<sys::CommandFunction>(p)();
                return 0;
            },
            reinterpret_cast<LPVOID>(f), 0, nullptr);
        ASSERT_NE(thread, nullptr);
        // Polls with a zero timeout while this thread goes on handling its messages. A blocking
        // wait would stop them, and a command that did show a prompt could then hang the test
        // instead of failing it.
        EXPECT_TRUE(doctest::PumpUntil([&] { return WaitForSingleObject(thread, 0) == WAIT_OBJECT_0; }));
        CloseHandle(thread);
        EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool()) << "no prompt was shown";
    }
    db->CurrentBuilding().SetCurrentFloorId(floor);
}

TEST_F(EditCommands, AlignTurnsAndShiftsAMemberOntoALine) {
    // The line to align to: a line of the floor's imported drawing.
    auto drawing = std::make_unique<sys::FloorDrawing>();
    drawing->Append(std::make_unique<sys::CadLine>(Point2d(-300, -300), Point2d(300, -300)));
    // The floor gets the plain pointer before the next line moves the ownership to the database.
    // After the move drawing is empty and get() would return null, while the object itself stays
    // at the same address.
    Floor().SetDrawing(drawing.get());
    document_->GetInDatabase()->Drawings().push_back(std::move(drawing));
    const std::uint64_t mark = AddMark(0, 0, 0.3);
    const int undos = UndoCount();
    document_->RunCommandByName("Align");
    ASSERT_NE(WaitFor<sys::Tool_GetEntityLine>(), nullptr);
    ClickModel(100, -300);
    sys::Tool_GetEntityLine* edge = WaitFor<sys::Tool_GetEntityLine>();
    ASSERT_NE(edge, nullptr);
    // A point 20 units along the mark's own direction of 0.3, so that the click falls on its edge.
    ClickModel(20 * std::cos(0.3), 20 * std::sin(0.3));
    // The command asks for another edge after an aligned one, so the prompt has to be cancelled to
    // end it.
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    // Turned about its start, the end nearer to the line, then shifted onto the line.
    const Mark* aligned = Stored<Mark>(mark);
    EXPECT_NEAR(aligned->data.at.x, 0.0, 1e-6);
    EXPECT_NEAR(aligned->data.at.y, -300.0, 1e-6);
    EXPECT_NEAR(aligned->data.angle, 0.0, 1e-6);
    // Aligning reports one pair of move events, although it also turns the mark, and it makes one
    // undo step for the turn and the shift together.
    EXPECT_EQ(EventsOf(EventLog::Take(), mark),
              (std::vector<int>{Entity::kEventBeforeMove, Entity::kEventAfterMove}));
    EXPECT_EQ(UndoCount(), undos + 1);
}

TEST_F(EditCommands, AlignShiftsAParallelEdgeAndEndsOnAnEdgeAlreadyOnTheLine) {
    auto drawing = std::make_unique<sys::FloorDrawing>();
    drawing->Append(std::make_unique<sys::CadLine>(Point2d(-300, -300), Point2d(300, -300)));
    Floor().SetDrawing(drawing.get());
    document_->GetInDatabase()->Drawings().push_back(std::move(drawing));
    const std::uint64_t mark = AddMark(0, -100);
    const int undos = UndoCount();
    document_->RunCommandByName("Align");
    ASSERT_NE(WaitFor<sys::Tool_GetEntityLine>(), nullptr);
    ClickModel(100, -300);
    ASSERT_NE(WaitFor<sys::Tool_GetEntityLine>(), nullptr);
    ClickModel(20, -100); // parallel to the line, 200 above it
    // The next prompt also serves as the signal that the first edge is done, so the stored mark is
    // read after this wait and not before it.
    ASSERT_NE(WaitFor<sys::Tool_GetEntityLine>(), nullptr);
    EXPECT_NEAR(Stored<Mark>(mark)->data.at.x, 0.0, 1e-9) << "only shifted across the line";
    EXPECT_NEAR(Stored<Mark>(mark)->data.at.y, -300.0, 1e-9);
    EXPECT_NEAR(Stored<Mark>(mark)->data.angle, 0.0, 1e-12);
    // This edge needs no change, so the command ends by itself, without a cancel, and adds no
    // second undo step.
    ClickModel(20, -300); // the same edge, now on the line: the command ends
    ASSERT_TRUE(WaitIdle());
    EXPECT_NEAR(Stored<Mark>(mark)->data.at.y, -300.0, 1e-9);
    EXPECT_EQ(UndoCount(), undos + 1) << "one step per aligned edge";
}

TEST_F(EditCommands, WithoutADocumentNoCommandDoesAnything) {
    // Takes the document away from the application only; the fixture still holds it, so its tool
    // can be checked after each call. The commands run directly on this thread, where nobody could
    // answer a prompt.
    App().document = nullptr;
    for (const sys::BuiltinCommand& command : sys::kBuiltinCommands) {
        if (std::string(command.name) == "NetLoad") continue; // the bridge's own
        command.function();
        EXPECT_EQ(document_->CurrentTool(), document_->DefaultTool()) << command.name;
    }
    sys::DocumentA::PasteEntity();
    sys::MoldPolylineForm::DrawMoldPolyline();
    // Put back before the final check, which expects that no command has added an entity.
    App().document = document_.get();
    EXPECT_EQ(Listed().size(), 0u);
}

// ---- the preview and the matrices

TEST(EntityDrawJig, ModesDrawTheEntitiesMovedTurnedOrMirrored) {
    Mark mark;
    mark.data.at = Point3d(100, 0, 0);
    // The list holds plain pointers and owns nothing, so the mark has to outlive the jigs made
    // from it in the loop.
    std::vector<Entity*> list{&mark};
    const Point3d base(0, 0, 0);
    struct Case {
        int mode;
        double cx, cy, sx; // cursor model point and its screen x (base at screen 0, 0)
        double x, y;       // where the mark's start is drawn
        bool basePoint;
    };
    // The mark starts at (100, 0). Moving adds the cursor's offset, even at 5 pixels, since the 30
    // pixel limit is not applied to it. A cursor straight above the base turns it to (0, 100) or
    // mirrors it to (-100, 0), and the diagonal through (500, 500) swaps x and y. The limit is
    // measured on the screen: with a screen x of 20 nothing turns, although the model point is 500
    // away.
    const Case cases[] = {
        {sys::EntityDrawJig::kTranslate, 50, 60, 5, 150, 60, true},
        {sys::EntityDrawJig::kRotate, 0, 500, 100, 0, 100, false},
        {sys::EntityDrawJig::kRotate, 0, 500, 20, 100, 0, false}, // within 30 pixels
        {sys::EntityDrawJig::kMirror, 0, 500, 100, -100, 0, true},
        {sys::EntityDrawJig::kMirror, 500, 500, 100, 0, 100, true},
    };
    for (const Case& c : cases) {
        sys::EntityDrawJig jig(list, base, Point2d(0, 0), c.mode);
        Point3d out;
        EXPECT_EQ(jig.GetBasePoint(out), c.basePoint) << c.mode;
        sys::JigCursor cursor;
        cursor.point = Point3d(c.cx, c.cy, 0);
        cursor.x = c.sx;
        // The jig answers with a matrix and leaves the mark where it is, so each case starts from
        // the same position.
        const Point3d drawn = jig.TransformFor(cursor).TransformPoint3d(mark.data.at);
        EXPECT_NEAR(drawn.x, c.x, 1e-9) << c.mode << " " << c.cx;
        EXPECT_NEAR(drawn.y, c.y, 1e-9) << c.mode << " " << c.cx;
    }
}

TEST(AlignMatrix, EdgesCrossingParallelOnTheLineAndNearlyParallel) {
    const Point2d l0(0, 0), l1(1000, 0);
    struct Case {
        const char* name;
        Point2d q0, q1;
        bool aligns;
    };
    // The crossing edge meets the line at (200, 0). The edge "on the line" is at most 0.0005 off
    // and counts as aligned already. The nearly parallel one rises 0.001 over a million units, so
    // its extension would meet the line only near x = -1e11; turning about a point that far away
    // would lose the precision the checks ask for.
    const Case cases[] = {
        {"crossing", {100, -100}, {300, 100}, true},
        {"parallel", {0, 500}, {800, 500}, true},
        {"slanted above", {0, 100}, {100, 300}, true},
        {"on the line", {50, 0.0005}, {400, -0.0002}, false},
        {"nearly parallel", {0, 100}, {1e6, 100 + 1e-3}, true},
    };
    for (const Case& c : cases) {
        sys::Matrix44 m;
        ASSERT_EQ(sys::AlignMatrix(l0, l1, c.q0, c.q1, m), c.aligns) << c.name;
        // On false there is nothing to apply, so the matrix is not looked at.
        if (!c.aligns) continue;
        const Point2d a = m.TransformPoint2d(c.q0);
        const Point2d b = m.TransformPoint2d(c.q1);
        ASSERT_TRUE(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))
            << c.name;
        EXPECT_NEAR(a.y, 0.0, 1e-6) << c.name;
        // The tolerance grows with the distance along the line, because a tiny rounding error in
        // the angle is multiplied by the length of the edge: at x = 1e6 it allows 1, near the
        // start 1e-6.
        EXPECT_NEAR(b.y, 0.0, 1e-6 * std::max(1.0, std::fabs(b.x))) << c.name;
        // Equal lengths before and after rule out scaling; the tolerance is relative, as the edges
        // run from a few hundred units to a million.
        EXPECT_NEAR(std::hypot(b.x - a.x, b.y - a.y), std::hypot(c.q1.x - c.q0.x, c.q1.y - c.q0.y),
                    1e-6 * std::hypot(c.q1.x - c.q0.x, c.q1.y - c.q0.y))
            << c.name << ": a rigid move";
    }
    // The crossing edge turns about the crossing point, which stays where it is.
    sys::Matrix44 m;
    sys::AlignMatrix(l0, l1, {100, -100}, {300, 100}, m);
    const Point2d pivot = m.TransformPoint2d(Point2d(200, 0));
    EXPECT_NEAR(pivot.x, 200.0, 1e-9);
    EXPECT_NEAR(pivot.y, 0.0, 1e-9);
}

} // namespace
