// The document's hit-testing sinks on the view of a pick.
#include "tolvek/sys/document/pick_sinks.h"

namespace sys {

namespace {

const Point3d kZAxis(0.0, 0.0, 1.0);

// The corners go over unchanged in the order left, top, right, bottom, so the box stays in the
// pixels of the view.
PickBox ToPickBox(const RECT& box) {
    return PickBox(box.left, box.top, box.right, box.bottom);
}

} // namespace

InWorldDepth MakeDepthSink(const ViewProjection& view, int renderMode, int x, int y, const RECT& box,
                           int kind, const Line3d* ray) {
    InWorldDepth sink(0.0, 0.0, view.width, view.height, view.viewMatrix, view.projection, view.farDepth,
                      view.nearDepth, PickPixel(x, y), ToPickBox(box), kind, ray, renderMode);
    // Turned before a search adds its own shifts for linked floors or the imported drawing, so
    // those nest inside the plan rotation; without it, hits on a rotated plan would miss what is
    // shown.
    sink.Rotate(view.planRotation, kZAxis);
    return sink;
}

InWorldPoint MakeBoxSink(const ViewProjection& view, int renderMode, int x, int y, const RECT& box,
                         int mode) {
    InWorldPoint sink(0.0, 0.0, view.width, view.height, view.viewMatrix, view.projection, view.farDepth,
                      view.nearDepth, PickPixel(x, y), ToPickBox(box), mode, renderMode);
    sink.Rotate(view.planRotation, kZAxis);
    return sink;
}

} // namespace sys
