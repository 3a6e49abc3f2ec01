// GradientFill: rectangles shaded from edge to edge and triangles shaded between corners.
#include "platform/gdi/blend.h"

#include <algorithm>
#include <cmath>

#include "platform/gdi/pen_stroke.h"
#include "platform/gdi/raster.h"
#include "platform/gdi/shape_raster.h"
#include "platform/kernel/error.h"

using namespace platform::gdi;

namespace {

// Kept as double so that blending between vertices loses nothing until wordOf cuts each channel to
// a byte.
struct Color4 {
    double c[4]; // red, green, blue, alpha in 0 .. 65535
};

Color4 colorOf(const TRIVERTEX& v) {
    return Color4{{static_cast<double>(v.Red), static_cast<double>(v.Green), static_cast<double>(v.Blue),
                   static_cast<double>(v.Alpha)}};
}

// The pixel word of a colour; the alpha byte goes to bitmaps that keep it.
std::uint32_t wordOf(const Color4& k, bool alpha) {
    // Clamped first, because converting a double outside the target's range is undefined. The
    // shift keeps the high byte: 32768 becomes 128, and both 65280 and 65535 become 255.
    auto byte = [&](int i) { return static_cast<std::uint32_t>(std::clamp(k.c[i], 0.0, 65535.0)) >> 8; };
    return byte(0) << 16 | byte(1) << 8 | byte(2) | (alpha ? byte(3) << 24 : 0);
}

// Paints the pixels of `area` (surface coordinates) that `covered` accepts with the colour
// `colorAt` gives, inside the DC's drawable rectangles.
template <class Covered, class ColorAt>
void paintEach(DeviceContext& dc, RECT area, Covered covered, ColorAt colorAt) {
    // Without a surface nothing is painted, and GradientFill still answers TRUE.
    PixelSurface* s = dc.Surface();
    if (s == nullptr) return;
    area = IntersectRects(area, dc.DrawBox());
    if (RectEmpty(area)) return;
    // Both early returns lie above this call, so each Prepare is matched by the Changed at the
    // end, for the same box.
    s->Prepare(area);
    bool alpha = dc.type == DeviceContext::Type::Memory && dc.state.bitmap && dc.state.bitmap->KeepsAlpha();
    bool mono = s->Monochrome();
    std::uint32_t xbyte = s->XByte();
    for (const RECT& clip : dc.DrawRects()) {
        RECT r = IntersectRects(area, clip);
        if (RectEmpty(r)) continue;
        for (LONG y = r.top; y < r.bottom; ++y) {
            std::uint32_t* row = s->Row(y);
            for (LONG x = r.left; x < r.right; ++x) {
                if (!covered(x, y)) continue;
                std::uint32_t p = wordOf(colorAt(x, y), alpha);
                // With alpha the word is stored as it is, since its top byte holds the blended
                // vertex alpha. Otherwise wordOf left that byte zero and the surface's own xbyte
                // is put there, after the reduction to mono if the surface needs it.
                row[x] = alpha ? p : (mono ? ToMono(p) : p) | xbyte;
            }
        }
    }
    s->Changed(area);
}

// The two vertices may be any pair of opposite corners. Right and bottom edges are exclusive.
void fillRect(DeviceContext& dc, const TRIVERTEX& a, const TRIVERTEX& b, bool vertical) {
    POINT pa = SurfacePoint(dc, a.x, a.y), pb = SurfacePoint(dc, b.x, b.y);
    RECT r{std::min(pa.x, pb.x), std::min(pa.y, pb.y), std::max(pa.x, pb.x), std::max(pa.y, pb.y)};
    // Also keeps span from being zero in the division below.
    if (RectEmpty(r)) return;
    // The colour of the left (top) edge is that of the vertex lying there.
    bool aFirst = vertical ? pa.y <= pb.y : pa.x <= pb.x;
    // Swapping the colours along with the corners keeps each colour at its own vertex, even if
    // UpperLeft names the right or lower one.
    Color4 from = colorOf(aFirst ? a : b), to = colorOf(aFirst ? b : a);
    // Taken from the whole rectangle, not the clipped area, so a partial repaint yields the same
    // colours as a full one.
    double lo = vertical ? r.top : r.left, span = vertical ? r.bottom - r.top : r.right - r.left;
    paintEach(
        dc, r, [](LONG, LONG) { return true; },
        [&](LONG x, LONG y) {
            // Runs from 0 at the first pixel to (span - 1) / span at the last, so the far colour
            // is approached but not reached. With span 4 and red from 0 to 65280, the pixels get
            // 0, 16320, 32640 and 48960, stored as bytes 0, 63, 127 and 191.
            double t = ((vertical ? y : x) - lo) / span;
            Color4 k;
            for (int i = 0; i < 4; ++i)
                k.c[i] = from.c[i] + (to.c[i] - from.c[i]) * t;
            return k;
        });
}

// FillPolygons decides which pixels belong to the triangle; the colour of each is the mean of the
// corner colours, weighted by its position.
void fillTriangle(DeviceContext& dc, const TRIVERTEX& a, const TRIVERTEX& b, const TRIVERTEX& c) {
    POINT p[3] = {SurfacePoint(dc, a.x, a.y), SurfacePoint(dc, b.x, b.y), SurfacePoint(dc, c.x, c.y)};
    Coverage inside;
    FillPolygons({{p[0], p[1], p[2]}}, false, dc.DrawBox(), inside);
    if (inside.Empty()) return;
    // Twice the signed area of the triangle. The sign follows the corner order and cancels in the
    // weights, so either winding works. The products are formed in double to avoid integer
    // overflow.
    double det = static_cast<double>(p[1].x - p[0].x) * (p[2].y - p[0].y) -
                 static_cast<double>(p[2].x - p[0].x) * (p[1].y - p[0].y);
    // Corners on one line have no area, and the weights would divide by zero.
    if (det == 0) return;
    Color4 k0 = colorOf(a), k1 = colorOf(b), k2 = colorOf(c);
    // The coverage row starts at box.left, hence the offset. paintEach visits only pixels inside
    // the box it is given, which keeps the index within the row.
    paintEach(
        dc, inside.box, [&](LONG x, LONG y) { return inside.Row(y)[x - inside.box.left] != 0; },
        [&](LONG x, LONG y) {
            double px = x + 0.5 - p[0].x, py = y + 0.5 - p[0].y;
            // Measured at the pixel centre. For corners (0,0), (4,0), (0,4), det is 16 and pixel
            // (1,0) gives w1 = 1.5 * 4 / 16 = 0.375, w2 = 0.5 * 4 / 16 = 0.125 and w0 = 0.5.
            double w1 = std::clamp((px * (p[2].y - p[0].y) - py * (p[2].x - p[0].x)) / det, 0.0, 1.0);
            // The upper bound 1 - w1 keeps w0 from going negative for a covered pixel whose centre
            // lies just outside an edge, so the colour stays between those of the corners.
            double w2 = std::clamp((py * (p[1].x - p[0].x) - px * (p[1].y - p[0].y)) / det, 0.0, 1.0 - w1);
            double w0 = 1 - w1 - w2;
            Color4 k;
            for (int i = 0; i < 4; ++i)
                k.c[i] = k0.c[i] * w0 + k1.c[i] * w1 + k2.c[i] * w2;
            return k;
        });
}

} // namespace

extern "C" {

PLATFORM_API BOOL WINAPI GradientFill(HDC hdc, PTRIVERTEX pVertex, ULONG nVertex, PVOID pMesh, ULONG nMesh,
                                      ULONG ulMode) {
    GdiGuard guard(GdiLock());
    auto dc = LookupDc(hdc);
    if (!dc) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    // An empty mesh may come with a null pMesh: it passes, draws nothing and answers TRUE.
    if (pVertex == nullptr || (nMesh > 0 && pMesh == nullptr) || ulMode > GRADIENT_FILL_TRIANGLE) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    // Every index is checked before anything is drawn.
    if (ulMode == GRADIENT_FILL_TRIANGLE) {
        const auto* tris = static_cast<const GRADIENT_TRIANGLE*>(pMesh);
        for (ULONG i = 0; i < nMesh; ++i)
            if (tris[i].Vertex1 >= nVertex || tris[i].Vertex2 >= nVertex || tris[i].Vertex3 >= nVertex) {
                SetLastError(ERROR_INVALID_PARAMETER);
                return FALSE;
            }
        for (ULONG i = 0; i < nMesh; ++i)
            fillTriangle(*dc, pVertex[tris[i].Vertex1], pVertex[tris[i].Vertex2], pVertex[tris[i].Vertex3]);
        return TRUE;
    }
    const auto* rects = static_cast<const GRADIENT_RECT*>(pMesh);
    for (ULONG i = 0; i < nMesh; ++i)
        if (rects[i].UpperLeft >= nVertex || rects[i].LowerRight >= nVertex) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return FALSE;
        }
    // Only the two rectangle modes get here. Later rectangles paint over earlier ones.
    for (ULONG i = 0; i < nMesh; ++i)
        fillRect(*dc, pVertex[rects[i].UpperLeft], pVertex[rects[i].LowerRight],
                 ulMode == GRADIENT_FILL_RECT_V);
    return TRUE;
}

} // extern "C"
