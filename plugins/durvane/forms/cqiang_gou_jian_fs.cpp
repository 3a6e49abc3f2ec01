/*
 * Draws a wall's plan in two parts: the canvas paints outlines, arrows, labels, partition lines
 * and openings, and one shape per segment paints that segment's bars. The shapes hold only the
 * canvas and a segment index and reach the bar lists through the canvas's form at each draw. The
 * form and its wall must therefore be set before BuildShapes, which otherwise adds nothing.
 */
#include "plugins/durvane/forms/cqiang_gou_jian_fs.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/elevation/wall_edge_crossings.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/partition/partition_edge.h"

namespace durvane {

namespace {

// Red goes into the high byte, so RgbWord(255, 0, 0) is 0xFF0000; a Win32 COLORREF has red in the
// low byte.
constexpr int RgbWord(int r, int g, int b) { return (r << 16) | (g << 8) | b; }

void Line(sys::QuickDraw::IRender* renderer, const sys::Point2d& a, const sys::Point2d& b) {
    renderer->DrawLine(a, b);
}

} // namespace

// Only a new copy is supported: given a target it returns null and leaves the target as it was.
sys::QuickDraw::IShape* DuanQiang_Shape::Clone(IShape* target) {
    if (target != nullptr) return nullptr;
    return new DuanQiang_Shape(canvas, segment);
}

void DuanQiang_Shape::Draw(sys::QuickDraw::IRender* renderer, bool) {
    if (renderer == nullptr || canvas == nullptr || canvas->form == nullptr || canvas->form->wall == nullptr) return;
    const Form_QGangJin& form = *canvas->form;
    // A negative segment becomes a huge index here, so the single size test below refuses it too.
    const auto j = static_cast<std::size_t>(segment);
    if (j >= form.verticalBars.size()) return;
    // The dowels are gathered over the whole segment first, because a main bar may come before its
    // dowel in the list.
    std::vector<sys::Point2d> dowels;
    for (const auto& bar : form.verticalBars[j]) {
        if (bar == nullptr) continue;
        for (const QiangBarPoint& point : bar->points) {
            const sys::Point2d p(point.bottom.x, point.bottom.y);
            const bool shown = segment == form.currentSegment && QiangRowAtPoint(p, *form.wall, segment) == form.currentRow;
            renderer->SetColor(shown ? RgbWord(255, 0, 0) : RgbWord(0, 255, 0));
            renderer->FillCircle(p, 8);
            if (bar->IsDowel()) dowels.push_back(p);
        }
    }
    for (const auto& bar : form.verticalBars[j]) {
        if (bar == nullptr || bar->IsDowel()) continue;
        for (const QiangBarPoint& point : bar->points) {
            const sys::Point2d p(point.bottom.x, point.bottom.y);
            bool dowelHere = false;
            // The distance is squared: a dowel 3 units away gives 9 and counts as standing here,
            // one 4 units away gives 16 and does not.
            for (const sys::Point2d& d : dowels) dowelHere = dowelHere || d.Subtract(p).LengthSquared() < 10.0;
            if (dowelHere) continue;
            renderer->SetColor(RgbWord(255, 255, 255));
            // The offset leads from the bar's foot to the partner; when it is zero the ring
            // encloses the bar's own dot.
            const sys::Point2d partner = p.Add(point.offset);
            renderer->DrawCircle(partner, 12);
        }
    }
}

void CQiangGouJian_FS::BuildShapes() {
    if (form == nullptr || form->wall == nullptr) return;
    // The number of shapes is fixed here: a segment added to the wall later has no shape until one
    // is built for it.
    for (std::size_t i = 0; i < form->wall->segments.size(); ++i)
        AddShape(new DuanQiang_Shape(this, static_cast<std::int32_t>(i)));
}

void CQiangGouJian_FS::DrawUnder(IRender* renderer, bool) {
    if (renderer == nullptr || form == nullptr || form->wall == nullptr) return;
    const CQiangGouJian& wall = *form->wall;
    const double t = wall.thickness;
    // A path of 5 points has 4 edges, and path[k + 1] must exist for each k. The empty path is
    // tested first because size() is unsigned and 0 - 1 would wrap.
    const std::size_t n = std::min(wall.segments.size(), wall.path.size() > 0 ? wall.path.size() - 1 : 0);
    for (std::size_t k = 0; k < n; ++k) {
        const sys::Point2d a = wall.path[k].point, b = wall.path[k + 1].point;
        renderer->SetColor(RgbWord(255, 255, 255));
        for (const WallLoopVertices& loop : wall.segments[k].loops) {
            if (!loop.empty()) renderer->DrawBulgePolyline(loop.data(), static_cast<int>(loop.size()), 1.0, true);
        }
        const sys::Point2d m = sys::Point2d::MidPoint(a, b);
        const sys::Point2d d = b.Subtract(a).Normalized();
        const sys::Point2d e = d.Perpendicular();
        // With a thickness of 200 the tip lies 100 ahead of the edge's middle, the two barbs start
        // 100 to either side of the middle, and the shaft starts 300 behind it.
        const sys::Point2d tip = m.Add(d.Multiply(t * 0.5));
        renderer->SetColor(RgbWord(115, 251, 253));
        Line(renderer, m.Add(e.Multiply(t * 0.5)), tip);
        Line(renderer, m.Subtract(e.Multiply(t * 0.5)), tip);
        Line(renderer, tip.Subtract(d.Multiply(400)), tip);
        renderer->SetColor(RgbWord(210, 105, 30));
        // The labels stand the full thickness plus 2 from the axis, 202 for a wall of 200, with 外
        // on the side of the perpendicular.
        const sys::Point2d outer = m.Add(e.Multiply(t + 2)), inner = m.Subtract(e.Multiply(t + 2));
        renderer->DrawText(L"外", 1, outer, 100, 0, 5, 1.0);
        renderer->DrawText(L"内", 1, inner, 100, 0, 5, 1.0);
    }
    // This colour stays in force for both the partition lines and the openings; neither loop sets
    // one of its own.
    renderer->SetColor(RgbWord(255, 0, 0));
    // The partition lines across the wall, where an edge of the floor's partitions crosses an
    // axis edge.
    // The document's answer is the floor's erased flag, not whether it filled the list.
    std::vector<sys::PartitionEdge> edges;
    // Without an open document the list stays empty: no partition lines appear, but the openings
    // are still drawn.
    if (sys::Document* document = OpenDocument(); document != nullptr) document->GetPartitionEdges(wall.BlockId(), &edges);
    for (const sys::PartitionEdge& edge : edges)
        for (std::size_t k = 0; k + 1 < wall.path.size(); ++k) {
            sys::Point2d p;
            if (CrossingOnWallEdge(edge, wall.path[k].ToPolyVertex(), wall.path[k + 1].point, &p) == 0) continue;
            Line(renderer, p.Add(edge.direction.Multiply(t)), p.Subtract(edge.direction.Multiply(t)));
        }
    for (std::size_t k = 0; k < n; ++k) {
        const sys::Point2d a = wall.path[k].point, b = wall.path[k + 1].point;
        const sys::Point2d d = b.Subtract(a).Normalized();
        const sys::Point2d e = d.Perpendicular();
        // Half the thickness without its fraction: 245 gives 122.
        const double w = std::trunc(t * 0.5);
        for (const WallOpening& o : wall.segments[k].openings) {
            // An opening's from and to are distances along the axis from the segment's first
            // point.
            const sys::Point2d s = a.Add(d.Multiply(o.from)), f = a.Add(d.Multiply(o.to));
            const sys::Point2d c1 = s.Subtract(e.Multiply(w)), c2 = f.Subtract(e.Multiply(w));
            const sys::Point2d c3 = f.Add(e.Multiply(w)), c4 = s.Add(e.Multiply(w));
            Line(renderer, c1, c2);
            Line(renderer, c2, c3);
            Line(renderer, c3, c4);
            Line(renderer, c4, c1);
            // The two diagonals cross the opening's rectangle out.
            Line(renderer, c1, c3);
            Line(renderer, c2, c4);
        }
    }
}

} // namespace durvane
