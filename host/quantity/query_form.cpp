// QueryForm: window creation and layout, the tabs, and the two toolbar commands (copy as
// HTML, export to xlsx).
#include "host/quantity/query_form.h"

#include <cwchar>
#include <cwctype>

#include "host/quantity/query_form_join_table.h"
#include "host/quantity/query_form_weight_table.h"
#include "host/quantity/save_xlsx_workbook.h"
#include "host/quantity/statistics_workbook.h"
#include "host/quantity/xlsx_workbook.h"
#include "platform/afx/file_dialog.h"
#include "platform/afx/win_app.h"
#include "platform/controls/commctrl_tab_control.h"
#include "platform/user/clipboard.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/clipboard/html_clipboard.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace {

// The tab numbers are also the positions at which OnInitDialog inserts the tabs, so the two must
// change together.
constexpr int kTabWeights = 0;
constexpr int kTabJoints = 1;
// Size in characters of the buffer handed to GetCellText, which is not told the size.
constexpr int kCellText = 256;
constexpr WPARAM kIconSmall = 0; // ICON_SMALL of WM_SETICON

void NoSelectedFloors(std::vector<std::uint64_t>&) {}

// The save dialog of the export: xlsx files, overwriting asked, the read-only box hidden.
bool AskExportPath(CWnd* owner, const wchar_t* defaultName, const wchar_t* initialFolder,
                   std::wstring* path) {
    CFileDialog dialog(FALSE, L"xlsx", defaultName, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       L"Excel文件 (*.xlsx)|*.xlsx||", owner);
    // With no folder given the dialog picks its own starting place. The pointer is borrowed, so
    // the text must live until DoModal returns.
    if (initialFolder && *initialFolder) dialog.m_ofn.lpstrInitialDir = initialFolder;
    if (dialog.DoModal() != IDOK) return false;
    *path = dialog.GetPathName();
    return true;
}

// Cell texts are user data (floor names, family names): markup characters are written as
// entities so that a name cannot change the table.
void AppendEscaped(std::wstring& html, const wchar_t* text) {
    // Each source character is looked at once, so the ampersand of an entity just written is not
    // escaped again.
    for (const wchar_t* p = text; *p; ++p) {
        switch (*p) {
        case L'&':
            html += L"&amp;";
            break;
        case L'<':
            html += L"&lt;";
            break;
        case L'>':
            html += L"&gt;";
            break;
        case L'"':
            html += L"&quot;";
            break;
        default:
            html += *p;
            break;
        }
    }
}

bool StartsWithIp(const wchar_t* path) {
    // Case is ignored, so "ip:" and "IP:" both match. The tests stop at the first mismatch, so a
    // text shorter than three characters is not read past its terminator.
    return std::towupper(path[0]) == L'I' && std::towupper(path[1]) == L'P' && path[2] == L':';
}

} // namespace

QueryForm::Services& QueryForm::HostServices() {
    // One set shared by every form, made on first use. It is returned by reference, so a host can
    // put its own functions in; until then the selected floors are none and the export asks with
    // the file dialog.
    static Services services{&NoSelectedFloors, &AskExportPath};
    return services;
}

void QueryForm::SelectedFloorIds(std::vector<std::uint64_t>& out) {
    // Without a function the list is left as the caller passed it.
    if (HostServices().selectedFloorIds) HostServices().selectedFloorIds(out);
}

QueryForm::QueryForm(const std::uint64_t* handles, int count, CWnd* parent)
    : CDialogEx(IDD, parent), weights_(std::make_unique<WeightTable>()),
      joints_(std::make_unique<JoinTable>()) {
    // One pass over the handles fills the weight table and the joint rows together, so both tabs
    // describe the same selection.
    weights_->Build(handles, count, &joints_->rows);
    // Copied before the suffixes are added; later, the joint title would carry the weight suffix
    // as well.
    joints_->title = weights_->title;
    weights_->title += L" 钢筋统计";
    joints_->title += L" 接头统计";
}

QueryForm::~QueryForm() {
    // The grids go before the tables they show.
    jointGrid_.reset();
    weightGrid_.reset();
    // The hosts follow the grids because the grid windows were created inside them.
    jointHost_.reset();
    weightHost_.reset();
    if (tabFont_) ::DeleteObject(tabFont_);
}

ui::DataGridView* QueryForm::Grid(int tab) const {
    // Null until OnInitDialog has made the grids; any number other than the joint tab's gives the
    // weight grid.
    return tab == kTabJoints ? jointGrid_.get() : weightGrid_.get();
}

int QueryForm::CurrentTab() const {
    if (!tabs_) return kTabWeights;
    // The control answers -1 when nothing is selected, which counts as the weight tab.
    return static_cast<int>(::SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)) == kTabJoints ? kTabJoints
                                                                                      : kTabWeights;
}

void QueryForm::SelectTab(int tab) {
    if (!tabs_ || tab == CurrentTab()) return;
    // TCM_SETCURSEL sends no selection notifications, so the panes are swapped by hand here; a
    // click on a tab goes through WM_NOTIFY instead. CurrentTab is read again after the change, so
    // the pane shown matches what the control really selected.
    ShowTab(CurrentTab(), false);
    ::SendMessageW(tabs_, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
    ShowTab(CurrentTab(), true);
}

void QueryForm::ShowTab(int tab, bool shown) {
    ui::Control* host = tab == kTabJoints ? jointHost_.get() : weightHost_.get();
    if (!host) return;
    if (shown)
        host->Show();
    else
        host->Hide();
}

BOOL QueryForm::OnInitDialog() {
    CDialogEx::OnInitDialog();

    // Two text buttons on a toolbar of the form's own; its commands come to the form.
    toolBar_.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                      RECT{0, 0, 0, 0}, kToolBarId);
    toolBar_.LoadToolBar(kToolBarId);
    toolBar_.SetOwner(this);
    // Commands go to the owner set above, this form, where WindowProc picks them up, and not to
    // the main frame.
    toolBar_.SetRouteCommandsViaFrame(FALSE);
    // The buttons that came with the toolbar resource go, leaving just the two text buttons added
    // below.
    toolBar_.RemoveAllButtons();
    const struct {
        UINT id;
        const wchar_t* text;
    } buttons[] = {{kCopyTable, L"复制表"}, {kExportExcel, L"导出Excel"}};
    for (const auto& b : buttons) {
        // Image index -1 means the button has no picture.
        CMFCToolBarButton button(b.id, -1, b.text, TRUE);
        const int index = toolBar_.InsertButton(button);
        if (index >= 0) toolBar_.SetToolBarBtnText(static_cast<UINT>(index), b.text, TRUE, FALSE);
    }

    // Created with no size; LayOut at the end of OnInitDialog gives it its place.
    tabs_ =
        ::CreateWindowExW(0, WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE | TCS_FIXEDWIDTH, 0, 0, 0, 0, m_hWnd,
                          reinterpret_cast<HMENU>(static_cast<INT_PTR>(kTabControlId)), nullptr, nullptr);
    if (tabs_) {
        const wchar_t* names[] = {L"重量", L"接头"};
        for (int i = 0; i < 2; ++i) {
            TCITEMW item{};
            item.mask = TCIF_TEXT;
            // The structure wants a writable pointer, but inserting an item only reads the text.
            item.pszText = const_cast<wchar_t*>(names[i]);
            ::SendMessageW(tabs_, TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
        }
        HDC screen = ::GetDC(nullptr);
        // Turns 12 points into pixels: 12 * 96 / 72 = 16 at 96 dpi and 24 at 144 dpi. The minus
        // sign asks CreateFontW for a character height instead of a cell height.
        const int height = -MulDiv(12, screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96, 72);
        if (screen) ::ReleaseDC(nullptr, screen);
        tabFont_ =
            ::CreateFontW(height, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                          OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
        // WM_SETFONT does not hand the font over, so the form keeps the handle and deletes it in
        // its destructor.
        if (tabFont_) ::SendMessageW(tabs_, WM_SETFONT, reinterpret_cast<WPARAM>(tabFont_), TRUE);
    }

    weightHost_ = std::make_unique<ui::Control>();
    weightHost_->CreateWindowIn(m_hWnd);
    weightGrid_ = std::make_unique<ui::DataGridView>();
    weightGrid_->CreateWindowIn(weightHost_->Hwnd());
    // The table keeps the numbers AddFont gives and gets them before it is attached to the grid;
    // ExportExcel later passes the symbol and bold ones to the workbook.
    weights_->symbolFont = weightGrid_->AddFont(L"DODI", 12.0f, 0);
    weights_->plainFont = weightGrid_->AddFont(L"宋体", 12.0f, 0);
    weights_->boldFont = weightGrid_->AddFont(L"宋体", 12.0f, 1);
    weightGrid_->SetDocument(weights_.get());

    jointHost_ = std::make_unique<ui::Control>();
    jointHost_->CreateWindowIn(m_hWnd);
    // The form opens on the weight tab, so the joint pane starts hidden.
    jointHost_->Hide();
    jointGrid_ = std::make_unique<ui::DataGridView>();
    jointGrid_->CreateWindowIn(jointHost_->Hwnd());
    jointGrid_->SetDocument(joints_.get());

    if (HINSTANCE instance = AfxGetResourceHandle()) {
        if (HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(128)))
            ::SendMessageW(m_hWnd, WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(icon));
    }

    // A quarter of the main window's client area in from its corner, half its size.
    CWnd* main = AfxGetMainWnd();
    if (main && main->GetSafeHwnd() && main->GetSafeHwnd() != m_hWnd) {
        RECT client{};
        ::GetClientRect(main->GetSafeHwnd(), &client);
        const int w = client.right - client.left;
        const int h = client.bottom - client.top;
        // A minimized main window has an empty client area; the dialog then keeps the size and
        // place it had.
        if (w > 0 && h > 0)
            ::SetWindowPos(m_hWnd, nullptr, w / 4, h / 4, w / 2, h / 2, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowText(L"钢筋量统计  单位：Kg");

    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    // Called directly because the size may not have changed above, and a WM_SIZE that came before
    // the controls existed could not place them.
    LayOut(client.right - client.left, client.bottom - client.top);
    return TRUE;
}

// Stacks the toolbar, the tab strip and the grid area from top to bottom. WM_SIZE can arrive
// before OnInitDialog has made the parts, so each is checked and a missing one takes no height.
void QueryForm::LayOut(int width, int height) {
    int top = 0;
    if (toolBar_.GetSafeHwnd()) {
        const SIZE wanted = toolBar_.CalcFixedLayout(TRUE, TRUE);
        ::SetWindowPos(toolBar_.GetSafeHwnd(), nullptr, 0, 0, width, wanted.cy,
                       SWP_NOZORDER | SWP_NOACTIVATE);
        top = wanted.cy;
    }
    int strip = 0;
    if (tabs_) {
        RECT area{0, 0, width, height};
        ::SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&area));
        // TCM_ADJUSTRECT turned the full area into the part below the tabs, so its top is the
        // strip's height. The tab control gets just that strip, and the grid hosts lie below it as
        // its siblings.
        strip = std::max<int>(static_cast<int>(area.top), 0);
        ::SetWindowPos(tabs_, nullptr, 0, top, width, strip, SWP_NOZORDER | SWP_NOACTIVATE);
    }
    const int gridTop = top + strip;
    // With a toolbar of 26 and a strip of 22, a form 600 high leaves 552 for the grid; one 30 high
    // would give -18, hence the floor of 0.
    const int gridHeight = std::max(height - gridTop, 0);
    // The hidden pane is sized too, so switching tabs needs no new layout.
    for (int tab : {kTabWeights, kTabJoints}) {
        ui::Control* host = tab == kTabJoints ? jointHost_.get() : weightHost_.get();
        ui::DataGridView* grid = Grid(tab);
        if (host) host->SetBounds(0, gridTop, width, gridHeight);
        // The grid is a child of its host, so it starts at 0, 0 and not at gridTop.
        if (grid) grid->SetBounds(0, 0, width, gridHeight);
    }
}

LRESULT QueryForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SIZE:
        LayOut(LOWORD(lParam), HIWORD(lParam));
        // The base class must see the message as well, so this leaves the switch without
        // returning.
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header && tabs_ && header->hwndFrom == tabs_) {
            // TCN_SELCHANGING comes while the old tab is still selected and TCN_SELCHANGE once the
            // new one is, so CurrentTab names the pane to hide and then the pane to show.
            // Returning 0 lets the change go ahead.
            if (header->code == TCN_SELCHANGING)
                ShowTab(CurrentTab(), false);
            else if (header->code == TCN_SELCHANGE)
                ShowTab(CurrentTab(), true);
            return 0;
        }
        break;
    }
    case WM_COMMAND:
        if (LOWORD(wParam) == kCopyTable) {
            CopyTable();
            return 0;
        }
        if (LOWORD(wParam) == kExportExcel) {
            ExportExcel();
            return 0;
        }
        break;
    default:
        break;
    }
    return CDialogEx::WindowProc(message, wParam, lParam);
}

// ---- copy and export

bool QueryForm::CopyTable() {
    ui::DataGridView* grid = Grid(CurrentTab());
    // Checked before the clipboard is opened, so an empty table leaves its contents alone.
    if (!grid || grid->GetRowCount() <= 0) return false;
    if (!::OpenClipboard(m_hWnd)) {
        // Another program holds the clipboard: told, never passed over as copied.
        ::MessageBoxW(m_hWnd, L"复制失败!", L"复制表", MB_OK | MB_ICONWARNING);
        return false;
    }
    // The form takes the clipboard: only its owner's data reaches other programs, and the
    // formats of an earlier copy must not stay beside the table.
    ::EmptyClipboard();
    std::wstring html = L"<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse: "
                        L"collapse; border: medium "
                        L"none\">\r\n";
    const int rows = grid->GetRowCount();
    const int columns = grid->GetColumnCount();
    wchar_t text[kCellText];
    for (int r = 0; r < rows; ++r) {
        html += L"<tr>\r\n";
        for (int c = 0; c < columns; ++c) {
            // Cleared for each cell, so one that GetCellText leaves unwritten comes out empty and
            // does not repeat its neighbour.
            text[0] = 0;
            grid->GetCellText(c, r, text);
            // Forces an end within the buffer, so at most 255 characters of a cell are copied.
            text[kCellText - 1] = 0;
            html += L"<td align=\"center\">";
            // First-column cells are shown in the symbol font, except those starting with the
            // character for a total, which stay in the default font. The rule is the same for both
            // tabs.
            const bool symbolFont = c == 0 && text[0] != L'总';
            if (symbolFont) html += L"<font face=\"DODI\">";
            AppendEscaped(html, text);
            if (symbolFont) html += L"</font>";
            html += L"</td>\r\n";
        }
        html += L"</tr>\r\n";
    }
    html += L"</table>\r\n";
    std::vector<std::uint8_t> bytes;
    // The clipboard's HTML format is UTF-8, so the wide text is converted first.
    sys::AppendUtf8(bytes, html.c_str());
    sys::SetClipboardHtml(bytes);
    ::CloseClipboard();
    return true;
}

bool QueryForm::ExportExcel() {
    const int tab = CurrentTab();
    ui::DataGridView* grid = Grid(tab);
    if (!grid || grid->GetRowCount() <= 0) return false;

    // The project folder, unless the project lives on the network store.
    wchar_t folder[256] = {};
    sys::Application* app = sys::AppInstance();
    if (sys::Document* document = app ? app->GetDocument() : nullptr) {
        document->Query(6, folder);
        folder[255] = 0;
        // An emptied folder makes the dialog choose its own starting place, as it does when no
        // document is open.
        if (StartsWithIp(folder)) folder[0] = 0;
    }
    std::wstring path;
    const auto ask = HostServices().askExportPath;
    // A cancelled dialog ends here without a message; the failure box below is for a workbook that
    // could not be saved.
    if (!ask || !ask(this, tab == kTabWeights ? L"钢筋统计表" : L"接头统计表", folder, &path) || path.empty())
        return false;
    if (path.find(L".xlsx") == std::wstring::npos) path += L".xlsx";

    XlsxWorkbook workbook;
    StatisticsFonts fonts;
    // The font numbers belong to the weight grid; for the joint table the defaults stay.
    if (tab == kTabWeights) fonts = StatisticsFonts{weights_->symbolFont, weights_->boldFont};
    ui::DataGridView::Document* table = grid->GetDocument();
    if (!table) return false;
    // Filled from the document behind the grid, not from the 256-character cell buffer that
    // CopyTable uses.
    FillStatisticsWorkbook(workbook, *table, fonts);
    if (SaveXlsxWorkbook(workbook, path.c_str())) return true;
    // A failed save is told, never passed over as written.
    ::MessageBoxW(m_hWnd, L"导出失败!", L"导出Excel", MB_OK | MB_ICONWARNING);
    return false;
}
