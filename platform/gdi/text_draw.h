// Drawing one line of text with a DC's font and colours. Internal to the layer.
#pragma once

#include <string_view>
#include <vector>

#include "platform/gdi/dc_object.h"

namespace platform::gdi {

struct TextLineStyle {
    bool opaqueCell = false;                          // fill the text's cell with the background colour first
    const RECT* clip = nullptr;                       // surface coordinates
    const std::vector<std::size_t>* marked = nullptr; // code points to underline (menu prefixes)
    bool textVisible = true;                          // false: only the marks (DT_PREFIXONLY)
    const INT* advances = nullptr;                    // per code point, as ExtTextOutW's lpDx
};

// Draws text with the top-left corner of its cell at (x, top) in surface coordinates;
// answers the advance width.
int DrawTextLine(DeviceContext& dc, std::wstring_view text, LONG x, LONG top, const TextLineStyle& style);
// The same with the top-left corner of the cell at logical (x, top): through the world
// transform, which turns and scales the text with everything else.
int DrawTextLineAt(DeviceContext& dc, std::wstring_view text, LONG x, LONG top, const TextLineStyle& style);
// The advance width of text in the DC's font.
int TextWidth(DeviceContext& dc, std::wstring_view text);
// The text of a (text, count) pair: count -1 means zero-terminated.
std::wstring_view TextOf(LPCWSTR text, int count);

} // namespace platform::gdi
