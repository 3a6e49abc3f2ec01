// Arcs given by two end points and a bulge (tan of a quarter of the swept angle, positive
// counter-clockwise): their centres, mid points, sweeps, crossings and chord points.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

// Centre and radius of the arc from start to end. A bulge of 0 has no finite centre;
// callers pass straight edges elsewhere.
void ArcCentreFromBulge(double bulge, const sys::Point2d& start, const sys::Point2d& end,
                        sys::Point2d& centre, double& radius);
// Centre and radius as above, and the direction angles of start and end about the centre,
// the end angle raised by 2*pi when below the start angle.
void ArcCentreAndAngles(double bulge, const sys::Point2d& start, const sys::Point2d& end, double& radius,
                        sys::Point2d& centre, double& startAngle, double& endAngle);
// The point halfway along the arc.
void ArcMidPoint(double bulge, const sys::Point2d& start, const sys::Point2d& end, sys::Point2d& out);
// The bulge of the arc from start through middle to end about centre: positive when the
// three turn counter-clockwise, negative otherwise (also for three points on a line).
double ArcBulge(const sys::Point2d& start, const sys::Point2d& middle, const sys::Point2d& end,
                const sys::Point2d& centre);
// The bulge (never negative) of the counter-clockwise arc from p to q on the circle.
double BulgeFromCentre(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& centre,
                       double radius);
// The circle through three points: false (outputs untouched) when the perpendicular
// bisectors do not meet.
bool CircleThrough3Points(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c,
                          sys::Point2d& centre, double& radius);
// The points of the arc on the infinite line (its direction a unit vector), 0 to 2,
// written to out in the order along the line.
int ArcLineIntersections(double bulge, const sys::Point2d& start, const sys::Point2d& end,
                         const sys::Line2d& line, sys::Point2d out[2]);
// Whether the direction from centre to point lies within the arc's sweep (0.001 rad of
// slack at both ends).
bool PointWithinArcSweep(double bulge, const sys::Point2d& start, const sys::Point2d& end,
                         const sys::Point2d& centre, const sys::Point2d& point);
// The counter-clockwise angle from a to b about c, times the factor (with the radius as
// factor, the arc's length).
double ArcSweepLength(const sys::Point2d& c, const sys::Point2d& a, const sys::Point2d& b, double factor);
// Whether vector a lies clockwise of b by less than a half turn.
bool IsClockwiseTurn(const sys::Point2d& a, const sys::Point2d& b);
// Appends the points of the edge from v to e: v and e for a (nearly) straight edge, else
// points every pi/8 along the arc from v, without e.
void ArcToPoints(const sys::PolyVertex& v, const sys::Point2d& e, std::vector<sys::Point2d>& out);
// The box of the arc edge from v (with its bulge) to e.
void ArcBounds(const sys::PolyVertex& v, const sys::Point2d& e, float& minX, float& minY, float& maxX,
               float& maxY);

} // namespace pellimor
