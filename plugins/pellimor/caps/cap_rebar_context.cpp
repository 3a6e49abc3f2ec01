/*
 * Looks up a bar's anchorage length by the context's grades, using the diameter's low seven bits.
 */
#include "plugins/pellimor/caps/cap_rebar_context.h"

#include "plugins/pellimor/rules/column_formulas.h"

namespace pellimor {

double CapRebarContext::La(int grade, int diameter) const {
    return QueryLae(seismicGrade, concreteGrade, grade, diameter & 0x7F);
}

} // namespace pellimor
