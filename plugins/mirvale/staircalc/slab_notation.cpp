/*
 * Matches a platform slab's notation against five patterns and spreads the one to four specs found
 * over the four bar sets, a single spec on a line serving both directions.
 */
#include "plugins/mirvale/staircalc/slab_notation.h"

#include <regex>

namespace mirvale {

namespace {

sys::RebarAltSpacingSpec Spec(const std::wssub_match& group) {
    return sys::RebarAltSpacingSpec::FromText(group.str().c_str());
}

} // namespace

bool ParseSlabNotation(const std::wstring& notation, SlabBars& out) {
    // The order matters: a plain (.*) also accepts a separator, so "T:a;b" over "B:c" would match
    // the fourth form, with "a;b" taken as one spec, if the forms with two parts were not tried
    // first.
    static const std::wregex kForms[] = {
        std::wregex(L"T:(.*)[; ](.*)\\nB:(.*)[; ](.*)"),
        std::wregex(L"T:(.*)[; ](.*)\\nB:(.*)"),
        std::wregex(L"T:(.*)\\nB:(.*)[; ](.*)"),
        std::wregex(L"T:(.*)\\nB:(.*)"),
        std::wregex(L"T:(.*)"),
    };
    std::wsmatch m;
    if (std::regex_match(notation, m, kForms[0])) {
        out = {Spec(m[1]), Spec(m[2]), Spec(m[3]), Spec(m[4])};
    } else if (std::regex_match(notation, m, kForms[1])) {
        out = {Spec(m[1]), Spec(m[2]), Spec(m[3]), Spec(m[3])};
    } else if (std::regex_match(notation, m, kForms[2])) {
        out = {Spec(m[1]), Spec(m[1]), Spec(m[2]), Spec(m[3])};
    } else if (std::regex_match(notation, m, kForms[3])) {
        out = {Spec(m[1]), Spec(m[1]), Spec(m[2]), Spec(m[2])};
    } else if (std::regex_match(notation, m, kForms[4])) {
        out = {Spec(m[1]), Spec(m[1]), Spec(m[1]), Spec(m[1])};
    } else {
        return false;
    }
    return true;
}

} // namespace mirvale
