// The name of a row of computed bars, shown on the bar entity made from it.
#include <string>

#include "plugins/korvath/beamcalc/bar_run.h"
#include "plugins/korvath/beamcalc/beam_bar.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/beamcalc/row_context.h"
#include "plugins/korvath/rules/beam_settings.h"

namespace korvath {

namespace {

// Needs a non-null calculator and a chain of previous links that ends; a span without a previous
// one is returned as it is.
const BeamRebarCalculator* FirstOf(const BeamRebarCalculator* c) {
    while (c->previous != nullptr) {
        c = c->previous;
    }
    return c;
}

const BeamRebarCalculator* LastOf(const BeamRebarCalculator* c) {
    while (c->next != nullptr) {
        c = c->next;
    }
    return c;
}

std::wstring Numbered(const wchar_t* before, int n, const wchar_t* after = L"") {
    return before + std::to_wstring(n) + after;
}

// End sleeves of a bar whose own joint is an unmarked sleeve become reverse-thread sleeves
// where the bar ends in a bend: by the joint line crossings when the bar was cut at joint
// lines, else, with the setting "全部", at the end when both ends bend.
void MarkReverseThreadEnds(BeamBar& p) {
    // Only a bar whose own joint is the plain sleeve goes on, and the check for an empty joint
    // list keeps the front() and back() calls below valid.
    if (p.joint.kind != RebarJoint::kSleeve || p.joints.empty()) {
        return;
    }
    const int setting = ModuleBeamSettings().ReverseThreadEnds();
    if (setting == 0) {
        return;
    }
    // An end shape with at least one segment counts as a bend.
    const bool startBends = p.startShape.SegmentCount() > 0;
    const bool endBends = p.endShape.SegmentCount() > 0;
    const std::size_t crossings = p.jointCrossings.size();
    // With two or more crossings the index crossings - 2 below is valid. The start looks at the
    // first crossing and the end at the last but one: of three crossings these are 0 and 1, of two
    // crossings both are 0.
    if (crossings > 1) {
        if (startBends && p.jointCrossings.front().result == -1) {
            p.joints.front().kind = RebarJoint::kReverseSleeve;
        }
        if (endBends && p.jointCrossings[crossings - 2].result == 1) {
            p.joints.back().kind = RebarJoint::kReverseSleeve;
        }
    } else if (setting == 1 && startBends && endBends) {
        // Without usable crossings a single sleeve changes, the last one, and the first keeps its
        // kind.
        p.joints.back().kind = RebarJoint::kReverseSleeve;
    }
}

} // namespace

// The text is built from the first bar alone, so the row's other bars have no influence on it.
// Although the method is const, it can change the joints of that bar, which the row merely points
// at.
int BarRun::Label(int category, const RowContext* context, std::wstring* out) const {
    out->clear();
    if (bars.empty() || bars.front() == nullptr) {
        return 0;
    }
    BeamBar& p = *bars.front();
    if (category == 1) {
        *out = Numbered(L"上", code, L"排");
    } else if (category == 2) {
        *out = Numbered(L"下", code, L"排");
    }
    // The marking comes before the span checks, so it also happens for a bar that has no start or
    // end calculator and gets no span text.
    MarkReverseThreadEnds(p);

    const BeamRebarCalculator* start = p.startCalc;
    const BeamRebarCalculator* end = p.endCalc;
    const std::uint32_t sk = p.startKind;
    const std::uint32_t ek = p.endKind;
    if (start != nullptr && end != nullptr) {
        const RowContext none;
        const RowContext& facts = context != nullptr ? *context : none;
        const SpanChainFacts sf = facts.Facts(start);
        const SpanChainFacts ef = facts.Facts(end);
        // A bar runs through when it starts in the first span of the chain and ends in the last,
        // with start kind 1 or 2 and end kind 1 or 4. If the chain is a single span, nothing is
        // added for it, not even brackets.
        const bool through = category >= 1 && category <= 3 && FirstOf(start) == start &&
                             LastOf(end) == end && (sk == 1 || sk == 2) && (ek == 1 || ek == 4);
        if (through) {
            if (start != end) {
                *out += L"(通长)";
            }
        } else {
            std::wstring left;
            std::wstring right;
            bool separator = false;
            // A left cantilever at the head of the chain takes number 0, so the span after it gets
            // the number a first span would otherwise have. With spanIndex 1, ks is 2 without such
            // a cantilever and 1 with it. Support ks is then the left support of the span and ks +
            // 1 the right one.
            const int base = facts.Facts(FirstOf(start)).leftCantilever ? 0 : 1;
            const int ks = base + start->spanIndex;
            const int ke = base + end->spanIndex;
            // These words are defaults: the cases by category below may overwrite them, and they
            // stay where a case sets nothing, as for kind 1.
            if (end != start) {
                if (sf.leftCantilever) {
                    left = L"左挑";
                }
                if (ef.rightCantilever) {
                    right = L"右挑";
                }
            } else if (sf.owner != nullptr || sf.hasMembers) {
                left = Numbered(L"", base + facts.OwnerSpanIndex(start), L"跨");
            } else if (sf.leftCantilever && !ef.rightCantilever) {
                left = L"左挑";
            } else if (ef.rightCantilever && !sf.leftCantilever) {
                right = L"右挑";
            }

            // The erection text replaces the left part and skips the cases below, while a right
            // cantilever word set above still follows it.
            if (p.kindSpec.kind == KindSpec::kErection) {
                left = L"架立筋";
            } else if ((category == 1 || category == 2) && start == end) {
                // The order of the tests matters, as the last one would also catch the earlier
                // cases. For ks = 2, kinds 2 and 3 give "支座2右", 3 and 4 give "支座3左", 3 and 3 give
                // "2跨中", and 2 and 4 give "2跨".
                if (sk == 2 && ek != 4 && ek != 1) {
                    left = Numbered(L"支座", ks, L"右");
                } else if (sk != 2 && sk != 1 && ek == 4) {
                    left = Numbered(L"支座", ks + 1, L"左");
                } else if (sk == 3 && ek == 3) {
                    left = Numbered(L"", ks, L"跨中");
                } else if (sk != 1 && ek != 1) {
                    left = Numbered(L"", ks, L"跨");
                }
            } else if (category == 1 || category == 2) {
                // A bar between neighbouring spans that neither starts with kind 2 nor ends with
                // kind 4 is named by the one support between them. Otherwise both ends are named:
                // kinds 2 and 4 with ks = 1 and ke = 3 give "(支座1-支座4)".
                if (start->next != end || sk == 2 || ek == 4) {
                    switch (sk) {
                    case 1:
                        break;
                    case 2:
                        left = Numbered(L"支座", ks);
                        break;
                    case 4:
                        left = Numbered(L"支座", ks + 1, L"左");
                        break;
                    default:
                        left = Numbered(L"支座", ks, L"右");
                        break;
                    }
                    separator = true;
                    switch (ek) {
                    case 1:
                        break;
                    case 4:
                        right = Numbered(L"支座", ke + 1);
                        break;
                    case 2:
                        right = Numbered(L"支座", ke, L"右");
                        break;
                    default:
                        right = Numbered(L"支座", ke + 1, L"左");
                        break;
                    }
                } else {
                    left = Numbered(L"支座", ke);
                }
            } else if (category == 3) {
                // When the start span is a cantilever, the words chosen above stay and no
                // separator is put in.
                if (!sf.leftCantilever && !sf.rightCantilever) {
                    if (start == end) {
                        left = Numbered(L"", ks, L"跨");
                    } else {
                        if (sk != 1) {
                            left = Numbered(L"", ks, L"跨");
                        }
                        separator = true;
                        if (ek != 1) {
                            right = Numbered(L"", ke, L"跨");
                        }
                    }
                }
            } else if (sf.leftCantilever == sf.rightCantilever) {
                left = Numbered(L"", ks, L"跨");
            }
            *out += L"(" + left + (separator ? L"-" : L"") + right + L")";
        }
    }
    if (category == 3 && p.kindSpec.kind == 3 && p.kindCopy == 3) {
        *out += L"N";
    }
    return static_cast<int>(out->size());
}

} // namespace korvath
