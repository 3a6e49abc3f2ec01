/*
 * Maps an alignment code to fixed fractions of the text's width and height, starting from a zero
 * offset that each case changes only where needed.
 */
#include "tolvek/sys/plugin/cad_text_alignment.h"

namespace sys {

CadTextAlignmentOffset CadTextAlignmentOffsetOf(int alignment, double width, double height) {
    CadTextAlignmentOffset offset;
    switch (alignment) {
    case 1:
        offset.along = 0.48 * width;
        break;
    case 2:
        offset.along = 0.96 * width;
        break;
    case 4:
        offset.up = 0.48 * height;
        break;
    // A text 100 wide and 10 high gets 48 along and 5 up.
    case 5:
        offset.along = 0.48 * width;
        offset.up = 0.5 * height;
        break;
    case 6:
        offset.along = 0.96 * width;
        offset.up = 0.5 * height;
        break;
    case 8:
        offset.up = height;
        break;
    case 9:
        offset.along = 0.48 * width;
        offset.up = height;
        break;
    case 10:
        offset.along = 0.96 * width;
        offset.up = height;
        break;
    // Codes such as 0, 3 and 7 keep the zero offset.
    default:
        break;
    }
    return offset;
}

} // namespace sys
