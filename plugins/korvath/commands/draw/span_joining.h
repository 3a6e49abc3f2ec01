// Joining the spans of span-by-span drawing that meet end to start: runs clicked to the same
// point, or a run's pieces that no support separates, become one span.
#pragma once

#include <vector>

namespace korvath {

class BeamSpanModel;

// The squared distance within which an end and the next start meet.
inline constexpr double kJoinDistanceSquared = 10.0;
// Above this |cos| of the two meeting edges the join runs straight on.
inline constexpr double kJoinStraightCos = 0.996;

// For each span in order, while its successor starts where it ends: the successor's end
// replaces this span's end (straight on) or is appended to it (a bend), and the successor is
// removed.
void JoinMeetingSpans(std::vector<BeamSpanModel>& spans);

} // namespace korvath
