// The column settings that the section geometry reads: the allowance added to an inner
// stirrup side along a section side, and the moduli to which inner stirrup sizes round.
//
// Stub: the column settings record (柱设置.xml) comes with the column member; until then
// these keep their defaults and nothing reads or writes them from a project.
#pragma once

#include <string>

namespace pellimor {

struct InnerStirrupSettings {
    // "内箍宽度调整": added once to an inner stirrup side that runs along a section side.
    int widthAdjustment = 0;
    // "内箍取整模数": the moduli (numbers from 10 to 100 are taken) of inner stirrup sizes.
    std::wstring roundingModuli;
};

// The module's one record.
InnerStirrupSettings& ColumnInnerStirrupSettings();

// An outer size to the nearest 10 (a remainder above 4 rounds up); an inner one by the first
// modulus listed in the settings, 10 when none is.
int RoundInnerStirrupSize(bool outer, int value);

} // namespace pellimor
