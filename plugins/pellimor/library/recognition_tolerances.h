// The distances every geometric test of detail recognition measures with, sized from the
// text height of the selected drawing (drawings come at any plot scale), and the kinds of
// the texts written under a detail drawing.
#pragma once

#include <vector>

namespace sys {
class CadText;
}

namespace pellimor {

// Module-wide: shared by all recognition modes and kept from one run to the next; only
// SetRecognitionTolerances writes them. Drawing units.
struct RecognitionTolerances {
    double BarSizeLimit = 80.0;
    double StirrupGapLimit = 24.0;
    double LeaderReach = 160.0;
    double StirrupMinLength = 220.0;
    double DetailMargin = 280.0;
    double StirrupBarSnap = 200.0;
    double BarClusterDistance = 400.0;
    double PointTolerance = 1.0;
};

// The set in force.
const RecognitionTolerances& CurrentRecognitionTolerances();
// Back to the initial values, for tests that need a known start.
void ResetRecognitionTolerancesToInitial();

// Resets the set from the reference height of the selection's texts: the first text holding
// "@" (a stirrup notation is written at the drawing's usual text size), else the first text,
// else 300 when there are none. A height of exactly 0 leaves the previous run's values.
// Null entries are skipped.
void SetRecognitionTolerances(const std::vector<const sys::CadText*>& texts);

enum DetailTextKind {
    kDetailTextNone = 0,
    kDetailTextName = 1,
    kDetailTextElevationRange = 2,
    kDetailTextStirrup = 3,
};

// 0 for rotated text (angle above 0.001) or none of the kinds; 1 when the first character
// is an ASCII letter; 2 when it holds "~", "～" or "-"; 3 when it holds "@".
int ClassifyDetailText(const sys::CadText& text);

} // namespace pellimor
