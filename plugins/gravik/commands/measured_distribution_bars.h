// 量取布置分布筋: distribution and temperature bars from points measured along the top-bar zones
// of a slab instead of from placed top bars. The user picks 2 to 4 points along the first
// direction and 2 to 4 along the second (2+2, 4+2 or 4+4); each pass is one transaction.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Editor;
class Transaction;
} // namespace sys

namespace gravik {

// The command: passes until a direction gets fewer than 2 points.
void PlaceDistributionBarsMeasured();

// Up to 4 points, prompted "<prefix>1点" … "<prefix>4点"; the first prompt not answered with a
// point (a right click) ends the list.
void PickDirectionPoints(sys::Editor& editor, const std::wstring& prefix, std::vector<sys::Point2d>& out);

// Every point replaced by its foot on the line through the first point along d, then sorted
// along d.
void ProjectAndSort(std::vector<sys::Point2d>& points, const sys::Point2d& d);

// The groups of one pass, numbered with the slab under the first and added to the current floor;
// the number of groups added.
int BuildMeasuredGroups(sys::Transaction& transaction, std::vector<sys::Point2d> a, std::vector<sys::Point2d> b,
                        const std::wstring& distributionNotation, const std::wstring& temperatureNotation);

} // namespace gravik
