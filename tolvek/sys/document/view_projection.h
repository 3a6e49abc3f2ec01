// sys::ViewProjection: the transform between the model and the view window's pixels, worked
// out from the view record and the client size: the model turned by the plan rotation, then
// the view matrix, then an orthographic projection of the window at the view's scale and
// depth bounds. It is the transform that the GL context loads for every frame (the frame
// takes the same record), so the document's conversions, its picks and its pick threads use
// it without the context: a pick thread may not touch the context, and a conversion made
// right after the view changed must not wait for the next frame.
//
// Pixels count from the window's top left unless stated otherwise; depth 0 is the near
// plane, 1 the far one.
#pragma once

#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

struct ViewProjection {
    double width = 0.0; // the viewport in pixels
    double height = 0.0;
    Matrix44 viewMatrix; // the record's matrix, without the plan rotation
    Matrix44 modelView;  // the plan rotation about z, then the view matrix
    Matrix44 projection; // eye coordinates to normalised device coordinates
    double nearDepth = 0.0;
    double farDepth = 0.0;
    double scale = 1.0;
    double planRotation = 0.0;

    // False for an empty viewport, a scale that is not positive or equal depth bounds.
    bool Make(const ViewState& view, int viewportWidth, int viewportHeight);
    // The model point under the window pixel (x, y) at the depth (0 near, 1 far); false when
    // the view matrix cannot be inverted. A coordinate that comes out undefined becomes 0.
    bool PixelToModel(double x, double y, double depth, Point3d* out) const;
    // The window position of a model point: x, y (from the top when topDown, else from the
    // bottom) and its depth.
    Point3d ModelToPixel(const Point3d& model, bool topDown) const;
};

} // namespace sys
