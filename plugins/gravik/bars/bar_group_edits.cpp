/*
 * Evaluates typed lengths, reduces typed end texts to a label and resizes the end piece of a bar
 * line. The functions are independent of each other and share no state; AdjustEndPiece changes the
 * caller's list in place.
 */
#include "plugins/gravik/bars/bar_group_edits.h"

#include <cfloat>
#include <cmath>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/end_texts.h"
#include "plugins/gravik/common/slab_texts.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace gravik {

std::int32_t EvalEditLength(const wchar_t* text, double diameter) {
    if (text == nullptr || *text == 0) return 0;
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", diameter);
    const double value = sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction);
    if (value == DBL_MAX || !std::isfinite(value)) return 0;
    return WholeMm(std::trunc(value));
}

std::wstring EndTextLabel(const std::wstring& text) {
    if (text.size() <= 1) return text;
    if (!IsIntegerText(text)) {
        // The parser rewrites its argument, so it works on a copy. A lower-case word comes back in
        // upper case even when it is no known symbol.
        std::wstring symbol = text;
        ParseBarEndSymbol(symbol);
        return symbol;
    }
    const wchar_t separator = text.find(L'-') != std::wstring::npos ? L'-' : L'+';
    // The bounds are exclusive. In "30+250" the 30 falls out and the label is "250".
    const std::vector<std::int32_t> values = SplitIntegersInRange(text, separator, 49, 9999);
    return values.empty() ? text : std::to_wstring(values.front());
}

void AdjustEndPiece(std::vector<BarPiece>& pieces, std::int32_t extension, bool atStart) {
    if (pieces.empty()) return;
    BarPiece& piece = atStart ? pieces.front() : pieces.back();
    // This must precede the growth, while equality can still be seen: 3000/3000 extended by 200
    // becomes 3200/0, whereas 3000/4000 becomes 3200/4200.
    if (piece.length == piece.length2) piece.length2 = 0;
    piece.length += extension;
    if (piece.length2 != 0) piece.length2 += extension;
    if (piece.length < 30) pieces.clear();
}

} // namespace gravik
