// Numbering raft rebar objects: by the module's pattern, and the calculation's numbering of a
// group's lists as they are added to the floor.
#include <gtest/gtest.h>

#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_number_pattern.h"
#include "plugins/nostrel/calc/raft_rebar_numbering.h"
#include "plugins/nostrel/calc/tests/calc_fixture.h"
#include "plugins/nostrel/calc/tests/storing_database.h"
#include "plugins/nostrel/common/module_state.h"

namespace nostrel {
namespace {

// Places bar objects at known positions, runs the numbering over them and checks both the labels
// it writes and the pattern it leaves behind. The pattern and the direction filter are shared
// state that outlives a call, so the tests set them first and the fixture puts them back
// afterwards. The group test fills a calculation context instead and reads the labels from the
// copies stored in the database. An even layer code gives bars along X spread over 1000 in Y, an
// odd one the reverse.
std::unique_ptr<ZrdAddRebar> Bars(int code, double x, double y, std::uint32_t length = 3000) {
    auto o = std::make_unique<ZrdAddRebar>();
    o->SetKindFromLayerCode(code);
    o->barDir = code % 2 == 0 ? sys::Point3d(1, 0, 0) : sys::Point3d(0, 1, 0);
    o->spreadDir = code % 2 == 0 ? sys::Point3d(0, 1, 0) : sys::Point3d(1, 0, 0);
    o->firstStart = {x, y, 0};
    o->lastStart = o->firstStart + o->spreadDir * 1000;
    o->firstLength = o->lastLength = length;
    o->spec.AssignText(L"C12@200");
    return o;
}

// Only the pattern is saved and restored; the direction filter goes back to 0 whatever it was
// before.
class PatternNumbering : public ::testing::Test {
protected:
    void SetUp() override { saved_ = RaftNumberPattern(); }
    void TearDown() override {
        RaftNumberPattern() = saved_;
        RaftNumberDirection() = 0;
    }
    std::wstring saved_;
};

// The order is by rising x, then by falling y: b at (1000, 500) precedes c at (1000, 200), and a
// at x 3000 comes last although it is passed first.
TEST_F(PatternNumbering, ParallelObjectsAreNumberedAlongThenFromTheTop) {
    RaftNumberPattern() = L"1+#";
    auto a = Bars(2, 3000, 0), b = Bars(2, 1000, 500), c = Bars(2, 1000, 200);
    NumberRaftRebars({a.get(), b.get(), c.get()});
    EXPECT_EQ(a->label, L"3#");
    EXPECT_EQ(b->label, L"1#");
    EXPECT_EQ(c->label, L"2#");
    EXPECT_EQ(RaftNumberPattern(), L"4+#");
}

TEST_F(PatternNumbering, DoublePlusNumbersTheWholeRunAlike) {
    RaftNumberPattern() = L"5++#";
    auto a = Bars(2, 0, 0), b = Bars(3, 0, 0);
    NumberRaftRebars({a.get(), b.get()});
    EXPECT_EQ(a->label, L"5#");
    EXPECT_EQ(b->label, L"5#");
    EXPECT_EQ(RaftNumberPattern(), L"6++#");
}

// With ? in the pattern, a and c (both 3000 long) share 1 and b (4000 long) takes 2. Only distinct
// objects use up a number, so the next one is 3, not 4.
TEST_F(PatternNumbering, IdenticalObjectsShareANumber) {
    RaftNumberPattern() = L"1+?#";
    auto a = Bars(2, 0, 0), b = Bars(2, 0, 300, 4000), c = Bars(2, 0, 600);
    NumberRaftRebars({a.get(), b.get(), c.get()});
    EXPECT_EQ(a->label, L"1#");
    EXPECT_EQ(c->label, L"1#");
    EXPECT_EQ(b->label, L"2#");
    EXPECT_EQ(RaftNumberPattern(), L"3+?#");
}

// With the filter at 1 the two objects with bars along Y are passed over, and a skipped object
// must not use up a number.
TEST_F(PatternNumbering, TheDirectionFilterLeavesThePatternAlone) {
    RaftNumberPattern() = L"1+#";
    RaftNumberDirection() = 1;
    auto a = Bars(3, 0, 0), b = Bars(3, 500, 0);
    NumberRaftRebars({a.get(), b.get()});
    EXPECT_TRUE(a->label.empty());
    EXPECT_EQ(RaftNumberPattern(), L"1+#");
}

// ExpandAutoNumber returns the label and rewrites its argument for the next call. Text without a
// plus sign is returned as it is and does not advance.
TEST(NumberPattern, CountersAdvanceWithTheirWidth) {
    std::wstring p = L"JSK9+";
    EXPECT_EQ(ExpandAutoNumber(p), L"JSK9");
    EXPECT_EQ(p, L"JSK10+");
    p = L"A";
    EXPECT_EQ(ExpandAutoNumber(p), L"A");
    EXPECT_EQ(p, L"A");
    p = L"0+#"; // a counter of 0 is no counter
    EXPECT_EQ(ExpandAutoNumber(p), L"0+#");
}

class GroupNumbering : public ::testing::Test {
protected:
    // The two references below bind to parts of host, so host has to be declared before them.
    testing::StoringHost host;
    testing::StoringDatabase& database = host.database;
    korvath::testing::FakeFloor& floor_ = host.floor;

    std::wstring LabelAt(double x, double y, int kind) {
        // The search runs over the stored copies because the calculation's own objects may be gone
        // by now. Exact comparison works since the positions are small whole numbers.
        for (ZrdAddRebar* o : database.Added<ZrdAddRebar>())
            if (o->firstStart.x == x && o->firstStart.y == y && o->RebarKind() == kind) return o->label;
        // Tells an object that was not found from one whose label is empty.
        return L"?";
    }
};

TEST_F(GroupNumbering, PierListsRestartAndTheMainListIsNumberedPerDirection) {
    const std::wstring pattern = RaftNumberPattern();
    RaftCalcContext context;
    ZrdRaft pier; // any member stands for the pier here
    RaftRebarList* bottom = nullptr;
    RaftRebarList* radial = nullptr;
    context.MemberLists(&pier, &bottom, &radial);
    bottom->push_back(Bars(16, 0, 0));
    bottom->push_back(Bars(17, 100, 0)); // the Y object
    bottom->push_back(Bars(16, 200, 0));
    radial->push_back(Bars(14, 300, 0));
    radial->push_back(Bars(15, 400, 0));
    context.uBarRebars.push_back(Bars(11, 500, 0));
    context.addRebars.push_back(Bars(0, 0, 1000));
    context.addRebars.push_back(Bars(0, 0, 2000));
    context.addRebars.push_back(Bars(1, 0, 3000));
    NumberAndAddRaftBars(context, database, true);
    EXPECT_EQ(LabelAt(100, 0, 9), L"1#");
    const std::wstring x1 = LabelAt(0, 0, 9), x2 = LabelAt(200, 0, 9);
    // The two X objects may take 2 and 3 in either order; what is fixed is that they follow the Y
    // object.
    EXPECT_TRUE((x1 == L"2#" && x2 == L"3#") || (x1 == L"3#" && x2 == L"2#"));
    EXPECT_EQ(LabelAt(300, 0, 8), L"4#");
    EXPECT_EQ(LabelAt(400, 0, 8), L"5#");
    EXPECT_EQ(LabelAt(500, 0, 6), L"1#");
    EXPECT_EQ(LabelAt(0, 2000, 0), L"1#"); // the upper of two X objects first
    EXPECT_EQ(LabelAt(0, 1000, 0), L"2#");
    EXPECT_EQ(LabelAt(0, 3000, 0), L"3#"); // a fresh "1+#" runs on into the next set
    // Five objects from the pier's two lists, one from uBarRebars and three from addRebars.
    EXPECT_EQ(floor_.entities.size(), 9u);
    EXPECT_TRUE(context.addRebars.empty());
    EXPECT_TRUE(context.memberLists.empty());
    EXPECT_EQ(RaftNumberPattern(), pattern);
}

} // namespace
} // namespace nostrel
