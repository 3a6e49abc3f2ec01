// How far a CAD text's insertion point lies from the lower-left corner of its text, by the
// text's alignment code: what the modules' drawing recognisers need to find a text's box.
#pragma once

namespace sys {

// Along the text's direction and up across it, in drawing units.
struct CadTextAlignmentOffset {
    double along = 0.0;
    double up = 0.0;
};

// width: the text as measured; height: the text height. The centred codes (1, 5, 9) lie
// 0.48 of the width along and the right-hand ones (2, 6, 10) 0.96; the middle codes (5, 6)
// half the height up and code 4 0.48 of it; the top codes (8, 9, 10) the whole height. Every
// other code is the corner itself.
CadTextAlignmentOffset CadTextAlignmentOffsetOf(int alignment, double width, double height);

} // namespace sys
