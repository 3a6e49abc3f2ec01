// Snapping: the snap the pick thread found, shown and held; the reference points of the
// search; and the point that a click or a point prompt receives.
//
// Snap state: NONE --(view message 3)--> SHOWN --(the cursor moves beyond 6 pixels, a tool
// change, a finishing CursorPoint, a new search)--> NONE. The state is the UI thread's: the
// pick thread only posts records.
#include <cmath>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/draw_jig.h"

namespace sys {

const wchar_t* DocumentA::SnapLabelText(int kind) {
    switch (kind) {
    case 1:
        return L"端点";
    case 2:
        return L"圆心";
    case 4:
        return L"中点";
    case 8:
        return L"交点";
    case 16:
        return L"垂足";
    case 32:
        return L"最近点";
    case 128:
        return L"边";
    default:
        return L"未和";
    }
}

void DocumentA::ShowSnap(const SnapRecord& record) {
    SetSnapLabel(SnapLabelText(record.kind));
    if (record.kind == 128) {
        snap_.point = record.point;
        snap_.second = record.second;
    } else {
        // Found in the frame the view turns the floor into: turned back into the floor's.
        const ViewState* view = View();
        const double angle = view ? view->planRotation : 0.0;
        snap_.point = Matrix44::Rotation(0.0, 0.0, 1.0, -angle).TransformPoint3d(record.point);
    }
    snap_.kind = record.kind;
}

void DocumentA::SetSnapReferences(const Point3d* reference1, const Point3d* reference2) {
    snap_.reference1Set = reference1 != nullptr;
    snap_.reference1 = reference1 ? *reference1 : Point3d();
    snap_.reference2Set = reference2 != nullptr;
    snap_.reference2 = reference2 ? *reference2 : Point3d();
}

Point3d DocumentA::CursorPoint(Point3d* out, int x, int y, bool finish) {
    Point3d point;
    // A click that comes before the search of the last move has answered is given the snap
    // at its own pixel. So is one away from the pixel the shown snap was found for: the snap
    // holds while the cursor moves a few pixels on, and one found on the way (the corner of a
    // member beside an axis crossing) took a click that came to rest where the search finds
    // another (the crossing).
    if (finish && (snap_.kind == 0 || (snap_.kind != 128 && (x != pickX_ || y != pickY_)))) SnapAtClick(x, y);
    if (snap_.kind != 0) {
        point = snap_.point;
    } else {
        ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.5f, &point);
        // Whole millimetres, toward zero.
        point = Point3d(std::trunc(point.x), std::trunc(point.y), std::trunc(point.z));
        const ViewState* view = View();
        if (finish && view && DisplayMode() == 0 && GetAsyncKeyState(VK_SHIFT) >= 0) {
            // The pixel size of the view record, which the next frame's context takes over.
            const double pixelSize = view->scale;
            if (snap_.reference1Set) AlignToReference(point, snap_.reference1, pixelSize);
            if (snap_.reference2Set) AlignToReference(point, snap_.reference2, pixelSize);
        }
    }
    if (finish) {
        // The snap has been used.
        StopPickThread();
        SetSnapLabel(nullptr);
    }
    if (out) *out = point;
    return point;
}

} // namespace sys
