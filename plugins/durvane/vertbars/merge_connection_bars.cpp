/*
 * Shortens a list of bar entities by moving the points of bars that belong together into one
 * entity. Connection bars go through three passes in a fixed order: identical bars are joined,
 * then bars whose lengths fall in even steps, and last the entities with differing lengths get the
 * step put before their name. The second pass appends points from the longest bar to the shortest,
 * which suits the marking, as it reads just the first and last. Strengthening bars are merged by
 * their own compatibility test alone.
 */
#include "plugins/durvane/vertbars/merge_connection_bars.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <map>
#include <string>

#include "plugins/durvane/bars/cqiang_zq_jin.h"

namespace durvane {

namespace {

// Lengths within this of the step still continue a sequence.
constexpr double kStepTolerance = 2.0;
// A graded bar's first and last lengths differ by more than this.
constexpr std::int64_t kGradedDifference = 10;

std::int32_t HeldInt32(double v) {
    // Written so that NaN fails the test as well; casting it, or a value out of range, would be
    // undefined.
    if (!(v >= INT_MIN && v <= INT_MAX)) return INT_MIN;
    return static_cast<std::int32_t>(v);
}

// The first or last length as the mark counts it: the bar's own part rounded, the part above
// added truncated.
std::int32_t MarkLength(const CQiang_LiJin& bar, int i) {
    const QiangBarPoint& p = bar.points[static_cast<std::size_t>(i)];
    // An own part of 2999.6 counts as 3000 and a part above of 600.9 as 600, so the mark works
    // with 3600.
    std::int64_t length = HeldInt32(p.top.z - p.bottom.z + 0.5);
    int j = 0;
    if (const CQiang_LiJin* above = bar.ContinuingBarAbove(i, j);
        above != nullptr && j >= 0 && static_cast<std::size_t>(j) < above->points.size())
        length += HeldInt32(above->TopElevation(j) - above->points[static_cast<std::size_t>(j)].bottom.z);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(length, INT_MIN, INT_MAX));
}

struct Candidate {
    std::size_t slot;
    double length;
};

// Sequences of more than two lengths in even steps, longest first, each taken out of f.
std::vector<std::vector<Candidate>> FindSequences(std::vector<Candidate> f) {
    std::stable_sort(f.begin(), f.end(),
                     [](const Candidate& a, const Candidate& b) { return a.length > b.length; });
    std::vector<std::vector<Candidate>> found;
    while (f.size() > 2) {
        bool recorded = false;
        // The second length tried sets the step d, and later lengths are measured from the last
        // one taken. With 3000, 2900, 2800 and 2650, d is 100: 2800 joins, and 2650, lying 150
        // lower, does not.
        for (std::size_t i = 1; i < f.size(); ++i) {
            std::vector<std::size_t> m{0, i};
            const double d = f[0].length - f[i].length;
            for (std::size_t j = i + 1; j < f.size(); ++j)
                if (std::fabs((f[m.back()].length - f[j].length) - d) < kStepTolerance) m.push_back(j);
            if (m.size() <= 2) continue;
            std::vector<Candidate> sequence;
            for (std::size_t k : m)
                sequence.push_back(f[k]);
            // Erased from the back, so the smaller indices still to come stay valid.
            for (auto it = m.rbegin(); it != m.rend(); ++it)
                f.erase(f.begin() + static_cast<long>(*it));
            found.push_back(std::move(sequence));
            recorded = true;
            break;
        }
        // The longest length starts no sequence; dropping it makes f shorter in this case too, so
        // the loop ends.
        if (!recorded) f.erase(f.begin());
    }
    return found;
}

void JoinGradedSequences(std::vector<std::unique_ptr<CQiang_LiJin>>& bars) {
    // Groups by the number of bars each entity holds, visited in ascending order.
    std::map<std::size_t, std::vector<std::size_t>> groups;
    for (std::size_t k = 0; k < bars.size(); ++k)
        if (!bars[k]->points.empty()) groups[bars[k]->points.size()].push_back(k);
    for (auto& [count, members] : groups) {
        if (members.size() <= 2) continue;
        std::vector<std::size_t> remaining = members;
        while (!remaining.empty()) {
            const std::size_t head = remaining.front();
            std::vector<std::size_t> kind{head}, rest;
            for (std::size_t r = 1; r < remaining.size(); ++r)
                (bars[head]->CanMergeWith(bars[remaining[r]].get()) != 0 ? kind : rest)
                    .push_back(remaining[r]);
            // The head is never put back, so the list shrinks even when too few bars go with it.
            remaining = std::move(rest);
            if (kind.size() <= 2) continue;
            std::vector<Candidate> f;
            for (std::size_t slot : kind)
                f.push_back({slot, GradedBarLength(*bars[slot], 0)});
            for (const std::vector<Candidate>& sequence : FindSequences(std::move(f))) {
                CQiang_LiJin& first = *bars[sequence.front().slot];
                for (std::size_t s = 1; s < sequence.size(); ++s) {
                    // Appended in falling order of length, so the entity begins with the longest
                    // bar's points and ends with the shortest's.
                    first.AppendPointsOf(*bars[sequence[s].slot]);
                    bars[sequence[s].slot].reset();
                }
            }
        }
    }
    // Emptied slots go only after every group is done: the groups hold slot numbers.
    std::erase_if(bars, [](const std::unique_ptr<CQiang_LiJin>& b) { return b == nullptr; });
}

void MarkGradedBar(CQiang_LiJin& bar) {
    const int n = static_cast<int>(bar.points.size());
    if (n == 0) return;
    const std::int32_t first = MarkLength(bar, 0);
    const std::int32_t last = MarkLength(bar, n - 1);
    if (std::llabs(std::int64_t{first} - last) <= kGradedDifference) return;
    // Six points with two per length make three lengths and two steps; from 3000 down to 2800 the
    // step is 100, and the name gets △100 and a comma in front. The lower bound of 1 keeps the
    // division valid.
    const int perLength = std::max(1, bar.LeadLengthCount());
    const int steps = n / perLength - 1;
    // Leading bars making up more than half the entity leave no step to name.
    if (steps <= 0) return;
    const auto step = static_cast<std::int32_t>((std::int64_t{first} - last) / steps);
    wchar_t text[100];
    std::swprintf(text, 100, L"△%d,%ls", std::abs(step), bar.name.c_str());
    bar.name = text;
}

} // namespace

// An index out of range counts as length 0. Unlike MarkLength, this keeps the fractions, as the
// step test compares with a tolerance.
double GradedBarLength(const CQiang_LiJin& bar, int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= bar.points.size()) return 0.0;
    const QiangBarPoint& p = bar.points[static_cast<std::size_t>(i)];
    double length = p.top.z - p.bottom.z;
    int j = 0;
    if (const CQiang_LiJin* above = bar.ContinuingBarAbove(i, j);
        above != nullptr && j >= 0 && static_cast<std::size_t>(j) < above->points.size())
        length += above->TopElevation(j) - above->points[static_cast<std::size_t>(j)].bottom.z;
    return length;
}

// Run it once per list: a second run would put the step before the name again. Nulls go first
// because the later loops use the entries untested.
int MergeConnectionBars(std::vector<std::unique_ptr<CQiang_LiJin>>& bars) {
    std::erase_if(bars, [](const std::unique_ptr<CQiang_LiJin>& b) { return b == nullptr; });
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i]->IsSameBarAs(bars[j].get())) {
                bars[i]->AppendPointsOf(*bars[j]);
                // j stays, as the next bar has moved into its place.
                bars.erase(bars.begin() + static_cast<long>(j));
            } else {
                ++j;
            }
        }
    }
    // Comes after the joining of equal bars, since entities are grouped here by the number of
    // points they then hold.
    JoinGradedSequences(bars);
    for (const std::unique_ptr<CQiang_LiJin>& bar : bars)
        MarkGradedBar(*bar);
    return static_cast<int>(bars.size());
}

// Entries that are not CQiang_ZQJin, empty ones included, are passed over but stay in the list and
// in the count returned.
int MergeStrengtheningBars(WallBarList& group) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        auto* head = dynamic_cast<CQiang_ZQJin*>(group[i].get());
        if (head == nullptr) continue;
        for (std::size_t j = i + 1; j < group.size();) {
            const auto* other = dynamic_cast<const CQiang_ZQJin*>(group[j].get());
            if (other != nullptr && head->CanMergeWith(other)) {
                head->AppendPointsOf(*other);
                group.erase(group.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    }
    return static_cast<int>(group.size());
}

} // namespace durvane
