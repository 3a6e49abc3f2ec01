/*
 * Shows the rebar list in a window with a toolbar, a header canvas and a grid, and hands it to the
 * output on request. CreateForm collects the rows before it creates the windows and disables the
 * main window; WM_DESTROY gives back what was taken. Toolbar commands arrive in OnCommand, where a
 * new partition or stirrup choice detaches the grid, rebuilds the rows and attaches it again. The
 * title, project and position texts serve both the header canvas and the print job. While open,
 * the form is also CoverService::current and supplies weight and joint tables from the same rows.
 * TheForm owns the one form there is.
 */
#include "host/print/print_table_form.h"

#include <memory>
#include <optional>
#include <algorithm>
#include <cwctype>
#include <cwchar>
#include <string>

#include "host/frame/tracking_tool_tip.h"
#include "host/print/cover_design.h"
#include "host/print/cover_print.h"
#include "host/print/open_document.h"
#include "host/print/print_form_place.h"
#include "host/print/print_joint_rows.h"
#include "host/print/print_list_title.h"
#include "host/print/print_row_cells.h"
#include "host/print/printer_list.h"
#include "host/print/rebar_list_output.h"
#include "host/print/toolbar_label.h"
#include "platform/afx/tool_bar_combo_box_button.h"
#include "platform/afx/tool_bar_edit_box_button.h"
#include "platform/afx/win_app.h"
#include "platform/afx/message_map.h"
#include "platform/dialogs/common_dialogs.h"
#include "platform/print/printer_catalog.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/ui/text/text_string.h"

namespace host::print {
namespace {

// Used by Layout only while the toolbar has no window to ask for its height.
constexpr int kBarHeight = 32;
// The header canvas: the title centred over the project on the left and the position on
// the right, in the list's own units.
constexpr const wchar_t* kHeaderDocument =
    L"<Document AllShow=\"True\">"
    L"<TEXT X=\"0\" Y=\"0\" Height=\"250\" Align=\"1\" ID=\"1\" FontStyle=\"1\"/>"
    L"<TEXT X=\"-2500\" Y=\"-200\" Height=\"150\" Text=\"工程:\" FontStyle=\"1\"/>"
    L"<TEXT X=\"-2050\" Y=\"-200\" Height=\"150\" FontStyle=\"3\" ID=\"2\"/>"
    L"<TEXT X=\"1100\" Y=\"-200\" Height=\"150\" Text=\"部位:\" FontStyle=\"1\"/>"
    L"<TEXT X=\"1550\" Y=\"-200\" Height=\"150\" FontStyle=\"3\" ID=\"3\"/>"
    L"<LINE SPx=\"2500\" SPy=\"0\" EPx=\"2500\" EPy=\"0\"/>"
    L"</Document>";
constexpr int kHeaderHeight = 99;
// The header canvas's text buffer holds this many characters with the terminating zero.
constexpr std::size_t kHeaderCapacity = 256;
// A print command run while no project is open (the form outlived it).
constexpr const wchar_t* kNoDocument = L"没有打开的工程！";
// Stored bars whose category text begins with "&" (the mark of shared haunch bars, which
// never come as stored entities) are left out of the list; the user is told how many.
constexpr const wchar_t* kSkippedBars = L"有%d根钢筋的类别以“&”开头，未列入料表。";

// Asked again at each use and never kept, because the project can close while the form is open.
sys::InDatabase* OpenDatabase() {
    sys::DocumentA* document = OpenDocument();
    return document ? document->GetInDatabase() : nullptr;
}

// Null without a project, and also when the current floor's id leads to no object or to one of
// another type.
sys::InBlockTable* CurrentFloor() {
    sys::InDatabase* db = OpenDatabase();
    return db ? dynamic_cast<sys::InBlockTable*>(db->GetObject(db->CurrentFloorId())) : nullptr;
}

// What the output run needs from the user: tips, messages and a file name. OnPrint makes one for
// each run, so the tip point matches where the form is at that moment.
class FormUi final : public RebarListOutputUi {
public:
    // tipAt: the screen point under the output box where the pipe's short messages show.
    FormUi(HWND form, POINT tipAt) : form_(form), tipAt_(tipAt) {}
    // The texts are the pipe's fixed messages, so they outlive the tip.
    void Tip(const wchar_t* text) override { ShowTrackingTip(form_, text, tipAt_.x, tipAt_.y, 2000, 0); }
    void Message(const wchar_t* text) override { ::MessageBoxW(form_, text, L"钢筋料表", MB_OK); }
    std::wstring AskListFile(const std::wstring& folder, const std::wstring& name) override {
        wchar_t path[MAX_PATH] = {};
        // The suggested name is cut to fit; copy adds no zero, but the buffer was zeroed, so its
        // last character ends the string.
        name.copy(path, MAX_PATH - 1);
        OPENFILENAMEW dialog{};
        dialog.lStructSize = sizeof dialog;
        dialog.hwndOwner = form_;
        // Pairs of label and pattern separated by zeros, with an empty string ending the list, as
        // the dialog requires.
        dialog.lpstrFilter = L"料表文件 (*.elb)\0*.elb\0\0";
        dialog.lpstrFile = path;
        dialog.nMaxFile = MAX_PATH;
        dialog.lpstrDefExt = L"txt";
        dialog.lpstrInitialDir = folder.empty() ? nullptr : folder.c_str();
        dialog.Flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT;
        // An empty string stands for a cancelled or failed dialog.
        return GetSaveFileNameW(&dialog) ? std::wstring(path) : std::wstring();
    }

private:
    HWND form_;
    POINT tipAt_;
};

} // namespace

// Copies the ids, so the caller's array need not outlive the call. A null pointer or a count of 0
// leaves the list without members.
PrintTableForm::PrintTableForm(const std::uint64_t* ids, int count) : table_(rows_, &grid_) {
    if (ids && count > 0) rows_.memberIds.assign(ids, ids + count);
    // Taken once, so that every print from this form carries the same time.
    const std::time_t now = std::time(nullptr);
    localtime_r(&now, &createdAt_);
}

PrintTableForm::~PrintTableForm() {
    // Must happen here, while this class's members are alive and its WindowProc still gets the
    // messages: the WM_DESTROY branch uses grid_ and mainWindow_. By the time the base destructor
    // runs, that branch is out of reach.
    if (GetSafeHwnd()) DestroyWindow();
}

// Throws a const char* when no project is open, before any window exists; ShowRebarPrintForm
// catches it. False means the window could not be created.
bool PrintTableForm::CreateForm(CWnd* owner) {
    rows_.CollectMembers(OpenDatabase());
    if (sys::DocumentA* document = OpenDocument()) {
        projectText_ = document->ProjectName();
        projectFolder_ = document->ProjectFolder();
    }
    if (sys::InBlockTable* floor = CurrentFloor()) {
        // Property 1 is read as a text into a buffer of kNameCapacity; if it is refused, the
        // position stays empty.
        wchar_t name[sys::InBlockTable::kNameCapacity] = {};
        if (floor->GetProperty(1, name)) positionText_ = name;
    }
    LPCWSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursorW(nullptr, IDC_ARROW),
                                              reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX | WS_CLIPCHILDREN;
    // Over the middle two thirds of the main window, which stays disabled while the form is
    // open, so the form behaves as a modal window.
    CWnd* main = AfxGetMainWnd();
    mainWindow_ = main ? main->GetSafeHwnd() : nullptr;
    const RECT place = PrintFormPlace(mainWindow_);
    if (!CreateEx(0, windowClass, L"打印", style, place.left, place.top, place.right - place.left,
                  place.bottom - place.top, owner ? owner->GetSafeHwnd() : mainWindow_, nullptr))
        return false;
    // Comes after CreateEx, so that a failed creation leaves the main window usable. The
    // WM_DESTROY branch enables it again.
    if (mainWindow_ && mainWindow_ != GetSafeHwnd()) ::EnableWindow(mainWindow_, FALSE);
    if (const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128)))
        ::SendMessageW(GetSafeHwnd(), WM_SETICON, 0, reinterpret_cast<LPARAM>(icon));
    const HWND self = GetSafeHwnd();
    FillToolBar();
    header_.CreateWindowIn(self);
    try {
        header_.LoadDocument(nullptr, 0, kHeaderDocument, &PrintTableForm::HeaderText, &PrintTableForm::SetHeaderText,
                             this, 0xFFFFFF);
    } catch (...) {
        // The header only shows the texts the print job has anyway; the list stays usable.
    }
    grid_.CreateWindowIn(self);
    // The fonts are added before the table is attached, because the grid's questions about rows
    // already use their indices: Measure takes the height of a digit from textFont.
    table_.symbolFont = grid_.AddFont(L"DODI", 12.0f, 0);
    table_.textFont = grid_.AddFont(L"宋体", 12.0f, 0);
    table_.boldFont = grid_.AddFont(L"宋体", 14.0f, 1);
    grid_.SetDocument(&table_);
    RECT client{};
    ::GetClientRect(self, &client);
    Layout(client.right, client.bottom);
    UpdateTitle();
    // WindowProc clears this when the window goes, so it does not point to a dead form.
    CoverService::current = this;
    table_.zoomChanged = [this] { PlaceHeader(); };
    // The callback only follows zoom steps, so the first placing is done by hand, after Layout has
    // set barHeight_.
    PlaceHeader();
    // Comes last because the message box runs a message loop: the grid and header can be painted
    // meanwhile and must be complete.
    ReportSkippedBars();
    return true;
}

void PrintTableForm::PlaceHeader() {
    // As wide as the table's columns at the grid's zoom, within the grid.
    if (header_.Hwnd()) header_.SetBounds(0, barHeight_, grid_.Hwnd() ? grid_.GetContentWidth() : 0, kHeaderHeight);
}

// Builds the toolbar from left to right. The order matters for the two check boxes, which are
// found later by the position they got here.
void PrintTableForm::FillToolBar() {
    toolBar_.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY,
                      RECT{0, 0, 0, 0}, kToolBarId);
    // The resource is loaded for its pictures; its own buttons are removed below and replaced.
    // Without it the print button shows text instead.
    const bool pictures = toolBar_.LoadToolBar(kToolBarId) != FALSE;
    toolBar_.SetOwner(this);
    // Commands go to the owner set above, this form, and not through the frame window, so that
    // OnCommand sees them.
    toolBar_.SetRouteCommandsViaFrame(FALSE);
    toolBar_.RemoveAllButtons();
    HDC screen = ::GetDC(nullptr);
    const int dpi = screen ? ::GetDeviceCaps(screen, LOGPIXELSX) : 96;
    if (screen) ::ReleaseDC(nullptr, screen);
    // Widths are given for 96 dpi: 100 becomes 150 at 144 dpi.
    auto scaled = [dpi](int width) { return MulDiv(width, dpi, 96); };
    // Inserts the button and then switches its text on; a failed insertion returns a negative
    // index, for which no text is set.
    auto textButton = [this](const CMFCToolBarButton& button, const wchar_t* text) {
        const int index = toolBar_.InsertButton(button);
        if (index >= 0) toolBar_.SetToolBarBtnText(static_cast<UINT>(index), text, TRUE, FALSE);
        return index;
    };

    textButton(CMFCToolBarButton(kMembersButton, 0, L"构件"), L"构件");
    toolBar_.InsertSeparator();
    if (sys::DocumentA* document = OpenDocument()) partitions_ = document->GetPartitions(document->CurrentFloorId());
    const std::vector<std::wstring> choices = PartitionChoiceTexts(partitions_);
    // A project without partitions gets no box at all, so Item(kPartitionBox) can be null later.
    if (!choices.empty()) {
        toolBar_.InsertButton(ToolBar_Label(L"分区"));
        CMFCToolBarComboBoxButton partitionBox(kPartitionBox, -1, CBS_DROPDOWNLIST, scaled(100));
        for (const std::wstring& text : choices) partitionBox.AddItem(text.c_str());
        partitionBox.SelectItem(0, FALSE);
        toolBar_.InsertButton(partitionBox);
        toolBar_.InsertSeparator();
    }
    // The position is kept for StirrupCheck; anything inserted before it afterwards would make the
    // index point to another button.
    stirrupIndex_ = toolBar_.InsertButton(ToolBar_Check(L"仅箍筋", rows_.stirrupOnly, kStirrupCheck));
    toolBar_.InsertSeparator();
    CWinApp* app = AfxGetApp();
    const bool cover = app && app->GetProfileInt(L"Cover", L"PrintA", 0) != 0;
    coverIndex_ = toolBar_.InsertButton(ToolBar_Check(L"打印封面", cover));
    textButton(CMFCToolBarButton(kViewCover, -1, L"查看封面"), L"查看封面");
    toolBar_.InsertSeparator();
    toolBar_.InsertButton(ToolBar_Label(L"打印机"));
    CMFCToolBarComboBoxButton outputBox(kOutputBox, -1, CBS_DROPDOWNLIST, scaled(200));
    outputBox.AddItem(kOutputToPipe);
    outputBox.AddItem(kOutputToFile);
    // No value means the printer list could not be had. The pipe and the file stay on offer, and
    // the user is told once the toolbar is complete.
    const std::optional<std::vector<std::wstring>> printers = PrinterNamesSource()();
    if (printers)
        for (const std::wstring& name : *printers) outputBox.AddItem(name.c_str());
    const int remembered = RememberedOutput();
    // Printers may have gone since the index was kept: 5 remembered with only 4 items now falls
    // back to item 0, the pipe.
    outputBox.SelectItem(remembered >= 0 && remembered < outputBox.GetCount() ? remembered : 0, FALSE);
    toolBar_.InsertButton(outputBox);
    toolBar_.InsertSeparator();
    toolBar_.InsertSeparator();
    toolBar_.InsertButton(ToolBar_Label(L"份数"));
    CMFCToolBarEditBoxButton copies(kCopiesBox, -1, ES_AUTOHSCROLL, scaled(34));
    copies.SetContents(L"1");
    toolBar_.InsertButton(copies);
    toolBar_.InsertSeparator();
    if (pictures)
        toolBar_.InsertButton(CMFCToolBarButton(kPrintButton, 1, L"打印"));
    else
        textButton(CMFCToolBarButton(kPrintButton, -1, L"打印"), L"打印");
    toolBar_.AdjustLayout();
    if (!printers) ::MessageBoxW(GetSafeHwnd(), kNoPrinterList, L"打印", MB_OK);
}

// Static, so the choice carries over from one form to the next while the program runs. It is a
// position in the box, not a printer's name.
int& PrintTableForm::RememberedOutput() {
    static int index = 0;
    return index;
}

// Null when the toolbar has no item with this command id; callers cast the result, and a cast of
// null gives null again.
CMFCToolBarButton* PrintTableForm::Item(UINT id) const {
    const int index = toolBar_.CommandToIndex(id);
    return index >= 0 ? toolBar_.GetButton(index) : nullptr;
}

// The cover check is inserted without a command id, so it is found by its position. OnPrint reads
// its state when printing starts.
ToolBar_Check* PrintTableForm::CoverCheck() const {
    return dynamic_cast<ToolBar_Check*>(toolBar_.GetButton(coverIndex_));
}

ToolBar_Check* PrintTableForm::StirrupCheck() const {
    return dynamic_cast<ToolBar_Check*>(toolBar_.GetButton(stirrupIndex_));
}

std::vector<std::wstring> PrintTableForm::OutputChoices() const {
    std::vector<std::wstring> texts;
    if (auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(Item(kOutputBox)))
        for (int i = 0; i < box->GetCount(); ++i) texts.emplace_back(box->GetItem(i) ? box->GetItem(i) : L"");
    return texts;
}

// The tree gets a pointer to rows_.categories, so this form must outlive it. Its kChanged message
// comes back through WindowProc, which rebuilds the rows.
ComponentsForm* PrintTableForm::OpenCategoryTree() {
    const int index = toolBar_.CommandToIndex(kMembersButton);
    if (index < 0) return nullptr;
    RECT button{};
    toolBar_.GetItemRect(index, &button);
    POINT corner{button.left, button.bottom};
    ::ClientToScreen(toolBar_.GetSafeHwnd(), &corner);
    const int width = button.right - button.left;
    // Hangs below the button, 6 button widths wide and 12 button heights high: a 40 by 24 button
    // whose lower left corner is at 100, 60 gives a list from there to 340, 348.
    const RECT place{corner.x, corner.y, corner.x + 6 * width, corner.y + 12 * (button.bottom - button.top)};
    auto tree = std::make_unique<ComponentsForm>();
    if (!tree->ShowPrintCategories(this, &rows_.categories, place)) return nullptr;
    return tree.release(); // the drop-down deletes itself when it closes
}

void PrintTableForm::Layout(int width, int height) {
    int barHeight = kBarHeight;
    if (toolBar_.GetSafeHwnd()) {
        const SIZE bar = toolBar_.CalcFixedLayout(FALSE, TRUE);
        barHeight = bar.cy;
        ::SetWindowPos(toolBar_.GetSafeHwnd(), nullptr, 0, 0, width, barHeight, SWP_NOZORDER);
    }
    // Kept for PlaceHeader, which puts the header canvas directly below the bar.
    barHeight_ = barHeight;
    // With a bar of 32 the grid starts at 32 + 99 + 1 = 132. In a window lower than that its
    // height is held at 0 instead of going negative.
    const int top = barHeight + kHeaderHeight + 1;
    if (grid_.Hwnd())
        ::SetWindowPos(grid_.Hwnd(), nullptr, 0, top, width, std::max(0, height - top), SWP_NOZORDER);
}

std::wstring PrintTableForm::ControlText(int id) const {
    CMFCToolBarButton* item = Item(static_cast<UINT>(id));
    // Item -1 is the box's current choice; without one the text is empty, as it is for an id that
    // is not on the toolbar.
    if (auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(item)) return box->GetItem(-1) ? box->GetItem(-1) : L"";
    if (auto* edit = dynamic_cast<CMFCToolBarEditBoxButton*>(item)) return edit->GetContents();
    return {};
}

// Collects the members again, which also renews the category filter. The grid is detached first,
// so that it cannot ask for rows while the vector is being refilled.
void PrintTableForm::Rebuild() {
    grid_.SetDocument(nullptr);
    if (ToolBar_Check* check = StirrupCheck()) rows_.stirrupOnly = check->IsChecked();
    try {
        rows_.CollectMembers(OpenDatabase());
    } catch (const char*) {
        // Thrown when no project is open. The rows hold bare pointers to the project's bars and
        // members, so old ones are dropped and the grid shows an empty list.
        rows_.rows.clear();
    }
    UpdateTitle();
    grid_.SetDocument(&table_);
    ReportSkippedBars();
}

// For a change in the category tree: going through CollectMembers would rebuild the filter and
// lose the ticks just set.
void PrintTableForm::RebuildRowsOnly() {
    grid_.SetDocument(nullptr);
    try {
        rows_.BuildRows(OpenDatabase());
    } catch (const char*) {
        rows_.rows.clear();
    }
    UpdateTitle();
    grid_.SetDocument(&table_);
    ReportSkippedBars();
}

void PrintTableForm::OnPartitionChange() {
    auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(Item(kPartitionBox));
    if (!box || !partitions_) return;
    const int a = box->GetCurSel();
    // Item 0 is the choice without partition, and the paths count from 1. With 3 paths, 2 stays 2,
    // while -1 (nothing selected) becomes 0.
    const int chosen = a > 0 && a <= static_cast<int>(partitions_->Paths().size()) ? a : 0;
    partitions_->SetSelected(chosen);
    // The rows see a partition only when one is chosen; null makes them cover the list undivided.
    rows_.partition = chosen != 0 ? partitions_ : nullptr;
    Rebuild();
}

// Appends to out and leaves it as it is when there is no project or the building has no name.
void PrintTableForm::BuildingText(std::wstring& out) {
    sys::InDatabase* db = OpenDatabase();
    if (!db) return;
    if (const wchar_t* name = db->CurrentBuilding().Name()) out += name;
}

int PrintTableForm::SameFloorCount() {
    sys::InBlockTable* floor = CurrentFloor();
    std::int16_t count = 0;
    if (!floor || !floor->GetProperty(4, &count)) return 1;
    // A missing floor, an unreadable property or a stored 0 all count as 1, so callers never get
    // less than one floor.
    return count >= 1 ? count : 1;
}

// In screen coordinates, which the tip needs; 0, 0 when the output box is not on the toolbar.
POINT PrintTableForm::TipPoint() const {
    // The left edge of the output box, 2 pixels below it.
    POINT at{0, 0};
    const int index = toolBar_.CommandToIndex(kOutputBox);
    if (index < 0) return at;
    RECT box{};
    toolBar_.GetItemRect(index, &box);
    at = POINT{box.left, box.bottom + 2};
    ::ClientToScreen(toolBar_.GetSafeHwnd(), &at);
    return at;
}

// Called by the header canvas for the ids 1 to 3 of kHeaderDocument. A null buffer asks for the
// length only, and the count leaves out the terminating zero: a title of 300 characters gives 255.
int PrintTableForm::HeaderText(std::uint16_t id, void* form, wchar_t* buffer) {
    auto* self = static_cast<PrintTableForm*>(form);
    const std::wstring* text = id == 1 ? &self->title_ : id == 2 ? &self->projectText_ : id == 3 ? &self->positionText_ : nullptr;
    if (!text) return 0;
    const std::size_t n = std::min(text->size(), kHeaderCapacity - 1);
    if (buffer) {
        text->copy(buffer, n);
        buffer[n] = L'\0';
    }
    return static_cast<int>(n);
}

// Takes over a text edited in the canvas, without blanks at either end. The print job reads the
// same members, so the change reaches the paper too.
void PrintTableForm::SetHeaderText(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*) {
    auto* self = static_cast<PrintTableForm*>(form);
    std::wstring value = text ? text : L"";
    const auto blank = [](wchar_t c) { return std::iswspace(static_cast<wint_t>(c)) != 0; };
    while (!value.empty() && blank(value.back())) value.pop_back();
    std::size_t start = 0;
    while (start < value.size() && blank(value[start])) ++start;
    value.erase(0, start);
    if (id == 1) self->title_ = value;
    if (id == 2) self->projectText_ = value;
    if (id == 3) {
        self->positionText_ = value;
        self->UpdateTitle();
    }
    if (self->header_.Hwnd()) ::InvalidateRect(self->header_.Hwnd(), nullptr, FALSE);
}

void PrintTableForm::ReportSkippedBars() {
    if (rows_.skippedBars.empty() || !GetSafeHwnd()) return;
    wchar_t text[128];
    std::swprintf(text, 128, kSkippedBars, static_cast<int>(rows_.skippedBars.size()));
    ::MessageBoxW(GetSafeHwnd(), text, L"钢筋料表", MB_OK | MB_ICONWARNING);
}

// Replaces title_, so a title typed into the header lasts only until the next rebuild or the next
// edit of the position text.
void PrintTableForm::UpdateTitle() {
    std::wstring building;
    BuildingText(building);
    title_ = RebarListTitle(building, rows_.categories, partitions_);
    if (header_.Hwnd()) ::InvalidateRect(header_.Hwnd(), nullptr, FALSE);
}

void PrintTableForm::WeightTable(CoverService::Rows& out) {
    // Weight per grade and diameter in order of first appearance, then ordered by the grade
    // byte and, within a grade, by the diameter byte, as bar specifications are compared
    // everywhere: a half millimetre (bit 7) comes after every whole diameter of its grade.
    struct Entry {
        sys::GradeDiameter spec;
        double weight = 0;
    };
    std::vector<Entry> entries;
    double total = 0;
    for (const PrintRow& row : rows_.rows) {
        // Member headers, layout drawings and merged stirrup rows add nothing to the table.
        if (row.kind != PrintRowKind::Bar && row.kind != PrintRowKind::StoredRow) continue;
        const sys::GradeDiameter spec = PrintRowSpec(row);
        // Read back from the text of the row, so the sums are made of the figures the list shows.
        // An empty text counts as 0.
        const double weight = std::wcstod(row.weightText.c_str(), nullptr);
        total += weight;
        auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) {
            return e.spec.grade == spec.grade && e.spec.diameter == spec.diameter;
        });
        if (it == entries.end())
            entries.push_back({spec, weight});
        else
            it->weight += weight;
    }
    if (entries.size() >= 2)
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            // For instance a diameter byte of 6 with bit 7 set is 134, so it sorts after 32 of the
            // same grade.
            return a.spec.grade != b.spec.grade ? a.spec.grade < b.spec.grade : a.spec.diameter < b.spec.diameter;
        });
    const auto twoDecimals = [](double value) {
        ui::String text;
        text.AppendDouble(value, 2);
        return std::wstring(text.c_str());
    };
    for (const Entry& entry : entries) {
        wchar_t name[sys::GradeDiameter::kFormatCapacity] = {};
        entry.spec.Format(name, true);
        out.emplace_back(name, twoDecimals(entry.weight));
    }
    // The total line is left out when no row had a weight, so an empty list adds no lines.
    if (total > 0) out.emplace_back(L"总计", twoDecimals(total));
}

void PrintTableForm::JointTable(CoverService::Rows& out) {
    CoverService::Rows joints = PrintJointRows(rows_.rows, rows_.partition);
    // Appended, so lines the caller already has in out stay in front.
    out.insert(out.end(), joints.begin(), joints.end());
}

// The first text is the choice without partition, which puts the first path at index 1, as
// OnPartitionChange expects. An unnamed second path reads 分区2. The result is empty when there are
// no paths.
std::vector<std::wstring> PartitionChoiceTexts(const sys::PartitionTask* partitions) {
    std::vector<std::wstring> texts;
    if (!partitions || partitions->Paths().empty()) return texts;
    texts.push_back(L"不分区");
    int number = 0;
    for (const sys::PartitionTaskPath& path : partitions->Paths()) {
        ++number;
        texts.push_back(path.name.empty() ? L"分区" + std::to_wstring(number) : path.name);
    }
    return texts;
}

// The job points to the live rows but copies the texts, so the rows must not be rebuilt until
// RunRebarListOutput returns.
void PrintTableForm::OnPrint() {
    RebarListOutputJob job;
    job.source.rows = &rows_.rows;
    job.source.partition = rows_.partition;
    job.source.title = title_;
    job.source.projectText = projectText_;
    job.source.positionText = positionText_;
    job.projectFolder = projectFolder_;
    // Captures its own copy of the folder, so the callback does not depend on the form.
    job.source.printCover = [folder = projectFolder_](ui::GdiPlusHelper& g, int width, int height) {
        PrintCoverPage(g, width, height, folder);
    };
    job.source.createdAt = createdAt_;
    job.outputText = ControlText(kOutputBox);
    job.copiesText = ControlText(kCopiesBox);
    const ToolBar_Check* cover = CoverCheck();
    job.printCover = cover && cover->IsChecked();
    if (auto* box = dynamic_cast<CMFCToolBarComboBoxButton*>(Item(kOutputBox)))
        RememberedOutput() = std::max(0, box->GetCurSel());
    // The stored cover choice is the printer's: the pipe and the list file carry no cover.
    const bool printer = job.outputText != kOutputToPipe && job.outputText != kOutputToFile;
    CWinApp* app = AfxGetApp();
    // Written only when the choice differs from the stored one.
    if (printer && app && (app->GetProfileInt(L"Cover", L"PrintA", 0) != 0) != job.printCover)
        app->WriteProfileInt(L"Cover", L"PrintA", job.printCover ? 1 : 0);
    FormUi ui(GetSafeHwnd(), TipPoint());
    try {
        // Throws a const char* when the project has been closed since the form opened; the user
        // then gets a message and the form stays.
        RunRebarListOutput(job, ui);
    } catch (const char*) {
        ui.Message(kNoDocument);
    }
}

BOOL PrintTableForm::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The toolbar sends its items' commands with no notification code.
    if (HIWORD(wParam) != 0 || lParam != 0) return CWnd::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case kPrintButton: OnPrint(); return TRUE;
    case kPartitionBox: OnPartitionChange(); return TRUE;
    // Rebuild reads the new state from the check box itself.
    case kStirrupCheck: Rebuild(); return TRUE;
    case kMembersButton: OpenCategoryTree(); return TRUE;
    case kViewCover: RunCoverDesign(this); return TRUE;
    default: return CWnd::OnCommand(wParam, lParam);
    }
}

LRESULT PrintTableForm::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Sizes also arrive before the toolbar and grid have windows; Layout tests for both. The
    // message still goes on to the base class.
    if (message == WM_SIZE) Layout(LOWORD(lParam), HIWORD(lParam));
    if (message == ComponentsForm::kChanged && wParam == 1) {
        RebuildRowsOnly();
        return 0;
    }
    if (message == WM_DESTROY) {
        // Detached while the table still exists, so the grid asks it nothing more as the windows
        // are torn down.
        grid_.SetDocument(nullptr);
        // Cleared only if it is still this form, so that another one set meanwhile keeps its
        // place.
        if (CoverService::current == this) CoverService::current = nullptr;
        // Also when the system closed the form.
        if (mainWindow_ && ::IsWindow(mainWindow_)) {
            ::EnableWindow(mainWindow_, TRUE);
            ::SetActiveWindow(mainWindow_);
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

namespace {
// One form at a time; a new pick replaces the form of the last one.
std::unique_ptr<PrintTableForm>& TheForm() {
    static std::unique_ptr<PrintTableForm> form;
    return form;
}
} // namespace

// Lent, not handed over: TheForm keeps ownership, and the pointer ends with the next
// CloseRebarPrintForm or ShowRebarPrintForm.
PrintTableForm* ShownRebarPrintForm() { return TheForm().get(); }

void CloseRebarPrintForm() { TheForm().reset(); }

bool ShowRebarPrintForm(const std::uint64_t* handles, int count, CWnd* view) {
    std::unique_ptr<PrintTableForm>& form = TheForm();
    // The old form goes before the new one is made. Its WM_DESTROY enables the main window, which
    // would otherwise undo the new form's disabling of it.
    form.reset();
    try {
        // Held in a local until it is fully created: on failure the destructor removes whatever
        // window there is, and TheForm stays empty.
        auto made = std::make_unique<PrintTableForm>(handles, count);
        if (!made->CreateForm(view)) return false;
        made->ShowWindow(SW_SHOWNORMAL);
        form = std::move(made);
        return true;
    } catch (const char*) {
        // CollectMembers found no open project; to the caller this looks the same as a window that
        // could not be created.
        return false;
    }
}

} // namespace host::print
