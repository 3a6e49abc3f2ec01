// sys::DataGridView::Document: the table model of the Direct2D grid. The grid owns no cell
// data: it asks the document for every count, size, text, colour and flag each time it paints
// or hit-tests, and reports every change the user makes back to it. The grid never owns or
// deletes a document.
//
// Cells are (column, row) from 0; column -1 is the row header, row -1 the column header.
// Sizes are whole grid units. Colours are 0xAARRGGBB: top byte 0 or 255 opaque, 1 fully
// transparent, 2 to 254 that byte / 255.
#pragma once

#include <string>

#include "tolvek/sys/datagrid/data_grid_view.h"

namespace sys {

class DataGridView::Document {
public:
    // The grid that shows this document, set and cleared by SetDocument; documents call
    // back through it (row heights from texts, the first visible row).
    DataGridView* owner = nullptr;

    virtual int GetColumnCount() = 0;
    virtual int GetRowCount() = 0;
    // Column -1: the row-header width.
    virtual int GetColumnWidth(int column) = 0;
    // Row -1: the column-header height.
    virtual int GetRowHeight(int row) = 0;
    // The user finished a width (height) drag.
    virtual void SetColumnWidth(int column, int width);
    virtual void SetRowHeight(int row, int height);
    // Bit 0 text cell, bit 1 drop-down cue on the current cell, bit 3 painted by PaintCell,
    // bit 15 read only; 0: the cell is not painted at all. Editable when
    // (flags & 0x8001) == 1.
    virtual int GetCellFlags(int column, int row);
    // Writes the merged block of a cell that belongs to one; leaves `out` alone otherwise.
    virtual void GetMergedRange(int column, int row, Range* out);
    virtual void GetCellText(int column, int row, TextBuffer* out) = 0;
    // The cell editor's commit; line breaks are "\n".
    virtual void SetCellText(int column, int row, const std::wstring& text);
    // Bit 0 centre, bit 1 right; bit 2 middle, bit 3 bottom.
    virtual int GetCellAlignment(int column, int row);
    // A format from CreateTextFormat, or null for the renderer's default.
    virtual IDWriteTextFormat* GetCellFont(int column, int row);
    virtual std::uint32_t GetCellTextColor(int column, int row);
    // Cells: 0 and 0xFFFFFF are no fill. Row header: 0 is the default header colour.
    virtual std::uint32_t GetCellBackColor(int column, int row);
    // Paints a cell whose flags have bit 3; width and height are the cell's own.
    virtual void PaintCell(GridViewRenderer* renderer, int column, int row, float width, float height);
    // Kept for the table's shape; the grid never calls it.
    virtual void ReservedCellHook();
    // 0: no title band.
    virtual int GetTitleHeight();
    // Origin at the band's left end, which lies left of the window when columns are scrolled.
    virtual void PaintTitle(GridViewRenderer* renderer, float width, float height);
    // The title editor's commit of the text that was drawn with `tag`.
    virtual void SetTitleText(void* tag, const std::wstring& text);

protected:
    ~Document() = default;
};

} // namespace sys
