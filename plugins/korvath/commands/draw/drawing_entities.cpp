#include "plugins/korvath/commands/draw/drawing_entities.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

// |cos| above which the two edges of a closed two-vertex polyline are one line.
constexpr double kParallelCos = 0.9999;
// A closed polyline of two vertices whose closing edge bends by a half circle or more is a
// circle (a column, an axis bubble): no straight line of the drawing. Drawn clockwise its
// bulge is negative, and it is no less a circle.
constexpr double kCircleBulge = 0.9997;

// Repeated points are dropped by position alone: two vertices at one place give a segment of
// no length and no direction, which no beam line can be.
bool Distinct(const sys::Point2d& a, const sys::Point2d& b) {
    return a.x != b.x || a.y != b.y;
}

// A closed polyline's edges start with its closing one, from the last vertex to the first.
void AddPolylineEdges(const sys::CadPolyline& poly, const sys::Matrix44& matrix,
                      std::vector<sys::Segment2d>* out) {
    const int n = poly.VertexCount();
    if (poly.IsClosed() && n == 2 && std::abs(poly.GetVertex(1).bulge) > kCircleBulge) return;
    std::vector<sys::Point2d> points;
    for (int i = 0; i < n; ++i) {
        const sys::Point2d p = poly.GetVertex(i, &matrix).point;
        if (points.empty() || Distinct(points.back(), p)) points.push_back(p);
    }
    bool closing = poly.IsClosed() && points.size() >= 2 && Distinct(points.back(), points.front());
    // The two edges of a closed two-vertex polyline lie on each other: one line of the drawing,
    // not two that would pair into a beam of no width.
    if (closing && points.size() == 2) {
        const sys::Point2d a = points[1].Subtract(points[0]).Normalized();
        const sys::Point2d b = points[0].Subtract(points[1]).Normalized();
        if (std::abs(a.Dot(b)) > kParallelCos) closing = false;
    }
    if (closing) out->emplace_back(points.back(), points.front());
    for (std::size_t i = 1; i < points.size(); ++i)
        out->emplace_back(points[i - 1], points[i]);
}

} // namespace

bool IsDrawingLineEntity(sys::CadEntity* item) {
    return item != nullptr && (item->HasTag("poly") || item->HasTag("line"));
}

bool IsDrawingTextEntity(sys::CadEntity* item) {
    return item != nullptr && item->HasTag("text");
}

bool IsDrawingEdgeOrTextEntity(sys::CadEntity* item) {
    return IsDrawingLineEntity(item) || IsDrawingTextEntity(item);
}

int JoinCadTexts(const sys::PromptCadEntitysResult& result, std::wstring* out) {
    out->clear();
    for (int i = 0; i < result.Count(); ++i) {
        sys::CadEntity* item = result.At(i);
        // Only a text item has a text to read; a line picked with the texts gives nothing.
        if (!IsDrawingTextEntity(item)) continue;
        std::wstring piece = static_cast<const sys::CadText*>(item)->Text();
        piece += L"\r\n";
        if (piece.size() > kJoinedTextCapacity) piece.resize(kJoinedTextCapacity);
        out->append(piece);
    }
    return static_cast<int>(std::min<std::size_t>(out->size(), INT_MAX));
}

void CollectCadSegments(const sys::PromptCadEntitysResult& result, std::vector<sys::Segment2d>* out) {
    const sys::Matrix44& matrix = result.Matrix();
    for (int i = 0; i < result.Count(); ++i) {
        sys::CadEntity* item = result.At(i);
        if (item == nullptr) continue;
        if (item->HasTag("line")) {
            const auto* line = static_cast<const sys::CadLine*>(item);
            const sys::Point2d a = line->StartPoint(&matrix);
            const sys::Point2d b = line->EndPoint(&matrix);
            if (Distinct(a, b)) out->emplace_back(a, b);
        } else if (item->HasTag("poly")) {
            AddPolylineEdges(*static_cast<const sys::CadPolyline*>(item), matrix, out);
        }
    }
}

} // namespace korvath
