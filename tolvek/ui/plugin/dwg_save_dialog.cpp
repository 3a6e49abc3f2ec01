/*
 * Runs the system's save dialog for one DWG file and returns the chosen path. The path buffer
 * serves both ways: it carries the default name in and the user's choice out.
 */
#include "tolvek/ui/plugin/dwg_save_dialog.h"

#include <vector>

#include "platform/dialogs/common_dialogs.h"

namespace ui {

namespace {

constexpr std::size_t kDwgSaveDialogPathCapacity = 260;

} // namespace

std::wstring AskDwgSavePathIn(HWND owner, const std::wstring& folder, const std::wstring& defaultName,
                              const std::wstring& typeName) {
    std::vector<wchar_t> file(kDwgSaveDialogPathCapacity, L'\0');
    defaultName.copy(file.data(), kDwgSaveDialogPathCapacity - 1);
    // One pair, the type's name and its pattern, each ended by a 0; the string's own
    // terminator closes the list.
    std::wstring filter = typeName;
    // The zeros are appended as single characters, since a zero inside a literal would end the
    // text there.
    filter += L'\0';
    filter += L"*.dwg";
    filter += L'\0';
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(kDwgSaveDialogPathCapacity);
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    dialog.lpstrDefExt = L"dwg";
    dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
    // Cancelling and failing both return zero here, so callers cannot tell them apart.
    if (!GetSaveFileNameW(&dialog)) return {};
    return std::wstring(file.data());
}

} // namespace ui
