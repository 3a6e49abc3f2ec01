// sys::DataGridView: the table grid drawn with Direct2D and DirectWrite. It has no window of
// its own: Attach subclasses a child window that the owner made, and from then on the grid
// paints that window's whole client area and takes its mouse, keyboard and focus messages.
// The table comes from a model (sys::DataGridView::Document, grid_document.h) that the grid
// asks for every count, size, text, colour and flag each time it paints or hit-tests; every
// change the user makes goes back to the model. It is a different control from the GDI grid
// ui::DataGridView; the two share only the cell range ui::DataGridView::Range.
//
// Index: nested types - host operations - geometry - painting - input - clipboard - state
// read by the views and tests - fields. The operations live in:
//   data_grid_view.cpp       construction, Attach, SetDocument, text formats, first row,
//                            row text heights
//   data_grid_paint.cpp      the painting pass and the selection overlay
//   data_grid_geometry.cpp   header band, spans, RangeRect, ColumnAt, RowAt, ViewAt, blocks
//   data_grid_mouse.cpp      routing of presses, double clicks, moves, releases; the wheel
//   data_grid_keys.cpp       keys, typing, MoveCurrentCell, ScrollIntoView, merged blocks
//   data_grid_cursor.cpp     the mouse cursor
//   data_grid_clipboard.cpp  text to and from the clipboard
//   data_grid_wndproc.cpp    the window subclass
// The views, each in its own file: title_row, left_top_view, col_header_view,
// row_header_view, data_view, scroll_thumbs, adjustment_width, edit_view, edit_view2.
//
// Units: grid units are device pixels divided by the zoom. The document's sizes are whole grid
// units. Scrolling is by whole rows and columns (first visible row and column, no offset).
//
// Active view (the view that takes moves with the left button held, and the keys):
//   none --press on corner / header / cells--> that view (cells: only when the selection changes)
//   any --press near a header border--> size drag --release (commit) / Esc--> none
//   any --press on a thumb--> thumb --release--> none
//   cells --double click / typed character--> cell editor --End--> none
//   title band --double click on a tagged text--> title editor --End--> none
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/windows.h"
#include "tolvek/ui/grid/data_grid_view.h"

namespace sys {

class DataGridViewD2DRenderer;

class DataGridView {
public:
    // ---- nested types ----

    // (row, column); none when either part is negative.
    struct CellPos {
        std::int32_t row = -1;
        std::int32_t column = -1;

        static CellPos None() { return {}; }
        static CellPos At(int column, int row) { return {row, column}; }
        bool IsNone() const { return row < 0 || column < 0; }
        bool operator==(const CellPos&) const = default;
    };

    // The cell range shared with the GDI grid: first row, row count, first column, column count.
    using Range = ui::DataGridView::Range;

    // The empty value in use when nothing is selected or edited.
    static Range NoRange() { return MakeRange(-1, -1, 0, 0); }
    // The value handed to GetMergedRange; an empty answer means "not merged".
    static Range MergeQueryStart() { return MakeRange(0, -1, 0, -1); }
    // The range that names the title band: column -1, row -2.
    static Range TitleMarker() { return MakeRange(-1, -2, 1, 1); }
    static Range MakeRange(int firstColumn, int firstRow, int columnCount, int rowCount);

    enum class Direction { Left, Right, Up, Down };

    class TextBuffer;
    class Document;
    class GridViewRenderer;
    class ViewObject;
    class TitleRow;
    class LeftTopView;
    class ColHeaderView;
    class RowHeaderView;
    class DataView;
    class ScrollV;
    class ScrollH;
    class AdjustmentWidth;
    class EditView;
    class EditView2;

    // Cell flags and alignment bits of the document.
    static constexpr int kTextCell = 0x1;
    static constexpr int kDropDownCell = 0x2;
    static constexpr int kPaintedCell = 0x8;
    static constexpr int kReadOnly = 0x8000;
    static constexpr int kAlignCentre = 5;

    // ---- host operations ----
    DataGridView();
    // Deletes the renderer and the editors. Owners destroy the window first; a window that
    // still exists loses the grid's subclass here, so that it never calls into a dead grid.
    ~DataGridView();
    DataGridView(const DataGridView&) = delete;
    DataGridView& operator=(const DataGridView&) = delete;

    // A new renderer on the window (the previous one goes first), the window's DPI, the zoom
    // LOGPIXELSX / 96 and the window subclass. The window is the caller's child window.
    void Attach(HWND window);
    // Resets the view to row and column 0, the current cell to none and the selection to
    // nothing, makes this grid the document's owner (the old one's owner becomes null) and
    // repaints. Null is allowed.
    void SetDocument(Document* document);
    Document* GetDocument() const { return document_; }
    // A text format of the renderer's cache; null before Attach. A negative size is in points
    // (converted with LOGPIXELSY), a positive one in grid units. Flags: bit 0 semi-bold,
    // bit 1 italic. The renderer owns the format.
    IDWriteTextFormat* CreateTextFormat(const wchar_t* family, float size, int flags);
    // Paints the whole window now.
    void Refresh();
    int GetFirstRow() const { return first_.row; }
    // Clamped to 0 .. row count - 1 (0 without rows); repaints. Nothing without a document.
    void SetFirstRow(int row);
    // The tallest layout height of the row's text cells, each laid out at its column's width
    // - 2; 0 without a document or renderer, or for a row outside the table.
    float MeasureRowTextHeight(int row);

    // ---- geometry (grid units) ----
    // The title height when the band shows (first visible row 0), else 0.
    float ShownTitleHeight() const;
    // Column-header height plus the shown title height.
    float HeaderBandHeight() const;
    float RowHeaderWidth() const;
    // Sums of the document's widths of columns [from, to) and heights of rows [from, to);
    // callers keep the spans to what shows.
    float ColumnSpan(int from, int to) const;
    float RowSpan(int from, int to) const;
    // The visible part of a range (or the title band for the title marker) as left, top,
    // right, bottom; empty at the cells' top-left corner when nothing of it was painted.
    void RangeRect(const Range& range, D2D1_RECT_F& rect) const;
    // -1 over the row header (column header band), -2 past the last column (row).
    int ColumnAt(float x) const;
    int RowAt(float y) const;
    // The view under a point in device pixels; null without a document.
    ViewObject* ViewAt(float px, float py);
    // The document's merged block of a cell, or false when it is not merged.
    bool MergedBlock(int column, int row, Range& block) const;
    // The merged block of a cell, or the cell alone.
    Range BlockOf(int column, int row) const;

    // ---- painting ----
    void PaintSelection();

    // ---- input (device pixels unless named) ----
    void OnMouseDown(int button, int px, int py);
    void OnDoubleClick(int button, int px, int py);
    void OnMouseMove(int keyFlags, int px, int py);
    void OnMouseUp(int button, int px, int py);
    void OnMouseWheel(int keyFlags, int delta);
    // lParam: bit 29 set means Alt was held (WM_SYSKEYDOWN).
    void OnKeyDown(int key, LPARAM lParam);
    void OnChar(wchar_t character);
    void MoveCurrentCell(Direction direction);
    // Moves the first visible row and column so that the range comes into view, by the rows
    // and columns the last paint fitted; does not repaint.
    void ScrollIntoView(const Range& range);
    // Grows the range until every merged block it touches lies inside it.
    void ExtendToMergedBlocks(Range& range) const;
    // The mouse cursor for the point under the mouse.
    void UpdateCursor();

    // ---- clipboard (text in the ANSI code page) ----
    // Nothing is copied when a character has no form in the code page. True when the
    // clipboard took the text.
    bool CopyText(const wchar_t* text, int length);
    // The clipboard's text, or nothing.
    void PasteText(std::wstring& out);

    // ---- state ----
    HWND Hwnd() const { return hwnd_; }
    int DpiX() const { return dpiX_; }
    int DpiY() const { return dpiY_; }
    float Zoom() const { return zoom_; }
    DataGridViewD2DRenderer* Renderer() const { return renderer_.get(); }
    CellPos FirstVisible() const { return first_; }
    CellPos LastPainted() const { return lastPainted_; }
    CellPos LastInView() const { return lastInView_; }
    CellPos CurrentCell() const { return current_; }
    Range Selection() const { return selection_; }
    ViewObject* ActiveView() const { return activeView_; }
    ViewObject* HotView() const { return hotView_; }
    TitleRow& GetTitleRow() { return *titleRow_; }
    LeftTopView& GetLeftTopView() { return *leftTopView_; }
    ColHeaderView& GetColHeaderView() { return *colHeaderView_; }
    RowHeaderView& GetRowHeaderView() { return *rowHeaderView_; }
    DataView& GetDataView() { return *dataView_; }
    ScrollV& GetScrollV() { return *scrollV_; }
    ScrollH& GetScrollH() { return *scrollH_; }
    AdjustmentWidth& GetAdjustmentWidth() { return *adjustmentWidth_; }
    EditView& GetEditView() { return *editView_; }
    EditView2& GetEditView2() { return *editView2_; }

    // The subclass procedure Attach installs (id 0, the grid as reference data).
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                       DWORD_PTR refData);

private:
    // The views are nested classes and so reach these fields directly.
    bool IsEditorActive() const;

    std::unique_ptr<TitleRow> titleRow_;
    std::unique_ptr<LeftTopView> leftTopView_;
    std::unique_ptr<ColHeaderView> colHeaderView_;
    std::unique_ptr<RowHeaderView> rowHeaderView_;
    std::unique_ptr<DataView> dataView_;
    std::unique_ptr<ScrollV> scrollV_;
    std::unique_ptr<ScrollH> scrollH_;
    std::unique_ptr<AdjustmentWidth> adjustmentWidth_;
    std::unique_ptr<EditView> editView_;
    std::unique_ptr<EditView2> editView2_;
    HWND hwnd_ = nullptr;
    int dpiX_ = 96;
    int dpiY_ = 96;
    Document* document_ = nullptr;
    std::unique_ptr<DataGridViewD2DRenderer> renderer_;
    float zoom_ = 1.0f;
    CellPos first_{0, 0};
    CellPos lastPainted_{};
    CellPos lastInView_{};
    CellPos current_{};
    Range selection_ = MergeQueryStart();
    ViewObject* activeView_ = nullptr;
    ViewObject* hotView_ = nullptr;
    bool painting_ = false; // a document that calls Refresh while it is being painted is ignored
};

} // namespace sys
