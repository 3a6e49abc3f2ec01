/*
 * Matches the bars of two rows in two passes, then separately turns a point into a distance along
 * a polyline. The first pass gathers, for each bar of the smaller row, the bars of the other row
 * close to its plane, nearest first. The second lets the bars with the smallest offsets choose
 * before the rest.
 */
#include "plugins/korvath/editor/connect_pairing.h"

#include <algorithm>
#include <cmath>

namespace korvath {

bool RowsMayConnect(int groupA, int gradeA, int diameterA, int groupB, int gradeB, int diameterB) {
    return groupA == groupB && gradeA == gradeB && diameterA == diameterB;
}

namespace {

struct Candidate {
    int bar = 0;
    int offset = 0;
};

} // namespace

BarPairs PairBarsForConnect(const std::vector<Bar3d>& l, const std::vector<Bar3d>& r) {
    const bool smIsLeft = l.size() <= r.size();
    const std::vector<Bar3d>& sm = smIsLeft ? l : r;
    const std::vector<Bar3d>& bg = smIsLeft ? r : l;

    std::vector<std::pair<int, std::vector<Candidate>>> found; // Sm bar, its candidates
    for (std::size_t i = 0; i < sm.size(); ++i) {
        const Bar3d& bar = sm[i];
        if (bar.size() < 2) continue;
        // The facing segment is the last one of a left bar or the first one of a right bar. Both
        // offsets below are measured square to it, so either of its points serves as k.
        const sys::Point3d a = smIsLeft ? bar[bar.size() - 2] : bar[0];
        const sys::Point3d k = smIsLeft ? bar.back() : bar[1];
        const sys::Point3d dir = k.Subtract(a).Normalized();
        const sys::Point2d across = sys::Point2d(dir.x, dir.y).Normalized().Perpendicular();
        const sys::Point3d j(across.x, across.y, 0);
        const sys::Point3d n = j.Cross(dir);
        std::vector<Candidate> list;
        for (std::size_t b = 0; b < bg.size(); ++b) {
            if (bg[b].empty()) continue;
            const sys::Point3d m = smIsLeft ? bg[b].front() : bg[b].back();
            const sys::Point3d d = m.Subtract(k);
            if (std::fabs(n.Dot(d)) >= 50) continue;
            // Truncation makes 5.9 count as 5, which the choice below still takes as in line.
            const int offset = static_cast<int>(std::fabs(j.Dot(d)));
            list.push_back({static_cast<int>(b), offset});
            if (offset < 5) break;
        }
        if (list.empty()) continue;
        // The stable sort keeps equal offsets in index order, so the same rows give the same
        // pairs.
        std::stable_sort(list.begin(), list.end(), [](const Candidate& x, const Candidate& y) { return x.offset < y.offset; });
        found.emplace_back(static_cast<int>(i), std::move(list));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& x, const auto& y) { return x.second.front().offset < y.second.front().offset; });

    BarPairs pairs;
    std::vector<int> chosen;
    for (const auto& [smBar, list] : found) {
        int pick = -1;
        // An in-line candidate is taken even if already chosen; one further off must still be
        // free.
        if (list.front().offset <= 5) {
            pick = list.front().bar;
        } else {
            for (const Candidate& c : list)
                if (std::find(chosen.begin(), chosen.end(), c.bar) == chosen.end()) {
                    pick = c.bar;
                    break;
                }
        }
        if (pick < 0) continue;
        chosen.push_back(pick);
        pairs.left.push_back(smIsLeft ? smBar : pick);
        pairs.right.push_back(smIsLeft ? pick : smBar);
    }
    return pairs;
}

// Adds up truncated segment lengths until x projects onto a segment within half the width. For a
// base (0,0), (1000,0), (1000,500), width 400 and x (1100,200), the key is 1000 + 200 = 1200. A
// point that matches no segment gets the whole length.
int RingSortKey(const Polyline2d& base, const sys::Point2d& x, int sectionWidth) {
    const double half = sectionWidth / 2.0;
    int key = 0;
    for (std::size_t i = 0; i + 1 < base.size(); ++i) {
        const sys::Point2d d = base[i + 1].Subtract(base[i]);
        const double len = d.Length();
        const int whole = static_cast<int>(len);
        if (len > 0) {
            const sys::Point2d u = d.Normalized();
            const sys::Point2d r = x.Subtract(base[i]);
            const double c = r.Dot(u);
            if (c >= 0 && c < len && std::fabs(u.Cross(r)) <= half) return key + static_cast<int>(c);
        }
        key += whole;
    }
    return key;
}

} // namespace korvath
