#include "plugins/pellimor/renfang/ren_fang_pai_bu.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

#include "plugins/pellimor/common/file_utilities.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/ui/text/natural_key.h"

namespace pellimor {
namespace {

constexpr int kNothingPicked = 0;
constexpr int kKeyPressed = 3;
constexpr int kEscape = 27;
constexpr float kGap = 500;
const char* const kDoorClasses[] = {"CMenKanGouJian", "CMenLiangGouJian", nullptr};

std::wstring AskLayoutPath(HWND owner, const std::wstring& defaultName) {
    return AskDwgSavePath(L"\\人防", owner, defaultName);
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

void OpenWithShell(const std::wstring& folder) {
    ShellExecuteW(nullptr, L"open", folder.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

HWND MainWindow() {
    sys::Application* app = GetHostApplication();
    return app != nullptr ? app->GetMainWindow() : nullptr;
}

} // namespace

RenFangLayoutServices& RenFangLayoutHooks() {
    // The painter sits in the windows above the member; the module's entry hands it over
    // (RegisterRenFangWindows), and until then a member paints nothing.
    static RenFangLayoutServices services{nullptr, &AskLayoutPath, &ShowMessageBox, &OpenWithShell};
    return services;
}

void BuildRenFangLayout(std::vector<CRenFangGouJian*> members, sys::VectorImage& drawing) {
    std::vector<sys::NaturalKey> keys;
    keys.reserve(members.size());
    for (CRenFangGouJian* member : members) keys.emplace_back(member->fields.number.c_str(), member);
    std::stable_sort(keys.begin(), keys.end(), [](const sys::NaturalKey& a, const sys::NaturalKey& b) { return a.Less(b); });
    for (const sys::NaturalKey& key : keys) {
        sys::VectorImage picture;
        if (RenFangLayoutServices::PaintFunction paint = RenFangLayoutHooks().paint)
            paint(*static_cast<CRenFangGouJian*>(key.Item()), picture);
        float ox = 0, oy = 0;
        if (!drawing.IsEmpty()) drawing.GetOrigin(&ox, &oy);
        const float y = std::trunc(oy + drawing.Height()) + kGap;
        drawing.AppendImage(picture, 0, y, 1);
    }
}

void CmdRenFangPaiBu() {
    sys::Application* app = GetHostApplication();
    if (app != nullptr) app->ShowPrompt(L"Ⅰ选择人防；Ⅱ右键确认导出");
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    sys::PromptEntitysResult picked;
    editor->GetEntities(picked, L"选择人防", kDoorClasses);
    if (picked.Status() == kNothingPicked || (picked.Status() == kKeyPressed && picked.Key() == kEscape)) return;

    std::vector<CRenFangGouJian*> members;
    for (const std::uint64_t id : picked.Ids())
        if (auto* member = dynamic_cast<CRenFangGouJian*>(database->GetObject(id))) members.push_back(member);
    sys::VectorImage drawing;
    BuildRenFangLayout(std::move(members), drawing);

    std::wstring floorName;
    if (!GetFloorInfo(database->CurrentFloorId(), &floorName, nullptr, nullptr)) floorName.clear();
    const RenFangLayoutServices& hooks = RenFangLayoutHooks();
    const std::wstring path = hooks.savePath(MainWindow(), floorName + L"人防排布图");
    if (path.empty()) return;
    // A file that is not there yet may be written; one held by another program, or that
    // cannot be tested, is left alone.
    const int locked = IsFileLocked(path);
    if (locked == kFileHeld || locked == kFileUntestable) {
        const std::wstring text = path + L"处于打开状态，无法写入";
        hooks.message(MainWindow(), text.c_str(), L"警告", MB_ICONEXCLAMATION | MB_OK);
        return;
    }
    // The host answers whether it wrote the file; a drawing it could not write is told,
    // with the export's own wording of the other layout drawings, and its folder is not
    // opened. An empty drawing is not written at all, which is no failure.
    if (!drawing.IsEmpty() && !drawing.ToCadEntities(path.c_str(), 0, 0)) {
        hooks.message(MainWindow(), L"导出失败，检查DWG文件是否未在使用！", L"提示", MB_OK);
        return;
    }
    const std::size_t cut = path.find_last_of(L"\\/");
    if (cut != std::wstring::npos) hooks.openFolder(path.substr(0, cut));
}

} // namespace pellimor
