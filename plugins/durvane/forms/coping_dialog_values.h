// The coping dialog's values (压顶钢筋, Form_YDJ): the coping kind it selects, the coping bars
// and the coping beam it edits, and the value callbacks through which its schematic canvas
// shows and edits them. Kept while the module is loaded, never stored.
// Form_YDJ hands the callbacks to its canvas.
#pragma once

#include <cstdint>

#include "plugins/durvane/wall/qiang_coping_spec.h"

namespace durvane {

struct CopingDialogValues {
    std::int32_t kind = 0; // 0 coping bars, 1 coping beam, 2 none
    QiangCopingSpec bars{L"2C18"};
    QiangCopingSpec beam{L"2C18;2C16;C8@200;200(2)"};
};

CopingDialogValues& ModuleCopingDialogValues();

// Schematic element ids.
enum CopingSchematicId : int {
    kCopingBarsText = 1,
    kBeamTopText = 2,
    kBeamHeightText = 3,
    kBeamStirrupText = 4,
    kBeamBottomText = 5,
    kCopingBarsCheck = 7,
    kCopingBeamCheck = 8,
};

// The canvas's get-value callback (only user value 1 answers): texts into buffer (room for
// 256 characters) with their length, the two checks as 1 or 0.
int CopingSchematicValue(CopingDialogValues& values, int id, int user, wchar_t* buffer);
// The set-value callback: a check with a text becomes checked (its kind), without one
// unchecked (none). The beam's height is the text's leading whole number; its stirrup's legs
// the whole number after the character that follows the notation ("(4)" of "C10@150(4)"), 0
// when the notation ends the text. The record keeps the height in 16 bits and the legs in a
// byte: a number they cannot hold is refused (false), the beam keeping its height, or its
// stirrup and legs. Nothing is said; every other edit answers true.
bool SetCopingSchematicValue(CopingDialogValues& values, int id, const wchar_t* text, int user);

} // namespace durvane
