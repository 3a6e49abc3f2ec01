/*
 * Turns a typed overlap into a lap and a mode, the mode into end extensions at the cut, and refits
 * a line's last piece to a new total. ReadBreakOverlap moves the sign into the mode, so
 * LapExtensionsAtCut receives a lap that is not negative.
 */
#include "plugins/gravik/bars/bar_group_breaks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <string>

#include "plugins/gravik/bars/bar_numbers.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace gravik {

BreakOverlap ReadBreakOverlap(const wchar_t* text, double diameter) {
    BreakOverlap out;
    if (text == nullptr || *text == 0) return out;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", diameter);
    const double value = sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction);
    if (value == DBL_MAX || !std::isfinite(value)) return out;
    std::int32_t c = WholeMm(value);
    // The sign of the value decides before the leading "+" is looked at, so "+100-300" gives mode
    // 0 with a lap of 200.
    if (c < 0) {
        out.mode = 0;
        // INT32_MIN has no positive counterpart in 32 bits, so it becomes INT32_MAX.
        c = c == INT32_MIN ? INT32_MAX : -c;
    } else if (text[0] == L'+') {
        out.mode = 2;
    }
    out.lap = c;
    return out;
}

CutExtensions LapExtensionsAtCut(const BreakOverlap& o) {
    CutExtensions out;
    const std::int32_t c = o.lap;
    // For a lap of 500 the pair firstEnd, secondStart is 0, -500 in mode 0; 500, 0 in mode 1; 250,
    // -250 in mode 2.
    out.firstEnd = o.mode == 2 ? c / 2 : o.mode == 1 ? c : 0;
    out.secondStart = out.firstEnd;
    if (c != 0) out.secondStart = o.mode == 2 ? -(c / 2) : o.mode == 1 ? 0 : -c;
    return out;
}

std::int32_t SecondLineStagger(std::int32_t lap) { return std::max<std::int32_t>(1000, RoundToStep(1.3 * lap, 10)); }

void FitLastPiece(std::vector<BarPiece>& pieces, double total, std::int32_t stock, bool clear) {
    if (pieces.empty()) return;
    double covered = pieces.front().length;
    for (std::size_t i = 1; i < pieces.size(); ++i) covered += pieces[i].length - pieces[i - 1].lapLength;
    BarPiece& last = pieces.back();
    if (clear && last.length2 > 0) last.length2 = 0;
    last.length = WholeMm(last.length + std::trunc(total - covered));
    // Pieces of 9000 (lap 500) and 9000 cover 17500. For a total of 20000 the last grows to 11500,
    // is cut to a stock of 9000, and with its own lap of 500 leaves a rest of 3000.
    if (static_cast<double>(last.length) >= static_cast<double>(stock) + 30) {
        BarPiece rest;
        rest.joint = last.joint;
        rest.lapLength = last.lapLength;
        rest.length = WholeMm(static_cast<double>(last.length) - stock + last.lapLength);
        last.length = stock;
        pieces.push_back(rest);
    }
}

} // namespace gravik
