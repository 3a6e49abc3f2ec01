// The open and save dialogs driven by injected keys on the null driver: filters, folders,
// the default extension, OFN_FILEMUSTEXIST, OFN_PATHMUSTEXIST, OFN_OVERWRITEPROMPT, a
// buffer too small, cancelling and the test hook; and the filter reader and matcher.
#include <unistd.h>

#include <array>
#include <cwchar>
#include <filesystem>
#include <fstream>

#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/file_filter.h"
#include "platform/dialogs/tests/dialog_test_support.h"

namespace dlgtest {
namespace {

namespace fs = std::filesystem;
using namespace platform::dialogs;

// Runs the open and save dialogs against a small real folder tree and checks what they show and
// what they write back into OPENFILENAMEW. The fixture creates the tree and a valid record; a test
// adjusts the record, creates a ModalScript and only then makes the blocking call, during which
// the script's steps read controls and press keys. Results are collected in locals and compared
// after the call returns. The last tests call the filter reader and the pattern matcher directly,
// with no dialog.
const wchar_t kFilter[] = L"DWG文件 (*.dwg)\0*.dwg\0所有文件 (*.*)\0*.*\0";

// Converts the UTF-8 bytes of a path. UTF-8 never yields more wide characters than it has bytes,
// so the buffer suffices; the extra element keeps it non-empty. An empty path or a failed
// conversion gives an empty string.
std::wstring Wide(const fs::path& p) {
    const std::string& bytes = p.native();
    std::wstring out(bytes.size() + 1, L'\0');
    const int n = MultiByteToWideChar(CP_UTF8, 0, bytes.data(), static_cast<int>(bytes.size()), out.data(),
                                      static_cast<int>(out.size()));
    out.resize(static_cast<std::size_t>(n > 0 ? n : 0));
    return out;
}

// LB_GETTEXT takes no buffer size, so entries must be shorter than 260 characters. An error count
// of -1 skips the loop and gives an empty list.
std::vector<std::wstring> ListItems(HWND list) {
    std::vector<std::wstring> out;
    const LRESULT n = SendMessageW(list, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < n; ++i) {
        wchar_t buffer[260] = {};
        SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(buffer));
        out.push_back(buffer);
    }
    return out;
}

void Type(const std::wstring& text) {
    for (wchar_t c : text)
        PlatformInjectChar(c, 0);
}

HWND Active() {
    return GetActiveWindow();
}

// The record points into file_ and root, so both must stay in place, and root must not be
// reassigned, while a dialog call uses ofn_. The process id in the folder name keeps test
// processes running side by side apart.
class FileDialog : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        root_ = fs::temp_directory_path() / ("quarnel-dialogs-" + std::to_string(getpid()));
        // Clears what an earlier process with the same id may have left, which would otherwise
        // show up in the lists.
        fs::remove_all(root_);
        // Creates the root folder along with the subfolder, so this must precede the writing of
        // the files.
        fs::create_directories(root_ / "子目录");
        // The names cover a plain match, a match in other case, another extension, a file in the
        // subfolder and a hidden file.
        for (const char* name : {"a.dwg", "B.DWG", "c.txt", "子目录/d.dwg", ".hidden.dwg"})
            std::ofstream(root_ / fs::u8path(name)) << "x";
        file_.fill(0);
        ofn_ = OPENFILENAMEW{};
        ofn_.lStructSize = sizeof ofn_;
        ofn_.lpstrFilter = kFilter;
        ofn_.nFilterIndex = 1;
        ofn_.lpstrFile = file_.data();
        ofn_.nMaxFile = static_cast<DWORD>(file_.size());
        root = Wide(root_);
        ofn_.lpstrInitialDir = root.c_str();
        ofn_.lpstrDefExt = L"dwg";
    }
    void TearDown() override {
        // The hook goes first, so that one set by a test cannot answer the dialogs of the next.
        PlatformSetCommonDialogHook(nullptr, nullptr);
        // With an error code, a failed removal does not throw out of the teardown.
        std::error_code ec;
        fs::remove_all(root_, ec);
        DialogTest::TearDown();
    }
    // Needs dialog_, which a script's first step sets. Later steps can then reach the file dialog
    // even while a message box is the active window.
    HWND Item(int id) { return GetDlgItem(dialog_, id); }

    fs::path root_;
    std::wstring root;
    std::array<wchar_t, 260> file_{};
    OPENFILENAMEW ofn_{};
    HWND dialog_ = nullptr;
};

TEST_F(FileDialog, OpenShowsTheFilterAndChecksThatTheFileExists) {
    std::vector<std::wstring> files, folders, allFiles;
    std::wstring warning, shownFolder, title;
    int focus = 0;
    ofn_.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    ModalScript script({
        [&] {
            dialog_ = Active();
            title = TextOf(dialog_);
            files = ListItems(Item(kFileListId));
            folders = ListItems(Item(kFileFolderListId));
            shownFolder = TextOf(Item(kFileFolderPathId));
            focus = GetDlgCtrlID(GetFocus());
        },
        [&] {
            // CB_SETCURSEL sends no notification, so the next call delivers CBN_SELCHANGE by hand,
            // as a user's choice would.
            SendMessageW(Item(kFileFilterId), CB_SETCURSEL, 1, 0);
            SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(kFileFilterId, CBN_SELCHANGE),
                         reinterpret_cast<LPARAM>(Item(kFileFilterId)));
            allFiles = ListItems(Item(kFileListId));
            // Typed without an extension; the warning names missing.dwg, because lpstrDefExt is
            // added before the file is looked for.
            Type(L"missing");
            Press(VK_RETURN);
        },
        [&] { warning = TextOf(GetDlgItem(Active(), 0xFFFF)); }, // the message box over the dialog
        [&] { Press(VK_RETURN); },
        [&] {
            SetDlgItemTextW(dialog_, kFileNameId, L"a");
            Press(VK_RETURN);
        },
    });
    ASSERT_TRUE(GetOpenFileNameW(&ofn_));
    EXPECT_EQ(title, L"打开");
    EXPECT_EQ(files, (std::vector<std::wstring>{L"a.dwg", L"B.DWG"})) << "without case, no hidden files";
    EXPECT_EQ(allFiles, (std::vector<std::wstring>{L"a.dwg", L"B.DWG", L"c.txt"}));
    EXPECT_EQ(folders, (std::vector<std::wstring>{L"..", L"子目录"}));
    EXPECT_EQ(shownFolder, root);
    EXPECT_EQ(focus, kFileNameId);
    EXPECT_EQ(warning, L"missing.dwg\n找不到文件。\n请检查文件名是否正确后重试。");
    const std::wstring path = root + L"/a.dwg";
    EXPECT_EQ(std::wstring(ofn_.lpstrFile), path);
    // The offset skips the folder and its slash; the extension offset points at the "dwg" of the
    // path, three characters before its end.
    EXPECT_EQ(ofn_.nFileOffset, root.size() + 1);
    EXPECT_EQ(ofn_.nFileExtension, path.size() - 3);
    // Filter indexes count from 1, so the list entry 1 chosen by the second step comes back as 2.
    EXPECT_EQ(ofn_.nFilterIndex, 2u);
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_FALSE(script.TimedOut());
}

TEST_F(FileDialog, FoldersOpenAndPatternsFilter) {
    std::vector<std::wstring> inside, filtered;
    std::wstring fileTitle(64, L'\0');
    ofn_.lpstrFileTitle = fileTitle.data();
    ofn_.nMaxFileTitle = 64;
    ofn_.Flags = OFN_FILEMUSTEXIST;
    ModalScript script({
        [&] {
            dialog_ = Active();
            // Moves the focus to the folder list, so that Enter opens the selected folder instead
            // of accepting the file name.
            SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kFileFolderListId)), TRUE);
            // Entry 0 is "..", so the subfolder is entry 1.
            SendMessageW(Item(kFileFolderListId), LB_SETCURSEL, 1, 0); // 子目录
            Press(VK_RETURN);
        },
        [&] {
            inside = ListItems(Item(kFileListId));
            SendMessageW(dialog_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(Item(kFileNameId)), TRUE);
            // Folder and pattern in one entry: the dialog goes up from the subfolder to the root
            // and lists only c.txt there.
            SetDlgItemTextW(dialog_, kFileNameId, L"..\\*.txt");
            Press(VK_RETURN);
        },
        [&] {
            filtered = ListItems(Item(kFileListId));
            SendMessageW(Item(kFileListId), LB_SETCURSEL, 0, 0);
            // Selecting by message raises no double click, so the notification is sent by hand.
            SendMessageW(dialog_, WM_COMMAND, MAKEWPARAM(kFileListId, LBN_DBLCLK),
                         reinterpret_cast<LPARAM>(Item(kFileListId)));
        },
    });
    ASSERT_TRUE(GetOpenFileNameW(&ofn_));
    EXPECT_EQ(inside, std::vector<std::wstring>{L"d.dwg"});
    EXPECT_EQ(filtered, std::vector<std::wstring>{L"c.txt"});
    EXPECT_EQ(std::wstring(ofn_.lpstrFile), root + L"/c.txt");
    // Going through c_str() cuts the 64-character string at its terminator; comparing the string
    // itself would include the padding.
    EXPECT_EQ(std::wstring(fileTitle.c_str()), L"c.txt");
    // The chosen file ends in txt while lpstrDefExt is dwg.
    EXPECT_TRUE(ofn_.Flags & OFN_EXTENSIONDIFFERENT);
}

TEST_F(FileDialog, SaveAsksBeforeReplacingAndAddsTheExtension) {
    std::wstring question, title;
    ofn_.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    wcscpy(file_.data(), L"a");
    ModalScript script({
        [&] {
            dialog_ = Active();
            title = TextOf(dialog_);
            Press(VK_RETURN); // "a" proposed: a.dwg exists
        },
        [&] { question = TextOf(GetDlgItem(Active(), 0xFFFF)); },
        [&] { Press('N', L'n'); }, // do not replace
        [&] {
            // No such file exists yet, so this name is accepted without a second question.
            SetDlgItemTextW(dialog_, kFileNameId, L"新图");
            Press(VK_RETURN);
        },
    });
    ASSERT_TRUE(GetSaveFileNameW(&ofn_));
    EXPECT_EQ(title, L"另存为");
    EXPECT_EQ(question, L"a.dwg 已存在。\n要替换它吗？");
    EXPECT_EQ(std::wstring(ofn_.lpstrFile), root + L"/新图.dwg");
}

TEST_F(FileDialog, MissingFoldersAreRefused) {
    std::wstring warning;
    ofn_.Flags = OFN_PATHMUSTEXIST;
    ModalScript script({
        [&] {
            dialog_ = Active();
            SetDlgItemTextW(dialog_, kFileNameId, L"没有/x.dwg");
            Press(VK_RETURN);
        },
        [&] { warning = TextOf(GetDlgItem(Active(), 0xFFFF)); },
        [&] { Press(VK_RETURN); },
        [&] { Press(VK_ESCAPE); },
    });
    EXPECT_FALSE(GetSaveFileNameW(&ofn_));
    // Zero tells a cancelled dialog from one that failed.
    EXPECT_EQ(CommDlgExtendedError(), 0u) << "cancelled";
    EXPECT_EQ(warning, root + L"/没有\n路径不存在。\n请检查路径是否正确。");
}

// "a" and its terminator fit into 5 characters, but the full path does not. The size needed comes
// back in the first character: the root, the 6 characters of "/a.dwg" and the terminator, hence
// root.size() + 7.
TEST_F(FileDialog, ABufferTooSmallReportsTheSizeNeeded) {
    ofn_.nMaxFile = 5;
    wcscpy(file_.data(), L"a");
    ModalScript script({[&] { Press(VK_RETURN); }});
    EXPECT_FALSE(GetOpenFileNameW(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(FNERR_BUFFERTOOSMALL));
    EXPECT_EQ(static_cast<std::size_t>(file_[0]), root.size() + 7);
}

// Both calls must fail before a dialog opens; no script runs here that could close one.
TEST_F(FileDialog, RecordsThatCannotBeShown) {
    ofn_.lStructSize = 12;
    EXPECT_FALSE(GetOpenFileNameW(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_STRUCTSIZE));
    ofn_.lStructSize = sizeof ofn_;
    ofn_.lpstrFile = nullptr;
    EXPECT_FALSE(GetOpenFileNameW(&ofn_));
    EXPECT_EQ(CommDlgExtendedError(), static_cast<DWORD>(CDERR_INITIALIZATION));
}

// Accepts save calls only, with the path passed as context. The copy is unbounded, so that path
// must fit the caller's lpstrFile.
int CALLBACK ChoosePath(void* context, UINT kind, void* record) {
    if (kind != PLATFORM_CDLG_SAVE) return -1;
    auto* ofn = static_cast<OPENFILENAMEW*>(record);
    wcscpy(ofn->lpstrFile, static_cast<const wchar_t*>(context));
    return 1;
}

TEST_F(FileDialog, TheTestHookAnswers) {
    const std::wstring chosen = L"/tmp/出图/b.dwg";
    PlatformSetCommonDialogHook(ChoosePath, const_cast<wchar_t*>(chosen.c_str()));
    ASSERT_TRUE(GetSaveFileNameW(&ofn_));
    EXPECT_EQ(std::wstring(ofn_.lpstrFile), chosen);
    // The hook writes only the path; the offsets are worked out after it returns. "/tmp/" takes 0
    // to 4, the folder 5 and 6, its slash 7, so "b" is at 8 and "dwg" at 10.
    EXPECT_EQ(ofn_.nFileOffset, 8);
    EXPECT_EQ(ofn_.nFileExtension, 10);
}

// ---- filters ----

TEST(FileFilter, ReadsPairsAndSplitsPatterns) {
    // The empty string after the second pair ends the list, so "ignored" is not read. The blank
    // after the semicolon must not become part of the second pattern.
    const wchar_t list[] = L"图像文件 (*.png;*.jpg)\0*.png; *.jpg\0所有文件\0*.*\0\0ignored\0";
    std::vector<FileFilter> f = ReadFilterList(list);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].description, L"图像文件 (*.png;*.jpg)");
    EXPECT_EQ(f[0].patterns, (std::vector<std::wstring>{L"*.png", L"*.jpg"}));
    EXPECT_EQ(f[1].patterns, std::vector<std::wstring>{L"*.*"});
    EXPECT_TRUE(ReadFilterList(nullptr).empty());
    // A description without a pattern gives no entry.
    EXPECT_TRUE(ReadFilterList(L"only a description\0").empty());
}

// The last case has many stars and a final letter that never occurs, which would keep a matcher
// that tries every split busy for very long. "*.*" must also match a name without a dot.
TEST(FileFilter, Wildcards) {
    struct Case {
        const wchar_t* name;
        const wchar_t* pattern;
        bool match;
    } cases[] = {
        {L"a.dwg", L"*.dwg", true},
        {L"A.DWG", L"*.dwg", true},
        {L"a.dwg.bak", L"*.dwg", false},
        {L"README", L"*.*", true},
        {L"x", L"*", true},
        {L"ab.txt", L"a?.txt", true},
        {L"abc.txt", L"a?.txt", false},
        {L"梁.zaz", L"*.ZAZ", true},
        {L"", L"*.dwg", false},
        {L"aaaaaaaaaaaaaaaaaaaaaaaaaaaab", L"*a*a*a*a*a*a*c", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchesPattern(c.name, c.pattern), c.match) << c.name << " " << c.pattern;
}

} // namespace
} // namespace dlgtest
