// A font that cells of an xlsx workbook can use.
#pragma once

#include <cstdint>
#include <string>

struct XlsxFont {
    std::wstring name; // at most 49 characters
    int size = 0;      // points
    int style = 0;     // bit 0 bold, bit 1 italic, bit 2 underline; bit 3 only tells fonts apart
    std::uint32_t colour = 0; // ARGB; 0 is the theme's text colour
};
