/*
 * Sorts bar rows into groups that can be merged. FindMergeGroups takes the rows in order and uses
 * RowsMatchForMerge to test each against the first row of every group so far. Results are indexes,
 * so the caller's rows must keep their order while the groups are in use.
 */
#include "plugins/korvath/editor/merge_groups.h"

#include <cmath>

namespace korvath {

namespace {

bool SameVector(const sys::Point3d& a, const sys::Point3d& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool Within(const sys::Point3d& a, const sys::Point3d& b, double tolerance) {
    return std::fabs(a.x - b.x) <= tolerance && std::fabs(a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

} // namespace

bool RowsMatchForMerge(const MergeRowTraits& f, const MergeRowTraits& c) {
    // The size test also guards what follows: front(), back() and the paired segment loop rely on
    // equal counts of two or more points.
    if (f.group != c.group || f.firstBar.size() != c.firstBar.size() || f.firstBar.size() < 2) return false;
    if (f.kindCode != c.kindCode || f.rowNumber != c.rowNumber) return false;
    if (f.grade != c.grade || f.diameter != c.diameter || f.joints != c.joints) return false;
    if (f.startEndShape.NotEqual(c.startEndShape) || f.finishEndShape.NotEqual(c.finishEndShape)) return false;
    if (!SameVector(f.startDirection, c.startDirection) || !SameVector(f.endDirection, c.endDirection)) return false;
    // Side by side: both first bars start at one place along the candidate's bar.
    const sys::Point3d along = c.firstBar.back().Subtract(c.firstBar.front()).Normalized();
    // Only the offset along the bar counts. For a bar along x, starts at (0, 0, 0) and (0, 200, 0)
    // give 0 and pass; a shift of 5 in x fails.
    if (std::fabs(along.Dot(f.firstBar.front().Subtract(c.firstBar.front()))) > 3) return false;
    for (std::size_t i = 0; i + 1 < f.firstBar.size(); ++i) {
        // Comparing segments rather than points ignores the sideways distance between the rows.
        const sys::Point3d a = f.firstBar[i + 1].Subtract(f.firstBar[i]);
        const sys::Point3d b = c.firstBar[i + 1].Subtract(c.firstBar[i]);
        if (!Within(a, b, 2)) return false;
    }
    return true;
}

std::vector<std::vector<std::size_t>> FindMergeGroups(const std::vector<MergeRowTraits>& rows) {
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].group >= 4 || rows[i].layoutFlagSet) continue;
        bool joined = false;
        for (auto& g : groups) {
            // Testing against the group's first row keeps the tolerances from adding up along a
            // chain of nearly equal rows.
            if (RowsMatchForMerge(rows[g.front()], rows[i])) {
                g.push_back(i);
                joined = true;
                break;
            }
        }
        if (!joined) groups.push_back({i});
    }
    std::erase_if(groups, [](const std::vector<std::size_t>& g) { return g.size() < 2; });
    return groups;
}

} // namespace korvath
