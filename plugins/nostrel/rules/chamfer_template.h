// The foundation chamfer that the raft panel's 倒角 page places next, and the values of its
// sketch: width, slant width, angle (-1: the slant width is given instead) and height.
#pragma once

#include <string>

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
// What the user typed into the value id: the number at the start of the text, cut to a whole
// number; a negative number changes nothing. 宽 at most 10000; 斜宽 a text starting with "J"
// or "j" gives the angle after the letter, held to 20..90 (the slant width then 0), any other
// the slant width, at most 10000 (the angle then -1); 高 held to 50..10000. Nothing is said.
void SetChamferSketchValue(int id, const wchar_t* text, ChamferTemplate& chamfer);

} // namespace nostrel
