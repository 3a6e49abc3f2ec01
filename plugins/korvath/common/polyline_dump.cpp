#include "plugins/korvath/common/polyline_dump.h"

#include <cstdio>
#include <iostream>
#include <ostream>
#include <string>

namespace korvath {
namespace {

// Six decimals, as the host's command line takes coordinates. The largest double written with
// "%f" takes 317 characters, so the buffer holds any value whole.
std::string Coordinate(double v) {
    char text[400];
    std::snprintf(text, sizeof text, "%f", v);
    return text;
}

} // namespace

void DumpPolyline(const std::vector<sys::Point2d>& points, unsigned flags, std::ostream& out) {
    if ((flags & kDumpCadCommand) != 0) {
        out << "PLINE";
        for (const sys::Point2d& p : points) out << ' ' << Coordinate(p.x) << ',' << Coordinate(p.y);
        out << " c\n";
    }
    if ((flags & kDumpSourceLines) != 0) {
        out << "points.clear();\n";
        for (const sys::Point2d& p : points)
            out << "points.push_back(sys::Point2d(" << Coordinate(p.x) << ", " << Coordinate(p.y) << "));\n";
    }
    out << '\n';
}

void DumpPolyline(const std::vector<sys::Point2d>& points, unsigned flags) { DumpPolyline(points, flags, std::cout); }

} // namespace korvath
