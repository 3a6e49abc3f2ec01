// "放置" on the raft panel's 倒角 page: foundation slope edges along a polyline of picked
// points, with the sizes of the panel's chamfer template, each set onto the raft edge it
// runs along.
#pragma once

#include <vector>

#include "plugins/nostrel/entry/draw_raft_commands.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class Database;
class Editor;
class WorldDraw;
} // namespace sys

namespace nostrel {

// The band of a slope edge from a to b, of the given width on the left of the line: filled,
// then outlined. A line of no length gives a band of no width.
void DrawSlopeBand(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b, int width);

// The preview of the slope edges' polyline: a band of the chamfer's total width for each pair
// of points so far and for the last point and the cursor.
class ZrdDJJig final : public sys::DrawJig {
public:
    explicit ZrdDJJig(int totalWidth) : totalWidth(totalWidth) {}
    // Appends the point unless it lies within 5 mm of the last one.
    void AddPoint(const sys::Point2d& p);
    bool GetBasePoint(sys::Point3d& out) override;
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    int totalWidth;
    std::vector<sys::Point2d> points;
};

void PlaceChamfers();
// The command's polylines until one is given no point; the number of slope edges added.
int PlaceChamferLoop(sys::Editor& editor, sys::Database& database, const RaftPanelLink& panel);

} // namespace nostrel
