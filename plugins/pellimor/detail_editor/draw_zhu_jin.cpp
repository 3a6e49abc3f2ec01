/*
 * Draws the preview that follows the cursor while a command of the detail editor waits for a
 * point. The command sets mode and form and appends the picked points; each repaint builds the
 * picture from these and the current cursor. Results travel back through the same object: Draw
 * stores the cursor, the side flag and the stretch length, and in mode 3 it fills the points
 * itself. A command that reads them after its prompt therefore gets the state of the last repaint
 * that set them.
 */
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"

#include <cmath>
#include <memory>

#include "platform/windows.h"
#include "plugins/pellimor/detail_editor/bar_positions.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/placement_edge.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/vimage/draw_wide_polyline.h"

namespace pellimor {

namespace {

constexpr int kBarViolet = 0xEE82EE;
constexpr int kEdgeGreen = 0x00FF00;
constexpr int kBandRed = 0xFF0000;
constexpr int kDrawZhuJinWhite = 0xFFFFFF;

// Reads the key's present state instead of the calling thread's message queue, as the commands
// also ask from their own thread. The top bit means held, which makes the value negative.
bool AsyncShift() {
    return GetAsyncKeyState(VK_SHIFT) < 0;
}

// Squared to q: the axis along which p is further from q keeps p's value.
sys::Point2d Squared(sys::Point2d p, const sys::Point2d& q) {
    // With q at (0,0), (30,10) becomes (30,0); a tie such as (20,20) goes to the horizontal and
    // becomes (20,0).
    if (std::fabs(p.y - q.y) > std::fabs(p.x - q.x))
        p.x = q.x;
    else
        p.y = q.y;
    return p;
}

void Dot(sys::QuickDraw::IRender* r, const sys::Point2d& p, double radius) {
    r->FillCircle(p, radius);
}

// Sets no colour itself; callers must set white first.
void WhiteLine(sys::QuickDraw::IRender* r, const sys::Point2d& a, const sys::Point2d& b) {
    r->DrawLine(a, b);
}

void Band(sys::QuickDraw::IRender* r, const std::vector<sys::PolyVertex>& path, double width) {
    if (path.size() >= 2) r->DrawBulgePolyline(path.data(), static_cast<int>(path.size()), width, false);
}

// The red band of a stirrup or line bar in progress. Filled bands lie on the centre line with
// the line bar's own hooks (hook codes as the finished bar reads them); the other bands run
// beside the path with 135-degree hooks, as a finished stirrup is drawn.
constexpr int kNoFill = 1000;
constexpr double kFilledBend = 5;
constexpr double kFilledWidth = 12;
constexpr int kBandHook = 3;
constexpr double kBandWrap = 8;
constexpr double kBandWidth = 6;

// filledHook also chooses the kind of band: kNoFill draws it beside the path, while any other
// value, 0 included, is the hook code for both ends of a filled band.
void StirrupBand(sys::QuickDraw::IRender* r, const std::vector<sys::PolyVertex>& path, int filledHook) {
    const int count = static_cast<int>(path.size());
    if (filledHook != kNoFill)
        sys::FillPolygon(r, path.data(), count, filledHook, filledHook, kFilledBend, kFilledWidth, false);
    else
        sys::DrawWidePolyline(r, path.data(), count, kBandHook, kBandHook, kBandWrap, kBandWidth);
}

// Positive when c lies left of the line from a to b, with y upwards; the size is the length of ab
// times the distance of c from that line. For (0,0), (10,0), (10,5) it is 50, a distance of 5.
double Cross(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c) {
    return (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
}

} // namespace

// Returns a reference to the one shared pointer, so assigning to it replaces the Shift test for
// the previews and the stirrup commands alike.
bool (*&Draw_ZhuJin::ShiftHeld())() {
    static bool (*function)() = &AsyncShift;
    return function;
}

// The pointer leads into points and is valid only until that vector is changed. Null means the
// mode has no base point or nothing is picked yet.
const sys::Point2d* Draw_ZhuJin::BasePoint() {
    if (points.empty()) return nullptr;
    if (mode == 4 || mode == 5 || mode == 6 || mode == 22 || mode == 24) return &points.back().point;
    return nullptr;
}

// The same two radii as DianJin_TuY::Draw uses, so previewed and finished dots match in size.
double Draw_ZhuJin::Radius() const {
    const int drawingMode = form != nullptr ? form->editorCanvas.mode : 0;
    return drawingMode == 3 || drawingMode == 4 ? 8 : 12;
}

void Draw_ZhuJin::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& c, const POINT&) {
    if (r == nullptr || form == nullptr) return;
    DaYang_Quick& drawing = form->editorCanvas;
    const double R = Radius();
    switch (mode) {
    case 1: {
        DianJin_TuY dot(DianJin_Base(static_cast<float>(c.x), static_cast<float>(c.y), false,
                                     sys::GradeDiameter(form->barType.grade, form->barType.DiameterInt())));
        // Gives the temporary dot the drawing's mode, from which it takes its radius; it is never
        // added to the canvas.
        dot.ownerDrawing = &drawing;
        dot.Draw(r, false);
        break;
    }
    case 2:
    case 26: {
        r->SetColor(kBarViolet);
        if (points.empty()) {
            Dot(r, c, R);
            break;
        }
        const sys::Point2d p0 = points.front().point;
        // The line is drawn first so that the dots lie on top of it.
        r->SetColor(kDrawZhuJinWhite);
        WhiteLine(r, p0, c);
        r->SetColor(kBarViolet);
        Dot(r, p0, R);
        Dot(r, c, R);
        const std::vector<sys::Point2d> inner =
            mode == 2 ? InnerBarsByCount(p0, c, form->barCount) : SpacingPositions(p0, c, form->barSpacing);
        for (const sys::Point2d& q : inner) Dot(r, q, R);
        break;
    }
    case 3: {
        // Here points is a result, rebuilt at each repaint: the start and end of the edge found
        // near the cursor, with the bulge on the start vertex. It stays empty when no edge is
        // found.
        points.clear();
        const BianKuang_TuY* outline = drawing.FirstOutline();
        PlacementEdge edge;
        if (outline != nullptr &&
            FindPlacementEdge(*outline, c, form->barCount, form->barType.Diameter(), edge)) {
            sys::PolyVertex start(edge.start.x, edge.start.y);
            start.bulge = static_cast<float>(edge.bulge);
            points.push_back(start);
            points.emplace_back(edge.end.x, edge.end.y);
            r->SetColor(kEdgeGreen);
            for (const sys::Point2d& q : PlacementEdgePositions(outline->IsCircle(), edge, form->barCount))
                Dot(r, q, R);
        }
        r->SetColor(kDrawZhuJinWhite);
        r->DrawCircle(c, R);
        break;
    }
    case 4:
    case 6: {
        if (points.empty()) break;
        // Keeps the raw cursor, before squaring and snapping, as the direction for a typed length.
        lastCursor = c;
        const sys::Point2d last = points.back().point;
        // Squared first and snapped second, in the order the command treats a picked point, so a
        // nearby bar dot wins over the axis.
        sys::Point2d p = ShiftHeld()() ? Squared(c, last) : c;
        drawing.SnapToBarDot(p);
        // Matters for a two-point bar, which the command reverses when the flag is 1. With points
        // (0,0) and (100,0) and the cursor at (100,30) the cross product is 3000, so the flag is
        // 1; on the line it is 0.
        if (points.size() == 2) sideFlag = Cross(points[0].point, points[1].point, p) > 0 ? 1 : 0;
        std::vector<sys::PolyVertex> band = points;
        for (sys::PolyVertex& v : band) v.bulge = 0;
        // A cursor within about 3.16 of the last point adds no segment, which avoids a tiny last
        // piece with no clear direction.
        if ((p - last).Length() > std::sqrt(10.0)) band.emplace_back(p.x, p.y);
        r->SetColor(kBandRed);
        int filledHook = kNoFill;
        // The hookless command comes first, so it previews without hooks in every drawing mode.
        if (mode == 6 || drawing.mode == 4) filledHook = 0;
        else if (drawing.mode == 3) filledHook = -2;
        StirrupBand(r, band, filledHook);
        break;
    }
    case 5: {
        if (points.size() != 1) break;
        sys::Point2d p = c;
        // DrawRectStirrup snaps the picked corner in the same way, so the preview shows the
        // rectangle that will be added.
        drawing.SnapToBarDot(p);
        sys::PolyVertex corners[5];
        RectangleFromCorners(points[0].point, p, corners);
        r->SetColor(kBandRed);
        int filledHook = kNoFill;
        if (drawing.mode == 4) filledHook = 0;
        else if (drawing.mode == 3) filledHook = -1;
        StirrupBand(r, std::vector<sys::PolyVertex>(corners, corners + 5), filledHook);
        break;
    }
    case 22: {
        if (points.empty()) break;
        // A copy, so the cursor's vertex never ends up among the picked points.
        std::vector<sys::PolyVertex> line = points;
        const sys::Point2d p = ShiftHeld()() ? Squared(c, points.back().point) : c;
        line.emplace_back(p.x, p.y);
        r->SetColor(kDrawZhuJinWhite);
        Band(r, line, 1);
        break;
    }
    case 23: {
        if (points.size() == 1) {
            r->SetColor(kDrawZhuJinWhite);
            WhiteLine(r, points[0].point, c);
        } else if (points.size() == 2) {
            lastCursor = c;
            const sys::Point2d p0 = points[0].point;
            const sys::Point2d p1 = points[1].point;
            const sys::Point2d base = p1 - p0;
            const double length = base.Length();
            // A base without length has no direction; stretchLength then keeps its former value.
            if (length <= 0) break;
            // The cursor's distance from the base line: for (0,0), (100,0) and cursor (40,30) it
            // is 3000 / 100 = 30.
            stretchLength = std::fabs(Cross(p0, p1, c)) / length;
            const sys::Point2d u = (p0 - p1) * (1.0 / length);
            const sys::Point2d perp(-u.y, u.x);
            // Turned towards the cursor's side. In that example perp is (0,-1) and the cross
            // product is positive, so m is (0,1) and the far corners are (100,30) and (0,30).
            const sys::Point2d m = Cross(p0, p1, c) > 0 ? perp * -1.0 : perp;
            const sys::PolyVertex v[4] = {{{p0.x, p0.y}, 0},
                                          {{p1.x, p1.y}, 0},
                                          {{p1.x + stretchLength * m.x, p1.y + stretchLength * m.y}, 0},
                                          {{p0.x + stretchLength * m.x, p0.y + stretchLength * m.y}, 0}};
            r->SetColor(kDrawZhuJinWhite);
            r->DrawBulgePolyline(v, 4, 1, true);
        }
        break;
    }
    case 24: {
        if (points.empty()) break;
        lastCursor = c;
        const sys::Point2d p = ShiftHeld()() ? Squared(c, points.back().point) : c;
        r->SetColor(kDrawZhuJinWhite);
        // Starts at the first point although Shift squares to the last one; with a single point
        // they are the same.
        WhiteLine(r, points[0].point, p);
        break;
    }
    case 25: {
        if (points.size() != 1) break;
        YinXianBZ_TuY annotation;
        annotation.ownerDrawing = &drawing;
        annotation.SetVertices({points[0].point});
        annotation.SetAnchor(c);
        wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
        drawing.stirrupSpec.Format(text, false);
        // The qualified name selects the record's own one-argument setter rather than the shape's
        // in-place text editing.
        annotation.BiaoZhu_Base::SetText(text);
        annotation.Draw(r, false);
        break;
    }
    default:
        break;
    }
}

} // namespace pellimor
