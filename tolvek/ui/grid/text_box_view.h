// ui::DataGridView::TextBoxView: the value editor of sketch cells (kind 2). It edits one
// number of a sketch in place, at the number's own position, angle and font: a press on the
// number opens it with its text selected, typing replaces it, Left, Right, Delete and
// Backspace edit it, Tab commits and moves to the next number of the cell, Enter commits and
// closes, a press elsewhere commits. The text goes back through SetSketchValue.
//
// Value coordinates: the cell's top-left corner, divided by the zoom (cell units), minus the
// value's position, turned back by the value's angle.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/grid/data_grid_view.h"

namespace ui {

class DataGridView::TextBoxView final : public DataGridView::ViewObject {
public:
    explicit TextBoxView(DataGridView* grid) : grid_(grid) {}

    // The value under (x, y) (unzoomed cell units from the cell's top-left corner), when its
    // tag marks it editable (bit 8: segment values and bend angles, not labels): opened,
    // answered; else null.
    TextBoxView* OpenAt(float x, float y, int column, int row);
    // The first value of the tag's kind (and tag byte) whose index is at least the tag's:
    // opened, true; else false.
    bool OpenByTag(int column, int row, int tag);
    // Opens on the value the pick wrote: the whole text selected.
    void Open(int column, int row);
    // Only while this is the active view: a changed text goes to SetSketchValue; closes.
    void Commit();

    bool OnMouseDown(int x, int y, int button) override;
    void OnMouseMove(int x, int y, int keys) override;
    void OnDoubleClick(int x, int y, int button) override;
    void Paint(GdiPlusHelper* graphics) override;
    bool OnChar(int character);
    bool OnKeyDown(int key);

    // The character index under an x in value coordinates.
    int CharIndexAt(float x);
    void ToValueCoordinates(float x, float y, float* lx, float* ly) const;
    void GetSelectionSpan(int* start, int* end) const;

    // ---- fields (the pick sink and the cell painting write them) ----
    int column = 0;
    int row = 0;
    bool visible = false; // the edited cell was painted in this frame
    float cellX = 0;      // screen position of the edited cell's top-left corner
    float cellY = 0;
    std::wstring text;
    std::wstring initialText;
    std::uint32_t colour = 0; // the value's colour in the sketch
    int fontIndex = 0;
    float positionX = 0; // the value's position in cell units
    float positionY = 0;
    float angle = 0; // degrees
    int format = 0;  // alignment bits
    int tag = 0;
    int anchor = 0;
    int caret = 0;
    float boxLeft = 0; // value coordinates, from the last paint
    float boxRight = 0;
    float boxTop = 0;
    float boxBottom = 0;
    bool selecting = false;

private:
    // The width of text[first, first + count) in the value's font.
    float MeasureSpan(GdiPlusHelper* graphics, int first, int count);
    // Writes a changed text to the table model.
    void SendIfChanged();

    DataGridView* grid_;
};

} // namespace ui
