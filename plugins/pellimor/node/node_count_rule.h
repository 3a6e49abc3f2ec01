// How many stirrup copies a length of path takes: by spacing (both ends occupied, the
// spacing shrunk to fit) or, in bar-count mode, a given count spread between two end gaps.
#pragma once

namespace pellimor {

struct NodeCopyCount {
    int intervals = 0; // n
    int spacing = 0;   // the fitted spacing; 0 when no interval was worked out
    int copies = 1;    // n + 1
};

// n := trunc(L / s + 0.5), one more when n·s falls more than 20 short of L; the spacing
// becomes trunc(L / n). A length too short for an interval, a spacing of 0 or below, or a
// length that is not a finite non-negative number gives one copy and no spacing.
NodeCopyCount NodeCountRule(double length, int spacing);

struct NodeCountGroup {
    int startOffset = 0;
    int spacing = 0;
    int count = 0;
};

// A straight piece in bar-count mode: count copies between gaps of e at both ends, the
// length taken as pieceLength + 0.5 − 2e. A count of 0 or 1 has no interval (spacing 0), a
// negative count gives no copies.
NodeCountGroup StraightCountGroup(double pieceLength, double endGap, int count);

} // namespace pellimor
