// The rounding of bar lengths to the project's length modulus (the document's setting 10),
// kept once per module and reloaded when members answer their label or open their forms.
#pragma once

namespace korvath {

struct BarLengthRounding {
    // Millimetres; 0 until loaded.
    int modulus = 0;
    // 0 half up, 1 always up, other values always down.
    int mode = 0;
};

// The module's state; used on the thread of the calling command or form.
BarLengthRounding& BarLengthRoundingOfModule();

// Reads the setting: its low four bits code the modulus (2, 3 and 4 stand for 5, 10 and
// 50 mm, other codes are millimetres themselves), its high four bits the mode.
void LoadBarLengthModulus();

// Rounds the length in place to the modulus; loads the setting when it never was. A
// length of 0 and a modulus of 1 or 0 (which the host never answers) change nothing.
void RoundBarLength(int* length);

} // namespace korvath
