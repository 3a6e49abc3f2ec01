// sys::MoldWorldDraw3: transformations, face records and their filing.
#include "tolvek/sys/formwork/mold_world_draw3.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/mold_member.h"
#include "tolvek/sys/formwork/mold_numbers.h"
#include "tolvek/sys/formwork/mold_piece.h"

namespace sys {

namespace {

// Steps of about 50 mm along an arc of this radius and sweep (half a step rounds up);
// never below 0.
int ArcSteps(double radius, double sweep) {
    // Radius 1000 over a quarter circle gives 1570.8 / 50 + 0.5 = 31.9, so 31 steps. An arc
    // shorter than 25 mm gives 0, and so does NaN.
    const int n = TruncToInt(radius * sweep / 50.0 + 0.5);
    return n > 0 ? n : 0;
}

// steps + 1 points of the arc from its start angle, in the plane z = 0.
void AppendArcPoints(const Point2d& center, double radius, double start, double sweep, int steps,
                     std::vector<Point3d>& out) {
    for (int j = 0; j <= steps; ++j) {
        // The start angle is taken as it is for j = 0, which also avoids dividing by zero when
        // steps is 0 and only the start point is wanted.
        const double t = j == 0 ? start : start + sweep * j / steps;
        out.emplace_back(center.x + radius * std::cos(t), center.y + radius * std::sin(t), 0.0);
    }
}

} // namespace

// Matrix, matrix stack and normal are left as they stand. With the handle at 0, what is drawn next
// goes to this member.
void MoldWorldDraw3::Init(MoldCollector* collector, MoldMember* member) {
    collector_ = collector;
    member_ = member;
    facetRun_ = 0;
    flags_ = 0;
    memberHandle_ = 0;
}

int MoldWorldDraw3::PushMatrix() {
    stack_.push_back(current_);
    return static_cast<int>(stack_.size());
}

void MoldWorldDraw3::PopMatrix() {
    // A pop without a matching push leaves the current matrix unchanged.
    if (stack_.empty()) return;
    current_ = stack_.back();
    stack_.pop_back();
}

void MoldWorldDraw3::Translate(double dx, double dy, double dz) {
    // The new matrix is the first factor here, in Rotate and in MultMatrix alike, so the order of
    // these calls decides the result.
    current_ = Matrix44::Multiply(Matrix44::Translation(dx, dy, dz), current_);
}

void MoldWorldDraw3::TranslateBy(const Point3d& offset) {
    Translate(offset.x, offset.y, offset.z);
}

void MoldWorldDraw3::Rotate(double angle, const Point3d& axis) {
    current_ = Matrix44::Multiply(Matrix44::Rotation(axis, angle), current_);
}

void MoldWorldDraw3::MultMatrix(const Matrix44& matrix) {
    current_ = Matrix44::Multiply(matrix, current_);
}

Plane3d MoldWorldDraw3::PlaneThrough(const Point3d& p) const {
    // The point must already be transformed; only the normal goes through the current matrix here.
    // Normal and matrix must therefore be set before the draw call.
    return Plane3d(current_.TransformVector3d(normal_), p);
}

void MoldWorldDraw3::File(std::unique_ptr<MoldFace> face) {
    // The collector takes the face only in mode 1 and with a member handle set; otherwise the
    // current member gets it. With neither, the face is destroyed on return.
    if (memberHandle_ != 0 && collector_ && collector_->Mode() == 1)
        collector_->AddFace(memberHandle_, std::move(face));
    else if (member_)
        member_->AddFace(std::move(face));
}

void MoldWorldDraw3::FilePiece(std::unique_ptr<MoldPiece> piece) {
    if (memberHandle_ != 0 && collector_ && collector_->Mode() == 1)
        collector_->AddCylinder(memberHandle_, std::move(piece));
    else if (member_)
        member_->AddPiece(std::move(piece));
}

void MoldWorldDraw3::AddPlanarFace(const Plane3d& plane, std::vector<Point3d> points) {
    // A run starts before its first face is recorded and ends after its last one is filed, so both
    // carry the facet number. Faces drawn in between take it from facetRun_, which outlives the
    // flags.
    if (flags_ & kRunStart) facetRun_ = 1;
    auto face =
        std::make_unique<MoldFace>(static_cast<std::int32_t>(flags_ & 0xFFFFFFFFu), plane, std::move(points));
    face->facet = facetRun_;
    File(std::move(face));
    if (flags_ & kRunEnd) facetRun_ = 0;
    // Cleared only after filing, so the last face of the body still reaches the member of the
    // handle; later ones go to member_.
    if (flags_ & kBodyEnd) memberHandle_ = 0;
}

void MoldWorldDraw3::DrawTriangle(const Point3d& a, const Point3d& b, const Point3d& c) {
    // With both run flags dropped, the triangle neither starts nor ends a run and takes facetRun_
    // as it stands.
    if (HasBothRunFlags()) flags_ &= ~(kRunStart | kRunEnd);
    std::vector<Point3d> points{current_.TransformPoint3d(a), current_.TransformPoint3d(b),
                                current_.TransformPoint3d(c)};
    // Computed in its own statement because the next one moves the points away, and the order in
    // which arguments are evaluated is not fixed.
    const Plane3d plane = PlaneThrough(points[0]);
    AddPlanarFace(plane, std::move(points));
    // Flags hold for one draw call.
    flags_ = 0;
}

void MoldWorldDraw3::DrawPolygon(const Point3d* points, int count) {
    if (!points || count < 3) return;
    if (HasBothRunFlags()) flags_ &= ~(kRunStart | kRunEnd);
    std::vector<Point3d> transformed;
    transformed.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        transformed.push_back(current_.TransformPoint3d(points[i]));
    const Plane3d plane = PlaneThrough(transformed[0]);
    AddPlanarFace(plane, std::move(transformed));
    flags_ = 0;
}

void MoldWorldDraw3::DrawPolygonWithHoles(const PlanarFace& face) {
    if (HasBothRunFlags()) throw "err";
    if (face.loops.empty() || face.loops[0].empty()) {
        flags_ = 0;
        return;
    }
    // The face's own plane is not used: the normal comes from SetNormal as for every face.
    auto out = std::make_unique<MoldFace>(static_cast<std::int32_t>(flags_ & 0xFFFFFFFFu),
                                          PlaneThrough(current_.TransformPoint3d(face.loops[0][0])));
    out->loops.reserve(face.loops.size());
    for (const auto& loop : face.loops) {
        std::vector<Point3d> transformed;
        transformed.reserve(loop.size());
        for (const Point3d& p : loop)
            transformed.push_back(current_.TransformPoint3d(p));
        out->loops.push_back(std::move(transformed));
    }
    File(std::move(out));
    // This face does not pass through AddPlanarFace, so the end of the body is handled here.
    if (flags_ & kBodyEnd) memberHandle_ = 0;
    flags_ = 0;
}

void MoldWorldDraw3::DrawArcWall(const Arc2d& arc, double height) {
    if (HasBothRunFlags()) flags_ &= ~(kRunStart | kRunEnd);
    // Only the centre goes through the matrix. Radius, angles and height are used as given, and
    // the wall stands vertical.
    const Point3d c = current_.TransformPoint3d(Point3d(arc.center.x, arc.center.y, 0.0));
    const double sweep = arc.Sweep();
    // An arc too short for one step files no face, yet the handle and the flags below are still
    // reset.
    const int n = ArcSteps(arc.radius, sweep);
    const double step = n > 0 ? sweep / n : 0.0;
    const double z0 = c.z;
    const double z1 = c.z + height;
    for (int i = 0; i < n; ++i) {
        const double a0 = arc.startAngle + step * i;
        const double a1 = arc.startAngle + step * (i + 1);
        // The direction at half the step is perpendicular to the chord, so the plane contains all
        // four corners of the quad.
        const double mid = a0 + step / 2.0;
        const Point2d p0(c.x + arc.radius * std::cos(a0), c.y + arc.radius * std::sin(a0));
        const Point2d p1(c.x + arc.radius * std::cos(a1), c.y + arc.radius * std::sin(a1));
        Point3d normal(std::cos(mid), std::sin(mid), 0.0);
        // A negative height puts z1 below z0 and reverses the winding of the quad; turning the
        // normal toward the axis keeps the two in agreement.
        if (height < 0.0) normal = normal.Negated();
        std::vector<Point3d> quad{{p0.x, p0.y, z0}, {p1.x, p1.y, z0}, {p1.x, p1.y, z1}, {p0.x, p0.y, z1}};
        const Plane3d plane(normal, quad[0]);
        auto face = std::make_unique<MoldFace>(static_cast<std::int32_t>(flags_ & 0xFFFFFFFFu), plane,
                                               std::move(quad));
        // Set directly rather than through facetRun_, so a run that is open stays as it was.
        face->facet = 1;
        File(std::move(face));
    }
    // Done after the loop, so that all quads of the wall go to the same member.
    if (flags_ & kBodyEnd) memberHandle_ = 0;
    flags_ = 0;
}

void MoldWorldDraw3::DrawArcBand(const Arc2d& arc, double width) {
    // Written as a negation so that a NaN width draws nothing either.
    if (!(width > 10.0)) return;
    if (HasBothRunFlags()) throw "err";
    const double sweep = arc.Sweep();
    const double outer = arc.radius + width / 2.0;
    const double inner = arc.radius - width / 2.0;
    std::vector<Point3d> outerRun, innerRun;
    // Each edge gets steps for its own radius. Radius 1000, width 200 and a quarter circle give 35
    // steps at 1100 and 28 at 900, so an outline of 36 + 29 = 65 points.
    AppendArcPoints(arc.center, outer, arc.startAngle, sweep, ArcSteps(outer, sweep), outerRun);
    AppendArcPoints(arc.center, inner, arc.startAngle, sweep, ArcSteps(inner, sweep), innerRun);
    // Counter-clockwise as seen from the side the normal points to.
    if (current_.TransformVector3d(normal_).z < 0.0)
        std::reverse(outerRun.begin(), outerRun.end());
    else
        std::reverse(innerRun.begin(), innerRun.end());
    // One edge runs forward and the other back, which makes the band a single loop without a hole.
    outerRun.insert(outerRun.end(), innerRun.begin(), innerRun.end());
    // The points are still untransformed here: DrawPolygon applies the matrix, files the face and
    // clears the flags.
    DrawPolygon(outerRun.data(), static_cast<int>(outerRun.size()));
}

void MoldWorldDraw3::DrawCylinder(const Point3d& baseCenter, double radius, double height) {
    if (HasBothRunFlags()) throw "err";
    // Only the base centre is transformed; the axis stays vertical and the radius unscaled.
    FilePiece(MoldPiece::MakeCylinder(current_.TransformPoint3d(baseCenter), radius, height));
    if (flags_ & kBodyEnd) memberHandle_ = 0;
    flags_ = 0;
}

} // namespace sys
