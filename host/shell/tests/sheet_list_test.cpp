// The drawing-sheet list: the recorded order first, then the sheets the record does not
// name in listing order, and the cases where there is no usable record or folder.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/shell/app_f.h"
#include "host/shell/sheet_list.h"
#include "platform/dialogs/message_box.h"
#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

namespace fs = std::filesystem;

class SheetListTest : public ::testing::Test {
protected:
    void SetUp() override {
        project_ = fs::temp_directory_path() / ("host_sheet_list_" + std::to_string(::getpid()));
        fs::remove_all(project_);
        fs::create_directories(Sheets());
    }
    void TearDown() override { fs::remove_all(project_); }
    fs::path Sheets() const { return project_ / "图纸"; }
    void Touch(const char* name) { std::ofstream(Sheets() / name) << "dwg"; }
    // Directory.xml is 8-bit text in code page 936.
    void Record(const std::string& content) { std::ofstream(Sheets() / "Directory.xml", std::ios::binary) << content; }
    // The listed paths, each without the sheet folder in front (checked to be there).
    std::vector<std::wstring> List() {
        std::vector<std::wstring> out{L"kept"};
        ListDrawingFilesOf(project_.wstring(), out);
        EXPECT_EQ(out.front(), L"kept") << "the list is appended to";
        std::vector<std::wstring> names;
        const std::wstring prefix = project_.wstring() + L"\\图纸\\";
        for (std::size_t i = 1; i < out.size(); ++i) {
            EXPECT_EQ(out[i].compare(0, prefix.size(), prefix), 0) << "full path in 图纸";
            names.push_back(out[i].substr(prefix.size()));
        }
        return names;
    }
    fs::path project_;
};

using Names = std::vector<std::wstring>;

TEST_F(SheetListTest, RecordedSheetsComeFirstInTheirOrder) {
    Touch("A.dwg");
    Touch("B.dwg");
    Touch("C.dwg");
    Record("<Directory><Item>B</Item><Item>A</Item></Directory>");
    EXPECT_EQ(List(), (Names{L"B.dwg", L"A.dwg", L"C.dwg"}));
}

TEST_F(SheetListTest, RecordOrdersWhatIsThere) {
    struct Case {
        std::string record; // empty: no record
        Names expected;
        bool damaged = false; // told, and its bytes kept as "Directory.xml.damaged"
    };
    // "一层" in code page 936.
    const std::string first = "\xD2\xBB\xB2\xE3";
    const Case cases[] = {
        {"", {L"A.dwg", L"B.dwg", L"C.dwg", L"一层.dwg"}},
        {"<Directory><S>Gone</S><S>C</S><S note=\"blank\"/><S>" + first + "</S></Directory>",
         {L"C.dwg", L"一层.dwg", L"A.dwg", L"B.dwg"}},                                     // a gone sheet is skipped
        {"<directory><S>C</S></directory>", {L"C.dwg", L"A.dwg", L"B.dwg", L"一层.dwg"}}, // root name without case
        {"<Order><S>C</S></Order>", {L"A.dwg", L"B.dwg", L"C.dwg", L"一层.dwg"}, true}, // another root: aside
        {"<Directory><S>C</S>", {L"A.dwg", L"B.dwg", L"C.dwg", L"一层.dwg"}, true},     // damaged: aside
        {"<Directory><S>b</S><S>C.dwg</S><S>B</S></Directory>",
         {L"B.dwg", L"A.dwg", L"C.dwg", L"一层.dwg"}}, // names compared exactly, without ".dwg"
    };
    static std::vector<std::wstring> told;
    PlatformSetMessageBoxHook(
        [](void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
            told.emplace_back(text);
            return IDOK;
        },
        nullptr);
    for (const char* name : {"A.dwg", "B.dwg", "C.dwg", "一层.dwg", "notes.txt"}) Touch(name);
    for (const Case& c : cases) {
        sys::ForgetKeptFiles();
        told.clear();
        fs::remove(Sheets() / "Directory.xml");
        fs::remove(Sheets() / "Directory.xml.damaged");
        if (!c.record.empty()) Record(c.record);
        EXPECT_EQ(List(), c.expected) << c.record;
        EXPECT_EQ(List(), c.expected) << c.record;
        EXPECT_EQ(told.size(), c.damaged ? 1u : 0u) << c.record << " told once, however often listed";
        std::ifstream copy(Sheets() / "Directory.xml.damaged", std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(copy), {}), c.damaged ? c.record : "") << c.record;
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
    sys::ForgetKeptFiles();
}

// A record that is there but does not read orders nothing and is kept: it is not read
// again while the project is open (a read that works later does not lift the mark), and the
// saves leave it alone until the user arranges the sheets again.
TEST_F(SheetListTest, ARecordThatDoesNotReadIsKept) {
    for (const char* name : {"A.dwg", "B.dwg"}) Touch(name);
    const std::string record = "<Directory><S>B</S></Directory>";
    Record(record);
    const std::wstring path = project_.wstring() + L"\\图纸\\Directory.xml";
    static std::vector<std::wstring> told;
    told.clear();
    PlatformSetMessageBoxHook(
        [](void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
            told.emplace_back(text);
            return IDOK;
        },
        nullptr);
    sys::ForgetKeptFiles();
    PlatformSetFileFault(PLATFORM_FAULT_READ, ERROR_READ_FAULT, 0);
    const Names faulted = List();
    PlatformSetFileFault(0, 0, 0);
    EXPECT_EQ(faulted, (Names{L"A.dwg", L"B.dwg"}));
    EXPECT_TRUE(sys::IsKeptFile(path.c_str()));
    EXPECT_EQ(List(), (Names{L"A.dwg", L"B.dwg"})) << "not read again";
    PlatformSetMessageBoxHook(nullptr, nullptr);
    ASSERT_EQ(told.size(), 1u) << "told once";
    EXPECT_NE(told[0].find(L"Directory.xml"), std::wstring::npos);
    EXPECT_NE(told[0].find(L"系统无法从指定的设备上读取"), std::wstring::npos);
    sys::XmlNode other(L"Directory");
    other.AddChild(L"R")->SetText(L"A");
    EXPECT_TRUE(other.SaveFile(path.c_str()));
    std::ifstream in(Sheets() / "Directory.xml", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), record) << "left alone by a save";
    // The project opened again: the record reads and orders the sheets.
    sys::ForgetKeptFiles();
    EXPECT_EQ(List(), (Names{L"B.dwg", L"A.dwg"}));
}

TEST_F(SheetListTest, NoFolderNoSheets) {
    fs::remove_all(Sheets());
    EXPECT_TRUE(List().empty());
    std::ofstream(Sheets()) << "a file where the folder should be";
    EXPECT_TRUE(List().empty());
}

TEST_F(SheetListTest, FolderEntriesNamedLikeSheetsAreListed) {
    fs::create_directories(Sheets() / "Old.dwg");
    Touch("New.dwg");
    EXPECT_EQ(List(), (Names{L"New.dwg", L"Old.dwg"}));
}

TEST_F(SheetListTest, UnreachableNetworkStoreListsNothing) {
    std::vector<std::wstring> out;
    ListDrawingFilesOf(L"IP:127.0.0.1:1\\工程", out);
    EXPECT_TRUE(out.empty());
}

TEST_F(SheetListTest, NoOpenProjectLeavesTheListAlone) {
    ASSERT_EQ(theAppF.GetDocument(), nullptr);
    std::vector<std::wstring> out{L"kept"};
    ListDrawingFiles(out);
    EXPECT_EQ(out, Names{L"kept"});
}

} // namespace
