// The foundation chamfer that the raft panel's 倒角 page places next, and the values of its
// sketch: width, slant width, angle (-1: the slant width is given instead) and height.
#pragma once

#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace nostrel {

struct ChamferTemplate {
    static constexpr int kMinWidth = 100;

    int width = 400;
    int slantWidth = 0;
    int angle = 45;
    int height = 400;

    // width and the slope's horizontal run: the slant width when one is given, else what
    // the height and angle make of it.
    int TotalWidth() const;
};

// The sketch's value text of id (1 width, 2 "J" and the angle or the slant width, 3 height);
// false for other ids.
bool GetChamferSketchValue(int id, const ChamferTemplate& chamfer, std::wstring* out);
// What the user typed into the value id, read by the one rule for typed numbers in whole
// millimetres (degrees): 宽 and 斜宽 0 to 10000, an angle after "J" 20 to 90, 高 50 to 10000.
// Not taken, the answer names the value, the text and the range, and the template keeps its
// own; a rounding is said in its message. Another id answers taken and changes nothing.
ui::TypedNumber SetChamferSketchValue(int id, const wchar_t* text, ChamferTemplate& chamfer);
// The value's name that a refusal of the text typed into `id` is shown under.
const wchar_t* ChamferSketchValueName(int id, const wchar_t* text);

} // namespace nostrel
