// Span query item 122: where the text of the beam's concentrated notation stands.
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query_shapes.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath::span_query {

// Item 122.
bool AnnotationPoint(BeamSpanModel& span, const ZrdFoucs* beam, sys::Point2d* out)
{
    if (span.labelAnchors.empty())
        span.BuildAnchorLines(sys::TruncToInt(out->x), SpanSectionInForce(span, beam).width, beam);
    if (span.labelAnchors.size() < 4) return false;
    const sys::Point2d p = span.labelAnchors[3].origin;
    const sys::Point2d d = span.labelAnchors[3].direction;
    const sys::Point2d perp(-d.y, d.x);
    *out = sys::Point2d(p.x - perp.x * 800 + d.x * 600, p.y - perp.y * 800 + d.y * 600);
    return true;
}

} // namespace korvath::span_query
