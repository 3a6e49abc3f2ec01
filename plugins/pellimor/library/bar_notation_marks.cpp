/*
 * Connects notation texts to bars by geometry, working in offset coordinates. One route starts at
 * a bar and follows a leader to its text; another starts at a text and goes through its leader to
 * a box round the bars; the third takes the bars inside a given polyline. ApplyBarCountNotation
 * writes the grade and diameter in all three. The two routes that take a bar list remove the bars
 * they serve from it, so a later call with the same list does not overwrite them.
 */
#include "plugins/pellimor/library/bar_notation_marks.h"

#include <algorithm>
#include <limits>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "plugins/pellimor/library/bar_count_notation.h"
#include "plugins/pellimor/library/boxed_bar_groups.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// A corner bar lies within 300 of its corner (squared).
constexpr double kCornerReachSquared = 90000;

double SegmentDistance(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    return DistancePointToSegment(a.x, a.y, b.x, b.y, p.x, p.y, true);
}

// One point per stored vertex. The side from the last vertex back to the first is not represented,
// so callers that need it must handle it themselves.
std::vector<sys::Point2d> Vertices(const sys::CadPolyline& poly, const sys::Matrix44& offset) {
    std::vector<sys::Point2d> v;
    for (int k = 0; k < poly.VertexCount(); ++k) v.push_back(poly.GetVertex(k, &offset).point);
    return v;
}

// Takes the pointer out of the list; the bar itself is not touched.
void Remove(std::vector<DianJin_Base*>& list, const DianJin_Base* bar) {
    list.erase(std::remove(list.begin(), list.end(), bar), list.end());
}

} // namespace

int NotationByLeader(DianJin_Base& bar, const std::vector<const sys::CadEntity*>& geometry,
                     const std::vector<const sys::CadText*>& texts) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    const double gap = CurrentRecognitionTolerances().StirrupGapLimit;
    const sys::Point2d p = bar.Position();
    int leader = -1;
    // The first line or polyline passing within the gap limit of the bar becomes its leader, even
    // if a later one lies closer, so the order of the geometry decides.
    for (std::size_t i = 0; i < geometry.size() && leader == -1; ++i) {
        const sys::CadEntity* e = geometry[i];
        if (e == nullptr) continue;
        if (e->HasTag("poly")) {
            const std::vector<sys::Point2d> v = Vertices(static_cast<const sys::CadPolyline&>(*e), offset);
            for (std::size_t k = 0; k + 1 < v.size(); ++k)
                if (SegmentDistance(p, v[k], v[k + 1]) <= gap) {
                    leader = static_cast<int>(i);
                    break;
                }
        } else if (e->HasTag("line")) {
            const auto& line = static_cast<const sys::CadLine&>(*e);
            if (SegmentDistance(p, line.StartPoint(&offset), line.EndPoint(&offset)) <= gap) leader = static_cast<int>(i);
        }
    }
    if (leader == -1) return -1;
    // A text found directly from the leader is preferred; the leader is followed further when
    // there is none.
    int t = FindLeaderText(*geometry[static_cast<std::size_t>(leader)], texts);
    if (t == -1) t = FollowLeaderToText(leader, -1, geometry, texts, 5);
    if (t == -1) return -1;
    // A text that holds no notation gives a count of 0, which leaves the bar unchanged and is
    // reported like a missing text.
    return ApplyBarCountNotation(texts[static_cast<std::size_t>(t)]->Text(), &bar, nullptr) > 0 ? t : -1;
}

int CornerVertexIndices(std::vector<int>& out, const sys::CadPolyline& polyline) {
    out.clear();
    const std::vector<sys::Point2d> v = Vertices(polyline, *CurrentDrawingOffset());
    const std::size_t n = v.size();
    for (std::size_t k = 0; k < n; ++k) {
        // Adding n before subtracting 1 keeps the unsigned index from wrapping at the first
        // vertex. For (0,0), (100,0), (200,0), (200,200), (0,200) the second vertex lies between
        // its neighbours and is dropped, leaving indices 0, 2, 3 and 4.
        const sys::Point2d& before = v[(k + n - 1) % n];
        const sys::Point2d& after = v[(k + 1) % n];
        if (!PointOnSegment(before.x, before.y, after.x, after.y, v[k].x, v[k].y)) out.push_back(static_cast<int>(k));
    }
    return static_cast<int>(out.size());
}

bool NotationByCornerBox(const sys::CadText& text, const std::vector<const sys::CadEntity*>& geometry,
                         std::vector<DianJin_Base*>& bars) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    const std::wstring& s = text.Text();
    // "4C25+8C20" splits into "4C25" for the corners and "+8C20" for the rest, and wanted becomes
    // 4. Without a "+" the whole text is the first part and the second stays empty.
    const std::size_t plus = s.find(L'+');
    const std::wstring first = s.substr(0, plus);
    const std::wstring second = plus == std::wstring::npos ? std::wstring() : s.substr(plus);
    const int wanted = ApplyBarCountNotation(first, nullptr, nullptr);

    const sys::Point2d at = offset.TransformPoint2d(text.Position());
    const double reach = CurrentRecognitionTolerances().LeaderReach;
    const sys::CadLine* leader = nullptr;
    for (const sys::CadEntity* e : geometry) {
        if (e == nullptr || !e->HasTag("line")) continue;
        const auto& line = static_cast<const sys::CadLine&>(*e);
        if (SegmentDistance(at, line.StartPoint(&offset), line.EndPoint(&offset)) <= reach) {
            leader = &line;
            break;
        }
    }
    // Both early returns come before any bar is moved or given a notation, so a false result
    // leaves the list as it was.
    if (leader == nullptr) return false;
    const sys::Point2d l0 = leader->StartPoint(&offset), l1 = leader->EndPoint(&offset);

    const sys::CadPolyline* box = nullptr;
    std::vector<int> corners;
    for (const sys::CadEntity* e : geometry) {
        if (e == nullptr || !e->HasTag("poly")) continue;
        const auto& poly = static_cast<const sys::CadPolyline&>(*e);
        const std::vector<sys::Point2d> v = Vertices(poly, offset);
        if (v.size() < 2) continue;
        // Ends less than one unit apart count as meeting, which admits an outline that was drawn
        // shut without being marked closed.
        const bool endsMeet = v.front().Subtract(v.back()).LengthSquared() < 1;
        if (!poly.IsClosed() && !endsMeet) continue;
        bool crosses = false;
        for (std::size_t k = 0; k + 1 < v.size() && !crosses; ++k) crosses = SegmentsIntersect(v[k], v[k + 1], l0, l1);
        // The loop above covers the stored sides. The closing side needs its own test when the
        // polyline is marked closed and does not repeat its first vertex.
        if (!crosses && poly.IsClosed() && !v.front().IsEqual(v.back()))
            crosses = SegmentsIntersect(v.back(), v.front(), l0, l1);
        // The box must have as many true corners as the first part has bars, so "4C25" needs a
        // four-cornered one. Each call refills corners, and stopping at the match keeps the
        // indices of the chosen box.
        if (crosses && CornerVertexIndices(corners, poly) == wanted) {
            box = &poly;
            break;
        }
    }
    if (box == nullptr) return false;

    std::vector<sys::Point2d> polygon;
    for (int k : corners) polygon.push_back(box->GetVertex(k, &offset).point);
    std::vector<DianJin_Base*> group;
    // A result of 2 means strictly inside, so a bar on the outline does not join the group.
    for (DianJin_Base* bar : bars)
        if (LocatePointInPolygon(bar->Position(), polygon) == 2) group.push_back(bar);
    // The group leaves the list in a separate step, because the loop above is still walking
    // through it.
    for (const DianJin_Base* bar : group) Remove(bars, bar);

    for (const sys::Point2d& corner : polygon) {
        DianJin_Base* nearest = nullptr;
        double least = std::numeric_limits<double>::infinity();
        for (DianJin_Base* bar : group) {
            const double d = bar->Position().Subtract(corner).LengthSquared();
            if (d < least) {
                least = d;
                nearest = bar;
            }
        }
        // A bar that serves one corner is removed from the group so that it cannot serve another.
        // One lying 40 by 40 from the corner has a squared distance of 3200 and is accepted; at
        // 300 or more the corner goes without a bar.
        if (nearest != nullptr && least < kCornerReachSquared) {
            ApplyBarCountNotation(first, nearest, nullptr);
            Remove(group, nearest);
        }
    }
    if (!second.empty()) {
        for (DianJin_Base* bar : group) ApplyBarCountNotation(second, bar, nullptr);
    } else {
        // With nothing after the "+", the bars left over return to the end of the list, where
        // another text can still reach them.
        bars.insert(bars.end(), group.begin(), group.end());
    }
    return true;
}

int NotationInsidePolygon(const sys::CadPolyline& polyline, const sys::CadText& text,
                          std::vector<DianJin_Base*>& bars) {
    const std::vector<sys::Point2d> polygon = Vertices(polyline, *CurrentDrawingOffset());
    int served = 0;
    for (std::size_t i = 0; i < bars.size();) {
        DianJin_Base* bar = bars[i];
        // The position is tested first, so bars outside keep their grade and diameter. A text
        // without a notation serves none, and all the bars stay in the list.
        if (LocatePointInPolygon(bar->Position(), polygon) == 2 && ApplyBarCountNotation(text.Text(), bar, nullptr) > 0) {
            // After the erase the next bar stands at i, so the index advances only when a bar is
            // kept.
            bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(i));
            ++served;
        } else {
            ++i;
        }
    }
    return served;
}

} // namespace pellimor
