// The end setting of a wall horizontal bar ("RebarSetEnd"): the typed text turns, removes or
// replaces the hooks at one end of the bar, or gives that end a joint symbol.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"

namespace durvane {

// The hooks and the end symbol of one end of a bar.
struct BarEndForm {
    std::vector<QiangBarBend>* hooks = nullptr;
    std::int8_t* kind = nullptr;
};

enum class EndSettingResult {
    kUnchanged, // the text names nothing or a part of it does not evaluate
    kSymbol,    // turned hooks, or a joint symbol in their place
    kNumeric,   // hooks or an end kind from the numbers of the text
};

// Applies the text at the start end (farEnd false) or the far end of a bar of that diameter.
// Null or empty turns every hook to the other side; "T"/"t"/"-", "F"/"f"/"--", "S"/"s"/"+/",
// "FS"/"fs"/"-/" and "+" set the symbols 4, 5, 6, 7 and 20 in place of the hooks; one or two
// numbers (formulas of d, e.g. "10d/150", "(135)", "10d,(-90)") set hooks, or, for a text
// ending in ")", an end kind from the last value.
EndSettingResult ApplyEndSetting(const wchar_t* text, double diameter, bool farEnd, BarEndForm end);

// After a numeric setting at the far end that left hooks there: the bar's last joint takes the
// reverse-thread coupler (±6) when the first hook is at least `reverseThreadAbove` long, and
// the plain coupler (±2) when it is shorter.
void AdjustLastJointForEndHook(std::vector<QiangBarJoint>& joints, const std::vector<QiangBarBend>& hooks,
                               std::int32_t reverseThreadAbove);

} // namespace durvane
