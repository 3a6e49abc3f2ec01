// The widest bar rows of a beam's top or bottom notes, for sizing what shows them: per row,
// the largest bar count met over the spans and the width of the span where it was met.
#include <string>

#include "plugins/korvath/beam/span_annotation_lookup.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/specs/bar_row_text.h"

namespace korvath {

void ZrdFoucs::CollectRowExtents(const BeamCalcContext* context, int side, std::vector<double>* out) const {
    if (out == nullptr) return;
    out->clear();
    const bool top = side == 1;
    // Start support, middle, end support.
    const wchar_t codes[3] = {top ? L'n' : L'p', top ? L'l' : L'm', top ? L'o' : L'q'};
    for (int i = 0; i < SpanCount(); ++i) {
        const BeamSpanModel* span = GetSpan(i);
        if (span == nullptr) continue;
        const notation::BeamSection section = SpanSectionInForce(*span, this);
        BeamRebarCalculator* calc = nullptr;
        if (context != nullptr && static_cast<std::size_t>(i) < context->calculators.size())
            calc = context->calculators[static_cast<std::size_t>(i)].get();
        for (int slot = 0; slot < 3; ++slot) {
            // The support texts take the neighbour's where the calculator lets the bars go on.
            bool neighbours = false;
            if (calc != nullptr && slot != 1)
                neighbours = calc->NeighbourContinues(top ? (slot == 0 ? 1 : 2) : (slot == 0 ? 3 : 4));
            std::wstring text;
            ResolveAnnotationText(*span, text, this, i, codes[slot], neighbours);
            BarRows rows;
            if (top)
                ParseBarRowsText(text, &rows, 0);
            else
                ParseBottomBarRowsText(text, &rows);
            for (std::size_t r = 0; r < rows.size(); ++r) {
                const double value = static_cast<double>(rows[r].bars.size());
                if (out->size() < 2 * r + 2) out->resize(2 * r + 2, 0.0);
                if (value > (*out)[2 * r]) {
                    (*out)[2 * r] = value;
                    (*out)[2 * r + 1] = section.width;
                }
            }
        }
    }
}

} // namespace korvath
