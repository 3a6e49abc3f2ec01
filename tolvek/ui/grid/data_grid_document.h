// ui::DataGridView::Document: the table model behind a table grid. The host's and the
// plug-ins' tables implement it; the grid asks it for everything on every paint and reports
// every user change through it. Vertical scrolling works from the row heights the grid read
// when the table was attached or last called owner->UpdateScrollBars(), and again after each
// user change it reported (a text, a sketch value, a size, a double click, a zoom step): a
// table that changes a row's height at any other time calls UpdateScrollBars afterwards.
//
// The grid calls the operations through this table from other modules, so their order is
// binding: slot n is the n-th virtual operation. Add nothing in between, and no virtual
// destructor (it would take slots of its own); implementations are destroyed through their
// own types.
//
// Coordinates are (column, row), 0-based; column -1 is the row-header strip, row -1 the
// column-header strip; the corner (-1, -1) is never asked about. Sizes are 96-DPI pixels.
// Colours are ARGB words; a word not above 0xFFFFFF is drawn opaque, and as a background 0
// means no fill.
//
// Cell kinds (GetCellKind): 0 background only; 1 text (double click or typing edits it);
// 2 sketch drawn by DrawSketch (a press on an editable value, or Tab, opens the value
// editor); 3 check box, checked when the text is "True" in any letter case (a press on a
// selected cell toggles it); 4 text with a drop-down button (double click edits, the button
// opens FillDropDown's list). A negative kind draws as its absolute value without
// interaction, except that -4 still opens its drop-down list. Any other kind: background.
//
// Text format (GetCellTextFormat): bits 0-1 horizontal (0 left, 1 centre, 2 right), bits 2-3
// vertical (0 top, 4 middle, 8 bottom), 0x10 wraps. Left-aligned texts keep a margin.
//
// GetCellText writes the text and a terminating zero into a buffer of at least 256 (row
// headers), 5,536 (text cells) or 65,536 (everything else) characters, terminator included,
// and answers the length without the terminator.
#pragma once

#include <cstdint>

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

class GdiPlusHelper;
class SketchDraw;

class DataGridView::Document {
public:
    // The grid this document is attached to; set by SetDocument, never cleared by the grid.
    DataGridView* owner = nullptr;

    Document() = default;

    virtual int GetColumnCount() = 0;
    virtual int GetRowCount() = 0;
    // column -1: the row-header width.
    virtual int GetColumnWidth(int column) = 0;
    // row -1: the column-header height.
    virtual int GetRowHeight(int row) = 0;
    // At the end of a border drag; the grid reads the size back afterwards.
    virtual void SetColumnWidth(int column, int width);
    virtual void SetRowHeight(int row, int height);
    virtual int GetCellKind(int column, int row);
    // True when the cell belongs to a merged block, written to out (every cell of a block
    // answers the same block).
    virtual bool GetMergedRange(int column, int row, Range* out);
    virtual int GetCellText(int column, int row, wchar_t* buffer) = 0;
    virtual bool SetCellText(int column, int row, const wchar_t* text, int length);
    virtual int GetCellTextFormat(int column, int row);
    // An index into the grid's font list; outside it, font 0.
    virtual int GetCellFont(int column, int row);
    // True suppresses in-place editing of a cell.
    virtual bool OnCellDoubleClick(int column, int row);
    virtual int GetCellTextColor(int column, int row);
    virtual int GetCellBackColor(int column, int row);
    // width and height in cell units.
    virtual void DrawSketch(SketchDraw* sink, int column, int row, int width, int height);
    virtual void SetSketchValue(const wchar_t* text, int column, int row, int tag);
    // The list was cleared just before; an empty list opens nothing.
    virtual void FillDropDown(int column, int row, ListBox* list);
    virtual void OnZoomChanged();
    // The helper is moved to the cell's top-left corner and scaled by the zoom; width and
    // height in cell units. True: painted, the grid draws nothing more in the cell.
    virtual bool PaintCell(GdiPlusHelper* graphics, int column, int row, int width, int height);

protected:
    Document(const Document&) = default;
    Document& operator=(const Document&) = default;
    ~Document() = default;
};

} // namespace ui
