// sys::TubeNode: the legs and fillets of a tube along a 3D polyline.
#include "tolvek/sys/draw/tube_node.h"

#include <cmath>

#include "tolvek/sys/draw/draw_steps.h"
#include "tolvek/sys/geometry/angle.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {

namespace {

// Ten degrees in radians, the same unit as bendAngle.
constexpr double kTenDegrees = 0.17453292519943295;

double Fraction(double v) {
    // Because floor rounds down, the result is never negative: 2.3 gives 0.3 and -0.25 gives 0.75.
    return v - std::floor(v);
}

} // namespace

// Set must run on both legs before Link, which reads their directions and writes the fillet values
// that are cleared here.
void TubeNode::Set(const Point3d& from, const Point3d& to) {
    next = nullptr;
    end = to;
    direction = to.Subtract(from).Normalized();
    // The offset projected on its own unit direction is the distance between the two points.
    length = direction.Dot(to.Subtract(from));
    bendAngle = 0.0;
    setback = 0.0;
    filletCentre = Point3d();
}

void TubeNode::Link(TubeNode& previous, TubeNode& node, double radius) {
    // Chained before the early return below, so a corner without a fillet still leads on to the
    // next leg.
    previous.next = &node;
    // Cosine of the interior angle: the first direction is reversed so that both vectors point
    // away from the corner.
    const double c = previous.direction.Negated().Dot(node.direction);
    // Near 1 or -1 the interior angle nears 0 or pi. Returning here keeps the sine and tangent of
    // its half away from zero, and the fillet fields stay as Set left them.
    if (std::fabs(c) >= 0.9848) return;
    const double interior = std::acos(c);
    // For a right angle and radius 50, the half angle is 45 degrees, so the setback is 50 and the
    // centre lies 70.7 from the corner along the bisector. Whether the legs are long enough for
    // the setback is tested only when drawing.
    previous.setback = radius / std::tan(interior / 2);
    previous.filletCentre = previous.end.Add(
        node.direction.Subtract(previous.direction).Normalized().Multiply(radius / std::sin(interior / 2)));
    previous.bendAngle = kPi - interior;
}

int TubeNode::FilletSteps() const {
    return StepCount(bendAngle / kTenDegrees);
}

bool TubeNode::DrawStraight(TubeEmitter& out, const TubeNode* previous, const Point3d& start,
                            TubeProfile& profile, double& v) const {
    const double back = previous != nullptr ? previous->setback : 0.0;
    const Point3d legStart = start.Add(direction.Multiply(back));
    // A leg gives up length at both ends: 100 long, with 30 taken by the previous fillet and 20 by
    // its own, it leaves 50, and v advances by 0.5.
    const double len = length - setback - back;
    if (!(len > 1.0)) return false;
    const double w = v + len / 100;
    const Point3d along = direction.Multiply(len);
    out.PushMatrix();
    out.TranslateBy(legStart);
    out.BeginStrip();
    for (int j = 0; j < profile.Size(); ++j) {
        out.SetNormal(profile.normals[j]);
        out.TexCoord(profile.Column(j), v);
        out.Vertex(profile.points[j]);
        out.TexCoord(profile.Column(j), w);
        out.Vertex(profile.points[j].Add(along));
    }
    out.EndStrip();
    out.PopMatrix();
    v = Fraction(w);
    return true;
}

void TubeNode::Sweep(TubeEmitter& out, const TubeNode* previous, const Point3d& start, TubeProfile& profile,
                     double v, double radius) const {
    // Iterative: a bar of many legs must not nest as deep as it is long.
    const TubeNode* node = this;
    // This is the corner itself, not the tangent point; DrawStraight adds the previous setback.
    Point3d legStart = start;
    while (node != nullptr) {
        const bool drawn = node->DrawStraight(out, previous, legStart, profile, v);
        const TubeNode* following = node->next;
        if (following == nullptr) return;
        if (!drawn) {
            // Neither the leg nor its fillet shows; the section is turned straight to the
            // next leg. It is turned from this leg's direction (not its reverse), so the
            // section keeps its sense of rotation and the strips their winding.
            TurnFrame3d(profile.points.data(), profile.normals.data(), profile.Size(), node->direction,
                        following->direction);
        } else if (const int k = node->FilletSteps(); k > 0) {
            // Vector from the fillet centre to the first tangent point. It turns with the section
            // and carries the ring around the bend.
            Point3d w =
                node->end.Subtract(node->direction.Multiply(node->setback)).Subtract(node->filletCentre);
            // The reversed direction flips the axis and the negative delta flips the angle, so
            // together they turn this leg's direction towards the next one's.
            const Point3d axis = node->direction.Negated().Cross(following->direction);
            const double delta = node->bendAngle / k;
            // Same scale as the legs, arc length over 100: radius 50 through 90 degrees is 78.5
            // long and adds 0.785 in all.
            const double dv = (radius * node->bendAngle / 100) / k;
            const Matrix44 q = Matrix44::Rotation(axis, -delta);
            out.PushMatrix();
            out.TranslateBy(node->filletCentre);
            for (int step = 0; step < k; ++step) {
                const Point3d w1 = q.TransformVector3d(w);
                out.BeginStrip();
                for (int j = 0; j < profile.Size(); ++j) {
                    // The old point is kept because the strip joins the old ring to the turned
                    // one, which overwrites it in the profile.
                    const Point3d p = profile.points[j];
                    profile.points[j] = q.TransformVector3d(p);
                    profile.normals[j] = q.TransformVector3d(profile.normals[j]);
                    out.SetNormal(profile.normals[j]);
                    out.TexCoord(profile.Column(j), v);
                    out.Vertex(p.Add(w));
                    out.TexCoord(profile.Column(j), v + dv);
                    out.Vertex(profile.points[j].Add(w1));
                }
                out.EndStrip();
                v += dv;
                w = w1;
            }
            out.PopMatrix();
            // Reduced only after the bend, so inside it each strip starts at exactly the v where
            // the last one ended.
            v = Fraction(v);
        }
        previous = node;
        legStart = node->end;
        node = following;
    }
}

void TubeNode::DrawCentreLine(WorldDraw* sink, const TubeNode* previous, const Point3d& start,
                              double radius) const {
    (void)radius; // the fillet's own centre and setback already carry it
    const TubeNode* node = this;
    Point3d legFrom = start;
    while (node != nullptr) {
        const double back = previous != nullptr ? previous->setback : 0.0;
        const Point3d legStart = legFrom.Add(node->direction.Multiply(back));
        // What is left of the leg after the previous fillet must reach this one.
        const double remaining = node->length - back;
        // With no length left, the leg and its fillet are both skipped, but the walk still goes on
        // from its corner.
        if (remaining > node->setback) {
            sink->DrawLine3d(legStart, legStart.Add(node->direction.Multiply(remaining - node->setback)));
            const int k = node->FilletSteps();
            if (node->next != nullptr && k > 0) {
                Point3d w =
                    node->end.Subtract(node->direction.Multiply(node->setback)).Subtract(node->filletCentre);
                const Point3d axis = node->direction.Negated().Cross(node->next->direction);
                const Matrix44 q = Matrix44::Rotation(axis, -node->bendAngle / k);
                for (int step = 0; step < k; ++step) {
                    const Point3d w1 = q.TransformVector3d(w);
                    // No frame is pushed here, so the centre is added to each point, unlike in
                    // Sweep.
                    sink->DrawLine3d(node->filletCentre.Add(w), node->filletCentre.Add(w1));
                    w = w1;
                }
            }
        }
        previous = node;
        legFrom = node->end;
        node = node->next;
    }
}

} // namespace sys
