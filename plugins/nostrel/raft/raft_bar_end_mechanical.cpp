// The symbols and the sketch text of a raft bar's mechanical end: couplers drawn as sleeves,
// threads as strokes across the bar.
#include <cstddef>
#include <cstring>

#include "plugins/nostrel/raft/raft_bar_end.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"

namespace nostrel {

namespace {

constexpr int kReverseCoupler = 5;
constexpr int kThread = 6;
// In plan and in 3D the symbols are laid back from the bar end against d, so d must have length 1
// for these sizes to hold.
constexpr double kSleeve = 120;
constexpr double kHalfStroke = 80;
constexpr double kPitch = 60;
constexpr double kSleeveWidth = 75;
constexpr double kStrokeWidth = 20;
constexpr double kInnerBend = 8;
constexpr int kTubeSegments = 15;

void Stroke(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, double width) {
    const sys::Point2d points[2] = {a, b};
    draw->DrawPolyline(points, 2, width, false);
}

void Tube(sys::WorldDraw* draw, double radius, const sys::Point3d& a, const sys::Point3d& b) {
    const sys::Point3d points[2] = {a, b};
    draw->DrawTube(radius, kInnerBend, points, 2, kTubeSegments, false);
}

sys::Point3d Raised(const sys::Point3d& p, double dz) { return sys::Point3d(p.x, p.y, p.z + dz); }

} // namespace

void RaftBarEnd::DrawMechanical2d(sys::WorldDraw* draw, const sys::Point2d& d, const sys::Point2d& p) const {
    const int kind = MechanicalKind();
    if (draw == nullptr || kind == 0) return;
    const sys::Point2d n = d.Perpendicular();
    if (kind == kCoupler || kind == kReverseCoupler) {
        Stroke(draw, p, p - d * kSleeve, kSleeveWidth);
        // The stroke changes sides, from 80 on the n side at the bar end to 80 on the other side
        // at the far end, so it shows beyond the 75 wide sleeve.
        if (kind == kReverseCoupler) Stroke(draw, p + n * kHalfStroke, p - d * kSleeve - n * kHalfStroke, kStrokeWidth);
        return;
    }
    // Threads: the third stroke ends where the sleeve would.
    const sys::Point2d slant = kind == kThread ? sys::Point2d(0, 0) : d * kPitch;
    // The strokes start 0, 60 and 120 behind p. A slanted one also ends 60 further back than it
    // starts, level with the start of the next.
    for (int k = 0; k < 3; ++k) {
        const sys::Point2d back = d * (kPitch * k);
        Stroke(draw, p + n * kHalfStroke - back, p - n * kHalfStroke - slant - back, kStrokeWidth);
    }
}

void RaftBarEnd::DrawMechanical3d(sys::WorldDraw* draw, const sys::Point3d& d, const sys::Point3d& p) const {
    const int kind = MechanicalKind();
    if (draw == nullptr || kind == 0) return;
    if (kind == kCoupler || kind == kReverseCoupler) {
        Tube(draw, 12, p, p - d * kSleeve);
        // Raised works along z whatever the bar's direction: the thin rod drops from 30 above the
        // axis to 30 below it and so comes out of the sleeve of radius 12 at both ends.
        if (kind == kReverseCoupler) Tube(draw, 6, Raised(p, 30), Raised(p - d * kSleeve, -30));
        return;
    }
    if (kind == kThread) {
        // The last ring runs from 110 to 120, so the thread takes the same length as the sleeve;
        // the tilted rings below do too, with 112 + 8.
        for (const double from : {0.0, 55.0, 110.0}) Tube(draw, 12, p - d * from, p - d * (from + 10));
        return;
    }
    for (const double from : {0.0, 56.0, 112.0}) Tube(draw, 15, Raised(p - d * from, -5), Raised(p - d * (from + 8), 5));
}

void RaftBarEnd::DescribeMechanical(sys::RebarShapeVertex* vertex) const {
    MarkMechanicalKind(vertex);
    WriteMechanicalText(vertex);
}

namespace {

// The marker's kind, whether it is one of the four or not.
int MarkedKind(const std::vector<RaftBarEndSegment>& segments) {
    // In a leg lastLength is a length, so both tests must hold before it is read as a kind.
    const bool marker = segments.size() == 1 && segments.front().length == RaftBarEnd::kMechanicalMark;
    return marker ? segments.front().lastLength : 0;
}

} // namespace

void RaftBarEnd::MarkMechanicalKind(sys::RebarShapeVertex* vertex) const {
    if (vertex == nullptr) return;
    const int kind = MarkedKind(segments);
    // Bits 3 to 6 are cleared first so that an earlier kind cannot mix with the new one; the other
    // flags stay. Kind 5 gives 0x28, legs give 0.
    vertex->flags = static_cast<std::uint16_t>((vertex->flags & ~0x0078) | ((kind & 0x0F) << 3));
}

void RaftBarEnd::WriteMechanicalText(sys::RebarShapeVertex* vertex) const {
    if (vertex == nullptr) return;
    const int kind = MarkedKind(segments);
    const char16_t* text = kind == 4 ? u"套" : kind == 5 ? u"反套" : kind == 6 ? u"丝" : kind == 7 ? u"反丝" : nullptr;
    if (text == nullptr) return;
    // The record is packed: its text is written as bytes, never through a char16_t reference.
    char16_t units[5] = {};
    for (int i = 0; i < 5 && text[i] != 0; ++i) units[i] = text[i];
    // The whole array is copied, zeros included, so nothing of a longer earlier text is left
    // behind the new one.
    std::memcpy(reinterpret_cast<unsigned char*>(vertex) + offsetof(sys::RebarShapeVertex, text), units, sizeof units);
}

} // namespace nostrel
