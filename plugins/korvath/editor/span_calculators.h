// The editor's spans and their calculators: the calculator of a span shape in the editor's
// context, the class of the first support at a calculator's span end, the spans that head
// their chains, and the anchorage of a bar end at a span end by the beam rules.
#pragma once

#include <vector>

#include "plugins/korvath/beamcalc/span_end.h"
#include "plugins/korvath/specs/rebar_spec.h"

namespace korvath {

class BeamRebarCalculator;
class QuickKuaShape;
class ZrdFoucs;

// Null without the editor's context or when it has no calculator at the span's index.
BeamRebarCalculator* CalculatorOfSpan(const QuickKuaShape& span);
// The class of the end's first support; a column (2) when the end knows no support entity.
int SupportClassOf(const SpanEnd& end);
// Copies, in order, the span shapes whose calculator is no other's member (one per chain of
// joined spans); true when some span was left out.
bool CollectUnlinkedSpans(const std::vector<QuickKuaShape*>& spans, std::vector<QuickKuaShape*>& out);
// Whether the span's side bars are torsion bars (bit 0 of its side-bar item), which the
// anchorage rules take.
bool SpanTorsionBars(ZrdFoucs* beam, const QuickKuaShape& span);
// The anchorage of a bar end of the group at a span end's support list by the beam rules:
// the list's concrete grade, class and wall-like flag (without a list the beam's grade, a
// column and no flag), the beam's kind and the span's torsion bit; hc and l as the rules
// take them.
int SupportAnchorage(const ZrdFoucs* beam, int group, RebarSpec spec, int endCase, const SpanEnd* list, bool torsion,
                     int hc = 0, int l = 0);

} // namespace korvath
