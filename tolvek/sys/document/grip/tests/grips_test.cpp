// Grips: the reach of a grip's hit test, a drag on a real window (picked by a click, a
// preview copy while the mouse moves, put down by a second click as one undoable change),
// a right click that cancels it, and a command's drag that the right button or Esc puts
// down where the grip is.
#include <new>
#include <vector>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/grip/grip_list.h"
#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

using namespace prompttest;
using doctest::PumpFor;
using doctest::PumpUntil;
using sys::Point3d;

// A line whose two ends are its grips (indices 1 and 2); a drag moves the end.
class GripLine final : public LineEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) GripLine(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void GetGrips(sys::GripArray* grips) override {
        grips->AddGrip(start, 1);
        grips->AddGrip(end, 2);
    }
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool, bool commit) override {
        Point3d& p = grip->Index() == 1 ? start : end;
        p = p.Add(drag.offset);
        if (commit) ++commits;
    }
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override {
        modesDrawn.push_back(colorMode);
        LineEntity::WorldDraw(draw, colorMode);
    }
    static inline int commits = 0;
    std::vector<int> modesDrawn; // the colour modes this object was drawn with
};

const sys::ClassDescriptor GripLine::ClassDesc = {"GripTestLine", &sys::Entity::ClassDesc, &GripLine::Create};

TEST(GripList, AGripIsHitWithinSixPixelsEachWay) {
    sys::GripList list;
    list.SetEntityId(7);
    list.AddGrip(Point3d(0, 0, 0), 1);
    list.Records()[0]->x = 100;
    list.Records()[0]->y = 100;
    struct Case {
        int x, y;
        bool hit;
    };
    const Case cases[] = {
        {106, 94, true}, {94, 106, true}, {100, 100, true}, {107, 100, false}, {100, 93, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(list.HitTest(c.x, c.y), c.hit) << c.x << "," << c.y;
        EXPECT_EQ(list.HasActive(), c.hit);
    }
    ASSERT_TRUE(list.HitTest(100, 100));
    EXPECT_FALSE(list.HitTest(-1, -1)) << "both negative cancels";
    EXPECT_FALSE(list.HasActive());
    EXPECT_EQ(list.Count(), 1u) << "cancelling keeps the grips";

    EXPECT_FALSE(list.IsDragging()) << "a grip taken by a click is no command's drag";
    list.StartDrag(9, new sys::Grip(Point3d(5, 5, 0), 3)); // the list takes the grip over
    EXPECT_TRUE(list.IsLocked());
    EXPECT_TRUE(list.IsDragging());
    EXPECT_EQ(list.Count(), 1u);
    list.Clear();
    EXPECT_EQ(list.Count(), 1u) << "a locked list refuses to be cleared";
    list.SetLocked(false);
}

class Grips : public PromptTest {
protected:
    std::uint64_t AddGripLine(const Point3d& a, const Point3d& b) {
        GripLine line;
        line.start = a;
        line.end = b;
        return AddObject(line);
    }
    GripLine& Stored(std::uint64_t id) {
        return *static_cast<GripLine*>(document_->GetInDatabase()->GetObject(id));
    }
    void ClickAt(double x, double y, UINT button = VK_LBUTTON) {
        const int before = ViewInputStandIn::Presses();
        const POINT p = PixelOf(x, y);
        Click(p.x, p.y, button);
        ASSERT_TRUE(WaitForPresses(before + 1));
    }
    void MoveOver(double x, double y) {
        const POINT p = PixelOf(x, y);
        MoveTo(p.x, p.y);
        PumpUntil([&] {
            POINT at{};
            GetCursorPos(&at);
            return at.x == p.x && at.y == p.y;
        });
        PumpFor(20);
    }
};

TEST_F(Grips, ADragIsPutDownAsOneUndoableChange) {
    const std::uint64_t id = AddGripLine(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    ClickAt(0, 0); // selects the line and shows its grips
    ASSERT_EQ(Doc().Selection(), std::vector<std::uint64_t>{id});
    ASSERT_EQ(Doc().Grips().Count(), 2u);

    ClickAt(100, 0); // the end's grip
    ASSERT_TRUE(Doc().Grips().HasActive());
    EXPECT_EQ(Doc().CursorStyle(), -2);
    MoveOver(150, 60);
    ASSERT_NE(Doc().Grips().Active()->dragCopy, nullptr) << "a preview copy follows the mouse";
    EXPECT_EQ(static_cast<GripLine*>(Doc().Grips().Active()->dragCopy.get())->end, Point3d(150, 60, 0));
    EXPECT_EQ(Stored(id).end, Point3d(100, 0, 0)) << "the model waits for the second click";
    // The preview copy is drawn with the dragged grip's index (the end's, 2) as its colour
    // mode, so that it may tell which grip moves and draw itself in its own colour.
    auto* copy = static_cast<GripLine*>(Doc().Grips().Active()->dragCopy.get());
    Doc().Redraw();
    ASSERT_TRUE(PumpUntil([&] { return !copy->modesDrawn.empty(); }));
    EXPECT_EQ(copy->modesDrawn.front(), 2);

    const int undos = Doc().GetInDatabase()->UndoRecords().Count();
    ClickAt(150, 60);
    EXPECT_FALSE(Doc().Grips().HasActive());
    EXPECT_EQ(Stored(id).end, Point3d(150, 60, 0));
    EXPECT_EQ(Doc().GetInDatabase()->UndoRecords().Count(), undos + 1);
    EXPECT_EQ(Doc().Selection(), std::vector<std::uint64_t>{id}) << "the selection stays";
    EXPECT_EQ(Doc().Grips().Count(), 2u) << "its grips are gathered again";

    ASSERT_TRUE(Doc().Undo());
    EXPECT_EQ(Stored(id).end, Point3d(100, 0, 0));
}

TEST_F(Grips, TheRightButtonCancelsAFreeDrag) {
    const std::uint64_t id = AddGripLine(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    ClickAt(0, 0);
    ClickAt(-100, 0);
    ASSERT_TRUE(Doc().Grips().HasActive());
    MoveOver(-150, 40);
    ClickAt(-150, 40, VK_RBUTTON);
    EXPECT_FALSE(Doc().Grips().HasActive());
    EXPECT_EQ(Stored(id).start, Point3d(-100, 0, 0));
    EXPECT_EQ(Doc().Selection(), std::vector<std::uint64_t>{id});
}

TEST_F(Grips, ACommandsDragIsPutDownWhereTheGripIs) {
    const std::uint64_t id = AddGripLine(Point3d(-100, 0, 0), Point3d(100, 0, 0));
    struct Case {
        const char* name;
        void (*end)();
    };
    const Case cases[] = {
        {"right button", [] { Click(PixelOf(40, 40).x, PixelOf(40, 40).y, VK_RBUTTON); }},
        {"Esc", [] { PressKey(VK_ESCAPE); }},
    };
    for (const Case& c : cases) {
        GripLine::commits = 0;
        Doc().StartGripDrag(id, new sys::Grip(Point3d(100, 0, 0), 2));
        ASSERT_TRUE(Doc().Grips().IsLocked()) << c.name;
        const int before = ViewInputStandIn::Presses();
        c.end();
        ASSERT_TRUE(WaitForPresses(before + 1)) << c.name;
        EXPECT_EQ(GripLine::commits, 1) << c.name;
        EXPECT_EQ(Stored(id).end, Point3d(100, 0, 0)) << c.name << ": no offset";
        EXPECT_FALSE(Doc().Grips().IsLocked()) << c.name;
        EXPECT_TRUE(Doc().Grips().IsEmpty()) << c.name;
    }
}

} // namespace
