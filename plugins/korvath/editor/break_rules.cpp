/*
 * Works out, without touching any row, where the parts of a broken bar end and begin. The signed
 * extension text becomes a split, and the cut location decides how that split shifts the ends.
 */
#include "plugins/korvath/editor/break_rules.h"

namespace korvath {

BreakExtension SplitExtension(const std::wstring& text, int evaluated) {
    BreakExtension e{evaluated, 0};
    if (evaluated == 0 || text.empty()) return e;
    if (text[0] == L'+') {
        e.ext = evaluated / 2;
        e.back = e.ext;
    } else if (text[0] == L'-') {
        // The whole amount goes to the next part's start, with its sign turned; the row's own end
        // stays put.
        e.back = -evaluated;
        e.ext = 0;
    }
    return e;
}

BreakParts BreakPartsAt(BreakLocation location, double x, int width, BreakExtension e, bool keepMiddle) {
    BreakParts p;
    if (location == BreakLocation::MiddleThird && keepMiddle) {
        p.rowEnd = x;
        p.nextStart = x + width;
        p.middle = true;
        p.middleStart = x - e.back;
        p.middleEnd = x + width + e.ext;
        return p;
    }
    p.rowEnd = x + e.ext;
    const bool atEndSupport = location == BreakLocation::FirstSupport || location == BreakLocation::LastSupport;
    // At an end support neither width nor back counts. Elsewhere x = 2000, width 1000 and back 50
    // start the next part at 2950.
    p.nextStart = atEndSupport ? x : x + width - e.back;
    return p;
}

std::wstring BreakPrompt(bool keepMiddle, const std::wstring& extensionText) {
    std::wstring p = keepMiddle ? L"选择要打断的钢筋[保留]" : L"选择要打断的钢筋[不保留]";
    if (!extensionText.empty()) p += L";延伸:" + extensionText;
    return p;
}

} // namespace korvath
