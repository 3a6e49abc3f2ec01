// How the simple detail shapes draw on the canvas. The outline (bian_kuang_drawing.cpp), the
// bar dot (dian_jin_drawing.cpp), the stirrup (gu_jin_pick.cpp, gu_jin_legend.cpp) and the
// annotation (yin_xian_bz_tu_y.cpp) draw in their own files.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/pellimor/detail_editor/can_zhan_line_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/jv_xing_tu_y.h"
#include "plugins/pellimor/detail_editor/poly_line_tu_y.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

constexpr int kWhite = 0xFFFFFF;

void DrawVertices(sys::QuickDraw::IRender* renderer, const std::vector<sys::PolyVertex>& vertices, bool closed) {
    renderer->DrawBulgePolyline(vertices.data(), static_cast<int>(vertices.size()), 1.0, closed);
}

} // namespace

void PolyLine_TuY::Draw(sys::QuickDraw::IRender* renderer, bool) {
    renderer->SetColor(kWhite);
    DrawVertices(renderer, Vertices(), false);
}

void CanZhanLine_TuY::Draw(sys::QuickDraw::IRender* renderer, bool) {
    renderer->SetColor(kWhite);
    renderer->DrawLine(start.point, end.point);
}

// Moves the two edges that meet at each corner inwards by c and takes their crossing as the inset
// corner. The first result belongs to the second corner, since p1 is the corner being inset.
std::vector<sys::PolyVertex> JvXing_TuY::CoverInset(double c) const {
    std::vector<sys::PolyVertex> inset;
    auto corner = [&](int j) {
        // Corners count from 1 and wrap round: j = 5 gives index 0 and j = 6 gives index 1.
        return corners[static_cast<std::size_t>((j - 1) % 4)].point;
    };
    for (int j = 1; j <= 4; ++j) {
        const sys::Point2d p0 = corner(j), p1 = corner(j + 1), p2 = corner(j + 2);
        const sys::Point2d a = p1 - p0, b = p2 - p1;
        // A side without length has no normal and would divide by zero; the corners found so far
        // are returned.
        if (a.Length() < 1e-9 || b.Length() < 1e-9)
            break;
        sys::Point2d na = sys::Point2d(-a.y, a.x) / a.Length();
        sys::Point2d nb = sys::Point2d(-b.y, b.x) / b.Length();
        // Left normals point inwards only when the corners run counter-clockwise; a negative cross
        // product means a clockwise turn, so both are flipped. With (0,0), (100,0), (100,100) and
        // c = 10 the normals are (0,1) and (-1,0), and the edges cross at (90,10).
        if (na.x * nb.y - na.y * nb.x < 0) {
            na = -na;
            nb = -nb;
        }
        const sys::Segment2d sa(p0 + na * c, p1 + na * c), sb(p1 + nb * c, p2 + nb * c);
        sys::Point2d x;
        // A corner without a crossing is left out, so the inset can have fewer than four points.
        if (sa.Intersect(sb, x))
            inset.push_back(sys::PolyVertex(x));
    }
    return inset;
}

void JvXing_TuY::Draw(sys::QuickDraw::IRender* renderer, bool) {
    // A rectangle not yet tied to a canvas falls back to a cover of 40.
    const double c = ownerDrawing != nullptr ? ownerDrawing->coverDistance : 40;
    renderer->SetColor(kWhite);
    DrawVertices(renderer, std::vector<sys::PolyVertex>(corners.begin(), corners.end()), true);
    renderer->SetColor(0x013232);
    DrawVertices(renderer, CoverInset(c), true);
}

void GuJin_TuY::Draw(sys::QuickDraw::IRender* renderer, bool selected) {
    DrawPicked(renderer, selected, nullptr);
}

} // namespace pellimor
