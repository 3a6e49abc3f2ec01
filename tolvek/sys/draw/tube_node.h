// sys::TubeNode: one straight leg of a tube's 3D path with the fillet at its end.
#pragma once

#include "tolvek/sys/draw/tube_emitter.h"
#include "tolvek/sys/draw/tube_profile.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

// The nodes of one tube live in an array for one call and are chained through next.
struct TubeNode {
    TubeNode* next = nullptr;
    Point3d end;            // where the straight leg ends (the corner)
    double length = 0.0;    // from the previous kept point
    Point3d direction;      // unit direction of the leg
    double bendAngle = 0.0; // deflection at the end (pi - interior angle), 0 without fillet
    double setback = 0.0;   // corner to the fillet's tangent points, 0 without fillet
    Point3d filletCentre;   // (0, 0, 0) without fillet

    // The leg from one point to the next, without fillet.
    void Set(const Point3d& from, const Point3d& to);

    // Chains node after previous and rounds the corner between them with a fillet of
    // centre-line radius R, unless the legs are within 10 degrees of straight or of
    // turning back.
    static void Link(TubeNode& previous, TubeNode& node, double radius);

    // The leg's surface between the setbacks as one strip, the texture row running on
    // from v (v keeps the fractional part). False, and nothing drawn, for a leg of 1 mm or
    // less.
    bool DrawStraight(TubeEmitter& out, const TubeNode* previous, const Point3d& start, TubeProfile& profile,
                      double& v) const;
    // The surface of this leg and every one after it, with their fillets (a ring every 10
    // degrees at most). The profile faces this leg's direction and is carried along.
    void Sweep(TubeEmitter& out, const TubeNode* previous, const Point3d& start, TubeProfile& profile,
               double v, double radius) const;
    // For sinks without surfaces: the centre line of this leg and every one after it as
    // DrawLine3d segments, fillets as chords of the same steps.
    void DrawCentreLine(WorldDraw* sink, const TubeNode* previous, const Point3d& start, double radius) const;

    // Fillet steps of at most 10 degrees: trunc(bend angle / 10 degrees).
    int FilletSteps() const;
};

} // namespace sys
