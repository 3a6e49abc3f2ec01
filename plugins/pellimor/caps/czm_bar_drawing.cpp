// The cap bars' drawing in the views and their bent shapes for the rebar list.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <numbers>
#include <vector>

#include "plugins/pellimor/caps/cap_solid_faces.h"
#include "plugins/pellimor/caps/czm_long_gu_jin.h"
#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_tb_gu_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace pellimor {

namespace {

// Colour mode 2 overrides both class colours, so in that mode row-laid bars and single bars look
// alike; rowClass matters only in the other modes.
void Pen(sys::WorldDraw* draw, int colorMode, bool rowClass) {
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else if (rowClass) draw->SetColor(124, 122, 65);
    else draw->SetColor(240, 155, 89);
}

std::int64_t Rounded(double length) { return static_cast<std::int64_t>(length + 0.5); }

// The straight chord between two vertices; a bulge on the first one does not lengthen it.
double Distance(const sys::PolyVertex& a, const sys::PolyVertex& b) { return b.point.Subtract(a.point).Length(); }

// The outline as a polyline of its vertices, hook codes in the end records' flags.
void DescribeOutline(const std::vector<sys::PolyVertex>& outline, int startHook, int endHook,
                     sys::ZrRebarBase::Perform* visitor) {
    if (outline.empty()) return;
    std::vector<sys::RebarShapeVertex> records(outline.size());
    for (std::size_t i = 0; i < outline.size(); ++i) {
        records[i].x = static_cast<float>(outline[i].point.x);
        records[i].y = static_cast<float>(outline[i].point.y);
        // Each record carries the length of the segment that leaves it, so the last vertex has
        // none and is set to 0 below.
        if (i + 1 < outline.size()) records[i].length = Rounded(Distance(outline[i], outline[i + 1]));
    }
    // The hook code sits in bits 3 to 6, next to the 0x80 bit of the first record: hook 2 gives
    // 0x80 | 0x10 = 0x90. Masking with 0xF keeps a negative code from setting higher bits. With a
    // single vertex, front and back are the same record and both codes are OR-ed into it.
    records.front().flags = static_cast<std::uint16_t>(records.front().flags | 0x80 | ((startHook & 0xF) << 3));
    records.back().flags = static_cast<std::uint16_t>(records.back().flags | ((endHook & 0xF) << 3));
    records.back().length = 0;
    visitor->Polyline(records.data(), static_cast<int>(records.size()), 255, 255);
}

// The first row stands for the whole group in the rebar list; a group without rows has length 0.
std::int64_t RowLength(const std::vector<CZM_BarRow>& rows) {
    return rows.empty() ? 0 : Rounded(rows.front().end.Subtract(rows.front().start).Length());
}

// A row group in the views: the row class's pen, then drawRow(row, the offsets of its bars
// across the spread) for each row that has offsets, inside one pushed matrix.
template <typename Bar, typename DrawRow>
void DrawBarRows(sys::WorldDraw* draw, int colorMode, const Bar& bar, DrawRow drawRow) {
    if (draw == nullptr) return;
    Pen(draw, colorMode, true);
    draw->PushMatrix();
    std::vector<std::vector<double>> offsets;
    bar.BarOffsets(offsets);
    for (std::size_t i = 0; i < bar.rows.size() && i < offsets.size(); ++i) drawRow(bar.rows[i], offsets[i]);
    draw->PopMatrix();
}

} // namespace

// ---- U-bars ----

void CZM_SpJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    // The bar's path is built once per row, and the copies differ only by the matrix, which moves
    // each along the row's left normal. A row from (0,0) to (1000,0) has the normal (0,1), so
    // offset 150 draws its bar at y = 150 and a negative offset draws it on the right.
    DrawBarRows(draw, colorMode, *this, [&](const CZM_BarRow& row, const std::vector<double>& across) {
        std::vector<sys::Point3d> path;
        BarPath3d(row.start, row.end, path);
        const sys::Point2d n = row.Normal();
        for (double o : across) {
            draw->PushMatrix();
            draw->Translate(n.x * o, n.y * o, 0);
            draw->DrawTube(5, 8, path.data(), static_cast<int>(path.size()), 10, false);
            draw->PopMatrix();
        }
    });
}

// Unfolds the bar into plan: both legs are drawn a fixed 100 long to the left of a-b whatever
// their real length, while the returns keep theirs and point outwards. With a = (0,0), b =
// (1000,0) and startReturn 50 the path starts (-50,100), (0,100), (0,0). Unless all is set, the
// points of parts with length 0 are left out.
void CZM_SpJin::PlanPath(const sys::Point2d& a, const sys::Point2d& b, std::vector<sys::PolyVertex>& out,
                         bool all) const {
    // Coincident ends have no direction to normalize, so u falls back to a default point.
    const sys::Point2d u = b.Subtract(a).LengthSquared() > 0 ? b.Subtract(a).Normalized() : sys::Point2d();
    const sys::Point2d n = u.Perpendicular().Multiply(100);
    if (all || startReturn != 0) out.emplace_back(a.Subtract(u.Multiply(startReturn)).Add(n));
    if (all || startLeg != 0) out.emplace_back(a.Add(n));
    out.emplace_back(a);
    out.emplace_back(b);
    if (all || endLeg != 0) out.emplace_back(b.Add(n));
    if (all || endReturn != 0) out.emplace_back(b.Add(u.Multiply(endReturn)).Add(n));
}

void CZM_SpJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    // The six points are a fixed sketch of the U with both returns, not to scale; the real sizes
    // travel in the lengths, each belonging to the segment that leaves its point.
    sys::RebarShapeVertex r[6];
    const float xs[6] = {-1, 0, 0, 2, 2, 3};
    const float ys[6] = {1, 1, 0, 0, 1, 1};
    const std::int64_t lengths[6] = {startReturn, startLeg, RowLength(rows), endLeg, endReturn, 0};
    for (int i = 0; i < 6; ++i) {
        r[i].x = xs[i];
        r[i].y = ys[i];
        r[i].length = lengths[i];
    }
    // The sketch is trimmed from its ends. Without a leg two points go, and the return with them;
    // with a leg but no return one point goes. For startLeg 300, startReturn 0 and endLeg 0, first
    // is 1 and dropped is 2, so three points remain with codes 2 and 0. Points are dropped just
    // where a length is 0, so the last one kept still has length 0.
    int first = 0, startCode = 8;
    if (startLeg == 0) {
        first = 2;
        startCode = 0;
    } else if (startReturn == 0) {
        first = 1;
        startCode = 2;
    }
    int dropped = 0, endCode = 8;
    if (endLeg == 0) {
        dropped = 2;
        endCode = 0;
    } else if (endReturn == 0) {
        dropped = 1;
        endCode = 2;
    }
    visitor->Polyline(r + first, 6 - first - dropped, startCode, endCode);
}

// ---- cage stirrups ----

void CZM_LongGuJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    DrawBarRows(draw, colorMode, *this, [&](const CZM_BarRow& row, const std::vector<double>& across) {
        draw->PushMatrix();
        const sys::Point2d a = row.start;
        std::vector<sys::PolyVertex> outline;
        StirrupOutline(a, row.end, outline);
        const sys::Point2d u = row.end.Subtract(a).Normalized();
        // The outline is laid out flat in plan, its height along the row's left normal, and then
        // tipped upright about the row's own line. The shift by -a must come innermost so that the
        // rotation axis passes through the row's start, and the outer shift puts it back at the
        // elevation.
        draw->Translate(a.x, a.y, elevation);
        draw->Rotate(std::numbers::pi / 2, sys::Point3d(u.x, u.y, 0));
        draw->Translate(-a.x, -a.y, 0);
        for (double o : across) {
            draw->PushMatrix();
            // The quarter turn carries the left normal to up and the local z axis to the opposite
            // of that normal, so -o along z moves the stirrup by +o along the normal.
            draw->Translate(0, 0, -o);
            draw->DrawBulgeTube(outline.data(), static_cast<int>(outline.size()), 4, 6, 2, 2, 10, false);
            draw->PopMatrix();
        }
        draw->PopMatrix();
    });
}

void CZM_LongGuJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    // A negative height is raised to 0 first, since the unsigned cast would turn it into a huge
    // number. Both hook codes are 2, as in the drawing above.
    visitor->Stirrup(static_cast<std::uint64_t>(RowLength(rows)), static_cast<std::uint64_t>(std::max(height, 0)), 2,
                     2, sys::ZrRebarBase::Perform::kStirrupRatio);
}

// ---- panel stirrups ----

void CZM_TBGuJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    Pen(draw, colorMode, false);
    draw->PushMatrix();
    // The shifts pile up in one matrix, and level records where it stands, so each layer moves
    // only by the difference. With layers 0 and 200 and one outline, the first layer ends at 10
    // and the next shift is 190. Any new shift inside the loops must be added to level too.
    double level = 0;
    for (std::int32_t z : layers) {
        draw->Translate(0, 0, z - level);
        level = z;
        for (std::size_t j = 0; j < outlines.size(); ++j) {
            // Crossing stirrups of one layer lie 10 apart so that they do not meet.
            const double b = j % 2 == 0 ? 10 : -10;
            draw->Translate(0, 0, b);
            level += b;
            draw->DrawBulgeTube(outlines[j].data(), static_cast<int>(outlines[j].size()), 4, 6, startHook, endHook,
                                10, false);
        }
    }
    draw->PopMatrix();
}

void CZM_TBGuJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || outlines.empty()) return;
    const std::vector<sys::PolyVertex>& o = outlines.front();
    // Only the first outline is described. A tie needs the length of its one side, a hoop its two
    // adjoining sides, and other shapes are listed vertex by vertex.
    switch (ClassifyStirrupPath(o)) {
    case StirrupPathKind::kStraightTie:
        visitor->StraightBar(static_cast<std::uint64_t>(Rounded(Distance(o[0], o[1]))), startHook, endHook, 90);
        break;
    case StirrupPathKind::kRectangularHoop:
        visitor->Stirrup(static_cast<std::uint64_t>(Rounded(Distance(o[0], o[1]))),
                         static_cast<std::uint64_t>(Rounded(Distance(o[1], o[2]))), startHook, endHook,
                         sys::ZrRebarBase::Perform::kStirrupRatio);
        break;
    default:
        DescribeOutline(o, startHook, endHook, visitor);
        break;
    }
}

void CZM_TBGuJin::ElevationLines(std::vector<std::vector<sys::PolyVertex>>& out) const {
    // The upper bound starts at -max() because min() of a double is the smallest positive value,
    // which would hide outlines lying wholly at negative x. If there are no vertices, lo stays
    // above hi and nothing is appended.
    double lo = std::numeric_limits<double>::max(), hi = -std::numeric_limits<double>::max();
    for (const auto& outline : outlines)
        for (const sys::PolyVertex& v : outline) {
            lo = std::min(lo, v.point.x);
            hi = std::max(hi, v.point.x);
        }
    if (lo > hi) return;
    // The line is drawn in 10 from each extreme and cut to whole units: x from 100.6 to 899.2
    // gives 110 to 889.
    const double from = std::trunc(lo + 10), to = std::trunc(hi - 10);
    for (std::int32_t z : layers) out.push_back({sys::PolyVertex(from, z), sys::PolyVertex(to, z)});
}

// ---- slope hoops ----

void CZM_QJGuJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    Pen(draw, colorMode, false);
    draw->PushMatrix();
    draw->Translate(0, 0, elevation);
    draw->DrawBulgeTube(outline.data(), static_cast<int>(outline.size()), 4, 6, startHook, endHook, 10, false);
    draw->PopMatrix();
}

void CZM_QJGuJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || outline.empty()) return;
    const auto& o = outline;
    const auto side = [&](std::size_t i) {
        return sys::Point3d(o[i].point.x, o[i].point.y, o[i].bulge);
    };
    // A closed quad repeats its first vertex as the fifth, and a gap under 10 still counts as
    // closed: an offset of (6,7) gives 85 and passes, (6,8) gives 100 and does not. The bulges go
    // along in z.
    if (o.size() == 5 && o[4].point.Subtract(o[0].point).LengthSquared() < 100 &&
        IsRightAngledQuad(side(0), side(1), side(2), side(3))) {
        visitor->Stirrup(static_cast<std::uint64_t>(Rounded(Distance(o[0], o[1]))),
                         static_cast<std::uint64_t>(Rounded(Distance(o[1], o[2]))), startHook, endHook,
                         sys::ZrRebarBase::Perform::kStirrupRatio);
        return;
    }
    DescribeOutline(o, startHook, endHook, visitor);
}

// An empty outline gives a line from 0 to 0 at the elevation. Truncation goes towards zero, so
// -120.7 becomes -120, and unlike the panel stirrups' lines there is no inset of 10.
void CZM_QJGuJin::ElevationLine(sys::Point2d* first, sys::Point2d* second) const {
    double lo = 0, hi = 0;
    if (!outline.empty()) {
        lo = hi = outline.front().point.x;
        for (const sys::PolyVertex& v : outline) {
            lo = std::min(lo, v.point.x);
            hi = std::max(hi, v.point.x);
        }
    }
    if (first != nullptr) *first = sys::Point2d(std::trunc(lo), elevation);
    if (second != nullptr) *second = sys::Point2d(std::trunc(hi), elevation);
}

// ---- radial bars ----

namespace {

// Case is folded for ASCII letters only and the length must be exactly three, so "LaE" matches but
// "lae " with a trailing blank does not.
bool IsLae(const std::wstring& text) {
    if (text.size() != 3) return false;
    const auto lower = [](wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; };
    return lower(text[0]) == L'l' && lower(text[1]) == L'a' && lower(text[2]) == L'e';
}

// The text is a formula in the diameter: "10*d" with d = 16 gives 160.
int HookLength(const std::wstring& text, int d) {
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    const double r = sys::EvaluateExpression(variables, text.c_str(), &sys::ExpressionBuiltinFunction);
    // DBL_MAX is itself finite, so isfinite alone would let it through; both cases count as no
    // hook.
    if (r == DBL_MAX || !std::isfinite(r)) return 0;
    return sys::TruncatedInt32(r + 0.5);
}

} // namespace

// Besides the lengths, it gives the range of points that BarPath keeps out of four: 0 the top
// hook's end, 1 and 2 the bar's ends, 3 the bottom hook's end. "lae" at an end means no hook point
// there. Top "10*d", bottom "lae" and d = 16 give 160, 0 and the range 0 to 2. Other text that
// evaluates to 0 still widens the range.
void CZM_XieJin::HookLengths(int* top, int* bottom, int* first, int* last) const {
    const int d = gradeDiameter.DiameterInt();
    int t = 0, b = 0, f = 1, l = 2;
    if (!IsLae(topHook)) {
        t = HookLength(topHook, d);
        f = 0;
    }
    if (!IsLae(bottomHook)) {
        b = HookLength(bottomHook, d);
        l = 3;
    }
    if (top != nullptr) *top = t;
    if (bottom != nullptr) *bottom = b;
    if (first != nullptr) *first = f;
    if (last != nullptr) *last = l;
}

void CZM_XieJin::BarPath(std::size_t bar, std::vector<sys::Point3d>& out) const {
    if (bar >= bars.size() || bars[bar].size() < 2) return;
    int top = 0, bottom = 0, first = 1, last = 2;
    HookLengths(&top, &bottom, &first, &last);
    const sys::Point3d p1 = bars[bar][0];
    const sys::Point3d p2 = bars[bar][1];
    // The hook ends start out on the bar's ends, so a hook of length 0 that is still in the range
    // yields a repeated point.
    sys::Point3d path[4] = {p1, p1, p2, p2};
    if (top != 0) {
        const sys::Point2d plan(p2.x - p1.x, p2.y - p1.y);
        const sys::Point2d u = plan.LengthSquared() > 0 ? plan.Normalized() : sys::Point2d();
        // The top hook runs level, away from the bar in plan; for p1 = (0,0,0), p2 = (300,0,-400)
        // and top 160 it ends at (-160,0,0). A vertical bar has no plan direction. The bottom hook
        // drops straight down instead.
        path[0] = p1.Subtract(sys::Point3d(u.x * top, u.y * top, 0));
    }
    if (bottom != 0) path[3] = p2.Subtract(sys::Point3d(0, 0, bottom));
    for (int i = first; i <= last; ++i) out.push_back(path[i]);
}

void CZM_XieJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    Pen(draw, colorMode, false);
    draw->PushMatrix();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        std::vector<sys::Point3d> path;
        BarPath(i, path);
        if (!path.empty()) draw->DrawTube(5, 8, path.data(), static_cast<int>(path.size()), 10, false);
    }
    draw->PopMatrix();
}

void CZM_XieJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr || bars.empty()) return;
    std::vector<sys::Point3d> s;
    BarPath(0, s);
    if (s.size() < 2) return;
    const auto length = [&](std::size_t i) { return static_cast<std::uint64_t>(s[i + 1].Subtract(s[i]).Length() + 0.5); };
    sys::RebarShapeVertex r[4];
    if (s.size() == 2) {
        r[0].length = static_cast<std::int64_t>(length(0));
        visitor->Polyline(r, 2, 0, 0);
        return;
    }
    const sys::Point3d a = s[0].Subtract(s[1]).Normalized();
    const sys::Point3d b = s[1].Subtract(s[2]).Normalized();
    // Both directions are reversed alike, so the angle is the turn at the bend, 0 for a straight
    // run. The clamp keeps rounding from pushing the dot product past 1, where acos yields NaN. A
    // level hook on a bar falling 400 over 300 gives acos(0.6), stored as 53.
    const double angle = std::acos(std::clamp(a.Dot(b), -1.0, 1.0)) * 180 / 3.141592653589793;
    const std::uint64_t l1 = length(0), l2 = length(1);
    r[0].length = static_cast<std::int64_t>(l1);
    r[1].length = static_cast<std::int64_t>(l2);
    r[1].angle = static_cast<std::uint8_t>(static_cast<int>(angle) & 0xFF);
    r[1].flags = static_cast<std::uint16_t>(0x80 | (l2 > l1 ? (1 << 10) : 0));
    if (s.size() == 3) {
        // Code 3 goes to the end with the shorter segment, taken as the hook; equal segments get 0
        // at both ends.
        visitor->Polyline(r, 3, l2 > l1 ? 3 : 0, l2 < l1 ? 3 : 0);
        return;
    }
    r[2].length = static_cast<std::int64_t>(length(2));
    // For a bar falling from a level hook, the turn into the vertical bottom hook is the rest of
    // the right angle: 53.13 leaves 36.87, stored as 36.
    r[2].angle = static_cast<std::uint8_t>(static_cast<int>(90 - angle) & 0xFF);
    r[2].flags = 0x80;
    visitor->Polyline(r, 4, 3, 3);
}

} // namespace pellimor
