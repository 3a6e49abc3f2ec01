// The wall table: its rows, the file 墙表.f in both forms, what a damaged file does, the sorts,
// and the grid document through which the form edits the rows.
#include <unistd.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/walltable/document_qbiao.h"
#include "plugins/durvane/walltable/wall_table.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/kept_file.h"

namespace durvane {
namespace {

namespace fs = std::filesystem;
using testing::WallHost;

class WallTableFile : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::path(::testing::TempDir()) / ("durvane_walltable_" + std::to_string(getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / fs::path(u8"墙"));
        const std::string folder = root_.string();
        host.document.folder = std::wstring(folder.begin(), folder.end());
        host.database.Floor(WallHost::kFloor).bottomElevation = 3000;
        host.database.Floor(WallHost::kFloor).storeyHeight = 3600;
        ClearWallTable();
    }
    void TearDown() override {
        ClearWallTable();
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }
    fs::path File() const { return root_ / fs::path(u8"墙") / fs::path(u8"墙表.f"); }
    std::vector<std::uint8_t> FileBytes() const {
        std::ifstream in(File(), std::ios::binary);
        return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    void WriteFile(const sys::FileStream& s) const { WriteFile(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size())); }
    void WriteFile(const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(File(), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    WallHost host;
    fs::path root_;
};

TEST_F(WallTableFile, ANewRowTakesTheCurrentFloorsRange) {
    const WallTableRow row;
    EXPECT_EQ(row.name, L"Q1");
    EXPECT_EQ(row.from, 3000);
    EXPECT_EQ(row.to, 6600);
    host.database.currentFloor = 0;
    const WallTableRow none;
    EXPECT_EQ(none.from, 0);
    EXPECT_EQ(none.to, 0);
}

TEST_F(WallTableFile, RowsReadBackAndTwoEqualBarRowsAreStoredOnce) {
    WallTableRows& rows = WallTableFor(1);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, L"默认Q1");
    EXPECT_EQ(rows[0].from, WallTableRow::kFoundation);
    EXPECT_EQ(rows[0].to, WallTableRow::kTop);
    WallTableRow three;
    three.name = L"Q3";
    three.rowCount = 3;
    three.thickness = 300;
    three.tieSpec = sys::RebarTieSpec::FromText(L"C6@400x400矩");
    rows.push_back(three);
    ASSERT_EQ(SaveWallTable(), SaveOutcome::kSaved);
    const std::vector<std::uint8_t> bytes = FileBytes();
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QBDO");
    EXPECT_EQ(bytes[4], 2) << "file version";
    EXPECT_EQ(bytes[15], 2) << "list version";
    EXPECT_EQ(bytes[18], 3) << "row version";
    // The default row: version, name "默认Q1" (count and 8 bytes), thickness, then one bar row.
    EXPECT_EQ(bytes[18 + 1 + 9 + 2], 1) << "two equal rows stored as one";

    ClearWallTable();
    ASSERT_EQ(LoadWallTable(), TableLoad::kLoaded);
    const WallTableRows& back = ModuleWallTable()[1];
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].rowCount, 2);
    EXPECT_TRUE(back[0] == WallTableFor(1)[0]);
    EXPECT_TRUE(back[1] == three);
}

TEST_F(WallTableFile, AnOlderFileGivesEachBuildingTheRowsOfItsFloors) {
    auto added = std::make_unique<testing::TestBuilding>();
    added->id = 2;
    host.database.buildings.push_back(std::move(added));
    testing::TestFloor& other = host.database.AddFloor(200, 3300, 1);
    other.bottomElevation = 10000;
    sys::FileStream s;
    s.WriteUInt16(3);
    const std::uint64_t floors[3] = {200, WallHost::kFloor, 999};
    for (std::uint64_t floor : floors) {
        s.WriteUInt64(floor);
        s.WriteUInt16(1);
        WallTableRow row;
        row.name = L"Q" + std::to_wstring(floor);
        row.from = row.to = 0;
        sys::FileStream record;
        row.Write(record);
        std::vector<std::uint8_t> bytes(record.Data(), record.Data() + record.Size());
        bytes[0] = 2; // rows of the older form carry no range: two var-ints of 0 dropped
        bytes.resize(bytes.size() - 2);
        s.Write(bytes.data(), static_cast<int>(bytes.size()));
    }
    WriteFile(s);
    ASSERT_EQ(LoadWallTable(), TableLoad::kLoaded);
    ASSERT_EQ(ModuleWallTable().size(), 2u);
    const WallTableRows& first = ModuleWallTable()[1];
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].name, L"Q100");
    EXPECT_EQ(first[0].from, 3000);
    EXPECT_EQ(first[0].to, 6600);
    const WallTableRows& second = ModuleWallTable()[2];
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second[0].name, L"Q200");
    EXPECT_EQ(second[0].from, 10000);
    EXPECT_EQ(second[0].to, 13300);

    // Beyond its limit a file holds no older form: it is refused, not read as an empty table.
    sys::FileStream tooMany;
    tooMany.WriteUInt16(1001);
    WriteFile(tooMany);
    ClearWallTable();
    EXPECT_EQ(LoadWallTable(), TableLoad::kDamaged);
    EXPECT_TRUE(ModuleWallTable().empty());
}

TEST_F(WallTableFile, ADamagedOrNewerFileIsNotOverwritten) {
    WallTableFor(1);
    ASSERT_EQ(SaveWallTable(), SaveOutcome::kSaved);
    const std::vector<std::uint8_t> good = FileBytes();
    std::vector<std::uint8_t> newer = good;
    newer[4] = 3;
    std::vector<std::uint8_t> newerRow = good;
    newerRow[18] = 4;
    const std::vector<std::uint8_t> cut(good.begin(), good.end() - 1);
    for (const std::vector<std::uint8_t>& bad : {newer, newerRow, cut}) {
        WriteFile(bad);
        ClearWallTable();
        EXPECT_EQ(LoadWallTable(), TableLoad::kDamaged);
        EXPECT_TRUE(ModuleWallTable().empty());
        WallTableFor(1).push_back(WallTableRow());
        EXPECT_EQ(SaveWallTable(), SaveOutcome::kKeptUnread);
        EXPECT_EQ(FileBytes(), bad);
    }
}

// A kept file is asked about only once the table holds the user's rows: a building only
// looked at holds the default row alone, which is no edit. Then the save asks once; No leaves
// the file as it is, Yes keeps its bytes as "墙表.f.damaged" and writes the table.
TEST_F(WallTableFile, AKeptFileIsReplacedOnlyAfterAnEditAndTheUsersYes) {
    const std::vector<std::uint8_t> newer = {'Q', 'B', 'D', 'O', 3, 0, 0};
    sys::ForgetKeptFiles(); // a project of its own: its files not told of yet
    WriteFile(newer);
    ASSERT_EQ(LoadWallTable(), TableLoad::kDamaged);
    ASSERT_EQ(host.app.messages.size(), 1u) << "told at the open";
    WallTableFor(1);
    EXPECT_EQ(SaveWallTable(), SaveOutcome::kKeptUnread);
    EXPECT_EQ(host.app.messages.size(), 1u) << "a building looked at is no edit";

    WallTableFor(1).front().thickness = 250;
    host.app.answer = IDNO;
    EXPECT_EQ(SaveWallTable(), SaveOutcome::kKeptUnread);
    ASSERT_EQ(host.app.messages.size(), 2u);
    EXPECT_EQ(host.app.messages[1].rfind(L"墙表.f在打开工程时未能读取", 0), 0u);
    EXPECT_EQ(FileBytes(), newer);
    EXPECT_EQ(SaveWallTable(), SaveOutcome::kKeptUnread);
    EXPECT_EQ(host.app.messages.size(), 2u) << "asked once for one edit";

    WallTableRow second;
    second.name = L"Q2";
    WallTableFor(1).push_back(second);
    host.app.answer = IDYES;
    EXPECT_EQ(SaveWallTable(), SaveOutcome::kSaved);
    EXPECT_EQ(host.app.messages.size(), 3u);
    std::ifstream copy(fs::path(File()).concat(".damaged"), std::ios::binary);
    EXPECT_EQ(std::vector<std::uint8_t>(std::istreambuf_iterator<char>(copy), {}), newer);
    ClearWallTable();
    ASSERT_EQ(LoadWallTable(), TableLoad::kLoaded);
    ASSERT_EQ(ModuleWallTable()[1].size(), 2u) << "the table was written";
    EXPECT_EQ(ModuleWallTable()[1][0].thickness, 250);
    EXPECT_EQ(ModuleWallTable()[1][1].name, L"Q2");
}

TEST_F(WallTableFile, RowsOfRemovedBuildingsAreDroppedAtTheSave) {
    WallTableFor(1);
    WallTableFor(55);
    ASSERT_EQ(SaveWallTable(), SaveOutcome::kSaved);
    EXPECT_EQ(ModuleWallTable().count(55), 0u);
    EXPECT_EQ(FileBytes()[5], 1) << "one building";
}

// A file's lists of buildings the project did not hold when it opened (a file brought from
// another project, a building of a model that did not read whole) are not this project's to
// drop: the save writes them back as they were. A building the project held and lost has its
// rows dropped.
TEST_F(WallTableFile, RowsOfBuildingsTheProjectNeverHeldAreKeptAtTheSave) {
    host.database.buildings.push_back(std::make_unique<testing::TestBuilding>());
    host.database.buildings.back()->id = 2;
    WallTable table;
    for (const std::uint64_t id : {1ull, 2ull, 77ull}) {
        WallTableRow row = DefaultWallTableRow();
        row.name = L"Q" + std::to_wstring(id);
        row.thickness = static_cast<int>(100 + id);
        table[id].push_back(row);
    }
    sys::FileStream written;
    WriteWallTable(table, written);
    WriteFile(written);
    ASSERT_EQ(LoadWallTable(), TableLoad::kLoaded);
    ASSERT_EQ(SaveWallTable(), SaveOutcome::kSaved);
    EXPECT_EQ(FileBytes(), std::vector<std::uint8_t>(written.Data(), written.Data() + written.Size()))
        << "saved as it was read";
    host.database.buildings.pop_back(); // building 2 removed
    ASSERT_EQ(SaveWallTable(), SaveOutcome::kSaved);
    table.erase(2);
    sys::FileStream without;
    WriteWallTable(table, without);
    EXPECT_EQ(FileBytes(), std::vector<std::uint8_t>(without.Data(), without.Data() + without.Size()));
}

TEST(WallTableRows, SortsByNaturalNameAndByElevation) {
    WallHost host;
    WallTableRows rows(3);
    rows[0].name = L"Q10";
    rows[0].from = 0;
    rows[1].name = L"Q2";
    rows[1].from = 3000;
    rows[2].name = L"Q1";
    rows[2].from = WallTableRow::kFoundation;
    SortRowsByName(rows);
    EXPECT_EQ(rows[0].name, L"Q1");
    EXPECT_EQ(rows[1].name, L"Q2");
    EXPECT_EQ(rows[2].name, L"Q10");
    SortRowsByElevation(rows);
    EXPECT_EQ(rows[0].name, L"Q1") << "基础 before any number";
    EXPECT_EQ(rows[1].name, L"Q10");
}

std::wstring Cell(Document_QBiao& document, int column, int row) {
    wchar_t text[5536] = {};
    const int n = document.GetCellText(column, row, text);
    return std::wstring(text, static_cast<std::size_t>(n));
}

bool Type(Document_QBiao& document, int column, int row, const std::wstring& text) {
    return document.SetCellText(column, row, text.c_str(), static_cast<int>(text.size()));
}

TEST(WallTableGrid, TheDefaultRowAsShown) {
    WallHost host;
    ClearWallTable();
    Document_QBiao document(&WallTableFor(1));
    ASSERT_EQ(document.GetRowCount(), 1);
    const std::wstring expected[8] = {L"默认Q1", L"基础", L"顶", L"200", L"2", L"C12@200", L"C12@200", L"C12@600x600梅"};
    for (int c = 0; c < 8; ++c) EXPECT_EQ(Cell(document, c, 0), expected[c]) << c;
    EXPECT_EQ(Cell(document, 5, -1), L"水平筋");
    EXPECT_EQ(Cell(document, -1, 0), L"1");
    EXPECT_EQ(document.GetColumnWidth(-1), 50);
    EXPECT_EQ(document.GetColumnWidth(7), 120);
    EXPECT_EQ(document.GetRowHeight(-1), 30);
    EXPECT_EQ(document.GetCellTextFormat(2, 0), 5);
    document.SetColumnWidth(7, 140);
    EXPECT_EQ(document.GetColumnWidth(7), 140);
    ClearWallTable();
}

TEST(WallTableGrid, TypedTextsAreCheckedPerColumn) {
    WallHost host;
    WallTableRows rows(1);
    Document_QBiao document(&rows);
    struct Case {
        int column;
        const wchar_t* typed;
        bool accepted;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {1, L"0", true, L"0.000"},      {1, L"基础", true, L"基础"},      {1, L"3.5", true, L"3.500"},
        {1, L"-0.03", true, L"-0.030"}, {2, L"顶", true, L"顶"},         {2, L"9.9", true, L"9.900"},
        {3, L"99", true, L"200"},       {3, L"250", true, L"250"},       {4, L"1", false, L"2"},
        {4, L"10", false, L"2"},        {4, L"3", true, L"3"},           {7, L"C8@400x400矩", true, L"C8@400x400矩"},
        {7, L"C8@0x400", false, L"C8@400x400矩"},                         {0, L"Q9", true, L"Q9"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Type(document, c.column, 0, c.typed), c.accepted) << c.column << " " << std::wstring(c.typed).size();
        EXPECT_EQ(Cell(document, c.column, 0), c.shown) << c.column;
    }
    EXPECT_TRUE(Type(document, 0, -1, L"header")) << "header edits are ignored and accepted";
    EXPECT_EQ(Cell(document, 0, -1), L"墙名称");
    EXPECT_EQ(rows[0].from, -30);
}

// A cell's number is read as the table reads it, and nothing is said: the thickness and the row
// count are the leading whole number, a thickness below 100 ignored (the edit accepted), a row
// count outside 2..9 refused; the elevations are metres cut to the millimetre, a 0 read from a
// text without the digit 0 being 基础 (起标高) or 顶 (止标高). Only an elevation past 32-bit
// millimetres, which would wrap, is refused.
TEST(WallTableGrid, ACellsNumberIsReadAsTheTableReadsItWithoutAWord) {
    WallHost host;
    const struct {
        int column;
        const wchar_t* typed;
        bool accepted;
        const wchar_t* shown;
    } cases[] = {
        {3, L"99", true, L"200"},
        {3, L"abc", true, L"200"},
        {3, L"250mm", true, L"250"},
        {3, L"300.9", true, L"300"},
        {4, L"10", false, L"2"},
        {4, L"3排", true, L"3"},
        {4, L"abc", false, L"2"},
        {1, L"abc", true, L"基础"},
        {1, L"", true, L"基础"},
        {1, L"0", true, L"0.000"},
        {1, L"0.0abc", true, L"0.000"},
        {1, L"3.600m", true, L"3.600"},
        {1, L"3.0009", true, L"3.000"},
        {1, L"2.01", true, L"2.010"},
        {2, L"x9", true, L"顶"},
        {2, L"-1.5", true, L"-1.500"},
        // 9 999 999 m is beyond what 32-bit millimetres hold.
        {2, L"9999999", false, L"9.900"},
    };
    for (const auto& c : cases) {
        WallTableRows rows(1);
        rows[0].from = -30;
        rows[0].to = 9900;
        Document_QBiao document(&rows);
        host.app.prompts.clear();
        EXPECT_EQ(Type(document, c.column, 0, c.typed), c.accepted) << c.column << " " << c.typed;
        EXPECT_EQ(Cell(document, c.column, 0), c.shown) << c.column << " " << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
}

TEST(WallTableGrid, BarRowsJoinedByPlus) {
    WallHost host;
    WallTableRows rows(1);
    Document_QBiao document(&rows);
    EXPECT_TRUE(Type(document, 5, 0, L"C12@200+C10@200"));
    EXPECT_EQ(Cell(document, 5, 0), L"C12@200+C10@200");
    rows[0].rowCount = 3;
    rows[0].rows[2].horizontal = sys::RebarAltSpacingSpec::FromText(L"C8@100");
    EXPECT_TRUE(Type(document, 5, 0, L"C14@150+C16@150"));
    EXPECT_EQ(Cell(document, 5, 0), L"C14@150+C16@150+C8@100") << "row 3 keeps its notation";
    EXPECT_TRUE(Type(document, 5, 0, L"C12@200"));
    EXPECT_EQ(Cell(document, 5, 0), L"C12@200") << "one notation for equal rows";
    EXPECT_TRUE(Type(document, 6, 0, L"junk+C10@150"));
    EXPECT_EQ(Cell(document, 6, 0), L"C12@200+C10@150+C12@200") << "an invalid part changes nothing";
}

// Typed bar layers on a row of four, as shown, and the shown text reads back to rows that show
// the same (the last inputs are ones the notation fuzz target found). Grade code 10 is shown
// "J", which no reader takes, so a part of that grade changes nothing.
TEST(WallTableGrid, ShownBarLayersReadBack) {
    WallHost host;
    struct Case {
        const std::wstring typed;
        const wchar_t* shown;
    };
    const Case cases[] = {
        {L"C10@150", L"C10@150"},
        {L"C10/8@150+C10@150", L"C10/8@150+C10@150+C12@200+C12@200"},
        {L"C%%13910@200", L"C12@200"},
        {L"\u008b10@200", L"C12@200"},
        {L"C10@200+\u008b10@150+C8@100", L"C10@200+C12@200+C8@100+C12@200"},
        // A second diameter equal to the first is not shown, so those rows show as one.
        {L"C10@200+C10/C10@200+C10@200+C10@200", L"C10@200"},
        {L"C10@200+C10/C1C10@200+C10/C10@200\u0001 0@200\u0001+C10/C1C10@200 155~0", L"C10@200"},
        {L"C10@22+Cq0/C10@22\u0013@22+C10/C10@22\u0013@5", L"C10@22+C10@22+C10@22+C12@200"},
    };
    for (const Case& c : cases) {
        for (const bool horizontal : {false, true}) {
            WallTableRow row;
            row.rowCount = 4;
            EXPECT_TRUE(ParseRebarLayers(row, horizontal, c.typed));
            const std::wstring shown = FormatRebarLayers(row, horizontal);
            EXPECT_EQ(shown, c.shown) << c.typed.size();
            WallTableRow again;
            again.rowCount = 4;
            ParseRebarLayers(again, horizontal, shown);
            EXPECT_EQ(FormatRebarLayers(again, horizontal), shown);
        }
    }
}

} // namespace
} // namespace durvane
