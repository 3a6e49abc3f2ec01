// One cell of an xlsx sheet.
#pragma once

#include <cstdint>

struct XlsxCell {
    enum Kind : int { kEmpty = 0, kText = 1, kNumber = 3 };

    double number = 0;    // the value of a number cell
    int stringIndex = 0;  // the shared-string position of a text cell
    int kind = kEmpty;
    int font = 0;
    // Bits 0-1 horizontal (0 left, 1 centre, 2 right, 3 left), bits 2-3 vertical (0 the
    // reader's default, 4 centre, 8 and 12 top), bit 4 (0x10) wrap text.
    int alignment = 0;
    int border = 0;            // bit 0 left, 1 right, 2 top, 3 bottom: thin lines
    std::uint32_t fill = 0;    // ARGB; 0 is no fill
};
