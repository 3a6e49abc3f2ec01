/*
 * Answers the grid's questions about the print rows by row index, looking the row up again through
 * RowAt on each call. A row of height 0 is measured when its height is first asked for, and that
 * pass also sets its length. Edits go straight into the stored row behind a print row; a new bar
 * size, count or shape empties the length text, which DrawSketch works out again at the next
 * drawing. The table holds the rows by reference, so the row set must outlive it.
 */
#include "host/print/print_table.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cwchar>
#include <memory>
#include <vector>

#include "host/print/print_row_cells.h"
#include "host/print/print_row_texts.h"
#include "host/quantity/added_row_sketch_value.h"
#include "host/quantity/list_bar_sketch.h"
#include "host/quantity/sketch_length_rules.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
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

namespace host::print {
namespace {

// Indexed by column; entry 1 also stands in for the grid's own sketch width when Measure runs
// without a window.
constexpr int kColumnWidths[kPrintColumnCount] = {50, 200, 120, 80, 80, 100, 200};
constexpr std::uint32_t kHeaderBack = 0x14FF00FF;
constexpr std::uint32_t kStoredRowHeaderBack = 0xFFC8C8FF;

// Compares sizes only. The byte copies below also need the fields of both types to stay in the
// same order.
static_assert(sizeof(sys::RebarShapeVertex) == sizeof(ui::SketchVertex), "one stored vertex layout");

std::vector<ui::SketchVertex> ToSketch(const std::vector<sys::RebarShapeVertex>& shape) {
    std::vector<ui::SketchVertex> out(shape.size());
    // An empty vector may hand out a null pointer, which memcpy must not be given even for zero
    // bytes.
    if (!shape.empty())
        std::memcpy(static_cast<void*>(out.data()), shape.data(), shape.size() * sizeof(ui::SketchVertex));
    return out;
}

std::vector<sys::RebarShapeVertex> FromSketch(const std::vector<ui::SketchVertex>& sketch) {
    std::vector<sys::RebarShapeVertex> out(sketch.size());
    if (!sketch.empty())
        std::memcpy(static_cast<void*>(out.data()), sketch.data(), sketch.size() * sizeof(ui::SketchVertex));
    return out;
}

// Cuts the text to capacity - 1 characters, adds the terminating zero and returns the count
// without it: "12345" with capacity 4 gives "123" and 3.
int CopyOut(const std::wstring& text, wchar_t* buffer, std::size_t capacity) {
    if (!buffer || capacity == 0) return 0;
    const std::size_t length = std::min(text.size(), capacity - 1);
    std::wmemcpy(buffer, text.data(), length);
    buffer[length] = 0;
    return static_cast<int>(length);
}

// Null stands for no open document. Callers keep rules in a local while they use the pointer,
// since it may point into that object.
const float* BendTable(const SketchLengthRules& rules) {
    return rules.documentOpen ? rules.bendTable.data() : nullptr;
}

} // namespace

PrintTable::PrintTable(PrintRowSet& rows, ui::DataGridView* grid) : rows_(rows), grid_(grid) {}

// Null for the header index -1 and for anything past the end. The pointer leads into the vector,
// so it goes stale once the rows are rebuilt.
PrintRow* PrintTable::RowAt(int row) {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.rows.size()) return nullptr;
    return &rows_.rows[static_cast<std::size_t>(row)];
}

int PrintTable::GetColumnCount() { return kPrintColumnCount; }
int PrintTable::GetRowCount() { return static_cast<int>(rows_.rows.size()); }

int PrintTable::GetColumnWidth(int column) {
    if (column == -1) return 50;
    return column >= 0 && column < kPrintColumnCount ? kColumnWidths[column] : 0;
}

// Layout rows take their height from the drawing on each call and leave their height field alone;
// other rows are measured while the field is 0.
int PrintTable::GetRowHeight(int row) {
    if (row == -1) return 35;
    PrintRow* r = RowAt(row);
    if (!r) return 0;
    if (r->kind == PrintRowKind::MemberHeader) return 50;
    if (r->kind == PrintRowKind::Layout) return LayoutRowHeight(LayoutDrawing(*r).Height());
    if (r->height == 0) Measure(*r, row);
    return r->height;
}

// Runs the row's own DrawSketch against a measuring target, so the extent, formula and length come
// from the same path that paints the cell.
void PrintTable::Measure(PrintRow& r, int index) {
    r.lengthText.clear();
    r.weightText.clear();
    // Stays at 8 for a row that has neither a stored row nor a bar.
    float diameter = 8.0f;
    if (r.kind == PrintRowKind::StoredRow) {
        if (r.storedRow) diameter = r.storedRow->gradeDiameter.Diameter();
    } else if (r.bar) {
        sys::GradeDiameter value;
        r.bar->GetGradeDiameter(&value);
        diameter = value.Diameter();
    }
    const SketchLengthRules rules = ActiveSketchLengthRules();
    ui::WindowDc dc(grid_ && grid_->Hwnd() ? grid_->Hwnd() : nullptr);
    std::unique_ptr<ui::GdiPlusHelper> graphics;
    if (dc.Get()) graphics = std::make_unique<ui::GdiPlusHelper>(dc.Get());
    ui::SketchContext::Measure_Composite composite(graphics.get());
    std::wstring formula;
    int length = 0;
    ui::InSketchDraw2 sink(grid_, &composite, &formula, &length, diameter, BendTable(rules));
    // The height is what is being looked for, so 0 is passed; for a stored row this makes
    // DrawSketch put the smallest y at 0 instead of centring.
    DrawSketch(&sink, 1, index, grid_ && grid_->Hwnd() ? grid_->GetColumnWidth(1) : kColumnWidths[1], 0);
    // When nothing was drawn the bounds enclose no range, and the sketch counts as 0 high.
    const float sketchHeight = composite.maxY > composite.minY ? composite.maxY - composite.minY : 0.0f;
    float textHeight = 0.0f;
    if (!formula.empty() && graphics && grid_) {
        float w = 0, h = 0;
        graphics->MeasureText(L"0", 1, grid_->GetFont(textFont), &w, &h);
        // One digit's height for each line of the formula: two line breaks make three lines.
        textHeight = h * static_cast<float>(1 + std::count(formula.begin(), formula.end(), L'\n'));
    }
    float scale = graphics ? graphics->GetDpiY() / 96.0f : 1.0f;
    // Written as a negation so that NaN falls back to 1 as well.
    if (!(scale > 0)) scale = 1.0f;
    // Back to 96 dpi units: 60 pixels at 144 dpi are 60 / 1.5 = 40. The cap keeps the rounded
    // value well inside an int.
    const int asked = static_cast<int>(std::lround(std::min(std::max(sketchHeight, textHeight) / scale, 1.0e6f)));
    // The sketch drawing may have measured the row's length already; this is the one kept.
    PrintRow* measured = RowAt(index);
    if (!measured) return;
    SetMeasuredLength(*measured, formula, length > 0 ? length : 0, rows_.partition);
    measured->height = SketchRowHeight(asked);
}

int PrintTable::GetCellKind(int column, int row) {
    PrintRow* r = RowAt(row);
    if (!r) return 1;
    if (r->kind == PrintRowKind::Layout) return 0;
    if (column == 1 && (r->kind == PrintRowKind::Bar || r->kind == PrintRowKind::StoredRow ||
                        r->kind == PrintRowKind::MergedStirrup))
        return 2;
    return 1;
}

// The column is ignored: each cell of such a row answers the same block, the full width of the
// table.
bool PrintTable::GetMergedRange(int, int row, ui::DataGridView::Range* out) {
    PrintRow* r = RowAt(row);
    if (!out || !r || (r->kind != PrintRowKind::MemberHeader && r->kind != PrintRowKind::Layout)) return false;
    out->firstRow = row;
    out->rowCount = 1;
    out->firstColumn = 0;
    out->columnCount = kPrintColumnCount;
    return true;
}

// Headers are handled before RowAt, which knows no row -1. The buffer must hold kRowHeaderText
// characters for a header and kCellText for a cell.
int PrintTable::GetCellText(int column, int row, wchar_t* buffer) {
    if (row == -1) return CopyOut(PrintColumnHeader(column), buffer, ui::DataGridView::kRowHeaderText);
    if (column == -1)
        return CopyOut(std::to_wstring(static_cast<unsigned>(row) + 1u), buffer, ui::DataGridView::kRowHeaderText);
    PrintRow* r = RowAt(row);
    if (!r) return CopyOut(L"", buffer, ui::DataGridView::kCellText);
    return CopyOut(PrintCellText(*r, column, rows_.partition), buffer, ui::DataGridView::kCellText);
}

// Only columns 0, 3 and 6 of a stored row take text; false means the row is unchanged. A negative
// length counts as an empty text.
bool PrintTable::SetCellText(int column, int row, const wchar_t* text, int length) {
    PrintRow* r = RowAt(row);
    if (!r || r->kind != PrintRowKind::StoredRow || !r->storedRow || !text) return false;
    const std::wstring typed(text, static_cast<std::size_t>(std::max(length, 0)));
    sys::RebarRow& stored = *r->storedRow;
    // A refused text leaves the row's, without a word.
    switch (column) {
    case 0: {
        if (!EditStoredGradeDiameter(typed, stored.gradeDiameter)) return false;
        r->lengthText.clear();
        return true;
    }
    case 3: {
        // Edited in a copy, so a refused text leaves the stored count as it was.
        int count = stored.count;
        if (!EditStoredCount(typed, count)) return false;
        stored.count = count;
        r->lengthText.clear();
        return true;
    }
    case 6:
        stored.name = typed;
        return true;
    default:
        return false;
    }
}

// The order of the tests decides: a column header keeps the text font even over column 0, and a
// member header is bold before column 0 gets its symbol font.
int PrintTable::GetCellFont(int column, int row) {
    if (column == -1) return 0;
    if (row == -1) return textFont;
    PrintRow* r = RowAt(row);
    if (r && r->kind == PrintRowKind::MemberHeader) return boldFont;
    if (column == 0) return symbolFont;
    return textFont;
}

// A member header colours its cells but not its row header, a stored row only its row header; 0
// means no colour from the table.
int PrintTable::GetCellBackColor(int column, int row) {
    PrintRow* r = RowAt(row);
    if (!r) return 0;
    if (r->kind == PrintRowKind::MemberHeader && column >= 0) return static_cast<int>(kHeaderBack);
    if (r->kind == PrintRowKind::StoredRow && column == -1) return static_cast<int>(kStoredRowHeaderBack);
    return 0;
}

void PrintTable::DrawSketch(ui::SketchDraw* sink, int column, int row, int width, int height) {
    PrintRow* r = RowAt(row);
    if (!sink || column != 1 || !r) return;
    if ((r->kind == PrintRowKind::Bar || r->kind == PrintRowKind::MergedStirrup) && r->bar) {
        // A column dragged narrower than 100 still gets a sketch laid out for 100.
        DrawBarSketch(sink, *r->bar, std::max(width, 100), height, rows_.partition);
        return;
    }
    if (r->kind != PrintRowKind::StoredRow || !r->storedRow || r->storedRow->shape.empty()) return;
    std::vector<ui::SketchVertex> sketch = ToSketch(r->storedRow->shape);
    const int count = static_cast<int>(sketch.size());
    float box[4];
    ui::SketchBounds(grid_ && grid_->Hwnd() ? grid_ : nullptr, sketch.data(), count, 0, 0, box);
    float dx = 0, dy = 0;
    // Empty or non-finite bounds leave the shift at 0, so no NaN reaches Translate.
    if (box[2] >= box[0] && std::isfinite(box[0]) && std::isfinite(box[2])) {
        const float w = box[2] - box[0];
        // A shape from x 20 to 120 in a width of 200 moves by (200 - 100) / 2 - 20 = 30 and lies
        // at 50 to 150. One too wide starts at the left edge.
        dx = w < static_cast<float>(width) ? (static_cast<float>(width) - w) / 2.0f - box[0] : -box[0];
    }
    if (box[3] >= box[1] && std::isfinite(box[1]) && std::isfinite(box[3])) {
        const float h = box[3] - box[1];
        dy = h < static_cast<float>(height) ? (static_cast<float>(height) - h) / 2.0f - box[1] : -box[1];
    }
    sink->Translate(dx, dy);
    sink->Draw(sketch.data(), count, 0, 2.0f, 0, 0, 0);
    // Takes the shift back, so that the caller gets its target with the origin it had.
    sink->Translate(-dx, -dy);
    // Empty after an edit, and while Measure runs; Measure then stores its own result over this
    // one.
    if (r->lengthText.empty()) {
        const SketchLengthRules rules = ActiveSketchLengthRules();
        std::wstring text;
        const int length =
            ui::SketchLength(sketch.data(), count, r->storedRow->gradeDiameter.Diameter(), BendTable(rules), &text);
        SetMeasuredLength(*r, text, length > 0 ? length : 0, rows_.partition);
    }
}

bool PrintTable::OnCellDoubleClick(int column, int row) {
    PrintRow* r = RowAt(row);
    if (column != 1 || row < 1 || !r || r->kind != PrintRowKind::StoredRow || !r->storedRow) return false;
    if (!grid_ || !grid_->Hwnd()) return true;
    std::vector<ui::SketchVertex> sketch = ToSketch(r->storedRow->shape);
    // The editor works on a copy: any answer but 1, or an emptied sketch, leaves the stored shape
    // alone.
    if (ui::EditSketchCell(grid_, 1, row, &sketch) != 1 || sketch.empty()) return true;
    ui::FitSketch(grid_, sketch.data(), static_cast<int>(sketch.size()), 190, 0);
    // The dialog ran a message loop: the row is looked up again.
    r = RowAt(row);
    if (!r || r->kind != PrintRowKind::StoredRow || !r->storedRow) return true;
    r->storedRow->shape = FromSketch(sketch);
    r->lengthText.clear();
    return true;
}

void PrintTable::SetSketchValue(const wchar_t* text, int column, int row, int tag) {
    PrintRow* r = RowAt(row);
    if (!text || column != 1 || !r || r->kind != PrintRowKind::StoredRow || !r->storedRow) return;
    // The length is dropped only when the value was accepted, since a refused one leaves the shape
    // it was measured from.
    if (ApplyAddedRowSketchValue(r->storedRow->shape, tag, text)) r->lengthText.clear();
}

void PrintTable::OnZoomChanged() {
    if (zoomChanged) zoomChanged();
}

bool PrintTable::PaintCell(ui::GdiPlusHelper* graphics, int column, int row, int width, int height) {
    PrintRow* r = RowAt(row);
    // The row header keeps its number; the drawing fills the row's merged block.
    if (!graphics || column < 0 || !r || r->kind != PrintRowKind::Layout) return false;
    const sys::VectorImage2& drawing = LayoutDrawing(*r);
    const float w = drawing.Width(), h = drawing.Height();
    if (drawing.IsEmpty() || !(w > 0) || !(h > 0)) return false;
    // A 100 by 50 drawing in an 810 by 110 block gets min(800 / 100, 100 / 50) = 2, so it is 200
    // by 100 and starts at 305, 5.
    const float scale = std::min((static_cast<float>(width) - 10.0f) / w, (static_cast<float>(height) - 10.0f) / h);
    // A block 10 units wide or less gives a scale of zero or below, and nothing is drawn.
    if (!(scale > 0) || !std::isfinite(scale)) return false;
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    drawing.Draw(*graphics, (static_cast<float>(width) - w * scale) / 2.0f,
                 (static_cast<float>(height) - h * scale) / 2.0f, scale);
    graphics->SetSmoothingMode(Gdiplus::SmoothingModeDefault);
    return true;
}

} // namespace host::print
