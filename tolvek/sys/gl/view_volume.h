// sys::ViewVolume: the part of the model a frame shows, for a frame that draws only what meets
// it: the view's orthographic box, turned as the view is, tested against the boxes of what
// would be drawn.
#pragma once

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

class GLContext;

class ViewVolume {
public:
    // What the context's frame shows at depth 0 of its matrix stack (the view's matrix, its
    // plan turn, the projection and the viewport), with `sparePixels` more on every side of
    // the viewport: a line's width, an antialiased edge. Nothing before a frame was begun.
    ViewVolume(const GLContext& context, double sparePixels);
    // The same of a transform, projection and viewport given (for the tests).
    ViewVolume(const Matrix44& modelToClip, double width, double height, double sparePixels);

    // Some of the box lies in the volume (touching counts); never for an empty box.
    bool Meets(const Bound3d& box) const;

private:
    // Model to clip coordinates ([-1, 1] on every axis is shown); affine.
    Matrix44 toClip_;
    // Of the clip coordinates' x and y: 1 and the spare pixels beyond.
    double reachX_ = 1.0;
    double reachY_ = 1.0;
    bool shows_ = false;
};

} // namespace sys
