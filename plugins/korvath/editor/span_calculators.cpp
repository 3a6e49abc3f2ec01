/*
 * Connects the span shapes of the editor with the beam calculation data behind them. A shape's
 * serial number is the key: it indexes the calculators of the current editor context and also
 * picks the span of the beam model. Chain filtering builds on the calculator lookup, and the
 * anchorage query builds on the support class lookup. Absent beams, contexts, calculators and
 * supports are answered with a fallback value.
 */
#include "plugins/korvath/editor/span_calculators.h"

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/side_bar_spec.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath {

BeamRebarCalculator* CalculatorOfSpan(const QuickKuaShape& span) {
    const BeamCalcContext* context = CurrentEditorContext();
    // The sign is tested before the cast, since a negative serial would turn into a huge index.
    if (context == nullptr || span.serial < 0 || static_cast<std::size_t>(span.serial) >= context->calculators.size())
        return nullptr;
    // The context keeps ownership, so the pointer is good only as long as that entry lives.
    return context->calculators[static_cast<std::size_t>(span.serial)].get();
}

int SupportClassOf(const SpanEnd& end) {
    constexpr int kColumnClass = 2;
    if (end.parts.empty() || end.parts.front() == nullptr || end.parts.front()->support == nullptr)
        return kColumnClass;
    return end.parts.front()->support->KindClass();
}

bool SpanTorsionBars(ZrdFoucs* beam, const QuickKuaShape& span) {
    BeamSpanModel* model = beam != nullptr ? beam->GetSpan(span.serial) : nullptr;
    SideBarSpec bars;
    // The order of the tests matters: the query dereferences the model, and the flags count only
    // once the query has succeeded.
    return model != nullptr && QueryBeamSpan(*model, kSpanSideBars, beam, &bars) &&
           (bars.flags & SideBarSpec::kTorsion) != 0;
}

int SupportAnchorage(const ZrdFoucs* beam, int group, RebarSpec spec, int endCase, const SpanEnd* list, bool torsion,
                     int hc, int l) {
    constexpr int kColumnClass = 2;
    // The grade comes from the span end first, then from the beam, and is 0 when neither is given.
    const int grade = list != nullptr ? list->EndConcreteGrade() : beam != nullptr ? beam->ConcreteGrade() : 0;
    // A null list and a list without a support entity both end up as the column class, so the
    // constant here has to match the one in SupportClassOf.
    const int supportClass = list != nullptr ? SupportClassOf(*list) : kColumnClass;
    const bool wallLike = list != nullptr && list->endClass == kEndWallLike;
    const BeamKind kind = beam != nullptr ? static_cast<BeamKind>(beam->Kind()) : BeamKind{0};
    // The result is handed back through this variable, which starts at 0.
    int out = 0;
    ModuleBeamSettings().AnchorageLength(group, grade, kind, spec, endCase, wallLike, supportClass, hc, torsion, l, &out);
    return out;
}

bool CollectUnlinkedSpans(const std::vector<QuickKuaShape*>& spans, std::vector<QuickKuaShape*>& out) {
    bool leftOut = false;
    for (QuickKuaShape* span : spans) {
        const BeamRebarCalculator* calculator = span != nullptr ? CalculatorOfSpan(*span) : nullptr;
        // A calculator with no owner, or one that owns itself, heads its chain and stays. Null
        // shapes and shapes without a calculator are kept too, so callers must expect null
        // entries. If A owns B and C has no calculator, out gains A and C and the result is true.
        // The vector is appended to, not cleared.
        if (calculator != nullptr && calculator->owner != nullptr && calculator->owner != calculator) {
            leftOut = true;
            continue;
        }
        out.push_back(span);
    }
    return leftOut;
}

} // namespace korvath
