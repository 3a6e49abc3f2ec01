// sys::ViewTransform: the camera of a view (model-to-view matrix, zoom, depth range, orbit
// pivot and plan rotation) and the operations by which the view zooms, pans, orbits and fits.
#pragma once

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// A plain record that the view owns; the screen context, the picking sinks and the in-place
// text editor borrow it. In `matrix` (row vectors) rows 0-2 are the images of the model axes
// in view space and row 3 the translation, so columns 0 and 1 of the upper 3 x 3 part are
// the screen's X and Y directions in model space; tx and ty below are m[3][0] and m[3][1].
struct ViewTransform {
    // The coarsest zoom a fit goes to, model millimetres per pixel.
    static constexpr double kCoarsestFit = 700.0;

    Matrix44 matrix;                       // model to view; the context's model-view matrix
    double pixelSize = 1.0199999809265137; // model millimetres per screen pixel (the float 1.02)
    double depthFar = 900000.0;            // depth range of the orthographic projection
    double depthNear = -900000.0;
    Point3d pivot{0.0, 0.0, 0.0};          // centre of orbiting
    double angle = 0.0;                    // radians about Z, applied by the view after each frame begins

    // The orthographic projection of a viewport of width x height pixels: one pixel is
    // pixelSize model units, model (0, 0) in the middle, the depth range mapped onto [-1, 1]
    // with depthFar nearest the viewer. The screen context loads it at the start of each
    // frame; a pick thread can build the same matrix without the context.
    Matrix44 Projection(double width, double height) const;

    // The model point under the pixel (cx, cy) (from the top left) stays where it is on
    // screen, in plan. A factor f >= 0 divides the pixel size by f (zoom in), a negative one
    // multiplies it by -f (zoom out).
    void ZoomAt(int cx, int cy, int width, int height, float factor);
    // Moves the model by (dx, dy) pixels, dy positive upward.
    void Pan(int dx, int dy);
    // Moves the pivot by the screen displacement (dx, dy) pixels mapped into model space.
    void PanPivot(int dx, int dy);
    // Turns the model about the pivot by a1 about the screen's vertical and a2 about its
    // horizontal direction.
    void Orbit(float a1, float a2);
    // Turns the model about the pivot by a about the view direction.
    void Spin(float a);
    // The units per pixel at which the box, with 5 units to spare, just fits the viewport;
    // infinite for a viewport without pixels.
    static double FitScale(int width, int height, const Bound2d& box);
    // Plan view of the box centred in the viewport at FitScale, but at no more than
    // kCoarsestFit units per pixel; pivot, angle and the depth range stay.
    void ZoomToFit(int width, int height, const Bound2d& box);
    // The rotation part is exactly the identity.
    bool IsPlan() const;
};

} // namespace sys
