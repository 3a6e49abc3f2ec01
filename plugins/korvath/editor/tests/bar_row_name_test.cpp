// The names edited bars get when written back: row, run along the spans, torsion mark.
#include "plugins/korvath/editor/bar_row_name.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Each end is given as a span index from 0 followed by its code; the first and last span flags are
// derived from the indices, so spans must match the beam meant.
BarRowNameInput Bar(BarRowCategory category, int ks, int cs, int ke, int ce, int spans, int b0 = 1) {
    BarRowNameInput in;
    in.category = category;
    in.hasStartSpan = in.hasEndSpan = true;
    in.startSpan = ks;
    in.endSpan = ke;
    in.startCode = cs;
    in.endCode = ce;
    in.startSpanIsFirst = ks == 0;
    in.endSpanIsLast = ke == spans - 1;
    in.firstSupportOffset = b0;
    return in;
}

TEST(BarRowName, Table) {
    const auto top = BarRowCategory::Top;
    const auto bottom = BarRowCategory::Bottom;
    // Names count from 1, so code 3 in span 1 reads 2跨中. Code 5 names the support at that end: 支座2
    // where a bar starts in span 1, 支座3 where it ends there. With a first support offset of 0 the
    // numbers drop by one and span 0 becomes 左挑.
    const struct {
        BarRowNameInput in;
        const wchar_t* name;
    } cases[] = {
        {Bar(top, 0, 5, 2, 5, 3), L"上1排(通长)"},
        {Bar(top, 0, 5, 0, 5, 1), L"上1排"},
        {Bar(top, 0, 4, 1, 2, 3), L"上1排(支座2)"},
        {Bar(bottom, 0, 3, 1, 3, 3), L"下1排(1跨中-2跨中)"},
        {Bar(bottom, 1, 3, 1, 3, 3), L"下1排(2跨中)"},
        {Bar(top, 1, 5, 1, 3, 3), L"上1排(支座2右)"},
        {Bar(top, 1, 3, 1, 5, 3), L"上1排(支座3左)"},
        {Bar(top, 0, 3, 1, 3, 3, 0), L"上1排(左挑中-1跨中)"},
        {Bar(top, 0, 1, 2, 1, 3, 0), L"上1排(通长)"},
        {Bar(top, 0, 5, 2, 3, 3), L"上1排(支座1-3跨中)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BarRowName(c.in), c.name) << c.name;
    }
}

TEST(BarRowName, SideRowsEndsAndNoSpan) {
    BarRowNameInput side = Bar(BarRowCategory::Side, 0, 3, 1, 3, 2);
    side.positionCode = 3;
    EXPECT_EQ(BarRowName(side), L"(1跨中-2跨中)N");
    side.positionCode = 2;
    EXPECT_EQ(BarRowName(side), L"(1跨中-2跨中)");

    // The open right end replaces the last span's number: 右挑 instead of 2跨中.
    BarRowNameInput openEnd = Bar(BarRowCategory::Top, 0, 3, 1, 3, 2);
    openEnd.lastSpanOpenAtRight = true;
    EXPECT_EQ(BarRowName(openEnd), L"上1排(1跨中-右挑)");

    // With neither span known the brackets stay, but empty.
    BarRowNameInput none;
    none.rowNumber = 2;
    EXPECT_EQ(BarRowName(none), L"上2排()");

    // Ten digits lengthen the name, and only the size limit is checked, not where the text is cut.
    BarRowNameInput longRow = Bar(BarRowCategory::Bottom, 0, 3, 1, 3, 2);
    longRow.rowNumber = 1234567890;
    EXPECT_LE(BarRowName(longRow).size(), kBarNameChars);
}

} // namespace
} // namespace korvath
