/*
 * Checks the stirrup table: finding a spec by beam kind, width and height, and the header and
 * default rows of its layouts. The layout decides which of the three inputs count, so one beam can
 * find a spec in one layout and none in another. A failed lookup leaves the caller's spec as it
 * was.
 */
#include "plugins/korvath/rules/ring_table.h"

#include <gtest/gtest.h>

namespace korvath {
namespace {

Ring_Table Defaults(RingLayout layout)
{
    Ring_Table table;
    table.ResetDefaults(layout);
    return table;
}

struct LookupCase {
    RingLayout layout;
    BeamKind kind;
    int width;
    int height;
    const wchar_t* spec; // null: no result
};

TEST(RingTableLookup, DefaultTablesOfEveryLayout)
{
    // Inputs the layout does not use are ignored: layout 2 answers at heights 9999 and 0, layout 3
    // at width 0, and layout 4 with both at 0. WKL finds nothing in layout 0, whose rows name
    // kinds, but gets a spec in layout 1, which does not look at the kind.
    const LookupCase cases[] = {
        {0, kBeamKindKL, 250, 500, L"C8@100/200(2)"},
        {0, kBeamKindKL, 700, 1000, L"C10@100/200(6)"},
        {0, kBeamKindXTL, 1200, 1000, L"C10@100/200(9)"},
        {0, kBeamKindXTL, 1000, 1200, L"C12@100/200(8)"},
        {0, kBeamKindWKL, 250, 500, nullptr},
        {1, kBeamKindWKL, 250, 600, L"C8@100/200(2)"},
        {1, kBeamKindKL, 1200, 800, L"C10@100/200(9)"},
        {2, kBeamKindKL, 600, 9999, L"C8@100/200(6)"},
        {2, kBeamKindXTL, 950, 0, L"C10@100/200(9)"},
        {3, kBeamKindKL, 0, 300, L"C6@100/200(2)"},
        {3, kBeamKindLL, 0, 700, L"C8@100/200(8)"},
        {3, kBeamKindL, 0, 450, L"C8@100/200(4)"},
        {3, kBeamKindXTL, 0, 450, nullptr},
        {4, kBeamKindLL, 0, 0, L"C6@100/200(2)"},
        {4, kBeamKindKL, 0, 0, L"C6@100/200(2)"},
        {4, kBeamKindJL, 0, 0, nullptr},
    };
    for (const LookupCase& c : cases) {
        const Ring_Table table = Defaults(c.layout);
        StirrupSpec spec;
        const bool found = table.Lookup(c.kind, c.width, c.height, &spec);
        EXPECT_EQ(found, c.spec != nullptr) << int(c.layout) << " " << int(c.kind) << " " << c.width;
        if (found) {
            EXPECT_EQ(spec.Format(), c.spec) << int(c.layout) << " " << int(c.kind) << " " << c.width;
        }
    }
}

TEST(RingTableLookup, UnknownLayoutIsReadLikeKindAndHeight)
{
    Ring_Table table = Defaults(3);
    table.layout = kRingUnknown;
    StirrupSpec spec;
    ASSERT_TRUE(table.Lookup(kBeamKindLL, 0, 700, &spec));
    EXPECT_EQ(spec.Format(), L"C8@100/200(8)");
}

TEST(RingTableLookup, NoResultLeavesTheSpecAndDamagedRowsAreBounded)
{
    Ring_Table table = Defaults(0);
    StirrupSpec spec;
    // The spec starts with unusual values so that any write by a failed lookup would show.
    spec.Set(RebarSpec{1, 6}, RebarSpec{}, 150, 300, 2);
    const StirrupSpec before = spec;
    // Height 800 falls in the third column (≤500, ≤700, ≤900), but the row now has a single spec,
    // so there is nothing to return.
    table.rows[0].specs.resize(1);
    EXPECT_FALSE(table.Lookup(kBeamKindKL, 250, 800, &spec));
    EXPECT_EQ(spec, before);

    // The same beam finds a spec in the untouched default table; without the row conditions it
    // must fail instead of reading past their end.
    table.conditions.clear();
    EXPECT_FALSE(table.Lookup(kBeamKindKL, 250, 500, &spec));
    EXPECT_EQ(spec, before);

    Ring_Table empty;
    empty.layout = kRingKind;
    empty.rows.push_back(RingRow{{}, {kBeamKindLL}});
    EXPECT_FALSE(empty.Lookup(kBeamKindLL, 0, 0, &spec));
    EXPECT_EQ(spec, before);
}

TEST(RingTableLayout, SetLayoutRenamesTheLeadingCells)
{
    Ring_Table table = Defaults(0);
    // These five value cells must survive each change of layout; just the cells in front of them
    // are replaced, two for layout 0 and one for the others.
    const std::vector<std::wstring> values = {L"≤500", L"≤700", L"≤900", L"≤1100", L">1100"};
    auto withLeading = [&](std::vector<std::wstring> leading) {
        leading.insert(leading.end(), values.begin(), values.end());
        return leading;
    };
    table.SetLayout(2);
    EXPECT_EQ(table.header, withLeading({L"梁类型/梁宽"}));
    table.SetLayout(4);
    EXPECT_EQ(table.header, withLeading({L"梁类型"}));
    table.SetLayout(0);
    EXPECT_EQ(table.header, withLeading({L"梁类型", L"梁宽/梁高"}));
    // Setting the same layout again must not add a second pair of leading cells.
    table.SetLayout(0);
    EXPECT_EQ(table.header, withLeading({L"梁类型", L"梁宽/梁高"}));
    table.SetLayout(1);
    EXPECT_EQ(table.header, withLeading({L"梁宽/梁高"}));
    EXPECT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.layout, 1);

    Ring_Table empty;
    empty.SetLayout(3);
    // With no header to rename, the leading cell is created.
    EXPECT_EQ(empty.header, std::vector<std::wstring>{L"梁类型/梁高"});
}

TEST(RingTableDefaults, KindsOnlyWhereTheLayoutUsesThem)
{
    EXPECT_TRUE(Defaults(1).rows[0].kinds.empty());
    EXPECT_EQ(Defaults(2).rows[3].kinds, std::vector<BeamKind>{kBeamKindXTL});
    // Two leading cells and five height columns make 7.
    EXPECT_EQ(Defaults(0).header.size(), 7u);
    EXPECT_EQ(Defaults(4).rows.size(), 3u);
    EXPECT_FALSE(Defaults(4).enabled);
}

} // namespace
} // namespace korvath
