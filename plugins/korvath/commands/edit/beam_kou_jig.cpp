/*
 * Previews a hanger mark under the cursor and finds the beam it would belong to. Draw runs HitBeam
 * to move the cursor point onto a centre line and get its direction, then lays the extent for the
 * current insert mode along that direction. ExtentOf and CentreOffset describe the same five
 * modes, one as two ends and one as a centre, so a change to either has to be made in both.
 */
#include "plugins/korvath/commands/edit/beam_kou_jig.h"

#include <array>
#include <vector>

#include "plugins/korvath/common/entity_operations.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

constexpr double kBesideCursor = 100.0;
constexpr double kLineWidth = 10.0;
constexpr double kTickStep = 50.0;
constexpr double kBarInset = 20.0;

sys::Point2d BeamKouJigPerp(const sys::Point2d& v) { return {-v.y, v.x}; }

std::int64_t CurrentLayer()
{
    sys::Document* document = sys::OpenDocument();
    return document != nullptr ? document->CurrentLayer() : 0;
}

void DrawOpen(sys::WorldDraw* draw, const std::vector<sys::Point2d>& points)
{
    draw->DrawPolyline(points.data(), static_cast<int>(points.size()), kLineWidth, false);
}

} // namespace

// Negative values lie before the cursor along the span. For a width of 300, mode 3 gives -400 to
// -100 and mode 4 gives 100 to 400; an unknown mode is treated as 0.
MarkExtent BeamKouJig::ExtentOf(int insertMode, double width)
{
    switch (insertMode) {
    case 1: return {-width * 0.5, width * 0.5};
    case 2: return {-width, 0.0};
    case 3: return {-width - kBesideCursor, -kBesideCursor};
    case 4: return {kBesideCursor, width + kBesideCursor};
    default: return {0.0, width};
    }
}

// The middle of ExtentOf's range, in whole mm: -250 for mode 3 at width 300. An odd width loses
// half a millimetre, 305 giving a half of 152.
int BeamKouJig::CentreOffset(int insertMode, int width)
{
    const int half = width / 2;
    const int beside = static_cast<int>(kBesideCursor);
    switch (insertMode) {
    case 1: return 0;
    case 2: return -half;
    case 3: return -half - beside;
    case 4: return half + beside;
    default: return half;
    }
}

std::uint64_t BeamKouJig::HitBeam(sys::Point2d& point, sys::Point2d& direction, SpanHit* hit)
{
    static constexpr std::array<const sys::ClassDescriptor*, 1> kClasses = {&ZrdFoucs::ClassDesc};
    const sys::Bound2d box(point);
    std::vector<sys::Entity*> beams;
    CollectEntitiesInBox(kClasses, nullptr, &box, &beams, false);
    const std::int64_t layer = CurrentLayer();
    for (sys::Entity* entity : beams) {
        // Beams on layer 0 are accepted whichever layer is current.
        if (entity->Layer() != 0 && entity->Layer() != layer) continue;
        // Each beam is tried on copies, so a miss changes neither the caller's point and direction
        // nor what the next beam is tested with.
        sys::Point2d p = point;
        sys::Point2d d = direction;
        SpanHit found;
        if (static_cast<ZrdFoucs*>(entity)->LocatePoint(&p, &d, &found, true) != 1) continue;
        point = p;
        direction = d;
        *hit = found;
        return entity->Handle();
    }
    return 0;
}

void BeamKouJig::Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw)
{
    if (draw == nullptr) return;
    sys::Point2d p(cursor.point.x, cursor.point.y);
    // Off any beam the mark is drawn along the x axis.
    sys::Point2d r(1, 0);
    SpanHit hit{};
    HitBeam(p, r, &hit);
    const MarkExtent extent = ExtentOf(insertMode, width);
    const sys::Point2d a = p.Add(r.Multiply(extent.from));
    const sys::Point2d b = p.Add(r.Multiply(extent.to));
    DrawOpen(draw, {a, b});
    const double w = hit.width;
    // The width stays 0 when no beam was hit; the cross lines and the bar need a beam width, so
    // only the plain line is shown.
    if (w == 0.0) return;
    const sys::Point2d across = BeamKouJigPerp(r).Multiply(w / 2);
    // Three cross lines at each end, 0, 50 and 100 outwards from the mark, each as long as the
    // beam is wide.
    for (const double k : {0.0, kTickStep, 2 * kTickStep}) {
        const sys::Point2d atB = b.Add(r.Multiply(k));
        const sys::Point2d atA = a.Subtract(r.Multiply(k));
        DrawOpen(draw, {atB.Add(across), atB.Subtract(across)});
        DrawOpen(draw, {atA.Add(across), atA.Subtract(across)});
    }
    if (kind != kHangerBar) return;
    const sys::Point2d u = r.Normalized();
    // The bent bar keeps 20 inside both faces. For a 300 wide beam it runs at 130 on one side of
    // the centre line under the mark, and each leg crosses to 130 on the other side over a length
    // of 280, then goes 100 straight on.
    const sys::Point2d k = BeamKouJigPerp(u).Multiply(w / 2 - kBarInset);
    const double slope = w - kBarInset;
    DrawOpen(draw, {a.Add(k).Subtract(u.Multiply(slope + kBesideCursor)), a.Add(k).Subtract(u.Multiply(slope)),
                    a.Subtract(k), b.Subtract(k), b.Add(k).Add(u.Multiply(slope)),
                    b.Add(k).Add(u.Multiply(slope + kBesideCursor))});
}

} // namespace korvath
