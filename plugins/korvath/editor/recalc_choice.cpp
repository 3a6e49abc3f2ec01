/*
 * Packs the four choices into one flag word, then tests each canvas shape against that word to
 * decide whether it outlives the recalculation.
 */
#include "plugins/korvath/editor/recalc_choice.h"

#include <cwchar>

namespace korvath {

int RecalcFlags(bool top, bool bottom, bool side, bool stirrups) {
    const int flags = (top ? kRecalcTop : 0) | (bottom ? kRecalcBottom : 0) | (side ? kRecalcSide : 0) |
                      (stirrups ? kRecalcStirrups : 0);
    // 15 is 1 + 2 + 4 + 8, all four choices set; top and side alone give 5.
    return flags == 0 || flags == 15 ? kRecalcAll : flags;
}

bool KeepOnRecalc(int kind, int category, int flags) {
    if (kind < kShapeBarRow) {
        return true;
    }
    if (flags == kRecalcAll) {
        return false;
    }
    if (kind == kShapeBarRow) {
        switch (category) {
        case 1: return (flags & kRecalcTop) == 0;
        case 2: return (flags & kRecalcBottom) == 0;
        case 3: return (flags & kRecalcSide) == 0;
        // A haunch row (7) has no flag of its own, so even a stirrups-only run drops it.
        default: return false;
        }
    }
    if (kind == kShapeStirrups) {
        return (flags & kRecalcStirrups) == 0;
    }
    return false;
}

std::wstring RecalcDoneText(long long elapsedMs) {
    wchar_t text[99];
    std::swprintf(text, 99, L"重算完成！耗时%.2lf秒。", static_cast<double>(elapsedMs) / 1000.0);
    return text;
}

} // namespace korvath
