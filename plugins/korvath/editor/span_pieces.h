// Where a bar cut by span keeps its pieces: in each span it crosses, the stretch that stays
// the formula's length (such as "0.1L") clear of both support faces.
#pragma once

#include <string>
#include <vector>

namespace korvath {

struct SpanExtent {
    double x0 = 0.0; // the left support face
    double x1 = 0.0; // the right support face
};

struct BarPiece {
    double start = 0.0;
    double end = 0.0;
};

// The formula's value for one span, d the bar diameter and l the span length; 0 when the
// formula cannot be evaluated, so the pieces then run to the support faces.
double SpanClearance(const std::wstring& formula, double diameter, double spanLength);

// The pieces of a bar from sA to sB along the beam axis over the spans in order. A span
// whose kept stretch is shorter than 100, or that the bar reaches by less than 100, gives
// none. No piece at all means the bar lay only near support faces.
std::vector<BarPiece> SplitAtSpans(double sA, double sB, const std::vector<SpanExtent>& spans,
                                   const std::wstring& formula, double diameter);

} // namespace korvath
