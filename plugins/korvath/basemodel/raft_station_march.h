// The stations of raft bars along an edge or up a face: the first 50 in, then one spacing
// at a time, with a last partial step when what remains exceeds 0.45 of a spacing.
#pragma once

#include <vector>

namespace korvath {

std::vector<double> RaftBarStations(double length, int spacing);

} // namespace korvath
