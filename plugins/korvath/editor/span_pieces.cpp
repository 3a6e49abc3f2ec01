/*
 * Cuts a bar into the stretches it keeps inside each span, away from the supports. It finds the
 * first span the bar truly overlaps and the last one that begins before the bar ends, then
 * evaluates the clearance formula for each span between, because the span length is one of its
 * variables. The spans are expected in order along the beam.
 */
#include "plugins/korvath/editor/span_pieces.h"

#include <algorithm>
#include <cfloat>

#include "tolvek/ui/text/expression_evaluator.h"

namespace korvath {

double SpanClearance(const std::wstring& formula, double diameter, double spanLength) {
    sys::ExpressionVariables vars;
    sys::SetExpressionVariable(vars, "d", diameter);
    sys::SetExpressionVariable(vars, "l", spanLength);
    const double v = sys::EvaluateExpression(vars, formula.c_str(), sys::ExpressionBuiltinFunction);
    // The evaluator's DBL_MAX marks a formula that gave no value.
    return v == DBL_MAX ? 0.0 : v;
}

std::vector<BarPiece> SplitAtSpans(double sA, double sB, const std::vector<SpanExtent>& spans,
                                   const std::wstring& formula, double diameter) {
    std::vector<BarPiece> pieces;
    std::size_t first = spans.size();
    for (std::size_t i = 0; i < spans.size(); ++i) {
        // The comparison is strict, so a bar that merely touches a face does not enter the span.
        // It also fails for a bar whose start is not before its end, which then gets no pieces.
        if (std::max(sA, spans[i].x0) < std::min(sB, spans[i].x1)) {
            first = i;
            break;
        }
    }
    if (first == spans.size()) {
        return pieces;
    }
    std::size_t last = first;
    for (std::size_t i = first; i < spans.size(); ++i) {
        if (sB > spans[i].x0) {
            last = i;
        }
    }
    for (std::size_t i = first; i <= last; ++i) {
        const SpanExtent& s = spans[i];
        const double v = SpanClearance(formula, diameter, s.x1 - s.x0);
        const double lo = s.x0 + v;
        const double hi = s.x1 - v;
        const bool overlaps = std::max(sA, s.x0) < std::min(sB, s.x1);
        // For a span 0..6000 with clearance 600 the kept stretch is 600..5400, so the bar must
        // start by 5300 and end at 700 or later. These tests do not set a least piece length: a
        // bar from 1000 to 1050 lies inside the stretch and keeps its 50.
        if (lo <= hi - 100 && overlaps && sA <= hi - 100 && sB >= lo + 100) {
            pieces.push_back({std::max(sA, lo), std::min(sB, hi)});
        }
    }
    return pieces;
}

} // namespace korvath
