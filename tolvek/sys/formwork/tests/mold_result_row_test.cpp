// Formula texts of result rows: side ordering, grouping, deductions and volumes.
#include <gtest/gtest.h>

#include <vector>

#include "tolvek/sys/formwork/mold_result_row.h"

namespace {

using sys::MoldAreaItem;
using sys::MoldResultRow;

std::wstring MoldResultRowAreaText(const MoldResultRow& row) {
    ui::String text;
    MoldResultRow::AreaFormula(row, text);
    return text;
}

TEST(MoldResultRow, WritesSharedSidesOnceAndDeductionsLast) {
    MoldResultRow row;
    row.areaItems = {{300, 4200}, {300, 3600}, {250, 500}, {0, 1250}};
    row.contactItems = {{300, 450}};
    EXPECT_EQ(MoldResultRowAreaText(row), L"0.3*(3.6+4.2)+0.25*0.5+1.25-0.3*0.45");
}

struct FormulaCase {
    std::vector<MoldAreaItem> areas;
    std::vector<MoldAreaItem> contacts;
    const wchar_t* text;
};

class AreaFormula : public testing::TestWithParam<FormulaCase> {};

TEST_P(AreaFormula, Cases) {
    MoldResultRow row;
    row.areaItems = GetParam().areas;
    row.contactItems = GetParam().contacts;
    EXPECT_EQ(MoldResultRowAreaText(row), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, AreaFormula,
    testing::Values(
        // Without area items the deductions are not written either.
        FormulaCase{{}, {{300, 450}}, L""},
        // The side that occurs more often comes first: 0.6 twice, 3.0 and 4.0 once each.
        FormulaCase{{{600, 3000}, {600, 4000}}, {}, L"0.6*(3.0+4.0)"},
        FormulaCase{{{3000, 600}, {4000, 600}}, {}, L"0.6*(3.0+4.0)"},
        // A merged run is one number, written after the other areas.
        FormulaCase{{{-1, 4712}, {0, 180}}, {}, L"0.18+4.712"},
        // A cylinder's side.
        FormulaCase{{{1570, 3000}}, {}, L"1.57*3.0"},
        // Deductions run smallest first and group like the areas, each after a minus.
        FormulaCase{{{400, 600}}, {{300, 500}, {100, 200}, {0, 0}}, L"0.4*0.6-0.0-0.1*0.2-0.3*0.5"},
        FormulaCase{{{400, 600}}, {{200, 300}, {200, 100}}, L"0.4*0.6-0.2*(0.1+0.3)"}));

TEST(MoldResultRow, VolumesHaveUpToThreeDecimals) {
    MoldResultRow row;
    row.volumes = {0.58904862254808, 1.2, 2.0, 0.0004};
    ui::String text;
    MoldResultRow::VolumeFormula(row, text);
    EXPECT_EQ(text, L"0.589+1.2+2+0");
}

// Two equal pieces of 0.6935 m³, measured from bodies cut in different orders, come out a
// hair below and above it: both are 0.694, rounded half away from zero.
TEST(MoldResultRow, EqualVolumesRoundAlikeHalfAwayFromZero) {
    MoldResultRow row;
    row.volumes = {0.69349999999999, 0.69350000000001, 0.0015};
    ui::String text;
    MoldResultRow::VolumeFormula(row, text);
    EXPECT_EQ(text, L"0.694+0.694+0.002");
}

TEST(MoldResultRow, FindOrAddLooksOnlyAmongTheLastEntitysRows) {
    std::vector<MoldResultRow> rows;
    auto* a = reinterpret_cast<sys::Entity*>(0x1000);
    auto* b = reinterpret_cast<sys::Entity*>(0x2000);
    MoldResultRow::FindOrAdd(rows, a, 1).volumes.push_back(1);
    MoldResultRow::FindOrAdd(rows, a, 2).volumes.push_back(2);
    MoldResultRow::FindOrAdd(rows, a, 1).volumes.push_back(3);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].volumes, (std::vector<double>{1, 3}));
    MoldResultRow::FindOrAdd(rows, b, 1);
    MoldResultRow::FindOrAdd(rows, a, 1);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[3].entity, a);
    EXPECT_EQ(rows[3].regionIndex, 1);
}

} // namespace
