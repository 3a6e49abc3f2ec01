// The DWG save dialog as the layout exports open it: what they hand the system dialog and what
// they take back, answered through the common dialogs' test hook.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/dialogs/common_dialogs.h"
#include "tolvek/ui/plugin/dwg_save_dialog.h"

struct DwgSaveDialogSeen {
    UINT kind = 0;
    HWND owner = nullptr;
    std::wstring folder, proposed, extension, filter;
    DWORD filterIndex = 0;
    DWORD flags = 0;
    int answer = 1; // 1: accepted with `chosen`, 0: cancelled
    std::wstring chosen;
};

namespace {

int CALLBACK AnswerDwgSaveDialog(void* context, UINT kind, void* record) {
    auto* seen = static_cast<DwgSaveDialogSeen*>(context);
    auto* dialog = static_cast<OPENFILENAMEW*>(record);
    seen->kind = kind;
    seen->owner = dialog->hwndOwner;
    seen->folder = dialog->lpstrInitialDir != nullptr ? dialog->lpstrInitialDir : L"(none)";
    seen->proposed = dialog->lpstrFile;
    seen->extension = dialog->lpstrDefExt != nullptr ? dialog->lpstrDefExt : L"";
    // The filter up to the 0 that closes it after one pair.
    const wchar_t* end = dialog->lpstrFilter;
    for (int zeros = 0; zeros < 2; ++end)
        zeros = *end == L'\0' ? zeros + 1 : 0;
    seen->filter.assign(dialog->lpstrFilter, end);
    seen->filterIndex = dialog->nFilterIndex;
    seen->flags = dialog->Flags;
    if (seen->answer == 1) {
        seen->chosen.copy(dialog->lpstrFile, seen->chosen.size());
        dialog->lpstrFile[seen->chosen.size()] = L'\0';
    }
    return seen->answer;
}

} // namespace

// The hook answers for the life of the test that holds the record.
struct DwgSaveDialogAnswered : DwgSaveDialogSeen {
    DwgSaveDialogAnswered() { PlatformSetCommonDialogHook(&AnswerDwgSaveDialog, this); }
    ~DwgSaveDialogAnswered() { PlatformSetCommonDialogHook(nullptr, nullptr); }
    DwgSaveDialogAnswered(const DwgSaveDialogAnswered&) = delete;
    DwgSaveDialogAnswered& operator=(const DwgSaveDialogAnswered&) = delete;
};

TEST(AskDwgSavePathIn, ASaveDialogForDwgInTheFolderWithTheNameGivesTheChosenPath) {
    DwgSaveDialogAnswered seen;
    HWND owner = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x1234));
    seen.chosen = L"/工程/墙/一层墙.dwg";
    EXPECT_EQ(ui::AskDwgSavePathIn(owner, L"/工程/墙", L"一层墙"), L"/工程/墙/一层墙.dwg");
    EXPECT_EQ(seen.kind, static_cast<UINT>(PLATFORM_CDLG_SAVE));
    EXPECT_EQ(seen.owner, owner);
    EXPECT_EQ(seen.folder, L"/工程/墙");
    EXPECT_EQ(seen.proposed, L"一层墙");
    EXPECT_EQ(seen.extension, L"dwg");
    EXPECT_EQ(seen.filter, std::wstring(L"*.dwg\0*.dwg\0", 13));
    EXPECT_EQ(seen.filterIndex, 1u);
    EXPECT_EQ(seen.flags, static_cast<DWORD>(OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST));
}

TEST(AskDwgSavePathIn, NoFolderStartsNowhereALongNameIsCutAndACancelAnswersEmpty) {
    DwgSaveDialogAnswered seen;
    seen.answer = 0;
    // 400 characters into a buffer of 260: 259 and the terminator.
    EXPECT_EQ(ui::AskDwgSavePathIn(nullptr, L"", std::wstring(400, L'名')), L"");
    EXPECT_EQ(seen.folder, L"(none)");
    EXPECT_EQ(seen.proposed, std::wstring(259, L'名'));
}

TEST(AskDwgSavePathIn, TheFileTypeIsListedUnderTheNameGiven) {
    DwgSaveDialogAnswered seen;
    seen.answer = 0;
    ui::AskDwgSavePathIn(nullptr, L"", L"一层梁", L"*.dwg | Cad文件");
    // "*.dwg | Cad文件" (13 units) 0 "*.dwg" (5) 0 0: 21 units.
    EXPECT_EQ(seen.filter, std::wstring(L"*.dwg | Cad文件\0*.dwg\0", 21));
}
