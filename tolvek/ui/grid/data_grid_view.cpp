// ui::DataGridView: construction, the attached table model and its forwarders, the font
// list and the selection with its notification.
#include "tolvek/ui/grid/data_grid_view.h"

#include <algorithm>

#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/draw/gdi_plus_font.h"
#include "tolvek/ui/grid/button_view.h"
#include "tolvek/ui/grid/data_grid_document.h"
#include "tolvek/ui/grid/data_view.h"
#include "tolvek/ui/grid/edit_view.h"
#include "tolvek/ui/grid/header_views.h"
#include "tolvek/ui/grid/text_box_view.h"

namespace ui {

namespace {

// The value of Gdiplus::UnitPoint, so the font sizes below are in points.
constexpr int kUnitPoint = 3;

} // namespace

void DataGridView::FontDeleter::operator()(Gdiplus::Font* font) const {
    // The unique_ptr calls this in place of delete, so what CreateGdiPlusFont made is released by
    // its counterpart.
    DeleteGdiPlusFont(font);
}

// ---- construction ----

DataGridView::DataGridView()
    : leftTopView_(std::make_unique<LeftTopView>(this)),
      colHeaderView_(std::make_unique<ColHeaderView>(this)),
      rowHeaderView_(std::make_unique<RowHeaderView>(this)), dataView_(std::make_unique<DataView>(this)),
      editView_(std::make_unique<EditView>(this)), buttonView_(std::make_unique<ButtonView>(this)),
      textBoxView_(std::make_unique<TextBoxView>(this)) {
    // The views were handed this in the initializer list, before list_, holder_ and rowTops_ were
    // constructed, so a view's constructor may keep the pointer but must not use those members.
    editor_.SetAutoGrow(true);
    AddChild(&vScroll_);
    AddChild(&hScroll_);
    // The list is a child of the pop-up and not of the grid, unlike the two bars.
    holder_.AddChild(&list_);
    vScroll_.Scroll = MakeEventHandler(this, &DataGridView::OnVScroll);
    hScroll_.Scroll = MakeEventHandler(this, &DataGridView::OnHScroll);
    holder_.Load = MakeEventHandler(this, &DataGridView::OnDropDownLoad);
    holder_.Closed = MakeEventHandler(this, &DataGridView::OnDropDownClosed);
    list_.SelectedIndexChanged = MakeEventHandler(this, &DataGridView::OnListItemChosen);
}

DataGridView::~DataGridView() {
    // Messages that the window still gets while the parts go (focus moving away when the
    // pop-up closes, say) find no document and no open editor.
    activeView_ = nullptr;
    document_ = nullptr;
    // Members are destroyed in reverse order of declaration, so without this line the fonts would
    // go after the editor, the bars and the views.
    fonts_.clear();
}

void DataGridView::OnDropDownClosed(Control*, void*) {}

// ---- document ----

void DataGridView::SetDocument(Document* document) {
    // Has to come before the pointer changes: text still in the editor belongs to a cell of the
    // old document.
    EndEdit(false);
    document_ = document;
    ForgetRowTops();
    if (document_ != nullptr) document_->owner = this;
    firstRow_ = 0;
    firstColumn_ = 0;
    // Set directly and not through SetSelection, so neither SelectionChanged nor WM_NOTIFY goes
    // out for a new document.
    selection_ = Range{};
    current_ = CellPos{0, 0};
    pressed_ = CellPos{0, 0};
    // Comes after the resets, because the bars take their positions from firstRow_ and
    // firstColumn_.
    UpdateScrollBars();
    InvalidateCells();
}

int DataGridView::GetColumnCount() const {
    return document_ != nullptr ? std::max(0, document_->GetColumnCount()) : 0;
}

int DataGridView::GetRowCount() const {
    return document_ != nullptr ? std::max(0, document_->GetRowCount()) : 0;
}

int DataGridView::GetCellKind(int column, int row) const {
    return document_ != nullptr ? document_->GetCellKind(column, row) : 0;
}

int DataGridView::GetCellText(int column, int row, wchar_t* buffer) const {
    return document_ != nullptr ? document_->GetCellText(column, row, buffer) : 0;
}

bool DataGridView::SetCellText(int column, int row, const wchar_t* text, int length) {
    // A row's height may follow its texts.
    ForgetRowTops();
    // The tops are forgotten even when the document refuses the text; that costs one more reading
    // pass and nothing else.
    return document_ != nullptr && document_->SetCellText(column, row, text, length);
}

int DataGridView::GetCellFontIndex(int column, int row) const {
    return document_ != nullptr ? document_->GetCellFont(column, row) : 0;
}

int DataGridView::GetCellTextColor(int column, int row) const {
    return document_ != nullptr ? document_->GetCellTextColor(column, row) : 0;
}

int DataGridView::GetCellBackColor(int column, int row) const {
    return document_ != nullptr ? document_->GetCellBackColor(column, row) : 0;
}

bool DataGridView::GetMergedRange(int column, int row, Range* out) const {
    if (document_ == nullptr || column < 0 || row < 0 || out == nullptr) return false;
    return document_->GetMergedRange(column, row, out);
}

int DataGridView::GetColumnWidth(int column) const {
    if (document_ == nullptr) return 0;
    // Truncated, not rounded: a width of 25 at a scale of 1.25 is 31.25 and becomes 31.
    return static_cast<int>(static_cast<float>(document_->GetColumnWidth(column)) * UiScale());
}

int DataGridView::GetRowHeight(int row) const {
    if (document_ == nullptr) return 0;
    return static_cast<int>(static_cast<float>(document_->GetRowHeight(row)) * UiScale());
}

void DataGridView::SetColumnWidth(int column, int size) {
    // Rows that wrap their texts grow or shrink with the column.
    ForgetRowTops();
    // The way back drops the fraction too: a size of 100 at a scale of 1.5 is handed over as 66.
    if (document_ != nullptr)
        document_->SetColumnWidth(column, static_cast<int>(static_cast<float>(size) / UiScale()));
}

void DataGridView::SetRowHeight(int row, int size) {
    ForgetRowTops();
    if (document_ != nullptr)
        document_->SetRowHeight(row, static_cast<int>(static_cast<float>(size) / UiScale()));
}

std::wstring DataGridView::CellText(int column, int row, int capacity) const {
    if (document_ == nullptr || capacity <= 0) return {};
    // The document is not told a capacity, so it gets the full kLongText buffer even when the
    // caller wants less. The buffer is kept between calls to spare an allocation for each cell,
    // and the next call overwrites it, which is why the text is returned as a copy.
    if (textBuffer_.size() < static_cast<std::size_t>(kLongText)) textBuffer_.resize(kLongText);
    capacity = std::min(capacity, kLongText);
    textBuffer_[0] = L'\0';
    const int length = document_->GetCellText(column, row, textBuffer_.data());
    // A model that answers more than the buffer holds (or a negative length) is held to it.
    const int n = std::clamp(length, 0, capacity - 1);
    // The length comes from the document's answer and not from a terminator. With a capacity of
    // 256, an answer of 300 gives 255 characters and an answer of -1 an empty text.
    return std::wstring(textBuffer_.data(), static_cast<std::size_t>(n));
}

// ---- fonts ----

void DataGridView::EnsureDefaultFont() {
    // Font 0 is created when a font is first added or asked for, and it has to be the first entry,
    // since GetFont falls back to index 0.
    if (!fonts_.empty()) return;
    fonts_.emplace_back(
        CreateGdiPlusFont(L"Microsoft YaHei UI", 10.0f, Gdiplus::FontStyleRegular, kUnitPoint));
}

int DataGridView::AddFont(const wchar_t* family, float size, int style) {
    // Puts the default font in first, so the first font added gets index 1 and never takes the
    // place of the fallback.
    EnsureDefaultFont();
    fonts_.emplace_back(CreateGdiPlusFont(family != nullptr ? family : L"", size, style, kUnitPoint));
    return static_cast<int>(fonts_.size()) - 1;
}

Gdiplus::Font* DataGridView::GetFont(int index) {
    EnsureDefaultFont();
    if (index < 0 || static_cast<std::size_t>(index) >= fonts_.size()) index = 0;
    // The list keeps ownership. Adding fonts later may move the unique_ptrs but not the fonts, so
    // the pointer remains valid as the list grows.
    return fonts_[static_cast<std::size_t>(index)].get();
}

int DataGridView::GetLastFontIndex() const {
    // An empty list answers 0, the index that the default font takes once it is created.
    return fonts_.empty() ? 0 : static_cast<int>(fonts_.size()) - 1;
}

// ---- selection ----

void DataGridView::GetSelection(Range* out) const {
    if (out != nullptr) *out = selection_;
}

int DataGridView::ControlId() const {
    return HasWindow() ? GetDlgCtrlID(hwnd_) : 0;
}

void DataGridView::SetSelection(const Range& range) {
    // Also ends recursion: a handler that sets the same range again returns here without another
    // event.
    if (range.Equals(selection_)) return;
    // Stored before the event, so a handler that calls GetSelection reads the new range. Handlers
    // get the address of the field itself, not of a copy.
    selection_ = range;
    SelectionChanged.Fire(this, &selection_);
    // The event above fires without a window as well; only the message to the parent needs one.
    if (!HasWindow()) return;
    HWND parent = GetParent(hwnd_);
    if (parent == nullptr) return;
    NMHDR header{};
    header.hwndFrom = hwnd_;
    header.idFrom = static_cast<UINT_PTR>(ControlId());
    header.code = 1;
    // SendMessageW returns after the parent has handled the message, so a header on the stack is
    // enough. It carries no range; the parent can read that with GetSelection.
    SendMessageW(parent, WM_NOTIFY, static_cast<WPARAM>(header.idFrom), reinterpret_cast<LPARAM>(&header));
}

void DataGridView::MoveCurrentCell(int row, int column) {
    // Set before SetSelection, so that handlers see the current cell and the selection agree. It
    // is stored even when the cell is already the whole selection and no event follows.
    current_ = CellPos{row, column};
    Range one;
    one.firstRow = row;
    one.rowCount = 1;
    one.firstColumn = column;
    one.columnCount = 1;
    SetSelection(one);
}

} // namespace ui
