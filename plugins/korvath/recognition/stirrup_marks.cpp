// Marks of additional stirrups from the short strokes a plan draws across a main beam on
// both sides of each secondary beam it carries.
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/recognition/drawn_beam_context.h"
#include "plugins/korvath/specs/rebar_spec_spacing.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

namespace {

// A tally of gaps or distances: value and how often it was seen.
struct Tally {
    double value = 0.0;
    int count = 0;
};

// A run of strokes at one spacing.
struct StrokeGroup {
    // Both are distances along the beam from the span's start point, with start not after end.
    double start = 0.0;
    double end = 0.0;
};

void CountGap(std::vector<Tally>& table, double gap) {
    for (Tally& t : table) {
        // An entry keeps the first value it was made with: after 50, a gap of 51 is counted there,
        // but 52 opens an entry of its own.
        if (std::abs(t.value - gap) <= 1) {
            ++t.count;
            return;
        }
    }
    table.push_back({gap, 1});
}

void CountDistance(std::vector<Tally>& table, double distance) {
    for (Tally& t : table) {
        if (std::abs(t.value - distance) <= 15) {
            ++t.count;
            // The entry moves up to the largest distance it has taken in, so 300, 312 and 325 all
            // end in one entry of 325, although the first and last are 25 apart.
            t.value = std::max(t.value, distance);
            return;
        }
    }
    table.push_back({distance, 1});
}

// Sorted positions with duplicate strokes removed; the usual stroke gaps tallied.
std::vector<Tally> TallyGaps(std::vector<double>& positions) {
    // The positions must be sorted. A gap above 150 separates groups and is not tallied.
    std::vector<Tally> table;
    for (std::size_t i = 1; i < positions.size();) {
        const double gap = positions[i] - positions[i - 1];
        if (gap > 150) {
            ++i;
        } else if (gap < 2) {
            // The later stroke goes and i stays, so the next one is measured from the stroke that
            // was kept: of 100, 101, 150 the 101 is removed and a gap of 50 is counted.
            positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            CountGap(table, gap);
            ++i;
        }
    }
    return table;
}

// Removes strokes that break the usual spacing G between their neighbours.
void DropStrays(std::vector<double>& p, double g) {
    for (std::size_t i = 0; i + 2 < p.size();) {
        const double ab = p[i + 1] - p[i];
        const double bc = p[i + 2] - p[i + 1];
        // The middle stroke of three is a stray when the gap before it is off and the gap after it
        // is off too. With G = 50, the 70 in 0, 50, 70, 100, 150 goes. In 50, 100, 400, 450 the
        // 400 stays, because the right gap after it shows that it opens a new group.
        const bool stray = std::abs(ab - g) >= 3 && (std::abs(bc - g) > 3 || (ab > g && bc > g));
        if (!stray) {
            ++i;
            continue;
        }
        // In the last triple the final stroke goes as well; it is popped first, while index i + 1
        // is still valid.
        if (i + 2 == p.size() - 1) p.pop_back();
        p.erase(p.begin() + static_cast<std::ptrdiff_t>(i + 1));
        if (i == 0 && p.size() > 1 && p[1] - p[0] > g) p.erase(p.begin());
    }
}

std::vector<StrokeGroup> GroupStrokes(const std::vector<double>& p, double w, std::vector<Tally>& table) {
    std::vector<StrokeGroup> groups;
    const double g0 = p[1] - p[0];
    const bool oddCount = p.size() % 2 != 0;
    double groupStart = p[0];
    double previous = p[1];
    const auto close = [&](double end) {
        groups.push_back({groupStart, end});
        if (groups.size() < 2) return;
        const std::size_t before = groups.size() - 1;
        // With an even number of strokes the groups are taken in pairs: the distance from the
        // first to the second counts, that from the second to the third does not. With an odd
        // number every distance is looked at.
        if (!oddCount && before % 2 == 0) return;
        const double distance = groups.back().start - groups[groups.size() - 2].end;
        // A width of 200 allows 800; from 250 upwards the cap of 1000 decides.
        if (distance > 4 * w || distance > 1000) return;
        CountDistance(table, distance);
    };
    for (std::size_t k = 2; k < p.size(); ++k) {
        if (std::abs(p[k] - previous - g0) > 1) {
            close(previous);
            groupStart = p[k];
            // The next stroke sets the new group's spacing; it is not compared.
            if (k + 1 < p.size()) {
                previous = p[k + 1];
                if (k + 1 == p.size() - 1) close(previous);
                ++k;
            } else {
                previous = p[k];
            }
            continue;
        }
        previous = p[k];
        if (k == p.size() - 1) close(p[k]);
    }
    return groups;
}

} // namespace

// Strokes are reduced to positions along the span from p, cleaned by their usual gap and grouped;
// the distances between groups that recur in the tally become marks.
void DrawnBeamContext::DetectStirrupMarks(BeamSpanModel& span, const sys::Point2d& p, const sys::Point2d& u,
                                          double length, ZrdFoucs* beam) {
    const sys::Point2d n = u.Perpendicular();
    const CadLineGroup* strokes = LineGroupAlong(n);
    if (strokes == nullptr) return;
    std::vector<double> positions;
    for (const sys::Segment2d& line : *strokes) {
        const double along = line.start.Subtract(p).Dot(u);
        if (!(along >= 5 && along <= length - 5)) continue;
        const double e0 = line.start.Subtract(p).Dot(n);
        const double e1 = line.end.Subtract(p).Dot(n);
        if ((e0 > 0 && e1 > 0) || (e0 < 0 && e1 < 0)) continue;
        // The stroke's middle must lie within 2.5 of the axis: ends at -200 and 204 pass, -200 and
        // 206 do not.
        if (std::abs(e0 + e1) > 5) continue;
        positions.push_back(along);
    }
    std::vector<Tally> table;
    if (positions.size() > 2) {
        std::sort(positions.begin(), positions.end());
        table = TallyGaps(positions);
        if (table.size() > 1) {
            std::stable_sort(table.begin(), table.end(),
                             [](const Tally& a, const Tally& b) { return a.count > b.count; });
            DropStrays(positions, table.front().value);
        }
        // The gap tally has served its purpose; the same table now collects the distances between
        // groups.
        table.clear();
    }
    // Removing duplicates and strays may have left fewer than the two strokes that GroupStrokes
    // reads unconditionally.
    if (positions.size() < 2) return;
    const double w = MarkSection(span, beam).width;
    const std::vector<StrokeGroup> groups = GroupStrokes(positions, w, table);
    if (table.empty() || groups.empty()) return;
    std::stable_sort(table.begin(), table.end(),
                     [](const Tally& a, const Tally& b) { return a.value > b.value; });
    RebarSpecSpacing noSpec;
    noSpec.Clear();
    for (const Tally& entry : table) {
        const double d = entry.value;
        // The table runs from the largest distance down, so the first one under half the largest
        // ends the search: with 300, 250 and 140, the 140 is not used.
        if (d < table.front().value / 2) break;
        // A first group about one distance from the span's start means a mark at the start itself:
        // with d = 300 and a group starting at 310, it is centred at 155 and 310 long.
        if (std::abs(groups.front().start - d) <= 15) {
            const int start = sys::TruncToInt(groups.front().start);
            span.FindOrAddMark(start / 2, start, false, beam, noSpec);
        }
        for (std::size_t k = 1; k < groups.size(); ++k) {
            if (!(std::abs(groups[k].start - groups[k - 1].end - d) < 15)) continue;
            // The mark sits midway between the two groups but takes the tallied distance as its
            // length, not the gap's own: groups ending at 1150 and starting at 1450 give 1300.
            const int middle = sys::TruncToInt(groups[k - 1].end + groups[k].start) / 2;
            span.FindOrAddMark(middle, sys::TruncToInt(d), false, beam, noSpec);
        }
    }
}

} // namespace korvath
