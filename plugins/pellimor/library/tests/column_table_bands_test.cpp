// The rows of a column table: each name's band between the rules around it.
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/library/column_table_bands.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {
namespace {

// Builds small tables from rules and texts and checks which texts each column name is given. The
// table owns its entities and lists them in drawing order as plain pointers, which go to the row
// finder together with an offset. The rows that come back point at those same texts, so the table
// must outlive them.
struct Table {
    std::vector<std::unique_ptr<sys::CadEntity>> owned;
    std::vector<const sys::CadEntity*> selection;

    const sys::CadText* Text(const wchar_t* s, double x, double y) {
        return Own(std::make_unique<sys::CadText>(s, -1, sys::Point2d(x, y), 5.0, 0.0, 1.0, 0));
    }
    void Rule(double y, double x0 = 0, double x1 = 10000) { Own(std::make_unique<sys::CadLine>(sys::Point2d(x0, y), sys::Point2d(x1, y))); }
    void PolyRule(std::vector<sys::PolyVertex> v, bool closed = false) {
        Own(std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), closed, 0.0F));
    }
    template <class T>
    const T* Own(std::unique_ptr<T> e) {
        // Taken before the move, which leaves the unique_ptr empty. The entity itself does not
        // move when the vector grows, so the pointer stays good.
        const T* raw = e.get();
        selection.push_back(raw);
        owned.push_back(std::move(e));
        return raw;
    }
    std::vector<ColumnTableRow> Rows(const sys::Matrix44& offset = {}) const {
        return FindColumnTableRows(selection, offset);
    }
};

std::vector<std::wstring> Strings(const ColumnTableRow& row) {
    std::vector<std::wstring> out;
    for (const sys::CadText* t : row.texts) out.push_back(t->Text());
    return out;
}

// KZ1 at y 150 has the band 100 to 200 and kz2 at y 50 the band 0 to 100; the lower-case name
// counts as well. A text left of its name or beyond the outer rule goes to no row.
TEST(ColumnTableBandsTest, EachNameTakesTheTextsBetweenItsRules) {
    Table t;
    t.Rule(0);
    t.Rule(100);
    t.Rule(200);
    const sys::CadText* kz1 = t.Text(L"KZ1", 50, 150);
    const sys::CadText* kz2 = t.Text(L"kz2", 50, 50);
    t.Text(L"600×600", 500, 160);
    t.Text(L"500×500", 500, 40);
    t.Text(L"left of the name", 10, 150);
    t.Text(L"above the table", 500, 250);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 2U);
    // Both names stand at x 50, so the rows are told apart by their name and not by their order.
    for (const auto& row : rows) {
        if (row.name == kz1) {
            EXPECT_EQ(Strings(row), (std::vector<std::wstring>{L"600×600"}));
        }
        if (row.name == kz2) {
            EXPECT_EQ(Strings(row), (std::vector<std::wstring>{L"500×500"}));
        }
    }
}

TEST(ColumnTableBandsTest, ANamePlacedAtNoNumberSortsLastAndClaimsNothing) {
    Table t;
    t.Rule(0);
    t.Rule(100);
    // NaN compares false with every number, so a bare less-than on x would give no consistent
    // order. Such names stand on both sides of KZ1 to show that their place in the drawing does
    // not matter.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i < 20; ++i) t.Text(L"KZ9", nan, 50);
    const sys::CadText* kz1 = t.Text(L"KZ1", 50, 50);
    for (int i = 0; i < 20; ++i) t.Text(L"KZ8", nan, 50);
    t.Text(L"600×600", 500, 50);
    const auto rows = t.Rows();
    // The misplaced names still get rows, 20 + 1 + 20, but these stay empty.
    ASSERT_EQ(rows.size(), 41U);
    EXPECT_EQ(rows[0].name, kz1);
    EXPECT_EQ(Strings(rows[0]), (std::vector<std::wstring>{L"600×600"}));
    for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_TRUE(rows[i].texts.empty()) << i;
}

TEST(ColumnTableBandsTest, RightmostNameClaimsSharedTextsFirst) {
    Table t;  // no rules: both bands are unbounded
    const sys::CadText* left = t.Text(L"KZ1", 0, 0);
    const sys::CadText* right = t.Text(L"KZ2", 100, 0);
    // Right of both names, so either could take it; KZ2 at x 100 chooses first. The text at x 50
    // lies left of KZ2 and is open to KZ1 alone.
    t.Text(L"4C25", 500, 0);
    t.Text(L"2C22", 50, 0);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 2U);
    EXPECT_EQ(rows[0].name, right);
    EXPECT_EQ(Strings(rows[0]), (std::vector<std::wstring>{L"4C25"}));
    EXPECT_EQ(rows[1].name, left);
    EXPECT_EQ(Strings(rows[1]), (std::vector<std::wstring>{L"2C22"}));
}

TEST(ColumnTableBandsTest, RuleMustSpanTheNameAndTextOnARuleIsOutside) {
    Table t;
    // It begins at x 200 and the name is at x 50, so the band has no upper end and the text at y
    // 150 is inside. The limits are exclusive, which leaves out the text at y 0.
    t.Rule(100, 200, 10000);  // starts right of the name: no rule for it
    t.Rule(0);
    t.Text(L"KZ1", 50, 50);
    t.Text(L"on the lower rule", 500, 0);
    t.Text(L"above the short rule", 500, 150);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(Strings(rows[0]), (std::vector<std::wstring>{L"above the short rule"}));
}

TEST(ColumnTableBandsTest, PolylineRulesOfTwoAndFourVertices) {
    Table t;
    t.PolyRule({{0, 100}, {1000, 105}});                                    // level enough
    t.PolyRule({{0, 0}, {0, -20}, {1000, -20}, {1000, 0}}, true);           // first side upright: level at y -20
    // Were this taken as a rule, it would close the band just above the name at y 50 and shut out
    // the text at y 90.
    t.PolyRule({{0, 60}, {1000, 80}});                                      // 20 apart: no rule
    t.Text(L"KZ1", 50, 50);
    t.Text(L"in", 500, 90);
    // Shows that the rectangle's rule is its side at y -20: with the one at y 0 as the limit, this
    // text would be lost.
    t.Text(L"between the rules", 500, -10);
    t.Text(L"below", 500, -30);
    t.Text(L"above", 500, 110);
    const auto rows = t.Rows();
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(Strings(rows[0]), (std::vector<std::wstring>{L"in", L"between the rules"}));
}

TEST(ColumnTableBandsTest, PositionsGoThroughTheOffset) {
    Table t;
    t.Rule(1000, 900, 2000);
    t.Rule(1100, 900, 2000);
    t.Text(L"KZ1", 1050, 1050);
    t.Text(L"in", 1500, 1050);
    // The shift brings the rules to y 0 and 100, running from x -100 to 1000, the name to (50, 50)
    // and the text to (500, 50).
    const auto rows = t.Rows(sys::Matrix44::Translation(-1000, -1000, 0));
    ASSERT_EQ(rows.size(), 1U);
    EXPECT_EQ(Strings(rows[0]), (std::vector<std::wstring>{L"in"}));
}

} // namespace
} // namespace pellimor
