// sys::ViewState: the view record that each building keeps and each undo record copies.
//
// Only the fields and their defaults are here, so that the database and the model file can
// hold the record without the document: the operations on it (zoom, pan, fit, the plan test)
// are the document's view control (tolvek/sys/document/view_state_transform.h,
// view_projection.h and DocumentA).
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
