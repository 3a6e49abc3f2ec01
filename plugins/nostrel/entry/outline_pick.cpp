/*
 * Turns lines and polylines picked in the imported drawing into plan segments for an outline.
 * PickOutlineSegments runs the selection with IsLineOrPolyline as its filter and passes an
 * accepted result to CollectCadSegments, which maps the points through the result's matrix and
 * drops edges of no length. Segments are appended, so whatever the caller's vector already holds
 * stays in front.
 */
#include "plugins/nostrel/entry/outline_pick.h"

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace nostrel {

namespace {

constexpr int kAccepted = 1;

// The comparison is exact: two points a fraction of a millimetre apart still count as distinct and
// give an edge.
bool Distinct(const sys::Point2d& a, const sys::Point2d& b) { return a.x != b.x || a.y != b.y; }

void AddPolylineEdges(const sys::CadPolyline& poly, const sys::Matrix44& matrix, std::vector<OutlineSegment>& out) {
    std::vector<sys::Point2d> points;
    // Each vertex is compared with the last one kept, so a run of equal vertices collapses into
    // one. A closed polyline A, A, B, C becomes A, B, C and gives the edges AB, BC and CA; if its
    // last vertex repeats A, the closing edge is left out because BC and CA are already there.
    for (int i = 0; i < poly.VertexCount(); ++i) {
        const sys::Point2d p = poly.GetVertex(i, &matrix).point;
        if (points.empty() || Distinct(points.back(), p)) points.push_back(p);
    }
    for (std::size_t i = 1; i < points.size(); ++i)
        out.emplace_back(points[i - 1], points[i]);
    // A closed polyline of two vertices would only run back over its one edge.
    if (poly.IsClosed() && points.size() > 2 && Distinct(points.back(), points.front()))
        out.emplace_back(points.back(), points.front());
}

} // namespace

bool IsLineOrPolyline(sys::CadEntity* item) {
    return item != nullptr && (item->HasTag("poly") || item->HasTag("line"));
}

bool TextEntityFilter(sys::CadEntity* item) { return item != nullptr && item->HasTag("text"); }

void CollectCadSegments(const sys::PromptCadEntitysResult& result, std::vector<OutlineSegment>& segments) {
    const sys::Matrix44& matrix = result.Matrix();
    for (int i = 0; i < result.Count(); ++i) {
        sys::CadEntity* item = result.At(i);
        if (item == nullptr) continue;
        if (item->HasTag("line")) {
            const auto* line = static_cast<const sys::CadLine*>(item);
            const sys::Point2d a = line->StartPoint(&matrix);
            const sys::Point2d b = line->EndPoint(&matrix);
            if (Distinct(a, b)) segments.emplace_back(a, b);
        } else if (item->HasTag("poly")) {
            AddPolylineEdges(*static_cast<const sys::CadPolyline*>(item), matrix, segments);
        }
    }
}

void PickOutlineSegments(sys::Editor& editor, std::vector<OutlineSegment>& segments, const wchar_t* prompt) {
    sys::PromptCadEntitysResult picked;
    editor.GetCadEntities(picked, prompt != nullptr ? prompt : L"请选择线段", IsLineOrPolyline);
    if (picked.Status() == kAccepted) CollectCadSegments(picked, segments);
}

} // namespace nostrel
