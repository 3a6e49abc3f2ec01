// sys::ViewState: the view record that each building keeps and each undo record copies.
//
// Placeholder: only the fields and their defaults are here; the view record's operations
// (zoom, pan, fit, the plan test) are filled in when the document's view control arrives.
#pragma once

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct ViewState {
    Matrix44 matrix;                    // model-view matrix; rotation part identity in plan
    double scale = 1.0199999809265137;  // model millimetres per window pixel (the float 1.02)
    double farDepth = 900000.0;         // depth bounds of the projection
    double nearDepth = -900000.0;
    Point3d centre{0.0, 0.0, 0.0};      // the view target the orbit tool turns about
    double planRotation = 0.0;          // radians about z, applied before the matrix
};

} // namespace sys
