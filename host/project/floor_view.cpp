/*
 * Shows the floors of the project's current building as a four-column table under a combo box of
 * buildings, and runs the menu commands on both. The view is the grid's own document: the grid
 * asks it for counts, texts and colours, and edits come back through SetCellText. Rows are looked
 * up in the database on each call, which also holds the current building and floor. Floors are
 * stored bottom first but listed top first, so row numbers are converted by FloorAtRow and
 * RowOfFloor. Menu choices arrive in OnCommand, whose handlers change the database first and then
 * have the host or the grid refresh.
 */
#include "host/project/floor_view.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <memory>
#include <string>

#include "host/project/add_building_dialog.h"
#include "host/project/building_positioning.h"
#include "host/project/cross_floor_copy.h"
#include "host/project/floor_edit_rules.h"
#include "host/project/floor_view_host.h"
#include "platform/controls/commctrl.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"

namespace {

constexpr wchar_t kClassName[] = L"FloorView";
// Initial widths of the name, elevation, height and count columns; ReloadBuildings puts them back
// on every reload.
constexpr int kDefaultWidths[4] = {100, 100, 60, 60};
constexpr int kRowHeaderWidth = 30;
constexpr int kRowHeight = 35;
// The current floor's row: translucent violet.
constexpr int kCurrentRowColour = static_cast<int>((100u << 24) | (238u << 16) | (130u << 8) | 238u);
constexpr std::uint32_t kArrowColour = 0x0076F3;

// Returns the length without the terminator. Longer text is cut: 300 characters give 255 plus the
// terminator, which exactly fills a 256-character buffer.
int CopyText(const std::wstring& text, wchar_t* buffer) {
    // Row headers give the smallest buffer (256 characters with the terminator).
    const std::size_t count = std::min<std::size_t>(text.size(), 255);
    std::wmemcpy(buffer, text.data(), count);
    buffer[count] = L'\0';
    return static_cast<int>(count);
}

// Resolves a handle to a floor. Handle 0, an unknown handle and an object of another class all
// give null, so the cast is reached only after the class check.
sys::InBlockTable* FloorOf(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = id ? database.Lookup(id) : nullptr;
    return object && object->IsKindOf(&sys::InBlockTable::ClassDesc) ? static_cast<sys::InBlockTable*>(object)
                                                                     : nullptr;
}

// A stored repeat count of 0 counts as one storey, so such a floor still takes up its height in
// the elevation sums.
int Repeats(const sys::InBlockTable& floor) {
    return floor.RepeatCount() == 0 ? 1 : floor.RepeatCount();
}

// Elevations are summed in 64 bits, but the number formatter is given 32; a sum outside that range
// sticks at the nearest limit instead of wrapping round.
int ClampToInt32(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

// The static initialiser runs once per process and its result is kept: later views reuse the
// class, and a failed registration is not tried again.
bool RegisterViewClass() {
    static const bool registered = [] {
        WNDCLASSW wc{};
        // Windows sends WM_LBUTTONDBLCLK, which the message map handles, only to windows whose
        // class has CS_DBLCLKS.
        wc.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
        wc.lpfnWndProc = AfxWndProc;
        wc.hInstance = AfxGetInstanceHandle();
        wc.hCursor = ::LoadCursorW(nullptr, IDC_ARROW);
        wc.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<INT_PTR>(COLOR_WINDOW + 1));
        wc.lpszClassName = kClassName;
        return ::RegisterClassW(&wc) != 0;
    }();
    return registered;
}

} // namespace

BEGIN_MESSAGE_MAP(FloorView, CWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_CONTEXTMENU()
    AFX_WM_MOUSE(WM_LBUTTONDBLCLK, OnDoubleClick)
END_MESSAGE_MAP()

FloorView::FloorView() : FloorView(ProgramFloorViewHost()) {}

// The host is kept by reference, so it must outlive the view.
FloorView::FloorView(FloorViewHost& host) : host_(host) {}

FloorView::~FloorView() {
    // The grid holds this view as its document. It is a member and outlives this body, so it is
    // detached before the resources go.
    grid_.SetDocument(nullptr);
    if (comboFont_) ::DeleteObject(comboFont_);
    // DestroyMenu does not free the bitmaps attached to menu items, so they stay with the view and
    // are released here.
    for (HBITMAP bitmap : menuBitmaps_)
        if (bitmap) ::DeleteObject(bitmap);
}

BOOL FloorView::CreateView(CWnd* parent, UINT id) {
    if (!RegisterViewClass()) return FALSE;
    // The starting size is a placeholder; OnSize lays the children out when the real size arrives.
    // WS_CLIPCHILDREN keeps the view's background from being painted over the combo box, button
    // and grid.
    return Create(kClassName, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 100, 100}, parent, id);
}

sys::InDatabase* FloorView::Database() {
    return host_.Database();
}

// ---- the table model ----

int FloorView::GetColumnCount() {
    return 4;
}

int FloorView::GetRowCount() {
    sys::InDatabase* database = Database();
    return database ? static_cast<int>(database->CurrentBuilding().Floors().size()) : 0;
}

// Column -1 is the row header. A stored width of 0 and a column past the fourth both fall back to
// 80.
int FloorView::GetColumnWidth(int column) {
    if (column < 0) return kRowHeaderWidth;
    if (column >= 4) return 80;
    return widths_[column] == 0 ? 80 : widths_[column];
}

int FloorView::GetRowHeight(int) {
    return kRowHeight;
}

// Widths of 10 or less are ignored, so a column cannot be narrowed until it can no longer be
// grasped.
void FloorView::SetColumnWidth(int column, int width) {
    if (column >= 0 && column < 4 && width > 10) widths_[column] = width;
}

int FloorView::GetCellKind(int column, int row) {
    sys::InDatabase* database = Database();
    if (!database || column < 0 || row < 0) return ui::DataGridView::Document::GetCellKind(column, row);
    // The main building is recognised by address: it is current when both calls return the same
    // object. The cell rules differ between it and an added building.
    const bool main = &database->CurrentBuilding() == &database->DefaultBuilding();
    return floor_rules::CellKind(main, GetRowCount(), column, row);
}

// Gives null for a row outside the list and for a list entry that does not resolve to a floor, so
// callers check the result even when the row is in range.
sys::InBlockTable* FloorView::FloorAtRow(int row) {
    sys::InDatabase* database = Database();
    if (!database || row < 0) return nullptr;
    const std::vector<std::uint64_t>& floors = database->CurrentBuilding().Floors();
    const int n = static_cast<int>(floors.size());
    if (row >= n) return nullptr;
    // Turns the row round: with 5 floors, row 0 is floors[4], the top one, and row 4 is floors[0],
    // the bottom one.
    return FloorOf(*database, floors[static_cast<std::size_t>(n - 1 - row)]);
}

// The inverse of FloorAtRow. It returns -1 when the floor is not in the current building, which
// equals no real row, so comparing the result with a row number of 0 or more is enough.
int FloorView::RowOfFloor(std::uint64_t floor) {
    sys::InDatabase* database = Database();
    if (!database || floor == 0) return -1;
    const std::vector<std::uint64_t>& floors = database->CurrentBuilding().Floors();
    const auto found = std::find(floors.begin(), floors.end(), floor);
    if (found == floors.end()) return -1;
    // With 5 floors, a floor found at index 3 is 2 places before the end and so stands in row 1.
    return static_cast<int>(floors.end() - found) - 1;
}

// Adds up from the ground: the bottom floor's elevation field plus the height of every storey
// below the row. With a base of 0, a bottom floor of 4000 and a second floor of 3000 repeated
// twice, the third floor starts at 4000 + 6000 = 10000. Only the bottom floor's elevation field is
// read; the other elevations follow from it.
std::int64_t FloorView::BottomOfRow(int row) {
    sys::InDatabase* database = Database();
    if (!database) return 0;
    const std::vector<std::uint64_t>& floors = database->CurrentBuilding().Floors();
    const int index = static_cast<int>(floors.size()) - 1 - row;
    if (floors.empty() || index < 0) return 0;
    sys::InBlockTable* bottom = FloorOf(*database, floors.front());
    std::int64_t z = bottom ? bottom->ElevationField() : 0;
    for (int i = 0; i < index; ++i) {
        // An entry that does not resolve to a floor adds nothing, and the sum goes on with the
        // next.
        if (sys::InBlockTable* floor = FloorOf(*database, floors[static_cast<std::size_t>(i)]))
            z += static_cast<std::int64_t>(floor->Height()) * Repeats(*floor);
    }
    return z;
}

int FloorView::GetCellText(int column, int row, wchar_t* buffer) {
    // The buffer is terminated before any early return, so a caller that ignores the returned
    // length still reads an empty string.
    buffer[0] = L'\0';
    // Rows below 0 are the column header; the corner cell at column -1 has no text.
    if (row < 0) {
        static constexpr const wchar_t* kHeaders[4] = {L"楼层", L"标高", L"层高", L"层数"};
        return column >= 0 && column < 4 ? CopyText(kHeaders[column], buffer) : 0;
    }
    sys::InBlockTable* floor = FloorAtRow(row);
    if (column < 0 || !floor) return 0;
    switch (column) {
    case floor_rules::kNameColumn:
        return CopyText(floor->Name(), buffer);
    case floor_rules::kElevationColumn: {
        // The cell shows the whole span of the floor, repeats included: a bottom of 6000, a height
        // of 3000 and 3 repeats give the span 6000 to 15000.
        const std::int64_t bottom = BottomOfRow(row);
        const std::int64_t top = bottom + static_cast<std::int64_t>(floor->Height()) * Repeats(*floor);
        wchar_t from[sys::kFormatThousandthsBufferSize];
        wchar_t to[sys::kFormatThousandthsBufferSize];
        sys::FormatThousandths(from, ClampToInt32(bottom));
        sys::FormatThousandths(to, ClampToInt32(top));
        return CopyText(std::wstring(from) + L"～" + to, buffer);
    }
    case floor_rules::kHeightColumn:
    case floor_rules::kCountColumn: {
        wchar_t text[sys::kFormatNumberBufferSize];
        const double value = column == floor_rules::kHeightColumn ? floor->Height() : floor->RepeatCount();
        sys::FormatNumber(value, 0, text);
        return CopyText(text, buffer);
    }
    default:
        return 0;
    }
}

// Returns true when the text was accepted and stored. On false the floor is left as it was.
bool FloorView::SetCellText(int column, int row, const wchar_t* text, int length) {
    sys::InBlockTable* floor = FloorAtRow(row);
    if (!floor || !text || length < 0) return false;
    // The text comes with a length, so it is copied by that length and need not be terminated.
    const std::wstring typed(text, static_cast<std::size_t>(length));
    switch (column) {
    case floor_rules::kNameColumn:
        if (auto name = floor_rules::AcceptFloorName(typed)) {
            floor->SetName(name->c_str());
            return true;
        }
        return false;
    case floor_rules::kElevationColumn: {
        const int n = GetRowCount();
        sys::InBlockTable* bottom = FloorAtRow(n - 1);
        // Elevations can be typed only in the two lowest rows, because both settle the base of the
        // building; every higher elevation is derived.
        if (!bottom || (row != n - 1 && row != n - 2)) return false;
        // On the row above the bottom floor the elevation is where that floor starts: the
        // bottom floor's base goes down by its storeys, and must still fit.
        const std::int64_t below = row == n - 2 ? static_cast<std::int64_t>(bottom->Height()) * Repeats(*bottom) : 0;
        // The lower limit is raised by the same amount that is subtracted below, so the result
        // still fits in 32 bits. For example, with a bottom floor of 3000 repeated twice, typing
        // an elevation of 6500 in the row above stores a base of 500.
        const std::optional<std::int32_t> elevation =
            floor_rules::ReadElevation(typed, static_cast<std::int64_t>(INT32_MIN) + below);
        if (!elevation) return false;
        bottom->SetElevationField(static_cast<std::int32_t>(*elevation - below));
        return true;
    }
    case floor_rules::kHeightColumn: {
        const std::optional<std::int32_t> height = floor_rules::ReadStoreyHeight(typed);
        if (!height) return false;
        floor->SetHeight(static_cast<std::uint16_t>(*height));
        return true;
    }
    case floor_rules::kCountColumn: {
        const std::optional<std::int32_t> count = floor_rules::ReadStoreyCount(typed);
        if (!count) return false;
        floor->SetRepeatCount(static_cast<std::uint16_t>(*count));
        return true;
    }
    default:
        return false;
    }
}

int FloorView::GetCellFont(int, int) {
    return gridFont_;
}

// The colour 0 stands for no special background; the header row and all rows but the current
// floor's get it.
int FloorView::GetCellBackColor(int, int row) {
    sys::InDatabase* database = Database();
    if (!database || row < 0) return 0;
    return RowOfFloor(database->CurrentFloorId()) == row ? kCurrentRowColour : 0;
}

// A double click on a row header makes that floor current; other cells are left alone.
bool FloorView::OnCellDoubleClick(int column, int row) {
    if (column == -1 && row >= 0) MakeRowCurrent(row);
    return false;
}

// Draws an arrow in the row header of the current floor and returns true; for any other cell it
// draws nothing and returns false.
bool FloorView::PaintCell(ui::GdiPlusHelper* graphics, int column, int row, int width, int height) {
    sys::InDatabase* database = Database();
    if (!graphics || column != -1 || !database || row < 0 || RowOfFloor(database->CurrentFloorId()) != row)
        return false;
    // The arrow runs from 8 to 8 pixels short of the right edge. In a header 30 wide and 35 high,
    // f is 22, g is 2.8, m is 4.2 and y is 17.5: the tip is at (22, 17.5), the back corners at x =
    // 8, 4.2 above and below, and the notch at x = 10.8.
    const float f = static_cast<float>(width) - 8.0f;
    const float g = (f - 8.0f) * 0.2f;
    const float m = 1.5f * g;
    const float y = static_cast<float>(height) / 2.0f;
    // The smoothing mode is put back at the end because the same graphics object is handed in by
    // the grid.
    const Gdiplus::SmoothingMode previous = graphics->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics->SetPen(kArrowColour, 1.0f);
    graphics->DrawLine(8.0f + g, y, f, y);
    graphics->DrawLine(8.0f, y - m, f, y);
    graphics->DrawLine(8.0f, y + m, f, y);
    graphics->DrawLine(8.0f, y - m, 8.0f + g, y);
    graphics->DrawLine(8.0f, y + m, 8.0f + g, y);
    graphics->SetSmoothingMode(previous);
    return true;
}

// ---- floors ----

void FloorView::MakeRowCurrent(int row) {
    sys::InDatabase* database = Database();
    sys::InBlockTable* floor = FloorAtRow(row);
    if (!database || !floor) return;
    const std::uint64_t id = floor->Handle();
    // A floor that is already current is not loaded again; only the focus moves to the 3D view.
    // Otherwise the database is switched first, so that the repainted grid, which asks the
    // database for the current floor, marks the new row.
    if (id != database->CurrentFloorId()) {
        database->SetCurrentFloor(id);
        host_.LoadFloorSheet(id);
        if (grid_.Hwnd()) grid_.Invalidate();
        host_.FloorChanged();
        host_.ResetViewForFloor();
    }
    host_.Focus3DView();
}

// Cuts the grid's selection down to existing rows. A range starting at row -1 with 3 rows in a
// list of 5 gives first 0 and count 2. On false the outputs are not written.
bool FloorView::SelectedRows(int* first, int* count) {
    ui::DataGridView::Range range;
    grid_.GetSelection(&range);
    const int n = GetRowCount();
    const int begin = std::max(range.firstRow, 0);
    const int end = std::min(range.firstRow + range.rowCount, n);
    if (range.rowCount <= 0 || range.columnCount <= 0 || begin >= end) return false;
    *first = begin;
    *count = end - begin;
    return true;
}

// Lists the handles bottom floor first, the order of the building's own list, by walking the rows
// upwards. Without a selection the vector keeps its old contents.
void FloorView::GetSelectedFloorIds(std::vector<std::uint64_t>& out) {
    int first = 0;
    int count = 0;
    if (!Database() || !SelectedRows(&first, &count)) return;
    out.clear();
    for (int row = first + count - 1; row >= first; --row) {
        if (sys::InBlockTable* floor = FloorAtRow(row)) out.push_back(floor->Handle());
    }
}

// Adds a floor of the same height next to the topmost selected one. A new top floor takes the name
// that follows the selected one's; anywhere else a fixed name is used.
void FloorView::InsertFloor(bool above) {
    sys::InDatabase* database = Database();
    int r = 0;
    int count = 0;
    if (!database || !SelectedRows(&r, &count)) return;
    sys::InBlockTable* selected = FloorAtRow(r);
    if (!selected) return;
    // Refused here rather than lost at the next save, which can store no more.
    if (database->CurrentBuilding().Floors().size() >= sys::InFloors::kMaxFloors) {
        ::MessageBoxW(m_hWnd, L"每栋楼最多255层，不能再插入楼层！", L"插入楼层", MB_OK | MB_ICONWARNING);
        return;
    }
    const int n = GetRowCount();
    const std::wstring name =
        above && r == 0 ? floor_rules::NextFloorName(selected->Name()) : std::wstring(L"新楼层");
    auto floor = std::make_unique<sys::InBlockTable>(name.c_str(), selected->Height());
    // The pointer is taken before the move, since ownership passes to the database with
    // AllocHandle. A returned handle of 0 means failure, and nothing is inserted.
    sys::InBlockTable* raw = floor.get();
    if (database->AllocHandle(std::move(floor)) == 0) return;
    // The position counts from the bottom. With 5 floors and row 1 selected, that floor has index
    // 3: a floor above it goes in at 4, one below it at 3, which pushes the selected floor up.
    database->CurrentBuilding().InsertFloor(raw, above ? n - r : n - r - 1);
    if (above) {
        ui::DataGridView::Range range;
        grid_.GetSelection(&range);
        // A floor added above moves the selected floor one row down; the selection follows it.
        range.firstRow += 1;
        grid_.SetSelection(range);
    }
    if (grid_.Hwnd()) {
        grid_.UpdateScrollBars();
        grid_.Invalidate();
    }
}

void FloorView::OnInsertFloorAbove() {
    InsertFloor(true);
}

void FloorView::OnInsertFloorBelow() {
    InsertFloor(false);
}

void FloorView::OnDeleteFloor() {
    sys::InDatabase* database = Database();
    int first = 0;
    int count = 0;
    // A building keeps at least one floor: the command does nothing when only one is left. Of
    // several selected rows the topmost is taken.
    if (!database || !SelectedRows(&first, &count) || GetRowCount() < 2) return;
    sys::InBlockTable* floor = FloorAtRow(first);
    if (!floor) return;
    if (::MessageBoxW(m_hWnd, L"删除楼层无法恢复,是否继续？", L"删除楼层", MB_ICONQUESTION | MB_YESNO) ==
        IDNO)
        return;
    // The handle and the comparison are taken before the removal, after which the floor object may
    // no longer be used.
    const std::uint64_t id = floor->Handle();
    sys::InFloors& building = database->CurrentBuilding();
    const bool wasCurrent = id == database->CurrentFloorId();
    building.RemoveFloor(id);
    // The freed handle may be given to a new object later: the building must not keep it
    // as its current floor.
    if (wasCurrent) building.SetCurrentFloorId(0);
    host_.ReloadFloorPane();
    host_.ClearSelection();
    host_.ResetViewForFloor();
    host_.ClosePanels();
    if (wasCurrent) host_.Redraw3DView();
    host_.SaveProject();
}

void FloorView::OnFloorSettings() {
    int first = 0;
    int count = 0;
    if (!Database() || !SelectedRows(&first, &count)) return;
    if (sys::InBlockTable* floor = FloorAtRow(first)) host_.OpenSettings(floor->Handle());
}

void FloorView::OnDisplaySettings() {
    sys::InDatabase* database = Database();
    if (database && !database->AddedBuildings().empty()) host_.ShowDisplaySettings(m_hWnd);
}

// ---- buildings ----

bool FloorView::IsAddedBuildingCurrent() {
    sys::InDatabase* database = Database();
    return database && &database->CurrentBuilding() != &database->DefaultBuilding();
}

// Brings combo box and grid in line with the database, and is also used to undo a combo choice
// that is refused. The column widths go back to their defaults even if there is no combo box yet.
void FloorView::ReloadBuildings() {
    std::copy(std::begin(kDefaultWidths), std::end(kDefaultWidths), widths_);
    grid_.SetDocument(this);
    if (!combo_) return;
    ::SendMessageW(combo_, CB_RESETCONTENT, 0, 0);
    sys::InDatabase* database = Database();
    if (!database) return;
    const std::wstring mainName = database->DefaultBuilding().Name();
    ::SendMessageW(combo_, CB_ADDSTRING, 0,
                   reinterpret_cast<LPARAM>(mainName.empty() ? L"默认" : mainName.c_str()));
    ::SendMessageW(combo_, CB_SETITEMDATA, 0, 0);
    // Entry 0 is the main building with item data 0; each added building stores its address as
    // item data. Entry 0 stays selected unless an added building is current.
    int selected = 0;
    const std::vector<sys::InFloors*>& added = database->AddedBuildings();
    for (std::size_t i = 0; i < added.size(); ++i) {
        const LRESULT index =
            ::SendMessageW(combo_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(added[i]->Name()));
        ::SendMessageW(combo_, CB_SETITEMDATA, static_cast<WPARAM>(index),
                       reinterpret_cast<LPARAM>(added[i]));
        if (added[i] == &database->CurrentBuilding()) selected = static_cast<int>(index);
    }
    ::SendMessageW(combo_, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

void FloorView::OnAddBuilding() {
    sys::InDatabase* database = Database();
    if (!database) return;
    AddBuildingDialog dialog(database, AddBuildingDialog::kAdd);
    if (host_.RunBuildingDialog(dialog, m_hWnd) != 1) return;
    sys::InFloors* building = database->AddBuilding(dialog.Name().c_str(), dialog.CopySource());
    if (!building) {
        ::MessageBoxW(m_hWnd, L"添加失败！", L"添加楼栋", MB_OK);
        return;
    }
    // A building made without a source starts with a single floor 3000 high; a copied one is not
    // given this extra floor.
    if (!dialog.CopySource()) {
        auto floor = std::make_unique<sys::InBlockTable>(L"1层", std::uint16_t{3000});
        sys::InBlockTable* raw = floor.get();
        if (database->AllocHandle(std::move(floor)) != 0) building->InsertFloor(raw, -1);
    }
    database->SetCurrentBuilding(building);
    // The lowest floor becomes current. The test matters because the list stays empty if the
    // starting floor got no handle.
    if (!building->Floors().empty()) database->SetCurrentFloor(building->Floors().front());
    ReloadBuildings();
    host_.Redraw3DView();
}

void FloorView::OnRenameBuilding() {
    sys::InDatabase* database = Database();
    if (!database) return;
    sys::InFloors& building = database->CurrentBuilding();
    // The dialog starts with the present name; the combo box is refilled afterwards because it
    // holds its own copy of the names.
    AddBuildingDialog dialog(database, AddBuildingDialog::kRename, building.Name());
    if (host_.RunBuildingDialog(dialog, m_hWnd) != 1) return;
    building.SetName(dialog.Name().c_str());
    ReloadBuildings();
}

void FloorView::OnDeleteBuilding() {
    sys::InDatabase* database = Database();
    if (!database || !IsAddedBuildingCurrent() || !combo_) return;
    const LRESULT index = ::SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    if (index < 0) return;
    auto* building = reinterpret_cast<sys::InFloors*>(
        ::SendMessageW(combo_, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    const auto& added = database->AddedBuildings();
    // The item data is only an address, so it is looked up in the database's list before the name
    // is read through it.
    if (!building || std::find(added.begin(), added.end(), building) == added.end()) return;
    const std::wstring question = std::wstring(L"是否删除:") + building->Name() + L"\n(删除后不可恢复！)";
    if (::MessageBoxW(m_hWnd, question.c_str(), L"删除楼栋", MB_ICONQUESTION | MB_YESNO) == IDNO) return;
    database->RemoveBuilding(building);
    ReloadBuildings();
    host_.Redraw3DView();
}

// Runs when the user picks an entry. Windows sends no CBN_SELCHANGE for CB_SETCURSEL, so the
// refill in ReloadBuildings does not lead back here.
void FloorView::OnBuildingSelected() {
    sys::InDatabase* database = Database();
    if (!database || !combo_ || ::SendMessageW(combo_, CB_GETCOUNT, 0, 0) <= 1) return;
    // Outside display mode 0 the building cannot be changed: the reload puts the combo box back on
    // the current one.
    if (host_.DisplayMode() != 0) {
        ReloadBuildings();
        return;
    }
    const LRESULT index = ::SendMessageW(combo_, CB_GETCURSEL, 0, 0);
    if (index < 0) return;
    auto* building = reinterpret_cast<sys::InFloors*>(
        ::SendMessageW(combo_, CB_GETITEMDATA, static_cast<WPARAM>(index), 0));
    const auto& added = database->AddedBuildings();
    // Item data that names no building of the database (any more) stands for the main one.
    if (std::find(added.begin(), added.end(), building) == added.end()) building = nullptr;
    // Null selects the main building.
    database->SetCurrentBuilding(building);
    grid_.SetDocument(this);
    host_.FloorChanged();
    host_.ResetViewForFloor();
    host_.Redraw3DView();
}

void FloorView::StartPositioning(int building) {
    sys::InDatabase* database = Database();
    if (!database || building < 0 || static_cast<std::size_t>(building) >= database->AddedBuildings().size())
        return;
    // The building is recorded before the command starts, because RunCommand is given only the
    // function and no argument.
    SetBuildingToPosition(database->AddedBuildings()[static_cast<std::size_t>(building)]);
    host_.RunCommand(&PositioningFun);
}

// ---- menus ----

HMENU FloorView::BuildContextMenu() {
    sys::InDatabase* database = Database();
    int first = 0;
    int count = 0;
    if (!database || !SelectedRows(&first, &count)) return nullptr;
    sys::InBlockTable* floor = FloorAtRow(first);
    const bool several = count > 1;
    // The sheet commands are offered only for the current floor. With one other floor selected
    // they are grey, while inserting, copying and deleting stay available.
    const bool notCurrent = count == 1 && floor && floor->Handle() != database->CurrentFloorId();
    const bool noAdded = database->AddedBuildings().empty();
    HMENU menu = ::CreatePopupMenu();
    auto item = [menu](UINT id, const wchar_t* text, bool grey) {
        ::AppendMenuW(menu, MF_STRING | (grey ? MF_GRAYED : 0u), id, text);
    };
    auto separator = [menu] { ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr); };
    item(kCmdFloorSettings, L"楼层设置", several);
    separator();
    item(kCmdOpenFloorSheet, L"打开图纸", notCurrent || several);
    item(kCmdEditFloorSheet, L"编辑图纸", notCurrent || several);
    item(kCmdRefreshFloorSheet, L"刷新图纸", notCurrent || several);
    separator();
    item(kCmdInsertFloorAbove, L"在上方插入楼层", several);
    item(kCmdInsertFloorBelow, L"在下方插入楼层", several);
    separator();
    item(kCmdCopyToFloors, L"跨层复制", several);
    item(kCmdPasteFromFloor, L"跨层粘贴", several);
    separator();
    item(kCmdDisplaySettings, L"显示设置", notCurrent || noAdded);
    separator();
    item(kCmdDeleteFloor, L"删除楼层", several);
    // The bitmaps are loaded for the first menu and kept for the later ones.
    if (!menuBitmaps_[0]) {
        // 16 pixels at 96 dots per inch.
        HDC dc = ::GetDC(m_hWnd);
        // The side grows with the screen resolution: 144 dots per inch give 16 * 144 / 96 = 24
        // pixels.
        const int side = 16 * (dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96) / 96;
        if (dc) ::ReleaseDC(m_hWnd, dc);
        constexpr int kMenuBitmapIds[5] = {349, 350, 351, 366, 367};
        for (int i = 0; i < 5; ++i)
            menuBitmaps_[i] = static_cast<HBITMAP>(::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kMenuBitmapIds[i]),
                                                                IMAGE_BITMAP, side, side, LR_CREATEDIBSECTION));
    }
    // Same order as the bitmap numbers above: entry i gets bitmap i, so the two arrays must be
    // changed together.
    const UINT pictured[5] = {kCmdFloorSettings, kCmdOpenFloorSheet, kCmdDeleteFloor, kCmdCopyToFloors,
                              kCmdPasteFromFloor};
    for (int i = 0; i < 5; ++i) {
        if (!menuBitmaps_[i]) continue;
        MENUITEMINFOW info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_BITMAP;
        info.hbmpItem = menuBitmaps_[i];
        ::SetMenuItemInfoW(menu, pictured[i], FALSE, &info);
    }
    return menu;
}

// Returns null outside display mode 0, so the button then opens nothing. Deleting is offered only
// on an added building, positioning only on the main one.
HMENU FloorView::BuildBuildingMenu() {
    sys::InDatabase* database = Database();
    if (!database || host_.DisplayMode() != 0) return nullptr;
    HMENU menu = ::CreatePopupMenu();
    ::AppendMenuW(menu, MF_STRING, kCmdAddBuilding, L"添加楼栋");
    if (IsAddedBuildingCurrent()) ::AppendMenuW(menu, MF_STRING, kCmdDeleteBuilding, L"删除楼栋");
    ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
    ::AppendMenuW(menu, MF_STRING, kCmdRenameBuilding, L"重命名");
    const auto& added = database->AddedBuildings();
    if (!IsAddedBuildingCurrent() && !added.empty()) {
        ::AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        HMENU positions = ::CreatePopupMenu();
        // The command number carries the building's index: the third added building gets
        // kCmdPositionBuilding + 2, which OnCommand turns back into 2.
        for (std::size_t k = 0; k < added.size(); ++k)
            ::AppendMenuW(positions, MF_STRING, kCmdPositionBuilding + k, added[k]->Name());
        ::AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(positions), L"楼栋定位");
    }
    return menu;
}

// The menu acts on the selected rows, not on the row under the cursor. As TPM_RETURNCMD is not
// set, the choice arrives as WM_COMMAND in OnCommand.
void FloorView::OnContextMenu(CWnd*, CPoint) {
    if (GetRowCount() == 0) return;
    HMENU menu = BuildContextMenu();
    if (!menu) return;
    POINT cursor{};
    ::GetCursorPos(&cursor);
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_RIGHTBUTTON, cursor.x, cursor.y, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
}

void FloorView::OnBuildingMenu() {
    HMENU menu = BuildBuildingMenu();
    if (!menu) return;
    RECT button{};
    ::GetWindowRect(buildingButton_, &button);
    ::TrackPopupMenu(menu, TPM_LEFTALIGN | TPM_TOPALIGN, button.left, button.bottom, 0, m_hWnd, nullptr);
    ::DestroyMenu(menu);
}

void FloorView::OnDoubleClick(UINT, CPoint) {
    Default();
}

BOOL FloorView::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    // Notifications of a control carry its handle in lParam, menu commands carry 0. Without the
    // null test a missing combo box would swallow every menu command.
    if (combo_ && reinterpret_cast<HWND>(lParam) == combo_) {
        if (code == CBN_SELCHANGE) OnBuildingSelected();
        return TRUE;
    }
    // Without an open project no command of the view applies, so the base class gets them all.
    if (!Database()) return CWnd::OnCommand(wParam, lParam);
    switch (id) {
    case kCmdFloorSettings:
        OnFloorSettings();
        return TRUE;
    case kCmdOpenFloorSheet:
    case kCmdEditFloorSheet:
    case kCmdRefreshFloorSheet:
        host_.SheetCommand(id);
        return TRUE;
    case kCmdInsertFloorAbove:
        OnInsertFloorAbove();
        return TRUE;
    case kCmdInsertFloorBelow:
        OnInsertFloorBelow();
        return TRUE;
    case kCmdCopyToFloors:
        OnCopyToFloors();
        return TRUE;
    case kCmdPasteFromFloor:
        OnPasteFromFloor();
        return TRUE;
    case kCmdDisplaySettings:
        OnDisplaySettings();
        return TRUE;
    case kCmdDeleteFloor:
        OnDeleteFloor();
        return TRUE;
    case kCmdBuildingMenu:
        OnBuildingMenu();
        return TRUE;
    case kCmdAddBuilding:
        OnAddBuilding();
        return TRUE;
    case kCmdDeleteBuilding:
        OnDeleteBuilding();
        return TRUE;
    case kCmdRenameBuilding:
        OnRenameBuilding();
        return TRUE;
    default:
        break;
    }
    // The positioning commands are a range as long as the list of added buildings; a number past
    // its end goes on to the base class.
    if (id >= kCmdPositionBuilding && id < kCmdPositionBuilding + Database()->AddedBuildings().size()) {
        StartPositioning(static_cast<int>(id - kCmdPositionBuilding));
        return TRUE;
    }
    return CWnd::OnCommand(wParam, lParam);
}

// ---- window ----

int FloorView::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
    HINSTANCE instance = AfxGetInstanceHandle();
    combo_ = ::CreateWindowExW(0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 0, 0, 100, 300,
                               m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBuildingComboId)),
                               instance, nullptr);
    HDC dc = ::GetDC(m_hWnd);
    const int dpi = dc ? ::GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ::ReleaseDC(m_hWnd, dc);
    // A 12-point font: at 96 dots per inch the height is -16, and the minus sign asks for the
    // character height rather than the cell height.
    comboFont_ =
        ::CreateFontW(-(12 * dpi / 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Arial");
    if (combo_ && comboFont_) ::SendMessageW(combo_, WM_SETFONT, reinterpret_cast<WPARAM>(comboFont_), TRUE);
    buildingButton_ = ::CreateWindowExW(
        0, L"BUTTON", L">>", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 20, 20, m_hWnd,
        reinterpret_cast<HMENU>(static_cast<INT_PTR>(kBuildingButtonId)), instance, nullptr);
    grid_.CreateWindowIn(m_hWnd);
    // The font is added before the document is set, so gridFont_ is valid by the time the grid
    // asks GetCellFont for it.
    gridFont_ = grid_.AddFont(L"宋体", 10.0f, 0);
    grid_.SetDocument(this);
    return 0;
}

void FloorView::OnSize(UINT, int cx, int cy) {
    RECT comboRect{};
    int h = 24;
    // For a drop-down list the window rectangle covers only the closed box, so its height can be
    // used for the row of controls. The view falls back to 24 if there is no combo box.
    if (combo_ && ::GetWindowRect(combo_, &comboRect)) h = comboRect.bottom - comboRect.top;
    // The extra 300 is room for the opened list. At a width of 300 and h = 24 the combo box is 276
    // wide, the square button takes the last 24, and the grid starts at 24 from the top. The lower
    // limits of 0 keep a very small window from giving negative sizes.
    if (combo_) ::MoveWindow(combo_, 0, 0, std::max(cx - h, 0), h + 300, TRUE);
    if (buildingButton_) ::MoveWindow(buildingButton_, std::max(cx - h, 0), 0, h, h, TRUE);
    if (grid_.Hwnd()) grid_.SetBounds(0, h, cx, std::max(cy - h, 0));
}
