// ui::DataGridView: the table grid of the toolkit. It holds no cell data: a table model
// (ui::DataGridView::Document, data_grid_document.h) answers sizes, kinds, texts, formats,
// fonts, colours and merged blocks, and receives every change the user makes. The control
// draws with GDI+ through ui::GdiPlusHelper and is split into view objects, one per screen
// region, each with its own mouse handling and painting (header_views.h, data_view.h,
// edit_view.h, button_view.h, text_box_view.h).
//
// Index: nested types - construction - document and its forwarders - fonts - selection -
// zoom and geometry - scrolling - painting - mouse and keys - editing and drop-down - window
// messages - fields. The operations live in:
//   data_grid_view.cpp      construction, document forwarders, fonts, selection
//   data_grid_geometry.cpp  positions of columns, rows, borders, cells and ranges
//   data_grid_scroll.cpp    scroll ranges, scroll handlers, SelectAndScroll, InvalidateCells
//   row_offsets.h           the rows' tops that vertical scrolling works from
//   data_grid_paint.cpp     the whole-control paint and the selection frame
//   data_grid_mouse.cpp     presses, drags, border resizing, cursor, wheel, double clicks
//   data_grid_keys.cpp      Enter, Tab, Ctrl+C, Ctrl+X and typing into a cell
//   data_grid_wndproc.cpp   the window messages
//   data_grid_sketch.cpp    measuring sketch cells
//
// Units: screen coordinates are client pixels of the grid window. Cell units are device
// pixels at zoom 1 (a document size times ui::UiScale); a screen length is a cell-unit
// length times the zoom. Scroll-bar positions, ranges and pages are in cell units.
//
// Active view (the view that owns the next mouse moves, double clicks, keys and characters):
//   null --press taken by a view--> that view --press taken by none--> null
//   any --double click / typing on a text cell--> edit view --EndEdit--> null
//   any --press or Tab onto a sketch value--> value editor --Commit / Enter / Tab past the
//   last value--> null
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/ui/control/control.h"
#include "tolvek/ui/draw/edit_text.h"
#include "tolvek/ui/grid/row_offsets.h"
#include "tolvek/ui/widgets/drop_down_holder.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/scroll_bar.h"

namespace ui {

class GdiPlusHelper;

class DataGridView : public Control {
public:
    // ---- nested types ----

    // (row, column); a position is none when either part is negative.
    struct CellPos {
        std::int32_t row = -1;
        std::int32_t column = -1;

        bool IsNone() const { return row < 0 || column < 0; }
        bool operator==(const CellPos&) const = default;
    };

    // A block of cells. Table models fill it (GetMergedRange), so its four fields keep this
    // order and size.
    struct Range {
        std::int32_t firstRow = 0;
        std::int32_t rowCount = 0;
        std::int32_t firstColumn = 0;
        std::int32_t columnCount = 0;

        // The smallest range holding both positions.
        static Range Span(CellPos a, CellPos b);
        int LastRow() const;
        int LastColumn() const;
        bool Equals(const Range& other) const;
        bool Contains(int column, int row) const;
        bool IsEmpty() const;
        // First row and column -1, counts 0.
        void Clear();
        // Grows to the union with the block (column, row, column count, row count); false,
        // and unchanged, when a count is not above 0 or the union is this range already.
        bool Extend(int column, int row, int columnCount, int rowCount);
    };

    class Document;

    // One screen region of the grid with its own mouse handling and painting. Every view
    // keeps a pointer to its grid as its first field.
    class ViewObject {
    public:
        // True: handled; the grid repaints the cell area and asks no further view.
        virtual bool OnMouseDown(int x, int y, int button) = 0;
        virtual void OnMouseMove(int x, int y, int keys) = 0;
        virtual void OnDoubleClick(int x, int y, int button) = 0;
        virtual void Paint(GdiPlusHelper* graphics) = 0;

    protected:
        ~ViewObject() = default;
    };

    class LeftTopView;
    class ColHeaderView;
    class RowHeaderView;
    class DataView;
    class EditView;
    class ButtonView;
    class TextBoxView;

    // Fired with a pointer to the new selection (Range*).
    EventHandler SelectionChanged;

    // ---- construction ----
    DataGridView();
    // Deletes the fonts, then the drop-down pop-up and list, the value editor's texts, the
    // scroll bars and the editor, then the control. The document is not touched.
    ~DataGridView() override;

    // ---- document ----
    // Ends in-place editing without repainting, attaches the document (its owner becomes
    // this grid), resets the view to the top-left, the selection to zeros and the current
    // and pressed cells to (0, 0), updates the scroll bars and repaints.
    void SetDocument(Document* document);
    Document* GetDocument() const { return document_; }
    // Forwarders; each answers 0 (false, nothing) without a document. Counts below 0 are
    // answered as 0.
    int GetColumnCount() const;
    int GetRowCount() const;
    int GetCellKind(int column, int row) const;
    int GetCellText(int column, int row, wchar_t* buffer) const;
    bool SetCellText(int column, int row, const wchar_t* text, int length);
    int GetCellFontIndex(int column, int row) const;
    int GetCellTextColor(int column, int row) const;
    int GetCellBackColor(int column, int row) const;
    // Also false, without asking, for a negative column or row.
    bool GetMergedRange(int column, int row, Range* out) const;
    // Cell units (the document's 96-DPI size times the UI scale, truncated); -1 gives the
    // header size.
    int GetColumnWidth(int column) const;
    int GetRowHeight(int row) const;
    // Hand the size divided by the UI scale, truncated, to the document.
    void SetColumnWidth(int column, int size);
    void SetRowHeight(int row, int size);

    // ---- fonts ----
    // Appends a font (points, GDI+ style bits); "DODI" comes from the host when it has the
    // rebar-symbol family. Answers the new index.
    int AddFont(const wchar_t* family, float size, int style);
    // Font 0 for an index outside the list.
    Gdiplus::Font* GetFont(int index);
    int GetLastFontIndex() const;

    // ---- selection ----
    void GetSelection(Range* out) const;
    // Stores a different selection, fires SelectionChanged and sends the parent WM_NOTIFY
    // code 1.
    void SetSelection(const Range& range);
    // Stores a different selection silently and scrolls it into view.
    void SelectAndScroll(const Range& range);
    void SetSingleCellSelection(int on) { singleCell_ = on; }

    // ---- zoom and geometry (screen coordinates, from the first visible row and column) ----
    // Stored as given; the caller repaints.
    void SetZoom(float zoom) { zoom_ = zoom; }
    float GetZoom() const { return zoom_; }
    int GetContentWidth() const;
    // -1 in the header strip (or left of 0), -2 past the last column; left receives the
    // column's left edge.
    int ColumnAtX(float x, float* left = nullptr) const;
    int RowAtY(float y, float* top = nullptr) const;
    // 1-based index of the column whose right border lies within 5 pixels, 0 for none;
    // edges receives the column's left and right edge.
    int ColumnBorderAt(float x, float* edges = nullptr) const;
    int RowBorderAt(float y, float* edges = nullptr) const;
    // The merged block's rectangle for a merged cell; false when the (anchor) cell lies
    // above or left of the view.
    bool GetCellRect(int column, int row, Gdiplus::RectF* out) const;
    // The range's rectangle cut at the paint width and height (for the selection frame).
    bool GetRangeRect(const Range& range, Gdiplus::RectF* out) const;
    int GetFirstVisibleRow() const { return firstRow_; }
    int GetFirstVisibleColumn() const { return firstColumn_; }
    CellPos GetCurrentCell() const { return current_; }
    CellPos GetPressedCell() const { return pressed_; }

    // ---- scrolling ----
    // Vertical scrolling works from the rows' tops, read from the table in one pass and kept:
    // line steps, the thumb and the wheel ask the table about no row. They are read again
    // after UpdateScrollBars and SetDocument (what a table calls when its sizes change),
    // when the row count differs, and after the grid handed the table a change of the
    // user's (a text, a sketch value, a size, a double click, a zoom step).
    void UpdateScrollBars();
    // From the rows' tops as last read.
    void UpdateVScroll();
    void UpdateHScroll();
    // Invalidates the cell area (the whole window, erased, without a document or columns).
    void InvalidateCells();
    void OnVScroll(Control* sender, SCROLLINFO* info);
    void OnHScroll(Control* sender, SCROLLINFO* info);
    VScrollBar& VerticalBar() { return vScroll_; }
    HScrollBar& HorizontalBar() { return hScroll_; }

    // ---- painting ----
    void Paint(HDC dc);
    void PaintSelection(GdiPlusHelper* graphics);
    float GetPaintWidth() const { return paintWidth_; }
    float GetPaintHeight() const { return paintHeight_; }

    // ---- mouse and keys ----
    void OnMouseDown(int button, int x, int y) override;
    void OnMouseUp(int button, int x, int y) override;
    void OnMouseMove(int keyState, int x, int y) override;
    void OnMouseWheel(int keyState, int delta, int x, int y) override;
    void OnDoubleClick(int button, int x, int y) override;
    // WM_SETCURSOR; mouseMessage is the mouse message it was sent for (its lParam's high
    // word), 0 when none.
    void UpdateCursor(UINT mouseMessage = 0);
    bool OnNavigateKey(int key);
    bool OnChar(int character);

    // ---- editing and drop-down ----
    // Commits the in-place editor when it is the active view.
    void EndEdit(bool repaint);
    void OnDropDownLoad(Control* sender, void* args);
    void OnListItemChosen(Control* sender, void* index);
    ViewObject* GetActiveView() const { return activeView_; }
    void SetActiveView(ViewObject* view) { activeView_ = view; }
    EditText& Editor() { return editor_; }
    ListBox& DropDownList() { return list_; }
    DropDownHolder& DropDownPopup() { return holder_; }
    LeftTopView& GetLeftTopView() { return *leftTopView_; }
    ColHeaderView& GetColHeaderView() { return *colHeaderView_; }
    RowHeaderView& GetRowHeaderView() { return *rowHeaderView_; }
    DataView& GetDataView() { return *dataView_; }
    EditView& GetEditView() { return *editView_; }
    ButtonView& GetButtonView() { return *buttonView_; }
    TextBoxView& GetTextBoxView() { return *textBoxView_; }

    // ---- sketch cells ----
    // The width a kind-2 cell's sketch needs in 96-DPI units (0 without a document): the
    // table model draws it (cell width, height 0) into a measuring sink, which also computes
    // the bar's length from the sketch when formula or accumulator is given (diameter and
    // the optional seven-factor bend table); the formula text receives the formula, the
    // length is added to the accumulator. A formula wider, in the font fontIndex, than the sketch gives the
    // width instead. xExtent, when given, receives the sketch's minimum and maximum x.
    int MeasureSketchCell(int column, int row, int cellWidth, float diameter, const float* bendTable,
                          int fontIndex, std::wstring* formula, int* accumulator, float* xExtent);

    // ---- window messages ----
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    // The capacities of the buffers that the grid hands to GetCellText.
    static constexpr int kRowHeaderText = 256;
    static constexpr int kCellText = 5536;
    static constexpr int kLongText = 65536;
    static constexpr int kBarThickness = 18;

    // The text of a cell read into a buffer of the given capacity (the length the document
    // answers is held to the buffer).
    std::wstring CellText(int column, int row, int capacity) const;

private:
    friend class LeftTopView;
    friend class ColHeaderView;
    friend class RowHeaderView;
    friend class DataView;
    friend class EditView;
    friend class ButtonView;
    friend class TextBoxView;

    struct FontDeleter {
        void operator()(Gdiplus::Font* font) const;
    };

    void EnsureDefaultFont();
    // Whether the bar's own window is shown (its parent's visibility aside).
    static bool BarShown(const ScrollBar& bar);
    // The sum of the column widths of [from, to) in cell units.
    long long ColumnSpan(int from, int to) const;
    // The rows' tops, read again first when they were forgotten or the row count changed.
    const RowOffsets& RowTops();
    // After a call that lets the table change its rows: their tops are read again when next
    // needed.
    void ForgetRowTops() { rowTops_.Invalidate(); }
    // Sizes and places the bars from the current sizes (UpdateScrollBars without reading
    // the rows again).
    void LayOutScrollBars();
    // Makes (row, column) the current cell and selects it alone.
    void MoveCurrentCell(int row, int column);
    void OnDropDownClosed(Control* sender, void* result);
    // The id of the grid's window, 0 without one.
    int ControlId() const;

    Document* document_ = nullptr;
    std::int32_t firstRow_ = 0;
    std::int32_t firstColumn_ = 0;
    std::int32_t singleCell_ = 0;
    Range selection_{};
    CellPos current_{};
    CellPos pressed_{};
    float zoom_ = 1.0f;
    float paintWidth_ = 0;
    float paintHeight_ = 0;
    std::int32_t resizeMode_ = 0;  // 0 none, 1 column border, 2 row border
    std::int32_t resizeIndex_ = 0; // 1-based column or row
    float grabOffset_ = 0;
    float borderStart_ = 0;
    float borderEnd_ = 0;
    std::vector<std::unique_ptr<Gdiplus::Font, FontDeleter>> fonts_;
    EditText editor_;
    VScrollBar vScroll_;
    HScrollBar hScroll_;
    std::unique_ptr<LeftTopView> leftTopView_;
    std::unique_ptr<ColHeaderView> colHeaderView_;
    std::unique_ptr<RowHeaderView> rowHeaderView_;
    std::unique_ptr<DataView> dataView_;
    std::unique_ptr<EditView> editView_;
    std::unique_ptr<ButtonView> buttonView_;
    std::unique_ptr<TextBoxView> textBoxView_;
    ListBox list_;
    DropDownHolder holder_;
    ViewObject* activeView_ = nullptr;
    mutable std::vector<wchar_t> textBuffer_; // the scratch buffer of CellText
    RowOffsets rowTops_;
};

} // namespace ui
