/*
 * Carries out the floor list's commands on the drawing that lies under the current floor of
 * theAppF's document. Each command finds the floor through CurrentFloorOf and stops when there is
 * none. Opening shows OpenDWGDlg, whose DialogProc fills a list with bare file names and leaves
 * the pick in chosen_, which OpenFloorSheet reads back through Chosen(). The drawing keeps that
 * bare name, and the commands put OpenProjectSheetFolder() before it whenever they need the file.
 */
#include "host/project/sheet_floor_commands.h"

#include "host/project/sheet_dialog_template.h"
#include "host/project/sheet_names.h"
#include "host/project/sheet_services.h"
#include "host/shell/app_f.h"
#include "host/shell/sheet_list.h"
#include "platform/shell/shell_execute.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"

namespace {

// A missing document, database or object, or an object of another class, gives null. A floor that
// is not null therefore proves the document and its database too, which is why the commands test
// the floor alone. The class test must stay ahead of the static_cast, which checks nothing itself.
sys::InBlockTable* CurrentFloorOf(sys::DocumentA* document) {
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (!database) return nullptr;
    sys::HandledObject* object = database->Lookup(database->CurrentFloorId());
    return object && object->IsKindOf(&sys::InBlockTable::ClassDesc) ? static_cast<sys::InBlockTable*>(object)
                                                                     : nullptr;
}

void InvalidateView(sys::DocumentA* document) {
    document->Invalidate();
}

} // namespace

OpenDWGDlg::OpenDWGDlg(HWND parent, std::wstring chosen) : parent_(parent), chosen_(std::move(chosen)) {}

// Names come out in the order of the paths, one for one. "D:\p\a.dxf" gives "a.dxf"; a path
// without a separator is kept whole.
std::vector<std::wstring> OpenDWGDlg::FileNames(const std::vector<std::wstring>& paths) {
    std::vector<std::wstring> names;
    for (const std::wstring& path : paths) {
        const std::size_t separator = path.find_last_of(L"\\/");
        names.push_back(separator == std::wstring::npos ? path : path.substr(separator + 1));
    }
    return names;
}

int OpenDWGDlg::Preselection(const std::vector<std::wstring>& names, const std::wstring& chosen) {
    for (std::size_t i = 0; i < names.size(); ++i)
        if (lstrcmpiW(names[i].c_str(), chosen.c_str()) == 0) return static_cast<int>(i);
    return -1;
}

int OpenDWGDlg::DoModal() {
    DialogTemplateBytes t(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 3, 200, 180, L"打开图纸");
    // Without LBS_SORT the entries stay in the order they are added, so the index from
    // Preselection fits the list. LBS_NOTIFY makes the list send LBN_DBLCLK to DialogProc.
    t.Control(WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY, 7, 7, 186, 140, kList, DialogTemplateBytes::kListBox,
              L"");
    t.Control(WS_TABSTOP | BS_DEFPUSHBUTTON, 86, 156, 50, 16, IDOK, DialogTemplateBytes::kButton, L"确定");
    t.Control(WS_TABSTOP | BS_PUSHBUTTON, 143, 156, 50, 16, IDCANCEL, DialogTemplateBytes::kButton, L"取消");
    const INT_PTR result =
        DialogBoxIndirectParamW(nullptr, t.Data(), parent_, &DialogProc, reinterpret_cast<LPARAM>(this));
    // A dialog that could not be created ends with -1 or 0, which counts as cancelled.
    return result == IDOK ? IDOK : IDCANCEL;
}

// LBN_DBLCLK carries no position, so the cursor is asked for while the notice is handled.
// LB_GETITEMRECT answers in the list's client coordinates, hence ScreenToClient. Right and bottom
// edges lie outside: for an entry from y 16 to 32, y 31 hits and y 32 does not.
bool OpenDWGDlg::CursorOnSelectedEntry(HWND list) {
    const LRESULT at = SendMessageW(list, LB_GETCURSEL, 0, 0);
    if (at < 0) return false;
    RECT entry{};
    if (SendMessageW(list, LB_GETITEMRECT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(&entry)) == LB_ERR)
        return false;
    POINT cursor{};
    if (!GetCursorPos(&cursor) || !ScreenToClient(list, &cursor)) return false;
    return cursor.x >= entry.left && cursor.x < entry.right && cursor.y >= entry.top && cursor.y < entry.bottom;
}

INT_PTR CALLBACK OpenDWGDlg::DialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        // Later messages find the object through this value. Until it is set it reads as 0, hence
        // the null tests on self further down.
        SetWindowLongPtrW(dialog, GWLP_USERDATA, lParam);
        auto* self = reinterpret_cast<OpenDWGDlg*>(lParam);
        // Arial of 12 points at the screen's resolution.
        HDC screen = GetDC(nullptr);
        const int dpiY = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 96;
        if (screen) ReleaseDC(nullptr, screen);
        // At 96 dots per inch the height is 12 * 96 / 72 = 16 pixels, at 144 it is 24. If no font
        // can be made, the list keeps its default one.
        self->listFont_ = CreateFontW(12 * dpiY / 72, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS | DEFAULT_PITCH,
                                      L"Arial");
        if (self->listFont_)
            SendDlgItemMessageW(dialog, kList, WM_SETFONT, reinterpret_cast<WPARAM>(self->listFont_), FALSE);
        std::vector<std::wstring> paths;
        ListDrawingFiles(paths);
        const std::vector<std::wstring> names = FileNames(paths);
        for (const std::wstring& name : names)
            SendDlgItemMessageW(dialog, kList, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(name.c_str()));
        if (const int at = Preselection(names, self->chosen_); at >= 0)
            SendDlgItemMessageW(dialog, kList, LB_SETCURSEL, static_cast<WPARAM>(at), 0);
        return TRUE;
    }
    if (message == WM_DESTROY) {
        // The list goes with the dialog; its font after it.
        auto* self = reinterpret_cast<OpenDWGDlg*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
        if (self && self->listFont_) {
            SendDlgItemMessageW(dialog, kList, WM_SETFONT, 0, FALSE);
            DeleteObject(self->listFont_);
            self->listFont_ = nullptr;
        }
        return FALSE;
    }
    if (message != WM_COMMAND) return FALSE;
    auto* self = reinterpret_cast<OpenDWGDlg*>(GetWindowLongPtrW(dialog, GWLP_USERDATA));
    const int id = LOWORD(wParam);
    const auto takeSelection = [&]() {
        const LRESULT at = SendDlgItemMessageW(dialog, kList, LB_GETCURSEL, 0, 0);
        if (at < 0 || !self) return false;
        const LRESULT length = SendDlgItemMessageW(dialog, kList, LB_GETTEXTLEN, static_cast<WPARAM>(at), 0);
        if (length < 0) return false;
        // LB_GETTEXTLEN leaves out the NUL that LB_GETTEXT writes: "a.dxf" has length 5, needs 6
        // characters and is cut back to 5 afterwards.
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        SendDlgItemMessageW(dialog, kList, LB_GETTEXT, static_cast<WPARAM>(at), reinterpret_cast<LPARAM>(text.data()));
        text.resize(static_cast<std::size_t>(length));
        self->chosen_ = text;
        return true;
    };
    if (id == IDOK) {
        // With no entry selected this changes nothing, and Chosen() stays the name given to the
        // constructor.
        takeSelection();
        EndDialog(dialog, IDOK);
        return TRUE;
    }
    if (id == IDCANCEL) {
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    if (id == kList && HIWORD(wParam) == LBN_DBLCLK) {
        if (CursorOnSelectedEntry(GetDlgItem(dialog, kList)) && takeSelection()) EndDialog(dialog, IDOK);
        return TRUE;
    }
    return FALSE;
}

void OpenFloorSheet(HWND owner) {
    sys::DocumentA* document = theAppF.document;
    sys::InBlockTable* floor = CurrentFloorOf(document);
    if (!floor) return;
    sys::FloorDrawing* drawing = floor->Drawing();
    OpenDWGDlg dialog(owner, drawing ? drawing->Name() : std::wstring());
    if (dialog.DoModal() != IDOK || dialog.Chosen().empty()) return;
    // Reading appends to Entries(), so a drawing that is used again is cleared first.
    if (drawing) {
        document->ClearFloorDrawing(drawing);
    } else {
        auto made = std::make_unique<sys::FloorDrawing>();
        // The pointer is taken before the move empties made. From then on the database's list owns
        // the drawing, and the floor is handed the plain pointer.
        drawing = made.get();
        document->GetInDatabase()->Drawings().push_back(std::move(made));
        floor->SetDrawing(drawing);
    }
    drawing->SetName(dialog.Chosen().c_str());
    ReadSheetDwg((OpenProjectSheetFolder() + dialog.Chosen()).c_str(), &drawing->Entries());
    document->SetDisplayMode(0);
    // Another sheet can have another extent, so the view is fitted to it. RefreshFloorSheet leaves
    // the zoom alone.
    document->ZoomExtents();
    InvalidateView(document);
}

void RefreshFloorSheet(HWND owner) {
    sys::DocumentA* document = theAppF.document;
    sys::InBlockTable* floor = CurrentFloorOf(document);
    if (!floor) return;
    sys::FloorDrawing* drawing = floor->Drawing();
    if (!drawing) {
        ::MessageBoxW(owner, L"没有打开图纸！", L"图纸", MB_OK);
        return;
    }
    // Name and insertion point are copied out before the clearing and set again after the reading,
    // so a reload keeps them whatever ClearFloorDrawing resets.
    const std::wstring name = drawing->Name();
    const sys::Point3d origin = drawing->InsertionPoint();
    document->ClearFloorDrawing(drawing);
    ReadSheetDwg((OpenProjectSheetFolder() + name).c_str(), &drawing->Entries());
    drawing->SetInsertionPoint(origin.x, origin.y);
    drawing->SetName(name.c_str());
    document->SetDisplayMode(0);
    InvalidateView(document);
}

void EditFloorSheet(HWND owner) {
    sys::DocumentA* document = theAppF.document;
    sys::InBlockTable* floor = CurrentFloorOf(document);
    if (!floor) return;
    sys::FloorDrawing* drawing = floor->Drawing();
    if (!drawing) {
        ::MessageBoxW(owner, L"没有打开图纸！", L"图纸", MB_OK);
        return;
    }
    // The file is looked for first so that a missing one is reported in a message of this program.
    // ShellExecuteW does not wait for the user to finish editing, so changes reach the floor
    // through a later RefreshFloorSheet.
    const std::wstring path = OpenProjectSheetFolder() + drawing->Name();
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
        ::MessageBoxW(owner, L"文件不存在！", L"图纸", MB_OK);
        return;
    }
    ::ShellExecuteW(owner, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}
