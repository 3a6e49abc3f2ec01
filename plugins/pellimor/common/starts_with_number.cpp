/*
 * Steps over blanks, one sign and one point in that order, so " -.5" passes while "- 5" does not.
 */
#include "plugins/pellimor/common/starts_with_number.h"

#include <cwctype>

namespace pellimor {

bool StartsWithNumber(const wchar_t* text) {
    if (text == nullptr) return false;
    while (std::iswspace(*text))
        ++text;
    if (*text == L'+' || *text == L'-') ++text;
    if (*text == L'.') ++text;
    return *text >= L'0' && *text <= L'9';
}

} // namespace pellimor
