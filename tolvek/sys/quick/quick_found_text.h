// sys::quick::FoundText: a text that a text search found, everything the in-place text box
// needs to edit it where it stands.
#pragma once

#include <string>

#include "tolvek/sys/geometry/matrix44.h"

namespace sys::quick {

struct FoundText {
    std::wstring text;
    double height = 0.0;
    // The height itself for a single-line text.
    double linePitch = 0.0;
    double widthFactor = 1.0;
    int alignment = 0;
    // The text's frame (its position and angle included) to world.
    Matrix44 transform;
    bool multiLine = false;
};

} // namespace sys::quick
