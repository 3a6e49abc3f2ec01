/*
 * Pairs the foot bars of one wall segment with the bars of the floor below and edits the segment's
 * list in place. Plan positions of both sides are copied into flat point arrays for the matcher,
 * and the list is then searched again by coordinates for each position, so bars are identified by
 * place and not by index. An unmatched position may gain a dowel derived from the foot bar there;
 * a matched one has its foot record adjusted. Places are judged by a bar's first record alone.
 */
#include "plugins/durvane/writeback/vertical_reconnection.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "plugins/durvane/vertbars/floor_continuity.h"
#include "plugins/durvane/writeback/vertical_write_back.h"
#include "tolvek/sys/geometry/plan_points.h"

namespace durvane {

namespace {

// Compared with a squared distance, so points less than about 1.41 mm apart are one place: a
// difference of (1, 0.9) gives 1.81 and passes, (1, 1) gives 2 and does not.
constexpr double kSamePlace = 2; // squared mm

bool Near(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy < kSamePlace;
}

bool AtPosition(const CQiang_LiJin& bar, const sys::Point2d& p) {
    return !bar.points.empty() && Near(sys::PlanPoint(bar.points[0].bottom), p);
}

// The spacing in the five characters after "立筋@", rounded half up.
unsigned SpacingOfMark(const std::wstring& mark) {
    const std::size_t p = mark.find(L"立筋@");
    if (p == std::wstring::npos) return 0;
    // The key is three characters long, hence p + 3. For "立筋@200,下插500" the five characters are
    // "200,下" and the conversion stops at the comma, giving 200.
    const std::wstring digits = mark.substr(p + 3, 5);
    const double v = std::wcstod(digits.c_str(), nullptr);
    return v > 0 && v < 1e9 ? static_cast<unsigned>(std::floor(v + 0.5)) : 0;
}

std::unique_ptr<CQiang_LiJin> DowelUnder(const CQiang_LiJin& c, const ReconnectionWall& wall, std::int32_t length) {
    const QiangBarPoint& foot = c.points[0];
    auto z = std::make_unique<CQiang_LiJin>(wall.handle, SpacingOfMark(c.name), static_cast<unsigned>(length), 0);
    z->spec = c.spec;
    z->topLeg = 0;
    z->bottomLeg = 0;
    // With a wall offset of -50, a foot at 0 and a length of 600, the stub is 50 and the dowel
    // runs from -650 up to the foot at 0.
    z->dowelStub = static_cast<std::int32_t>(foot.bottom.z - wall.bottomOffset);
    z->dowelDepth = length;
    QiangBarPoint p;
    p.bottom = foot.bottom;
    p.bottom.z = static_cast<double>(wall.bottomOffset) - length;
    p.top = foot.bottom;
    p.direction = foot.direction;
    p.bottomLegSide = foot.bottomLegSide;
    p.topLegSide = foot.topLegSide;
    z->points.push_back(p);
    return z;
}

} // namespace

void ReconnectSegmentBars(std::vector<std::unique_ptr<CQiang_LiJin>>& list, const std::vector<BarBelow>& below,
                          std::int32_t distance, const ReconnectionWall& wall, const DowelLengthFor& dowelLength,
                          const BeforeRemoval& beforeRemoval) {
    std::vector<sys::Point2d> q;
    q.reserve(below.size());
    for (const BarBelow& b : below) q.push_back(b.at);
    std::vector<sys::Point2d> p;
    for (const auto& bar : list)
        if (!bar->points.empty() && IsFootBar(*bar)) p.push_back(sys::PlanPoint(bar->points[0].bottom));

    // The positions in p were taken before this loop, so dowels appended on the way are not
    // visited as positions of their own.
    for (std::size_t k = 0; k < p.size(); ++k) {
        const int m = MatchBarAcrossFloors(distance, p, k, q);
        if (m < 0) {
            const CQiang_LiJin* templateBar = nullptr;
            bool occupied = false;
            for (const auto& bar : list) {
                if (!AtPosition(*bar, p[k])) continue;
                if (!IsFootBar(*bar)) {
                    occupied = true;
                    break;
                }
                templateBar = bar.get();
            }
            if (occupied || templateBar == nullptr) continue;
            const std::int32_t length = dowelLength ? dowelLength(*templateBar) : 0;
            list.push_back(DowelUnder(*templateBar, wall, length));
            continue;
        }
        const sys::Point2d target = q[static_cast<std::size_t>(m)];
        for (std::size_t i = 0; i < list.size(); ++i) {
            CQiang_LiJin& bar = *list[i];
            if (!AtPosition(bar, p[k])) continue;
            if (!IsFootBar(bar)) {
                if (beforeRemoval) beforeRemoval(list[i]);
                list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
            // Only the offset and the level change, not the plan position, so the bar is still
            // found at p[k] later. A foot at x 100 under a match at x 130 gets an x offset of 30.
            bar.points[0].offset = {target.x - p[k].x, target.y - p[k].y};
            double level = 0;
            // The target came from this same list, so a record is found; where several lie in one
            // place the last one sets the level, cut to whole millimetres.
            for (const BarBelow& b : below)
                if (Near(b.at, target)) level = std::trunc(b.topLevel);
            bar.points[0].bottom.z = level;
        }
    }
}

} // namespace durvane
