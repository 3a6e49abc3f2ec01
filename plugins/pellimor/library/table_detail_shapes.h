// The drawing of a column-table detail, from its numbers only: the outline, the bar dots on
// the lines 40 mm inside it, the outer hoop and the inner hoops and ties that give the
// asked stirrup legs. Millimetres in the detail's own coordinates: a rectangle has its
// lower-left corner at the origin, a circle its lowest point.
#pragma once

#include <vector>

#include "plugins/pellimor/library/column_table_row.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace pellimor {

struct TableDetailBar {
    float x = 0.0F;
    float y = 0.0F;
    sys::GradeDiameter spec;
    int highStub = 0;  // 1 for an odd index along its row or column
};

struct TableDetailStirrup {
    std::vector<sys::Point2d> vertices;
    std::vector<double> bulges;
    int hookStart = 3;
    int hookEnd = 3;
};

// Items in the order they are added to the detail.
struct TableDetailShapes {
    std::vector<sys::Point2d> outline;
    std::vector<double> outlineBulges;
    std::vector<TableDetailBar> bars;
    std::vector<TableDetailStirrup> stirrups;
};

constexpr double kTableDetailCover = 40.0;

// Nothing for a shape kind other than 1 and 4, and nothing for a rectangle with fewer than
// two bars along a side (its bar spacing is undefined).
TableDetailShapes BuildTableDetailShapes(double width, double height, int kind, int nb, int nh, int n,
                                         int m, const sys::GradeDiameter& g0, const sys::GradeDiameter& g1,
                                         const sys::GradeDiameter& g2);

inline TableDetailShapes BuildTableDetailShapes(const ColumnTableRowValues& row) {
    return BuildTableDetailShapes(row.width, row.height, row.shapeKind, row.barsAlongB, row.barsAlongH,
                                  row.legsH, row.legsB, row.cornerSpec, row.middleBSpec, row.middleHSpec);
}

} // namespace pellimor
