/*
 * Draws what the user sees while a command waits for a point. The command sets a jig's public
 * fields, and Draw combines them with the moving cursor on each call, so a jig holds no drawing of
 * its own. The main-bar jig also keeps the last cursor position for Cursor(). Shift snapping in
 * the hoop jig affects the drawn edge only; the cursor the caller passed in stays as it was.
 */
#include "plugins/pellimor/caps/editor/cap_editor_jigs.h"

#include <cmath>
#include <string>

#include "platform/windows.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

constexpr int kRed = 0xFF0000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kFace = 0xF08650;
// A bar's centre line is drawn as a band of this diameter, bent round this inner radius.
constexpr double kBarDiameter = 12.0;
constexpr double kBendRadius = 5.0;

// Expects n to be a unit vector, which makes the shaft 500 long and the barbs 70. From (0,0) with
// n = (1,0) the tip is (500,0) and the barbs run back to about (450.5, -49.5) and (450.5, 49.5).
void Arrow(sys::QuickDraw::IRender* r, const sys::Point2d& from, const sys::Point2d& n) {
    const sys::Point2d tip = from + n * 500;
    r->DrawLine(from, tip);
    for (double turn : {M_PI / 4, -M_PI / 4}) {
        const sys::Point2d barb = tip - n.Rotated(turn) * 70;
        r->DrawLine(tip, barb);
    }
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity + 8] = {};
    spec.Format(buffer, true);
    return buffer;
}

void BarWithLabels(sys::QuickDraw::IRender* r, const sys::Point2d& a, const sys::Point2d& b,
                   const sys::RebarSpacingSpec& spec) {
    r->SetColor(kRed);
    const sys::PolyVertex path[2] = {sys::PolyVertex(a), sys::PolyVertex(b)};
    sys::FillPolygon(r, path, 2, 0, 0, kBendRadius, kBarDiameter, false);
    const sys::Point2d u = (b - a).Normalized();
    sys::Point2d n = u.Perpendicular();
    double angle = u.Angle();
    // The limits are π/2 shifted by 0.0001, so a bar pointing straight up keeps its angle and one
    // pointing straight down is turned. For a bar drawn right to left the angle is π: the text is
    // turned by half a turn and n changes from (0,-1) to (0,1), which keeps "above" on the upper
    // side.
    if (angle < -1.5706963267948966 || angle > 1.5708963267948965) {
        n = -n;
        angle += M_PI;
    }
    const sys::Point2d mid = sys::Point2d::MidPoint(a, b);
    const std::wstring text = SpecText(spec);
    const sys::Point2d below = mid - n * 15, above = mid + n * 15;
    r->DrawText(text.c_str(), static_cast<int>(text.size()), below, 50, angle, 9, 1.0);
    const std::wstring length = std::to_wstring(static_cast<int>(std::lround((b - a).Length())));
    r->DrawText(length.c_str(), static_cast<int>(length.size()), above, 50, angle, 1, 1.0);
}

} // namespace

sys::Point2d ShiftSnapped(const sys::Point2d& p, const std::vector<sys::PolyVertex>& vertices, bool shift) {
    if (!shift || vertices.empty()) return p;
    const sys::Point2d v = vertices.back().point;
    sys::Point2d q = p;
    // The larger difference decides. From (0,0) a cursor at (30,100) gives (0,100) and one at
    // (100,30) gives (100,0); a tie snaps level.
    if (std::fabs(p.y - v.y) > std::fabs(p.x - v.x)) q.x = v.x;
    else q.y = v.y;
    return q;
}

const sys::Point2d* CFZ_SPJin_Jig::BasePoint() {
    if (mode == 0) return &barStart;
    if (mode == 1) return &arrangeStart;
    // In mode 2 the arrangement's start is still being chosen, so there is no earlier point to
    // measure from.
    return nullptr;
}

sys::Point2d CFZ_SPJin_Jig::Cursor() const { return {cursorX_.load(), cursorY_.load()}; }

void CFZ_SPJin_Jig::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& c, const POINT&) {
    if (r != nullptr) {
        BarWithLabels(r, barStart, mode == 0 ? c : barEnd, spec);
        if (mode == 1) {
            r->SetColor(kWhite);
            r->DrawLine(arrangeStart, c);
        }
    }
    // Stored even when there is no renderer, so Cursor() follows the mouse whether or not anything
    // was drawn.
    cursorX_ = c.x;
    cursorY_ = c.y;
}

const sys::Point2d* CFZ_SPGu_QJGu_Jig::BasePoint() {
    return vertices.empty() ? nullptr : &vertices.back().point;
}

void CFZ_SPGu_QJGu_Jig::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& cursor, const POINT&) {
    if (r == nullptr || vertices.empty()) return;
    // The high bit of GetKeyState is set while the key is held down; the low bit is only its
    // toggle state.
    const sys::Point2d c = ShiftSnapped(cursor, vertices, (GetKeyState(VK_SHIFT) & 0x8000) != 0);
    std::vector<sys::PolyVertex> path;
    // Only the points are taken over; anything else a vertex carries does not reach the preview.
    for (const sys::PolyVertex& v : vertices) path.emplace_back(v.point);
    // A cursor within about 3.2 units of the last vertex (10 is a squared length) adds no edge,
    // which avoids an edge too short to have a useful direction. With a single vertex picked,
    // nothing is drawn then.
    if ((c - vertices.back().point).LengthSquared() > 10) path.emplace_back(c);
    if (path.size() < 2) return;
    r->SetColor(kRed);
    const int hook = withHooks == 1 ? 1 : 0;
    sys::FillPolygon(r, path.data(), static_cast<int>(path.size()), hook, hook, kBendRadius, kBarDiameter, false);
}

void CFZ_QuYu_Jig::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& c, const POINT&) {
    if (r == nullptr) return;
    if (vertices.size() == 2) {
        const sys::Point2d a = vertices[0].point, b = vertices[1].point;
        r->SetColor(kWhite);
        r->DrawLine(a, b);
        const sys::Point2d d = (b - a).Normalized();
        // A positive cross product puts the cursor left of a-b. With a = (0,0), b = (10,0) and c =
        // (5,3) it is 30, so the arrow points to +y. A cursor exactly on the line counts as right.
        const bool left = (b - a).Cross(c - a) > 0;
        const sys::Point2d n = left ? d.Perpendicular() : -d.Perpendicular();
        Arrow(r, sys::Point2d::MidPoint(a, b), n);
        return;
    }
    if (canvas == nullptr) return;
    r->SetColor(kFace);
    CapFace face;
    if (!canvas->FindFace(c, face)) return;
    const sys::Point2d c0 = face.corners[0].point, c1 = face.corners[1].point;
    const sys::Point2d n = -(c1 - c0).Normalized().Perpendicular(); // turned clockwise
    Arrow(r, sys::Point2d::MidPoint(c0, c1), n);
    sys::PolyVertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = face.corners[i];
    r->DrawBulgePolyline(v, 4, 5.0, true);
}

} // namespace pellimor
