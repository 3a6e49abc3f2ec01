#include "tolvek/sys/document/jig/draw_jig.h"

#include <cmath>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/draw/world_draw.h"

namespace sys {

bool DrawJig::GetBasePoint(Point3d&) {
    return false;
}

bool DrawJig::GetSecondBasePoint(Point3d&) {
    return false;
}

void AlignToReference(Point3d& point, const Point3d& reference, double pixelSize) {
    if (!(pixelSize > 0.0)) return;
    if (std::fabs(reference.x - point.x) / pixelSize < kJigAlignPixels) point.x = reference.x;
    if (std::fabs(reference.y - point.y) / pixelSize < kJigAlignPixels) point.y = reference.y;
}

void DrawRubberCursor(DocumentA& document, DrawJig& jig, WorldDraw* draw, int x, int y, int renderMode,
                      double pixelSize) {
    if (!draw) return;
    draw->SetColor(255, 255, 255);
    JigCursor cursor;
    cursor.x = x;
    cursor.y = y;
    cursor.pixelSize = pixelSize;
    document.ScreenToWorld(static_cast<float>(x), static_cast<float>(y), 0.0f, &cursor.point);
    if (renderMode == 0) cursor.point.z = 0.0;
    // A command's jig may throw like any command code; here it runs inside the view's
    // message handling, where nothing would catch it.
    try {
        if (DocumentA::DisplayMode() == 0 && GetAsyncKeyState(VK_SHIFT) >= 0) {
            Point3d reference;
            if (jig.GetBasePoint(reference)) AlignToReference(cursor.point, reference, pixelSize);
            if (jig.GetSecondBasePoint(reference)) AlignToReference(cursor.point, reference, pixelSize);
        }
        jig.Draw(cursor, draw);
    } catch (...) {
    }
}

} // namespace sys
