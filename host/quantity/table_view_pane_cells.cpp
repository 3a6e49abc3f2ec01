// TableViewPane as the grid's table model: sizes, texts, fonts, colours, sketches and edits.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <climits>
#include <cstring>
#include <cwchar>
#include <memory>

#include "host/quantity/added_row_sketch_value.h"
#include "host/quantity/bar_weight_text.h"
#include "host/quantity/list_bar_sketch.h"
#include "host/quantity/sketch_length_rules.h"
#include "host/quantity/specification_edit.h"
#include "host/quantity/table_view_pane.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/ui/draw/gdi_plus_helper.h"
#include "tolvek/ui/grid/fit_sketch.h"
#include "tolvek/ui/grid/in_sketch_draw2.h"
#include "tolvek/ui/grid/sketch_bounds.h"
#include "tolvek/ui/grid/window_dc.h"
#include "tolvek/ui/sketch/editor/edit_sketch_cell.h"
#include "tolvek/ui/sketch/measure_composite.h"
#include "tolvek/ui/sketch/sketch_length.h"
#include "tolvek/ui/sketch/sketch_vertex.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace {

// Columns are told apart by number throughout: 0 specification, 1 sketch, 2 cut length, 3 count, 4
// remark, 5 weight. The header and width tables below, the cases of GetCellText and the branches
// of SetCellText must keep to the same order.
constexpr int kColumns = 6;
constexpr int kColumnHeaderHeight = 35;
constexpr int kHeaderRowHeight = 50;
constexpr int kMinimumRowHeight = 60;
constexpr int kSketchColumn = 1;
constexpr std::uint32_t kHeaderRowBack = 0x14FF00FFu;
constexpr std::uint32_t kAddedRowHeaderBack = 0xFFC8C8FFu;
// The longest column header text a cell shows.
constexpr std::size_t kHeaderTextLimit = 1000;

const wchar_t* const kColumnHeaders[kColumns] = {L"直径", L"简  图", L"料长", L"数量", L"备注", L"重量"};
// Column 2, the cut length, has width 0, yet GetCellText still answers for it and the row keeps
// its text. The sketch column's 280 is also what MeasureRow falls back on when the grid has no
// window.
const int kColumnWidths[kColumns] = {50, 280, 0, 80, 200, 120};

// ToSketch and FromSketch copy raw bytes between the two types. The assert compares sizes only, so
// a change of field order in one type has to be made in the other too.
static_assert(sizeof(sys::RebarShapeVertex) == sizeof(ui::SketchVertex), "one stored vertex layout");

// An empty vector may have a null data pointer, which memcpy must not be given even for zero
// bytes, hence the test before the copy.
std::vector<ui::SketchVertex> ToSketch(const std::vector<sys::RebarShapeVertex>& shape) {
    std::vector<ui::SketchVertex> out(shape.size());
    if (!shape.empty())
        std::memcpy(static_cast<void*>(out.data()), shape.data(), shape.size() * sizeof(ui::SketchVertex));
    return out;
}

// The way back from ToSketch, by which an edited sketch returns to the record in
// OnCellDoubleClick.
std::vector<sys::RebarShapeVertex> FromSketch(const std::vector<ui::SketchVertex>& sketch) {
    std::vector<sys::RebarShapeVertex> out(sketch.size());
    if (!sketch.empty())
        std::memcpy(static_cast<void*>(out.data()), sketch.data(), sketch.size() * sizeof(ui::SketchVertex));
    return out;
}

// A negative length from Format gives an empty text. SetCellText sends this same form to a bar as
// its new specification.
std::wstring SpecificationText(sys::GradeDiameter value) {
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    const int length = value.Format(text, true);
    return std::wstring(text, static_cast<std::size_t>(std::max(length, 0)));
}

// A multiplier of 0 or 1 is not shown: 12 with 1 gives "12", 12 with 3 gives "12*3".
std::wstring CountWithMultiplier(int count, int multiplier) {
    if (multiplier < 2) return std::to_wstring(count);
    return std::to_wstring(count) + L"*" + std::to_wstring(multiplier);
}

// Cuts the text to fit and always terminates it. The result is the number of characters without
// the terminator: "12345" into a capacity of 4 leaves "123" and returns 3. A null buffer or a
// capacity of 0 returns 0 and writes nothing.
int CopyOut(const std::wstring& text, wchar_t* buffer, std::size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::wmemcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return static_cast<int>(length);
}

bool IsGroupCategoryText(const std::wstring& category) {
    return !category.empty() && category[0] == L'&';
}

// Null stands for no open document. Otherwise the result is a bare pointer obtained from the rules
// passed in, so both callers hold those rules in a local for as long as the table is used.
const float* BendTable(const SketchLengthRules& rules) {
    return rules.documentOpen ? rules.bendTable.data() : nullptr;
}

} // namespace

int TableViewPane::GetColumnCount() {
    return kColumns;
}

// The drop comes before the count, so that the answer fits the list as it stands afterwards. A row
// number obtained earlier has to pass ValidRow again.
int TableViewPane::GetRowCount() {
    DropRowsOfOtherDatabase();
    return static_cast<int>(rows_.size());
}

// Column -1 is the row header at the left; other numbers outside the table get 120.
int TableViewPane::GetColumnWidth(int column) {
    if (column == -1) return 50;
    if (column >= 0 && column < kColumns) return kColumnWidths[column];
    return 120;
}

// Heights are measured on first request: 0 in a row means not yet measured, and setting it back to
// 0 is how an edit asks for a new measurement. MeasureRow stores at least 60, so a measured row
// does not look unmeasured. The row is indexed afresh after measuring instead of being held by
// reference.
int TableViewPane::GetRowHeight(int row) {
    if (row == -1) return kColumnHeaderHeight;
    if (!ValidRow(row)) return 0;
    if (rows_[static_cast<std::size_t>(row)].kind == kHeaderRow) return kHeaderRowHeight;
    if (rows_[static_cast<std::size_t>(row)].height == 0) MeasureRow(row);
    return rows_[static_cast<std::size_t>(row)].height;
}

// The widths and heights are the table's own.
void TableViewPane::SetColumnWidth(int, int) {}
void TableViewPane::SetRowHeight(int, int) {}

// The row plays no part, so the sketch column answers 2 for header rows as well.
int TableViewPane::GetCellKind(int column, int) {
    return column == kSketchColumn ? 2 : 1;
}

// A header row is one cell across all six columns, which is why GetCellText gives it text in
// column 0 alone. On false, the range is left untouched.
bool TableViewPane::GetMergedRange(int, int row, ui::DataGridView::Range* out) {
    if (!out || !ValidRow(row) || rows_[static_cast<std::size_t>(row)].kind != kHeaderRow) return false;
    out->firstRow = row;
    out->rowCount = 1;
    out->firstColumn = 0;
    out->columnCount = kColumns;
    return true;
}

// The order of the tests decides the overlaps: column -1 wins over row -1, so the corner cell gets
// 0, and a header row gets its font before the column is looked at.
int TableViewPane::GetCellFont(int column, int row) {
    if (column == -1) return 0;
    if (row == -1) return textFont_;
    if (ValidRow(row) && rows_[static_cast<std::size_t>(row)].kind == kHeaderRow) return headerFont_;
    if (column == 0) return symbolFont_;
    if (column == kSketchColumn) return 0;
    return textFont_;
}

// Header rows are coloured in their cells but not in their row header; added rows are coloured in
// the row header only. Everything else answers 0.
int TableViewPane::GetCellBackColor(int column, int row) {
    if (!ValidRow(row)) return 0;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.kind == kHeaderRow && column >= 0) return static_cast<int>(kHeaderRowBack);
    if (r.kind == kAddedRow && column == -1) return static_cast<int>(kAddedRowHeaderBack);
    return 0;
}

// ---- texts ----

std::wstring TableViewPane::HeaderText(const Row& row) const {
    sys::HandledObject* member = MemberOf(row);
    // A category beginning with & is titled by the member's display name, any other by its owner
    // label, each followed by the category where there is one to show.
    if (IsGroupCategoryText(row.category)) {
        sys::Entity* entity = sys::AsEntity(member);
        const wchar_t* display = entity ? entity->DisplayName() : nullptr;
        std::wstring name = display && display[0] ? display : L"未知构件";
        // Text up to the first colon is dropped only if something stands on both sides of it:
        // "A:B1" becomes "B1", while ":B1" and "A:" stay whole.
        const std::size_t colon = name.find(L':');
        if (colon != std::wstring::npos && colon != 0 && colon != name.size() - 1)
            name = name.substr(colon + 1);
        // The & and the three characters after it are not shown: "&abcXY" adds "XY". A category of
        // four characters or fewer adds only the two spaces.
        return name + L"  " + (row.category.size() > 4 ? row.category.substr(4) : std::wstring());
    }
    const std::wstring label = sys::OwnerLabel(member);
    if (row.category.empty()) return label;
    return label.empty() ? row.category : label + L"  " + row.category;
}

std::wstring TableViewPane::CountText(const Row& row) const {
    sys::ZrRebarBase* bar = BarOf(row.bar);
    std::uint16_t multiplier = 1;
    if (row.kind == kAddedRow) {
        const sys::RebarRow* record = AddedOf(row);
        if (!record) return std::wstring();
        // An added row has its own count and takes only the multiplier from the bar, so the
        // returned count is ignored here. Without a bar the multiplier stays 1 and the plain count
        // is shown.
        if (bar) bar->GetCount(&multiplier, 0);
        return CountWithMultiplier(record->count, multiplier);
    }
    if (!bar) return std::wstring();
    const int count = bar->GetCount(&multiplier, 0);
    return CountWithMultiplier(count, multiplier);
}

// The buffer's required size depends on the cell: kLongText for column headers and the sketch
// column, kRowHeaderText for row headers, kCellText for the rest. Row -1 is tested before column
// -1, so the corner cell is empty.
int TableViewPane::GetCellText(int column, int row, wchar_t* buffer) {
    if (row == -1) {
        const std::wstring text = column >= 0 && column < kColumns ? kColumnHeaders[column] : L"";
        return CopyOut(text.substr(0, kHeaderTextLimit), buffer, ui::DataGridView::kLongText);
    }
    // Rows are numbered from 1, header rows included: row 0 shows "1". The addition is unsigned so
    // that it cannot overflow an int.
    if (column == -1)
        return CopyOut(std::to_wstring(static_cast<unsigned>(row) + 1u), buffer,
                       ui::DataGridView::kRowHeaderText);
    const std::size_t capacity =
        column == kSketchColumn ? ui::DataGridView::kLongText : ui::DataGridView::kCellText;
    if (!ValidRow(row)) return CopyOut(L"", buffer, capacity);
    const Row& r = rows_[static_cast<std::size_t>(row)];
    std::wstring text;
    if (r.kind == kHeaderRow) {
        if (column == 0) text = HeaderText(r);
    } else if (r.kind == kBarRow) {
        sys::ZrRebarBase* bar = BarOf(r.bar);
        switch (column) {
        case 0:
            if (bar) {
                sys::GradeDiameter value;
                bar->GetGradeDiameter(&value);
                text = SpecificationText(value);
            }
            break;
        case 2:
            // Length and weight come from the row as MeasureRow or DrawSketch last left them.
            // Nothing is worked out here, so both are empty until one of those has run.
            text = r.lengthText;
            break;
        case 3:
            text = CountText(r);
            break;
        case 4:
            if (bar) bar->AppendDescription(&text);
            break;
        case 5:
            text = r.weightText;
            break;
        default:
            break;
        }
    } else {
        const sys::RebarRow* record = AddedOf(r);
        switch (column) {
        case 0:
            if (record) text = SpecificationText(record->gradeDiameter);
            break;
        case 2:
            text = r.lengthText;
            break;
        case 3:
            text = CountText(r);
            break;
        case 4:
            if (record) text = record->name;
            break;
        case 5:
            text = r.weightText;
            break;
        default:
            break;
        }
    }
    return CopyOut(text, buffer, capacity);
}

// ---- heights, lengths and weights ----

void TableViewPane::SetWeight(Row& row, std::uint32_t cutLength) {
    // Cleared first, so that each early return below leaves no weight instead of an outdated one.
    row.weightText.clear();
    if (cutLength == 0) return;
    sys::ZrRebarBase* bar = BarOf(row.bar);
    std::uint16_t multiplier = 0;
    int count = 0;
    float diameter = 0.0f;
    if (row.kind == kAddedRow) {
        const sys::RebarRow* record = AddedOf(row);
        if (!record) return;
        count = record->count;
        diameter = record->gradeDiameter.Diameter();
        // Only the multiplier is wanted from the bar. If there is no bar, BarWeightText receives 0
        // for it.
        if (bar) bar->GetCount(&multiplier, 0);
    } else {
        if (!bar) return;
        count = bar->GetCount(&multiplier, 0);
        sys::GradeDiameter value;
        bar->GetGradeDiameter(&value);
        diameter = value.Diameter();
    }
    row.weightText = BarWeightText(diameter, count, cutLength, multiplier);
}

// Finds a row's height by drawing its sketch into a measuring target and taking the taller of the
// sketch and its length formula; the formula and the weight are stored on the way. The row number
// is not checked here, so callers must have done so.
void TableViewPane::MeasureRow(int row) {
    Row& r = rows_[static_cast<std::size_t>(row)];
    r.lengthText.clear();
    r.weightText.clear();
    // Stands in when the record or the bar cannot be found.
    float diameter = 8.0f;
    if (r.kind == kAddedRow) {
        if (const sys::RebarRow* record = AddedOf(r)) diameter = record->gradeDiameter.Diameter();
    } else if (sys::ZrRebarBase* bar = BarOf(r.bar)) {
        sys::GradeDiameter value;
        bar->GetGradeDiameter(&value);
        diameter = value.Diameter();
    }
    const SketchLengthRules rules = ActiveSketchLengthRules();

    ui::WindowDc dc(grid_.Hwnd());
    // Stays null when the window gives no device context. The scale is then 1 and the formula adds
    // no height.
    std::unique_ptr<ui::GdiPlusHelper> graphics;
    if (dc.Get()) graphics = std::make_unique<ui::GdiPlusHelper>(dc.Get());
    ui::SketchContext::Measure_Composite composite(graphics.get());
    std::wstring formula;
    int length = 0;
    // The sink holds pointers to formula and length, so both are read only after DrawSketch has
    // returned.
    ui::InSketchDraw2 sink(&grid_, &composite, &formula, &length, diameter, BendTable(rules));
    DrawSketch(&sink, kSketchColumn, row,
               grid_.Hwnd() ? grid_.GetColumnWidth(kSketchColumn) : kColumnWidths[1], 0);

    // Measured sizes are divided by the screen scale: at 120 dpi the scale is 1.25, and a sketch
    // 100 high counts as 80.
    float scale = graphics ? graphics->GetDpiY() / 96.0f : 1.0f;
    // Written as a negation so that a NaN is replaced as well as zero and negative values.
    if (!(scale > 0)) scale = 1.0f;
    const float sketchHeight = composite.maxY > composite.minY ? composite.maxY - composite.minY : 0.0f;
    float textHeight = 0.0f;
    if (!formula.empty() && graphics) {
        float w = 0, h = 0;
        graphics->MeasureText(L"0", 1, grid_.GetFont(textFont_), &w, &h);
        // Each line of the formula counts as high as a "0": two line breaks make three lines.
        textHeight = h * static_cast<float>(1 + std::count(formula.begin(), formula.end(), L'\n'));
    }
    const float larger = std::max(sketchHeight, textHeight) / scale;
    // The cap keeps the rounded value within an int. Then 80 becomes 90 through the margin, while
    // 45 becomes 55 and is raised to the minimum of 60.
    int height = static_cast<int>(std::lround(std::min(larger, 1.0e6f)));
    if (height > 37) height += 10;
    // The row may have been measured again while the sketch was drawn; this row is the one.
    Row& measured = rows_[static_cast<std::size_t>(row)];
    // For an added row DrawSketch has already filled in a length text, as it was cleared above;
    // the sink's formula replaces it.
    measured.lengthText = formula;
    SetWeight(measured, length > 0 ? static_cast<std::uint32_t>(length) : 0u);
    measured.height = std::max(height, kMinimumRowHeight);
}

// ---- sketches ----

void TableViewPane::DrawSketch(ui::SketchDraw* sink, int column, int row, int width, int height) {
    if (!sink || column != kSketchColumn || !ValidRow(row)) return;
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.kind == kBarRow) {
        if (sys::ZrRebarBase* bar = BarOf(r.bar)) DrawBarSketch(sink, *bar, width, height);
        return;
    }
    if (r.kind != kAddedRow) return;
    const sys::RebarRow* record = AddedOf(r);
    if (!record || record->shape.empty()) return;
    // A copy is drawn, so the record's stored shape does not depend on what measuring or drawing
    // does to the vertices.
    std::vector<ui::SketchVertex> sketch = ToSketch(record->shape);
    const int count = static_cast<int>(sketch.size());
    float box[4];
    ui::SketchBounds(grid_.Hwnd() ? &grid_ : nullptr, sketch.data(), count, 0, 0, box);
    float dx = 0, dy = 0;
    // The box runs left, top, right, bottom. An inverted or non-finite side leaves that direction
    // unshifted.
    if (box[2] >= box[0] && std::isfinite(box[0]) && std::isfinite(box[2])) {
        const float w = box[2] - box[0];
        // A narrower sketch is centred: with width 280 and a box from 10 to 110 the shift is 90 -
        // 10 = 80, so it spans 90 to 190. A wider one is moved to start at 0, which keeps its left
        // part in view.
        dx = w < static_cast<float>(width) ? (static_cast<float>(width) - w) / 2.0f - box[0] : -box[0];
    }
    if (box[3] >= box[1] && std::isfinite(box[1]) && std::isfinite(box[3])) {
        const float h = box[3] - box[1];
        // MeasureRow passes height 0, so the sketch is then placed with its top at 0.
        dy = h < static_cast<float>(height) ? (static_cast<float>(height) - h) / 2.0f - box[1] : -box[1];
    }
    sink->Translate(dx, dy);
    sink->Draw(sketch.data(), count, 0, 2.0f, 0, 0, 0);
    // Takes the shift back, so that the sink returns to its caller with the origin it came with.
    sink->Translate(-dx, -dy);
    // SetCellText and SetSketchValue empty the length text to have length and weight worked out
    // anew at the next drawing. The height is not touched here.
    if (r.lengthText.empty()) {
        const SketchLengthRules rules = ActiveSketchLengthRules();
        std::wstring text;
        const int length =
            ui::SketchLength(sketch.data(), count, record->gradeDiameter.Diameter(), BendTable(rules), &text);
        r.lengthText = text;
        SetWeight(r, length > 0 ? static_cast<std::uint32_t>(length) : 0u);
    }
}

// ---- edits ----

bool TableViewPane::SetCellText(int column, int row, const wchar_t* text, int length) {
    if (!text || !ValidRow(row)) return false;
    // A negative length counts as an empty text.
    const std::wstring typed(text, static_cast<std::size_t>(std::max(length, 0)));
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.kind == kHeaderRow) return false;
    if (r.kind == kBarRow) {
        // A bar row stores no edit itself: the text goes to the bar under a code for its field,
        // and the bar's answer is returned.
        sys::ZrRebarBase* bar = BarOf(r.bar);
        if (!bar) return false;
        bool taken = false;
        if (column == 0) {
            sys::GradeDiameter current, next;
            bar->GetGradeDiameter(&current);
            // The typed text is read against the present specification. If it cannot be parsed,
            // the bar is not asked at all.
            if (!ParseSpecificationEdit(typed.c_str(), current, &next)) return false;
            taken = bar->ApplyListEdit(0x400, SpecificationText(next).c_str());
            // The row is measured again once the parse took the text; the answer stays the
            // bar's, so that a specification the bar refused is not reported as taken.
            // The bar may have rebuilt the rows through a change of the model.
            if (ValidRow(row)) rows_[static_cast<std::size_t>(row)].height = 0;
        } else if (column == 3) {
            taken = bar->ApplyListEdit(0x600, typed.c_str());
        } else if (column == 4) {
            taken = bar->ApplyListEdit(0x500, typed.c_str());
        } else {
            return false;
        }
        return taken;
    }
    // An added row has its values in the record, so the edit is checked here and written straight
    // into it.
    sys::RebarRow* record = AddedOf(r);
    if (!record) return false;
    if (column == 0) {
        sys::GradeDiameter next;
        if (!ParseSpecificationEdit(typed.c_str(), record->gradeDiameter, &next)) return false;
        record->gradeDiameter = next;
    } else if (column == 3) {
        // The leading whole number, refused below 1 without a word. The record keeps an int:
        // a count beyond it would wrap, and is refused too.
        const std::int64_t count = sys::ReadTypedLeadingInteger(typed);
        if (count < 1 || count > INT32_MAX) return false;
        record->count = static_cast<std::int32_t>(count);
    } else if (column == 4) {
        record->name = typed;
    } else {
        return false;
    }
    // The next DrawSketch then recomputes length and weight with the new diameter or count. The
    // row's height is kept.
    r.lengthText.clear();
    return true;
}

// A bar receives the tag and the text as they are. For an added row they are applied to the stored
// shape, and the length is emptied only if that succeeded.
void TableViewPane::SetSketchValue(const wchar_t* text, int column, int row, int tag) {
    if (!text || column != kSketchColumn || !ValidRow(row)) return;
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.kind == kBarRow) {
        if (sys::ZrRebarBase* bar = BarOf(r.bar)) bar->ApplyListEdit(tag, text);
        return;
    }
    if (r.kind != kAddedRow) return;
    sys::RebarRow* record = AddedOf(r);
    if (record && ApplyAddedRowSketchValue(record->shape, tag, text)) r.lengthText.clear();
}

// True for any added row's sketch cell, even if the editor was cancelled or the record was not
// found; false for all other cells.
bool TableViewPane::OnCellDoubleClick(int column, int row) {
    if (column != kSketchColumn || !ValidRow(row) || rows_[static_cast<std::size_t>(row)].kind != kAddedRow)
        return false;
    const sys::RebarRow* before = AddedOf(rows_[static_cast<std::size_t>(row)]);
    if (!before || !grid_.Hwnd()) return true;
    // The editor hands back the cell's sketch edited; a cell it cannot edit keeps these.
    std::vector<ui::SketchVertex> sketch = ToSketch(before->shape);
    // An empty sketch is turned down like a cancelled dialog, so a shape cannot be emptied this
    // way.
    if (ui::EditSketchCell(&grid_, kSketchColumn, row, &sketch) != 1 || sketch.empty()) return true;
    // Fitted before it is stored, so the record keeps the fitted vertices.
    ui::FitSketch(&grid_, sketch.data(), static_cast<int>(sketch.size()), 190, 0);
    // The dialog ran a message loop: the row and its record are looked up again.
    if (!ValidRow(row) || rows_[static_cast<std::size_t>(row)].kind != kAddedRow) return true;
    Row& r = rows_[static_cast<std::size_t>(row)];
    if (sys::RebarRow* record = AddedOf(r)) {
        record->shape = FromSketch(sketch);
        // Makes GetRowHeight measure the row again, since the edited sketch may be taller or
        // flatter.
        r.height = 0;
        r.lengthText.clear();
    }
    return true;
}
