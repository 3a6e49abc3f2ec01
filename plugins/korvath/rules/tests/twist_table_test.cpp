/*
 * Checks how Twist_Table::Lookup turns a beam's width, height and kind into a side-bar spec. Most
 * cases start from the table filled by ResetDefaults, then change a flag, a condition, a row or a
 * header cell and look up again. Results are compared through SideBarSpec::Format, so a wrong row
 * shows as a wrong diameter and a wrong column as a wrong count.
 */
#include "plugins/korvath/rules/twist_table.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

Twist_Table TwistTableDefaults()
{
    Twist_Table table;
    table.ResetDefaults();
    return table;
}

struct WidthCase {
    int width;
    const wchar_t* spec;
};

TEST(TwistTableLookup, WidthChoosesTheTightestRow)
{
    // Default row i holds diameter 10 + 2 * i, so the diameter in the answer tells which width
    // condition won: 201 passes "≤200" and lands on "≤400", which is C12.
    const Twist_Table table = TwistTableDefaults();
    // Beam 600 high under a 120 slab: web 480, column "≤500".
    const WidthCase cases[] = {
        {250, L"G2C12"}, {200, L"G2C10"}, {201, L"G2C12"}, {900, L"G2C18"}, {800, L"G2C16"}, {100, L"G2C10"},
    };
    for (const WidthCase& c : cases) {
        SideBarSpec spec;
        ASSERT_TRUE(table.Lookup(c.width, 600, 120, &spec, kBeamKindKL, 450)) << c.width;
        EXPECT_EQ(spec.Format(), c.spec) << c.width;
    }
}

TEST(TwistTableLookup, WebHeightOrBeamHeight)
{
    Twist_Table table = TwistTableDefaults();
    SideBarSpec spec;
    ASSERT_TRUE(table.Lookup(250, 600, 120, &spec, kBeamKindKL, 480));
    EXPECT_EQ(spec.Format(), L"G2C12");

    // A spec that is not in the table is planted here, so that the next failed lookup would show
    // if it wrote to the output.
    spec.SetCount(1, 6, 1, false);
    // The web is 600 - 120 = 480, one below the minimum of 481.
    EXPECT_FALSE(table.Lookup(250, 600, 120, &spec, kBeamKindKL, 481));
    EXPECT_EQ(spec.Format(), L"G1A6") << "a failed lookup leaves the caller's spec";

    table.SetUseBeamHeight(true);
    EXPECT_EQ(table.header[1], L"梁宽/高");
    // With beam height in use the slab and the minimum web height are ignored: 600 falls under
    // "≤700", the column of four bars.
    ASSERT_TRUE(table.Lookup(250, 600, 120, &spec, kBeamKindKL, 10000));
    EXPECT_EQ(spec.Format(), L"G4C12");
    table.SetUseBeamHeight(false);
    EXPECT_EQ(table.header[1], L"梁宽/腹板高");

    ASSERT_TRUE(table.Lookup(250, 1300, 0, &spec, kBeamKindKL, 0));
    EXPECT_EQ(spec.Format(), L"GC12@200");
}

TEST(TwistTableLookup, SingleSideDoublesCountsOnly)
{
    Twist_Table table = TwistTableDefaults();
    table.SetSingleSide(true);
    SideBarSpec spec;
    // Web 600 gives the column of four bars, doubled to eight on the way out.
    ASSERT_TRUE(table.Lookup(250, 720, 120, &spec, kBeamKindKL, 0));
    EXPECT_EQ(spec.Format(), L"G8C12");
    ASSERT_TRUE(table.Lookup(250, 1400, 120, &spec, kBeamKindKL, 0));
    EXPECT_EQ(spec.Format(), L"GC12@200");
    EXPECT_EQ(table.rows[1].specs[1].Format(), L"G4C12") << "the table itself is unchanged";
}

TEST(TwistTableLookup, BeamTypesOfRows)
{
    Twist_Table table;
    table.header = {L"梁类型", L"梁宽/腹板高", L"≤2000"};
    SideBarSpec frame, nonFrame;
    frame.SetCount(3, 16, 2, false);
    nonFrame.SetCount(3, 10, 2, false);
    table.AddRow(TwistRow{{frame}, TwistRow::kFrameBeams});
    table.AddCondition(L"≤300");
    table.AddRow(TwistRow{{nonFrame}, TwistRow::kNonFrameBeams});
    table.AddCondition(L"≤300");

    struct Case {
        BeamKind kind;
        const wchar_t* spec;
    };
    // KL and L each match the row of their own type. LL may use both rows, which are equally
    // tight, and the earlier one wins. WKL and XTL match neither.
    const Case cases[] = {
        {kBeamKindKL, L"G2C16"}, {kBeamKindL, L"G2C10"}, {kBeamKindLL, L"G2C16"},
        {kBeamKindWKL, nullptr}, {kBeamKindXTL, nullptr},
    };
    for (const Case& c : cases) {
        SideBarSpec spec;
        const bool found = table.Lookup(250, 600, 0, &spec, c.kind, 0);
        EXPECT_EQ(found, c.spec != nullptr) << int(c.kind);
        if (found) {
            EXPECT_EQ(spec.Format(), c.spec) << int(c.kind);
        }
    }
}

TEST(TwistTableLookup, DamagedTablesAnswerNothing)
{
    Twist_Table table = TwistTableDefaults();
    table.conditions.resize(1);
    SideBarSpec spec;
    // With one condition left, the scan stops at row 1, so width 900 finds nothing while 150 still
    // meets "≤200".
    EXPECT_FALSE(table.Lookup(900, 600, 0, &spec, kBeamKindKL, 0));
    EXPECT_TRUE(table.Lookup(150, 600, 0, &spec, kBeamKindKL, 0));

    table = TwistTableDefaults();
    table.rows[4].specs.resize(2);
    // Height 1000 selects the fourth value column, but the row now has two specs.
    EXPECT_FALSE(table.Lookup(900, 1000, 0, &spec, kBeamKindKL, 0));

    table = TwistTableDefaults();
    table.header[0] = L"≤5000";
    // The height scan includes the label cells, so 4000 settles on cell 0, which has no spec
    // behind it.
    EXPECT_FALSE(table.Lookup(900, 4000, 0, &spec, kBeamKindKL, 0));
}

TEST(TwistTableDefaults, DisabledWithFiveRows)
{
    const Twist_Table table = TwistTableDefaults();
    EXPECT_FALSE(table.enabled);
    EXPECT_EQ(table.flags, 0);
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[4].specs[4].Format(), L"GC18@200");
    EXPECT_EQ(table.rows[0].specs[3].Format(), L"G8C10");
}

} // namespace
} // namespace korvath
