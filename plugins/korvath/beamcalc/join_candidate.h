// JoinCandidate: a bar of the row before a support with the bars of the row after it that
// may continue it, and the queries the joining steps ask of the candidates.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

struct BarRun;

struct JoinMatch {
    // Index of a bar of the row after the support.
    int bar = 0;
    double offset = 0.0;
    int spanKey = 0;
    // Zero at a straight junction.
    sys::Point2d crossing;
};

struct JoinCandidate {
    // Index of a bar of the row before the support; -1 once settled.
    int index = -1;
    std::vector<JoinMatch> matches;

    bool IsOpen() const { return index != -1; }
    // Open, with exactly one match closer than 5 mm.
    bool IsSingleClose() const;
    // Settled or without matches.
    bool IsOpenEmpty() const;
    // The match with a span key strictly greater than every earlier one, starting from the
    // first match's key; -1 when the first match is the greatest.
    int GreatestKeyMatch() const;
    // Keeps only the match naming the end bar (the last of nB when this candidate's bar is
    // not the first, else bar 0) and names it by that bar; false when no match names it.
    bool SnapToEndBar(int nB);
};

// At start, the bars with start kind at most 4; otherwise those with end kind below 5.
int CountJoinableBars(const BarRun& row, bool atStart);
// Removes the match naming the bar from the first other open candidate that has one.
void RemoveMatchOfBar(std::vector<JoinCandidate>& candidates, int candidateIndex, int barIndex);

} // namespace korvath
