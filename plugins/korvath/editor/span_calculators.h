// The editor's spans and their calculators: the calculator of a span shape in the editor's
// context, and the class of the first support at a calculator's span end.
#pragma once

#include "plugins/korvath/beamcalc/span_end.h"

namespace korvath {

class BeamRebarCalculator;
class QuickKuaShape;

// Null without the editor's context or when it has no calculator at the span's index.
BeamRebarCalculator* CalculatorOfSpan(const QuickKuaShape& span);
// The class of the end's first support; a column (2) when the end knows no support entity.
int SupportClassOf(const SpanEnd& end);

} // namespace korvath
