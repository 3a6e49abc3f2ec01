// Joining a bar of a row with the piece of another row of the same span that continues it
// (the next stretch of the same bar line across the span), before the bars are laid along
// the span.
#pragma once

namespace korvath {

class BeamBar;
struct BarRun;

// Scans rowB from its first bar (fromFront) or its last for a bar of a's spec that starts
// where a ends (start kind = a's end kind + 1) at about a's place across the beam: within
// 5 mm it is taken at once, else the nearest within the spacings; the outermost bar of a
// row is joined only within 5 mm, and only it may join the outermost bars of rowB. The
// chosen bar's start becomes a's end, and a takes its place in rowB and in rowC.
void JoinPieceInRow(BarRun& rowB, bool outermost, BeamBar& a, bool fromFront, BarRun* rowC);

} // namespace korvath
