#include "plugins/korvath/editor/span_calculators.h"

#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

BeamRebarCalculator* CalculatorOfSpan(const QuickKuaShape& span) {
    const BeamCalcContext* context = CurrentEditorContext();
    if (context == nullptr || span.serial < 0 || static_cast<std::size_t>(span.serial) >= context->calculators.size())
        return nullptr;
    return context->calculators[static_cast<std::size_t>(span.serial)].get();
}

int SupportClassOf(const SpanEnd& end) {
    constexpr int kColumnClass = 2;
    if (end.parts.empty() || end.parts.front() == nullptr || end.parts.front()->support == nullptr)
        return kColumnClass;
    return end.parts.front()->support->KindClass();
}

} // namespace korvath
