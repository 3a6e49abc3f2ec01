// The edits typed into the rebar list's cells of a horizontal bar: a piece or end-leg length
// (the cells run from the start leg over the pieces between joints to the end leg, turned
// round when the sketch is), the grade and diameter, the name and the count of bars.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/wall_bar.h"
#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/horzbars/horizontal_bar_shape.h"
#include "plugins/durvane/rules/length_rounding.h"

namespace durvane {

namespace {

// The piece lengths as the cells count them: a piece runs from the previous joint's position to
// its own joint plus the lap, so the lap belongs to the earlier piece. With joints at 4000 and
// 8000, laps of 500 and a run of 10000, the pieces before rounding are 4500, 4500 and 2000. There
// is one entry more than there are joints, so the list is not empty even for a bar without runs.
std::vector<std::int32_t> PieceLengths(const CQiang_SPGangJin& bar) {
    std::vector<std::int32_t> pieces;
    long long previous = 0;
    for (const QiangBarJoint& joint : bar.joints) {
        const long long piece = static_cast<long long>(joint.position) + joint.lapLength - previous;
        pieces.push_back(RoundBarLength(static_cast<std::int32_t>(std::clamp<long long>(piece, INT_MIN, INT_MAX))));
        previous = joint.position;
    }
    const long long rest = (bar.runs.empty() ? 0 : bar.RunChordLength(0)) - previous;
    pieces.push_back(RoundBarLength(static_cast<std::int32_t>(std::clamp<long long>(rest, INT_MIN, INT_MAX))));
    return pieces;
}

// Moves the first (or the last) vertex of every run by delta along the run's direction from
// its first to its last vertex, outwards; the mark follows the run's slope.
void StretchRuns(CQiang_SPGangJin& bar, double delta, bool atStart) {
    for (QiangBarRun& run : bar.runs) {
        if (run.path.size() < 2) continue;
        QiangBarVertex& first = run.path.front();
        QiangBarVertex& last = run.path.back();
        // The direction is taken before either end moves; a run whose ends coincide has none and
        // is skipped.
        const sys::Point2d d = last.point.Subtract(first.point);
        const double l = d.Length();
        if (l <= 0.0) continue;
        const sys::Point2d u(d.x / l, d.y / l);
        // Mark change per unit of length: marks 0 to 100 over 1000 give 0.1, so a delta of 200
        // moves the end's mark by 20.
        const double slope = (static_cast<double>(last.mark) - first.mark) / l;
        const auto markStep = static_cast<std::int32_t>(std::lround(std::clamp(delta * slope, -1e9, 1e9)));
        if (atStart) {
            first.point = sys::Point2d(first.point.x - u.x * delta, first.point.y - u.y * delta);
            first.mark -= markStep;
        } else {
            last.point = sys::Point2d(last.point.x + u.x * delta, last.point.y + u.y * delta);
            last.mark += markStep;
        }
    }
}

// Shifts the joint at index from and those after it. Laps stay, so pieces between two shifted
// joints keep their lengths.
void GrowJoints(CQiang_SPGangJin& bar, std::size_t from, std::int32_t delta) {
    for (std::size_t k = from; k < bar.joints.size(); ++k) {
        const long long p = static_cast<long long>(bar.joints[k].position) + delta;
        bar.joints[k].position = static_cast<std::int32_t>(std::clamp<long long>(p, INT_MIN, INT_MAX));
    }
}

// An end leg's length back into its bend list: 0 empties it, a negative value turns the leg.
void StoreEndLeg(std::vector<QiangBarBend>& bends, long long value) {
    if (value == 0) {
        bends.clear();
        return;
    }
    const auto length = static_cast<std::int32_t>(std::llabs(value));
    if (bends.empty()) {
        bends.push_back({value > 0 ? 90 : -90, length});
        return;
    }
    // Further bends in the list stay as they are. The sign is relative: a leg at -90 given a
    // negative value goes to 90.
    bends.front().length = length;
    if (value < 0) bends.front().angle = -bends.front().angle;
}

// Edits the cell that code selects: the low byte is its number, and a nonzero third byte c moves
// it on by c - 1. Each false return comes before the bar is changed.
bool EditLengths(CQiang_SPGangJin& bar, int code, const wchar_t* text) {
    const std::vector<std::int32_t> pieces = PieceLengths(bar);
    long long l = bar.startBends.empty() ? 0 : bar.startBends.front().length;
    long long m = bar.endBends.empty() ? 0 : bar.endBends.front().length;
    const bool reversed = BarRunsBackwards(bar);
    const long long count = static_cast<long long>(pieces.size());
    long long n = code & 0xFF;
    const int c = (code >> 16) & 0xFF;
    if (c != 0) n += c - 1;
    // Mirrors the number over all cells, legs included. With two pieces and both legs, 1 + 2 - 0 -
    // 0 turns cell 0 into cell 3, the end leg.
    if (reversed) n = (m != 0 ? 1 : 0) + count - (l == 0 ? 1 : 0) - n;
    const long long lead = l != 0 ? 1 : 0;

    // A sum typed into a piece cell sets an end leg: one side must equal the piece's present
    // length, the other becomes the leg. On a piece of 3000, "3000+200" gives an end leg of 200
    // and "200+3000" a start leg, the other way round when reversed.
    if (const wchar_t* plus = std::wcschr(text, L'+'); plus != nullptr) {
        if (l != 0 && m != 0) return false;
        const long long j = n - lead;
        if (j < 0 || j >= count) return false;
        // Each side its leading whole number: "1500+abc" gives a leg of 0, no leg.
        const std::optional<std::int32_t> p =
            TypedBarNumber(std::wstring_view(text, static_cast<std::size_t>(plus - text)));
        if (!p) return false;
        const std::optional<std::int32_t> q = TypedBarNumber(plus + 1);
        if (!q) return false;
        if (*p == pieces[static_cast<std::size_t>(j)])
            (reversed ? l : m) = *q;
        else if (*q == pieces[static_cast<std::size_t>(j)])
            (reversed ? m : l) = *p;
        else return false;
    } else {
        const std::optional<std::int32_t> typed = TypedBarNumber(text);
        if (!typed) return false;
        const long long v = *typed;
        if (n == 0 && l != 0) {
            l = v;
        } else if (n == count + lead && m != 0) {
            m = v;
        } else if (n == lead) {
            const auto delta = static_cast<std::int32_t>(std::clamp<long long>(v - pieces.front(), INT_MIN, INT_MAX));
            // The first piece grows at the bar's start. Positions count from there, so all joints
            // shift by the same delta and the later pieces keep their lengths.
            StretchRuns(bar, delta, true);
            GrowJoints(bar, 0, delta);
        } else {
            const long long j = n - lead;
            if (j < 0 || j >= count) return false;
            const auto delta = static_cast<std::int32_t>(
                std::clamp<long long>(v - pieces[static_cast<std::size_t>(j)], INT_MIN, INT_MAX));
            // Other pieces grow at the bar's end: joints before j stay, joint j and later ones
            // move. For the last piece j equals the joint count, so none moves.
            StretchRuns(bar, delta, false);
            GrowJoints(bar, static_cast<std::size_t>(j), delta);
        }
    }
    StoreEndLeg(bar.startBends, l);
    StoreEndLeg(bar.endBends, m);
    return true;
}

bool EditCount(CQiang_SPGangJin& bar, const wchar_t* text) {
    if (bar.runs.empty()) return false;
    const std::optional<std::int32_t> typed = TypedBarNumber(text, kBarCountRange);
    if (!typed) return false;
    const long long v = *typed;
    long long seen = 0;
    for (std::size_t r = 0; r < bar.runs.size(); ++r) {
        std::vector<std::int32_t>& levels = bar.runs[r].levels;
        const long long here = static_cast<long long>(levels.size());
        // The count is reached inside this run. With 10 and 8 levels, a count of 12 keeps 10 and
        // 2; later runs lose their levels but keep their paths.
        if (seen + here >= v) {
            levels.resize(static_cast<std::size_t>(v - seen));
            for (std::size_t later = r + 1; later < bar.runs.size(); ++later)
                bar.runs[later].levels.clear();
            return true;
        }
        seen += here;
    }
    std::vector<std::int32_t>& levels = bar.runs.back().levels;
    const std::int32_t step = levels.size() >= 2 ? levels[1] - levels[0] : 200;
    std::int32_t last = levels.empty() ? 0 : levels.back();
    for (long long k = seen; k < v; ++k) {
        // An empty last run gets level 0 first, without a step. Levels 0 and 150 go on with 300
        // and 450.
        if (!(levels.empty() && k == seen)) last = static_cast<std::int32_t>(std::clamp<long long>(static_cast<long long>(last) + step, INT_MIN, INT_MAX));
        levels.push_back(last);
    }
    return true;
}

} // namespace

bool CQiang_SPGangJin::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    const int column = (code >> 8) & 0xFF;
    // A value from the shared spec and name edit, true or false, settles the call; only an empty
    // result reaches the switch.
    if (const std::optional<bool> edited = EditSpecOrName(column, text, spec, name)) return *edited;
    switch (column) {
    case 1:
        return EditLengths(*this, code, text);
    case 6:
        return EditCount(*this, text);
    default:
        return false;
    }
}

} // namespace durvane
