#include "plugins/korvath/editor/break_rules.h"

namespace korvath {

BreakSpot FindBreakSpot(const std::vector<Interval>& spans, const std::vector<Interval>& supports, double x,
                        int group, bool firstSpanHeld, bool lastSpanHeld) {
    BreakSpot spot;
    spot.x = x;
    if (group == 1) {
        for (std::size_t i = 0; i < spans.size(); ++i) {
            const double third = (spans[i].end - spans[i].start) / 3;
            const double a = spans[i].start + third;
            const double b = spans[i].end - third;
            if (x >= a && x <= b) {
                return {BreakLocation::MiddleThird, a, static_cast<int>(third), static_cast<int>(i)};
            }
        }
    }
    for (std::size_t i = 0; i < supports.size(); ++i) {
        const Interval& s = supports[i];
        if (x < s.start || x > s.end) continue;
        spot.width = static_cast<int>(s.end - s.start);
        spot.index = static_cast<int>(i);
        if (i == 0) {
            spot.location = firstSpanHeld ? BreakLocation::FirstSupport : BreakLocation::AtSupport;
            spot.x = s.end;
        } else if (i + 1 == supports.size()) {
            spot.location = lastSpanHeld ? BreakLocation::LastSupport : BreakLocation::AtSupport;
            spot.x = s.start;
        } else {
            spot.location = BreakLocation::AtSupport;
            spot.x = s.start;
        }
        return spot;
    }
    return spot;
}

BreakExtension SplitExtension(const std::wstring& text, int evaluated) {
    BreakExtension e{evaluated, 0};
    if (evaluated == 0 || text.empty()) return e;
    if (text[0] == L'+') {
        e.ext = evaluated / 2;
        e.back = e.ext;
    } else if (text[0] == L'-') {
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
    p.nextStart = atEndSupport ? x : x + width - e.back;
    return p;
}

std::wstring BreakPrompt(bool keepMiddle, const std::wstring& extensionText) {
    std::wstring p = keepMiddle ? L"选择要打断的钢筋[保留]" : L"选择要打断的钢筋[不保留]";
    if (!extensionText.empty()) p += L";延伸:" + extensionText;
    return p;
}

} // namespace korvath
