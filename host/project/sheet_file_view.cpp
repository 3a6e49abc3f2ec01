/*
 * Keeps a toolbar and a sheet tree in one child window and turns their commands into calls on the
 * tree or the view control. Creation builds the children and fills the tree. A cut then runs in
 * three steps: the toolbar command puts the view control into cut mode with this window as its
 * owner, the control's first message fetches a name, and its second brings the objects, which are
 * written to disk before the tree shows the new sheet.
 */
#include "host/project/sheet_file_view.h"

#include <cstdint>
#include <cwchar>

#include "host/project/sheet_name_dialog.h"
#include "host/project/sheet_names.h"
#include "host/project/sheet_services.h"
#include "host/shell/sheet_list.h"
#include "platform/afx/file_dialog.h"
#include "platform/afx/image_list.h"
#include "platform/afx/message_map.h"
#include "platform/afx/message_map_wm.h"
#include "platform/afx/tool_bar_button.h"

namespace {

// The tree's pictures, 16 pixels each: 0 unused, 1 a sheet (a page with lines), 2 an open
// folder. Magenta is transparent.
HBITMAP MakeTreePictures() {
    constexpr int kSize = 16;
    constexpr std::uint32_t kClear = 0xFF00FF;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = 3 * kSize;
    // A negative height makes the rows run from the top down, so y = 0 is the top row in the
    // drawing below.
    info.bmiHeader.biHeight = -kSize;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) return bitmap;
    auto* pixel = static_cast<std::uint32_t*>(bits);
    // The three pictures share rows 48 pixels wide: image 2 at x = 1, y = 3 is pixel 3 * 48 + 32 +
    // 1 = 177.
    const auto put = [&](int image, int x, int y, std::uint32_t rgb) { pixel[y * 3 * kSize + image * kSize + x] = rgb; };
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < 3 * kSize; ++x) pixel[y * 3 * kSize + x] = kClear;
    for (int y = 1; y < 15; ++y)
        for (int x = 3; x < 13; ++x) {
            const bool edge = x == 3 || x == 12 || y == 1 || y == 14;
            // Gives three text lines, at y = 4, 7 and 10, from x = 5 to 10.
            const bool line = y > 3 && y < 13 && y % 3 == 1 && x > 4 && x < 11;
            put(1, x, y, edge ? 0x404040 : line ? 0x3060C0 : 0xFFFFFF);
        }
    for (int y = 3; y < 14; ++y)
        for (int x = 1; x < 15; ++x) {
            // These pixels right of the folder's tab keep the clear colour; the body's upper edge
            // therefore runs at y = 5 there and at y = 3 over the tab.
            const bool tab = y < 5 && x > 6;
            if (tab) continue;
            const bool edge = x == 1 || x == 14 || y == 3 || y == 13 || (y == 5 && x > 6);
            put(2, x, y, edge ? 0x806000 : 0xF0C040);
        }
    // The caller owns the bitmap and must delete it.
    return bitmap;
}

} // namespace

BEGIN_MESSAGE_MAP(CFileView, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_COMMAND(CFileView::ID_OPEN_DWG_FILE, &CFileView::OnOpenDwgFile)
    ON_COMMAND(CFileView::ID_CUT_SHEET, &CFileView::OnCutSheet)
    ON_COMMAND(CFileView::ID_DELETE_SHEET, &CFileView::OnDeleteSheet)
    ON_COMMAND(CFileView::ID_RENAME_SHEET, &CFileView::OnRenameSheet)
    ON_COMMAND(CFileView::ID_CLOSE_DWG_FILE, &CFileView::OnCloseDwgFile)
    ON_COMMAND(CFileView::ID_MOVE_SHEET_UP, &CFileView::OnMoveSheetUp)
    ON_COMMAND(CFileView::ID_MOVE_SHEET_DOWN, &CFileView::OnMoveSheetDown)
    ON_MESSAGE(DwgViewControl::kAskName, &CFileView::OnQuerySheetName)
    ON_MESSAGE(DwgViewControl::kCutOut, &CFileView::OnSaveSheet)
END_MESSAGE_MAP()

CFileView::CFileView() = default;
// Defined here, where CImageList is a complete type, because the header only declares it and the
// unique_ptr member has to delete it.
CFileView::~CFileView() = default;

BOOL CFileView::CreatePane(CWnd* parent, const RECT& rect, UINT id) {
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    return CWnd::Create(windowClass, nullptr, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
}

int CFileView::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    toolBar_.Create(this, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY, AFX_IDW_TOOLBAR);
    toolBar_.InsertButton(CMFCToolBarButton(ID_OPEN_DWG_FILE, -1, L"打开"));
    toolBar_.InsertButton(CMFCToolBarButton(ID_CUT_SHEET, -1, L"剪切"));
    toolBar_.SetToolBarBtnText(0, nullptr, TRUE, FALSE);
    toolBar_.SetToolBarBtnText(1, nullptr, TRUE, FALSE);
    // Owner and routing together bring button commands to this window's message map instead of the
    // frame's.
    toolBar_.SetOwner(this);
    toolBar_.SetRouteCommandsViaFrame(FALSE);
    toolBar_.SetLocked(TRUE);

    const RECT none{0, 0, 0, 0};
    if (!tree_.Create(WS_CHILD | WS_VISIBLE | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS, none, this, kTreeId))
        return -1;
    // The tree control does not own a normal image list, so the pane holds it as a member to keep
    // it alive past this method.
    images_ = std::make_unique<CImageList>();
    images_->Create(16, 16, ILC_COLOR24 | ILC_MASK, 3, 0);
    // The image list copies the pixels, so the bitmap can go right after. Magenta becomes the
    // mask, matching the clear colour it was filled with.
    if (HBITMAP pictures = MakeTreePictures()) {
        images_->Add(pictures, RGB(255, 0, 255));
        DeleteObject(pictures);
    }
    tree_.SetImageList(images_.get(), TVSIL_NORMAL);
    HTREEITEM root = tree_.ProjectRoot();
    std::vector<std::wstring> paths;
    ListDrawingFiles(paths);
    for (const std::wstring& path : paths) tree_.AddSheet(path.c_str(), false, root);
    tree_.Expand(root, TVE_EXPAND);
    return 0;
}

void CFileView::OnSize(UINT nType, int cx, int cy) {
    CWnd::OnSize(nType, cx, cy);
    // A size message can arrive before both children exist.
    if (!toolBar_.GetSafeHwnd() || !tree_.GetSafeHwnd()) return;
    // The toolbar takes the height it asks for and the tree the rest: with a 28 pixel bar in a
    // pane 300 high, the tree starts at 28 and is 272 high.
    const int h = toolBar_.CalcFixedLayout(FALSE, TRUE).cy;
    toolBar_.SetWindowPos(nullptr, 0, 0, cx, h, SWP_NOACTIVATE | SWP_NOZORDER);
    tree_.SetWindowPos(nullptr, 0, h, cx, cy - h, SWP_NOACTIVATE | SWP_NOZORDER);
}

BOOL CFileView::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && header->hwndFrom == tree_.GetSafeHwnd()) {
        if (header->code == TVN_SELCHANGEDW) {
            tree_.ShowSelectedSheet(control_, statusBar_);
        } else if (header->code == NM_RCLICK) {
            POINT cursor{};
            ::GetCursorPos(&cursor);
            // Hit testing needs tree coordinates, while the menu is placed by the screen position,
            // so both points are kept.
            POINT client = cursor;
            ::ScreenToClient(tree_.GetSafeHwnd(), &client);
            HTREEITEM hit = tree_.HitTest(CPoint(client.x, client.y));
            HTREEITEM selected = tree_.GetSelectedItem();
            // The menu's commands act on the selected item, so it opens only when the click hit
            // that very item; otherwise a command would change a different sheet from the one
            // under the cursor. The project root has no menu.
            if (hit && hit == selected && hit != tree_.ProjectRoot()) {
                HMENU menu = ::CreatePopupMenu();
                // An item with a parent is treated as a sheet and can be deleted, renamed or
                // moved. A top-level item other than the root can only be closed.
                if (tree_.GetParentItem(hit)) {
                    ::AppendMenuW(menu, MF_STRING, ID_DELETE_SHEET, L"删除");
                    ::AppendMenuW(menu, MF_STRING, ID_RENAME_SHEET, L"重命名");
                    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
                    ::AppendMenuW(menu, MF_STRING, ID_MOVE_SHEET_UP, L"上移");
                    ::AppendMenuW(menu, MF_STRING, ID_MOVE_SHEET_DOWN, L"下移");
                } else {
                    ::AppendMenuW(menu, MF_STRING, ID_CLOSE_DWG_FILE, L"关闭");
                }
                ::TrackPopupMenu(menu, TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, GetSafeHwnd(), nullptr);
                ::DestroyMenu(menu);
            }
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

void CFileView::OnOpenDwgFile() {
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_HIDEREADONLY, L"图纸文件 (*.dwg;*.dxf)|*.dwg;*.dxf|DWG文件 (*.dwg)|*.dwg|DXF文件 (*.dxf)|*.dxf||", this);
    // The null parent sets an outside file apart from the project's own sheets, which are added
    // under the root.
    if (dialog.DoModal() == IDOK) tree_.AddSheet(dialog.GetPathName().c_str(), true, nullptr);
}

void CFileView::OnCutSheet() {
    if (control_) control_->SetOwner(GetSafeHwnd(), DwgViewControl::kModeCut);
}

void CFileView::OnDeleteSheet() { tree_.DeleteSelectedSheet(control_); }
void CFileView::OnRenameSheet() { tree_.RenameSelectedSheet(control_, nullptr); }
void CFileView::OnCloseDwgFile() { tree_.CloseSelectedFile(control_); }
void CFileView::OnMoveSheetUp() { tree_.MoveSelectedUp(); }
void CFileView::OnMoveSheetDown() { tree_.MoveSelectedDown(); }

// The buffer is both input and output: its text goes into the dialog as the proposal, and the
// chosen name is written back over it.
LRESULT CFileView::OnQuerySheetName(WPARAM wParam, LPARAM) {
    auto* buffer = reinterpret_cast<wchar_t*>(wParam);
    if (!buffer) return 2;
    // Ends the text inside the buffer before the dialog reads it, whatever the sender left there.
    buffer[kSheetNameBuffer - 1] = L'\0';
    InPutFileNameDialog dialog(GetSafeHwnd(), buffer);
    const int answer = dialog.DoModal();
    // Answers other than IDOK go back unchanged; IDCANCEL is 2, which is also the code for no
    // name.
    if (answer != IDOK) return answer;
    const std::wstring& name = dialog.Text();
    if (name.empty()) return 2;
    // Longer names are cut to leave room for the terminator: 255 characters in a buffer of 256.
    const std::size_t n = std::min<std::size_t>(name.size(), kSheetNameBuffer - 1);
    name.copy(buffer, n);
    buffer[n] = L'\0';
    // A non-zero result from the path step is reported as 2, so the control gets 1 only when that
    // step returned zero.
    return MakeUniqueSheetPath(buffer) ? 2 : 1;
}

LRESULT CFileView::OnSaveSheet(WPARAM wParam, LPARAM lParam) {
    const auto* path = reinterpret_cast<const wchar_t*>(wParam);
    const auto* copies = reinterpret_cast<const DwgViewControl::ObjectList*>(lParam);
    if (!path || !copies) return 0;
    std::vector<sys::CadEntity*> entities;
    entities.reserve(copies->size());
    // The pointers are borrowed; the sender's list keeps owning the copies, and they are used only
    // during this call.
    for (const auto& copy : *copies) entities.push_back(copy.get());
    // The tree and its change count are touched only after the file is written, so a failed write
    // leaves no entry without a sheet behind it.
    if (WriteSheetDwg(entities, path)) {
        HTREEITEM root = tree_.ProjectRoot();
        tree_.AddSheet(path, false, root);
        tree_.Expand(root, TVE_EXPAND);
        ++tree_.changeCount;
    }
    return 0;
}
