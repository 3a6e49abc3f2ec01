// The main bars' side of the cap editor's cut.
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace pellimor {

// Splits the first row into single bars and shortens those that meet the segment p-q, keeping the
// side on which s lies. If none meets it, the copies are dropped and the rows stay as they were.
// Otherwise the bar at offset 0 becomes this group's row and the others become shapes of their
// own, including bars the line missed.
void CZM_SpJin::CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                          ZhuMao_Shape* shape) {
    if (rows.empty() || sketch == nullptr) return;
    sketch->RecordModify(shape);
    std::vector<std::vector<double>> offsets;
    BarOffsets(offsets);
    if (offsets.empty()) return;
    const sys::Point2d u = rows.front().end.Subtract(rows.front().start).Normalized();
    const sys::Point2d n = u.Perpendicular();
    const double c = sketch->SideCover();

    // One single bar per offset of the first row, each a whole copy of this group.
    std::vector<std::pair<double, std::unique_ptr<ZhuMao_Sp_Shape>>> copies;
    for (const double o : offsets.front()) {
        auto copy = std::make_unique<ZhuMao_Sp_Shape>(sketch);
        copy->bar.Assign(*this);
        CZM_BarRow& row = copy->bar.rows.front();
        row.spread = 0;
        row.start = row.start.Add(n.Multiply(o));
        row.end = row.end.Add(n.Multiply(o));
        copies.emplace_back(o, std::move(copy));
    }

    const sys::Point2d m = q.Subtract(p).Normalized().Perpendicular();
    const bool keepLeft = Cross2d(p, q, s) > 0;
    const double along = u.Dot(m);
    bool cut = false;
    for (auto& [o, copy] : copies) {
        CZM_BarRow& row = copy->bar.rows.front();
        sys::Point2d x;
        if (sys::Segment2d(p, q).Intersect(sys::Segment2d(row.start, row.end), x) != 1) continue;
        // A row that crosses the line cannot run along it, so along is not 0 here.
        const double g = std::fabs(c / along);
        // For a bar from (0,0) to (1000,0), a line crossing it squarely at x = 600, a cover of 50
        // and s on the start's side, the end moves to 550. At 45° along is about 0.707 and g about
        // 70.7, which still leaves 50 measured square to the line.
        const bool startLeft = Cross2d(p, q, row.start) > 0;
        if (startLeft != keepLeft)
            row.start = x.Add(u.Multiply(g));
        else
            row.end = x.Subtract(u.Multiply(g));
        cut = true;
    }
    if (!cut) return;
    for (auto& [o, copy] : copies) {
        if (o != 0) {
            // release() passes the shape to the canvas; copies not released are freed together
            // with the vector.
            sketch->AddShape(copy.release());
        } else {
            rows = copy->bar.rows;
        }
    }
}

} // namespace pellimor
