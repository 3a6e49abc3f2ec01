// Joins the bars of a row that end at an interior support with the bars of the next
// span's row that start there, each pair into one bar.
#pragma once

namespace korvath {

struct BarRun;
class BeamRebarCalculator;

// rowA: the row before the support, rowB: the row after it (one of calculatorB's rows).
// tolerance: the largest offset across the beam, plus one, at a straight junction.
// turn: 0 when the beam goes on straight, 2 or 3 when it turns to one side. adjust: no
// support at the junction and the centre lines meet; the meeting points move 200 mm apart.
void JoinRowsAcrossSupport(BarRun& rowA, int tolerance, BarRun& rowB, BeamRebarCalculator* calculatorB,
                           int category, int turn, bool adjust);

} // namespace korvath
