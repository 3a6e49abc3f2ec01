/*
 * Keeps the tree of drawing sheets: project sheets, and files the user opened. Each sheet has an
 * Item, owned by items_ and pointed to by its tree item's data, which holds the path and, once the
 * sheet has been shown, its drawing in the DwgViewControl. Commands start from the selected item,
 * reach its record through ItemOf and do nothing to the project root. Deleting, renaming and
 * moving raise changeCount, without which WriteDirectory writes nothing. Text and data of a tree
 * item belong together and must change together.
 */
#include "host/project/sheet_view_tree.h"

#include <cwchar>
#include <vector>

#include "host/project/sheet_name_dialog.h"
#include "host/project/sheet_names.h"
#include "host/project/sheet_services.h"
#include "platform/afx/message_box.h"
#include "platform/afx/status_bar.h"
#include "tolvek/sys/net/network_path.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

// Item::path has this size, so a stored path has at most 259 characters and its NUL.
constexpr std::size_t kPathCapacity = 260;

bool SheetViewTreeFileExists(const wchar_t* path) { return GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES; }

// The positions of the last separator and the last dot within the path's first 260
// characters (npos when absent).
void NameBounds(const std::wstring& path, std::size_t& separator, std::size_t& dot) {
    const std::wstring head = path.substr(0, kPathCapacity);
    separator = head.find_last_of(L"\\/");
    dot = head.find_last_of(L'.');
}

// The display name: the text between the last separator and the last dot.
std::wstring DisplayName(const std::wstring& path) {
    std::size_t separator = 0, dot = 0;
    NameBounds(path, separator, dot);
    const std::size_t begin = separator == std::wstring::npos ? 0 : separator + 1;
    // "C:\p\a.b.dxf" gives "a.b". A last part without a dot, as in "C:\p.1\a", gives an empty
    // name, and AddSheet then adds nothing.
    if (dot == std::wstring::npos || dot < begin) return {};
    return path.substr(begin, dot - begin);
}

void CopyPath(wchar_t (&target)[kPathCapacity], const std::wstring& path) {
    // A longer path is cut to fit, so a caller that needs it whole must check the length first, as
    // RenameSelectedSheet does.
    const std::size_t n = std::min(path.size(), kPathCapacity - 1);
    path.copy(target, n);
    target[n] = L'\0';
}

// The path as the file layer finds the file: either separator, "." and ".." folded away
// (letters are compared without case, as the layer finds them).
std::wstring ComparablePath(const std::wstring& path) {
    // "C:\p\.\q\..\a.dxf" becomes "C:/p/a.dxf". This is text work alone; the disk is not asked.
    std::vector<std::wstring> parts;
    std::wstring part;
    const auto end = [&] {
        // A ".." with nothing before it to remove, or after another "..", is kept, so
        // "..\..\a.dxf" still differs from "a.dxf".
        if (part == L".." && !parts.empty() && parts.back() != L"..")
            parts.pop_back();
        else if (!part.empty() && part != L".")
            parts.push_back(part);
        part.clear();
    };
    for (const wchar_t c : path) {
        if (c == L'\\' || c == L'/')
            end();
        else
            part += c;
    }
    end();
    // One leading slash keeps a rooted path apart from a relative one with the same parts.
    std::wstring out = !path.empty() && (path[0] == L'\\' || path[0] == L'/') ? L"/" : L"";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? L"/" : L"") + parts[i];
    return out;
}

bool SameFile(const wchar_t* a, const wchar_t* b) {
    return lstrcmpiW(ComparablePath(a).c_str(), ComparablePath(b).c_str()) == 0;
}

} // namespace

// Null stands for no selection and for the project root, which has no record. Callers use this one
// test to rule out both.
CViewTree::Item* CViewTree::ItemOf(HTREEITEM item) const {
    if (!item || item == root_) return nullptr;
    return reinterpret_cast<Item*>(GetItemData(item));
}

// The root is made on first use and remembered in root_. It is inserted without TVIF_PARAM, so it
// carries no Item.
HTREEITEM CViewTree::ProjectRoot() {
    if (!root_) {
        root_ = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_STATE, L"工程图纸", kFolderImage,
                           kFolderImage, TVIS_BOLD, TVIS_BOLD, 0, TVI_ROOT, TVI_LAST);
    }
    return root_;
}

// Searches the top items and the children of the project root, no deeper. Paths are compared
// through SameFile, so another spelling of the same path is found too.
HTREEITEM CViewTree::FindFile(const wchar_t* path) const {
    const auto holds = [&](HTREEITEM item) {
        const Item* data = ItemOf(item);
        return data != nullptr && SameFile(data->path, path);
    };
    for (HTREEITEM top = GetRootItem(); top; top = GetNextSiblingItem(top)) {
        if (holds(top)) return top;
        if (top != root_) continue;
        for (HTREEITEM sheet = GetChildItem(top); sheet; sheet = GetNextSiblingItem(sheet))
            if (holds(sheet)) return sheet;
    }
    return nullptr;
}

HTREEITEM CViewTree::AddSheet(const wchar_t* path, bool openedByUser, HTREEITEM parent) {
    if (!path) return nullptr;
    const std::wstring name = DisplayName(path);
    if (name.empty()) return nullptr;
    // A file opened again is the one the tree lists already: it is chosen there.
    if (openedByUser) {
        if (HTREEITEM held = FindFile(path)) {
            EnsureVisible(held);
            SelectItem(held);
            return held;
        }
    }
    auto item = std::make_unique<Item>();
    // Project sheets skip the search above and go in last, which keeps the order in which they are
    // added. Files opened by the user go in first and are selected.
    item->isProjectSheet = openedByUser ? 0 : 1;
    CopyPath(item->path, path);
    Item* const data = item.get();
    // The tree stores a bare pointer to the record, so items_ must own it before the item is
    // inserted. The pointer in data stays good when the vector grows, because the vector moves the
    // unique_ptr and not the Item.
    items_.push_back(std::move(item));
    HTREEITEM added = InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_PARAM, name.c_str(), kSheetImage,
                                 kSheetImage, 0, 0, reinterpret_cast<LPARAM>(data), parent ? parent : TVI_ROOT,
                                 openedByUser ? TVI_FIRST : TVI_LAST);
    if (added && openedByUser) SelectItem(added);
    return added;
}

// The control is told to remove the sheet before the pointer is forgotten. With drawing null,
// ShowSelectedSheet reads the file again next time; calling this twice does no harm.
void CViewTree::FreeDrawing(DwgViewControl* control, Item* item) {
    if (item->drawing && control) control->RemoveSheet(item->drawing);
    item->drawing = nullptr;
}

void CViewTree::DropUnreadable(DwgViewControl* control, HTREEITEM tree, Item* item) {
    FreeDrawing(control, item);
    // Its successor is chosen and shown in its place, as when a file is closed.
    DeleteItem(tree);
}

// Shows the selected sheet and reads its file the first time it is chosen. Later choices reuse
// item->drawing, so a file changed in between is not read again here.
void CViewTree::ShowSelectedSheet(DwgViewControl* control, CStatusBar* statusBar) {
    if (!control) return;
    HTREEITEM selected = GetSelectedItem();
    Item* const item = ItemOf(selected);
    // With no sheet selected, or the project root, the view and the status text are emptied.
    if (!item) {
        control->ShowSheet(nullptr);
        if (statusBar) statusBar->SetPaneText(0, L"");
        return;
    }
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    const bool network = sys::ParseNetworkPath(item->path, address, port) > 0;
    // A drawing that cannot be shown is named to the user with the reason, and leaves the
    // tree: an entry that shows nothing would only be chosen again.
    if (!network && !SheetViewTreeFileExists(item->path)) {
        // The view lets go of its sheet before the entry is dropped, here and in the refusals
        // below.
        control->ShowSheet(nullptr);
        SayDwgNotRead(item->path, L"文件不存在");
        DropUnreadable(control, selected, item);
        return;
    }
    bool loaded = false;
    if (!item->drawing) {
        // The sheet is made before the reading because the reading fills its object list. Each
        // failure below must therefore give it back through FreeDrawing.
        item->drawing = control->NewSheet();
        if (ReadSheetDwg(item->path, &item->drawing->objects) == DwgRead::kRefused) {
            control->ShowSheet(nullptr);
            DropUnreadable(control, selected, item);
            return;
        }
        // An empty result from the store leaves the entry in the tree under the folder image.
        // Since the drawing is freed, choosing the entry again tries the reading again.
        if (network && item->drawing->objects.empty()) {
            FreeDrawing(control, item);
            SetItemImage(selected, kFolderImage, kFolderImage);
            control->ShowSheet(nullptr);
            return;
        }
        loaded = true;
    }
    if (statusBar) statusBar->SetPaneText(0, item->path);
    control->ShowSheet(item->drawing);
    // Fitting is done on the first showing alone, so coming back to a sheet does not reset its
    // view from here.
    if (loaded) control->Fit(false);
    if (control->Window()) ::SetFocus(control->Window());
}

// Deletes the sheet's file together with its entry. For a network path the store goes first: if it
// refuses, or its link is null, entry and drawing stay as they were.
void CViewTree::DeleteSelectedSheet(DwgViewControl* control) {
    HTREEITEM selected = GetSelectedItem();
    Item* const item = ItemOf(selected);
    if (!item) return;
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    if (const int head = sys::ParseNetworkPath(item->path, address, port); head > 0) {
        std::wstring cache;
        // Asked for before the deletion; the local cache copy itself is removed once the store has
        // agreed.
        SheetCachePath(item->path, address, port, cache);
        auto remove = SheetServiceLinks().netStoreDeleteFile;
        if (!remove || !remove(address, port, item->path + head)) return;
        DeleteItem(selected);
        // The record belongs to items_, not to the tree item, so it can still be read after
        // DeleteItem.
        FreeDrawing(control, item);
        ++changeCount;
        if (!cache.empty()) DeleteFileW(cache.c_str());
        return;
    }
    if (SheetViewTreeFileExists(item->path)) DeleteFileW(item->path);
    DeleteItem(selected);
    FreeDrawing(control, item);
    ++changeCount;
}

// Takes the sheet out of the view and the tree. The file stays on disk and changeCount stays as it
// is.
void CViewTree::CloseSelectedFile(DwgViewControl* control) {
    HTREEITEM selected = GetSelectedItem();
    Item* const item = ItemOf(selected);
    if (!item) return;
    DeleteItem(selected);
    FreeDrawing(control, item);
}

// Runs in one pass or two. With a typed name it renames at once; with kPickName it puts the
// control into kModeName and returns, and WindowProc calls it again with the picked name as
// proposal, so the user still confirms it in the dialog.
void CViewTree::RenameSelectedSheet(DwgViewControl* control, const wchar_t* proposal) {
    HTREEITEM selected = GetSelectedItem();
    Item* const item = ItemOf(selected);
    if (!item) return;
    // A copy, because item->path is overwritten below while the old path is still needed.
    const std::wstring path = item->path;
    std::size_t separator = 0, dot = 0;
    NameBounds(path, separator, dot);
    const std::size_t begin = separator == std::wstring::npos ? 0 : separator + 1;
    const std::wstring oldName = dot == std::wstring::npos || dot < begin ? path.substr(begin)
                                                                         : path.substr(begin, dot - begin);
    // For "C:\p\a.dxf" folder is "C:\p\", oldName "a" and extension ".dxf"; the new name "b" gives
    // "C:\p\b.dxf".
    const std::wstring folder = path.substr(0, begin);
    // A sheet keeps its kind (".dwg" or ".dxf") under its new name.
    const std::wstring extension = dot == std::wstring::npos || dot < begin ? std::wstring(L".dwg") : path.substr(dot);

    InPutFileNameDialog dialog(GetSafeHwnd(), proposal ? proposal : oldName.c_str());
    const int answer = dialog.DoModal();
    if (answer == InPutFileNameDialog::kPickName) {
        // The message that brings the picked name carries no control, so it is remembered here.
        nameControl_ = control;
        if (control) control->SetOwner(GetSafeHwnd(), DwgViewControl::kModeName);
        return;
    }
    if (answer != IDOK) return;
    const std::wstring newName = dialog.Text();
    if (newName.empty() || newName == oldName) return;
    if (const wchar_t bad = IllegalFileNameCharacter(newName)) {
        wchar_t message[64];
        std::swprintf(message, 64, L"文件名存在非法字符： %lc", static_cast<wint_t>(bad));
        AfxMessageBox(message, MB_OK);
        return;
    }
    const std::wstring newPath = folder + newName + extension;
    if (newPath.size() >= kPathCapacity) return; // it would not fit the item: nothing changes
    std::uint32_t address = 0;
    std::uint16_t port = 0;
    if (const int head = sys::ParseNetworkPath(item->path, address, port); head > 0) {
        auto rename = SheetServiceLinks().netStoreRenameFile;
        // The store takes the remote part of the old path, which begins after head characters, and
        // the new name without a folder.
        if (!rename || !rename(address, port, item->path + head, (newName + extension).c_str())) return;
        std::wstring cache;
        // The cache copy is found by the old path, since it was stored under that. Once the store
        // has renamed the file the copy is deleted.
        SheetCachePath(path.c_str(), address, port, cache);
        const std::size_t backslash = path.find_last_of(L'\\');
        CopyPath(item->path, (backslash == std::wstring::npos ? std::wstring() : path.substr(0, backslash + 1)) +
                                 newName + extension);
        SetItemText(selected, newName.c_str());
        ++changeCount;
        if (!cache.empty()) DeleteFileW(cache.c_str());
        return;
    }
    if (SheetViewTreeFileExists(newPath.c_str())) {
        AfxMessageBox(L"文件名已存在！", MB_OK);
        return;
    }
    // With no flags MoveFileExW does not replace an existing file, so a file that appears after
    // the test above is kept. On failure the entry still has its old path and text.
    if (!MoveFileExW(path.c_str(), newPath.c_str(), 0)) return;
    CopyPath(item->path, newPath);
    SetItemText(selected, newName.c_str());
    ++changeCount;
}

// The tree items stay where they are; neighbours exchange text and data, and the selection follows
// the sheet. At either end of the list there is no neighbour and nothing changes.
void CViewTree::MoveSelected(bool up) {
    HTREEITEM selected = GetSelectedItem();
    if (!ItemOf(selected)) return;
    HTREEITEM other = up ? GetPrevSiblingItem(selected) : GetNextSiblingItem(selected);
    if (!other) return;
    const std::wstring text = GetItemText(selected);
    const DWORD_PTR data = GetItemData(selected);
    SetItemText(selected, GetItemText(other).c_str());
    SetItemData(selected, GetItemData(other));
    SetItemText(other, text.c_str());
    SetItemData(other, data);
    SelectItem(other);
    ++changeCount;
}

void CViewTree::MoveSelectedUp() { MoveSelected(true); }
void CViewTree::MoveSelectedDown() { MoveSelected(false); }

void CViewTree::WriteDirectory() {
    if (changeCount == 0) return;
    const std::wstring folder = OpenProjectSheetFolder();
    if (folder.empty()) return;
    WriteDirectoryTo(folder);
}

// Writes one R element for each child of the project root, from top to bottom, holding the item's
// text, which is the sheet name without folder and extension.
void CViewTree::WriteDirectoryTo(const std::wstring& sheetFolder) {
    if (changeCount == 0 || !root_) return;
    HTREEITEM child = GetChildItem(root_);
    // An empty list leaves the old record as it is: its names without files are ignored.
    if (!child) return;
    sys::XmlNode directory(L"Directory");
    for (; child; child = GetNextSiblingItem(child))
        directory.AddChild(L"R")->SetText(GetItemText(child).c_str());
    // The user arranged the sheets: a record that could not be read is replaced only when the
    // user, asked, lets the new order replace it (its bytes kept beside it first).
    const std::wstring path = sheetFolder + L"Directory.xml";
    sys::KeptContentEdited(path.c_str());
    if (!sys::MayReplaceKeptFile(path.c_str(), nullptr, 0)) return;
    directory.SaveFile(path.c_str());
}

LRESULT CViewTree::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == DwgViewControl::kNamePicked) RenameSelectedSheet(nameControl_, reinterpret_cast<const wchar_t*>(wParam));
    if (message == WM_DESTROY) {
        // The handle dies with the window, so it is forgotten first. The records go last because
        // tree items point at them until the base class has handled the message.
        root_ = nullptr;
        const LRESULT result = CTreeCtrl::WindowProc(message, wParam, lParam);
        items_.clear();
        return result;
    }
    return CTreeCtrl::WindowProc(message, wParam, lParam);
}
