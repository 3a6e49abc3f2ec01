// The project's rule values that the wall bars ask the open document for: stock lengths,
// count rounding, joint kinds, bend adjustments; the grades of a wall; and two plan queries of
// the wall calculation (members crossing a polygon, the offset of the floor's drawing).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class HandledObject;
}

namespace durvane {

// The project's stock bar length for the bar (document query 15); 9000 when the host does not
// answer.
std::int32_t StockBarLength(sys::GradeDiameter spec);
// The count-rounding setting (document query 11, 5 unless answered) with 10 turned into 0 and
// 1 into 10.
std::int32_t CountRoundingThreshold();
// The wall joint kind of the bar from the project's joint table (document query 16, walls'
// column 2): host 0 搭接 -> 3, 1 套筒 -> 2, 2 正反套 -> 6, 3 对焊 -> 1, 4 and 5 stay. With fold,
// 1, 4 and 5 become 3 and 6 becomes 2.
int QueryJointType(sys::GradeDiameter spec, bool fold);
// The project's bend adjustment factor for the angle (document query 14) times d, truncated.
std::int32_t BendAdjustment(int d, int angleDegrees);

// The seismic grade (key 1001) and concrete grade (key 1002) of the wall a calculation works
// on; 0 without a wall.
int WallSeismicGrade(const sys::HandledObject* wall);
int WallConcreteGrade(const sys::HandledObject* wall);

// True when a segment of one of the members (keys 14 and 7), other than those with an end
// within 1 mm of either end of the given segment, touches an edge of the closed polygon.
bool MemberSegmentsCrossPolygon(const std::vector<const sys::HandledObject*>& members,
                                const std::vector<sys::Point2d>& polygon, const sys::Point2d& start,
                                const sys::Point2d& end);

// The offset matrix of the current floor's imported drawing, copied into one module-wide
// matrix whose address is answered (each call overwrites it); the identity without a
// document, a current floor or a drawing.
const sys::Matrix44* CurrentFloorDrawingOffset();

} // namespace durvane
