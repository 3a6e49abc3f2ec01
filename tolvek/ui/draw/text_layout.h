// ui::TextCell, ui::TextLine and ui::TextLayout: a text broken at its line feeds, with the
// position and width of every character, as ui::GdiPlusHelper::LayoutText makes it for the
// owner-drawn editors (caret placement, hit-testing and selection need no more measuring).
#pragma once

#include <vector>

namespace ui {

// One character of a laid-out line.
struct TextCell {
    float x = 0;     // left edge, relative to the layout's origin
    float width = 0; // 0 for a line feed
    int index = 0;   // the character's position in the whole text
};

// One line: its characters (the terminating line feed included when it has one) and where
// it is placed.
struct TextLine {
    std::vector<TextCell> cells;
    // The line's first character inside the caller's text (not owned: the layout is only
    // valid while that text is alive and unchanged).
    const wchar_t* text = nullptr;
    float top = 0;        // y of the line's box
    float textY = 0;      // y at which the line's text is drawn
    float width = 0;      // the sum of the cell widths
    float lineHeight = 0; // font pixel height times the line spacing
    float fontHeight = 0; // font pixel height

    // Gives the cells consecutive x values starting at x (each the previous x plus the
    // previous width): moves the line to a new start without measuring again.
    void PlaceFrom(float x);
};

// The lines in text order; it belongs to the caller.
using TextLayout = std::vector<TextLine>;

} // namespace ui
