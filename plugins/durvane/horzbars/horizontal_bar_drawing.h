// How a horizontal bar is drawn: the vertex list of a run (its bends and end hooks around the
// path), the bar bodies at every level in the model views, and the plan sketch of one run in
// the wall's rebar view with the lengths of the single bars between joints, the bend lengths
// and the joint and end marks; and the small geometry the two drawings share.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
}

namespace durvane {

class CQiangGouJian;

// Appends the points of the arc from start (with its bulge) to end at n steps per full circle,
// the end itself when the last step stops more than 10 short of it.
void TessellateArc(const QiangBarVertex& start, const sys::Point2d& end, int n, std::vector<sys::Point2d>& out);

// The free end of a hook of code ±1 (90°), ±2 (135°) or ±3 (180°) at `end`, 120 long, turned
// from the direction before -> end. False, writing nothing, for other codes.
bool QiangHookEndPoint2d(sys::Point2d& out, const sys::Point2d& end, const sys::Point2d& before, int code);
// The same in 3D; a 135° hook starts 50 further along the bar.
bool QiangHookEndPoint3d(sys::Point3d& out, const sys::Point3d& end, const sys::Point3d& before, int code);

// The model views' mark of an end symbol (couplers, butt weld, lap) at point, towards the bar.
// 1 when the bar's end lies in the end region of the wall's first (atStart) or last segment on
// the wall's first row, -1 on its last row, 0 otherwise or when the two segments' boxes do
// not meet.
int QiangBarEndTouch(const sys::Point2d& end, const CQiangGouJian& wall, const QiangBarPath& points, bool atStart);

void QiangDrawJointMark(const sys::Point3d& point, const sys::Point3d& towards, int value, sys::WorldDraw* draw);
// The plan mark of an end symbol at the bar's end p, with q the next point inwards.
void QiangDrawJointMark2d(const sys::Point2d& p, const sys::Point2d& q, int code, sys::GradeDiameter spec,
                          const CQiangGouJian* wall, sys::WorldDraw* draw);

// The points of run i as drawn: the hooks, the start bends, the path, the end bends and the
// end hook. The sketch leaves out zero-length bends and, for hook mode 2, closes the bends
// round the wall as the stirrup-style bars are.
struct RunVertexList {
    std::vector<sys::PolyVertex> points;
    int startJoint = 0; // the end codes as drawn at the two ends (traded for reversed runs)
    int endJoint = 0;
    std::vector<QiangBarBend> startBends;
    std::vector<QiangBarBend> endBends;
    int hookStart = 0; // 1 when the list begins with a hook point
    int hookEnd = 0;
    int pathFirst = 0; // index of the path's first vertex in points
};
RunVertexList BuildRunVertexList(const CQiang_SPGangJin& bar, int run, bool sketch, int hookMode, bool model);

// The plan sketch of run i for the wall's rebar view; with pick every part carries its pick
// code (bar index, run, start or end part, half of a segment).
void DrawRunSketch(const CQiang_SPGangJin& bar, int hookMode, int barIndex, int run, sys::WorldDraw* draw,
                   double labelFraction, bool pick);
// The bar bodies of all runs at all their levels, with the end and joint marks.
void DrawRuns(const CQiang_SPGangJin& bar, sys::WorldDraw* draw, const std::uint8_t colour[3]);

// The lengths of the last single bar of the first and of the last run, rounded; true when they
// differ by more than 10.
bool FirstLastLengthsDiffer(const CQiang_SPGangJin& bar, int* lastOut, int* firstOut);

} // namespace durvane
