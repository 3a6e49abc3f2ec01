// Rebar weight and joint statistics: the weight formula, the three scopes, the family and
// floor columns, totals, ordering and the texts and fonts the tables show.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/quantity/query_form_join_table.h"
#include "host/quantity/query_form_weight_table.h"
#include "host/quantity/rebar_statistics.h"
#include "host/quantity/tests/statistics_fixture.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/rebar/zr_rebar.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

using namespace stattest;

namespace {

// Holds a model with both tables, as the form does, but without a window, so the tables are asked
// for their cells directly.
class StatisticsTest : public ::testing::Test, public StatisticsModel {
protected:
    // Set once for all the tests here, so that each Build has length rules to work with.
    StatisticsTest() { source.lengthRules = &OpenRules; }

    // The arguments choose the scope: handles mean those members, null with 0 the whole building,
    // null with 1 the floors in source.selectedFloors. The joint rows are filled by the same call.
    void Build(const std::uint64_t* handles, int count) {
        weights.Build(db, source, handles, count, &joints.rows);
    }

    std::wstring Text(ui::DataGridView::Document& table, int column, int row) {
        wchar_t buffer[256];
        // The string is made from the returned length and not from a terminator, so the length
        // itself is checked as well.
        const int n = table.GetCellText(column, row, buffer);
        return std::wstring(buffer, static_cast<std::size_t>(n));
    }

    QueryForm::WeightTable::Source source;
    QueryForm::WeightTable weights;
    QueryForm::JoinTable joints;
};

} // namespace

TEST(RebarWeightTest, WeightIsPointZeroZeroSixOneSevenDSquaredPerMetre) {
    struct Case {
        sys::GradeDiameter spec;
        std::uint64_t bars;
        std::uint32_t length;
        int storeys;
        double kg;
    };
    // For C20 a metre weighs 0.00617 x 20 x 20 = 2.468 kg, and 2 bars of 5 m give 24.68. Storeys
    // multiply the result. The 0x80 bit adds half a millimetre, so 12 becomes 12.5. The last case
    // has 6,553,500,000 mm of bar, beyond the 4,294,967,295 that fit in 32 bits.
    const Case cases[] = {
        {Spec('C', 20), 2, 5000, 1, 24.680},
        {Spec('C', 12), 10, 6000, 1, 53.3088},
        {Spec('C', 12), 10, 6000, 3, 3 * 53.3088},
        {sys::GradeDiameter('C', 12 | 0x80), 1, 1000, 1, 0.00617 * 12.5 * 12.5},
        // More bar length than 32 bits hold still weighs right.
        {Spec('C', 10), 65535, 100000, 1, 0.617 * 65535.0 * 100.0},
    };
    // The tolerance is a millionth of the expected weight, so it suits both the one-kilogram case
    // and the one of four million.
    for (const Case& c : cases)
        EXPECT_NEAR(RebarStatistics::BarWeight(c.spec, c.bars, c.length, c.storeys), c.kg, c.kg * 1e-6)
            << c.bars << " x " << c.length;
}

TEST(RebarWeightTest, MembersCountUnderTheirFamily) {
    // A null or empty name falls under 其它. 上柱墩 alone counts as 柱 but with 基础 in the name as 基础, so
    // the foundation test has to win over the column one. A name that fits no rule, such as 框架梁,
    // is its own family.
    const struct {
        const wchar_t* name;
        const wchar_t* family;
    } cases[] = {
        {nullptr, L"其它"}, {L"", L"其它"},       {L"独立基础", L"基础"},
        {L"筏板", L"基础"}, {L"下柱墩", L"基础"}, {L"上柱墩基础", L"基础"},
        {L"上柱墩", L"柱"}, {L"楼梯段", L"梯"},   {L"框架梁", L"框架梁"},
    };
    // The null name is replaced before printing, because building a message from a null pointer
    // would fail.
    for (const auto& c : cases)
        EXPECT_EQ(RebarStatistics::MemberFamily(c.name), c.family) << (c.name ? c.name : L"(null)");
}

TEST_F(StatisticsTest, TenBarsOfTwelveBySixMetresShowAsFiftyThree) {
    const std::uint64_t beam = AddMember(1, L"框架梁", {{Spec('C', 12), 10, 6000}});
    Build(&beam, 1);
    ASSERT_EQ(weights.rows.size(), 1u);
    EXPECT_NEAR(weights.rows[0].weights[0], 53.3088, 1e-4);
    // Row 0 is the title and row 1 the header, so the first weight row is row 2; 53.3088 shows as
    // 53.
    EXPECT_EQ(Text(weights, 1, 2), L"53");
    // One family, one specification: no "总计" column, no total row, both cells bold.
    EXPECT_EQ(weights.GetColumnCount(), 2);
    EXPECT_EQ(weights.GetRowCount(), 3);
    // Three different numbers, so each cell tells which font it picked. A column of -1 has no font
    // and gives 0.
    weights.symbolFont = 1, weights.plainFont = 2, weights.boldFont = 3;
    EXPECT_EQ(weights.GetCellFont(0, 2), 3);
    EXPECT_EQ(weights.GetCellFont(1, 2), 3);
    EXPECT_EQ(weights.GetCellFont(0, 1), 1);
    EXPECT_EQ(weights.GetCellFont(0, 0), 2);
    EXPECT_EQ(weights.GetCellFont(-1, 2), 0);
    // With two columns each is 150 wide; the table of four columns in the next test has 100.
    EXPECT_EQ(weights.GetColumnWidth(1), 150);
    // The title of chosen members: building, current floor, "(部分)".
    const std::wstring floor = Floor(0)->Name();
    EXPECT_EQ(weights.title, std::wstring(db.CurrentBuilding().Name()) + floor + L"(部分)");
    EXPECT_EQ(Text(weights, 0, 0), weights.title);
    EXPECT_EQ(Text(weights, 1, 1), L"框架梁");
}

TEST_F(StatisticsTest, WeightsRoundHalfUpAndMissingShowsDash) {
    // Columns and rows are filled by hand, without Build, so that exact values such as 12.5 reach
    // the rounding. A weight of -1 marks a missing one.
    weights.columns = {L"柱", L"梁", L"总计"};
    weights.rows.push_back({{12.5, -1.0, 12.5}, Spec('C', 12), false});
    weights.rows.push_back({{0.49, 1234567.0, 1234567.49}, Spec('C', 14), false});
    EXPECT_EQ(Text(weights, 1, 2), L"13");
    EXPECT_EQ(Text(weights, 2, 2), L"-");
    EXPECT_EQ(Text(weights, 1, 3), L"0");
    EXPECT_EQ(Text(weights, 2, 3), L"1234567");
    // Column -1 is the margin of row numbers counted from 1, so row 4 shows 5; row -1 is the line
    // of column letters, so column 2 shows C.
    EXPECT_EQ(Text(weights, -1, 4), L"5");
    EXPECT_EQ(Text(weights, 2, -1), L"C");
    EXPECT_EQ(weights.GetColumnWidth(1), 100);
    ui::DataGridView::Range block;
    // Asking from any cell of the title row gives the whole title block: three named columns and
    // the specification column make 4. The header row below is not merged.
    ASSERT_TRUE(weights.GetMergedRange(2, 0, &block));
    EXPECT_EQ(block.columnCount, 4);
    EXPECT_FALSE(weights.GetMergedRange(2, 1, &block));
}

TEST_F(StatisticsTest, SpecificationsAreOrderedByGradeThenDiameterWithTotals) {
    const std::uint64_t members[] = {
        AddMember(0, L"框架柱", {{Spec('C', 12), 1, 1000}, {Spec('B', 12), 1, 1000}}),
        AddMember(0, L"楼梯段", {{Spec('B', 10), 1, 2000}}, true),
        AddMember(0, L"上柱墩 基础", {{Spec('B', 12), 2, 1000}}),
    };
    Build(members, 3);
    // Families stand in the order they are first met, not sorted; the total column comes last and
    // is there because there is more than one family.
    ASSERT_EQ(weights.columns, (std::vector<std::wstring>{L"框架柱", L"梯", L"基础", L"总计"}));
    ASSERT_EQ(weights.rows.size(), 4u);
    // Grade goes before diameter, so the rows are B10, B12 and C12, followed by the total row.
    EXPECT_EQ(weights.rows[0].spec.grade, 2);
    EXPECT_EQ(weights.rows[0].spec.DiameterInt(), 10);
    EXPECT_EQ(weights.rows[1].spec.grade, 2);
    EXPECT_EQ(weights.rows[1].spec.DiameterInt(), 12);
    EXPECT_EQ(weights.rows[2].spec.grade, 3);
    EXPECT_TRUE(weights.rows[3].total);
    EXPECT_EQ(Text(weights, 0, 5), L"总计");
    // Row B12: 框架柱 1 bar, 基础 2 bars, no 梯; its total sums the present ones.
    const double b12 = RebarStatistics::BarWeight(Spec('B', 12), 1, 1000, 1);
    EXPECT_NEAR(weights.rows[1].weights[0], b12, 1e-9);
    // A family without this specification keeps the missing mark, and the sums must pass over it:
    // adding the mark would make the total 1 kg too small.
    EXPECT_EQ(weights.rows[1].weights[1], QueryForm::WeightTable::kMissing);
    EXPECT_NEAR(weights.rows[1].weights[2], 2 * b12, 1e-9);
    EXPECT_NEAR(weights.rows[1].weights[3], 3 * b12, 1e-9);
    // The total row sums every column, "总计" included.
    const double b10 = RebarStatistics::BarWeight(Spec('B', 10), 1, 2000, 1);
    EXPECT_NEAR(weights.rows[3].weights[1], b10, 1e-9);
    // B12 has 3 bars and C12 has 1, all of one metre. Weight depends on the diameter and not on
    // the grade, so together they weigh four times b12.
    EXPECT_NEAR(weights.rows[3].weights[3], b10 + 4 * b12, 1e-9);
    // The specification column is written in the symbol form of the grade.
    EXPECT_EQ(Text(weights, 0, 2), std::wstring(1, static_cast<wchar_t>(131)) + L"10");
}

TEST_F(StatisticsTest, WholeBuildingCountsStoreysAndSharesColumnsByFloorName) {
    Floor(1)->SetRepeatCount(3);
    // With two floors of one name the building table must put both in one column, although they
    // are separate floors.
    Floor(3)->SetName(Floor(2)->Name().c_str());
    AddMember(1, L"框架梁", {{Spec('C', 20), 2, 5000}});
    AddMember(2, L"框架梁", {{Spec('C', 20), 1, 5000}});
    AddMember(3, L"框架柱", {{Spec('C', 20), 1, 5000}});
    source.projectName = L"工程一";
    // Null with 0 asks for the whole building, where the columns are floors and not families.
    Build(nullptr, 0);
    const std::wstring f1 = Floor(1)->Name(), f2 = Floor(2)->Name();
    ASSERT_EQ(weights.columns, (std::vector<std::wstring>{f1, f2, L"总计"}));
    ASSERT_EQ(weights.rows.size(), 1u);
    // The first floor stands for 3 storeys, so its 24.68 kg counts three times: 74.04. The shared
    // column adds one bar of 12.34 from each of its two floors.
    EXPECT_NEAR(weights.rows[0].weights[0], 3 * 24.68, 1e-3);
    EXPECT_NEAR(weights.rows[0].weights[1], 2 * 12.34, 1e-3);
    EXPECT_EQ(weights.title, L"工程一" + std::wstring(db.CurrentBuilding().Name()));
}

TEST_F(StatisticsTest, SelectedFloorsUseFamiliesAndNameTheirRange) {
    Floor(2)->SetRepeatCount(2);
    AddMember(1, L"框架梁", {{Spec('C', 20), 1, 5000}});
    AddMember(2, L"框架梁", {{Spec('C', 20), 1, 5000}});
    AddMember(3, L"框架柱", {{Spec('C', 20), 1, 5000}});
    // The third floor is left out, so its 框架柱 must not appear as a column.
    source.selectedFloors = {Floor(1)->Handle(), Floor(2)->Handle()};
    Build(nullptr, 1);
    EXPECT_EQ(weights.title, Floor(1)->Name() + L"~" + Floor(2)->Name());
    ASSERT_EQ(weights.columns, (std::vector<std::wstring>{L"框架梁"}));
    // One bar on the first floor and one on the second, which repeats twice: 12.34 x (1 + 2) =
    // 37.02.
    EXPECT_NEAR(weights.rows[0].weights[0], 3 * 12.34, 1e-3);

    // A second Build with no floors selected must clear the title, columns and rows of the first
    // and not leave them standing.
    source.selectedFloors = {};
    Build(nullptr, 1);
    EXPECT_EQ(weights.title, L"");
    EXPECT_EQ(weights.GetColumnCount(), 0);
    EXPECT_EQ(weights.GetRowCount(), 0);
}

TEST_F(StatisticsTest, MultiplierWeighsAllBarsButCountsJointsOfOneMember) {
    // 4 bars of 3 m in a member that stands for 2, with joints at the ends.
    BarSpec bar{Spec('C', 25), 4, 3000, 2, true};
    const std::uint64_t member = AddMember(0, L"框架柱", {bar});
    Build(&member, 1);
    ASSERT_EQ(weights.rows.size(), 1u);
    // The weight takes 4 x 2 = 8 bars, but the joints below are 4 bars x 2 ends = 8; had the
    // multiplier applied to them too, they would be 16.
    EXPECT_NEAR(weights.rows[0].weights[0], RebarStatistics::BarWeight(Spec('C', 25), 8, 3000, 1), 1e-9);
    ASSERT_EQ(joints.rows.size(), 2u);
    EXPECT_EQ(joints.rows[0].text, L"套筒25");
    EXPECT_EQ(joints.rows[0].count, 8u); // two ends of 4 bars
    EXPECT_EQ(joints.rows[1].text, L"丝头25");
    EXPECT_EQ(joints.rows[1].count, 8u);
}

TEST_F(StatisticsTest, JointRowsAreSortedOnlyWithSeveralSpecifications) {
    BarSpec big{Spec('C', 25), 1, 3000, 0, true};
    BarSpec small{Spec('C', 20), 1, 3000, 0, true};
    const std::uint64_t one = AddMember(0, L"框架柱", {big});
    Build(&one, 1);
    ASSERT_EQ(joints.rows.size(), 2u);
    // With a single specification the rows keep the order in which they were met, so 套筒 stays
    // before 丝头, the reverse of the sorted order.
    EXPECT_EQ(joints.rows[0].text, L"套筒25"); // as met
    // The larger diameter is given first, so the expected order can only come from sorting.
    const std::uint64_t two = AddMember(0, L"框架柱", {big, small});
    Build(&two, 1);
    std::vector<std::wstring> texts;
    for (const auto& r : joints.rows)
        texts.push_back(r.text);
    // By UTF-16 units: 丝 (U+4E1D) before 套 (U+5957).
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"丝头20", L"丝头25", L"套筒20", L"套筒25"}));
    EXPECT_EQ(Text(joints, 0, 1), L"规格");
    EXPECT_EQ(Text(joints, 1, 1), L"数量");
    EXPECT_EQ(Text(joints, 1, 2), L"2"); // one bar, two ends
    // Twenty characters, one more than the cell shows: the text is cut to 19.
    joints.rows[0].text = L"一二三四五六七八九十一二三四五六七八九十";
    EXPECT_EQ(Text(joints, 0, 2).size(), 19u);
}

TEST_F(StatisticsTest, EmptySelectionLeavesTheJointTableItsHeaders) {
    const std::uint64_t member = AddMember(0, L"框架柱", {});
    // A handle that no member has; Build passes over it and does not fail.
    const std::uint64_t stale = 0xFFFFFF;
    const std::uint64_t handles[] = {member, stale};
    Build(handles, 2);
    EXPECT_EQ(weights.GetRowCount(), 0);
    EXPECT_EQ(weights.GetColumnCount(), 0);
    joints.title = L"t";
    // The joint table keeps its title and header rows with nothing to count, and both columns of
    // the title row answer with the title.
    EXPECT_EQ(joints.GetRowCount(), 2);
    EXPECT_EQ(Text(joints, 0, 0), L"t");
    EXPECT_EQ(Text(joints, 1, 0), L"t");
}

TEST_F(StatisticsTest, AddedRowsWeighWithTheirMember) {
    const std::uint64_t member = AddMember(0, L"框架柱", {});
    // A new added row is a straight bar of 1000.
    db.RebarRows().AddRebarRow(member, L"*", Spec('C', 20), 3, nullptr);
    Build(&member, 1);
    ASSERT_EQ(weights.rows.size(), 1u);
    EXPECT_NEAR(weights.rows[0].weights[0], RebarStatistics::BarWeight(Spec('C', 20), 3, 1000, 1), 1e-9);
}

// A row of no bars still names its specification: the row shows "-" where its weight would
// be; a row of a negative count adds nothing at all.
TEST_F(StatisticsTest, AnAddedRowOfNoBarsShowsItsSpecificationWithoutAWeight) {
    const std::uint64_t member = AddMember(0, L"框架柱", {});
    db.RebarRows().AddRebarRow(member, L"*", Spec('C', 20), 0, nullptr);
    db.RebarRows().AddRebarRow(member, L"*", Spec('C', 25), -3, nullptr);
    Build(&member, 1);
    // The row of -3 bars leaves no trace, not even its specification, so C20 is the only row.
    ASSERT_EQ(weights.rows.size(), 1u);
    EXPECT_EQ(weights.rows[0].spec.diameter, Spec('C', 20).diameter);
    ASSERT_EQ(weights.GetColumnCount(), 2);
    EXPECT_EQ(Text(weights, 1, 1), L"框架柱");
    EXPECT_EQ(Text(weights, 1, 2), L"-");
}

TEST_F(StatisticsTest, WithoutAnOpenDocumentTheBuildThrows) {
    sys::Application* previous = sys::AppInstance();
    sys::SetAppInstance(nullptr);
    try {
        // This form of Build is given no database and has to find it through the application. With
        // none set it throws a plain text, which is why the handler below catches a const char
        // pointer.
        weights.Build(nullptr, 0, &joints.rows);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
    // The application is process-wide, so it is put back for the tests that follow.
    sys::SetAppInstance(previous);
}

TEST_F(StatisticsTest, ManyBarsTimesLikeMembersDoNotWrapAround) {
    // 40000 bars standing for 2 like members weigh as 80000 bars, not as 80000 - 65536.
    BarSpec bar{Spec('C', 10), 40000, 1000, 2, false};
    const std::uint64_t member = AddMember(0, L"框架柱", {bar});
    Build(&member, 1);
    ASSERT_EQ(weights.rows.size(), 1u);
    // 80000 bars of 1 m at 0.617 kg weigh 49360 kg. A count cut to 16 bits would be 14464 bars, or
    // about 8924 kg, far outside the tolerance.
    EXPECT_NEAR(weights.rows[0].weights[0], 0.617 * 80000.0, 1e-2);
}
