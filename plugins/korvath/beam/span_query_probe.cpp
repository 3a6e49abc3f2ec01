// Span query item 9: the highest and lowest horizontal faces of the span's body above a plan
// point.
#include <algorithm>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query_shapes.h"
#include "tolvek/sys/solid/loop_face.h"

namespace korvath::span_query {

// Item 9.
bool Probe(BeamSpanModel& span, const ZrdFoucs* beam, SpanProbe* out)
{
    if (out->probe == nullptr) return false;
    std::vector<sys::LoopFace> faces;
    span.BuildBodyFaces(faces, beam, kSpanTopBottom, true);
    constexpr double kNoTop = -2147483647.0;
    constexpr double kNoLow = 1.79769e+308;
    double top = kNoTop;
    double low = kNoLow;
    sys::Point3d& probe = *out->probe;
    for (const sys::LoopFace& face : faces) {
        if (face.loops.empty() || face.loops.front().empty()) continue;
        const double z = face.loops.front().front().z;
        probe.z = z;
        const double nz = face.plane.normal.z;
        if ((nz > 0.9997 || nz < -0.9997) && face.Contains(probe)) {
            low = std::min(low, z);
            top = std::max(top, z);
        }
    }
    if (low == kNoLow || top == kNoTop) {
        out->found = 0;
        return false;
    }
    probe.x = top;
    probe.y = low;
    out->found = 1;
    return true;
}

} // namespace korvath::span_query
