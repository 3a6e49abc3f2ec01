/*
 * Straightens the bar dots lying near a dragged line and carries the stirrup corners along. OnLine
 * hands the drag to AlignBarDotsAlongLine, which collects the dots, works out one target per dot
 * without changing anything, and only then records and moves them between BeginRecord and
 * EndRecord. Two dots are set by the crossed outline edge or, failing that, by the axes; more than
 * two by an even step. Afterwards, in one canvas mode, OnLine flips the marks of the outline edges
 * the line crosses.
 */
#include "plugins/pellimor/detail_editor/align_bar_dots.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

// Both comparisons carry a slack of 1, so this is no strict order: with r = 4, (100, 0) and
// (100.5, 19) share a row, since 19 < 20, and each comes out less than the other.
bool AlignOrderLess(int r, const sys::Point2d& a, const sys::Point2d& b) {
    if (std::abs(a.y - b.y) < r + 16)
        return a.x < b.x + 1;
    return a.y < b.y + 1;
}

void AlignBarDotsAlongLine(DaYang_Quick& canvas, const sys::Point2d& a, const sys::Point2d& b, int r) {
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    std::vector<DianJin_TuY*> selected;
    for (DianJin_TuY* d : dots) {
        const sys::Point2d& p = d->Position();
        if (DistancePointToSegment(a.x, a.y, b.x, b.y, p.x, p.y, false) < r)
            selected.push_back(d);
    }
    const BianKuang_TuY* outline = canvas.FirstOutline();
    if (outline == nullptr)
        return;
    // The straight outline edge the line crosses nearest to its start.
    const sys::Segment2d drag(a, b);
    bool crossed = false;
    double nearest = 0;
    sys::Point2d edgeDirection;
    const int n = outline->VertexCount();
    for (int i = 0; i < n; ++i) {
        const sys::PolyVertex& v = outline->Vertex(i).vertex;
        if (std::abs(v.bulge) > 0.001f)
            continue;
        const sys::Point2d e = outline->Vertex((i + 1) % n).vertex.point;
        sys::Point2d x;
        if (drag.Intersect(sys::Segment2d(v.point, e), x) == 0)
            continue;
        const double d = (x - a).Length();
        if (!crossed || d < nearest) {
            nearest = d;
            crossed = true;
            edgeDirection = e - v.point;
        }
    }
    // Starting from the present positions keeps a lone selected dot in place; target runs parallel
    // to selected, index for index.
    std::vector<sys::Point2d> target;
    for (const DianJin_TuY* d : selected)
        target.push_back(d->Position());
    if (selected.size() == 2) {
        const sys::Point2d p0 = selected[0]->Position(), p1 = selected[1]->Position();
        const bool firstNearer = (p0 - a).Length() <= (p1 - a).Length();
        const sys::Point2d nearP = firstNearer ? p0 : p1, farP = firstNearer ? p1 : p0;
        sys::Point2d moved = farP;
        if (!crossed || edgeDirection.Length() == 0) {
            if (std::abs(a.x - b.x) > std::abs(a.y - b.y))
                moved.y = nearP.y;
            else
                moved.x = nearP.x;
        } else {
            const sys::Point2d u = edgeDirection / edgeDirection.Length();
            const sys::Point2d w(-u.y, u.x);
            // With the edge along x, w is (0, 1): a near dot at (100, 50) and a far one at (110,
            // 250) give h = 200, so the far dot goes to (100, 250).
            const double h = std::abs((p0 - p1).Dot(w));
            moved = nearP + w * h;
        }
        target[firstNearer ? 1 : 0] = moved;
    } else if (selected.size() > 2) {
        std::vector<std::size_t> order(selected.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = i;
        // An insertion sort: the order may answer true both ways for dots less than 1
        // apart, which a library sort must not be given; such dots keep their order.
        for (std::size_t i = 1; i < order.size(); ++i) {
            for (std::size_t j = i; j > 0; --j) {
                const sys::Point2d& p = selected[order[j]]->Position();
                const sys::Point2d& q = selected[order[j - 1]]->Position();
                if (!(AlignOrderLess(r, p, q) && !AlignOrderLess(r, q, p)))
                    break;
                std::swap(order[j], order[j - 1]);
            }
        }
        const sys::Point2d q1 = selected[order.front()]->Position(), qn = selected[order.back()]->Position();
        const double steps = static_cast<double>(selected.size() - 1);
        double sx = (qn.x - q1.x) / steps, sy = (qn.y - q1.y) / steps;
        // The cut-off applies to one step, not to the whole run: three dots from (0, 0) to (300,
        // 6) give steps of 150 and 3, the 3 becomes 0, and the last dot lands on (300, 0).
        if (std::abs(sx) < 10)
            sx = 0;
        if (std::abs(sy) < 10)
            sy = 0;
        for (std::size_t u = 0; u < order.size(); ++u)
            target[order[u]] = q1 + sys::Point2d(static_cast<double>(u) * sx, static_cast<double>(u) * sy);
    }
    canvas.BeginRecord();
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    // Which stirrups have a corner on a moving dot is not known at this point, so all are
    // recorded, before anything changes.
    for (GuJin_TuY* s : stirrups)
        canvas.RecordModify(s);
    for (DianJin_TuY* d : selected)
        canvas.RecordModify(d);
    for (std::size_t i = 0; i < selected.size(); ++i) {
        // The stirrup corners are looked up by the dot's old position, so they must move before
        // SetPosition replaces it.
        canvas.MoveStirrupVerticesAt(selected[i]->Position(), target[i]);
        selected[i]->SetPosition(target[i]);
    }
    canvas.EndRecord();
}

} // namespace pellimor

namespace pellimor {

void DaYang_Quick::OnLine(const sys::Point2d& from, const sys::Point2d& to, double tolerance) {
    AlignBarDotsAlongLine(*this, from, to, static_cast<int>(tolerance));
    if (mode != kShapedNodeDetail)
        return;
    BianKuang_TuY* outline = FirstOutline();
    if (outline == nullptr)
        return;
    const int n = outline->VertexCount();
    for (int i = 0; i < n; ++i) {
        OutlineVertex& v = outline->Vertex(i);
        // A second drag over the same edge turns its mark back. An arc edge is tested by its
        // chord.
        if (SegmentsIntersect(from, to, v.vertex.point, outline->Vertex((i + 1) % n).vertex.point))
            v.sideMark = v.sideMark == 0 ? 1 : 0;
    }
}

} // namespace pellimor
