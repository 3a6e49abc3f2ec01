// The document's coordinate conversions between window pixels and the model, the pick ray,
// the visible box, and the turns and pans of the view record that the tools and the host
// ask for.
#include <cmath>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/view_state_transform.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace sys {

bool DocumentA::MakeViewProjection(ViewProjection* out) {
    const ViewState* view = View();
    RECT client{};
    if (!out || !view || !view_ || !GetClientRect(view_, &client)) return false;
    return out->Make(*view, client.right - client.left, client.bottom - client.top);
}

bool DocumentA::ScreenToWorld(float x, float y, float depth, Point3d* out) {
    ViewProjection projection;
    return MakeViewProjection(&projection) && projection.PixelToModel(x, y, depth, out);
}

void DocumentA::WorldToScreen(const Point3d& world, Point3d* out, int topDown) {
    ViewProjection projection;
    if (out && MakeViewProjection(&projection)) *out = projection.ModelToPixel(world, topDown != 0);
}

bool DocumentA::VisibleBounds(Bound2d* out) {
    RECT client{};
    if (!out || !view_ || !GetClientRect(view_, &client)) return false;
    // All four corners: in a turned plan two opposite corners alone span a box that can miss
    // most of what the window shows.
    const LONG xs[] = {client.left, client.right};
    const LONG ys[] = {client.top, client.bottom};
    Bound2d box;
    for (LONG x : xs) {
        for (LONG y : ys) {
            Point3d p;
            if (!ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.0f, &p)) return false;
            box.Extend(Point2d(p.x, p.y));
        }
    }
    *out = box;
    return true;
}

void DocumentA::PickRay(Line3d* out, int x, int y, bool planar) {
    if (!out) return;
    Point3d nearPoint, farPoint;
    ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.0f, &nearPoint);
    ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 1.0f, &farPoint);
    if (planar) {
        if (const ViewState* view = View()) {
            const Matrix44 turn = Matrix44::Rotation(0.0, 0.0, 1.0, view->planRotation);
            nearPoint = turn.TransformPoint3d(nearPoint);
            farPoint = turn.TransformPoint3d(farPoint);
        }
    }
    *out = Line3d::Through(nearPoint, farPoint);
}

void DocumentA::ViewMatrix(Matrix44* out) {
    if (!out) return;
    const ViewState* view = View();
    *out = view ? view->matrix : Matrix44();
}

void DocumentA::PanByWorld(double dx, double dy) {
    ViewState* view = View();
    if (!view || !(view->scale > 0.0)) return;
    const double c = std::cos(view->planRotation);
    const double s = std::sin(view->planRotation);
    // Whole pixels, held far inside the int range whatever the distance asked for.
    const auto pixels = [&](double v) {
        const double p = std::trunc(v / view->scale);
        return static_cast<int>(std::isfinite(p) ? std::fmax(-1.0e9, std::fmin(1.0e9, p)) : 0.0);
    };
    ViewTransform camera = ToViewTransform(*view);
    camera.Pan(pixels(dx * c - dy * s), pixels(dx * s + dy * c));
    StoreViewTransform(camera, *view);
    Redraw();
}

void DocumentA::SetPlanRotation(double angle) {
    if (ViewState* view = View()) view->planRotation = angle;
}

void DocumentA::OrbitView(float a, float b) {
    ViewState* view = View();
    if (!view) return;
    ViewTransform camera = ToViewTransform(*view);
    camera.Orbit(a, b);
    StoreViewTransform(camera, *view);
}

void DocumentA::RollView(float angle) {
    ViewState* view = View();
    if (!view) return;
    ViewTransform camera = ToViewTransform(*view);
    camera.Spin(angle);
    StoreViewTransform(camera, *view);
}

} // namespace sys
