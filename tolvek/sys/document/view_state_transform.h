// The view record that a building keeps (sys::ViewState) as the camera that the GL context and
// the view operations work with (sys::ViewTransform), and back. The two hold the same six
// fields in the same order; the record is the stored one, the camera the one that frames,
// zooms and fits.
#pragma once

#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/gl/view_transform.h"

namespace sys {

inline ViewTransform ToViewTransform(const ViewState& view) {
    ViewTransform camera;
    camera.matrix = view.matrix;
    camera.pixelSize = view.scale;
    camera.depthFar = view.farDepth;
    camera.depthNear = view.nearDepth;
    camera.pivot = view.centre;
    camera.angle = view.planRotation;
    return camera;
}

inline void StoreViewTransform(const ViewTransform& camera, ViewState& view) {
    view.matrix = camera.matrix;
    view.scale = camera.pixelSize;
    view.farDepth = camera.depthFar;
    view.nearDepth = camera.depthNear;
    view.centre = camera.pivot;
    view.planRotation = camera.angle;
}

} // namespace sys
