// Cell texts of print rows made from stub members, and the exchange document written from
// those rows.
#include <gtest/gtest.h>

#include <string>

#include "host/print/print_row_cells.h"
#include "host/print/xml_draw.h"
#include "host/quantity/tests/list_fixture.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

namespace {

using host::print::PrintCellText;
using host::print::PrintRow;
using host::print::PrintRowKind;
using host::print::PrintRowSet;
using listtest::ListBar;

class PrintRowCellsTest : public listtest::ListFixture {
protected:
    // CollectMembers also builds the rows, so a test can read set.rows at once without calling
    // BuildRows.
    PrintRowSet Build(std::vector<std::uint64_t> ids) {
        PrintRowSet set;
        set.memberIds = std::move(ids);
        set.CollectMembers(&Db());
        return set;
    }
};

TEST_F(PrintRowCellsTest, ThreeIdenticalMembersWithTwoSets) {
    std::vector<std::uint64_t> ids;
    // The last argument gives the bar 2 sets. The three members are equal in label and bars, so
    // they fold into one group of 3 pieces: one header row and one bar row.
    for (int i = 0; i < 3; ++i)
        ids.push_back(AddMember(L"KL1", {ListBar(0, L"C25", 4, 6000, L"", 2)}));
    PrintRowSet set = Build(ids);
    ASSERT_EQ(set.rows.size(), 2u);
    const PrintRow& header = set.rows[0];
    EXPECT_EQ(PrintCellText(header, 0, nullptr), L"KL1(3个)");
    EXPECT_EQ(PrintCellText(header, 3, nullptr), L"");
    PrintRow& bar = set.rows[1];
    EXPECT_EQ(bar.kind, PrintRowKind::Bar);
    EXPECT_EQ(PrintCellText(bar, 0, nullptr), L"C25");
    // Column 3 spells out bars, sets and pieces as 4*2*3, while column 4 keeps the 4 bars and
    // multiplies sets by pieces, 2 × 3 = 6, giving 4*6.
    EXPECT_EQ(PrintCellText(bar, 3, nullptr), L"4*2*3");
    EXPECT_EQ(PrintCellText(bar, 4, nullptr), L"4*6");
    EXPECT_EQ(PrintCellText(bar, 1, nullptr), L"");
}

TEST_F(PrintRowCellsTest, SinglePieceWeightAndStoredRow) {
    const std::uint64_t a = AddMember(L"KL1", {ListBar(0, L"C25", 12, 6000, L"")});
    // The bar's empty category text is grouped under "*", so a stored row added with "*" belongs
    // to the same group and follows its bar as the third row.
    sys::RebarRow* stored = Db().RebarRows().AddRebarRow(a, L"*", sys::GradeDiameter::FromText(L"C20"), 3, nullptr);
    ASSERT_NE(stored, nullptr);
    stored->name = L"附加筋";
    PrintRowSet set = Build({a});
    ASSERT_EQ(set.rows.size(), 3u);
    PrintRow& bar = set.rows[1];
    // With one set and one piece there is nothing to multiply, so column 3 stays empty and column
    // 4 shows the bare count.
    EXPECT_EQ(PrintCellText(bar, 3, nullptr), L"");
    EXPECT_EQ(PrintCellText(bar, 4, nullptr), L"12");
    // The length is passed both as text and as a number, and is written into the row itself, which
    // is why bar is a non-const reference.
    host::print::SetMeasuredLength(bar, L"6000", 6000, nullptr);
    EXPECT_EQ(PrintCellText(bar, 2, nullptr), L"6000");
    EXPECT_EQ(PrintCellText(bar, 5, nullptr), L"277.650"); // 25² × 0.00617 × 6000 × 12
    PrintRow& row = set.rows[2];
    EXPECT_EQ(row.kind, PrintRowKind::StoredRow);
    EXPECT_EQ(PrintCellText(row, 0, nullptr), L"C20");
    EXPECT_EQ(PrintCellText(row, 4, nullptr), L"3");
    EXPECT_EQ(PrintCellText(row, 6, nullptr), L"附加筋");
}

TEST_F(PrintRowCellsTest, ExchangeDocumentFromPrintRows) {
    // Two equal columns make one group of 2 pieces, which is where Part 4*2 and Count 4 × 2 = 8
    // come from.
    const std::uint64_t a = AddMember(L"KZ1", {ListBar(0, L"C25", 4, 3000, L"插筋")}, L"柱");
    const std::uint64_t b = AddMember(L"KZ1", {ListBar(0, L"C25", 4, 3000, L"插筋")}, L"柱");
    PrintRowSet set = Build({a, b});
    ASSERT_EQ(set.rows.size(), 2u);
    // Set before MakeExchangeRows, which works from the rows as they stand when it is called.
    host::print::SetMeasuredLength(set.rows[1], L"3000", 3000, nullptr);
    host::print::XmlDraw writer;
    writer.WriteRows(host::print::MakeExchangeRows(set.rows, nullptr));
    writer.WriteFooter();
    const std::string& bytes = writer.Bytes();
    // The closing parenthesis is no hex digit, so it ends the \xEE escape.
    EXPECT_NE(bytes.find("KZ1(\xB2\xE5\xBD\xEE)"), std::string::npos) << bytes; // KZ1(插筋) in GB2312
    EXPECT_NE(bytes.find("Diam=\"C25\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Part=\"4*2\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Count=\"8\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("Lenght=\"3000\""), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<Shape"), std::string::npos) << bytes;
    EXPECT_NE(bytes.find("<Shape Style=\"2\" L=\"0\" R=\"0\" W=\"3000\"/>"), std::string::npos) << bytes;
}

} // namespace
