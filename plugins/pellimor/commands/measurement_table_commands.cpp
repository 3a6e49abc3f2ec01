/*
 * Runs the export and the import of measurement tables from the user's side: dialogs, messages and
 * the order of the steps. The export picks columns, builds the table, asks for a path and saves.
 * The import loads a file, matches it against the model, asks about warnings and only then applies
 * the values, so each earlier exit leaves the model as it was.
 */
#include "plugins/pellimor/commands/measurement_table_commands.h"

#include <cwchar>
#include <vector>

#include "platform/dialogs/common_dialogs.h"
#include "platform/shell/shell_execute.h"
#include "platform/windows.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/commands/measurement_table.h"
#include "plugins/pellimor/commands/measurement_table_columns.h"
#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/database.h"

namespace pellimor {
namespace {

// In characters, including the terminating zero.
constexpr std::size_t kPathCapacity = 260;
// The dialog reads pairs of label and pattern up to an empty string; the literal's own final zero
// supplies that end.
constexpr wchar_t kFilter[] = L"测量文件(*.mt)\0*.mt\0";
constexpr const wchar_t* kSubfolder = L"\\柱";

// Answers 0 when there is no host application. As 0 is not IDYES, the import's question then
// counts as a refusal.
std::int32_t Tell(const std::wstring& text, const wchar_t* caption, std::int32_t type) {
    sys::Application* app = GetHostApplication();
    return app != nullptr ? app->ShowMessage(text.c_str(), caption, type) : 0;
}

HWND MainWindow() {
    sys::Application* app = GetHostApplication();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

std::wstring CurrentFloorName() {
    std::wstring name;
    if (sys::Database* database = OpenDatabase()) GetFloorInfo(database->CurrentFloorId(), &name, nullptr, nullptr);
    return name;
}

std::wstring AskPath(const std::wstring& proposed, const std::wstring& folder, bool save) {
    std::vector<wchar_t> file(kPathCapacity, L'\0');
    // wstring::copy adds no terminator, so at most 259 characters are copied and the last zero of
    // the filled buffer stays. A longer proposal is cut.
    proposed.copy(file.data(), kPathCapacity - 1);
    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = MainWindow();
    dialog.hInstance = sys::ModuleInstance();
    dialog.lpstrFilter = kFilter;
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(kPathCapacity);
    dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
    if (save) {
        dialog.lpstrDefExt = L"mt";
        dialog.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;
        // A cancelled dialog and a failed one both end as an empty path, which the callers take as
        // the sign to stop.
        if (!GetSaveFileNameW(&dialog)) return {};
    } else {
        dialog.Flags = OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST;
        if (!GetOpenFileNameW(&dialog)) return {};
    }
    return file.data();
}

} // namespace

std::wstring ChooseMeasurementFileToOpen() {
    std::wstring folder;
    if (ProjectFolder(&folder) && !folder.empty()) folder += kSubfolder;
    return AskPath(L"", folder, false);
}

std::wstring ChooseMeasurementFileToSave(const std::wstring& proposedName) {
    return AskPath(proposedName, DwgSaveInitialFolder(kSubfolder), true);
}

void ExportMeasurementTable() {
    const ColumnPick pick = PickColumns();
    if (pick.ids.empty()) return;
    MeasurementTable table;
    std::wstring unnumbered;
    if (!BuildMeasurementTable(pick.ids, &table, &unnumbered)) {
        Tell(unnumbered + L" 没有编号！", L"导出测量表", MB_OK);
        return;
    }
    // BuildMeasurementTable does not set the floor name, so it is filled in here. The import
    // compares it with its current floor, and it also serves as the proposed file name.
    table.floorName = CurrentFloorName();
    const std::wstring path = ChooseMeasurementFileToSave(table.floorName);
    if (path.empty()) return;
    // The folder is shown only for a file that is there to see.
    if (!table.Save(path.c_str())) {
        Tell(L"保存失败：" + path, L"导出测量表", MB_OK | MB_ICONWARNING);
        return;
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    // For C:\jobs\F3.mt this gives C:\jobs, which the shell then opens.
    const std::wstring folder = slash == std::wstring::npos ? path : path.substr(0, slash);
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

void ImportMeasurementTable() {
    const std::wstring path = ChooseMeasurementFileToOpen();
    if (!path.empty()) ImportMeasurementFile(path);
}

void ImportMeasurementFile(const std::wstring& path) {
    // Checked before the file is read, as there would be no columns to match.
    if (OpenDatabase() == nullptr) return;
    MeasurementTable table;
    const wchar_t* reason = nullptr;
    const std::size_t slash = path.find_last_of(L"\\/");
    const std::wstring name = slash == std::wstring::npos ? path : path.substr(slash + 1);
    switch (table.Load(path.c_str(), &reason)) {
    case MeasurementTable::LoadResult::kRead:
        break;
    case MeasurementTable::LoadResult::kNoFile:
        Tell(name + L"为空或无法读取，未导入。\n" + path, L"导入测量表", MB_OK | MB_ICONWARNING);
        return;
    case MeasurementTable::LoadResult::kSyntaxError:
        // The file is the user's: it is only read here, and left as it is.
        Tell(name + L"无法读取：" + reason + L"。\n未导入，该文件保持原样。\n" + path, L"导入测量表",
             MB_OK | MB_ICONWARNING);
        return;
    }
    // The match holds pointers into the table, which therefore has to live until ApplyMeasurements
    // returns.
    const MeasurementMatch match = MatchMeasurementTable(table);
    if (!match.warnings.empty() &&
        Tell(match.warnings + L"是否继续？", L"警告", MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // Columns dropped with a warning are not in the list, so going on after the question moves
    // just those that matched.
    const int moved = ApplyMeasurements(match.columns);
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"操作完成！\n共修改%d根钢筋", moved);
    Tell(text, L"导入测量表", MB_OK);
}

} // namespace pellimor
