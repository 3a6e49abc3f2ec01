// The cover's joint statistics table of a rebar list: joints of the bars' shapes and of the
// stored rows' sketches, by kind and diameter, counted over bars, sets and pieces.
#include <gtest/gtest.h>

#include <vector>

#include "host/print/print_joint_rows.h"
#include "host/print/print_rows.h"
#include "host/quantity/tests/list_fixture.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/ui/sketch/sketch_vertex.h"

namespace {

using host::print::PrintRowSet;
using listtest::ListBar;
using Rows = host::print::CoverService::Rows;

sys::RebarShapeVertex Vertex(float x, std::uint16_t flags, std::int64_t length = 0) {
    sys::RebarShapeVertex v;
    v.x = x;
    v.flags = flags;
    v.length = length;
    return v;
}

// A straight bar with a coupler at its start.
ListBar CoupledBar(const wchar_t* spec, int count, int sets) {
    ListBar bar(0, spec, count, 6000, L"", sets);
    bar.shape = {Vertex(0, static_cast<std::uint16_t>(ui::kEndCoupler << 3)), Vertex(100, 0, 6000)};
    return bar;
}

class PrintJointRowsTest : public listtest::ListFixture {};

TEST_F(PrintJointRowsTest, JointsByKindAndDiameterOverBarsSetsAndPieces) {
    PrintRowSet set;
    // Three equal beams: 4 bars in 2 sets each, a coupler at one end of every bar.
    for (int i = 0; i < 3; ++i) set.memberIds.push_back(AddMember(L"KL1", {CoupledBar(L"C25", 4, 2)}));
    // A column with a plain bar and a stored row whose sketch is butt-welded in the middle.
    const std::uint64_t column = AddMember(L"KZ1", {ListBar(0, L"C22", 12, 3600, L"")}, L"柱");
    set.memberIds.push_back(column);
    sys::RebarRow* stored = Db().RebarRows().AddRebarRow(column, L"*", sys::GradeDiameter::FromText(L"C20"), 5, nullptr);
    ASSERT_NE(stored, nullptr);
    const auto weld = static_cast<std::uint16_t>(1u | (ui::kJointButtWeld << 12));
    stored->shape = {Vertex(0, 0), Vertex(50, weld, 3000), Vertex(100, 0, 3000)};
    set.CollectMembers(&Db());
    ASSERT_EQ(set.groups.size(), 2u);

    const Rows joints = host::print::PrintJointRows(set.rows, nullptr);
    // In the order met: the column prints before the beams.
    EXPECT_EQ(joints, (Rows{{L"对焊20", L"5"}, {L"套筒25", L"24"}, {L"丝头25", L"24"}}));
}

TEST_F(PrintJointRowsTest, StirrupOnlyListsAndPlainBarsHaveNoJoints) {
    PrintRowSet set;
    set.memberIds = {AddMember(L"KL1", {CoupledBar(L"C25", 4, 1), ListBar(0, L"A8", 30, 1600, L"")})};
    set.CollectMembers(&Db());
    EXPECT_EQ(host::print::PrintJointRows(set.rows, nullptr), (Rows{{L"套筒25", L"4"}, {L"丝头25", L"4"}}));
    set.stirrupOnly = true;
    set.CollectMembers(&Db());
    EXPECT_FALSE(set.rows.empty());
    EXPECT_TRUE(host::print::PrintJointRows(set.rows, nullptr).empty()) << "merged stirrup rows are not counted";
    EXPECT_TRUE(host::print::PrintJointRows({}, nullptr).empty());
}

} // namespace
