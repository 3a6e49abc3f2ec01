/*
 * Rebuilds the path of bars not yet laid from a copy of the centre line: both ends are trimmed,
 * the result is shifted sideways, and its points become the bar's vertices at the bar's former
 * height. Trimming comes first, so the trims are measured along the centre line and not along the
 * shifted path.
 */
#include "plugins/korvath/beamcalc/lay_bars_along_line.h"

#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/common/polyline_offsets.h"

namespace korvath {

namespace {

// Moves the first point of the line `along` towards the second.
void MoveAlong(std::vector<sys::Point2d>& line, std::size_t from, std::size_t to, double along)
{
    const double dx = line[to].x - line[from].x;
    const double dy = line[to].y - line[from].y;
    const double length = std::hypot(dx, dy);
    if (length <= 0.0) {
        return;
    }
    line[from] = {line[from].x + dx / length * along, line[from].y + dy / length * along};
}

void TrimLine(std::vector<sys::Point2d>& line, double trim, bool atStart, bool twoPointLine, int spanLength)
{
    double remaining = trim;
    // Trims of 3 or less, negative ones included, leave the line as it is; so does a remainder of
    // 3 or less once whole segments have been dropped.
    while (remaining > 3.0 && line.size() > 1) {
        const std::size_t from = atStart ? 0 : line.size() - 1;
        const std::size_t to = atStart ? 1 : line.size() - 2;
        const double length = std::hypot(line[to].x - line[from].x, line[to].y - line[from].y);
        if (length < remaining) {
            if (twoPointLine) {
                // A trim longer than the segment left moves the end by a third of the span
                // instead: with spanLength 6000 and a trim of 7000, by 2000.
                MoveAlong(line, from, to, spanLength / 3);
                return;
            }
            line.erase(line.begin() + static_cast<std::ptrdiff_t>(from));
            remaining -= length;
            continue;
        }
        MoveAlong(line, from, to, remaining);
        return;
    }
}

} // namespace

void LayBarsAlongLine(std::vector<BarRun>& rows, int spanLength, const std::vector<sys::Point2d>& centreLine,
                      double sideShift)
{
    const bool twoPointLine = centreLine.size() == 2;
    for (BarRun& row : rows) {
        for (BeamBar* bar : row.bars) {
            if (bar->layState != 0) {
                continue;
            }
            bar->layState = 1;
            std::vector<sys::Point2d> line = centreLine;
            TrimLine(line, bar->startTrim, true, twoPointLine, spanLength);
            TrimLine(line, bar->endTrim, false, twoPointLine, spanLength);
            std::vector<sys::Point2d> offset;
            OffsetPolyline(line, bar->startSideOffset + sideShift, offset);
            // The height has to be read before the vertices are cleared; a bar without vertices
            // gets 0.
            const double z = bar->vertices.empty() ? 0.0 : bar->vertices.front().z;
            bar->vertices.clear();
            bar->vertices.reserve(offset.size());
            for (const sys::Point2d& p : offset) {
                bar->vertices.push_back({p.x, p.y, z});
            }
            bar->bulges.resize(bar->vertices.size());
        }
    }
}

} // namespace korvath
