/*
 * Builds the modal report window and decides which report its grid shows. OnInitDialog creates the
 * toolbar, the splitter with tree and grid, and the table's fonts, and FillTree ties each report
 * item to a floor's record or a totals tag. A click goes from OnTreeClick to ShowItem, which
 * resets the table's state and hands over to the floor or totals report. The item data and the
 * item's picture together select the report, so FillTree and ShowItem must agree on both.
 */
#include "host/quantity/formwork/mold_table_form.h"

#include <algorithm>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/shell/app_f.h"
#include "host/shell/dpi_scale.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"

namespace {

constexpr UINT kReportTemplate = 346;
constexpr UINT kReportToolbar = 325;
constexpr UINT kSplitterId = 0xE900;
constexpr UINT kTreeId = 1;
constexpr UINT kProgramIcon = 128;
constexpr WPARAM kIconSmall = 0; // ICON_SMALL of WM_SETICON
// These tags share the tree's item data with pointers to floor records. They work because no
// record lies at address 1 or 2, and 0 is left for items that have no report.
constexpr DWORD_PTR kTotalsFormwork = 1;
constexpr DWORD_PTR kTotalsConcrete = 2;
constexpr wchar_t kFormGridClass[] = L"MoldReportGrid";

LRESULT CALLBACK MoldTableFormGridHostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The class outlives the dialog, so a second opening of the report must skip the registration.
void RegisterGridHost() {
    static bool registered = false;
    if (registered) return;
    WNDCLASSW wc{};
    wc.lpfnWndProc = &MoldTableFormGridHostProc;
    wc.lpszClassName = kFormGridClass;
    RegisterClassW(&wc);
    registered = true;
}

} // namespace

BEGIN_MESSAGE_MAP(MoldTableForm, CDialogEx)
    ON_WM_SIZE()
    ON_NOTIFY(NM_CLICK, kTreeId, &MoldTableForm::OnTreeClick)
    ON_COMMAND(kMoldReportPrint, &MoldTableForm::OnPrint)
    ON_COMMAND(kMoldReportExport, &MoldTableForm::OnExport)
    ON_COMMAND(kMoldReportUndo, &MoldTableForm::OnUndo)
END_MESSAGE_MAP()

MoldTableForm::MoldTableForm(CWnd* parent) : CDialogEx(kReportTemplate, parent), table_(std::make_unique<MTable>()) {}

// table_ is declared after grid_ and is therefore destroyed first. Detaching the document here
// keeps the grid from holding a pointer to a destroyed table.
MoldTableForm::~MoldTableForm() {
    grid_.SetDocument(nullptr);
    if (gridWindow_ && ::IsWindow(gridWindow_)) ::DestroyWindow(gridWindow_);
}

BOOL MoldTableForm::OnInitDialog() {
    CDialogEx::OnInitDialog();

    // The toolbar: the resource's button becomes "打印", then "导出Excel文件", a separator
    // and "撤销".
    if (toolbar_.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS)) {
        toolbar_.SetOwner(this);
        // The buttons are the report's own commands: routed through the main frame, which the
        // modal report is owned by, they would run the frame's commands of those ids.
        toolbar_.SetRouteCommandsViaFrame(FALSE);
        const CMFCToolBarButton print(kMoldReportPrint, 1, L"打印");
        // The count is part of the test so that GetItemID(0) is asked only of a toolbar that has a
        // button. If loading or replacing fails, the print button is inserted instead, so it is
        // there either way.
        const bool loaded = toolbar_.LoadToolBar(kReportToolbar) && toolbar_.GetCount() > 0;
        if (!loaded || toolbar_.ReplaceButton(toolbar_.GetItemID(0), print) == 0)
            toolbar_.InsertButton(print);
        toolbar_.InsertButton(CMFCToolBarButton(kMoldReportExport, 2, L"导出Excel文件"));
        toolbar_.InsertSeparator();
        toolbar_.InsertButton(CMFCToolBarButton(kMoldReportUndo, 10, L"撤销"));
    }

    // The splitter has to exist before the tree and the grid's host window, as both are created as
    // its children.
    splitter_.Create(this, 4, WS_CHILD | WS_VISIBLE, kSplitterId);
    splitter_.SetSplitPercent(15);
    tree_.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT,
                 RECT{0, 0, 100, 100}, &splitter_, kTreeId);
    // The reports' pictures: the first two of the report toolbars' strip.
    if (treeImages_.Create(kReportToolbar, 16, 0, RGB(255, 0, 255))) tree_.SetImageList(&treeImages_, TVSIL_NORMAL);
    RegisterGridHost();
    gridWindow_ = CreateWindowExW(0, kFormGridClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, splitter_.GetSafeHwnd(),
                                  nullptr, nullptr, nullptr);
    splitter_.SetPanes(tree_.GetSafeHwnd(), gridWindow_);
    if (gridWindow_) grid_.Attach(gridWindow_);

    if (HINSTANCE instance = AfxGetResourceHandle()) {
        if (HICON icon = ::LoadIconW(instance, MAKEINTRESOURCEW(kProgramIcon)))
            SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(icon));
    }

    // A quarter of the main window in from its corner, half its size.
    RECT main{0, 0, 1200, 800};
    // Without a main window the preset 1200 by 800 applies, which puts the report at 300, 200 with
    // a size of 600 by 400.
    if (HWND frame = theAppF.GetMainWindow()) ::GetClientRect(frame, &main);
    const int w = main.right - main.left;
    const int h = main.bottom - main.top;
    MoveWindow(w / 4, h / 4, w / 2, h / 2);
    SetWindowText(L"报表");

    FillTree();
    table_->titleFont = grid_.CreateTextFormat(L"宋体", -18, 1);
    table_->boldFont = grid_.CreateTextFormat(L"宋体", -9, 1);
    table_->normalFont = grid_.CreateTextFormat(L"宋体", -9, 0);

    RECT client{};
    GetClientRect(&client);
    // MoveWindow sends WM_SIZE only if the size changes, so the children are laid out once more
    // explicitly.
    LayoutChildren(client.right, client.bottom);
    return TRUE;
}

void MoldTableForm::FillTree() {
    sys::DocumentA* document = theAppF.document;
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (database) {
        for (std::uint64_t id : database->CurrentBuilding().Floors()) {
            sys::HandledObject* object = database->Lookup(id);
            auto* floor = dynamic_cast<sys::InBlockTable*>(object);
            // Skips ids that lead to no object or to something other than a floor, and floors that
            // are erased.
            if (!floor || floor->IsErased()) continue;
            FloorMoldData& data = GetFloorMoldData(id);
            HTREEITEM root = tree_.InsertItem(floor->Name().c_str(), 0, 0);
            // The picture numbers do double duty: 0 and 1 equal the table's kFormwork and
            // kConcrete, and ShowItem reads them back as the mode. Changing a picture here changes
            // which report opens.
            HTREEITEM formwork = tree_.InsertItem(L"模板量", 0, 0, root);
            HTREEITEM concrete = tree_.InsertItem(L"砼量", 1, 1, root);
            // The tree keeps the bare address of the floor's record, so the record must stay in
            // place for as long as the form is open.
            tree_.SetItemData(formwork, reinterpret_cast<DWORD_PTR>(&data));
            tree_.SetItemData(concrete, reinterpret_cast<DWORD_PTR>(&data));
        }
    }
    // The totals are added even without a database. Their parent item, like the floor items, keeps
    // item data 0 and so opens nothing when clicked.
    HTREEITEM totals = tree_.InsertItem(L"总计", 0, 0);
    tree_.SetItemData(tree_.InsertItem(L"模板量", 0, 0, totals), kTotalsFormwork);
    tree_.SetItemData(tree_.InsertItem(L"砼量", 1, 1, totals), kTotalsConcrete);
}

BOOL MoldTableForm::PreTranslateMessage(MSG* pMsg) {
    // Enter does not close the report. In the table it ends the edit of a formula as it does
    // in any table, so the table gets it straight rather than through the dialog's keys.
    if (pMsg && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        // Dispatching here and returning TRUE keeps the key from the dialog's default button. It
        // also skips TranslateMessage, so no WM_CHAR follows. Enter anywhere else in the form is
        // simply swallowed.
        if (gridWindow_ && (pMsg->hwnd == gridWindow_ || ::IsChild(gridWindow_, pMsg->hwnd)))
            ::DispatchMessageW(pMsg);
        return TRUE;
    }
    return CDialogEx::PreTranslateMessage(pMsg);
}

// WM_SIZE can come before the toolbar and the splitter are created, so each is tested for a
// window. The splitter gets the height left under the toolbar, and 0 if the toolbar is taller than
// the form.
void MoldTableForm::LayoutChildren(int cx, int cy) {
    int top = 0;
    if (toolbar_.GetSafeHwnd()) {
        const SIZE wanted = toolbar_.CalcFixedLayout(FALSE, TRUE);
        toolbar_.MoveWindow(0, 0, cx, wanted.cy);
        top = wanted.cy;
    }
    if (splitter_.GetSafeHwnd()) splitter_.MoveWindow(0, top, cx, std::max(0, cy - top));
}

void MoldTableForm::OnSize(UINT nType, int cx, int cy) {
    CDialogEx::OnSize(nType, cx, cy);
    LayoutChildren(cx, cy);
}

void MoldTableForm::OnTreeClick(NMHDR*, LRESULT* result) {
    if (result) *result = 0;
    // The click notification names no item, so the item is found from the mouse position of the
    // message. The casts to short keep the sign, as coordinates are negative on a monitor left of
    // or above the primary one.
    const DWORD position = GetMessagePos();
    POINT point{static_cast<short>(LOWORD(position)), static_cast<short>(HIWORD(position))};
    ::ScreenToClient(tree_.GetSafeHwnd(), &point);
    if (HTREEITEM item = tree_.HitTest(CPoint(point.x, point.y))) ShowItem(item);
}

void MoldTableForm::ShowItem(HTREEITEM item) {
    // Clicking the shown item again does nothing, so its undo steps are not lost.
    if (!item || item == currentItem_) return;
    const DWORD_PTR data = tree_.GetItemData(item);
    if (data == 0) return;
    // Undo records point at formulas of the report being left, so they must go before another one
    // is shown. The floor pointers belong to floor reports only and are null when a totals report
    // starts.
    table_->undo.clear();
    table_->floor = nullptr;
    table_->floorData = nullptr;
    if (data == kTotalsFormwork || data == kTotalsConcrete) {
        ShowTotals(data == kTotalsConcrete ? MTable::kConcrete : MTable::kFormwork);
    } else {
        // Both items of a floor carry the same record, so the picture alone tells formwork (0)
        // from concrete (1).
        int image = 0;
        int selected = 0;
        tree_.GetItemImage(item, image, selected);
        if (image != 0 && image != 1) return;
        ShowFloor(*reinterpret_cast<FloorMoldData*>(data), image);
    }
    // Set only after a report was shown, so an item that returned early can be clicked again.
    currentItem_ = item;
}

void MoldTableForm::OnPrint() { Print(); }

void MoldTableForm::OnExport() { ExportExcel(); }

void MoldTableForm::OnUndo() { table_->Undo(); }

// The form exists only while DoModal runs, so each opening fills the tree anew and starts with an
// empty undo stack.
void ShowMoldReport() {
    if (!theAppF.document) return;
    MoldTableForm form(CWnd::FromHandle(theAppF.GetMainWindow()));
    form.DoModal();
}
