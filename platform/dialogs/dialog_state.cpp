// The dialog manager's state: per-dialog records, the dialog class and base units.
#include <mutex>
#include <unordered_map>

#include "platform/controls/control_common.h"
#include "platform/dialogs/dialog_internal.h"

namespace platform::dialogs {

namespace {

struct Registry {
    std::mutex lock;
    std::unordered_map<HWND, std::shared_ptr<DialogInfo>> dialogs;
};

Registry& R() {
    static Registry* registry = new Registry; // never destroyed: dialogs may outlive statics
    return *registry;
}

void RegisterDialogClassOnce() {
    WNDCLASSW wc{};
    wc.style = CS_DBLCLKS | CS_SAVEBITS | CS_GLOBALCLASS;
    wc.lpfnWndProc = DefDlgProcW;
    wc.cbWndExtra = DLGWINDOWEXTRA;
    wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    wc.lpszClassName = WC_DIALOG;
    RegisterClassW(&wc);
}

// The dialog class is one of the layer's classes and is registered with them.
const bool registered = platform::controls::AddControlClass(&RegisterDialogClass);

} // namespace

void RegisterDialogClass() {
    static std::once_flag once;
    std::call_once(once, RegisterDialogClassOnce);
}

std::shared_ptr<DialogInfo> InfoOf(HWND hwnd) {
    Registry& r = R();
    std::lock_guard guard(r.lock);
    auto it = r.dialogs.find(hwnd);
    return it == r.dialogs.end() ? nullptr : it->second;
}

std::shared_ptr<DialogInfo> EnsureInfo(HWND hwnd) {
    Registry& r = R();
    std::lock_guard guard(r.lock);
    auto& slot = r.dialogs[hwnd];
    if (!slot) {
        slot = std::make_shared<DialogInfo>();
        slot->hwnd = hwnd;
    }
    return slot;
}

void ForgetInfo(HWND hwnd) {
    std::shared_ptr<DialogInfo> info;
    {
        Registry& r = R();
        std::lock_guard guard(r.lock);
        auto it = r.dialogs.find(hwnd);
        if (it == r.dialogs.end()) return;
        info = std::move(it->second);
        r.dialogs.erase(it);
    }
    if (info->ownedFont) DeleteObject(info->ownedFont);
    info->ownedFont = nullptr;
    info->font = nullptr;
}

SIZE BaseUnitsOfFont(HFONT font) {
    // The average width of the Latin letters, rounded, and the cell height: the way dialog
    // units have always been derived from a dialog's font.
    static const wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    SIZE units{8, 16};
    HDC dc = GetDC(nullptr);
    if (!dc) return units;
    HGDIOBJ old = SelectObject(dc, font ? static_cast<HGDIOBJ>(font) : GetStockObject(SYSTEM_FONT));
    TEXTMETRICW tm{};
    SIZE extent{};
    if (GetTextMetricsW(dc, &tm) && GetTextExtentPoint32W(dc, kLetters, 52, &extent)) {
        units.cx = (extent.cx / 26 + 1) / 2;
        units.cy = tm.tmHeight;
    }
    if (units.cx <= 0) units.cx = 1;
    if (units.cy <= 0) units.cy = 1;
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
    return units;
}

SIZE BaseUnitsOf(HWND dlg) {
    std::shared_ptr<DialogInfo> info = InfoOf(dlg);
    if (info && info->baseUnits.cx > 0) return info->baseUnits;
    auto font = reinterpret_cast<HFONT>(SendMessageW(dlg, WM_GETFONT, 0, 0));
    SIZE units = BaseUnitsOfFont(font);
    if (info) info->baseUnits = units;
    return units;
}

} // namespace platform::dialogs
