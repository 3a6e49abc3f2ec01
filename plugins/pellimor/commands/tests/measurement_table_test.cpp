// The column measurement table: its file layout, order, reading and the measured-value rule.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/kernel/codepage.h"
#include "plugins/pellimor/commands/measurement_table.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

using pellimor::MeasurementTable;

// Checks the table by itself, with no building model: writing it as JSON, sorting it, reading it
// back from a file, a text or a parsed tree, and the two small rules for measured values. Tests
// that need real files work in a folder of their own, made by the helper's constructor and removed
// with its contents by the destructor. Entry() builds table rows from diameter and value pairs. A
// value goes out as a bar's Length, while the value read back is its Measure, so a saved table
// does not return the numbers it was built with.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quarnel-mt-XXXXXX").string();
        // mkdtemp replaces the six X in the string itself, so the path is taken from the pattern
        // afterwards. A constructor cannot use ASSERT, which returns a value-less result, hence
        // ADD_FAILURE.
        if (mkdtemp(pattern.data()) == nullptr) ADD_FAILURE() << "mkdtemp failed";
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    std::filesystem::path Path(const char* name) const { return path_ / name; }
    std::wstring Wide(const char* name) const {
        const std::string s = Path(name).string();
        return std::wstring(s.begin(), s.end());
    }
    void Write(const char* name, const std::string& bytes) const {
        // Binary mode keeps the bytes as given, so a text read, edited and written back differs
        // only by the edit.
        std::ofstream out(Path(name), std::ios::binary);
        out << bytes;
    }
    std::string Read(const char* name) const {
        std::ifstream in(Path(name), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

private:
    std::filesystem::path path_;
};

pellimor::MeasurementEntry Entry(const wchar_t* number, const wchar_t* name,
                                 std::vector<std::pair<int, int>> bars) {
    pellimor::MeasurementEntry e{number, name, {}};
    // The grade is fixed at 3, which the file shows as the letter C: diameter 25 is written as
    // "C25".
    for (auto [diameter, value] : bars) e.bars.push_back({sys::GradeDiameter(3, diameter), value});
    return e;
}

TEST(MeasurementTable, TheExportIsWrittenInTheFileLayout) {
    MeasurementTable table;
    table.floorName = L"F3";
    // The negative value shows that the length is written without its sign: -600 becomes
    // "Length":600.
    table.entries.push_back(Entry(L"1", L"KZ", {{25, 1200}, {25, -600}}));
    table.entries.push_back(Entry(L"2", L"GZ", {{22, 500}}));
    sys::XmlNode root;
    table.WriteTree(root);
    std::vector<char> out;
    root.WriteJson(out, 0, CP_GBK);
    // The whole text is compared, blanks and line breaks included, so any change to the layout
    // shows up here. Measure is 0 for each bar, the place where the user types.
    EXPECT_EQ(std::string(out.begin(), out.end()),
              "{\n \"Name\":\"F3\",\n \"Pillars\":[\n {\n  \"Number\":\"1\",\n  \"Name\":\"KZ\",\n"
              "  \"Rebars\":[\n  {\"Diam\":\"C25\",\"Measure\":0,\"Length\":1200},\n"
              "  {\"Diam\":\"C25\",\"Measure\":0,\"Length\":600}]\n },\n {\n  \"Number\":\"2\",\n"
              "  \"Name\":\"GZ\",\n  \"Rebars\":[\n  {\"Diam\":\"C22\",\"Measure\":0,\"Length\":500}]\n }]\n}");
}

TEST(MeasurementTable, NumbersSortWithDigitRunsAsNumbers) {
    MeasurementTable table;
    // Compared as text the order would be "10", "1A", "2"; with digit runs read as numbers it is 1
    // followed by a letter, then 2, then 10.
    for (const wchar_t* n : {L"2", L"10", L"1A"}) table.entries.push_back(Entry(n, L"KZ", {}));
    table.SortByNumber();
    ASSERT_EQ(table.entries.size(), 3u);
    EXPECT_EQ(table.entries[0].number, L"1A");
    EXPECT_EQ(table.entries[1].number, L"2");
    EXPECT_EQ(table.entries[2].number, L"10");
}

TEST(MeasurementTable, AFileWithMeasuredValuesReadsBackWithQuotesAndUnderscores) {
    TempFolder folder;
    MeasurementTable table;
    table.floorName = L"3层";
    table.entries.push_back(Entry(L"KZ_\"1\"", L"柱_\"甲\"", {{20, 900}, {18, 700}}));
    ASSERT_TRUE(table.Save(folder.Wide("t.mt").c_str()));

    // The user types the measured values over the zeros.
    std::string text = folder.Read("t.mt");
    // The first match belongs to the first bar, diameter 20. The 11 in the replacement is the
    // length of the searched text: nine characters for the quoted word, the colon and the zero.
    const std::size_t first = text.find("\"Measure\":0");
    ASSERT_NE(first, std::string::npos);
    text.replace(first, 11, "\"Measure\":1250.7");
    folder.Write("t.mt", text);

    MeasurementTable back;
    ASSERT_EQ(back.Load(folder.Wide("t.mt").c_str()), MeasurementTable::LoadResult::kRead);
    EXPECT_EQ(back.floorName, L"3层");
    ASSERT_EQ(back.entries.size(), 1u);
    EXPECT_EQ(back.entries[0].number, L"KZ_\"1\"");
    EXPECT_EQ(back.entries[0].memberName, L"柱_\"甲\"");
    ASSERT_EQ(back.entries[0].bars.size(), 2u);
    // 1250.7 is cut, not rounded. The second bar was left at 0 and reads as 0, not as the 700 it
    // was saved with.
    EXPECT_EQ(back.entries[0].bars[0].value, 1250);
    EXPECT_EQ(back.entries[0].bars[1].value, 0);
    EXPECT_EQ(back.entries[0].bars[1].spec.DiameterInt(), 18);
    EXPECT_EQ(back.entries[0].bars[1].spec.grade, 3);
}

// The text read entry by entry as it is parsed gives the table that the reading of its whole
// tree gives: every child of the root an entry whatever its name, an entry without bars, a
// measured value typed with decimals (its whole millimetres), a missing one (0), a bad grade.
TEST(MeasurementTable, ATextReadAsItIsParsedReadsAsItsTree) {
    // The third entry comes from "Other", and its bars from a list called "R", so neither name is
    // needed for reading. The spec "x" and the quoted "40" show that a bad grade does not drop the
    // bar or its value.
    const wchar_t text[] =
        L"{\"Name\":\"3层\",\"Pillars\":[{\"Number\":\"1\",\"Name\":\"KZ\",\"Rebars\":["
        L"{\"Diam\":\"C25\",\"Measure\":1250.7},{\"Diam\":\"C18\"},{\"Diam\":\"x\",\"Measure\":\"40\"}]},"
        L"{\"Number\":\"2\"}],\"Other\":[{\"Name\":\"GZ\",\"R\":[{\"Measure\":7}]}]}";
    sys::XmlNode root;
    root.ParseJson(text);
    const MeasurementTable tree = MeasurementTable::ReadTree(root);
    const MeasurementTable read = MeasurementTable::ReadText(text);
    EXPECT_EQ(read.floorName, L"3层");
    ASSERT_EQ(tree.entries.size(), 3u);
    // The sizes are asserted before the loops, which use one index for both tables.
    ASSERT_EQ(read.entries.size(), tree.entries.size());
    for (std::size_t i = 0; i < tree.entries.size(); ++i) {
        EXPECT_EQ(read.entries[i].number, tree.entries[i].number) << i;
        EXPECT_EQ(read.entries[i].memberName, tree.entries[i].memberName) << i;
        ASSERT_EQ(read.entries[i].bars.size(), tree.entries[i].bars.size()) << i;
        for (std::size_t b = 0; b < tree.entries[i].bars.size(); ++b) {
            EXPECT_EQ(read.entries[i].bars[b].value, tree.entries[i].bars[b].value) << i << " " << b;
            EXPECT_EQ(read.entries[i].bars[b].spec.grade, tree.entries[i].bars[b].spec.grade) << i << " " << b;
            EXPECT_EQ(read.entries[i].bars[b].spec.DiameterInt(), tree.entries[i].bars[b].spec.DiameterInt());
        }
    }
    EXPECT_EQ(read.entries[0].bars[0].value, 1250);
    EXPECT_EQ(read.entries[0].bars[1].value, 0);
    EXPECT_EQ(read.entries[0].bars[2].value, 40);
    EXPECT_EQ(read.entries[1].bars.size(), 0u);
    EXPECT_EQ(read.entries[2].memberName, L"GZ");
    EXPECT_EQ(read.entries[2].bars[0].value, 7);
}

TEST(MeasurementTable, AFileThatDoesNotReadChangesNothing) {
    TempFolder folder;
    MeasurementTable table;
    table.floorName = L"F1";
    table.entries.push_back(Entry(L"1", L"KZ", {{20, 500}}));
    ASSERT_TRUE(table.Save(folder.Wide("good.mt").c_str()));
    const std::string good = folder.Read("good.mt");

    // A file cut in half, a well-formed one whose list of columns is empty, a string that is not
    // closed, and a negative number as the name: each is refused as a syntax error.
    const std::string broken[] = {good.substr(0, good.size() / 2), "{\"Name\":\"F1\",\"Pillars\":[]}",
                                  "{\"Name\":\"F1", "{\"Name\":-1}"};
    for (const std::string& bytes : broken) {
        folder.Write("bad.mt", bytes);
        // A fresh copy for each case, so one that did alter the table could not hide behind the
        // next.
        MeasurementTable kept = table;
        EXPECT_EQ(kept.Load(folder.Wide("bad.mt").c_str()), MeasurementTable::LoadResult::kSyntaxError)
            << bytes;
        EXPECT_EQ(kept.floorName, L"F1");
        EXPECT_EQ(kept.entries.size(), 1u);
    }
    MeasurementTable kept = table;
    // A missing file has its own result, so a caller can tell it from one that does not parse.
    EXPECT_EQ(kept.Load(folder.Wide("none.mt").c_str()), MeasurementTable::LoadResult::kNoFile);
    EXPECT_EQ(kept.entries.size(), 1u);
}

TEST(MeasurementTable, AFailedSaveIsReported) {
    TempFolder folder;
    // "file" is a plain file, so nothing can be created beneath it and the save has to return
    // false.
    folder.Write("file", "x");
    MeasurementTable table;
    table.floorName = L"F1";
    EXPECT_FALSE(table.Save(folder.Wide("file/t.mt").c_str()));
}

TEST(MeasurementTable, MeasuredValuesAndTheTenMillimetreRule) {
    // The measured value typed into the file is the whole number its text begins with, after
    // blanks and a sign; 0 when none begins it; held at the int's ends beyond them.
    const struct {
        // A null text is allowed and gives 0; the failure message swaps in "(none)" for it, as a
        // null pointer must not be streamed.
        const wchar_t* text;
        int value;
    } typed[] = {{L"1250.7", 1250}, {L"", 0},        {L"99999999999", INT_MAX}, {L"-50", -50},
                 {L" 1250", 1250},  {L"+30mm", 30},  {L"abc", 0},                {L"-99999999999", INT_MIN},
                 {nullptr, 0}};
    for (const auto& t : typed)
        EXPECT_EQ(MeasurementTable::LeadingInteger(t.text), t.value) << (t.text != nullptr ? t.text : L"(none)");
    struct Case {
        double modelled;
        int measured;
        bool moves;
    };
    // The difference is taken with the model's fraction: 1210 against 1200.5 is 9.5 and moves
    // nothing, while against 1200 it is 10 and does. A measured 0 means no measurement, so it
    // moves nothing although it is 1200 away.
    const Case cases[] = {{1200, 1209, false}, {1200, 1191, false}, {1200, 1210, true},
                          {1200, 1190, true},  {1200.5, 1210, false}, {1200, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(MeasurementTable::MeasuredValueMovesBar(c.modelled, c.measured), c.moves)
            << c.modelled << " " << c.measured;
}

} // namespace
