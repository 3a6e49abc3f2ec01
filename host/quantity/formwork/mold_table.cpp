/*
 * Fills the docked pane's grid from the selected objects and writes formula edits back.
 * SetSelection evaluates the formulas into rows and totals, and the grid then asks for counts,
 * heights and texts through the document methods. Rows carry ids and numbers, while a member's
 * formula text is fetched from the floor's store at each use. The store's generation number ties
 * the two together: once it differs from the one remembered, rows and totals are emptied before
 * they are read. An edit goes through SetCellText, which updates the stored text, the row's number
 * and the area total in one step.
 */
#include "host/quantity/formwork/mold_table.h"

#include <algorithm>
#include <limits>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/clipboard/html_clipboard.h"
#include "tolvek/sys/datagrid/text_buffer.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace {

// Marks a formula that could not be evaluated. It is an ordinary finite double, so it has to be
// tested for before a value is added up or formatted.
constexpr double kFailed = std::numeric_limits<double>::max();
constexpr wchar_t kGridClass[] = L"MoldPaneGrid";

// Adds no behaviour: a window class must name a procedure, and the pane's grid is attached to the
// window after it is created.
LRESULT CALLBACK GridHostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// An empty formula counts as 0 and not as a failure, so a blank cell shows a number and leaves the
// totals unchanged. No variables are supplied, so a formula can use only numbers and the built-in
// functions.
double Evaluate(const std::wstring& text) {
    if (text.empty()) return 0;
    const sys::ExpressionVariables none;
    return sys::EvaluateExpression(none, text.c_str(), sys::ExpressionBuiltinFunction);
}

// The failure marker is caught before formatting, otherwise the cell would show the largest double
// as if it were a quantity.
std::wstring TableNumber3(double value) {
    if (value == kFailed) return L"错误";
    wchar_t buffer[sys::kFormatNumberBufferSize];
    sys::FormatNumber(value, 3, buffer);
    return buffer;
}

// Answers null while no document is open, so callers have to test the result.
sys::InDatabase* MoldTableDatabase() {
    sys::DocumentA* document = theAppF.document;
    return document ? document->GetInDatabase() : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(MoldTable, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(MoldTable::kCopyTableCommand, &MoldTable::OnCopyTable)
END_MESSAGE_MAP()

MoldTable::MoldTable() = default;

// The grid holds a pointer to this pane as its document, so it lets go of it first. The host
// window is a child of the pane and may already have gone with it, hence the IsWindow test.
MoldTable::~MoldTable() {
    grid_.SetDocument(nullptr);
    if (gridWindow_ && ::IsWindow(gridWindow_)) ::DestroyWindow(gridWindow_);
}

int MoldTable::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    // A window class is registered once per process, while OnCreate runs for each pane window, so
    // the flag skips the second registration.
    static bool registered = false;
    if (!registered) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = &GridHostProc;
        wc.lpszClassName = kGridClass;
        RegisterClassW(&wc);
        registered = true;
    }
    gridWindow_ =
        CreateWindowExW(0, kGridClass, L"", WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, GetSafeHwnd(), nullptr, nullptr, nullptr);
    if (gridWindow_) grid_.Attach(gridWindow_);
    grid_.SetDocument(this);
    font_ = grid_.CreateTextFormat(L"宋体", -9, 0);
    return CDockablePane::OnCreate(lpCreateStruct);
}

// WM_SIZE can arrive before OnCreate has made the host window, so the handle is tested. The host
// stays at the pane's origin and only its size follows.
void MoldTable::OnSize(UINT nType, int cx, int cy) {
    if (gridWindow_)
        ::SetWindowPos(gridWindow_, nullptr, 0, 0, cx, cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    CDockablePane::OnSize(nType, cx, cy);
    AdjustLayout();
}

// Answers null for an id that is not found as well as for an object that is not a floor, because
// dynamic_cast passes a null pointer through.
sys::InBlockTable* MoldTable::Floor() {
    sys::InDatabase* database = MoldTableDatabase();
    return database ? dynamic_cast<sys::InBlockTable*>(database->Lookup(floorId_)) : nullptr;
}

// Runs before rows are read. Clearing floorId_ too makes EntryOf answer null, so it does not ask
// the store for a floor whose record was deleted. Taking over the new generation lets the next
// call return at once.
void MoldTable::DropStaleRows() {
    if (generation_ == MoldDataGeneration()) return;
    rows_.clear();
    totalArea_ = 0;
    totalVolume_ = 0;
    floorId_ = 0;
    generation_ = MoldDataGeneration();
}

// A member that reaches partitions 1 and 2 has two rows with the same objectId, so the partition
// is part of the key. Use the pointer at once and do not keep it: a calculation refills the list
// it points into.
MoldEntry* MoldTable::EntryOf(const MoldPaneRow& row) {
    if (row.source != 0 || floorId_ == 0) return nullptr;
    return GetFloorMoldData(floorId_).FindEntry(row.objectId, row.partition);
}

// Polyline rows answer their own text and member rows the stored one. Null means that the member's
// entry no longer exists.
const std::wstring* MoldTable::AreaText(const MoldPaneRow& row) {
    if (row.source == 1) return &row.ownArea;
    const MoldEntry* entry = EntryOf(row);
    return entry ? &entry->areaFormula : nullptr;
}

const std::vector<MoldPaneRow>& MoldTable::Rows() {
    DropStaleRows();
    return rows_;
}

// The checks come before anything is cleared, so a call without a current floor leaves the shown
// rows as they are. The generation is noted together with the floor id, since DropStaleRows judges
// the new rows by it.
void MoldTable::SetSelection(sys::Entity* const* objects, int count) {
    sys::InDatabase* database = MoldTableDatabase();
    if (!database || database->CurrentFloorId() == 0) return;
    generation_ = MoldDataGeneration();
    floorId_ = database->CurrentFloorId();
    FloorMoldData& data = GetFloorMoldData(floorId_);
    rows_.clear();
    totalArea_ = 0;
    totalVolume_ = 0;
    for (int i = 0; objects && i < count; ++i) {
        sys::Entity* object = objects[i];
        if (!object) continue;
        if (object->IsKindOfName("ZrMoldPolyline")) {
            const auto* polyline = static_cast<const sys::ZrMoldPolyline*>(object);
            MoldPaneRow row;
            row.source = 1;
            row.objectId = polyline->Handle();
            polyline->AreaFormulaText(row.ownArea);
            polyline->VolumeFormulaText(row.ownVolume);
            row.area = Evaluate(row.ownArea);
            row.volume = Evaluate(row.ownVolume);
            rows_.push_back(row);
        } else if (object->IsKindOfName("ZrRebarOwner")) {
            // A member without stored entries adds no row. With entries it adds one row for each,
            // and source keeps its default 0, which marks a member row.
            if (const FloorMoldData::EntryList* entries = data.Find(object->Handle())) {
                for (const MoldEntry& entry : *entries) {
                    MoldPaneRow row;
                    row.objectId = object->Handle();
                    row.partition = entry.partition;
                    row.area = Evaluate(entry.areaFormula);
                    row.volume = Evaluate(entry.volumeFormula);
                    rows_.push_back(row);
                }
            }
        }
    }
    // Failed formulas are left out, as the marker would swamp the sum: areas of 12.5, failed and
    // 7.5 give a total of 20.
    for (const MoldPaneRow& row : rows_) {
        if (row.area != kFailed) totalArea_ += row.area;
        if (row.volume != kFailed) totalVolume_ += row.volume;
    }
    grid_.Refresh();
}

// The total row appears from two rows on: 0 rows give 0, 1 gives 1 and 2 give 3. CellText and
// GetCellBackColor rely on the total's index being rows_.size().
int MoldTable::GetRowCount() {
    DropStaleRows();
    const int n = static_cast<int>(rows_.size());
    return n > 1 ? n + 1 : n;
}

int MoldTable::GetColumnWidth(int column) {
    if (column < 0) return 50;
    return column < 4 ? widths_[column] : 0;
}

// The height is 1.2 times the measured text, but at least 40: a measure of 30 gives 36 and so 40,
// a measure of 50 gives 60. A cachedHeight of 0 means not measured yet.
int MoldTable::GetRowHeight(int row) {
    if (row < 0) return 40;
    DropStaleRows();
    // The total row has no record to keep a height in: it is measured each time.
    MoldPaneRow* record = row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
    if (record && record->cachedHeight != 0) return record->cachedHeight;
    const float measured = owner ? owner->MeasureRowTextHeight(row) : 0.0f;
    const int height = std::max(40, static_cast<int>(1.2f * measured));
    if (record) record->cachedHeight = height;
    return height;
}

// A width under 50 is ignored rather than raised to 50, so the column keeps the width it had.
void MoldTable::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < 4 && width >= 50) widths_[column] = width;
}

// The formula cells of real rows get a value of their own. The total row lies past rows_.size()
// and is treated like the other columns, in line with the range SetCellText accepts.
int MoldTable::GetCellFlags(int column, int row) {
    return column == 1 && row >= 0 && row < static_cast<int>(Rows().size()) ? 1 : 0x8001;
}

std::wstring MoldTable::CellText(int column, int row) {
    if (row == -1) {
        static const wchar_t* const kHeaders[] = {L"构件", L"模板量计算式", L"模板量", L"体积"};
        return column >= 0 && column < 4 ? kHeaders[column] : L"";
    }
    // Row headings count from 1 and include the total row: with three rows the total is headed 4.
    if (column == -1) return std::to_wstring(row + 1);
    DropStaleRows();
    const int n = static_cast<int>(rows_.size());
    if (row < 0 || column < 0 || column > 3) return {};
    // Only the row just past the records is the total, and only with two records or more. Its
    // formula column stays empty.
    if (row >= n) {
        if (n < 2 || row != n) return {};
        if (column == 0) return L"总计";
        if (column == 2) return TableNumber3(totalArea_);
        if (column == 3) return TableNumber3(totalVolume_);
        return {};
    }
    const MoldPaneRow& r = rows_[static_cast<std::size_t>(row)];
    switch (column) {
    case 0: {
        std::wstring text;
        sys::InDatabase* database = MoldTableDatabase();
        sys::HandledObject* object = database ? database->Lookup(r.objectId) : nullptr;
        if (object && r.source == 1 && object->IsKindOfName("ZrMoldPolyline"))
            text = static_cast<const sys::ZrMoldPolyline*>(object)->Name();
        else if (object && object->IsKindOfName("ZrRebarOwner"))
            static_cast<const sys::ZrRebarOwner*>(object)->GetLabel(&text);
        const sys::InBlockTable* floor = Floor();
        // Partitions count from 1 and the paths from 0, so partition 2 reads Paths()[1] and shows
        // "(分区2)" if that path has no name. A partition beyond the number of paths gets no suffix.
        if (r.partition > 0 && floor &&
            floor->Partitions().Paths().size() >= static_cast<std::size_t>(r.partition)) {
            const std::wstring& name = floor->Partitions().Paths()[static_cast<std::size_t>(r.partition - 1)].name;
            text += L"(" + (name.empty() ? L"分区" + std::to_wstring(r.partition) : name) + L")";
        }
        return text;
    }
    case 1: {
        const std::wstring* text = AreaText(r);
        return text ? *text : std::wstring();
    }
    case 2: return TableNumber3(r.area);
    default: return TableNumber3(r.volume);
    }
}

void MoldTable::GetCellText(int column, int row, sys::DataGridView::TextBuffer* out) {
    if (!out) return;
    const std::wstring text = CellText(column, row);
    out->Append(text.c_str(), static_cast<int>(text.size()));
}

void MoldTable::SetCellText(int column, int row, const std::wstring& text) {
    DropStaleRows();
    if (column != 1 || row < 0 || row >= static_cast<int>(rows_.size())) return;
    MoldPaneRow& r = rows_[static_cast<std::size_t>(row)];
    // A polyline edit lives in the row alone: the next SetSelection reads the polyline's formula
    // again and replaces it.
    if (r.source == 1) {
        r.ownArea = text; // the polyline keeps its own formula
    } else if (MoldEntry* entry = EntryOf(r)) {
        entry->areaFormula = text;
    } else {
        // The member's entry is gone, so there is nowhere to store the text, and row and totals
        // stay as they were.
        return;
    }
    const double value = Evaluate(text);
    r.area = value == kFailed ? 0.0 : value;
    GetFloorMoldData(floorId_).modified = true;
    // The total is summed afresh from the rows. Other rows may still carry the failure marker from
    // SetSelection, so it is skipped here too.
    totalArea_ = 0;
    for (const MoldPaneRow& each : rows_)
        if (each.area != kFailed) totalArea_ += each.area;
    // The new text may need another height, so GetRowHeight has to measure the row again.
    r.cachedHeight = 0;
}

std::uint32_t MoldTable::GetCellBackColor(int column, int row) {
    if (row > 0 && (column == 2 || column == 3) && rows_.size() > 1 && row == static_cast<int>(rows_.size()))
        return 0xB0C4DE; // LightSteelBlue; the grid paints a top byte of 0 opaque
    return 0;
}

std::string MoldTable::TableHtml() {
    std::vector<std::uint8_t> bytes;
    sys::AppendUtf8(bytes, L"<table border=\"1\" cellspacing=\"0\" cellpadding=\"0\" style=\"border-collapse: "
                           L"collapse; border: medium none\">\n");
    const int rows = GetRowCount();
    for (int row = 0; row < rows; ++row) {
        sys::AppendUtf8(bytes, L"<tr>\n");
        for (int column = 0; column < 4; ++column) {
            sys::AppendUtf8(bytes, column == 1 ? L"<td align=\"left\">" : L"<td align=\"center\">");
            sys::AppendUtf8(bytes, CellText(column, row).c_str());
            sys::AppendUtf8(bytes, L"</td>\r\n");
        }
        sys::AppendUtf8(bytes, L"</tr>\r\n");
    }
    sys::AppendUtf8(bytes, L"</table>\r\n");
    // The string is a container for UTF-8 bytes, not text in the system's code page.
    return std::string(bytes.begin(), bytes.end());
}

void MoldTable::CopyTable() {
    if (GetRowCount() <= 0) return;
    // Opening fails while another program holds the clipboard, and then nothing is copied. Once it
    // is open, the code must reach CloseClipboard, or other programs stay locked out.
    if (!OpenClipboard(GetSafeHwnd())) return;
    const std::string html = TableHtml();
    std::vector<std::uint8_t> bytes(html.begin(), html.end());
    sys::SetClipboardHtml(bytes);
    CloseClipboard();
}

void MoldTable::OnCopyTable() { CopyTable(); }

void MoldTable::OnContextMenu(CWnd*, CPoint point) {
    if (GetRowCount() < 1) return;
    HMENU resource = LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(338));
    HMENU popup = resource ? GetSubMenu(resource, 3) : nullptr;
    HMENU own = nullptr;
    if (!popup) {
        // The table's own "查询" menu where the program carries no menu resource for it.
        own = CreatePopupMenu();
        AppendMenuW(own, MF_STRING, kCopyTableCommand, L"复制表");
        popup = own;
    }
    // The chosen command is sent to this pane as WM_COMMAND and reaches OnCopyTable through the
    // message map. Destroying the loaded menu also frees its submenus, so popup needs no call of
    // its own in that case.
    TrackPopupMenu(popup, TPM_RIGHTBUTTON, point.x, point.y, 0, GetSafeHwnd(), nullptr);
    if (own) DestroyMenu(own);
    if (resource) DestroyMenu(resource);
}
