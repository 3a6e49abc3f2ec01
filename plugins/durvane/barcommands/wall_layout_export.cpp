/*
 * Stacks the layout drawings of the selected walls into one image and writes it as a DWG file. The
 * image is composed entirely in memory before the user is asked for a path, so cancelling the
 * dialog leaves no drawing behind. After writing, the file's folder is opened through a
 * replaceable function. The walls are only read.
 */
#include "plugins/durvane/barcommands/wall_layout_export.h"

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/kernel/file.h"
#include "platform/shell/shell_execute.h"
#include "plugins/durvane/barcommands/editor_form_logic.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/ui/plugin/dwg_save_dialog.h"

namespace durvane {

namespace {

const char* const kWallLayoutExportWallFilter[] = {"CQiangGouJian", nullptr};
constexpr int kEscape = 27;

void OpenWithShell(const std::wstring& folder) {
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

HWND MainWindow() {
    sys::Application* app = Host();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

// The folder of a path: up to its last separator ('\', or '/' on this platform's paths).
std::wstring FolderOf(const std::wstring& path) {
    // "C:\a\b.dwg" gives "C:\a"; a bare file name gives an empty folder.
    const std::size_t at = path.find_last_of(L"\\/");
    return at == std::wstring::npos ? std::wstring() : path.substr(0, at);
}

} // namespace

LayoutFolderOpener& LayoutExportFolderOpener() {
    static LayoutFolderOpener opener = &OpenWithShell;
    return opener;
}

std::wstring AskLayoutDwgPath(const std::wstring& defaultName) {
    std::wstring folder;
    if (ProjectFolder(&folder)) {
        folder += L"\\墙";
        const bool network = folder.size() >= 2 && folder[0] == L'I' && folder[1] == L'P';
        if (network) {
            folder.clear();
        } else if (GetFileAttributesW(folder.c_str()) == INVALID_FILE_ATTRIBUTES) {
            // Creates only the last level, so the project folder itself must already exist.
            CreateDirectoryW(folder.c_str(), nullptr);
        }
    } else {
        folder.clear();
    }
    return ui::AskDwgSavePathIn(MainWindow(), folder, defaultName);
}

void CmdQiangLiJinPaiBu() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    if (sys::Application* app = Host()) app->ShowPrompt(L"Ⅰ选择墙；Ⅱ右键确认导出");
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"选择墙", kWallLayoutExportWallFilter);
    // Status 3 ends the command only together with Escape; after another key the export goes on
    // with the ids selected so far.
    if (selection.Status() == 0 || (selection.Status() == 3 && selection.Key() == kEscape)) return;

    // walls and numbers grow together, and a skipped id adds to neither, because LayoutExportOrder
    // returns indices that are used on walls.
    std::vector<const CQiangGouJian*> walls;
    std::vector<std::wstring> numbers;
    for (std::uint64_t id : selection.Ids()) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
        if (wall == nullptr) continue;
        walls.push_back(wall);
        numbers.push_back(wall->number);
    }
    sys::VectorImage combined;
    for (std::size_t i : LayoutExportOrder(numbers)) {
        sys::VectorImage drawing;
        walls[i]->DrawLayout(drawing);
        float x0 = 0, y0 = 0;
        combined.GetOrigin(&x0, &y0);
        // Each drawing starts 2000 beyond the extent reached so far, with the fraction cut off:
        // origin 0 and height 5000.4 give 7000.
        const float y = static_cast<float>(static_cast<std::int64_t>(y0 + combined.Height()) + 2000);
        combined.AppendImage(drawing, 0, y, 1.0f);
    }

    std::wstring floorName;
    GetFloorInfo(database->CurrentFloorId(), &floorName, nullptr, nullptr);
    const std::wstring path = AskLayoutDwgPath(LayoutDrawingFileName(floorName));
    if (path.empty()) return;
    // Tested before the write, so a file held open elsewhere brings a warning instead of an
    // export.
    if (IsFileLocked(path) > 0) {
        std::wstring text = L"%s处于打开状态，无法写入";
        // Plain replacement rather than formatting, so a percent sign in the path does no harm.
        text.replace(text.find(L"%s"), 2, path);
        ShowModuleMessage(text, L"警告", MB_ICONWARNING);
        return;
    }
    combined.ToCadEntities(path.c_str(), 0, 0);
    LayoutExportFolderOpener()(FolderOf(path));
}

} // namespace durvane
