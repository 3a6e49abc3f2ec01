// The folder browser (SHBrowseForFolderW) built from a list box of sub-folders, the item
// lists it answers with, and the task allocator.
//
// An item list made here (all numbers little-endian):
//   offset  size  field
//   0       2     cb: 2 + 4 + n + 1, the size of this step
//   2       4     "QFSP", marking a step made here
//   6       n+1   the folder's path in UTF-8, 0-terminated
//   6+n+1   2     0: the end of the list
#include <cstdlib>
#include <cstring>

#include "platform/dialogs/common_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/dialogs/folder_browser.h"

namespace platform::dialogs {

namespace {

namespace fs = std::filesystem;

// Runs a modal folder picker and carries its answer as a tagged item list. SHBrowseForFolderW
// first asks the common dialog hook; unless that settles the call, it finds a start folder, builds
// the dialog and lets BrowserProc move a Browser from folder to folder through Show and Selected.
// Answer then writes the display name and packs the path with MakeItemList. FolderOf is the
// reverse of MakeItemList and serves both SHGetPathFromIDListW and the reading of pidlRoot. The
// lists come from CoTaskMemAlloc, so whoever holds one must release it with CoTaskMemFree or
// ILFree.
constexpr char kMagic[4] = {'Q', 'F', 'S', 'P'};
constexpr std::size_t kHead = 2 + sizeof kMagic;
constexpr int kPathId = 0x440;
constexpr int kListId = 0x460;

// Packs one step and the closing 0. "/tmp" has n = 4, so cb = 6 + 4 + 1 = 11 in a block of 13
// bytes. Null when the step is too long for the 16-bit cb or when memory runs out.
PIDLIST_ABSOLUTE MakeItemList(const fs::path& folder) {
    const std::string& bytes = folder.native();
    const std::size_t cb = kHead + bytes.size() + 1;
    if (cb > 0xFFFF) return nullptr;
    auto* raw = static_cast<BYTE*>(CoTaskMemAlloc(cb + 2));
    if (!raw) return nullptr;
    raw[0] = static_cast<BYTE>(cb & 0xFF);
    raw[1] = static_cast<BYTE>(cb >> 8);
    std::memcpy(raw + 2, kMagic, sizeof kMagic);
    // The extra byte copied is the 0 behind c_str(), which FolderOf insists on.
    std::memcpy(raw + kHead, bytes.c_str(), bytes.size() + 1);
    raw[cb] = 0;
    raw[cb + 1] = 0;
    return reinterpret_cast<PIDLIST_ABSOLUTE>(raw);
}

// The folder of an item list made here; false for any other list.
bool FolderOf(PCIDLIST_ABSOLUTE pidl, std::string& out) {
    if (!pidl) return false;
    const auto* raw = reinterpret_cast<const BYTE*>(pidl);
    const std::size_t cb = raw[0] | (raw[1] << 8);
    // The size is tested first, so the marker is not read from a step too short to hold it.
    if (cb < kHead + 1 || std::memcmp(raw + 2, kMagic, sizeof kMagic) != 0) return false;
    const char* text = reinterpret_cast<const char*>(raw + kHead);
    const std::size_t n = cb - kHead;
    // The first 0 must be the step's last byte. That keeps the text inside cb and turns down a
    // path with a 0 in its middle.
    if (std::memchr(text, 0, n) != text + n - 1) return false;
    out.assign(text, n - 1);
    return true;
}

// The state of one run, owned by SHBrowseForFolderW and reached from BrowserProc through
// DWLP_USER. folder is what the list shows; chosen is filled just before the dialog ends with
// IDOK.
struct Browser {
    BROWSEINFOW* info = nullptr;
    fs::path folder;
    fs::path chosen;
    bool hasParentEntry = false;
};

std::wstring ListText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    // One character more than the length, because LB_GETTEXT also writes a terminating 0; resize
    // cuts it off again.
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// Makes folder the shown one. It is listed before anything changes, so on failure the dialog and b
// keep the old folder.
bool Show(HWND dlg, Browser& b, const fs::path& folder) {
    FolderListing listing = ListFolder(folder, false);
    if (!listing.ok) return false;
    b.folder = folder;
    SetDlgItemTextW(dlg, kPathId, WideOf(folder).c_str());
    HWND list = GetDlgItem(dlg, kListId);
    SendMessageW(list, LB_RESETCONTENT, 0, 0);
    // The parent of "/" is "/" itself, so the root gets no ".." entry.
    b.hasParentEntry = folder.has_parent_path() && folder.parent_path() != folder;
    if (b.hasParentEntry) SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L".."));
    for (const std::wstring& name : listing.folders)
        SendMessageW(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    return true;
}

// The selected entry's folder, or the shown one.
fs::path Selected(HWND dlg, const Browser& b, bool* isParent = nullptr) {
    HWND list = GetDlgItem(dlg, kListId);
    const LRESULT sel = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (isParent) *isParent = false;
    if (sel < 0) return b.folder;
    const std::wstring name = ListText(list, sel);
    if (name == L"..") {
        if (isParent) *isParent = true;
        // Going up shortens the path; appending ".." would make it longer with every step.
        return b.folder.parent_path();
    }
    return b.folder / PathOf(name);
}

INT_PTR CALLBACK BrowserProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* b = reinterpret_cast<Browser*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG: {
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        b = reinterpret_cast<Browser*>(lParam);
        if (!Show(dlg, *b, b->folder)) Show(dlg, *b, b->folder.root_path());
        DlgSetFocus(dlg, GetDlgItem(dlg, kListId));
        // FALSE keeps the dialog manager from moving the focus away from the list.
        return FALSE;
    }
    case WM_COMMAND: {
        // b is null for commands that arrive before WM_INITDIALOG has stored the pointer.
        if (!b) return FALSE;
        switch (LOWORD(wParam)) {
        case IDOK: {
            // Enter or OK on ".." goes up; otherwise the selected (or shown) folder is the answer.
            bool isParent = false;
            const fs::path target = Selected(dlg, *b, &isParent);
            if (isParent) {
                Show(dlg, *b, target);
                return TRUE;
            }
            b->chosen = target;
            EndDialog(dlg, IDOK);
            return TRUE;
        }
        case IDCANCEL:
            EndDialog(dlg, IDCANCEL);
            return TRUE;
        case kListId:
            if (HIWORD(wParam) == LBN_DBLCLK) {
                const fs::path target = Selected(dlg, *b);
                if (!Show(dlg, *b, target)) MessageBeep(0);
            }
            return TRUE;
        default:
            return FALSE;
        }
    }
    default:
        return FALSE;
    }
}

// Tries pidlRoot if it is a list made here, then an absolute HOME, then the working directory, and
// "/" last. The first two count only if they name a folder now.
fs::path StartFolder(const BROWSEINFOW& info) {
    std::string root;
    if (FolderOf(info.pidlRoot, root) && IsFolder(fs::path(root))) return fs::path(root);
    const char* home = std::getenv("HOME");
    if (home && home[0] == '/' && IsFolder(fs::path(home))) return fs::path(home).lexically_normal();
    std::error_code ec;
    fs::path current = fs::current_path(ec);
    return ec ? fs::path("/") : current;
}

void WriteDisplayName(const BROWSEINFOW& info, const fs::path& folder) {
    if (!info.pszDisplayName) return;
    std::wstring name = WideOf(folder.filename());
    // "/" has no last part, so the whole path serves as its name.
    if (name.empty()) name = WideOf(folder);
    const std::size_t n = std::min<std::size_t>(name.size(), MAX_PATH - 1);
    name.copy(info.pszDisplayName, n);
    info.pszDisplayName[n] = L'\0';
}

PIDLIST_ABSOLUTE Answer(const BROWSEINFOW& info, const fs::path& folder) {
    WriteDisplayName(info, folder);
    // Removes "." and ".." parts by text alone, without looking at the disk.
    return MakeItemList(folder.lexically_normal());
}

} // namespace

} // namespace platform::dialogs

using namespace platform::dialogs;

extern "C" {

PLATFORM_API PIDLIST_ABSOLUTE WINAPI SHBrowseForFolderW(LPBROWSEINFOW lpbi) {
    if (!lpbi) return nullptr;
    switch (AskCommonDialogHook(PLATFORM_CDLG_FOLDER, lpbi)) {
    case 0:
        return nullptr;
    case 1: {
        if (!lpbi->pszDisplayName) return nullptr;
        // On 1 the hook has left the chosen path in pszDisplayName. It is copied out first because
        // Answer overwrites the same buffer with the folder's name.
        std::wstring path;
        for (std::size_t i = 0; i < MAX_PATH && lpbi->pszDisplayName[i]; ++i)
            path += lpbi->pszDisplayName[i];
        return Answer(*lpbi, PathOf(path));
    }
    default:
        break;
    }
    Browser b;
    b.info = lpbi;
    b.folder = StartFolder(*lpbi);
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0,
                            0, 220, 200, L"浏览文件夹");
    const DWORD child = WS_CHILD | WS_VISIBLE;
    t.AddItem(child | SS_LEFT | SS_NOPREFIX, 7, 7, 206, 18, 0xFFFF, kStaticAtom,
              lpbi->lpszTitle ? lpbi->lpszTitle : L"");
    t.AddItem(child | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 7, 28, 206, 12, kPathId, kEditAtom, L"");
    t.AddItem(child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS |
                  LBS_NOINTEGRALHEIGHT,
              7, 44, 206, 126, kListId, kListBoxAtom, L"");
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 106, 178, 50, 14, IDOK, kButtonAtom, L"确定");
    t.AddItem(child | WS_TABSTOP, 163, 178, 50, 14, IDCANCEL, kButtonAtom, L"取消");
    // Only IDOK comes with a filled chosen; any other result, a cancel included, gives null.
    if (RunBuiltDialog(t, lpbi->hwndOwner, BrowserProc, reinterpret_cast<LPARAM>(&b)) != IDOK) return nullptr;
    return Answer(*lpbi, b.chosen);
}

PLATFORM_API BOOL WINAPI SHGetPathFromIDListW(PCIDLIST_ABSOLUTE pidl, LPWSTR pszPath) {
    if (!pszPath) return FALSE;
    pszPath[0] = L'\0';
    std::string folder;
    if (!FolderOf(pidl, folder)) return FALSE;
    const std::wstring path = WideOf(std::filesystem::path(folder));
    // At most MAX_PATH - 1 characters fit beside the 0. A longer path fails whole, since a cut one
    // would name another folder.
    if (path.size() >= MAX_PATH) return FALSE;
    path.copy(pszPath, path.size());
    pszPath[path.size()] = L'\0';
    return TRUE;
}

PLATFORM_API void WINAPI ILFree(PIDLIST_ABSOLUTE pidl) {
    CoTaskMemFree(pidl);
}

PLATFORM_API LPVOID WINAPI CoTaskMemAlloc(SIZE_T cb) {
    // malloc(0) may return null, which would look like a lack of memory, so an empty request gets
    // one byte.
    return std::malloc(cb ? cb : 1);
}

PLATFORM_API void WINAPI CoTaskMemFree(LPVOID pv) {
    std::free(pv);
}
}
