// The sheet tree and its files: unique names for cut sheets, the records written for a
// sheet, renaming, deleting and moving sheets, and the order file the tree writes (read back
// by the sheet listing).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/project/sheet_file_view.h"
#include "host/project/sheet_names.h"
#include "host/project/sheet_services.h"
#include "host/project/sheet_view_tree.h"
#include "host/shell/sheet_list.h"
#include "platform/afx/wnd.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"

namespace fs = std::filesystem;

namespace {

// The tests drive a real tree window over a scratch folder, while the exchange library, the name
// prompt and the message box are replaced by functions that write what they were given into one
// Recorded. Those functions take no captures, so they reach it through g_recorded, which SetUp
// points at the fixture's own member and TearDown clears. The replacements sit in the global table
// SheetServiceLinks, which single tests change further, so it is saved before the first change and
// put back at the end. A test sets the answer it wants, calls the tree or the pane, then compares
// the tree, the disk and the record.
struct Recorded {
    std::vector<std::int32_t> kinds;
    std::vector<std::wstring> reads;
    std::vector<std::wstring> messages;
    std::wstring askAnswerText;
    // Only 1 makes the replaced prompt put askAnswerText in place of the offered text. The tests
    // use 3 for the name tool; the default 2 leaves the text as it was offered.
    int askAnswer = 2;
    std::vector<std::wstring> asked;
};
Recorded* g_recorded = nullptr;

int CALLBACK RecordBox(void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
    g_recorded->messages.emplace_back(text);
    return IDOK;
}

// Paths between wide text and the file system, as UTF-8 whatever the process locale.
std::wstring W(const fs::path& p) {
    // u8string gives char8_t units, so they are copied into a plain string that
    // MultiByteToWideChar can take.
    const std::u8string u = p.u8string();
    const std::string bytes(u.begin(), u.end());
    // One wide character per UTF-8 byte is always enough, plus one for the NUL. The length -1
    // makes the call convert and count the NUL too, hence the minus 1: the two characters "图纸" are
    // 6 bytes, the buffer holds 7, the call returns 3 and 2 stay.
    std::wstring out(bytes.size() + 1, L'\0');
    out.resize(static_cast<std::size_t>(
        MultiByteToWideChar(CP_UTF8, 0, bytes.c_str(), -1, out.data(), static_cast<int>(out.size())) - 1));
    return out;
}
fs::path P(const std::wstring& w) {
    // No wide character needs more than four UTF-8 bytes. For "图纸" that gives 2 * 4 + 1 = 9 bytes
    // of room; the call returns 7 with the NUL, and 6 stay.
    std::string bytes(w.size() * 4 + 1, '\0');
    bytes.resize(static_cast<std::size_t>(
        WideCharToMultiByte(CP_UTF8, 0, w.c_str(), -1, bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr) - 1));
    // A path built from char8_t text is read as UTF-8; from plain char it would be read in the
    // platform's narrow encoding.
    return fs::path(std::u8string(bytes.begin(), bytes.end()));
}

// The test library builds a new fixture for every test, so records, tree and control start fresh.
// The global links, the box hook and the static variables inside some tests outlive one test and
// have to be set or put back explicitly.
class SheetTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before any replacement is installed, because each of them uses this pointer without
        // checking it.
        g_recorded = &recorded_;
        folder_ = fs::temp_directory_path() /
                  ("sheet_tree_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        fs::create_directories(folder_ / u8"图纸");
        // The path ends in a slash, so tests append a bare file name to it. Its parent, folder_,
        // plays the project folder that the sheet listing is given.
        sheets_ = W(folder_ / u8"图纸") + L"/";
        // The copy must be taken before the links below are replaced; otherwise TearDown would put
        // the replacements back and the next test would inherit them.
        saved_ = SheetServiceLinks();
        SheetServices& links = SheetServiceLinks();
        // Every read succeeds and yields one line whatever the file holds, so a sheet shown
        // through this link has exactly one object. The recorded paths let a test count how often
        // a file was read.
        links.readDwgFile = [](const wchar_t* path, sys::CadEntityList* target, SheetServices::Progress) {
            g_recorded->reads.emplace_back(path);
            sys::CadEntry entry;
            entry.entity = std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(100, 0));
            target->push_back(std::move(entry));
            return DwgRead::kRead;
        };
        // Clearing here makes kinds describe the latest write only, so a test can write several
        // sheets and compare each on its own.
        links.beginDwgWrite = [] { g_recorded->kinds.clear(); };
        links.writeDwgRecord = [](std::int32_t kind, const void*, std::int32_t) { g_recorded->kinds.push_back(kind); };
        // A real file is left at the path because the tests look for the written sheet on disk.
        links.endDwgWrite = [](const wchar_t* path) {
            std::ofstream(P(path)) << "dwg";
            return true;
        };
        // The offered text is recorded before it is replaced, so asked holds what the tree
        // proposed and not what was typed.
        links.askSheetName = [](HWND, std::wstring& text) {
            g_recorded->asked.push_back(text);
            if (g_recorded->askAnswer == 1) text = g_recorded->askAnswerText;
            return g_recorded->askAnswer;
        };
        PlatformSetMessageBoxHook(&RecordBox, nullptr);

        LPCWSTR windowClass = AfxRegisterWndClass(0, nullptr, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        ASSERT_TRUE(parent_.CreateEx(0, windowClass, L"sheets", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr, nullptr));
        const RECT rect{0, 0, 300, 200};
        ASSERT_TRUE(tree_.Create(WS_CHILD | WS_VISIBLE | TVS_HASLINES, rect, &parent_, 4));
    }

    void TearDown() override {
        // The child window goes before its parent. The links and the box hook are put back only
        // after both windows are gone, so a call made while they close still meets the
        // replacements and a valid g_recorded.
        tree_.DestroyWindow();
        parent_.DestroyWindow();
        PlatformSetMessageBoxHook(nullptr, nullptr);
        SheetServiceLinks() = saved_;
        g_recorded = nullptr;
        // The overload with an error code does not throw, so a folder that cannot be removed does
        // not fail the test.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // Makes the file on disk but does not list it in the tree. Its content is no drawing, which
    // does not matter as long as reads go through the replaced link.
    std::wstring Touch(const std::wstring& name) {
        const std::wstring path = sheets_ + name;
        std::ofstream(P(path)) << "dwg";
        return path;
    }

    // The labels in the order shown. Files opened from outside the project are siblings of the
    // project root, so they do not appear here.
    std::vector<std::wstring> Children() {
        std::vector<std::wstring> names;
        for (HTREEITEM i = tree_.GetChildItem(tree_.ProjectRoot()); i; i = tree_.GetNextSiblingItem(i))
            names.push_back(tree_.GetItemText(i));
        return names;
    }

    // Counts from 0 and gives null when there are fewer sheets: with one sheet, Child(0) is that
    // sheet and Child(1) is null.
    HTREEITEM Child(int n) {
        HTREEITEM i = tree_.GetChildItem(tree_.ProjectRoot());
        while (i && n-- > 0) i = tree_.GetNextSiblingItem(i);
        return i;
    }

    Recorded recorded_;
    SheetServices saved_;
    fs::path folder_;
    std::wstring sheets_;
    CWnd parent_;
    CViewTree tree_;
    DwgViewControl control_;
};

// The buffer carries the typed name in and the full path out, and a false result means a path was
// made. Outer spaces are dropped, "<" and ">" become round brackets, "*" becomes "x", and the
// other forbidden characters become "_": the four after "q" give "q____".
TEST_F(SheetTreeTest, CutSheetNamesAreCleanedAndMadeUnique) {
    const struct {
        const wchar_t* typed;
        const wchar_t* file;
    } cases[] = {
        {L"a/b:c", L"a_b_c.dxf"},       {L"a/b:c", L"a_b_c(1).dxf"}, {L"  a/b:c ", L"a_b_c(2).dxf"},
        {L"<x*y>", L"(xxy).dxf"},       {L"q?\"|\\", L"q____.dxf"},
    };
    for (const auto& c : cases) {
        wchar_t buffer[kSheetNameBuffer] = {};
        wcscpy(buffer, c.typed);
        ASSERT_FALSE(MakeUniqueSheetPathIn(sheets_, buffer)) << c.typed;
        EXPECT_EQ(std::wstring(buffer), sheets_ + c.file);
        // The file takes the name for the next round. That is why the same typed name gives a_b_c,
        // then a_b_c(1), then a_b_c(2).
        std::ofstream(P(buffer)) << "dwg";
    }
    // A DWG sheet of the same name takes the name as well.
    std::ofstream(P(sheets_ + L"一层.dwg")) << "dwg";
    wchar_t taken[kSheetNameBuffer] = L"一层";
    ASSERT_FALSE(MakeUniqueSheetPathIn(sheets_, taken));
    EXPECT_EQ(std::wstring(taken), sheets_ + L"一层(1).dxf");
    // Nothing is left after the spaces are dropped, so no path is made and the result is true.
    wchar_t blank[kSheetNameBuffer] = L"   ";
    EXPECT_TRUE(MakeUniqueSheetPathIn(sheets_, blank));
    // A buffer without its NUL is no name, and nothing is read past it.
    wchar_t full[kSheetNameBuffer];
    std::fill(std::begin(full), std::end(full), L'a');
    EXPECT_TRUE(MakeUniqueSheetPathIn(sheets_, full));
    // A sheet folder that is not there yet is made.
    fs::remove_all(folder_ / u8"图纸");
    wchar_t first[kSheetNameBuffer] = L"一层";
    EXPECT_FALSE(MakeUniqueSheetPathIn(sheets_, first));
    EXPECT_TRUE(fs::is_directory(folder_ / u8"图纸"));
}

TEST_F(SheetTreeTest, ContainsFileNameIgnoresCase) {
    EXPECT_TRUE(ContainsFileName({L"A.DWG", L"b.dwg"}, L"a.dwg"));
    EXPECT_FALSE(ContainsFileName({L"A.DWG"}, L"a(1).dwg"));
}

TEST_F(SheetTreeTest, WritingASheetSendsTheTextStyleFirstThenOneRecordPerEntity) {
    std::vector<sys::CadEntity*> none;
    // A sheet without entities is still written: the text style record 256 goes alone and the
    // result is true.
    EXPECT_TRUE(WriteSheetDwg(none, (sheets_ + L"empty.dwg").c_str()));
    EXPECT_EQ(recorded_.kinds, (std::vector<std::int32_t>{256}));
    EXPECT_TRUE(fs::exists(folder_ / u8"图纸" / u8"empty.dwg"));

    sys::CadLine line(sys::Point2d(0, 0), sys::Point2d(1, 1));
    auto text = std::make_unique<sys::CadText>();
    std::vector<sys::CadEntity*> two{&line, text.get()};
    EXPECT_TRUE(WriteSheetDwg(two, (sheets_ + L"two.dwg").c_str()));
    // The style comes once, then the entities in list order: 1 for the line, 3 for the text.
    EXPECT_EQ(recorded_.kinds, (std::vector<std::int32_t>{256, 1, 3}));

    // The records can still be sent, but without the link that ends the write no file is made, and
    // the caller must learn of it.
    SheetServiceLinks().endDwgWrite = nullptr;
    EXPECT_FALSE(WriteSheetDwg(two, (sheets_ + L"none.dwg").c_str()));
}

TEST_F(SheetTreeTest, SheetsAreNamedByTheirFileAndOutsideFilesComeFirstSelected) {
    tree_.AddSheet(Touch(L"一层.dwg").c_str(), false, tree_.ProjectRoot());
    // Only the last extension is cut from the label, so "二层.v2.dwg" shows as "二层.v2". The next
    // path has no extension at all and is turned away with null.
    tree_.AddSheet(Touch(L"二层.v2.dwg").c_str(), false, tree_.ProjectRoot());
    EXPECT_EQ(tree_.AddSheet((sheets_ + L"noext").c_str(), false, tree_.ProjectRoot()), nullptr);
    EXPECT_EQ(Children(), (std::vector<std::wstring>{L"一层", L"二层.v2"}));
    EXPECT_EQ(tree_.GetSelectedItem(), nullptr);

    // This file is never made: listing a sheet does not need the file to exist. The true argument
    // selects the new item, while the sheets added above with false left the selection empty.
    HTREEITEM outside = tree_.AddSheet(L"/elsewhere/外部.dwg", true, nullptr);
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(tree_.GetRootItem(), outside);
    EXPECT_EQ(tree_.GetSelectedItem(), outside);
    EXPECT_EQ(tree_.ItemOf(outside)->isProjectSheet, 0);
    EXPECT_EQ(tree_.ItemOf(Child(0))->isProjectSheet, 1);
}

TEST_F(SheetTreeTest, MovingSheetsKeepsTheMovedSheetSelectedAndCountsChanges) {
    for (const wchar_t* n : {L"A.dwg", L"B.dwg", L"C.dwg"}) tree_.AddSheet(Touch(n).c_str(), false, tree_.ProjectRoot());
    tree_.SelectItem(Child(0));
    // The first sheet cannot go higher, so the order stays and no change is counted. The same
    // holds for the last sheet moved down at the end of the test.
    tree_.MoveSelectedUp();
    EXPECT_EQ(tree_.changeCount, 0);
    tree_.MoveSelectedDown();
    EXPECT_EQ(Children(), (std::vector<std::wstring>{L"B", L"A", L"C"}));
    EXPECT_EQ(tree_.GetSelectedItem(), Child(1));
    EXPECT_EQ(tree_.GetItemText(tree_.GetSelectedItem()), L"A");
    // The path travels with the label; if only the text moved, the item would open the wrong file.
    EXPECT_EQ(std::wstring(tree_.ItemOf(Child(1))->path), sheets_ + L"A.dwg");
    EXPECT_EQ(tree_.changeCount, 1);
    tree_.SelectItem(Child(2));
    tree_.MoveSelectedDown();
    EXPECT_EQ(tree_.changeCount, 1);
}

TEST_F(SheetTreeTest, TheOrderFileIsReadBackAsTheSheetOrder) {
    for (const wchar_t* n : {L"A.dwg", L"B.dwg", L"C.dwg"}) tree_.AddSheet(Touch(n).c_str(), false, tree_.ProjectRoot());
    // The sheets were only added, which counts as no change, so the write is skipped.
    tree_.WriteDirectoryTo(sheets_);
    EXPECT_FALSE(fs::exists(folder_ / u8"图纸" / "Directory.xml")) << "nothing changed, nothing written";
    tree_.SelectItem(Child(2));
    // From A, B, C the first move gives A, C, B and the second C, A, B. That is neither the name
    // order nor the order of adding, so the listing below can only have it from the order file.
    tree_.MoveSelectedUp();
    tree_.MoveSelectedUp();
    tree_.WriteDirectoryTo(sheets_);
    std::vector<std::wstring> listed;
    // The listing takes the project folder, not the sheet folder, and joins its paths with
    // backslashes, unlike sheets_.
    ListDrawingFilesOf(W(folder_), listed);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], W(folder_) + L"\\图纸\\C.dwg");
    EXPECT_EQ(listed[1], W(folder_) + L"\\图纸\\A.dwg");
    EXPECT_EQ(listed[2], W(folder_) + L"\\图纸\\B.dwg");
}

TEST_F(SheetTreeTest, DeletingTheLastSheetLeavesTheOldOrderFile) {
    tree_.AddSheet(Touch(L"A.dwg").c_str(), false, tree_.ProjectRoot());
    tree_.SelectItem(Child(0));
    tree_.MoveSelectedUp();
    // A single sheet has nowhere to move, so the count is raised by hand to get a first order file
    // written.
    ++tree_.changeCount;
    tree_.WriteDirectoryTo(sheets_);
    const auto written = fs::last_write_time(folder_ / u8"图纸" / "Directory.xml");
    tree_.DeleteSelectedSheet(&control_);
    EXPECT_FALSE(fs::exists(folder_ / u8"图纸" / "A.dwg"));
    EXPECT_TRUE(Children().empty());
    // With no sheet left the tree writes nothing, so the file keeps the time noted before the
    // deletion.
    tree_.WriteDirectoryTo(sheets_);
    EXPECT_EQ(fs::last_write_time(folder_ / u8"图纸" / "Directory.xml"), written);
}

TEST_F(SheetTreeTest, RenamingChecksTheNameAndMovesTheFile) {
    tree_.AddSheet(Touch(L"X.dwg").c_str(), false, tree_.ProjectRoot());
    // Y is on disk but not in the tree, so the "taken" case below shows that the folder is checked
    // and not just the listed sheets.
    Touch(L"Y.dwg");
    tree_.SelectItem(Child(0));

    const struct {
        const wchar_t* typed;
        const wchar_t* message;
        const wchar_t* label;
    } cases[] = {
        {L"X", nullptr, L"X"},                         // the same name: nothing happens
        {L"", nullptr, L"X"},                          // an empty name: nothing happens
        {L"Y", L"文件名已存在！", L"X"},               // taken
        {L"a:b", L"文件名存在非法字符： :", L"X"},     // not a file name
        {L"Z", nullptr, L"Z"},                         // renamed
    };
    // All cases act on the same item and build on each other. The first four must leave it as X,
    // so the last one still starts from X.dwg.
    for (const auto& c : cases) {
        recorded_.messages.clear();
        recorded_.askAnswer = 1;
        recorded_.askAnswerText = c.typed;
        tree_.RenameSelectedSheet(&control_, nullptr);
        EXPECT_EQ(tree_.GetItemText(Child(0)), c.label) << c.typed;
        if (c.message) {
            ASSERT_EQ(recorded_.messages.size(), 1u) << c.typed;
            EXPECT_EQ(recorded_.messages[0], c.message);
        } else {
            EXPECT_TRUE(recorded_.messages.empty()) << c.typed;
        }
    }
    // asked is not cleared between the cases, so its front is the very first prompt, which offered
    // the current label.
    EXPECT_EQ(recorded_.asked.front(), L"X");
    EXPECT_TRUE(fs::exists(folder_ / u8"图纸" / "Z.dwg"));
    EXPECT_FALSE(fs::exists(folder_ / u8"图纸" / "X.dwg"));
    EXPECT_EQ(std::wstring(tree_.ItemOf(Child(0))->path), sheets_ + L"Z.dwg");
    // Five attempts, but only the one that renamed the file counts.
    EXPECT_EQ(tree_.changeCount, 1);

    // A picked text is offered; "提取名称" hands the control's name tool to the tree.
    recorded_.askAnswer = 3;
    tree_.RenameSelectedSheet(&control_, L"picked");
    EXPECT_EQ(recorded_.asked.back(), L"picked");
    EXPECT_EQ(control_.Owner(), tree_.GetSafeHwnd());
    EXPECT_EQ(control_.Mode(), DwgViewControl::kModeName);
}

TEST_F(SheetTreeTest, ShowingASheetLoadsItOnceAndAMissingFileIsNamedAndLeavesTheTree) {
    tree_.AddSheet(Touch(L"A.dwg").c_str(), false, tree_.ProjectRoot());
    // This file is never made, so showing it has to fail.
    tree_.AddSheet((sheets_ + L"gone.dwg").c_str(), false, tree_.ProjectRoot());
    tree_.SelectItem(Child(0));
    tree_.ShowSelectedSheet(&control_, nullptr);
    tree_.SelectItem(Child(1));
    tree_.ShowSelectedSheet(&control_, nullptr);
    EXPECT_EQ(recorded_.messages, (std::vector<std::wstring>{L"图纸“gone.dwg”不能读取：文件不存在"}));
    EXPECT_EQ(Children(), (std::vector<std::wstring>{L"A"}));
    EXPECT_EQ(control_.CurrentSheet(), nullptr);
    tree_.SelectItem(Child(0));
    tree_.ShowSelectedSheet(&control_, nullptr);
    // The single entry proves two things: A was not read again when shown a second time, and the
    // missing file was noticed before the library was asked.
    EXPECT_EQ(recorded_.reads, (std::vector<std::wstring>{sheets_ + L"A.dwg"}));
    ASSERT_NE(tree_.ItemOf(Child(0))->drawing, nullptr);
    EXPECT_EQ(control_.CurrentSheet(), tree_.ItemOf(Child(0))->drawing);
    EXPECT_EQ(control_.CurrentSheet()->objects.size(), 1u);
    EXPECT_EQ(control_.Sheets().size(), 1u);
    EXPECT_EQ(tree_.changeCount, 0) << "nothing for the order file: the missing file was not listed";

    tree_.SelectItem(Child(0));
    // Closing takes the drawing out of the control but leaves the order of the sheets alone, so no
    // change is counted.
    tree_.CloseSelectedFile(&control_);
    EXPECT_TRUE(control_.Sheets().empty());
    EXPECT_EQ(tree_.changeCount, 0);
}

struct ReadCase {
    const char* name;
    DwgRead outcome;
    bool listed; // the item stays in the tree
    bool shown;  // its (empty) drawing is the one shown
};

// The exchange library's answer decides: a drawing it refused (and named to the user) leaves
// the tree, its drawing freed; without the library nothing is read and nothing said, and the
// sheet stays with its empty drawing.
TEST_F(SheetTreeTest, ADrawingTheLibraryRefusesLeavesTheTree) {
    // Static, so that the lambda below can use it without a capture; each case sets it before
    // opening its file.
    static DwgRead answer = DwgRead::kRead;
    // The answer is for the file "opened"; every other file reads.
    SheetServiceLinks().readDwgFile = [](const wchar_t* path, sys::CadEntityList*, SheetServices::Progress) {
        g_recorded->reads.emplace_back(path);
        return std::wstring(path).find(L"opened") != std::wstring::npos ? answer : DwgRead::kRead;
    };
    const ReadCase cases[] = {
        {"refused", DwgRead::kRefused, false, false},
        {"no library", DwgRead::kNotRead, true, true},
        {"read, nothing in it", DwgRead::kRead, true, true},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        answer = c.outcome;
        // This file is opened and shown first, so that a refusal of the second one is tried while
        // another drawing is already loaded. That one must stay listed and loaded.
        HTREEITEM kept = tree_.AddSheet(Touch(L"kept.dwg").c_str(), true, nullptr);
        tree_.ShowSelectedSheet(&control_, nullptr);
        HTREEITEM opened = tree_.AddSheet(Touch(L"opened.dwg").c_str(), true, nullptr);
        ASSERT_EQ(tree_.GetSelectedItem(), opened);
        CViewTree::Item* item = tree_.ItemOf(opened);
        ASSERT_NE(item, nullptr);
        tree_.ShowSelectedSheet(&control_, nullptr);
        std::vector<HTREEITEM> top;
        for (HTREEITEM i = tree_.GetRootItem(); i; i = tree_.GetNextSiblingItem(i)) top.push_back(i);
        // A newly opened outside file goes to the front, hence opened before kept.
        const std::vector<HTREEITEM> listed = c.listed ? std::vector<HTREEITEM>{opened, kept} : std::vector<HTREEITEM>{kept};
        EXPECT_EQ(top, listed);
        EXPECT_EQ(item->drawing != nullptr, c.listed);
        // The null check matters in the refused case: with no current sheet and no drawing, the
        // bare comparison would hold between two nulls and look like a shown sheet.
        EXPECT_EQ(control_.CurrentSheet() != nullptr && control_.CurrentSheet() == item->drawing, c.shown);
        EXPECT_EQ(control_.Sheets().size(), c.listed ? 2u : 1u);
        if (c.listed) {
            tree_.SelectItem(opened);
            tree_.CloseSelectedFile(&control_);
        }
        tree_.SelectItem(kept);
        tree_.CloseSelectedFile(&control_);
        EXPECT_TRUE(control_.Sheets().empty());
        // This test never calls ProjectRoot(), so the top level holds only the opened files and is
        // empty once they are closed. In tests that do call it, the root counts as one more
        // top-level item.
        EXPECT_EQ(tree_.GetRootItem(), nullptr);
    }
}

// A file opened again is chosen where the tree lists it, however its path is spelt; it is
// read once.
TEST_F(SheetTreeTest, AFileOpenedTwiceIsListedOnce) {
    const std::wstring sheet = Touch(L"一层.dwg");
    tree_.AddSheet(sheet.c_str(), false, tree_.ProjectRoot());
    const std::wstring outside = Touch(L"外部.dxf");
    HTREEITEM first = tree_.AddSheet(outside.c_str(), true, nullptr);
    tree_.ShowSelectedSheet(&control_, nullptr);
    // The slash at the end is dropped so that the cases can join folder and name in their own
    // spellings: with "/./", with a step up and back down plus an upper-case extension, and with a
    // backslash.
    const std::wstring folder = sheets_.substr(0, sheets_.size() - 1);
    const struct {
        std::wstring path;
        bool projectSheet;
    } cases[] = {
        {outside, false},
        {folder + L"/./外部.dxf", false},
        {folder + L"//../" + W(P(folder).filename()) + L"/外部.DXF", false},
        {folder + L"\\外部.dxf", false},
        {sheet, true}, // a sheet of the project, opened as an outside file
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(P(c.path).string());
        // Moves the selection away first; otherwise the check below could pass on the selection
        // left by the round before.
        tree_.SelectItem(tree_.ProjectRoot());
        HTREEITEM again = tree_.AddSheet(c.path.c_str(), true, nullptr);
        EXPECT_EQ(again, c.projectSheet ? Child(0) : first);
        EXPECT_EQ(tree_.GetSelectedItem(), again);
        int top = 0;
        for (HTREEITEM i = tree_.GetRootItem(); i; i = tree_.GetNextSiblingItem(i)) ++top;
        EXPECT_EQ(top, 2) << "the outside file and the root";
        EXPECT_EQ(Children().size(), 1u);
    }
    // Another file of the same name elsewhere is another file.
    fs::create_directories(folder_ / "other");
    const std::wstring elsewhere = W(folder_ / "other" / u8"外部.dxf");
    std::ofstream(P(elsewhere)) << "dwg";
    EXPECT_NE(tree_.AddSheet(elsewhere.c_str(), true, nullptr), first);
    tree_.ShowSelectedSheet(&control_, nullptr);
    tree_.SelectItem(first);
    tree_.ShowSelectedSheet(&control_, nullptr);
    // The file was read when first shown; choosing it again later must use the drawing already
    // loaded.
    EXPECT_EQ(std::count(recorded_.reads.begin(), recorded_.reads.end(), outside), 1);
}

TEST_F(SheetTreeTest, TheCutToolsNameAndObjectsBecomeANewSheetOfTheProject) {
    CFileView pane;
    const RECT rect{0, 0, 300, 200};
    ASSERT_TRUE(pane.CreatePane(&parent_, rect, 5));
    pane.SetViewControl(&control_);
    wchar_t buffer[kSheetNameBuffer] = {};
    recorded_.askAnswer = 3;
    // The pane hands the prompt's answer back as the message result. In the next call an accepted
    // but empty name turns 1 into 2, so the sender does not go on without a name.
    EXPECT_EQ(::SendMessageW(pane.GetSafeHwnd(), DwgViewControl::kAskName, reinterpret_cast<WPARAM>(buffer), 0), 3);
    recorded_.askAnswer = 1;
    recorded_.askAnswerText = L"";
    EXPECT_EQ(::SendMessageW(pane.GetSafeHwnd(), DwgViewControl::kAskName, reinterpret_cast<WPARAM>(buffer), 0), 2);

    const std::wstring path = sheets_ + L"cut.dwg";
    // The list stays with the sender and the pane gets only a pointer to it. SendMessage returns
    // after the pane has handled the message, so the local path and list live long enough.
    DwgViewControl::ObjectList copies;
    copies.push_back(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(5, 5)));
    ::SendMessageW(pane.GetSafeHwnd(), DwgViewControl::kCutOut, reinterpret_cast<WPARAM>(path.c_str()),
                   reinterpret_cast<LPARAM>(&copies));
    EXPECT_EQ(recorded_.kinds, (std::vector<std::int32_t>{256, 1}));
    EXPECT_EQ(copies.size(), 1u) << "the objects stay the control's";
    CViewTree& tree = pane.Tree();
    HTREEITEM added = tree.GetChildItem(tree.ProjectRoot());
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(tree.GetItemText(added), L"cut");
    // A cut sheet changes the order to be written, but it is not selected.
    EXPECT_EQ(tree.changeCount, 1);
    EXPECT_EQ(tree.GetSelectedItem(), nullptr);
    pane.DestroyWindow();
}

TEST_F(SheetTreeTest, NetworkSheetsAreDeletedAndRenamedOnlyWhenTheStoreAgrees) {
    // Static for the lambdas below, which capture nothing. They keep their values after the test,
    // so requests is cleared and the other two are set before use.
    static bool storeAgrees = false;
    static std::wstring cacheFile;
    static std::vector<std::wstring> requests;
    requests.clear();
    cacheFile = Touch(L"cache.dwg");
    SheetServices& links = SheetServiceLinks();
    // Reports a cache copy for every path and leaves the two numbers as they came; the store links
    // below ignore them too.
    links.networkDwgCachePath = [](const wchar_t*, std::uint32_t&, std::uint16_t&, std::wstring& cache) {
        cache = cacheFile;
        return 1;
    };
    links.netStoreDeleteFile = [](std::uint32_t, std::uint16_t, const wchar_t* remote) {
        requests.push_back(std::wstring(L"delete ") + remote);
        return storeAgrees;
    };
    links.netStoreRenameFile = [](std::uint32_t, std::uint16_t, const wchar_t* remote, const wchar_t* name) {
        requests.push_back(std::wstring(L"rename ") + remote + L" " + name);
        return storeAgrees;
    };
    const std::wstring path = L"IP:\\127.0.0.1:9000\\工程\\图纸\\A.dwg";
    tree_.AddSheet(path.c_str(), false, tree_.ProjectRoot());
    tree_.SelectItem(Child(0));

    recorded_.askAnswer = 1;
    recorded_.askAnswerText = L"B";
    // While the store refuses, neither call may touch the tree, the change count or the cache
    // copy, though both requests are sent.
    storeAgrees = false;
    tree_.RenameSelectedSheet(&control_, nullptr);
    tree_.DeleteSelectedSheet(&control_);
    EXPECT_EQ(Children(), (std::vector<std::wstring>{L"A"}));
    EXPECT_EQ(tree_.changeCount, 0);
    EXPECT_TRUE(fs::exists(P(cacheFile)));

    storeAgrees = true;
    tree_.RenameSelectedSheet(&control_, nullptr);
    EXPECT_EQ(Children(), (std::vector<std::wstring>{L"B"}));
    EXPECT_EQ(std::wstring(tree_.ItemOf(Child(0))->path), L"IP:\\127.0.0.1:9000\\工程\\图纸\\B.dwg");
    EXPECT_FALSE(fs::exists(P(cacheFile))) << "the old name's cache copy goes";
    // The rename removed the cache copy, so it is made again to give the deletion one to remove.
    cacheFile = Touch(L"cache.dwg");
    tree_.DeleteSelectedSheet(&control_);
    EXPECT_TRUE(Children().empty());
    // One change for the agreed rename and one for the agreed deletion.
    EXPECT_EQ(tree_.changeCount, 2);
    EXPECT_FALSE(fs::exists(P(cacheFile)));
    // Two refused requests, then two agreed ones, so the entries 2 and 3 are the agreed pair. The
    // store gets the path without its server part; a rename sends the old path and the bare new
    // name with its extension, and the deletion already uses the new name.
    ASSERT_EQ(requests.size(), 4u);
    EXPECT_EQ(requests[2], L"rename 工程\\图纸\\A.dwg B.dwg");
    EXPECT_EQ(requests[3], L"delete 工程\\图纸\\B.dwg");
}

} // namespace
