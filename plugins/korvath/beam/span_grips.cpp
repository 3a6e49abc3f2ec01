// The grips of a span in the plan view and what dragging them does: a vertex grip moves its
// centre-line vertex, an arc grip on the outer edge bends its arc through the drop point.
#include <algorithm>
#include <cmath>

#include "plugins/korvath/beam/arc_through_points.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_item_keys.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/host_access.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace korvath {

namespace {

constexpr int kLeaderAnchor = 3;

sys::Point3d Flat(const sys::Point2d& p) { return sys::Point3d(p.x, p.y, 0.0); }

} // namespace

void BeamSpanModel::GetGrips(const ZrdFoucs* beam, sys::GripArray* grips, int index, bool annotated)
{
    if (grips == nullptr) return;
    const int s = index & span_keys::kSpanIndexMask;
    // A tag holds vertex numbers up to 255: beyond, the number would spill into the kind bits.
    const int n = std::min(static_cast<int>(centreLine.size()), 0x100);
    for (int i = 0; i < n; ++i)
        grips->Add(Flat(centreLine[static_cast<std::size_t>(i)].point), (i << 8) | span_keys::kVertexGrip | s);

    if (HasArcSegment()) {
        const int half = static_cast<int>(SpanSectionInForce(*this, beam).width / 2);
        for (int j = 1; j < n; ++j) {
            const sys::PolyVertex& from = centreLine[static_cast<std::size_t>(j - 1)];
            sys::Arc2d arc;
            if (from.bulge == 0.0f ||
                !sys::Arc2d::FromBulge(from.point, centreLine[static_cast<std::size_t>(j)].point, from.bulge, arc))
                continue;
            sys::Point2d middle;
            ArcMiddlePoint(arc, &middle);
            const sys::Point2d outwards = middle.Subtract(arc.Center()).Normalized();
            grips->Add(Flat(middle.Add(outwards.Multiply(half))), (j << 8) | span_keys::kArcGrip | s);
        }
    }

    if (!annotated || InFormworkEdition()) return;
    // The leader point lives in the display cache; a span not drawn since its last change
    // builds it here, as its drawing would.
    if (labelAnchors.empty() && beam != nullptr)
        BuildAnchorLines(beam->annotationPosition, SpanSectionInForce(*this, beam).width, beam);
    if (labelAnchors.size() == 4) grips->Add(Flat(labelAnchors[kLeaderAnchor].origin), span_keys::kAnnotationGripTag);
}

bool BeamSpanModel::MoveGrip(const ZrdFoucs* beam, int tag, const sys::Point2d& position, const sys::Point2d& move,
                             double scale)
{
    const int k = span_keys::KeyNumber(tag);
    if ((tag & span_keys::kArcGrip) != 0) {
        if (k < 1 || k >= static_cast<int>(centreLine.size())) return false;
        sys::PolyVertex& from = centreLine[static_cast<std::size_t>(k - 1)];
        const sys::Point2d to = centreLine[static_cast<std::size_t>(k)].point;
        sys::Arc2d arc;
        if (from.bulge == 0.0f || !sys::Arc2d::FromBulge(from.point, to, from.bulge, arc)) return false;
        // The grip sits on the outer edge: the arc is fitted there, through the drop point.
        arc.SetRadius(arc.Radius() + SpanSectionInForce(*this, beam).width * 0.5);
        const sys::Point2d start = arc.StartPoint();
        const sys::Point2d end = arc.EndPoint();
        sys::Arc2d fitted = arc;
        ArcThroughPoints(start, end, position.Add(move), &fitted);
        const double bulge = std::tan(fitted.Sweep() / 4.0);
        const bool against = fitted.EndPoint().Subtract(fitted.StartPoint()).Dot(to.Subtract(from.point)) < 0.0;
        if (!std::isfinite(bulge)) return false;
        from.bulge = static_cast<float>(against ? -bulge : bulge);
        ResetCaches();
        // Marks stay measured along the centre line; those a shorter arc leaves behind go.
        const double length = Length();
        marks.erase(std::remove_if(marks.begin(), marks.end(),
                                   [&](const SpanMark& m) { return m.position < 0 || m.position > length; }),
                    marks.end());
        return true;
    }
    if ((tag & span_keys::kVertexGrip) != 0) {
        if (k >= static_cast<int>(centreLine.size())) return false;
        // A drag without a view (a typed edit) measures in millimetres.
        if (!(scale > 0.0) || !std::isfinite(scale)) scale = 1.0;
        MoveVertex(k, position, move, scale);
        return true;
    }
    return false;
}

} // namespace korvath
