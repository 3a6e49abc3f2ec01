#include "tolvek/sys/prompt/typed_plan_point.h"

#include <cmath>
#include <cwchar>
#include <cwctype>
#include <string>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/typed_char_fold.h"

namespace sys {

bool ReadTypedPlanPoint(std::wstring_view text, Point2d* point) {
    std::wstring folded(text);
    for (wchar_t& c : folded) c = FoldTypedChar(c);
    double values[3] = {};
    int count = 0;
    const wchar_t* at = folded.c_str();
    for (;;) {
        while (*at == L' ') ++at;
        wchar_t* end = nullptr;
        const double value = std::wcstod(at, &end);
        // wcstod also takes "inf", "nan" and hexadecimal: only a plain decimal is a coordinate.
        if (end == at || !std::isfinite(value) || std::fabs(value) > 1e9) return false;
        for (const wchar_t* c = at; c < end; ++c)
            if (!(std::iswdigit(*c) || *c == L'.' || *c == L'-' || *c == L'+' || *c == L'e' || *c == L'E'))
                return false;
        if (count == 3) return false;
        values[count++] = value;
        at = end;
        while (*at == L' ') ++at;
        if (*at == 0) break;
        if (*at != L',') return false;
        ++at;
    }
    if (count < 2) return false;
    if (point) *point = Point2d(values[0], values[1]);
    return true;
}

} // namespace sys
