/*
 * Builds one dimension chain from the outlines' coordinates along one axis and turns a typed
 * length back into a change of shape. Recompute fills the sorted coordinate list, and segment i
 * lies between coordinates i and i + 1. Draw asks SegmentPoints where each segment goes and tags
 * it i + 1, the number SetText gets back. SetText then hands over to ResizeCircle or
 * ResizeSegment, which change the outline first, carry stirrups and dots along, and end in the
 * canvas's UpdateFrameChains. Coordinates read before that call may be stale after it.
 */
#include "plugins/pellimor/detail_editor/zhu_wai_kang_bz.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/detail/sill_support_depth.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/geometry/arc_measures.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quick/vector_image.h"
#include "tolvek/sys/quickcanvas/quick_dimension.h"

namespace pellimor {
namespace {

// A bulge is the tangent of a quarter of the arc's angle, so 1 is a half circle and two of them
// close a circle. Arcs of bulge -1, running the other way, do not match.
bool IsCircleOutline(const BianKuang_Base& outline) {
    return outline.VertexCount() == 2 && std::abs(outline.Vertex(0).vertex.bulge - 1.0f) <= 0.01f &&
           std::abs(outline.Vertex(1).vertex.bulge - 1.0f) <= 0.01f;
}

double Along(const sys::Point2d& p, bool horizontal) { return horizontal ? p.x : p.y; }

// The outline's coordinates along the axis: each vertex's, or both ends of an arc edge's
// extent, sorted, near-equal neighbours merged.
void AppendOutlineCoordinates(const BianKuang_Base& outline, bool horizontal, std::vector<float>& out) {
    const int n = outline.VertexCount();
    for (int j = 0; j < n; ++j) {
        const sys::PolyVertex& v = outline.Vertex(j).vertex;
        // An arc can reach beyond its end points, so its extent counts and not its vertex. A
        // flatter edge gives its start only, since its end is the next edge's start.
        if (std::abs(v.bulge) > 0.1f) {
            float minX = 0, minY = 0, maxX = 0, maxY = 0;
            ArcBounds(v, outline.Vertex((j + 1) % n).vertex.point, minX, minY, maxX, maxY);
            out.push_back(horizontal ? minX : minY);
            out.push_back(horizontal ? maxX : maxY);
        } else {
            out.push_back(static_cast<float>(Along(v.point, horizontal)));
        }
    }
    // The list may already hold earlier outlines' coordinates, and these are sorted and merged
    // along with the new ones.
    std::sort(out.begin(), out.end());
    std::size_t k = 0;
    while (out.size() > 1 && k < out.size()) {
        const std::size_t next = (k + 1) % out.size();
        // The lower of two close values goes and k stays, so the survivor meets its next
        // neighbour: 0, 0.4, 300 becomes 0.4, 300.
        if (std::abs(out[next] - out[k]) < 1.0f)
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(k));
        else
            ++k;
    }
}

// The anchored shaped node keeps its reference corner at the origin.
void ReAnchor(DaYang_Quick& canvas) {
    BianKuang_TuY* first = canvas.FirstOutline();
    if (first == nullptr)
        return;
    // Eight vertices give vertex 5 as the reference, more give the midpoint of vertices 5 and 8.
    // With fewer there is no such corner and nothing moves.
    const int n = first->VertexCount();
    sys::Point2d ref;
    if (n == 8)
        ref = first->Vertex(5).vertex.point;
    else if (n > 8)
        ref = (first->Vertex(5).vertex.point + first->Vertex(8).vertex.point) * 0.5;
    else
        return;
    const float dx = static_cast<float>(ref.x), dy = static_cast<float>(ref.y);
    if (dx == 0.0f && dy == 0.0f)
        return;
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    for (DianJin_TuY* d : dots)
        d->ShiftOrigin(dx, dy);
    std::vector<GuJin_TuY*> stirrups;
    canvas.CollectStirrups(stirrups);
    for (GuJin_TuY* s : stirrups)
        s->ShiftOrigin(dx, dy);
    std::vector<Parent_Shapedata*> lines;
    canvas.CollectLineItems(lines);
    // Line items that are not a DY_Base are passed over and stay where they are.
    for (Parent_Shapedata* l : lines)
        if (auto* record = dynamic_cast<DY_Base*>(l))
            record->ShiftOrigin(dx, dy);
    first->ShiftOrigin(dx, dy);
}


// A point on a bar-line edge, to be put back at its parameter after a stretch.
struct TrackedPoint {
    // Borrowed from a stirrup path or a list of dot positions, neither of which may reallocate
    // before the point is written back.
    sys::Point2d* point = nullptr;
    // Owned by the outline. The edge must outlive the tracking, because its ends are read again
    // after the stretch.
    const Line* edge = nullptr;
    // Share of the way from the edge's start to its end: at 0.25, a point 100 along an edge of 400
    // lands at 150 once the edge is 600 long.
    float t = 0;
};

// The first edge that holds the point wins, so a point on a corner shared by two edges is recorded
// once. A point on no edge is not recorded and gets no new place from its parameter.
bool TrackOnBarLine(const std::vector<BianKuang_TuY*>& outlines, sys::Point2d* p, std::vector<TrackedPoint>& out) {
    for (const BianKuang_TuY* outline : outlines) {
        for (const auto& edge : outline->Edges()) {
            float t = 0;
            if (PointOnEdgeParam(*p, *edge, t)) {
                out.push_back({p, edge.get(), t});
                return true;
            }
        }
    }
    return false;
}

} // namespace

void ZhuWaiKangBZ::Recompute() {
    // Cleared before the null check, so a chain without a drawing ends up empty and not stale.
    coordinates_.clear();
    skipped_.clear();
    if (ownerDrawing == nullptr)
        return;
    DaYang_Quick& canvas = *ownerDrawing;
    const int mode = canvas.mode;
    // Must come before the coordinates are gathered, as it moves the outline they are read from.
    if (mode == kAnchoredShapedNodeDetail)
        ReAnchor(canvas);
    std::vector<BianKuang_TuY*> outlines;
    canvas.CollectOutlines(outlines);
    const bool door = mode == kDoorSillDetail || mode == kDoorLintelDetail;
    for (const BianKuang_TuY* outline : outlines) {
        if (!door && IsCircleOutline(*outline)) {
            const sys::Point2d v0 = outline->Vertex(0).vertex.point, v1 = outline->Vertex(1).vertex.point;
            if (horizontal_) {
                // The two vertices are taken as the ends of the vertical diameter, so the x extent
                // is their x plus and minus half the height: (300, 0) and (300, 600) give 0 and
                // 600.
                const double h = std::trunc(v1.y - v0.y) * 0.5;
                coordinates_.push_back(static_cast<float>(v0.x - h));
                coordinates_.push_back(static_cast<float>(v0.x + h));
            } else {
                coordinates_.push_back(static_cast<float>(v0.y));
                coordinates_.push_back(static_cast<float>(v1.y));
            }
            continue;
        }
        AppendOutlineCoordinates(*outline, horizontal_, coordinates_);
        if (door) {
            // Splits the sill's height at the support depth: 0 and 300 with a depth of 100 become
            // 0, 100, 300. Segment 0 is then the part Draw labels as the slab.
            if (mode == kDoorSillDetail && !horizontal_ && !coordinates_.empty())
                coordinates_.insert(coordinates_.begin() + 1, coordinates_[0] + static_cast<float>(SillSupportDepth()));
        } else {
            // Marks the gap after this outline. If 0, 300 is followed by an outline at 500, 800,
            // segment 1 from 300 to 500 is no part of either and is not dimensioned. The last
            // outline's mark lies past the final segment and does no harm.
            skipped_.push_back(CoordinateCount() - 1);
        }
    }
}

bool ZhuWaiKangBZ::SegmentPoints(int i, sys::Point2d& p1, sys::Point2d& p2, double& offset) const {
    if (ownerDrawing == nullptr || i < 0 || i + 1 >= CoordinateCount())
        return false;
    const int mode = ownerDrawing->mode;
    sys::Bound2d box;
    ownerDrawing->FrameBounds(box);
    if (box.IsEmpty())
        return false;
    const double a = Coordinate(i), b = Coordinate(i + 1);
    if (mode == kDoorSillDetail || mode == kDoorLintelDetail) {
        // The far point lies 0.1 beyond, so that a length just short of a millimetre shows
        // the whole value.
        const bool far = horizontal_ || mode == kDoorSillDetail;
        const double b1 = far ? b + 0.1 : b;
        if (horizontal_) {
            p1 = {a, box.max.y + 100};
            p2 = {b1, box.max.y + 100};
            // Draw applies the offset to the left of p1 to p2. Going along +x that is upwards, so
            // the line lies 140 above the box; going along +y, -40 moves it right, to 60 from the
            // box.
            offset = 40;
        } else {
            p1 = {box.min.x - 100, a};
            p2 = {box.min.x - 100, b1};
            offset = -40;
        }
        return true;
    }
    if (std::find(skipped_.begin(), skipped_.end(), i) != skipped_.end())
        return false;
    // These two segments of the anchored node's vertical chain are left undrawn, though their
    // coordinates stay in the list and keep the numbering.
    if (mode == kAnchoredShapedNodeDetail && !horizontal_ && (i == 0 || i == 3))
        return false;
    if (horizontal_) {
        p1 = {a, box.min.y - 100};
        p2 = {b, box.min.y - 100};
    } else {
        p1 = {box.min.x - 200, a};
        p2 = {box.min.x - 200, b};
    }
    offset = -40;
    return true;
}

void ZhuWaiKangBZ::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (ownerDrawing == nullptr || ownerDrawing->hidden || renderer == nullptr)
        return;
    const int mode = ownerDrawing->mode;
    sys::QuickDimension style;
    // Extension lines start at the measured points; lines run past each other by the mode's offset.
    style.pointGap = 0;
    style.tickSize = 20;
    style.textHeight = 70;
    style.textGap = 10;
    style.color = 0x00FF00;
    style.valueScale = 1;
    style.overshoot = mode == kDoorSillDetail ? 20 : 40;
    for (int i = 0; i + 1 < CoordinateCount(); ++i) {
        sys::Point2d p1, p2;
        double offset = 0;
        if (!SegmentPoints(i, p1, p2, offset))
            continue;
        // The slab segment is drawn under key 0, which SetText turns away, so its thickness cannot
        // be typed over here.
        const bool slab = mode == kDoorSillDetail && !horizontal_ && i == 0;
        style.textFormat = slab ? L"底板厚" : L"";
        renderer->SetColor(0xFFFFFF);
        // The key i + 1 is also the index of the segment's upper coordinate, which is what
        // ResizeSegment expects.
        renderer->SetTextKey(slab ? 0 : i + 1);
        const sys::Point2d d = p2 - p1;
        const double length = d.Length();
        // Two coinciding points have no direction, and the normal below divides by the length.
        if (length <= 0)
            continue;
        const sys::Point2d left(-d.y / length, d.x / length);
        style.DrawAligned(renderer, p1, p2, p1 + left * offset);
    }
    renderer->SetTextKey(0);
}

void ZhuWaiKangBZ::SetText(std::uint64_t segment, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    if (ownerDrawing == nullptr || text == nullptr)
        return;
    const double b = sys::ParseDouble(text);
    // With one segment, a length of zero would flatten the whole outline, so it is refused. In a
    // longer chain zero is let through.
    if (CoordinateCount() == 2 && std::abs(b) < 0.001)
        return;
    // Compared as 64-bit values, so that an oversized tag is rejected before the cast to int
    // below.
    if (segment < 1 || segment >= static_cast<std::uint64_t>(CoordinateCount()))
        return;
    DaYang_Quick& drawing = *ownerDrawing;
    BianKuang_TuY* first = drawing.FirstOutline();
    if (first == nullptr)
        return;
    std::vector<GuJin_TuY*> stirrups;
    drawing.CollectStirrups(stirrups);
    std::vector<DianJin_TuY*> dots;
    drawing.CollectBarDots(dots);
    // The recording is opened and the objects are registered before anything changes; every return
    // above comes earlier, so no record is left open.
    if (canvas != nullptr) {
        canvas->BeginRecord();
        canvas->RecordModify(this);
        canvas->RecordModify(first);
        for (GuJin_TuY* s : stirrups)
            canvas->RecordModify(s);
        for (DianJin_TuY* d : dots)
            canvas->RecordModify(d);
    }
    // A circle has just its diameter to change, so the segment number does not matter and either
    // chain may be typed over.
    if (IsCircleOutline(*first))
        ResizeCircle(b);
    else
        ResizeSegment(static_cast<int>(segment), b);
    if (canvas != nullptr)
        canvas->EndRecord();
}

void ZhuWaiKangBZ::ResizeCircle(double diameter) {
    DaYang_Quick& drawing = *ownerDrawing;
    ZhuWaiKangBZ* h = drawing.HorizontalChain();
    ZhuWaiKangBZ* v = drawing.VerticalChain();
    BianKuang_TuY* circle = drawing.FirstOutline();
    if (h == nullptr || v == nullptr || circle == nullptr || h->CoordinateCount() < 2 || v->CoordinateCount() < 2)
        return;
    // Copied now, because UpdateFrameChains below renews both chains and the old extent is needed
    // to scale from.
    const double x0 = h->Coordinate(0), x1 = h->Coordinate(1), y0 = v->Coordinate(0), y1 = v->Coordinate(1);
    // Vertex 0 stays put; with it at y 0, the y of vertex 1 is the diameter itself.
    circle->Vertex(1).vertex.point.y = diameter;
    circle->OffsetEdges(drawing.BarLineCover());
    drawing.UpdateFrameChains();
    // Stirrups and dots are scaled within the square 40 inside the circle's box on each side.
    // Going from 600 to 800 with the bottom at 0, a dot at y 560 has ratio (560 - 40) / 520 = 1
    // and lands at 40 + 720 = 760.
    const double D = diameter - 80;
    const double gx = std::trunc(x0 + 40), wx = std::trunc(x1 - 40) - gx;
    const double gy = std::trunc(y0 + 40), wy = std::trunc(y1 - 40) - gy;
    // A circle no wider than its two covers has nothing inside to scale.
    if (wx == 0 || wy == 0)
        return;
    const double X0 = h->Coordinate(0), Y0 = v->Coordinate(0);
    auto scaled = [&](const sys::Point2d& p) {
        const float rx = static_cast<float>((p.x - gx) / wx), ry = static_cast<float>((p.y - gy) / wy);
        return sys::Point2d(X0 + 40 + D * rx, Y0 + 40 + D * ry);
    };
    std::vector<GuJin_TuY*> stirrups;
    drawing.CollectStirrups(stirrups);
    for (GuJin_TuY* s : stirrups)
        for (sys::PolyVertex& pv : s->MutablePath())
            pv.point = scaled(pv.point);
    std::vector<DianJin_TuY*> dots;
    drawing.CollectBarDots(dots);
    for (DianJin_TuY* d : dots)
        d->SetPosition(scaled(d->Position()));
}

// Here a is the index of the segment's upper coordinate, from 1 on. Points on the bar line are
// recorded first, then the outlines are stretched, then the points are put back at their
// parameters on the moved edges.
void ZhuWaiKangBZ::ResizeSegment(int a, double length) {
    if (ownerDrawing == nullptr || a < 1 || a >= CoordinateCount())
        return;
    DaYang_Quick& drawing = *ownerDrawing;
    std::vector<BianKuang_TuY*> outlines;
    drawing.CollectOutlines(outlines);
    std::vector<GuJin_TuY*> stirrups;
    drawing.CollectStirrups(stirrups);
    std::vector<DianJin_TuY*> dots;
    drawing.CollectBarDots(dots);

    std::vector<TrackedPoint> tracked;
    for (GuJin_TuY* s : stirrups)
        for (sys::PolyVertex& pv : s->MutablePath())
            TrackOnBarLine(outlines, &pv.point, tracked);
    // Filled completely before tracking starts, since tracked keeps pointers into it.
    std::vector<sys::Point2d> dotPositions;
    dotPositions.reserve(dots.size());
    for (const DianJin_TuY* d : dots)
        dotPositions.push_back(d->Position());
    for (sys::Point2d& p : dotPositions)
        TrackOnBarLine(outlines, &p, tracked);

    // Shaped nodes are stretched from the segment's lower coordinate, the other modes from its
    // upper one.
    const bool backwards = drawing.mode == kShapedNodeDetail || drawing.mode == kAnchoredShapedNodeDetail;
    const double from = Coordinate(a - 1), to = Coordinate(a);
    // Signed: typing 400 over a segment from 0 to 300 gives 100, typing 250 gives -50.
    const double delta = length - (to - from);
    const float c = static_cast<float>(backwards ? from : to), d = static_cast<float>(delta);
    for (BianKuang_TuY* outline : outlines) {
        if (horizontal_) backwards ? outline->StretchMinusX(c, d) : outline->StretchPlusX(c, d);
        else backwards ? outline->StretchMinusY(c, d) : outline->StretchPlusY(c, d);
    }

    // The open ends of a stirrup, kept as vectors from their neighbouring vertices so that the
    // legs hold their length and direction. Indices 4 and 5 need a path of six vertices, for which
    // HasHorizontalEndLegs has to stand.
    struct Tails {
        GuJin_TuY* stirrup;
        sys::Point2d first, last;
    };
    std::vector<Tails> tails;
    for (GuJin_TuY* s : stirrups) {
        if (!s->HasHorizontalEndLegs())
            continue;
        const auto& p = s->Path();
        tails.push_back({s, p[0].point - p[1].point, p[5].point - p[4].point});
    }
    // The edges already have their new ends here, which is why the end points are read now and not
    // when the point was tracked.
    for (const TrackedPoint& tp : tracked) {
        const sys::Point2d s = tp.edge->Start(), e = tp.edge->End();
        *tp.point = s + (e - s) * static_cast<double>(tp.t);
    }
    // Follows the restore loop because vertices 1 and 4 must be in their new places. A leg from
    // (40, -160) to (100, -160) stays 60 long wherever vertex 1 went.
    for (const Tails& t : tails) {
        auto& p = t.stirrup->MutablePath();
        p[0] = sys::PolyVertex(p[1].point + t.first, 0.0f);
        p[5] = sys::PolyVertex(p[4].point + t.last, 0.0f);
    }
    // Dots that were on no bar line get their old position back unchanged.
    for (std::size_t i = 0; i < dots.size(); ++i)
        dots[i]->SetPosition(dotPositions[i]);

    // Left until the tracked edges are no longer needed, as tracked holds plain pointers to them
    // while the outline's vertices and bar line are reworked.
    for (BianKuang_TuY* outline : outlines) {
        outline->RemoveCollinearVertices();
        outline->OffsetEdges(drawing.BarLineCover());
    }
    drawing.UpdateFrameChains();
}

void ZhuWaiKangBZ::AddToImage(sys::VectorImage* image) {
    if (image == nullptr || ownerDrawing == nullptr)
        return;
    image->SetLineWidth(1);
    const int mode = ownerDrawing->mode;
    if (ownerDrawing->hidden || (mode != kDoorSillDetail && mode != kDoorLintelDetail))
        return;
    sys::Bound2d box;
    ownerDrawing->FrameBounds(box);
    if (box.IsEmpty())
        return;
    for (int i = 0; i + 1 < CoordinateCount(); ++i) {
        // The value is cut to a whole number below, so 0.1 is added to keep 299.95 from showing as
        // 299.
        const double a = Coordinate(i), b = Coordinate(i + 1) + 0.1;
        const sys::Point2d p1 = horizontal_ ? sys::Point2d(a, box.max.y + 100) : sys::Point2d(box.min.x - 100, a);
        const sys::Point2d p2 = horizontal_ ? sys::Point2d(b, box.max.y + 100) : sys::Point2d(box.min.x - 100, b);
        image->SetColor(0xFFFFFF);
        RecordDimension(*image, p1, p2, 80, static_cast<int>((p2 - p1).Length()), !horizontal_);
    }
}

void ZhuWaiKangBZ::RecordDimension(sys::VectorImage& image, const sys::Point2d& p1, const sys::Point2d& p2, double s,
                                   int value, bool flip) {
    // The ticks leave the width at 0.05 s, so every dimension starts by setting it back.
    image.SetLineWidth(1);
    const sys::Point2d v = p2 - p1;
    if (v.Length() == 0)
        return;
    const sys::Point2d d = v / v.Length();
    // The normal points left of p1 to p2. A vertical chain passes flip, which turns it from -x to
    // +x.
    sys::Point2d n(-d.y, d.x);
    if (flip)
        n = -n;
    const auto line = [&](const sys::Point2d& a, const sys::Point2d& b) {
        image.AddLine(static_cast<float>(a.x), static_cast<float>(a.y), static_cast<float>(b.x), static_cast<float>(b.y));
    };
    line(p1 - d * (0.3 * s), p2 + d * (0.3 * s));
    // The longer part faces the outline for both chains: at s = 80 a horizontal dimension's mark
    // runs from 56 below the line to 24 above, a flipped vertical one's from 24 left to 56 right.
    for (const sys::Point2d& p : {p1, p2})
        line({p.x - 0.3 * s * n.x, p.y - 0.7 * s * n.y}, {p.x + 0.7 * s * n.x, p.y + 0.3 * s * n.y});
    image.SetLineWidth(static_cast<float>(0.05 * s));
    const double c = std::sqrt(0.5);
    // The direction turned by 45 degrees; the tick reaches 0.15 s to each side of the point.
    sys::Point2d t((d.x - d.y) * c, (d.x + d.y) * c);
    if (flip)
        t = -t;
    for (const sys::Point2d& p : {p1, p2})
        line(p - t * (0.15 * s), p + t * (0.15 * s));
    const std::wstring text = std::to_wstring(value);
    // The text sits opposite the longer marks, 30 above a horizontal line or 40 left of a flipped
    // vertical one.
    const sys::Point2d mid = (p1 + p2) * 0.5;
    image.AddText(static_cast<float>(mid.x - 40 * n.x), static_cast<float>(mid.y + 30 * n.y), text.c_str(), 50,
                  static_cast<float>(d.Angle()), 5, 1.0f);
}

} // namespace pellimor
