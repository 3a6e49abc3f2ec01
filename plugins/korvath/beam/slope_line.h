// SlopeLine: one slope line of a beam's last calculation (three 3D polylines: the centre, the
// left and the right side line; a width; and per polyline the stretches at both ends, two
// points each, empty when unset). The beam keeps a copy of the calculation's list only to copy,
// compare and free it.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

struct SlopeLine {
    std::vector<sys::Point3d> lines[3];
    double width = 0.0;
    std::vector<sys::Point3d> startStretch[3];
    std::vector<sys::Point3d> endStretch[3];

    SlopeLine() = default;
    explicit SlopeLine(double w) : width(w) {}

    bool operator==(const SlopeLine& other) const
    {
        for (int i = 0; i < 3; ++i) {
            if (!SameLine(lines[i], other.lines[i]) || !SameLine(startStretch[i], other.startStretch[i]) ||
                !SameLine(endStretch[i], other.endStretch[i]))
                return false;
        }
        return width == other.width;
    }

private:
    static bool SameLine(const std::vector<sys::Point3d>& a, const std::vector<sys::Point3d>& b)
    {
        if (a.size() != b.size()) return false;
        for (std::size_t i = 0; i < a.size(); ++i) {
            if (a[i].x != b[i].x || a[i].y != b[i].y || a[i].z != b[i].z) return false;
        }
        return true;
    }
};

} // namespace korvath
