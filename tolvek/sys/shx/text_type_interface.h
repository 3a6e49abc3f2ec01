// TextTypeInterface: the face of the text style that plug-ins use to stroke texts.
#pragma once

#include "tolvek/sys/shx/shx_draw.h"

// The only part of the text style that crosses module boundaries: a plug-in gets the
// host's style by message and calls these two operations through this table, so their
// order is binding. The style is never destroyed through this interface.
class TextTypeInterface {
public:
    // Strokes the text as one line into the sink, the insertion point at (0, 0).
    // Alignment bits 0-1: 1 centre, 2 right, else left; bits 2-3: 1 middle, 2 top, else
    // base line. With `codes`, %% and two or three digits stand for that character code.
    virtual void DrawText(ShxDraw* sink, const wchar_t* text, float height, unsigned alignment,
                          float widthFactor, bool codes) = 0;
    // The advance of one character at this height (the width factor not applied).
    virtual double CharAdvance(const wchar_t* code, float height) = 0;

protected:
    ~TextTypeInterface() = default;
};
