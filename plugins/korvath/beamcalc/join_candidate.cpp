/*
 * Queries and trims the possible continuations of bars across a support. A candidate's matches can
 * be counted, ranked by span key or cut down to the end bar, and a bar can be withdrawn from
 * another candidate. The index is only read here, so marking a candidate as settled is left to the
 * caller.
 */
#include "plugins/korvath/beamcalc/join_candidate.h"

#include <cmath>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"

namespace korvath {

bool JoinCandidate::IsSingleClose() const
{
    return index != -1 && matches.size() == 1 && std::fabs(matches.front().offset) < 5.0;
}

bool JoinCandidate::IsOpenEmpty() const
{
    return index == -1 || matches.empty();
}

// Keys 3, 7, 5 give 1, while 7, 3 give -1, the same answer as for no matches.
int JoinCandidate::GreatestKeyMatch() const
{
    if (matches.empty()) {
        return -1;
    }
    int best = -1;
    int key = matches.front().spanKey;
    for (std::size_t i = 1; i < matches.size(); ++i) {
        if (matches[i].spanKey > key) {
            key = matches[i].spanKey;
            best = static_cast<int>(i);
        }
    }
    return best;
}

bool JoinCandidate::SnapToEndBar(int nB)
{
    const int target = index != 0 ? nB - 1 : 0;
    for (const JoinMatch& m : matches) {
        if (m.bar == target) {
            matches.resize(1);
            matches.front().bar = target;
            return true;
        }
    }
    return false;
}

int CountJoinableBars(const BarRun& row, bool atStart)
{
    int count = 0;
    for (const BeamBar* bar : row.bars) {
        if (atStart ? bar->startKind <= BeamBar::kEndSupport : bar->endKind < BeamBar::kNotJoined) {
            ++count;
        }
    }
    return count;
}

void RemoveMatchOfBar(std::vector<JoinCandidate>& candidates, int candidateIndex, int barIndex)
{
    for (int c = 0; c < static_cast<int>(candidates.size()); ++c) {
        JoinCandidate& other = candidates[c];
        if (c == candidateIndex || !other.IsOpen() || other.matches.empty()) {
            continue;
        }
        for (auto it = other.matches.begin(); it != other.matches.end(); ++it) {
            if (it->bar == barIndex) {
                // The erase invalidates the loop's iterator, so the function must leave at once.
                other.matches.erase(it);
                return;
            }
        }
    }
}

} // namespace korvath
