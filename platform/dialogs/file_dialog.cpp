// The open and save dialogs (GetOpenFileNameW, GetSaveFileNameW), built from list boxes, an
// edit field and a drop-down list in a template of ours.
#include <cstddef>

#include "platform/dialogs/common_dialog_support.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/dialogs/dialog_internal.h"
#include "platform/dialogs/dialog_template_builder.h"
#include "platform/dialogs/file_dialog.h"
#include "platform/dialogs/file_filter.h"
#include "platform/dialogs/message_box.h"

namespace platform::dialogs {

namespace {

namespace fs = std::filesystem;

// The record up to lpTemplateName is the older, shorter form; both are accepted.
constexpr DWORD kShortRecordSize = offsetof(OPENFILENAMEW, pvReserved);
// An answer of the dialog meaning "ended with the extended error set".
constexpr INT_PTR kFailed = -2;

struct FileDialog {
    OPENFILENAMEW* ofn = nullptr;
    bool save = false;
    std::wstring title;
    std::vector<FileFilter> filters;
    std::vector<std::wstring> typedPatterns; // a pattern typed in the name field overrides the filter
    fs::path folder;
    bool hasParentEntry = false;
};

std::wstring Trim(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    const auto last = text.find_last_not_of(L" \t");
    return text.substr(first, last - first + 1);
}

std::wstring ItemText(HWND dlg, int id) {
    HWND item = GetDlgItem(dlg, id);
    const int length = GetWindowTextLengthW(item);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(item, text.data(), length + 1)));
    return text;
}

std::wstring ListText(HWND list, LRESULT index) {
    const LRESULT length = SendMessageW(list, LB_GETTEXTLEN, static_cast<WPARAM>(index), 0);
    if (length < 0) return {};
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::vector<std::wstring> CurrentPatterns(HWND dlg, const FileDialog& d) {
    if (!d.typedPatterns.empty()) return d.typedPatterns;
    const LRESULT sel = SendDlgItemMessageW(dlg, kFileFilterId, CB_GETCURSEL, 0, 0);
    if (sel >= 0 && static_cast<std::size_t>(sel) < d.filters.size())
        return d.filters[static_cast<std::size_t>(sel)].patterns;
    return {L"*.*"};
}

// Shows d.folder's sub-folders and the files of the current patterns.
bool Fill(HWND dlg, FileDialog& d) {
    const bool showHidden = (d.ofn->Flags & OFN_FORCESHOWHIDDEN) != 0;
    FolderListing listing = ListFolder(d.folder, showHidden);
    if (!listing.ok) return false;
    SetDlgItemTextW(dlg, kFileFolderPathId, WideOf(d.folder).c_str());
    HWND folders = GetDlgItem(dlg, kFileFolderListId);
    HWND files = GetDlgItem(dlg, kFileListId);
    SendMessageW(folders, LB_RESETCONTENT, 0, 0);
    SendMessageW(files, LB_RESETCONTENT, 0, 0);
    d.hasParentEntry = d.folder.has_parent_path() && d.folder.parent_path() != d.folder;
    if (d.hasParentEntry) SendMessageW(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(L".."));
    for (const std::wstring& name : listing.folders)
        SendMessageW(folders, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    const std::vector<std::wstring> patterns = CurrentPatterns(dlg, d);
    for (const std::wstring& name : listing.files)
        if (MatchesAny(name, patterns))
            SendMessageW(files, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
    EnableWindow(GetDlgItem(dlg, kFileUpId), d.hasParentEntry);
    return true;
}

void Warn(HWND dlg, const FileDialog& d, const std::wstring& text) {
    MessageBoxW(dlg, text.c_str(), d.title.c_str(), MB_OK | MB_ICONWARNING);
}

// Opens a folder; an unreadable one is reported and the shown folder stays.
void OpenFolder(HWND dlg, FileDialog& d, const fs::path& folder) {
    const fs::path previous = d.folder;
    d.folder = folder.lexically_normal();
    if (d.folder.has_filename() == false && d.folder != d.folder.root_path())
        d.folder = d.folder.parent_path();
    if (!Fill(dlg, d)) {
        d.folder = previous;
        Fill(dlg, d);
        Warn(dlg, d, WideOf(folder) + L"\n无法访问此文件夹。");
    }
}

bool HasWildcard(const std::wstring& text) {
    return text.find_first_of(L"*?") != std::wstring::npos;
}

// Writes the answer into the record; false (with FNERR_BUFFERTOOSMALL) when it does not fit.
bool Answer(OPENFILENAMEW& ofn, const std::wstring& path) {
    const std::size_t slash = path.find_last_of(L"/\\");
    const std::size_t nameStart = slash == std::wstring::npos ? 0 : slash + 1;
    const std::wstring name = path.substr(nameStart);
    if (path.size() + 1 > ofn.nMaxFile || path.size() > 0xFFFF) {
        if (ofn.lpstrFile && ofn.nMaxFile >= 1) ofn.lpstrFile[0] = static_cast<wchar_t>(path.size() + 1);
        SetCommDlgError(FNERR_BUFFERTOOSMALL);
        return false;
    }
    path.copy(ofn.lpstrFile, path.size());
    ofn.lpstrFile[path.size()] = L'\0';
    ofn.nFileOffset = static_cast<WORD>(nameStart);
    const std::size_t dot = name.find_last_of(L'.');
    if (dot == std::wstring::npos || dot == 0)
        ofn.nFileExtension = static_cast<WORD>(path.size()); // no extension: the terminating 0
    else if (dot + 1 == name.size())
        ofn.nFileExtension = 0; // a name that ends in '.'
    else
        ofn.nFileExtension = static_cast<WORD>(nameStart + dot + 1);
    if (ofn.lpstrFileTitle && ofn.nMaxFileTitle > 0) {
        const std::size_t n = std::min<std::size_t>(name.size(), ofn.nMaxFileTitle - 1);
        name.copy(ofn.lpstrFileTitle, n);
        ofn.lpstrFileTitle[n] = L'\0';
    }
    ofn.Flags &= ~static_cast<DWORD>(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    if (ofn.lpstrDefExt && ofn.nFileExtension != 0) {
        const std::wstring ext = path.substr(std::min<std::size_t>(ofn.nFileExtension, path.size()));
        if (lstrcmpiW(ext.c_str(), ofn.lpstrDefExt) != 0) ofn.Flags |= OFN_EXTENSIONDIFFERENT;
    }
    return true;
}

// OK: a pattern filters, a folder opens, a file name is checked and becomes the answer.
void OnOk(HWND dlg, FileDialog& d) {
    HWND folderList = GetDlgItem(dlg, kFileFolderListId);
    if (GetFocus() == folderList) {
        const LRESULT sel = SendMessageW(folderList, LB_GETCURSEL, 0, 0);
        if (sel >= 0) {
            const std::wstring name = ListText(folderList, sel);
            OpenFolder(dlg, d, name == L".." ? d.folder.parent_path() : d.folder / PathOf(name));
            return;
        }
    }
    const std::wstring typed = Trim(ItemText(dlg, kFileNameId));
    if (typed.empty()) return;
    if (HasWildcard(typed)) {
        // "folder\*.ext": open the folder, then filter with the pattern.
        const fs::path typedPath = PathOf(typed);
        const std::wstring pattern = WideOf(typedPath.filename());
        if (typedPath.has_parent_path()) {
            const fs::path folder =
                typedPath.is_relative() ? d.folder / typedPath.parent_path() : typedPath.parent_path();
            if (!IsFolder(folder)) {
                Warn(dlg, d, WideOf(folder.lexically_normal()) + L"\n路径不存在。\n请检查路径是否正确。");
                return;
            }
            d.folder = folder.lexically_normal();
        }
        d.typedPatterns = SplitPatterns(pattern);
        SetDlgItemTextW(dlg, kFileNameId, pattern.c_str());
        if (!Fill(dlg, d)) OpenFolder(dlg, d, d.folder.root_path());
        return;
    }
    fs::path path = PathOf(typed);
    if (path.is_relative()) path = d.folder / path;
    path = path.lexically_normal();
    if (IsFolder(path)) {
        SetDlgItemTextW(dlg, kFileNameId, L"");
        OpenFolder(dlg, d, path);
        return;
    }
    std::wstring name = WideOf(path.filename());
    const OPENFILENAMEW& ofn = *d.ofn;
    if (ofn.lpstrDefExt && ofn.lpstrDefExt[0] && name.find(L'.') == std::wstring::npos) {
        fs::path withExt = path;
        withExt += PathOf(std::wstring(L".") + ofn.lpstrDefExt);
        // An existing file named without the extension is still what an open dialog means.
        if (d.save || !IsFile(path) || IsFile(withExt)) path = withExt;
        name = WideOf(path.filename());
    }
    const bool mustExist = !d.save && (ofn.Flags & OFN_FILEMUSTEXIST);
    if ((mustExist || (ofn.Flags & OFN_PATHMUSTEXIST)) && !IsFolder(path.parent_path())) {
        Warn(dlg, d, WideOf(path.parent_path()) + L"\n路径不存在。\n请检查路径是否正确。");
        return;
    }
    if (mustExist && !IsFile(path)) {
        Warn(dlg, d, name + L"\n找不到文件。\n请检查文件名是否正确后重试。");
        return;
    }
    if (d.save && (ofn.Flags & OFN_OVERWRITEPROMPT) && IsFile(path)) {
        const std::wstring question = name + L" 已存在。\n要替换它吗？";
        if (MessageBoxW(dlg, question.c_str(), d.title.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) !=
            IDYES)
            return;
    }
    const LRESULT sel = SendDlgItemMessageW(dlg, kFileFilterId, CB_GETCURSEL, 0, 0);
    if (sel >= 0) d.ofn->nFilterIndex = static_cast<DWORD>(sel + 1);
    EndDialog(dlg, Answer(*d.ofn, WideOf(path)) ? IDOK : kFailed);
}

void OnInit(HWND dlg, FileDialog& d) {
    HWND filter = GetDlgItem(dlg, kFileFilterId);
    for (const FileFilter& f : d.filters)
        SendMessageW(filter, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(f.description.c_str()));
    DWORD index = d.ofn->nFilterIndex;
    if (index == 0 || index > d.filters.size()) index = 1;
    if (!d.filters.empty()) SendMessageW(filter, CB_SETCURSEL, index - 1, 0);

    // The start: the folder part of the proposed name, else the initial folder, else the
    // current folder.
    std::wstring proposed;
    if (d.ofn->lpstrFile) {
        for (DWORD i = 0; i < d.ofn->nMaxFile && d.ofn->lpstrFile[i]; ++i)
            proposed += d.ofn->lpstrFile[i];
    }
    std::error_code ec;
    fs::path start = fs::current_path(ec);
    if (d.ofn->lpstrInitialDir && d.ofn->lpstrInitialDir[0] && IsFolder(PathOf(d.ofn->lpstrInitialDir)))
        start = PathOf(d.ofn->lpstrInitialDir);
    const fs::path proposedPath = PathOf(proposed);
    std::wstring name = proposed;
    if (proposedPath.has_parent_path() && IsFolder(proposedPath.parent_path())) {
        start = proposedPath.parent_path();
        name = WideOf(proposedPath.filename());
    }
    if (start.is_relative()) start = fs::absolute(start, ec);
    d.folder = start.lexically_normal();
    if (!Fill(dlg, d)) {
        d.folder = d.folder.root_path();
        Fill(dlg, d);
    }
    SetDlgItemTextW(dlg, kFileNameId, name.c_str());
    DlgSetFocus(dlg, GetDlgItem(dlg, kFileNameId));
}

INT_PTR CALLBACK FileDialogProc(HWND dlg, UINT msg, WPARAM wParam, LPARAM lParam) {
    auto* d = reinterpret_cast<FileDialog*>(GetWindowLongPtrW(dlg, DWLP_USER));
    switch (msg) {
    case WM_INITDIALOG:
        SetWindowLongPtrW(dlg, DWLP_USER, lParam);
        OnInit(dlg, *reinterpret_cast<FileDialog*>(lParam));
        return FALSE;
    case WM_COMMAND: {
        if (!d) return FALSE;
        const int id = LOWORD(wParam);
        const int code = HIWORD(wParam);
        switch (id) {
        case IDOK:
            OnOk(dlg, *d);
            return TRUE;
        case IDCANCEL:
            EndDialog(dlg, IDCANCEL);
            return TRUE;
        case kFileUpId:
            if (d->hasParentEntry) OpenFolder(dlg, *d, d->folder.parent_path());
            return TRUE;
        case kFileListId:
            if (code == LBN_SELCHANGE || code == LBN_DBLCLK) {
                const LRESULT sel = SendDlgItemMessageW(dlg, kFileListId, LB_GETCURSEL, 0, 0);
                if (sel >= 0)
                    SetDlgItemTextW(dlg, kFileNameId, ListText(GetDlgItem(dlg, kFileListId), sel).c_str());
                if (code == LBN_DBLCLK && sel >= 0) OnOk(dlg, *d);
            }
            return TRUE;
        case kFileFolderListId:
            if (code == LBN_DBLCLK) {
                HWND list = GetDlgItem(dlg, kFileFolderListId);
                const LRESULT sel = SendMessageW(list, LB_GETCURSEL, 0, 0);
                if (sel >= 0) {
                    const std::wstring name = ListText(list, sel);
                    OpenFolder(dlg, *d, name == L".." ? d->folder.parent_path() : d->folder / PathOf(name));
                }
            }
            return TRUE;
        case kFileFilterId:
            if (code == CBN_SELCHANGE) {
                d->typedPatterns.clear();
                Fill(dlg, *d);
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

DialogTemplateBuilder FileTemplate(const FileDialog& d) {
    DialogTemplateBuilder t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_CENTER, 0, 0,
                            0, 300, 192, d.title);
    const DWORD child = WS_CHILD | WS_VISIBLE;
    const DWORD list =
        child | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT;
    t.AddItem(child, 7, 9, 50, 8, 0xFFFF, kStaticAtom, d.save ? L"保存在(&I):" : L"查找范围(&I):");
    t.AddItem(child | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 60, 7, 176, 12, kFileFolderPathId, kEditAtom,
              L"");
    t.AddItem(child | WS_TABSTOP, 240, 6, 53, 14, kFileUpId, kButtonAtom, L"向上(&U)");
    t.AddItem(child, 7, 26, 100, 8, 0xFFFF, kStaticAtom, L"文件夹(&F):");
    t.AddItem(list, 7, 36, 100, 108, kFileFolderListId, kListBoxAtom, L"");
    t.AddItem(child, 113, 26, 100, 8, 0xFFFF, kStaticAtom, L"文件(&L):");
    t.AddItem(list, 113, 36, 180, 108, kFileListId, kListBoxAtom, L"");
    t.AddItem(child, 7, 153, 50, 8, 0xFFFF, kStaticAtom, L"文件名(&N):");
    t.AddItem(child | WS_BORDER | WS_TABSTOP | ES_AUTOHSCROLL, 60, 151, 176, 12, kFileNameId, kEditAtom, L"");
    t.AddItem(child, 7, 172, 50, 8, 0xFFFF, kStaticAtom, L"文件类型(&T):");
    t.AddItem(child | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, 60, 170, 176, 80,
              kFileFilterId, kComboBoxAtom, L"");
    t.AddItem(child | WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 240, 150, 53, 14, IDOK, kButtonAtom,
              d.save ? L"保存(&S)" : L"打开(&O)");
    t.AddItem(child | WS_TABSTOP, 240, 169, 53, 14, IDCANCEL, kButtonAtom, L"取消");
    return t;
}

// Fills what the dialog would after the test hook chose a path.
BOOL AcceptHookAnswer(OPENFILENAMEW& ofn) {
    std::wstring path;
    for (DWORD i = 0; i < ofn.nMaxFile && ofn.lpstrFile[i]; ++i)
        path += ofn.lpstrFile[i];
    if (ofn.nFilterIndex == 0) ofn.nFilterIndex = 1;
    return Answer(ofn, path) ? TRUE : FALSE;
}

BOOL Run(LPOPENFILENAMEW ofn, bool save) {
    SetCommDlgError(0);
    if (!ofn) {
        SetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    if (ofn->lStructSize != sizeof(OPENFILENAMEW) && ofn->lStructSize != kShortRecordSize) {
        SetCommDlgError(CDERR_STRUCTSIZE);
        return FALSE;
    }
    if (!ofn->lpstrFile || ofn->nMaxFile == 0) {
        SetCommDlgError(CDERR_INITIALIZATION);
        return FALSE;
    }
    switch (AskCommonDialogHook(save ? PLATFORM_CDLG_SAVE : PLATFORM_CDLG_OPEN, ofn)) {
    case 0:
        return FALSE;
    case 1:
        return AcceptHookAnswer(*ofn);
    default:
        break;
    }
    FileDialog d;
    d.ofn = ofn;
    d.save = save;
    d.title = ofn->lpstrTitle ? ofn->lpstrTitle : (save ? L"另存为" : L"打开");
    d.filters = ReadFilterList(ofn->lpstrFilter);
    const INT_PTR result =
        RunBuiltDialog(FileTemplate(d), ofn->hwndOwner, FileDialogProc, reinterpret_cast<LPARAM>(&d));
    if (result == IDOK) return TRUE;
    if (result == -1 || (result == 0 && ofn->hwndOwner && !IsWindow(ofn->hwndOwner)))
        SetCommDlgError(CDERR_DIALOGFAILURE);
    return FALSE;
}

} // namespace

} // namespace platform::dialogs

extern "C" {

PLATFORM_API BOOL WINAPI GetOpenFileNameW(LPOPENFILENAMEW lpofn) {
    return platform::dialogs::Run(lpofn, false);
}

PLATFORM_API BOOL WINAPI GetSaveFileNameW(LPOPENFILENAMEW lpofn) {
    return platform::dialogs::Run(lpofn, true);
}
}
