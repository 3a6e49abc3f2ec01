// What every sink of the shape canvas shares for text: the process-wide font cache (1-based
// indices, never freed), the resolution of the most recent frame, the one string format,
// text measuring, and the host's SHX text style. UI thread only, no locks.
#pragma once

#include "platform/windows.h"

class TextTypeInterface;

namespace ui {

// The index of a cached font of the family at the height (sink units at the recorded
// resolution): "$" before the family asks for bold, "#" italic, "%" underline. The point
// size is MulDiv(trunc(height), 72, trunc(resolution)); equal family (any case), style and
// size give the same index.
int ShapeGetFont(const wchar_t* family, float height);
// Null for an index outside the cache.
const Gdiplus::Font* ShapeFontAt(int index);
int ShapeFontCount();

// The vertical resolution of the most recent frame's graphics; 0 until the first frame.
float ShapeResolution();
void SetShapeResolution(float dpi);

// ui::ShapeTextFormat: the generic typographic format with near line alignment and the
// flags 0x4884 (no clip, trailing spaces measured, no fit to the black box).
const Gdiplus::StringFormat* ShapeTextFormat();

// size = (width, height) of the text's bounding box in the font of that index; (0, 0) for a
// null text, a font index below 1 or a failed measurement.
void ShapeMeasureText(const Gdiplus::Graphics& graphics, const wchar_t* text, int length, int font, float* size);

// The host's SHX text style, asked of the host's main window (message 0x414, code 1,
// argument 2) once and kept; null when the host gives none (then asked again next time).
TextTypeInterface* GetHostTextStyle();
// Tests: forget the kept answer.
void ResetHostTextStyle();

} // namespace ui
