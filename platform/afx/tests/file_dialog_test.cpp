// The file dialog object: what it hands the layer's open and save dialogs (filter, default
// extension, proposed name, flags, owner, title, folder) and the parts of the answer, seen
// through the layer's common-dialog test hook.
#include <unistd.h>

#include <cwchar>
#include <filesystem>
#include <string>

#include "platform/afx/tests/afx_fixture.h"
#include "platform/dialogs/file_dialog.h"

using namespace afxtest;

namespace {

// What the hook saw of the record, and what it answers.
struct Seen {
    UINT kind = 0;
    std::wstring filter; // the pairs with '|' for each terminator
    std::wstring defExt;
    std::wstring proposed;
    std::wstring title;
    std::wstring folder;
    DWORD flags = 0;
    HWND owner = nullptr;
    const wchar_t* answer = nullptr; // null: cancel
};

int CALLBACK Record(void* context, UINT kind, void* record) {
    auto* seen = static_cast<Seen*>(context);
    auto* ofn = static_cast<OPENFILENAMEW*>(record);
    seen->kind = kind;
    seen->filter.clear();
    if (const wchar_t* f = ofn->lpstrFilter) {
        // Up to and including the empty string that ends the list.
        for (; *f; f += std::wcslen(f) + 1)
            seen->filter += std::wstring(f) + L"|";
        seen->filter += L"|";
    }
    seen->defExt = ofn->lpstrDefExt ? ofn->lpstrDefExt : L"(none)";
    seen->proposed = ofn->lpstrFile;
    seen->title = ofn->lpstrTitle ? ofn->lpstrTitle : L"";
    seen->folder = ofn->lpstrInitialDir ? ofn->lpstrInitialDir : L"";
    seen->flags = ofn->Flags;
    seen->owner = ofn->hwndOwner;
    if (!seen->answer) return 0;
    std::wcscpy(ofn->lpstrFile, seen->answer);
    return 1;
}

class FileDialogObject : public AfxTest {
protected:
    void SetUp() override {
        AfxTest::SetUp();
        PlatformSetCommonDialogHook(Record, &seen_);
    }
    void TearDown() override {
        PlatformSetCommonDialogHook(nullptr, nullptr);
        AfxTest::TearDown();
    }
    Seen seen_;
};

TEST_F(FileDialogObject, TheRecordHoldsWhatTheCallerGave) {
    struct Case {
        const char* what;
        BOOL open;
        const wchar_t* defExt;
        const wchar_t* name;
        DWORD flags;
        const wchar_t* filter;
        UINT kind;
        std::wstring filterSeen;
        std::wstring defExtSeen;
        std::wstring proposedSeen;
    };
    const Case cases[] = {
        {"project open", TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
         L"工程文件|*.zaz||", PLATFORM_CDLG_OPEN, L"工程文件|*.zaz||", L"(none)", L""},
        {"export save", FALSE, L"xlsx", L"模板工程量", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
         L"Excel文件 (*.xlsx)|*.xlsx||", PLATFORM_CDLG_SAVE, L"Excel文件 (*.xlsx)|*.xlsx||", L"xlsx",
         L"模板工程量"},
        {"a filter without the closing bars", TRUE, nullptr, nullptr, OFN_HIDEREADONLY,
         L"DWG文件 (*.dwg)|*.dwg", PLATFORM_CDLG_OPEN, L"DWG文件 (*.dwg)|*.dwg||", L"(none)", L""},
        {"two filters", TRUE, L"png", L"", OFN_FILEMUSTEXIST,
         L"图像文件 (*.png;*.jpg)|*.png;*.jpg|所有文件 (*.*)|*.*||", PLATFORM_CDLG_OPEN,
         L"图像文件 (*.png;*.jpg)|*.png;*.jpg|所有文件 (*.*)|*.*||", L"png", L""},
        {"no filter", FALSE, nullptr, nullptr, 0, nullptr, PLATFORM_CDLG_SAVE, L"", L"(none)", L""},
    };
    for (const Case& c : cases) {
        CFileDialog dlg(c.open, c.defExt, c.name, c.flags, c.filter);
        EXPECT_EQ(dlg.DoModal(), IDCANCEL) << c.what;
        EXPECT_EQ(seen_.kind, c.kind) << c.what;
        EXPECT_EQ(seen_.filter, c.filterSeen) << c.what;
        EXPECT_EQ(seen_.defExt, c.defExtSeen) << c.what;
        EXPECT_EQ(seen_.proposed, c.proposedSeen) << c.what;
        EXPECT_EQ(seen_.flags & c.flags, c.flags) << c.what;
        EXPECT_EQ(seen_.owner, nullptr) << c.what << ": no parent and no main window";
    }
}

TEST_F(FileDialogObject, TitleFolderAndOwner) {
    CWnd owner;
    ASSERT_TRUE(
        owner.CreateEx(0, AfxRegisterWndClass(0), L"主窗口", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr));
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"(*.zaz)|*.zaz||", &owner);
    dlg.m_ofn.lpstrTitle = L"导入设置";
    dlg.m_ofn.lpstrInitialDir = L"/home/用户/工程";
    dlg.DoModal();
    EXPECT_EQ(seen_.title, L"导入设置");
    EXPECT_EQ(seen_.folder, L"/home/用户/工程");
    EXPECT_EQ(seen_.owner, owner.GetSafeHwnd());
}

TEST_F(FileDialogObject, TheMainWindowOwnsADialogWithoutParent) {
    TestApp app;
    ASSERT_NE(app.StartNew(), nullptr);
    CFileDialog dlg(FALSE);
    dlg.DoModal();
    EXPECT_EQ(seen_.owner, app.m_pMainWnd->GetSafeHwnd());
    app.CloseMainWindow();
}

TEST_F(FileDialogObject, TheAnswersParts) {
    struct Case {
        const wchar_t* answer;
        INT_PTR result;
        std::wstring path, name, ext;
    };
    const Case cases[] = {
        {L"/工程/2号楼.zaz", IDOK, L"/工程/2号楼.zaz", L"2号楼.zaz", L"zaz"},
        {L"/a.b/无扩展名", IDOK, L"/a.b/无扩展名", L"无扩展名", L""},
        {L"/p/archive.tar.gz", IDOK, L"/p/archive.tar.gz", L"archive.tar.gz", L"gz"},
        {L"C:\\图纸\\x.DWG", IDOK, L"C:\\图纸\\x.DWG", L"x.DWG", L"DWG"},
        {L"/p/name.", IDOK, L"/p/name.", L"name.", L""},
        {nullptr, IDCANCEL, L"建议", L"建议", L""},
    };
    for (const Case& c : cases) {
        seen_.answer = c.answer;
        CFileDialog dlg(TRUE, nullptr, L"建议");
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.GetPathName(), c.path);
        EXPECT_EQ(dlg.GetFileName(), c.name);
        EXPECT_EQ(dlg.GetFileExt(), c.ext);
    }
}

TEST_F(FileDialogObject, AProposedNameLongerThanTheRoomIsCutNotOverrun) {
    const std::wstring longName(10000, L'名');
    CFileDialog dlg(FALSE, nullptr, longName.c_str());
    ASSERT_GT(dlg.m_ofn.nMaxFile, 1u);
    EXPECT_EQ(dlg.GetPathName().size(), dlg.m_ofn.nMaxFile - 1);
}

// Without the hook the layer's own dialog runs: a name typed into it comes back with the
// default extension, in the initial folder.
class FileDialogShown : public AfxTest {
protected:
    static void CALLBACK TypeName(HWND, UINT, UINT_PTR, DWORD) {
        HWND dialog = GetActiveWindow();
        if (!dialog || !GetDlgItem(dialog, platform::dialogs::kFileNameId)) return;
        if (++Ticks() > 1) return; // typed once; a second Enter would go elsewhere
        SetDlgItemTextW(dialog, platform::dialogs::kFileNameId, L"报表");
        PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
        PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
    }
    static int& Ticks() {
        static int ticks = 0;
        return ticks;
    }
};

TEST_F(FileDialogShown, ASavedNameGetsTheDefaultExtension) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / ("quarnel-afx-file-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const std::wstring wideFolder = folder.wstring();
    Ticks() = 0;
    const UINT_PTR typing = SetTimer(nullptr, 0, 10, &FileDialogShown::TypeName);
    // Ends a dialog that never took the name, so that the test cannot hang.
    const UINT_PTR bound = SetTimer(nullptr, 0, 5000, [](HWND, UINT, UINT_PTR, DWORD) {
        if (HWND dialog = GetActiveWindow()) EndDialog(dialog, IDCANCEL);
    });
    CFileDialog dlg(FALSE, L"xlsx", L"", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                    L"Excel文件 (*.xlsx)|*.xlsx||");
    dlg.m_ofn.lpstrInitialDir = wideFolder.c_str();
    const INT_PTR result = dlg.DoModal();
    KillTimer(nullptr, typing);
    KillTimer(nullptr, bound);
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(dlg.GetPathName(), wideFolder + L"/报表.xlsx");
    EXPECT_EQ(dlg.GetFileName(), L"报表.xlsx");
    EXPECT_EQ(dlg.GetFileExt(), L"xlsx");
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace
