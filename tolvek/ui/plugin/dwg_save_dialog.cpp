#include "tolvek/ui/plugin/dwg_save_dialog.h"

#include <vector>

#include "platform/dialogs/common_dialogs.h"

namespace ui {

namespace {

constexpr std::size_t kDwgSaveDialogPathCapacity = 260;

} // namespace

std::wstring AskDwgSavePathIn(HWND owner, const std::wstring& folder, const std::wstring& defaultName) {
    std::vector<wchar_t> file(kDwgSaveDialogPathCapacity, L'\0');
    defaultName.copy(file.data(), kDwgSaveDialogPathCapacity - 1);
    static const wchar_t kFilter[] = L"*.dwg\0*.dwg\0";
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(kDwgSaveDialogPathCapacity);
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = L"dwg";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    if (!GetSaveFileNameW(&dialog)) return {};
    return std::wstring(file.data());
}

} // namespace ui
