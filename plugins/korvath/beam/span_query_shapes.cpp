// The span query's items over the span's plan outline: boxes and outline polygons.
#include "plugins/korvath/beam/span_query_shapes.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_levels.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath::span_query {

using notation::BeamSection;

namespace {

void EnsureOutline(BeamSpanModel& span, const ZrdFoucs* beam)
{
    if (span.outlineCache.empty()) span.BuildOutline(SpanSectionInForce(span, beam).width);
}

double SignedArea(const std::vector<sys::PolyVertex>& polygon)
{
    double twice = 0;
    for (std::size_t i = 0, n = polygon.size(); i < n; ++i) {
        const sys::Point2d& a = polygon[i].point;
        const sys::Point2d& b = polygon[(i + 1) % n].point;
        twice += a.x * b.y - b.x * a.y;
    }
    return twice * 0.5;
}

} // namespace

void ExtendPlanBox(BeamSpanModel& span, const ZrdFoucs* beam, sys::Bound2d* box)
{
    span.BuildOutline(SpanSectionInForce(span, beam).width);
    for (const sys::Point2d& p : span.outlineCache) box->Extend(p);
}

// Item 3.
void ExtendSolidBox(BeamSpanModel& span, const ZrdFoucs* beam, sys::Bound3d* box)
{
    const BeamSection section = SpanSectionInForce(span, beam);
    const int h = section.MaxHeight();
    span.BuildOutline(section.width);
    int top = 0;
    int bottom = 0;
    if (!span.topProfile.empty()) {
        double high = INT_MIN + 1.0;
        double low = INT_MAX;
        for (const sys::Point3d& p : span.topProfile) {
            high = std::max(high, p.z);
            low = std::min(low, p.z);
        }
        top = sys::TruncToInt(high);
        bottom = AddLevels(sys::TruncToInt(low), -h);
    } else {
        OwnOrBeamTop(span, beam, &top);
        bottom = AddLevels(top, -h);
    }
    if (span.outlineCache.empty()) return;
    sys::Bound2d plan;
    for (const sys::Point2d& p : span.outlineCache) plan.Extend(p);
    box->Extend(sys::Point3d(plan.min.x, plan.min.y, bottom));
    box->Extend(sys::Point3d(plan.max.x, plan.max.y, top));
}

// Item 4.
void AppendOutlinePolygon(BeamSpanModel& span, const ZrdFoucs* beam, SpanPolygonList* out)
{
    EnsureOutline(span, beam);
    std::vector<sys::PolyVertex> polygon;
    polygon.reserve(span.outlineCache.size());
    for (const sys::Point2d& p : span.outlineCache) polygon.push_back(sys::PolyVertex{p, 0.0f});
    if (SignedArea(polygon) < 0) std::reverse(polygon.begin(), polygon.end());
    out->push_back(std::move(polygon));
}

void AppendOutlinePoints(BeamSpanModel& span, const ZrdFoucs* beam, SpanPolyline* out)
{
    EnsureOutline(span, beam);
    for (const sys::Point2d& p : span.outlineCache) out->push_back(sys::PolyVertex{p, 0.0f});
}

} // namespace korvath::span_query
